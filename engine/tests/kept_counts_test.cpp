#include "engine/kept_counts.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "engine/tests/played_session.h"
#include "engine/tests/random_permanence.h"

namespace quintaro {
namespace {

TEST(KeptCounts, ofAFreshRecordAgreeWithItsHistories) {
    EXPECT_TRUE(SessionState{}.countsAgree());
}

// Runs of numbers that repeat and return, odd values and failed entries, and
// now and then a Reset or a switch: the counts moved on coup by coup must be
// what counting the histories afresh gives, after every action.
TEST(KeptCounts, movedOnCoupByCoupEqualCountingTheHistoriesAfresh) {
    constexpr std::array<const char*, 6> kOddTexts = {"37", "-5", "40", "x", "", "2147483647"};
    testing::PlayedSession p;
    testing::SeededRandom random(11);
    for (int action = 0; action < 20000; ++action) {
        const std::uint64_t roll = random.below(100);
        if (roll < 2) {
            p.session.reset();
        } else if (roll < 5) {
            const auto system = static_cast<BettingSystem>(random.below(3));
            p.tick(system, random.below(2) == 1);
        } else if (roll < 10) {
            p.enterText(kOddTexts.at(random.below(kOddTexts.size())));
        } else {
            // Few different numbers, so that twins, repeats and full
            // sleeper windows come often.
            p.enterText(std::to_string(random.below(roll < 55 ? 6 : kNumberCount)));
        }
        ASSERT_TRUE(p.state().countsAgree()) << "after action " << action;
    }
}

struct RunCase {
    const char* name;
    std::vector<std::int32_t> entered;  // oldest first
    std::int32_t length;
};

class DifferentRun : public ::testing::TestWithParam<RunCase> {};

TEST_P(DifferentRun, countsTheNewestNumbersThatAreFilledAndDifferent) {
    const RunCase& c = GetParam();
    EXPECT_EQ(differentRunOf(testing::historyAfter(KeineZahl, c.entered)), c.length);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, DifferentRun,
    ::testing::Values(RunCase{"empty", {}, 1}, RunCase{"one", {5}, 2},
                      RunCase{"repeatAtOnce", {5, 5}, 1}, RunCase{"repeatTwoBack", {5, 6, 5}, 2},
                      RunCase{"keineZahlNewest", {1, 2, 37}, 1},
                      RunCase{"keineZahlThreeBack", {37, 1, 2, 3}, 4},
                      RunCase{"atMostEight", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 8}),
    testing::CaseName{});

}  // namespace
}  // namespace quintaro
