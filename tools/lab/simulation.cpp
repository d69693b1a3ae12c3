/*
 * Plays the simulated sessions in parallel. Each session draws its own stream of spins, plays it
 * through every variant, and tallies each variant apart. Each worker merges the figures of the
 * sessions it finished into its own per-variant sums, and those are merged once every session is
 * done. The first variant's traces pass through TraceInOrder so they join the run's trace in
 * session order. A CSV writer forces a single thread. Progress is advanced, and cancellation
 * checked, once per kCoupsBetweenChecks coups.
 */
#include "tools/lab/simulation.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "tools/lab/parallel_for.h"
#include "tools/lab/session_tally.h"
#include "tools/lab/spin_generator.h"
#include "tools/lab/variant_sessions.h"

namespace quintaro::lab {
namespace {

// Looking at progress and cancellation once per this many coups keeps the atomic addition out of
// most coups.
constexpr std::int64_t kCoupsBetweenChecks = 4096;

struct SimulatedSession {
    std::vector<BacktestFigures> figures;
    std::optional<BalanceTrace> trace;
};

SimulatedSession simulateSession(const LabSettings& settings,
                                 std::span<const SystemChoice> variants, std::int64_t index,
                                 std::int64_t length, bool withTrace, CoupCsvWriter* csv,
                                 RunControl& control) {
    VariantSessions sessions(variants, settings.initialBalance);
    // Every tally starts as a copy of one tally at the initial balance.
    std::vector<SessionTally> tallies(variants.size(), SessionTally(settings.initialBalance));
    SimulatedSession simulated;
    if (withTrace) {
        simulated.trace.emplace(settings.initialBalance);
    }
    // The stream index is the session index, so a session's spins never depend on which worker ran
    // it.
    SpinGenerator spins(settings.seed, SpinPurpose::SimulatedSession,
                        static_cast<std::uint64_t>(index));
    for (std::int64_t coup = 1; coup <= length; ++coup) {
        const auto coups = sessions.play(spins.next());
        for (std::size_t v = 0; v < coups.size(); ++v) {
            tallies[v].add(coups[v]);
        }
        // The CSV rows and the trace follow the first variant only.
        const CoupRecord& first = coups.front();
        if (csv != nullptr) {
            // Sessions are numbered from 1 in the CSV.
            csv->write(index + 1, first, sessions.session(0).session().state().Tableau);
        }
        if (simulated.trace) {
            simulated.trace->add(coup, first.balance, first.stake);
        }
        if (coup % kCoupsBetweenChecks == 0) {
            control.advance(kCoupsBetweenChecks);
            control.checkCancelled();
        }
    }
    // Adds the coups not yet counted. For a length of 10000, the loop advanced 2 × 4096 and this
    // adds 1808, 10000 in all.
    control.advance(length % kCoupsBetweenChecks);
    for (const SessionTally& tally : tallies) {
        simulated.figures.push_back(tally.figures());
    }
    return simulated;
}

// Puts the traces of sessions finished in any order one after another in
// the order of the sessions, holding only those that wait for an earlier one.
class TraceInOrder {
public:
    explicit TraceInOrder(BalanceTrace& run) : m_run(run) {}

    // Traces are keyed by session index. After each insertion, every trace now consecutive from
    // m_next is appended and dropped. So session 2, arriving before 0 and 1, waits until both have
    // come.
    void add(std::int64_t session, BalanceTrace trace) {
        const std::lock_guard lock(m_mutex);
        m_waiting.emplace(session, std::move(trace));
        for (auto next = m_waiting.find(m_next); next != m_waiting.end();
             next = m_waiting.find(m_next)) {
            m_run.append(next->second);
            m_waiting.erase(next);
            ++m_next;
        }
    }

private:
    BalanceTrace& m_run;
    std::mutex m_mutex;
    std::map<std::int64_t, BalanceTrace> m_waiting;
    std::int64_t m_next = 0;
};

}  // namespace

// The remainder goes one each to the first sessions: 10 spins in 3 sessions gives 4, 3, 3.
// `sessions` must be above 0.
std::vector<std::int64_t> sessionLengths(std::int64_t spins, std::int64_t sessions) {
    std::vector<std::int64_t> lengths(static_cast<std::size_t>(sessions), spins / sessions);
    for (std::int64_t k = 0; k < spins % sessions; ++k) {
        ++lengths[static_cast<std::size_t>(k)];
    }
    return lengths;
}

SimulationResult simulate(const LabSettings& settings, std::span<const SystemChoice> variants,
                          bool withTrace, CoupCsvWriter* csv, RunControl& control) {
    SimulationResult result;
    const std::int64_t sessions = simulatedSessions(settings);
    result.sessionLengths = sessionLengths(settings.simulateSpins, sessions);
    if (withTrace) {
        result.trace.emplace(settings.initialBalance);
    }
    std::optional<TraceInOrder> traces;
    if (result.trace) {
        traces.emplace(*result.trace);
    }
    control.startPhase("simulating", settings.simulateSpins);

    // With a CSV the sessions run one after another on one thread, so its rows come in session
    // order.
    const int threads = csv != nullptr ? 1 : settings.threads;
    // One accumulator per worker and variant; merging integers is exact in
    // any order.
    std::vector<std::vector<BacktestFigures>> perWorker(
        static_cast<std::size_t>(std::max(threads, 1)),
        std::vector<BacktestFigures>(variants.size()));
    parallelFor(sessions, threads, [&](int worker, std::int64_t index) {
        SimulatedSession session = simulateSession(
            settings, variants, index, result.sessionLengths[static_cast<std::size_t>(index)],
            result.trace.has_value(), csv, control);
        auto& sums = perWorker[static_cast<std::size_t>(worker)];
        for (std::size_t v = 0; v < variants.size(); ++v) {
            sums[v].merge(session.figures[v]);
        }
        if (traces) {
            traces->add(index, std::move(*session.trace));
        }
    });
    // The per-worker sums are merged only after parallelFor has returned, so every session is in
    // them.
    result.figures.assign(variants.size(), BacktestFigures{});
    for (const auto& sums : perWorker) {
        for (std::size_t v = 0; v < variants.size(); ++v) {
            result.figures[v].merge(sums[v]);
        }
    }
    return result;
}

}  // namespace quintaro::lab
