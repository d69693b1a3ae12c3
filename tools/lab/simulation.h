#pragma once

// A simulation: spins of a fair single-zero wheel, split into sessions that
// run in parallel. Session k draws from stream k of the seed and the figures
// merge exactly, so the result is the same on any number of threads.

#include <cstdint>
#include <vector>

#include "tools/lab/backtest_figures.h"
#include "tools/lab/balance_trace.h"
#include "tools/lab/coup_csv_writer.h"
#include "tools/lab/lab_settings.h"
#include "tools/lab/progress_indicator.h"

namespace quintaro::lab {

struct SimulationResult {
    BacktestFigures figures;
    std::vector<std::int64_t> sessionLengths;
    std::vector<BalanceTrace> traces;
};

// The length of each session when `spins` are shared among `sessions`.
[[nodiscard]] std::vector<std::int64_t> sessionLengths(std::int64_t spins, std::int64_t sessions);

// Simulates settings.simulateSpins spins in simulatedSessions(settings)
// sessions. Sessions 1..tracedSessions keep a balance trace for the plot. A
// CSV needs the coups in order, so with one the sessions run one after
// another.
[[nodiscard]] SimulationResult simulate(const LabSettings& settings, std::int64_t tracedSessions,
                                        CoupCsvWriter* csv, ProgressIndicator& progress);

}  // namespace quintaro::lab
