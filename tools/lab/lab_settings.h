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

// Writing the CSV to standard output: --csv -.
inline constexpr std::string_view kStandardOutput = "-";

struct LabSettings {
    LabMode mode = LabMode::Report;
    std::vector<std::string> files;  // --report: the permanence files, each one session
    std::int64_t simulateSpins = 0;  // --simulate: the spins over all sessions
    std::optional<std::int64_t> sessions;
    std::uint64_t seed = 1;
    SystemChoice systems;
    std::int32_t initialBalance = kStartAnfangssaldo;
    std::optional<std::int64_t> fairTables;
    int threads = 1;
    bool skipBad = false;
    bool json = false;
    std::optional<std::string> csvPath;
    std::optional<std::string> plotPath;
};

inline constexpr std::int64_t kSpinsPerDefaultSession = 1'000'000;
inline constexpr std::int64_t kLeastFairTables = 1000;
inline constexpr std::int64_t kMostFairTables = 100'000;
inline constexpr std::int64_t kMostSessions = 10'000'000;

// The sessions of a simulation: as asked, or one per million spins (at most kMostSessions).
[[nodiscard]] std::int64_t simulatedSessions(const LabSettings& settings);

}  // namespace quintaro::lab
