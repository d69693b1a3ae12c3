/*
 * Runs the fair-table and shuffle tests for every variant and, when wanted, collects the balance
 * band. ChanceRunner builds one optional SequentialRankTest per variant and kind, then plays
 * batches of table numbers. Each batch runs in parallel, with one output slot per table, and the
 * nets are fed to the tests afterwards in table order. A table's spins come from a generator
 * seeded by the settings' seed, the purpose and a stream index made from table and session, so a
 * table plays the same spins whichever thread or batch takes it. The band is sampled only while
 * variant 0's fair test is open, and it is summarised after the last batch.
 */
#include "tools/lab/chance_tests.h"

#include <algorithm>
#include <numeric>

#include "tools/lab/parallel_for.h"
#include "tools/lab/spin_generator.h"
#include "tools/lab/variant_sessions.h"

namespace quintaro::lab {
namespace {

// The band keeps at most this many samples per table, however long the run.
constexpr std::int64_t kBandPoints = 512;
// The band's quantiles: the middle 95% of fair-table balances.
constexpr double kBandLow = 0.025;
constexpr double kBandHigh = 0.975;
// A batch holds about this many coups per thread, so that short records are
// played many tables at a time and long ones a table a thread.
constexpr std::int64_t kCoupsPerBatchAndThread = std::int64_t{1} << 22U;
// Bounds the tables a batch plays per thread; the tests are looked at only between batches, so
// this also bounds how many tables are played after one is done.
constexpr std::int64_t kLargestBatchPerThread = 64;
// Progress is reported and cancellation checked once per this many coups of a session, and the
// remainder at the session's end.
constexpr std::int64_t kCoupsBetweenChecks = 4096;

// The coups of the run at which the band samples the balance, the last last.
std::vector<std::int64_t> bandCoups(std::int64_t length) {
    // A run shorter than the points samples every coup. Example: length 1000 gives coups
    // 1000/512=1, 2000/512=3, ..., 512000/512=1000. Because length >= points, the coups strictly
    // increase, which BandRow's in-order matching needs.
    const std::int64_t points = std::min(kBandPoints, length);
    std::vector<std::int64_t> coups(static_cast<std::size_t>(points));
    for (std::int64_t c = 0; c < points; ++c) {
        coups[static_cast<std::size_t>(c)] = (c + 1) * length / points;
    }
    return coups;
}

// The balance of the run at the band's coups, for one table.
class BandRow {
public:
    // coups must be increasing and balances as long as coups; the row writes through balances into
    // storage it does not own.
    BandRow(std::span<const std::int64_t> coups, std::span<std::int64_t> balances)
        : m_coups(coups), m_balances(balances) {}

    void sample(std::int64_t coup, std::int64_t balance) {
        // Coups arrive as 1, 2, 3, ..., so only the next unfilled band coup can match, and coups
        // after the last band coup are ignored.
        if (m_next < m_coups.size() && m_coups[m_next] == coup) {
            m_balances[m_next++] = balance;
        }
    }

private:
    std::span<const std::int64_t> m_coups;
    std::span<std::int64_t> m_balances;
    // Index of the next band coup to fill.
    std::size_t m_next = 0;
};

// Fisher and Yates: every order equally likely.
void shuffle(std::span<std::uint8_t> spins, SpinGenerator& generator) {
    // Walks from the end, swapping each place with one drawn by generator.below(i) among the first
    // i; a span of 0 or 1 element is left as it is.
    for (std::size_t i = spins.size(); i > 1; --i) {
        std::swap(spins[i - 1], spins[static_cast<std::size_t>(generator.below(i))]);
    }
}

// The tests still open when a batch starts: the variants each kind of table
// is played for.
struct OpenTests {
    // Indices into ChanceSetup::variants in ascending order, so a front of 0 means the systems
    // together are still open.
    std::vector<std::size_t> fair;
    std::vector<std::size_t> order;
};

class ChanceRunner {
public:
    ChanceRunner(const LabSettings& settings, const ChanceSetup& setup, RunControl& control)
        : m_settings(settings), m_setup(setup), m_control(control) {
        // A test is built only when its maximum is positive, and the order test also needs
        // records; an empty optional yields nullopt in the results. observedNets needs an entry
        // per variant, or at() throws.
        for (std::size_t v = 0; v < setup.variants.size(); ++v) {
            const std::int64_t observed = setup.observedNets.at(v);
            if (setup.mostFairTables > 0) {
                m_fair.emplace_back(SequentialRankTest(observed, setup.mostFairTables));
            } else {
                m_fair.emplace_back();
            }
            if (setup.mostShuffles > 0 && setup.records != nullptr) {
                m_order.emplace_back(SequentialRankTest(observed, setup.mostShuffles));
            } else {
                m_order.emplace_back();
            }
        }
        m_runLength = std::accumulate(setup.sessionLengths.begin(), setup.sessionLengths.end(),
                                      std::int64_t{0});
        // With no band coups the band is never sampled.
        if (setup.withBand && m_runLength > 0 && setup.mostFairTables > 0) {
            m_bandCoups = bandCoups(m_runLength);
        }
    }

