#pragma once

// The --trace output: after session start and after every action that is not
// skipped, one JSON object with the action, the error box text (or null),
// "state": every field of the session's record but the hidden sleeper column,
// and "view": every display text of the window, the sleeper column's among
// them. The engine's kept counts are no field of the program and are left out.

#include <string_view>

#include <nlohmann/json.hpp>

#include "tools/replay/replay_driver.h"

namespace quintaro::replay {

// The action of the record written right after session start.
inline constexpr std::string_view kStartAction = "start";

[[nodiscard]] nlohmann::json traceRecord(std::string_view action,
                                         const ReplayDriver::Result& result,
                                         const ReplayDriver& driver);

}  // namespace quintaro::replay
