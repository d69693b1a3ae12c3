#pragma once

// Scripted sessions for the tests: a script runs through the same stream
// replay as `quintaro-replay --trace`, and the tests read its records.

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/replay/replay_stream.h"

namespace quintaro::replay::testing {

using Trace = std::vector<nlohmann::json>;

// The records of `script`: the start record first, then one per action that
// is not skipped.
inline Trace traceOf(std::string_view script) {
    std::istringstream in{std::string(script)};
    std::ostringstream out;
    std::ostringstream err;
    replayStream(in, out, err, ReplayOutput::Trace);
    Trace records;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        records.push_back(nlohmann::json::parse(line));
    }
    return records;
}

}  // namespace quintaro::replay::testing
