#pragma once

// Warns about spin records that look damaged, although every value is a
// number: a run of seven or more identical numbers (on a fair wheel a given
// spin starts one with a chance of about 4e-10), and a block of twelve or
// more numbers that repeats the block right before it, as a record pasted
// twice would. The values are still used; the user decides. The longest of
// each is kept for the data check, which says how likely such a thing is
// anywhere in a record of that length.
//
// Memory is bounded: repeated blocks are looked for up to kLongestBlock
// numbers, through a window of that many recent values.

#include <array>
#include <cstdint>
#include <vector>

#include "tools/lab/message_list.h"
#include "tools/lab/source_position.h"

namespace quintaro::lab {

class SuspiciousRecordCheck {
public:
    static constexpr int kShortestBlock = 12;
    static constexpr int kLongestBlock = 1024;
    static constexpr double kSuspiciousChance = 1e-9;

    // The longest run of identical numbers, and the longest block that
    // repeated the block before it; length 0 when there was none.
    struct Finding {
        std::int64_t length = 0;
        int number = 0;  // a run's number
        SourcePosition at;
    };

    SuspiciousRecordCheck();

    // Takes the next value of the record; adds the warnings it completes.
    void add(int number, const SourcePosition& at, MessageList& warnings);
    // Ends the record; adds the warning of a run that ends with it.
    void finish(MessageList& warnings);

    [[nodiscard]] const Finding& longestRun() const { return m_longestRun; }
    [[nodiscard]] const Finding& longestRepeat() const { return m_longestRepeat; }

    // The shortest run of identical numbers that is warned about: a given
    // spin is followed by n-1 equal ones with chance 37^-(n-1).
    static constexpr int shortestSuspiciousRun() {
        double chance = 1.0;
        int length = 1;
        while (chance >= kSuspiciousChance) {
            chance /= 37.0;
            ++length;
        }
        return length;
    }

private:
    // Values and 12-number keys are kept for the last kWindow positions.
    static constexpr std::int64_t kWindow = 2048;
    static constexpr std::size_t kBuckets = 4096;

    // A lag at which the last values equal those `lag` before them.
    struct Match {
        std::int64_t lag;
        std::int64_t run;
    };

    void checkRun(int number, const SourcePosition& at, MessageList& warnings);
    void reportRun(MessageList& warnings);
    void checkRepeat(const SourcePosition& at, MessageList& warnings);
    void extendMatches(const SourcePosition& at, MessageList& warnings);
    void findNewMatches(const SourcePosition& at, MessageList& warnings);
    void rememberKey();
    void reportRepeat(std::int64_t blockLength, const SourcePosition& at, MessageList& warnings);

    [[nodiscard]] static std::size_t place(std::int64_t index) {
        return static_cast<std::size_t>(index % kWindow);
    }

    // The current run of identical numbers.
    int m_runNumber = -1;
    std::int64_t m_runLength = 0;
    SourcePosition m_runStart;

    // The current value is the m_index-th of the record. The key of the
    // twelve values up to a position, read as a number in base 37, is equal
    // exactly where the twelve values are: a block of twelve or more that
    // repeats shows first as two equal keys `lag` apart.
    std::int64_t m_index = -1;
    std::array<std::int8_t, kWindow> m_values{};
    std::uint64_t m_key = 0;
    std::array<std::uint64_t, kWindow> m_keys{};
    // The positions of keys that fall into one bucket, newest first.
    std::array<std::int64_t, kBuckets> m_newestInBucket{};
    std::array<std::int64_t, kWindow> m_previousInBucket{};
    std::vector<Match> m_matches;
    // The last position inside a run of identical numbers warned about, where
    // every lag matches and looking would tell nothing new.
    std::int64_t m_lastInRun = -1;
    // The stretch of the record covered by repeats already warned about.
    std::int64_t m_reportedUntil = -1;

    Finding m_longestRun;
    Finding m_longestRepeat;
};

}  // namespace quintaro::lab
