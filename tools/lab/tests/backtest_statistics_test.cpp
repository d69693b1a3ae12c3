// The figures of a backtest on records and permanences small enough to
// work out by hand.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tools/lab/chance_tests.h"
#include "tools/lab/lab_session.h"
#include "tools/lab/session_tally.h"

namespace quintaro::lab {
namespace {

BacktestFigures tallyOf(const std::vector<CoupRecord>& coups, std::int64_t initial = 1000) {
    SessionTally tally(initial);
    for (const CoupRecord& coup : coups) {
        tally.add(coup);
    }
    return tally.figures();
}

// Plays the numbers through the engine with the favourite game alone.
BacktestFigures played(const std::vector<int>& numbers) {
    LabSession session(SystemChoice{}, 1000);
    SessionTally tally(1000);
    for (const int n : numbers) {
        tally.add(session.play(n));
    }
    return tally.figures();
}

std::vector<int> upFrom(int first, int count) {
    std::vector<int> numbers;
    numbers.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        numbers.push_back((first + i) % 37);
    }
    return numbers;
}

TEST(SessionTally, measuresTheDrawdownFromTheHighestBalanceBefore) {
    // 1000 -> 1010 -> 990 (fall 20) -> 1025 -> 995 -> 975 (fall 50) -> 1000.
    const BacktestFigures f = tallyOf({{1, 4, 0, 0, 1000},
                                       {2, 4, 26, 36, 1010},
                                       {3, 4, 20, 0, 990},
                                       {4, 4, 1, 36, 1025},
                                       {5, 4, 30, 0, 995},
                                       {6, 4, 20, 0, 975},
                                       {7, 4, 11, 36, 1000}});
    EXPECT_EQ(f.largestDrawdown, 50);
    EXPECT_EQ(f.lowestBalance, 975);
    EXPECT_EQ(f.finalBalanceSum, 1000);
}

TEST(SessionTally, countsLosingRunsOverCoupsWithABetOnly) {
    // lose, lose, (no bet), lose, win, lose, lose: runs of 3 and 2.
    const BacktestFigures f = tallyOf({{1, 0, 5, 0, 995},
                                       {2, 0, 5, 0, 990},
                                       {3, 0, 0, 0, 990},
                                       {4, 0, 5, 0, 985},
                                       {5, 0, 5, 36, 1016},
                                       {6, 0, 5, 0, 1011},
                                       {7, 0, 5, 0, 1006}});
    EXPECT_EQ(f.longestLosingRun, 3);
    EXPECT_EQ(f.spins(), 7);
    EXPECT_EQ(f.spinsWithBet, 6);
    EXPECT_EQ(f.booked.staked, 30);
    EXPECT_EQ(f.booked.won, 36);
    EXPECT_EQ(f.booked.hits, 1);
    EXPECT_EQ(f.net(), 6);
}

TEST(SessionTally, startsAtTheInitialBalanceWithoutCoups) {
    const BacktestFigures f = tallyOf({}, 250);
    EXPECT_EQ(f.lowestBalance, 250);
    EXPECT_EQ(f.finalBalanceSum, 250);
    EXPECT_EQ(f.largestDrawdown, 0);
    EXPECT_FALSE(f.returnPerUnit());
    EXPECT_FALSE(f.returnInterval());
}

// Numbers that never repeat within 37 coups: the favourite game bets from
// the sixth coup on, 5, 6 and 7 numbers in turn (a stake of seven breaks the
// run back to five), and never hits.
TEST(PlayedPermanence, distinctNumbersLoseEveryBetOfTheFavouriteGame) {
    const BacktestFigures f = played(upFrom(1, 11));
    EXPECT_EQ(f.spins(), 11);
    EXPECT_EQ(f.spinsWithBet, 6);
    EXPECT_EQ(f.booked.staked, 5 + 6 + 7 + 5 + 6 + 7);
    EXPECT_EQ(f.booked.hits, 0);
    EXPECT_EQ(f.longestLosingRun, 6);
    EXPECT_EQ(f.largestDrawdown, 36);
    EXPECT_EQ(f.lowestBalance, 964);
    EXPECT_EQ(f.finalBalanceSum, 964);
}

// 1 to 7, then 3, which stands among the seven numbers bet: the balance goes
// 1000 (five coups), 995, 989, then 989 - 7 + 36 = 1018.
TEST(PlayedPermanence, aHitEndsTheLosingRunAndLiftsTheBalance) {
    std::vector<int> numbers = upFrom(1, 7);
    numbers.push_back(3);
    const BacktestFigures f = played(numbers);
    EXPECT_EQ(f.spinsWithBet, 3);
    EXPECT_EQ(f.booked.staked, 18);
    EXPECT_EQ(f.booked.won, 36);
    EXPECT_EQ(f.net(), 18);
    EXPECT_EQ(f.booked.hits, 1);
    EXPECT_EQ(f.longestLosingRun, 2);
    EXPECT_EQ(f.largestDrawdown, 11);
    EXPECT_EQ(f.lowestBalance, 989);
    EXPECT_EQ(f.finalBalanceSum, 1018);
    ASSERT_TRUE(f.returnPerUnit());
    EXPECT_DOUBLE_EQ(*f.returnPerUnit(), 1.0);
}

TEST(BacktestFigures, mergesSessionsIntoSumsAndExtremes) {
    BacktestFigures all;
    all.merge(played(upFrom(1, 11)));
    std::vector<int> numbers = upFrom(1, 7);
    numbers.push_back(3);
    all.merge(played(numbers));
    EXPECT_EQ(all.sessions, 2);
    EXPECT_EQ(all.spins(), 19);
    EXPECT_EQ(all.booked.staked, 36 + 18);
    EXPECT_EQ(all.longestLosingRun, 6);
    EXPECT_EQ(all.largestDrawdown, 36);
    EXPECT_EQ(all.lowestBalance, 964);
    EXPECT_EQ(all.lowestFinalBalance, 964);
    EXPECT_EQ(all.highestFinalBalance, 1018);
    EXPECT_DOUBLE_EQ(all.meanFinalBalance(), 991.0);
}

// The interval of the return never leaves what a return can be, -1 to 35,
// whatever the hits, and is only given for enough units staked.
TEST(BacktestFigures, givesAnIntervalOfTheReturnWithinWhatIsPossible) {
    const auto coups = [](int count, int stake, int hits) {
        std::vector<CoupRecord> records;
        std::int64_t balance = 1000;
        for (int i = 0; i < count; ++i) {
            const int win = i < hits ? 36 : 0;
            balance += win - stake;
            records.push_back({i + 1, 0, stake, win, balance});
        }
        return records;
    };
    EXPECT_FALSE(tallyOf(coups(12, 5, 0)).returnInterval());
    EXPECT_EQ(tallyOf(coups(12, 5, 0)).booked.staked, 60);
    for (const int hits : {0, 1, 10, 37, 74}) {
        const BacktestFigures f = tallyOf(coups(74, 5, hits));
        ASSERT_TRUE(f.returnInterval()) << hits;
        const ConfidenceInterval interval = *f.returnInterval();
        EXPECT_GE(interval.low, -1.0) << hits;
        EXPECT_LE(interval.high, 35.0) << hits;
        EXPECT_TRUE(interval.contains(*f.returnPerUnit())) << hits;
    }
    EXPECT_DOUBLE_EQ(tallyOf(coups(74, 5, 0)).returnInterval()->low, -1.0);
    EXPECT_NEAR(tallyOf(coups(2, 1, 1)).expectedLoss(), 2.0 / 37.0, 1e-12);
}

TEST(QuantileOfSorted, interpolatesBetweenNeighbours) {
    const std::vector<std::int64_t> sorted = {0, 10, 20, 30, 40};
    EXPECT_DOUBLE_EQ(quantileOfSorted(sorted, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(quantileOfSorted(sorted, 0.05), 2.0);
    EXPECT_DOUBLE_EQ(quantileOfSorted(sorted, 0.95), 38.0);
    EXPECT_DOUBLE_EQ(quantileOfSorted(sorted, 1.0), 40.0);
}

}  // namespace
}  // namespace quintaro::lab
