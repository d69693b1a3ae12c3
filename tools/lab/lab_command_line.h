#pragma once

// The command line of quintaro-lab:
//
//   quintaro-lab --report [OPTIONS] FILE...   backtest permanence files
//   quintaro-lab --simulate N [OPTIONS]       simulate N spins of a fair wheel
//
// --help and --version work anywhere on the line.

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "tools/lab/lab_settings.h"

namespace quintaro::lab {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;
inline constexpr int kExitUsage = 2;

// The settings to run with, or the exit status when the program is done
// already: after --help or --version (0), or a command line that is not
// valid (2, with a message on `err`).
[[nodiscard]] std::variant<LabSettings, int> readLabCommandLine(
    const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace quintaro::lab
