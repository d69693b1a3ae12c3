#pragma once

// The two tests of chance a result is set against.
//
// Fair tables ask whether the result beats a fair wheel: the same systems
// play seeded fair spins, one fair session per observed session and of its
// length, and a table's net result is the sum over its sessions. Shuffles
// ask whether the order of these very numbers carries the result: each file
// is shuffled within itself (seeded) and played again. A bias in how often
// numbers fall survives the shuffle; whatever pattern of order a system
// feeds on does not, whatever its lag or kind.
//
// Both draw table after table for every variant of the run (the systems
// together, and each alone) until its sequential rank test is done
// (sequential_rank_test.h). Tables are played in batches on all threads,
// and each test takes the results in table order, so that the outcome never
// depends on the number of threads. The fair tables of the systems together
// also give the band of chance a plot draws: the 2.5th and 97.5th
// percentile of the balance over the whole run, sessions one after another.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/lab/lab_settings.h"
#include "tools/lab/run_control.h"
#include "tools/lab/sequential_rank_test.h"
#include "tools/lab/spin_store.h"
#include "tools/lab/system_choice.h"

namespace quintaro::lab {

struct ChanceSetup {
    // The systems together first, then each alone; with the net result each
    // gave on the observed spins.
    std::vector<SystemChoice> variants;
    std::vector<std::int64_t> observedNets;
    std::vector<std::int64_t> sessionLengths;
    // The records to shuffle; none for a simulation, whose order is chance's own.
    const SpinStore* records = nullptr;
    std::int64_t mostFairTables = 0;
    std::int64_t mostShuffles = 0;
    bool withBand = false;
};

// The balance over the run's coups that fair tables keep within the middle
// 95%, at sampled coups.
struct BalanceBand {
    std::vector<std::int64_t> coups;
    std::vector<double> low;
    std::vector<double> high;
};

struct ChanceResults {
    // One per variant; nothing where the test was not run.
    std::vector<std::optional<RankResult>> fair;
    std::vector<std::optional<RankResult>> order;
    std::optional<BalanceBand> band;
};

[[nodiscard]] ChanceResults runChanceTests(const LabSettings& settings, const ChanceSetup& setup,
                                           RunControl& control);

// The q-quantile (0..1) of sorted values, interpolated between neighbours.
[[nodiscard]] double quantileOfSorted(std::span<const std::int64_t> sorted, double q);

}  // namespace quintaro::lab
