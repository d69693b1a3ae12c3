#pragma once

// Everything a lab report says: what was run, the data check of each file
// and of the run, the figures and tests of chance of each variant (the
// systems together, then each alone when several are ticked), and the
// verdict.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/lab/backtest_figures.h"
#include "tools/lab/data_check.h"
#include "tools/lab/sequential_rank_test.h"
#include "tools/lab/system_choice.h"

namespace quintaro::lab {

enum class LabRunKind { Backtest, Simulation };

// The data check of one permanence file.
struct SourceCheck {
    std::string source;
    DataCheckResult check;
};

// One test of chance as run: where the result fell, or why it was not run.
struct ChanceTest {
    std::optional<RankResult> rank;
    std::string whyNotRun;  // said when rank is empty
};

// The result of one set of systems on the run's spins.
struct VariantResult {
    SystemChoice systems;
    BacktestFigures figures;
    ChanceTest fairTables;
    ChanceTest shuffles;
};

struct LabReport {
    LabRunKind kind = LabRunKind::Backtest;
    std::vector<std::string> sources;  // the files of a backtest
    std::int32_t initialBalance = 0;
    std::uint64_t seed = 1;
    std::int64_t skippedValues = 0;
    std::vector<SourceCheck> dataChecks;
    std::optional<RepeatedBlockCheck> repeatedBlocks;
    // The systems together first.
    std::vector<VariantResult> variants;

    [[nodiscard]] const VariantResult& together() const { return variants.front(); }
    [[nodiscard]] const SystemChoice& systems() const { return together().systems; }
};

// How the verdict names the data checks that fail, every file's and the
// run's; those that look at the order of the spins, or all of them.
[[nodiscard]] std::vector<std::string> failedChecks(const LabReport& report, bool orderOnly);

// The verdict in plain words: the systems together first, then, when
// several are ticked, one line for each system alone ("Quintaro alone: ...").
[[nodiscard]] std::vector<std::string> verdictLines(const LabReport& report);

// A percentile as the draws resolve it: "45.2", or "> 99.9" and "< 0.1"
// when no draw came out as high or as low.
[[nodiscard]] std::string describePercentile(const RankResult& rank);

}  // namespace quintaro::lab
