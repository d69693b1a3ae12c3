#pragma once

// How a lab run tells how far it has come and is asked to stop.
//
// A run goes through phases (reading, replaying, the chance tests); each
// phase says how much work it holds and moves its count on as it goes, from
// any of its threads, at the cost of one relaxed atomic addition. Whoever
// shows the progress (the terminal's progress line, the lab window) reads a
// Progress from another thread whenever it likes. A phase whose end is not
// known in advance gives the most it may take, so that the time left is an
// upper bound rather than a guess that runs out.
//
// Stopping: cancel() may be called from any thread, and from a signal
// handler through the flag cancelFlag() hands out. The run looks at it every
// few thousand coups and ends by throwing RunCancelled, so that everything it
// holds (temporary output files above all) is undone on the way out.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>

namespace quintaro::lab {

class RunCancelled : public std::runtime_error {
public:
    RunCancelled() : std::runtime_error("the run was cancelled") {}
};

// What a progress display shows.
struct Progress {
    std::string phase;
    std::int64_t done = 0;
    std::int64_t total = 0;  // 0: unknown
    bool totalIsUpperBound = false;
    std::chrono::steady_clock::duration elapsed{};
    // Nothing until the phase has run long enough to tell.
    std::optional<std::chrono::steady_clock::duration> left;

    // Done as a share of the total, 0 to 1; nothing when the total is unknown.
    [[nodiscard]] std::optional<double> share() const;
};

class RunControl {
public:
    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    [[nodiscard]] bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    // Throws RunCancelled once cancel() was called.
    void checkCancelled() const {
        if (cancelled()) {
            throw RunCancelled();
        }
    }
    // The flag a signal handler may set; lock-free, so setting it is safe there.
    [[nodiscard]] std::atomic<bool>& cancelFlag() { return m_cancelled; }

    // A new phase with `total` units of work (0 when unknown).
    void startPhase(std::string phase, std::int64_t total, bool totalIsUpperBound = false);
    void advance(std::int64_t amount) { m_done.fetch_add(amount, std::memory_order_relaxed); }
    void setDone(std::int64_t done) { m_done.store(done, std::memory_order_relaxed); }

    [[nodiscard]] Progress progress() const;

private:
    static_assert(std::atomic<bool>::is_always_lock_free);

    std::atomic<bool> m_cancelled{false};
    std::atomic<std::int64_t> m_done{0};
    mutable std::mutex m_phaseMutex;
    std::string m_phase;
    std::int64_t m_total = 0;
    bool m_totalIsUpperBound = false;
    std::chrono::steady_clock::time_point m_phaseStart = std::chrono::steady_clock::now();
};

// "2 h 05 min", "3 min 20 s", "12 s"; beyond a year in years.
[[nodiscard]] std::string describeDuration(std::chrono::steady_clock::duration duration);

}  // namespace quintaro::lab