    ChanceResults run() {
        // Table numbers are shared by both kinds: fair table t and shuffle t are played in the
        // same task.
        const std::int64_t most = std::max(m_setup.mostFairTables, m_setup.mostShuffles);
        m_control.startPhase("fair tables and shuffles", plannedCoups(), true);
        std::int64_t next = 0;
        // openTests is recomputed after each batch, so a finished test is dropped from the next
        // batch on; the loop also stops at the larger of the two maximums.
        for (OpenTests open = openTests();
             next < most && (!open.fair.empty() || !open.order.empty()); open = openTests()) {
            const std::int64_t batch = std::min(batchSize(open), most - next);
            playBatch(next, batch, open);
            next += batch;
        }
        return results();
    }

private:
    // A table's outcome: the net of each variant it was played for.
    struct TableNets {
        std::vector<std::int64_t> fair;
        std::vector<std::int64_t> order;
    };

    // The coups every test would take if none stopped early.
    [[nodiscard]] std::int64_t plannedCoups() const {
        std::int64_t tables = 0;
        for (std::size_t v = 0; v < m_setup.variants.size(); ++v) {
            tables +=
                (m_fair[v] ? m_setup.mostFairTables : 0) + (m_order[v] ? m_setup.mostShuffles : 0);
        }
        return tables * m_runLength;
    }

    [[nodiscard]] OpenTests openTests() const {
        OpenTests open;
        for (std::size_t v = 0; v < m_setup.variants.size(); ++v) {
            if (m_fair[v] && !m_fair[v]->done()) {
                open.fair.push_back(v);
            }
            if (m_order[v] && !m_order[v]->done()) {
                open.order.push_back(v);
            }
        }
        return open;
    }

    [[nodiscard]] std::int64_t batchSize(const OpenTests& open) const {
        // Example: 3 open tests over a 10000-coup run make 30000 coups per table; 2^22/30000 = 139
        // is capped to 64, so 8 threads get 512 tables. A 5-million-coup run gives 0, which is
        // raised to 1 per thread.
        const auto variants = static_cast<std::int64_t>(open.fair.size() + open.order.size());
        const std::int64_t coupsPerTable = std::max<std::int64_t>(1, variants * m_runLength);
        const std::int64_t perThread = std::clamp<std::int64_t>(
            kCoupsPerBatchAndThread / coupsPerTable, 1, kLargestBatchPerThread);
        return perThread * m_settings.threads;
    }

    void playBatch(std::int64_t first, std::int64_t count, const OpenTests& open) {
        std::vector<TableNets> nets(static_cast<std::size_t>(count));
        // The band is filled only while variant 0's fair test is open, because the band is taken
        // over the tables that test counts.
        const bool bandOpen = !m_bandCoups.empty() && !open.fair.empty() && open.fair.front() == 0;
        if (bandOpen) {
            // Rows are indexed by absolute table number. The store grows before the workers start,
            // so no worker writes into memory that is then moved, and earlier rows are kept.
            m_bandSamples.resize(static_cast<std::size_t>(first + count) * m_bandCoups.size());
        }
        // Each worker writes only its own nets entry and its own band row.
        parallelFor(count, m_settings.threads, [&](int /*worker*/, std::int64_t i) {
            const std::int64_t table = first + i;
            TableNets& out = nets[static_cast<std::size_t>(i)];
            if (!open.fair.empty()) {
                std::optional<BandRow> row;
                if (bandOpen) {
                    const std::size_t points = m_bandCoups.size();
                    row.emplace(m_bandCoups,
                                std::span(m_bandSamples)
                                    .subspan(static_cast<std::size_t>(table) * points, points));
                }
                out.fair =
                    playTable(table, open.fair, SpinPurpose::FairTable, row ? &*row : nullptr);
            }
            if (!open.order.empty()) {
                out.order = playTable(table, open.order, SpinPurpose::Shuffle, nullptr);
            }
        });
        // The results are fed in table order after the whole batch, so each test sees the same
        // sequence whatever the thread count.
        for (const TableNets& table : nets) {
            for (std::size_t k = 0; k < open.fair.size(); ++k) {
                m_fair[open.fair[k]]->add(table.fair[k]);
            }
            for (std::size_t k = 0; k < open.order.size(); ++k) {
                m_order[open.order[k]]->add(table.order[k]);
            }
        }
    }

