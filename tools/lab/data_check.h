#pragma once

// A check of the data itself, before anyone reads a system's result: does
// the record look like the spins of a fair wheel where the systems look?
//
//  - uniformity: a chi-square test over the 37 numbers (36 degrees of
//    freedom); a number that falls more often helps whoever bets it;
//  - repeats: how often a number equals the one 1 to 10 spins before it,
//    each against 1/37 with its z score, and all lags from 1 to 50 in one
//    chi-square test (50 degrees of freedom): the favourite game and twin
//    tracking bet recent numbers;
//  - how many different numbers fall in each 50 spins, against a fair
//    wheel: what the law of the third bets on;
//  - the longest run of one number, weighed by the chance of one as long
//    anywhere in a record of this length;
//  - the longest block found twice in the run's records (repeated_block_search.h).
//
// Every check but the first looks at the order of the spins, so shuffling a
// record breaks what they find and keeps what the first finds. Fifteen
// checks are made, so one fails only when its p-value stays below 0.001
// after multiplying by fifteen (Bonferroni).
//
// DataCheck takes a file's spins as they are read, in constant memory; the
// repeated blocks are looked for once every file is read.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/lab/message_list.h"
#include "tools/lab/repeated_block_search.h"
#include "tools/lab/source_position.h"
#include "tools/lab/spin_store.h"
#include "tools/lab/statistics.h"

namespace quintaro::lab {

inline constexpr int kLagsTestedAlone = 10;
inline constexpr int kLagsCombined = 50;
// The window of the law of the third.
inline constexpr int kSpinsPerWindow = 50;
inline constexpr int kDataChecks = 1 + kLagsTestedAlone + 1 + 1 + 1 + 1;
inline constexpr double kStrictLevel = 0.001;

// Whether a p-value is below the strict level after the correction.
[[nodiscard]] inline bool checkFails(double p) {
    return p * kDataChecks < kStrictLevel;
}

// A run of one number: its length, its number and where it starts.
struct IdenticalRun {
    std::int64_t length = 0;
    int number = 0;
    std::int64_t spin = 0;  // counted from 1
    SourcePosition at;
};

// How many different numbers fell in each block of 50 spins of the record.
struct DistinctPerWindow {
    std::int64_t windows = 0;
    double mean = 0.0;
    double z = 0.0;
    double p = 1.0;
};

struct DataCheckResult {
    std::int64_t spins = 0;
    double chiSquare = 0.0;
    double uniformityP = 1.0;
    // Lags 1 to 50; the first kLagsTestedAlone are reported one by one.
    std::array<RepeatTest, kLagsCombined> repeats{};
    double combinedChiSquare = 0.0;
    double combinedP = 1.0;
    DistinctPerWindow distinct;
    IdenticalRun longestRun;
    double runChanceAnywhere = 1.0;

    [[nodiscard]] bool uniformityFails() const { return checkFails(uniformityP); }
    [[nodiscard]] bool repeatFails(int lag) const;
    [[nodiscard]] bool combinedFails() const { return checkFails(combinedP); }
    [[nodiscard]] bool distinctFails() const { return checkFails(distinct.p); }
    [[nodiscard]] bool runFails() const { return checkFails(runChanceAnywhere); }
    // Any check that looks at the order of the spins.
    [[nodiscard]] bool orderFails() const;
};

// The expected number of different numbers in 50 fair spins, and its
// variance.
[[nodiscard]] double expectedDistinctPerWindow();
[[nodiscard]] double distinctPerWindowVariance();

class DataCheck {
public:
    DataCheck();

    // The next spin of the record, read at `at`; a run of one number long
    // enough to be suspicious is warned about in `warnings` when it ends.
    void add(int number, const SourcePosition& at, MessageList& warnings) {
        ++m_counts[static_cast<std::size_t>(number)];
        countRepeats(number);
        countDistinct(number);
        followRun(number, at, warnings);
        ++m_spins;
    }
    // Ends the record; warns about a run that ends with it.
    [[nodiscard]] DataCheckResult finish(MessageList& warnings);

    // The shortest run of identical numbers that is warned about: a given
    // spin is followed by n-1 equal ones with a chance below one in a billion.
    static constexpr int kSuspiciousRun = 7;

private:
    // The last kLagsCombined spins are kept in a ring, and for each spin
    // the place of the spin before it with the same number, so that the
    // repeats of a new spin are found by following that chain back.
    static constexpr std::size_t kRing = 64;

    void countRepeats(int number);
    void countDistinct(int number);
    void followRun(int number, const SourcePosition& at, MessageList& warnings);
    void endRun(MessageList& warnings);

    std::int64_t m_spins = 0;
    std::array<std::int64_t, 37> m_counts{};
    std::array<std::int64_t, 37> m_lastPlace{};
    std::array<std::int64_t, kRing> m_previousSame{};
    std::array<std::int64_t, kLagsCombined> m_repeats{};
    std::bitset<37> m_inWindow;
    std::int64_t m_windows = 0;
    std::int64_t m_distinctSum = 0;
    IdenticalRun m_run;
    IdenticalRun m_longestRun;
};

// Where a repeated block stands: its file and its spin there, from 1.
struct BlockPlace {
    std::string source;
    std::int64_t spin = 0;
};

// The longest repeated block of a run, weighed by the chance of one as long
// anywhere in that many spins.
struct RepeatedBlockCheck {
    std::int64_t spins = 0;
    std::int64_t length = 0;  // 0: none at least surelyFoundFrom long
    std::int64_t surelyFoundFrom = 1;
    BlockPlace first;
    BlockPlace second;
    double chanceAnywhere = 1.0;

    [[nodiscard]] bool fails() const { return checkFails(chanceAnywhere); }
};

[[nodiscard]] RepeatedBlockCheck checkRepeatedBlocks(const SpinStore& store,
                                                     const RepeatedBlockSearch& search);

// One line of the data check as a person reads it.
struct CheckRow {
    std::string label;
    std::string value;
    std::string remark;
    bool fails = false;
    // How the verdict names the check when it fails.
    std::string name;
};

[[nodiscard]] std::vector<CheckRow> checkRows(const DataCheckResult& check);
[[nodiscard]] CheckRow checkRow(const RepeatedBlockCheck& check);

}  // namespace quintaro::lab
