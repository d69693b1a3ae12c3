/*
 * Tests the sleeper step SatzsignalRestanten, which marks the numbers that fell in the last 50
 * coups and, once the coup counter reaches 51, bets every sleeper while no more than 26 numbers
 * fell. The SleeperSteps fixture enters numbers into a SessionState's histories, sets the counter
 * and then runs the step against one Displays record; fallen() reads the marks back from
 * GefalleneZahlen. Parameter tables vary the counter, the window's contents and the count of
 * fallen numbers around the threshold. Single tests cover the bet slots, zero and flags set
 * earlier in the coup. SleepersInASession drives a whole Session with only the law of the third
 * ticked.
 */
#include "engine/law_of_the_third.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

using testing::numbersOn;

// `count` spins that cycle through the numbers 0 to distinct-1.
std::vector<std::int32_t> cycleOf(int count, int distinct) {
    std::vector<std::int32_t> spins;
    spins.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // With count 50 and distinct 10, each of 0 to 9 appears five times. A distinct of zero
        // would divide by zero.
        spins.push_back(i % distinct);
    }
    return spins;
}

// Both ends are included, so numbersRange(26, 36) gives 11 numbers; it is empty when first is
// above last.
std::vector<std::int32_t> numbersRange(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> numbers;
    for (std::int32_t n = first; n <= last; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

// The sleeper steps at their place in the coup: the numbers entered into the
// history and shifted, the counter already counting this coup.
class SleeperSteps : public ::testing::Test {
protected:
    // The default of 51 is the lowest counter value at which SleeperSignal expects a bet, so the
    // other fixtures reach the betting branch. The numbers are entered first and the counter set
    // afterwards, so the step sees the counter the test chose.
    void run(const std::vector<std::int32_t>& entered, std::int64_t coupZaehler = 51) {
        testing::enterAll(s, entered);
        s.CoupZaehler = coupZaehler;
        SatzsignalRestanten(s, shown);
    }

    [[nodiscard]] std::vector<std::int32_t> fallen() const {
        std::vector<std::int32_t> numbers;
        for (std::int32_t n = 0; n < kNumberCount; ++n) {
            // A mark of 1 means the number fell inside the window.
            if (s.GefalleneZahlen[numberIndex(n)] == 1) {
                numbers.push_back(n);
            }
        }
        return numbers;
    }

    // Shared by run() and fallen(), so a test reads back the state of the step it ran.
    SessionState s;
    Displays shown;
};

// The counter the step sees and whether a bet is expected at it.
struct SignalCase {
    std::int64_t coupZaehler;
    bool bets;
};

class SleeperSignal : public SleeperSteps, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SleeperSignal, countsEveryCoupAndBetsFromThe51stOn) {
    const SignalCase& c = GetParam();
    // Ten distinct numbers fill the window, so 27 of the 37 numbers are sleepers, and that is the
    // board size expected once it bets.
    run(cycleOf(50, 10), c.coupZaehler);

    EXPECT_EQ(s.AnzahlGefallene, 10);
    EXPECT_EQ(shown.restantenspalte != SleeperColumn{}, c.bets);
    // Below 51 the column stays default-built, which this entry shows as NotYetComputed.
    EXPECT_EQ(shown.restantenspalte[36],
              c.bets ? SleeperEntry::Sleeper : SleeperEntry::NotYetComputed);
    EXPECT_EQ(numbersOn(s.Tableau).size(), c.bets ? 27U : 0U);
}

// Counters 1 and 50 give no bet; 51, 52 and 1000 do, while the fallen count is kept in every case.
INSTANTIATE_TEST_SUITE_P(CoupZaehler, SleeperSignal,
                         ::testing::Values(SignalCase{1, false}, SignalCase{50, false},
                                           SignalCase{51, true}, SignalCase{52, true},
                                           SignalCase{1000, true}));

struct WindowCase {
    const char* name;
    std::vector<std::int32_t> entered;  // oldest first
    std::vector<std::int32_t> fallen;
};

class SleeperWindow : public SleeperSteps, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(SleeperWindow, marksTheNumbersOfTheLast50Coups) {
    const WindowCase& c = GetParam();
    run(c.entered);
    EXPECT_EQ(fallen(), c.fallen);
    EXPECT_EQ(s.AnzahlGefallene, static_cast<std::int32_t>(c.fallen.size()));
}

// The value goes in first, then `spins` twin-free numbers from 1. With spins 49 the value ends in
// slot 50, and the 49 numbers (1 to 36, then 1 to 13) cover all of 1 to 36.
std::vector<std::int32_t> valueThen(std::int32_t first, int spins) {
    std::vector<std::int32_t> entered = {first};
    const auto after = testing::spinsWithoutTwins(spins);
    entered.insert(entered.end(), after.begin(), after.end());
    return entered;
}

INSTANTIATE_TEST_SUITE_P(
    Histories, SleeperWindow,
    ::testing::Values(WindowCase{"newestNumber", {17}, {17}},
                      WindowCase{"earlyInTheSession", {3, 3, 9}, {3, 9}},
                      WindowCase{"fiftyEqual", cycleOf(50, 1), {0}},
                      // 0 in slot 50 still counts; in slot 51 it has left the window.
                      WindowCase{"zeroInSlotFifty", valueThen(0, 49), numbersRange(0, 36)},
                      WindowCase{"zeroInSlotFiftyOne", valueThen(0, 50), numbersRange(1, 36)},
                      // A full window with one odd value in its oldest slot.
                      WindowCase{"oddValueInSlotFifty", valueThen(99, 49), numbersRange(1, 36)},
                      WindowCase{
                          "valuesOutsideTheWheel", {40, -1, 37, 64, INT32_MIN, INT32_MAX, 5}, {5}}),
    testing::CaseName{});

class SleeperThreshold : public SleeperSteps, public ::testing::WithParamInterface<int> {};

// The last 50 spins hold the numbers 0 to k-1: k fell, the rest are sleepers.
TEST_P(SleeperThreshold, betsAllSleepersOrNone) {
    const int k = GetParam();
    run(cycleOf(50, k));
    ASSERT_EQ(s.AnzahlGefallene, k);

    // With 26 fallen the 11 sleepers 26 to 36 are bet; with 27 fallen the column is Empty and
    // nothing is bet. At 37 there is no sleeper at all.
    const bool betsSleepers = k <= 26;
    for (std::int32_t n = 0; n < kNumberCount; ++n) {
        const SleeperEntry expected = !betsSleepers ? SleeperEntry::Empty
                                      : n < k       ? SleeperEntry::Fallen
                                                    : SleeperEntry::Sleeper;
        EXPECT_EQ(shown.restantenspalte[numberIndex(n)], expected) << "number " << n;
    }
    EXPECT_EQ(numbersOn(s.Tableau),
              betsSleepers ? numbersRange(k, 36) : std::vector<std::int32_t>{});
    // The displayed board must mirror the record's flags.
    EXPECT_EQ(shown.board, s.Tableau);
}

INSTANTIATE_TEST_SUITE_P(FallenNumbers, SleeperThreshold, ::testing::Values(1, 25, 26, 27, 28, 37));

TEST_F(SleeperSteps, aboveTheThresholdTheSlotsAreStillBet) {
    s.setSatzanzeige(0, 5);
    s.setSatzanzeige(1, -3);
    s.setSatzanzeige(2, 40);
    s.setZwillingsslot(30);
    // With 27 fallen no sleeper is bet, but the slots 5 and 30 still reach the board, while -3 and
    // 40 lie outside the wheel and put nothing there.
    run(cycleOf(50, 27));
    EXPECT_EQ(numbersOn(s.Tableau), (std::vector<std::int32_t>{5, 30}));
}

TEST_F(SleeperSteps, aSleeperInASlotIsOneUnit) {
    s.setSatzanzeige(0, 29);
    s.setZwillingsslot(30);
    // 29 and 30 are both in slots and among the sleepers 26 to 36. The board holds one flag per
    // number, so each shows up once.
    run(cycleOf(50, 26));
    EXPECT_EQ(numbersOn(s.Tableau), numbersRange(26, 36));
}

TEST_F(SleeperSteps, zeroIsASleeperLikeAnyOtherNumber) {
    std::vector<std::int32_t> oneToTen = cycleOf(50, 10);
    for (std::int32_t& v : oneToTen) {
        ++v;
    }
    // The window holds 1 to 10, so the sleepers are 0 and 11 to 36, 27 numbers in all.
    run(oneToTen);
    std::vector<std::int32_t> sleepers = numbersRange(11, 36);
    sleepers.insert(sleepers.begin(), 0);
    EXPECT_EQ(numbersOn(s.Tableau), sleepers);
}

TEST_F(SleeperSteps, keepsTheFlagsTheOtherSystemsSetEarlierInTheCoup) {
    s.Tableau[3] = true;
    // 26 fallen give the 11 flags 26 to 36. The flag at index 3 lies outside them and survives,
    // which makes 12.
    run(cycleOf(50, 26));
    EXPECT_TRUE(s.Tableau[3]);
    EXPECT_EQ(numbersOn(s.Tableau).size(), 12U);
}

class SleepersInASession : public ::testing::Test {
protected:
    // The favourite game is off and only the law of the third is ticked.
    SleepersInASession() {
        p.tick(BettingSystem::Favourite, false);
        p.tick(BettingSystem::LawOfTheThird);
    }

    testing::PlayedSession p;
};

// A failed entry counts as a coup too, so it brings the first bet forward by one.
TEST_F(SleepersInASession, firstBetOnThe51stPressOfOkFailedOnesIncluded) {
    // cycleOf(49, 20) holds each of 0 to 19, and with the failed entry the counter stands at 50.
    p.enter(cycleOf(49, 20));
    p.enterText("x");
    EXPECT_EQ(p.state().CoupZaehler, 50);
    EXPECT_EQ(p.displays().restantenspalte, SleeperColumn{});
    EXPECT_TRUE(p.board().empty());

    // This makes the 51st coup: 0 to 19 fell, so the 17 sleepers 20 to 36 are bet, one unit each.
    p.enter({19});
    EXPECT_NE(p.displays().restantenspalte, SleeperColumn{});
    EXPECT_EQ(p.board(), numbersRange(20, 36));
    EXPECT_EQ(p.state().Einsatz, 17);
}

TEST_F(SleepersInASession, windowAndCountRunOnAcrossReset) {
    p.enter(cycleOf(30, 10));
    p.session.reset();
    p.enter(std::vector<std::int32_t>(20, 10));
    EXPECT_EQ(p.displays().restantenspalte, SleeperColumn{});

    // This makes coup 51, counting the 30 coups before Reset. The fallen count of 11 (0 to 10)
    // shows that the window kept the numbers from before Reset.
    p.enter({10});
    EXPECT_EQ(p.state().AnzahlGefallene, 11);
    EXPECT_EQ(p.displays().restantenspalte[0], SleeperEntry::Fallen);
    EXPECT_EQ(p.board(), numbersRange(11, 36));
}

}  // namespace
}  // namespace quintaro