    // One table: each session's spins, fair or the record shuffled, played
    // by every variant in `open`; the sum of their sessions' nets.
    std::vector<std::int64_t> playTable(std::int64_t table, const std::vector<std::size_t>& open,
                                        SpinPurpose purpose, BandRow* band) {
        std::vector<SystemChoice> variants;
        variants.reserve(open.size());
        for (const std::size_t v : open) {
            variants.push_back(m_setup.variants[v]);
        }
        // The band follows the systems together, the first variant.
        if (open.front() != 0) {
            band = nullptr;
        }
        const std::int64_t initial = m_settings.initialBalance;
        std::vector<std::int64_t> nets(open.size(), 0);
        std::vector<std::uint8_t> shuffled;
        const auto sessionCount = static_cast<std::uint64_t>(m_setup.sessionLengths.size());
        std::int64_t coupsBefore = 0;
        for (std::size_t s = 0; s < m_setup.sessionLengths.size(); ++s) {
            const std::int64_t length = m_setup.sessionLengths[s];
            // The stream index gives each (table, session) pair its own spins: with 3 sessions,
            // table 5's session 2 uses stream 17. The same generator then draws the shuffle.
            SpinGenerator generator(m_settings.seed, purpose,
                                    static_cast<std::uint64_t>(table) * sessionCount + s);
            if (purpose == SpinPurpose::Shuffle) {
                shuffled.resize(static_cast<std::size_t>(length));
                // The record is copied into a buffer of the session's length and shuffled in
                // place; this changes the order but not how often each number falls.
                m_setup.records->copyRecord(m_setup.records->records().at(s), shuffled);
                shuffle(shuffled, generator);
            }
            // Every session starts afresh at the initial balance, and the table's net is the sum
            // of the sessions' nets.
            VariantSessions sessions(variants, m_settings.initialBalance);
            std::span<const CoupRecord> last;
            for (std::int64_t i = 0; i < length; ++i) {
                const int number = purpose == SpinPurpose::Shuffle
                                       ? shuffled[static_cast<std::size_t>(i)]
                                       : generator.next();
                last = sessions.play(number);
                if (band != nullptr) {
                    // The sample is the balance carried over the run: the net of earlier sessions
                    // plus the current balance. Example: initial 1000 and a first session net of
                    // +50, then a balance of 980 in the second session, give 1030.
                    band->sample(coupsBefore + i + 1, nets.front() + last.front().balance);
                }
                // Progress counts coups times variants. Example: a 10000-coup session reports 4096
                // twice and then 10000 % 4096 = 1808, which adds up to its length.
                if ((i + 1) % kCoupsBetweenChecks == 0) {
                    progress(kCoupsBetweenChecks * static_cast<std::int64_t>(open.size()));
                }
            }
            progress(length % kCoupsBetweenChecks * static_cast<std::int64_t>(open.size()));
            // last holds each variant's record after the session's final coup; a session of length
            // 0 leaves it empty and adds nothing.
            for (std::size_t k = 0; k < last.size(); ++k) {
                nets[k] += last[k].balance - initial;
            }
            coupsBefore += length;
        }
        return nets;
    }

    // Called from inside the parallelFor workers.
    void progress(std::int64_t coups) {
        m_control.advance(coups);
        m_control.checkCancelled();
    }

    [[nodiscard]] ChanceResults results() const {
        ChanceResults results;
        for (std::size_t v = 0; v < m_setup.variants.size(); ++v) {
            results.fair.push_back(m_fair[v] ? std::optional(m_fair[v]->result()) : std::nullopt);
            results.order.push_back(m_order[v] ? std::optional(m_order[v]->result())
                                               : std::nullopt);
        }
        // variant 0's draws tell how many tables' rows the band reads.
        if (!m_bandCoups.empty() && results.fair.front()) {
            results.band = band(results.fair.front()->draws);
        }
        return results;
    }

    // The band over the tables the test of the systems together counted.
    [[nodiscard]] BalanceBand band(std::int64_t tables) const {
        BalanceBand band{m_bandCoups, {}, {}};
        const std::size_t points = m_bandCoups.size();
        // Reads column c of the row-major samples over the first `tables` tables, all written
        // while variant 0's test was open.
        std::vector<std::int64_t> column(static_cast<std::size_t>(tables));
        for (std::size_t c = 0; c < points; ++c) {
            for (std::size_t t = 0; t < column.size(); ++t) {
                column[t] = m_bandSamples[t * points + c];
            }
            std::sort(column.begin(), column.end());
            band.low.push_back(quantileOfSorted(column, kBandLow));
            band.high.push_back(quantileOfSorted(column, kBandHigh));
        }
        return band;
    }

    const LabSettings& m_settings;
    const ChanceSetup& m_setup;
    RunControl& m_control;
    std::vector<std::optional<SequentialRankTest>> m_fair;
    std::vector<std::optional<SequentialRankTest>> m_order;
    std::int64_t m_runLength = 0;
    std::vector<std::int64_t> m_bandCoups;
    std::vector<std::int64_t> m_bandSamples;
};

}  // namespace

// The runner keeps references to settings, setup and control for the length of this one call.
ChanceResults runChanceTests(const LabSettings& settings, const ChanceSetup& setup,
                             RunControl& control) {
    return ChanceRunner(settings, setup, control).run();
}

double quantileOfSorted(std::span<const std::int64_t> sorted, double q) {
    if (sorted.empty()) {
        return 0.0;
    }
    // Linear interpolation at q*(n-1). Example: 5 values and q 0.975 give position 3.9, so the
    // result is sorted[3] + 0.9*(sorted[4]-sorted[3]). A single value returns itself, because
    // above stops at the last index.
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return static_cast<double>(sorted[below]) +
           fraction * static_cast<double>(sorted[above] - sorted[below]);
}

}  // namespace quintaro::lab
