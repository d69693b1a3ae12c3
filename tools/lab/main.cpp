// quintaro-lab: backtests of spin records and simulations of a fair wheel
// through the Quintaro engine, set beside chance.

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "tools/lab/lab_command.h"

namespace {

// What the signal handler may touch: the run's lock-free stop flag, and the
// signal that came.
std::atomic<bool>* stopFlag = nullptr;           // NOLINT: set once, read by the handler
volatile std::sig_atomic_t stoppedBySignal = 0;  // NOLINT: written by the handler

// The first signal asks the run to stop, which removes its temporary files
// on the way out; a second ends the program at once.
extern "C" void stopRun(int signal) {
    if (stoppedBySignal != 0) {
        ::_exit(128 + signal);
    }
    stoppedBySignal = signal;
    stopFlag->store(true, std::memory_order_relaxed);
}

// Hang-up, interrupt and termination stop the run; a closed pipe is a write
// error to report, not a reason to die with a half-written file.
void stopRunOnSignals(quintaro::lab::RunControl& control) {
    stopFlag = &control.cancelFlag();
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction action {};
    action.sa_handler = stopRun;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a read waiting for standard input ends, and the run sees the stop.
    action.sa_flags = 0;
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        sigaction(signal, &action, nullptr);
    }
}

}  // namespace

int main(int argc, char** argv) {
    quintaro::lab::RunControl control;
    stopRunOnSignals(control);
    const std::span<char*> argValues(argv, static_cast<std::size_t>(argc));
    const std::vector<std::string> args(argValues.begin() + (argc > 0 ? 1 : 0), argValues.end());
    const int status = quintaro::lab::runLab(args, std::cout, std::cerr, control);
    if (stoppedBySignal != 0) {
        // Ends the way the signal would have, now that nothing is left behind.
        std::signal(stoppedBySignal, SIG_DFL);
        std::raise(stoppedBySignal);
    }
    return status;
}
