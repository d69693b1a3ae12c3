#pragma once

// The chance view: the same systems played on seeded fair tables.
//
// One fair table mirrors the run it is compared with: one fair session per
// observed session, of the same length, with the same systems and initial
// balance. Its net result is the sum over those sessions. Where the
// observed net falls among the nets of many fair tables says how unusual the
// result is for chance alone; the balances of the longest session, sampled
// at fixed coups, give the band a plot draws behind the observed balance.
//
// Every fair session draws its spins from its own stream (table and session
// index), so the results do not depend on the number of threads.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/lab/lab_settings.h"
#include "tools/lab/progress_indicator.h"

namespace quintaro::lab {

// The fair tables to play beside an observed run: one session per observed
// session, of its length, with the systems, initial balance, seed and
// threads of the settings.
struct FairTableSetup {
    std::span<const std::int64_t> sessionLengths;
    std::int64_t tables = kLeastFairTables;
    bool withBand = false;
};

// The 5th and 95th percentile of the fair balance at sampled coups.
struct BalanceBand {
    std::vector<std::int64_t> coups;
    std::vector<double> low;
    std::vector<double> high;
};

struct FairTableResults {
    std::vector<std::int64_t> nets;  // one per table, in table order
    std::optional<BalanceBand> band;
};

[[nodiscard]] FairTableResults runFairTables(const LabSettings& settings,
                                             const FairTableSetup& setup,
                                             ProgressIndicator& progress);

// The share of `nets` below `net`, ties counted half, in percent.
[[nodiscard]] double percentileAmong(std::int64_t net, std::span<const std::int64_t> nets);

// The q-quantile (0..1) of sorted values, interpolated between neighbours.
[[nodiscard]] double quantileOfSorted(std::span<const std::int64_t> sorted, double q);

}  // namespace quintaro::lab
