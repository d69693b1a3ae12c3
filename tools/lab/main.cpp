// quintaro-lab: backtests of spin records and simulations of a fair wheel
// through the Quintaro engine, set beside chance.

#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "tools/lab/lab_command.h"
#include "tools/lab/output_file.h"

int main(int argc, char** argv) {
    quintaro::lab::OutputFile::installSignalHandlers();
    const std::span<char*> argValues(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string> args(argValues.begin() + (argc > 0 ? 1 : 0), argValues.end());
    return quintaro::lab::runLab(args, std::cout, std::cerr);
}
