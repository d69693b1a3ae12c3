#pragma once

// A progress line on standard error for runs that take longer than a second,
// shown only when standard error is a terminal, so that logs and pipes stay
// clean: the phase, how far it has come and the time left ("fair tables and
// shuffles: 12%, at most 3 min 20 s left"). A thread of its own reads the
// run's RunControl a few times a second and clears the line when the run ends.

#include <condition_variable>
#include <mutex>
#include <ostream>
#include <thread>

#include "tools/lab/run_control.h"

namespace quintaro::lab {

class ProgressIndicator {
public:
    ProgressIndicator(std::ostream& out, const RunControl& control, bool enabled);
    ProgressIndicator(const ProgressIndicator&) = delete;
    ProgressIndicator& operator=(const ProgressIndicator&) = delete;
    ProgressIndicator(ProgressIndicator&&) = delete;
    ProgressIndicator& operator=(ProgressIndicator&&) = delete;
    ~ProgressIndicator();

    // Whether standard error is a terminal.
    [[nodiscard]] static bool standardErrorIsTerminal();

private:
    void run();
    void draw();

    std::ostream& m_out;
    const RunControl& m_control;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::size_t m_drawnWidth = 0;
    std::thread m_thread;
};

// The progress line's text.
[[nodiscard]] std::string describeProgress(const Progress& progress);

}  // namespace quintaro::lab
