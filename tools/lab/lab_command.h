#pragma once

// quintaro-lab as a command: backtest permanence files or simulate a fair
// wheel, print the report, and write the CSV and the plot when asked.
//
// A run flows like this: the command line fills the settings
// (lab_command_line.h); an output that would write over an input is
// refused; the inputs and the outputs asked for are opened, so that one
// that cannot be read or written stops the run before it starts; then the
// run itself (lab_run.h): a backtest reads every file, reports its bad
// values and warnings and stops when one is refused, then checks the data,
// replays the records and weighs the result against fair tables and
// shuffles; a simulation plays fair sessions. Last the report is written as
// text or JSON with its verdict, the plot is drawn, and every output is
// completed, or removed when anything failed or the run was cancelled.
//
// Exit status: 0 done, 1 a file refused or unreadable, an output not
// written or the run cancelled, 2 the command line is not valid.

#include <ostream>
#include <string>
#include <vector>

#include "tools/lab/run_control.h"

namespace quintaro::lab {

// `args` without the program name. Progress goes to standard error only when
// `err` is std::cerr and a terminal. `control` stops the run when cancelled.
[[nodiscard]] int runLab(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                         RunControl& control);
[[nodiscard]] int runLab(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

}  // namespace quintaro::lab
