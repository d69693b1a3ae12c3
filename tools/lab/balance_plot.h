#pragma once

// The plot of the balance over the coups, with the band that fair tables of
// the same length span (5th to 95th percentile) behind it, the balance the
// house edge alone would leave, and the zero line where the player is broke,
// drawn with Qt's painting classes into a PNG or an SVG file, chosen by the
// file's suffix. The caption gives the result and its percentile, and says
// how many sessions are drawn when not all are.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/lab/balance_trace.h"
#include "tools/lab/fair_tables.h"

namespace quintaro::lab {

struct BalancePlot {
    std::string title;
    std::vector<std::string> traceLabels;  // one per trace
    std::vector<BalanceTrace> traces;
    std::int64_t sessions = 0;  // of the run, drawn or not
    std::optional<BalanceBand> band;
    std::int64_t fairTables = 0;
    std::int64_t initialBalance = 0;
    std::int64_t netResult = 0;
    std::optional<double> returnPerUnit;
    std::optional<double> percentile;
};

// Writes the plot to `writePath` as the type `path` names (.png or .svg); on
// failure returns the reason, naming `path`.
[[nodiscard]] std::optional<std::string> saveBalancePlot(const BalancePlot& plot,
                                                         const std::string& writePath,
                                                         const std::string& path);

// Whether `path` names a file type the plot can be written as.
[[nodiscard]] bool isPlotFileName(const std::string& path);

}  // namespace quintaro::lab
