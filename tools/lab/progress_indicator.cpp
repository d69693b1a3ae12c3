/*
 * Turns a run's Progress into one line of text and redraws it on a thread of its own. The thread
 * first waits a quiet second, then redraws every 200 ms until the destructor sets m_stop under the
 * mutex, and at the end blanks what it drew.
 */
#include "tools/lab/progress_indicator.h"

#include <unistd.h>

#include <chrono>
#include <cmath>

#include "tools/lab/report_format.h"

namespace quintaro::lab {
namespace {

using namespace std::chrono_literals;
constexpr auto kQuietTime = 1s;
constexpr auto kRedrawInterval = 200ms;

// As many decimals as it takes for a long run to show that it moves.
std::string percent(double share) {
    const double value = 100.0 * share;
    // A share of 0.00005 gives 0.005, which is below 0.01, so it gets four decimals: 0.0050%. A
    // share of 0.003 gives 0.3 and two decimals: 0.30%.
    const int decimals = value >= 1.0 || value == 0.0 ? 0 : value >= 0.01 ? 2 : 4;
    return fixed(value, decimals) + "%";
}

}  // namespace

std::string describeProgress(const Progress& progress) {
    std::string text = progress.phase + ": ";
    if (const auto share = progress.share()) {
        text += percent(*share);
    } else {
        text += std::to_string(progress.done);
    }
    if (progress.left) {
        text += (progress.totalIsUpperBound ? ", at most " : ", about ") +
                describeDuration(*progress.left) + " left";
    }
    return text;
}

ProgressIndicator::ProgressIndicator(std::ostream& out, const RunControl& control, bool enabled)
    : m_out(out), m_control(control) {
    if (enabled) {
        m_thread = std::thread([this] { run(); });
    }
}

ProgressIndicator::~ProgressIndicator() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

bool ProgressIndicator::standardErrorIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}

void ProgressIndicator::run() {
    std::unique_lock lock(m_mutex);
    // With a predicate, wait_for returns true only when m_stop was set, so a run shorter than
    // kQuietTime draws nothing.
    if (!m_wake.wait_for(lock, kQuietTime, [this] { return m_stop; })) {
        do {
            draw();
        } while (!m_wake.wait_for(lock, kRedrawInterval, [this] { return m_stop; }));
    }
    if (m_drawnWidth > 0) {
        // Blank out the line so that the report starts on a clean one.
        m_out << '\r' << std::string(m_drawnWidth, ' ') << '\r' << std::flush;
    }
}

void ProgressIndicator::draw() {
    const std::string text = describeProgress(m_control.progress());
    m_out << '\r' << text;
    // Padding with spaces up to the widest line drawn so far overwrites the tail of a longer
    // earlier line.
    if (text.size() < m_drawnWidth) {
        m_out << std::string(m_drawnWidth - text.size(), ' ');
    }
    m_out << std::flush;
    m_drawnWidth = std::max(m_drawnWidth, text.size());
}

}  // namespace quintaro::lab
