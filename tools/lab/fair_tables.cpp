/*
 * Plays seeded fair tables beside an observed run and reduces them to per-table nets and an
 * optional balance band. runFairTables hands each table index to parallelFor. Each table plays
 * every session length through playFairSession and adds the session nets into its own slot of
 * results.nets. Only the longest session is sampled, into the table's own row of one flat buffer
 * shared by all tables. Once all tables are done, bandFromSamples sorts each sampled coup across
 * tables and takes its 5th and 95th percentiles with quantileOfSorted, which percentileAmong's
 * callers can also use on the nets.
 */
#include "tools/lab/fair_tables.h"

#include <algorithm>

#include "tools/lab/lab_session.h"
#include "tools/lab/parallel_for.h"
#include "tools/lab/spin_generator.h"

namespace quintaro::lab {
namespace {

// The band has at most this many points, however long the session.
constexpr std::int64_t kBandPoints = 512;
// Progress is reported in chunks of 65536 coups rather than per coup, so the shared indicator is
// touched rarely.
constexpr std::int64_t kProgressStep = 1 << 16;
constexpr double kBandLow = 0.05;
constexpr double kBandHigh = 0.95;

// The coups at which the band session's balance is sampled, the last coup last.
std::vector<std::int64_t> bandCoups(std::int64_t length) {
    // Example: length 1000 gives 512 points at coups 1, 3, 5, ..., 1000; length 300 gives 300
    // points, one per coup. Since points never exceed length, the coups strictly increase and the
    // last is always `length`, which the in-order matching in playFairSession relies on. The
    // product stays below 2^59 even at 2^50 coups.
    const std::int64_t points = std::min(kBandPoints, length);
    std::vector<std::int64_t> coups(static_cast<std::size_t>(points));
    for (std::int64_t c = 0; c < points; ++c) {
        coups[static_cast<std::size_t>(c)] = (c + 1) * length / points;
    }
    return coups;
}

// Plays one fair session; returns its net and samples its balance at `sampleAt`.
std::int64_t playFairSession(const LabSettings& settings, std::uint64_t stream, std::int64_t length,
                             std::span<const std::int64_t> sampleAt,
                             std::span<std::int64_t> samples, ProgressIndicator& progress) {
    LabSession session(settings.systems, settings.initialBalance);
    SpinGenerator spins(settings.seed, SpinPurpose::FairTable, stream);
    std::size_t nextSample = 0;
    std::int64_t balance = settings.initialBalance;
    for (std::int64_t coup = 1; coup <= length; ++coup) {
        balance = session.play(spins.next()).balance;
        // sampleAt must be ascending: it is walked once, in step with the coups, and each slot is
        // filled at most once.
        if (nextSample < sampleAt.size() && sampleAt[nextSample] == coup) {
            samples[nextSample++] = balance;
        }
        if (coup % kProgressStep == 0) {
            progress.advance(kProgressStep);
        }
    }
    // The remainder completes the total to exactly `length`. Example: 100000 coups report 65536 at
    // coup 65536, then 34464 here.
    progress.advance(length % kProgressStep);
    // A session of length 0 plays nothing and returns 0.
    return balance - settings.initialBalance;
}

// samples holds one row per table, so sample c of table t sits at t * points + c; each pass
// gathers one coup across all tables.
BalanceBand bandFromSamples(std::vector<std::int64_t> coups, std::vector<std::int64_t>& samples,
                            std::int64_t tables) {
    BalanceBand band{std::move(coups), {}, {}};
    const std::size_t points = band.coups.size();
    std::vector<std::int64_t> column(static_cast<std::size_t>(tables));
    for (std::size_t c = 0; c < points; ++c) {
        for (std::size_t t = 0; t < column.size(); ++t) {
            column[t] = samples[t * points + c];
        }
        // quantileOfSorted expects sorted input.
        std::sort(column.begin(), column.end());
        band.low.push_back(quantileOfSorted(column, kBandLow));
        band.high.push_back(quantileOfSorted(column, kBandHigh));
    }
    return band;
}

}  // namespace

FairTableResults runFairTables(const LabSettings& settings, const FairTableSetup& setup,
                               ProgressIndicator& progress) {
    const auto& lengths = setup.sessionLengths;
    // The first of several equally long sessions is the one sampled. With no sessions this is 0,
    // but then no band is made and no session is played.
    const auto bandSession = static_cast<std::size_t>(
        std::max_element(lengths.begin(), lengths.end()) - lengths.begin());
    std::vector<std::int64_t> sampleAt;
    if (setup.withBand && !lengths.empty()) {
        sampleAt = bandCoups(lengths[bandSession]);
    }
    const std::size_t points = sampleAt.size();
    // Stream table * sessionCount + s gives each table and session its own spins. Example: with 3
    // sessions, table 2's session 1 uses stream 7, whatever the thread.
    const auto sessionCount = static_cast<std::uint64_t>(lengths.size());

    FairTableResults results;
    results.nets.assign(static_cast<std::size_t>(setup.tables), 0);
    // Empty when no band is asked for.
    std::vector<std::int64_t> samples(static_cast<std::size_t>(setup.tables) * points);
    parallelFor(setup.tables, settings.threads, [&](int /*worker*/, std::int64_t table) {
        const auto t = static_cast<std::size_t>(table);
        // Each table writes only its own row and its own nets entry, so workers never write the
        // same element.
        const std::span<std::int64_t> row(samples.data() + t * points, points);
        std::int64_t net = 0;
        for (std::size_t s = 0; s < lengths.size(); ++s) {
            // Only the sampled session gets non-empty spans; the others play without sampling.
            const bool sampled = s == bandSession;
            net += playFairSession(settings, static_cast<std::uint64_t>(table) * sessionCount + s,
                                   lengths[s],
                                   sampled ? std::span(sampleAt) : std::span<std::int64_t>(),
                                   sampled ? row : std::span<std::int64_t>(), progress);
        }
        results.nets[t] = net;
    });
    // Points is zero without a band request, with no sessions, or when the longest session has
    // length 0; the band then stays empty.
    if (points > 0) {
        results.band = bandFromSamples(std::move(sampleAt), samples, setup.tables);
    }
    return results;
}

// Example: nets {1, 2, 2, 3} and net 2 give one below and two ties, so (1 + 1) / 4 = 50 percent.
// An empty list gives 0.
double percentileAmong(std::int64_t net, std::span<const std::int64_t> nets) {
    if (nets.empty()) {
        return 0.0;
    }
    const auto below =
        std::count_if(nets.begin(), nets.end(), [net](std::int64_t v) { return v < net; });
    const auto ties = std::count(nets.begin(), nets.end(), net);
    return 100.0 * (static_cast<double>(below) + 0.5 * static_cast<double>(ties)) /
           static_cast<double>(nets.size());
}

double quantileOfSorted(std::span<const std::int64_t> sorted, double q) {
    if (sorted.empty()) {
        return 0.0;
    }
    // Example: five values and q = 0.95 give position 3.8, so the result is sorted[3] + 0.8 *
    // (sorted[4] - sorted[3]). At q = 1, `above` is clamped to the last index; one value returns
    // itself.
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return static_cast<double>(sorted[below]) +
           fraction * static_cast<double>(sorted[above] - sorted[below]);
}

}  // namespace quintaro::lab
