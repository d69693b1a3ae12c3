#pragma once

// A check of the data itself, before anyone reads the system's result: does
// the record look like the spins of a fair wheel?
//
//  - uniformity: a chi-square test over the 37 numbers (36 degrees of
//    freedom);
//  - repeats: how often a number equals the one 1, 2 and 3 spins before it,
//    against 1/37, each with its z score;
//  - the longest run of identical numbers and the longest block that repeats
//    the block right before it (suspicious_record_check.h), each with the
//    chance of finding one as long anywhere in a record of this length.
//
// Six checks are made, so a check fails only when its p-value stays below
// 0.001 after multiplying by six (Bonferroni). A system that bets recent
// numbers profits from repeats that a fair wheel does not make; the report
// says so where a check fails.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "tools/lab/statistics.h"
#include "tools/lab/suspicious_record_check.h"

namespace quintaro::lab {

inline constexpr int kDataChecks = 6;
inline constexpr double kStrictLevel = 0.001;

struct DataCheckResult {
    std::int64_t spins = 0;
    double chiSquare = 0.0;
    double uniformityP = 1.0;
    std::array<RepeatTest, 3> repeats{};
    SuspiciousRecordCheck::Finding longestRun;
    double runChanceAnywhere = 1.0;
    SuspiciousRecordCheck::Finding longestRepeat;
    double repeatChanceAnywhere = 1.0;

    // Whether a p-value is below the strict level after the correction.
    [[nodiscard]] static bool fails(double p) { return p * kDataChecks < kStrictLevel; }
    [[nodiscard]] bool uniformityFails() const { return fails(uniformityP); }
    [[nodiscard]] bool repeatFails(std::size_t i) const { return fails(repeats.at(i).pValue()); }
    [[nodiscard]] bool runFails() const { return fails(runChanceAnywhere); }
    [[nodiscard]] bool repeatedBlockFails() const { return fails(repeatChanceAnywhere); }
    [[nodiscard]] bool anyFails() const;
    // Repeats of recent numbers above chance: what a system betting recent
    // numbers would gain from.
    [[nodiscard]] bool recentNumbersFavoured() const;
};

class DataCheck {
public:
    void add(int number) {
        ++m_counts[static_cast<std::size_t>(number)];
        for (std::size_t lag = 0; lag < m_recent.size(); ++lag) {
            m_repeats[lag] += m_recent[lag] == number ? 1 : 0;
        }
        m_recent = {number, m_recent[0], m_recent[1]};
        ++m_spins;
    }

    [[nodiscard]] DataCheckResult result(const SuspiciousRecordCheck& suspicious) const;

private:
    std::array<std::int64_t, 37> m_counts{};
    // The last three numbers, newest first; -1 before the record starts.
    std::array<int, 3> m_recent = {-1, -1, -1};
    std::array<std::int64_t, 3> m_repeats{};
    std::int64_t m_spins = 0;
};

}  // namespace quintaro::lab
