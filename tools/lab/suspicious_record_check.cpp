/*
 * Scans a record one value at a time for runs of one number and for blocks that repeat the block
 * right before them. add must come before finish. checkRun keeps the current run, and checkRepeat
 * reads its length to skip repeat searches inside a warned run. A rolling base-37 key of the last
 * twelve values is hashed into buckets, so equal keys within kLongestBlock positions start a
 * Match. extendMatches then grows each Match value by value until it covers its lag. All positions
 * share one ring of kWindow slots.
 */
#include "tools/lab/suspicious_record_check.h"

#include <algorithm>

namespace quintaro::lab {
namespace {

// The loop divides by 37 until the chance falls below 1e-9. 37^-5 ≈ 1.4e-8 is still too large and
// 37^-6 ≈ 3.9e-10 is not, so the result is 7.
constexpr int kShortestRun = SuspiciousRecordCheck::shortestSuspiciousRun();
// 37^11: the weight of the oldest of the twelve values in a key.
constexpr std::uint64_t kOldestWeight = [] {
    std::uint64_t weight = 1;
    for (int i = 0; i < SuspiciousRecordCheck::kShortestBlock - 1; ++i) {
        weight *= 37;
    }
    return weight;
}();

}  // namespace

SuspiciousRecordCheck::SuspiciousRecordCheck() {
    // A bucket holding -1 is empty, and the p >= 0 test in findNewMatches stops its chain walk
    // there.
    m_newestInBucket.fill(-1);
}

void SuspiciousRecordCheck::add(int number, const SourcePosition& at, MessageList& warnings) {
    ++m_index;
    m_values[place(m_index)] = static_cast<std::int8_t>(number);
    // Drops the oldest value by taking the key modulo 37^11, shifts one base-37 digit up, and
    // appends the new value. The key stays below 37^12, which fits in 64 bits.
    m_key = (m_key % kOldestWeight) * 37 + static_cast<std::uint64_t>(number);
    // checkRun must run first, because checkRepeat decides from the run length that this value has
    // just updated.
    checkRun(number, at, warnings);
    checkRepeat(at, warnings);
    rememberKey();
}

void SuspiciousRecordCheck::finish(MessageList& warnings) {
    reportRun(warnings);
    // With the run length reset, a second finish adds no second warning, and a later add starts a
    // fresh run.
    m_runLength = 0;
    m_runNumber = -1;
}

void SuspiciousRecordCheck::checkRun(int number, const SourcePosition& at, MessageList& warnings) {
    if (number == m_runNumber) {
        ++m_runLength;
        return;
    }
    reportRun(warnings);
    m_runNumber = number;
    m_runLength = 1;
    m_runStart = at;
}

void SuspiciousRecordCheck::reportRun(MessageList& warnings) {
    // The longest run is recorded even when it is too short to be warned about.
    if (m_runLength > m_longestRun.length) {
        m_longestRun = {m_runLength, m_runNumber, m_runStart};
    }
    if (m_runLength < kShortestRun) {
        return;
    }
    warnings.add(describe(m_runStart) + ": " + std::to_string(m_runNumber) + " falls " +
                 std::to_string(m_runLength) + " times in a row");
}

void SuspiciousRecordCheck::checkRepeat(const SourcePosition& at, MessageList& warnings) {
    // Inside a run of seven or more identical numbers, every short lag matches trivially. All
    // matches are therefore dropped and the position is marked.
    if (m_runLength >= kShortestRun) {
        m_lastInRun = m_index;
        m_matches.clear();
        return;
    }
    extendMatches(at, warnings);
    // The twelve values of the key all lie after the last run warned about.
    if (m_index - (kShortestBlock - 1) > m_lastInRun) {
        findNewMatches(at, warnings);
    }
}

void SuspiciousRecordCheck::extendMatches(const SourcePosition& at, MessageList& warnings) {
    const std::int8_t value = m_values[place(m_index)];
    std::erase_if(m_matches, [&](Match& match) {
        // A Match survives only while each new value equals the one lag positions back. When run
        // reaches lag, the last lag values repeat the lag before them.
        if (m_values[place(m_index - match.lag)] != value) {
            return true;
        }
        if (++match.run == match.lag) {
            reportRepeat(match.lag, at, warnings);
        }
        return false;
    });
}

void SuspiciousRecordCheck::findNewMatches(const SourcePosition& at, MessageList& warnings) {
    // Multiplies by the 64-bit golden-ratio constant and keeps the top 12 bits, one of 4096
    // buckets. rememberKey must hash the same way.
    const std::size_t bucket = (m_key * 0x9E3779B97F4A7C15ULL) >> 52U;
    for (std::int64_t p = m_newestInBucket[bucket]; p >= 0 && m_index - p <= kLongestBlock;
         p = m_previousInBucket[place(p)]) {
        const std::int64_t lag = m_index - p;
        const bool tracked =
            std::ranges::any_of(m_matches, [lag](const Match& m) { return m.lag == lag; });
        // Equal keys fewer than twelve apart only mean a short period. Unequal keys are bucket
        // collisions, and a tracked lag is already being extended.
        if (lag < kShortestBlock || m_keys[place(p)] != m_key || tracked) {
            continue;
        }
        // Twelve values in a row equal those `lag` before them.
        m_matches.push_back({lag, kShortestBlock});
        // Keys are twelve values long, so a lag of 12 means a whole block of 12 has repeated
        // already.
        if (lag == kShortestBlock) {
            reportRepeat(lag, at, warnings);
        }
    }
}

void SuspiciousRecordCheck::rememberKey() {
    // Before index 11 the key holds fewer than twelve values and is not stored.
    if (m_index < kShortestBlock - 1) {
        return;
    }
    const std::size_t bucket = (m_key * 0x9E3779B97F4A7C15ULL) >> 52U;
    m_keys[place(m_index)] = m_key;
    m_previousInBucket[place(m_index)] = m_newestInBucket[bucket];
    m_newestInBucket[bucket] = m_index;
}

void SuspiciousRecordCheck::reportRepeat(std::int64_t blockLength, const SourcePosition& at,
                                         MessageList& warnings) {
    if (blockLength > m_longestRepeat.length) {
        m_longestRepeat = {blockLength, 0, at};
    }
    // One warning per stretch: a block repeated at several lags at once (a
    // pattern, a long copy) is the same finding.
    const std::int64_t firstOfStretch = m_index - 2 * blockLength + 1;
    const bool alreadyReported = firstOfStretch <= m_reportedUntil;
    // The stretch is extended even when no warning is given, so a long copy that keeps matching
    // stays a single warning.
    m_reportedUntil = m_index;
    if (alreadyReported) {
        return;
    }
    const std::string n = std::to_string(blockLength);
    warnings.add(describe(at) + ": the " + n + " numbers up to here repeat the " + n +
                 " numbers right before them");
}

}  // namespace quintaro::lab
