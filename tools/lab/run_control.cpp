/*
 * Keeps the phase bookkeeping behind the progress display. startPhase() replaces the phase's name,
 * total and start time under a mutex and zeroes the atomic count. progress() copies those fields
 * under the same mutex, reads the count outside it, and estimates the time left from the pace so
 * far. describeDuration() turns a duration into the short text the display shows.
 */
#include "tools/lab/run_control.h"

#include <cmath>

namespace quintaro::lab {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Before this much of a phase has passed its pace says little.
constexpr auto kTimeToJudgeThePace = 500ms;

// Pads a minute or second count that follows a larger unit: 5 gives "05", 12 stays "12".
std::string twoDigits(std::int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

// A count past the total, say 150 of 100, is capped at a share of 1; a total of 0 or less counts
// as unknown.
std::optional<double> Progress::share() const {
    if (total <= 0) {
        return std::nullopt;
    }
    return std::min(1.0, static_cast<double>(done) / static_cast<double>(total));
}

// The count restarts at 0 for each phase, so the advance() calls of a phase count from that
// phase's start.
void RunControl::startPhase(std::string phase, std::int64_t total, bool totalIsUpperBound) {
    const std::lock_guard lock(m_phaseMutex);
    m_phase = std::move(phase);
    m_total = total;
    m_totalIsUpperBound = totalIsUpperBound;
    m_phaseStart = Clock::now();
    m_done.store(0, std::memory_order_relaxed);
}

Progress RunControl::progress() const {
    Progress p;
    {
        const std::lock_guard lock(m_phaseMutex);
        p.phase = m_phase;
        p.total = m_total;
        p.totalIsUpperBound = m_totalIsUpperBound;
        // The elapsed time is read under the same lock as the phase, so both belong to one phase.
        p.elapsed = Clock::now() - m_phaseStart;
    }
    p.done = m_done.load(std::memory_order_relaxed);
    // Time left is the seconds per unit so far times the units still to do. For example, 200 of
    // 1000 done in 10 s gives 0.05 s a unit and 40 s left. There is no estimate while the total is
    // unknown, nothing is done yet, or less than 500 ms has passed.
    if (p.total > 0 && p.done > 0 && p.elapsed >= kTimeToJudgeThePace) {
        const double perUnit =
            std::chrono::duration<double>(p.elapsed).count() / static_cast<double>(p.done);
        // A count past the total gives 0 left rather than a negative time.
        const double seconds =
            perUnit * static_cast<double>(std::max<std::int64_t>(0, p.total - p.done));
        // Beyond a thousand years the figure is only a way of saying "never".
        constexpr double kLongestShown = 3.2e10;
        p.left = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(std::min(seconds, kLongestShown)));
    }
    return p;
}

// Works in whole seconds, truncated. For example, 7500 s is 2 h with 300 s over, shown as "2 h 05
// min". Under a minute, the seconds are shown alone.
std::string describeDuration(Clock::duration duration) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(duration).count();
    constexpr std::int64_t kMinute = 60;
    constexpr std::int64_t kHour = 60 * kMinute;
    constexpr std::int64_t kDay = 24 * kHour;
    constexpr std::int64_t kYear = 365 * kDay;
    if (seconds >= kYear) {
        return std::to_string(seconds / kYear) + " years";
    }
    if (seconds >= kDay) {
        return std::to_string(seconds / kDay) + " d " + twoDigits(seconds % kDay / kHour) + " h";
    }
    if (seconds >= kHour) {
        return std::to_string(seconds / kHour) + " h " + twoDigits(seconds % kHour / kMinute) +
               " min";
    }
    if (seconds >= kMinute) {
        return std::to_string(seconds / kMinute) + " min " + twoDigits(seconds % kMinute) + " s";
    }
    return std::to_string(seconds) + " s";
}

}  // namespace quintaro::lab
