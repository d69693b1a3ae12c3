#pragma once

// Everything a lab run is told, in one record: the command line fills it
// (lab_command_line.h) and every part of the lab reads what it needs of it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/session_state.h"
#include "tools/lab/system_choice.h"

namespace quintaro::lab {

enum class LabMode { Report, Simulate };

// "-" for a file: standard input; for --csv: standard output.
inline constexpr std::string_view kStandardStream = "-";

struct LabSettings {
    LabMode mode = LabMode::Report;
    std::vector<std::string> files;  // --report: the permanence files, each one session
    std::int64_t simulateSpins = 0;  // --simulate: the spins over all sessions
    std::optional<std::int64_t> sessions;
    std::uint64_t seed = 1;
    SystemChoice systems;
    std::int32_t initialBalance = kStartAnfangssaldo;
    // The most fair tables and shuffles the chance tests draw (0: none);
    // nothing for the default, mostFairTables() and mostShuffles() say which.
    std::optional<std::int64_t> fairTables;
    std::optional<std::int64_t> shuffles;
    int threads = 1;
    bool skipBad = false;
    bool json = false;
    std::optional<std::string> csvPath;
    std::optional<std::string> plotPath;
};

inline constexpr std::int64_t kSpinsPerDefaultSession = 1'000'000;
// The least and most draws a test of chance may be given, and how many it
// draws at most unless told: the full count that a remarkable result is
// weighed against.
inline constexpr std::int64_t kLeastDraws = 100;
inline constexpr std::int64_t kMostDraws = 100'000;
inline constexpr std::int64_t kDefaultDraws = 1000;
inline constexpr std::int64_t kMostSessions = 10'000'000;

// The sessions of a simulation: as asked, or one per million spins (at most kMostSessions).
[[nodiscard]] std::int64_t simulatedSessions(const LabSettings& settings);

// The most fair tables to draw: as asked, else kDefaultDraws for a
// backtest and none for a simulation, whose spins are a fair wheel's already.
[[nodiscard]] std::int64_t mostFairTables(const LabSettings& settings);
// The most shuffles to draw: as asked, else kDefaultDraws; a simulation has
// no record to shuffle.
[[nodiscard]] std::int64_t mostShuffles(const LabSettings& settings);

}  // namespace quintaro::lab
