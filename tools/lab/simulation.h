#pragma once

// A simulation: spins of a fair single-zero wheel, split into sessions that
// run in parallel, each played by every variant of the run. Session k draws
// from stream k of the seed and the figures merge exactly, so the result is
// the same on any number of threads.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "tools/lab/backtest_figures.h"
#include "tools/lab/balance_trace.h"
#include "tools/lab/coup_csv_writer.h"
#include "tools/lab/lab_settings.h"
#include "tools/lab/run_control.h"
#include "tools/lab/system_choice.h"

namespace quintaro::lab {

struct SimulationResult {
    // One per variant, in their order.
    std::vector<BacktestFigures> figures;
    std::vector<std::int64_t> sessionLengths;
    // The balance of the first variant over the whole run, sessions one
    // after another, when asked for.
    std::optional<BalanceTrace> trace;
};

// The length of each session when `spins` are shared among `sessions`.
[[nodiscard]] std::vector<std::int64_t> sessionLengths(std::int64_t spins, std::int64_t sessions);

// Simulates settings.simulateSpins spins in simulatedSessions(settings)
// sessions. A CSV needs the coups in order, so with one the sessions run one
// after another.
[[nodiscard]] SimulationResult simulate(const LabSettings& settings,
                                        std::span<const SystemChoice> variants, bool withTrace,
                                        CoupCsvWriter* csv, RunControl& control);

}  // namespace quintaro::lab
