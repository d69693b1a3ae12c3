#pragma once

// Everything a lab report says: what was run, the data check of each file,
// its figures, the chance view and the verdict.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/lab/backtest_figures.h"
#include "tools/lab/data_check.h"
#include "tools/lab/system_choice.h"

namespace quintaro::lab {

enum class LabRunKind { Backtest, Simulation };

struct ChanceView {
    std::int64_t fairTables = 0;  // 0 when none were played
    std::optional<double> percentile;
    std::string whyNoFairTables;  // said when fairTables is 0
};

// The data check of one permanence file.
struct SourceCheck {
    std::string source;
    DataCheckResult check;
};

struct LabReport {
    LabRunKind kind = LabRunKind::Backtest;
    std::vector<std::string> sources;  // the files of a backtest
    SystemChoice systems;
    std::int32_t initialBalance = 0;
    std::uint64_t seed = 1;
    std::int64_t skippedValues = 0;
    std::vector<SourceCheck> dataChecks;
    BacktestFigures figures;
    ChanceView chance;
};

// One line in plain words: does the result lie within what chance gives, and
// what may explain it when it does not.
[[nodiscard]] std::string verdictOf(const LabReport& report);

}  // namespace quintaro::lab
