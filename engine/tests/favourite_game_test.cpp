/*
 * Checks the favourite-game step, SiebenerInSatzanzeige. Proposal enters the numbers, sets the
 * twin slot if one is given, runs the distinct-run test and then the step, which is the order the
 * coup uses. The checks read the seven Satzanzeige slots, newest number first, and the board
 * flags. The run flags decide whether five, six or seven numbers are bet.
 */
#include "engine/favourite_game.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

using testing::numbersOn;

// The favourite step at its place in the coup: the numbers entered and
// shifted, the run tested, slots and board cleared, then the step.
struct Proposal {
    // VergleichDer7Zahlen must run first, because the step reads the run flags it sets to choose
    // how many numbers to bet.
    explicit Proposal(const std::vector<std::int32_t>& entered, BetSlot zwillingsslot = Leer) {
        testing::enterAll(s, entered);
        // A Leer argument writes nothing, so the twin slot keeps the value a fresh record gives
        // it.
        if (zwillingsslot) {
            s.setZwillingsslot(*zwillingsslot);
        }
        VergleichDer7Zahlen(s);
        SiebenerInSatzanzeige(s, shown);
    }

    SessionState s;
    Displays shown;
};

struct SelectionCase {
    const char* name;
    std::vector<std::int32_t> entered;  // oldest first
    std::vector<BetSlot> slots;         // slot 1 first
    std::vector<std::int32_t> board;
};

class FavouriteSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(FavouriteSelection, betsTheLastFiveSixOrSevenNumbersNewestFirst) {
    const SelectionCase& c = GetParam();
    const Proposal p(c.entered);
    EXPECT_EQ(testing::slotsOf(p.s), c.slots);
    EXPECT_EQ(numbersOn(p.s.Tableau), c.board);
    // The board display must match the flags the step set.
    EXPECT_EQ(p.shown.board, p.s.Tableau);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FavouriteSelection,
    ::testing::Values(
        SelectionCase{"noRun", {1, 2, 3, 4}, {Leer, Leer, Leer, Leer, Leer, Leer, Leer}, {}},
        SelectionCase{
            "repeatAmongFive", {4, 19, 0, 33, 19}, {Leer, Leer, Leer, Leer, Leer, Leer, Leer}, {}},
        SelectionCase{
            "levelFive", {4, 19, 0, 33, 8}, {8, 33, 0, 19, 4, Leer, Leer}, {0, 4, 8, 19, 33}},
        SelectionCase{"levelSix", {1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, Leer}, {1, 2, 3, 4, 5, 6}},
        SelectionCase{"levelSevenEighthAbsent",
                      {1, 2, 3, 4, 5, 6, 7},
                      {7, 6, 5, 4, 3, 2, 1},
                      {1, 2, 3, 4, 5, 6, 7}},
        SelectionCase{"levelSevenEighthDifferent",
                      {36, 0, 1, 2, 3, 4, 5, 6},
                      {6, 5, 4, 3, 2, 1, 0},
                      {0, 1, 2, 3, 4, 5, 6}},
        // The number before the last six repeats one of them: level five.
        SelectionCase{"repeatLimitsToFive",
                      {2, 1, 2, 3, 4, 5, 6},
                      {6, 5, 4, 3, 2, Leer, Leer},
                      {2, 3, 4, 5, 6}},
        // 38 and more leave their slot empty; a negative value is written
        // to its slot but marks no number.
        SelectionCase{
            "fortyJustEntered", {1, 2, 3, 4, 40}, {Leer, 4, 3, 2, 1, Leer, Leer}, {1, 2, 3, 4}},
        SelectionCase{
            "negativeFourBack", {-3, 1, 2, 3, 4}, {4, 3, 2, 1, -3, Leer, Leer}, {1, 2, 3, 4}}),
    testing::CaseName{});

// With fewer than five numbers there is no run, so all seven slots stay Leer and only the twin
// number 17 is marked.
TEST(FavouriteGame, withoutARunOnlyTheTwinNumberGoesOnTheBoard) {
    const Proposal p({1, 2}, 17);
    EXPECT_EQ(testing::slotsOf(p.s), std::vector<BetSlot>(7, Leer));
    EXPECT_EQ(numbersOn(p.s.Tableau), (std::vector<std::int32_t>{17}));
}

// 8 is both the newest number and the twin number, yet it sets a single flag, so the board still
// shows five numbers.
TEST(FavouriteGame, aTwinNumberAmongTheFiveIsOneUnit) {
    const Proposal p({4, 19, 0, 33, 8}, 8);
    EXPECT_EQ(numbersOn(p.s.Tableau), (std::vector<std::int32_t>{0, 4, 8, 19, 33}));
}

// KeineZahl, 40 and -1 name no number on the wheel, so the twin slot sets no flag.
TEST(FavouriteGame, aTwinSlotWithoutANumberMarksNothing) {
    EXPECT_TRUE(numbersOn(Proposal({1}, KeineZahl).s.Tableau).empty());
    EXPECT_TRUE(numbersOn(Proposal({1}, 40).s.Tableau).empty());
    EXPECT_TRUE(numbersOn(Proposal({1}, -1).s.Tableau).empty());
}

// Flag 25 is set before the step runs and is still set afterwards, because the step only adds
// flags.
TEST(FavouriteGame, keepsTheFlagsTwinTrackingSetEarlierInTheCoup) {
    SessionState s;
    testing::enterAll(s, {4, 19, 0, 33, 8});
    s.Tableau[25] = true;
    VergleichDer7Zahlen(s);
    Displays shown;
    SiebenerInSatzanzeige(s, shown);
    EXPECT_EQ(numbersOn(s.Tableau), (std::vector<std::int32_t>{0, 4, 8, 19, 25, 33}));
}

// Four numbers are no run, so nothing is bet. The fifth different number puts five on the board
// with a stake of 5, and unticking the system empties the board and the slots on the next coup.
TEST(FavouriteGameInASession, staysOffTheBoardUntilFiveDifferentNumbersFell) {
    testing::PlayedSession p;
    p.enter({4, 19, 0, 33});
    EXPECT_TRUE(p.board().empty());
    EXPECT_EQ(p.state().Einsatz, 0);

    p.enter({8});
    EXPECT_EQ(p.board(), (std::vector<std::int32_t>{0, 4, 8, 19, 33}));
    EXPECT_EQ(p.state().Einsatz, 5);

    p.tick(BettingSystem::Favourite, false);
    p.enter({9});
    EXPECT_TRUE(p.board().empty());
    EXPECT_EQ(testing::slotsOf(p.state()), std::vector<BetSlot>(7, Leer));
}

}  // namespace
}  // namespace quintaro
