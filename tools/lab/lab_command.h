#pragma once

// quintaro-lab as a command: backtest permanence files or simulate a fair
// wheel, print the report, and write the CSV and the plot when asked.
//
// A run flows like this: the command line fills the settings
// (lab_command_line.h); the outputs asked for are opened, so that one that
// cannot be written stops the run before it starts; the observed sessions are
// played through LabSession (files one after another, each with its data
// check, simulated sessions in parallel), their coups going to the figures
// and, when asked, to the CSV and the plot's balance traces; then the fair
// tables are played with the same systems and session lengths for the chance
// view; last the report is written as text or JSON with its verdict, the plot
// is drawn, and every output is completed or removed.
//
// Exit status: 0 done, 1 a file refused or unreadable or an output not
// written, 2 the command line is not valid.

#include <ostream>
#include <string>
#include <vector>

namespace quintaro::lab {

// `args` without the program name. Progress goes to standard error only when
// `err` is std::cerr and a terminal.
[[nodiscard]] int runLab(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err);

}  // namespace quintaro::lab
