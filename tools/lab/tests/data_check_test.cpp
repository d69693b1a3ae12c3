// The data check: records of a fair wheel pass it, records that repeat
// recent numbers too often fail it, and shuffling such a record (which keeps
// how often each number fell and breaks every repeat) lets it pass again.

#include "tools/lab/data_check.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/seeded_random.h"

namespace quintaro::lab {
namespace {

DataCheckResult checked(const std::vector<int>& numbers) {
    DataCheck check;
    SuspiciousRecordCheck suspicious;
    MessageList warnings;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        check.add(numbers[i]);
        suspicious.add(numbers[i], {1, static_cast<std::int64_t>(i) + 1}, warnings);
    }
    suspicious.finish(warnings);
    return check.result(suspicious);
}

// Spins of a fair wheel; with `repeatChance` in a thousand a spin instead
// repeats the number `lag` spins before it.
std::vector<int> spins(std::int64_t count, int repeatChance = 0, std::size_t lag = 1) {
    testing::SeededRandom random(17);
    std::vector<int> numbers;
    for (std::int64_t i = 0; i < count; ++i) {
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

TEST(DataCheck, passesTheSpinsOfAFairWheel) {
    const DataCheckResult result = checked(spins(200'000));
    EXPECT_FALSE(result.anyFails());
    EXPECT_GT(result.uniformityP, 0.001);
    for (const RepeatTest& repeat : result.repeats) {
        EXPECT_LT(std::abs(repeat.z()), 4.0) << repeat.lag;
        EXPECT_EQ(repeat.pairs, 200'000 - repeat.lag);
    }
}

struct RepeatCase {
    std::size_t lag;
    int chance;  // in a thousand
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const RepeatCase& c, std::ostream* os) {
    *os << "lag " << c.lag << ", " << c.chance << " in 1000";
}

class RepeatedRecentNumbers : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatedRecentNumbers, failTheCheckWhileTheirShuffledCopyPasses) {
    const auto [lag, chance] = GetParam();
    const std::vector<int> record = spins(100'000, chance, lag);
    const DataCheckResult biased = checked(record);
    ASSERT_GE(biased.repeats.at(lag - 1).z(), 4.0);
    EXPECT_TRUE(biased.repeatFails(lag - 1));
    EXPECT_TRUE(biased.recentNumbersFavoured());

    const DataCheckResult copy = checked(shuffled(record));
    EXPECT_FALSE(copy.anyFails()) << "z " << copy.repeats.at(lag - 1).z();
}

INSTANTIATE_TEST_SUITE_P(Lags, RepeatedRecentNumbers,
                         ::testing::Values(RepeatCase{1, 4}, RepeatCase{2, 4}, RepeatCase{3, 4}));

TEST(DataCheck, weighsTheLongestRunAgainstTheWholeRecord) {
    std::vector<int> record = spins(10'000);
    // Eight 9s in a row: 1 in 10^10 at one place, still rare in 10,000 spins.
    record.insert(record.begin() + 5000, 8, 9);
    const DataCheckResult result = checked(record);
    EXPECT_GE(result.longestRun.length, 8);
    EXPECT_LT(result.runChanceAnywhere, 1e-5);
    EXPECT_TRUE(result.runFails());
    EXPECT_FALSE(result.recentNumbersFavoured());
}

TEST(DataCheck, weighsARepeatedBlockAgainstTheWholeRecord) {
    std::vector<int> record = spins(5000);
    record.insert(record.end(), record.end() - 40, record.end());
    const DataCheckResult result = checked(record);
    EXPECT_EQ(result.longestRepeat.length, 40);
    EXPECT_TRUE(result.repeatedBlockFails());
}

}  // namespace
}  // namespace quintaro::lab
