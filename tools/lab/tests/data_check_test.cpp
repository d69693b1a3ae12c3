// The data check: records of a fair wheel pass it, records that repeat
// recent numbers too often or hold too few different numbers in 50 spins
// fail it, and shuffling such a record (which keeps how often each number
// fell and breaks every pattern of order) lets it pass again.

#include "tools/lab/data_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/seeded_random.h"

namespace quintaro::lab {
namespace {

struct Checked {
    DataCheckResult result;
    std::vector<std::string> warnings;
};

// Feeds the numbers as one line, value i at column i + 1.
Checked checked(const std::vector<int>& numbers) {
    DataCheck check;
    MessageList warnings;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        check.add(numbers[i], {1, static_cast<std::int64_t>(i) + 1}, warnings);
    }
    DataCheckResult result = check.finish(warnings);
    return {result, warnings.kept()};
}

// Spins of a fair wheel; with `repeatChance` in a thousand a spin instead
// repeats the number one of `lags` spins before it.
std::vector<int> spins(std::int64_t count, int repeatChance = 0,
                       const std::vector<std::size_t>& lags = {1}) {
    testing::SeededRandom random(17);
    std::vector<int> numbers;
    for (std::int64_t i = 0; i < count; ++i) {
        const std::size_t lag = lags[random.below(lags.size())];
        const bool repeat =
            numbers.size() >= lag && random.below(1000) < static_cast<std::uint64_t>(repeatChance);
        numbers.push_back(repeat ? numbers[numbers.size() - lag]
                                 : static_cast<int>(random.below(37)));
    }
    return numbers;
}

std::vector<int> shuffled(std::vector<int> numbers) {
    testing::SeededRandom random(23);
    for (std::size_t i = numbers.size(); i > 1; --i) {
        std::swap(numbers[i - 1], numbers[random.below(i)]);
    }
    return numbers;
}

bool anyFails(const DataCheckResult& result) {
    return result.uniformityFails() || result.orderFails();
}

TEST(DataCheck, passesTheSpinsOfAFairWheel) {
    const DataCheckResult result = checked(spins(200'000)).result;
    EXPECT_FALSE(anyFails(result));
    for (const RepeatTest& repeat : result.repeats) {
        EXPECT_LT(std::abs(repeat.z()), 4.0) << repeat.lag;
        EXPECT_EQ(repeat.pairs, 200'000 - repeat.lag);
    }
    EXPECT_NEAR(result.distinct.mean, expectedDistinctPerWindow(), 0.05);
    EXPECT_EQ(result.distinct.windows, 4000);
}

struct RepeatCase {
    std::vector<std::size_t> lags;
    int chance;  // in a thousand
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << "lags " << c.lags.front() << " to " << c.lags.back() << ", " << c.chance << " in 1000";
}

class RepeatedRecentNumbers : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedRecentNumbers, failTheCheckWhileTheirShuffledCopyPasses) {
    const auto& [lags, chance] = GetParam();
    const std::vector<int> record = spins(100'000, chance, lags);
    const DataCheckResult biased = checked(record).result;
    for (const std::size_t lag : lags) {
        EXPECT_GE(biased.repeats.at(lag - 1).z(), 4.0) << lag;
    }
    EXPECT_TRUE(biased.orderFails());

    const DataCheckResult copy = checked(shuffled(record)).result;
    EXPECT_FALSE(anyFails(copy));
}

INSTANTIATE_TEST_SUITE_P(Lags, RepeatedRecentNumbers,
                         ::testing::Values(RepeatCase{{1}, 4}, RepeatCase{{3}, 4},
                                           RepeatCase{{4, 5, 6, 7}, 16}, RepeatCase{{10}, 5}));

// Repeats further back than each lag tested alone still show taken together.
TEST(DataCheck, findsRepeatsFarBackInTheCombinedTest) {
    const DataCheckResult result = checked(spins(200'000, 60, {20, 30, 40, 50})).result;
    for (int lag = 1; lag <= kLagsTestedAlone; ++lag) {
        EXPECT_FALSE(result.repeatFails(lag)) << lag;
    }
    EXPECT_TRUE(result.combinedFails());
}

// A wheel that favours a third of its numbers for stretches shows fewer
// different numbers per 50 spins, which the law of the third bets on.
TEST(DataCheck, findsTooFewDifferentNumbersPerFiftySpins) {
    testing::SeededRandom random(5);
    std::vector<int> record;
    for (int block = 0; block < 2000; ++block) {
        const auto first = static_cast<int>(random.below(37));
        for (int i = 0; i < 50; ++i) {
            const bool hot = random.below(4) == 0;
            record.push_back(hot ? (first + static_cast<int>(random.below(12))) % 37
                                 : static_cast<int>(random.below(37)));
        }
    }
    const DataCheckResult result = checked(record).result;
    EXPECT_LT(result.distinct.mean, expectedDistinctPerWindow() - 0.5);
    EXPECT_TRUE(result.distinctFails());
    EXPECT_FALSE(checked(shuffled(record)).result.distinctFails());
}

TEST(DataCheck, knowsHowManyDifferentNumbersFiftyFairSpinsHold) {
    // 37 (1 - (36/37)^50), with a variance from the pairwise absences.
    EXPECT_NEAR(expectedDistinctPerWindow(), 27.5976, 1e-4);
    EXPECT_GT(distinctPerWindowVariance(), 2.0);
    EXPECT_LT(distinctPerWindowVariance(), 4.0);
}

TEST(DataCheck, weighsTheLongestRunAgainstTheWholeRecord) {
    std::vector<int> record = spins(10'000);
    // Eight 9s in a row: 1 in 10^10 at one place, still rare in 10,000 spins.
    record.insert(record.begin() + 5000, 8, 9);
    const DataCheckResult result = checked(record).result;
    EXPECT_GE(result.longestRun.length, 8);
    EXPECT_LT(result.runChanceAnywhere, 1e-5);
    EXPECT_TRUE(result.runFails());
}

struct RunCase {
    std::vector<int> numbers;
    std::vector<std::string> warnings;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.numbers.size() << " numbers";
}

class RunsOfOneNumber : public ::testing::TestWithParam<RunCase> {};

// From seven identical numbers a row, a chance below one in a billion, a
// run is warned about where it starts, also when it ends the record.
TEST_P(RunsOfOneNumber, areWarnedAboutFromSevenInARow) {
    EXPECT_EQ(checked(GetParam().numbers).warnings, GetParam().warnings);
}

INSTANTIATE_TEST_SUITE_P(Records, RunsOfOneNumber,
                         ::testing::Values(RunCase{{3, 17, 17, 17, 17, 17, 17, 4}, {}},
                                           RunCase{{3, 17, 17, 17, 17, 17, 17, 17, 4},
                                                   {"line 1, column 2: 17 falls 7 times in a row"}},
                                           RunCase{
                                               std::vector<int>(9, 0),
                                               {"line 1, column 1: 0 falls 9 times in a row"}}));

}  // namespace
}  // namespace quintaro::lab
