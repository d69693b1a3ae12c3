/*
 * Tests ZwillingeVerfolgen on records filled by enterAll and in whole sessions. Parameterised
 * cases fix how the window of 36 neighbours is read, including the zero-filled slots of a fresh
 * record, neighbour-only comparison and values outside the wheel. Fixture tests show that Reset
 * keeps the twin history and that a proposed number stays on the board after tracking is switched
 * off.
 */
#include "engine/twin_tracking.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

using testing::numbersOn;
using testing::spinsWithoutTwins;

// Returns `first` followed by `then`; `first` is taken by value so that it can be extended and
// returned.
std::vector<std::int32_t> join(std::vector<std::int32_t> first,
                               const std::vector<std::int32_t>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

struct TwinCase {
    const char* name;
    std::vector<std::int32_t> entered;  // since program start, oldest first
    // The expected Zwillingsslot: the newest number, or KeineZahl when a twin lies in the window.
    BetSlot zwillingsslot;
    // The numbers expected on the board in the order numbersOn lists them; a value outside 0..36
    // can be proposed but marks nothing.
    std::vector<std::int32_t> board;
};

class TwinTest : public ::testing::TestWithParam<TwinCase> {};

TEST_P(TwinTest, betsTheNumberJustEnteredWhileNoTwinLiesAmongTheLast36) {
    const TwinCase& c = GetParam();
    SessionState s;
    testing::enterAll(s, c.entered);
    Displays shown;

    ZwillingeVerfolgen(s, shown);

    EXPECT_EQ(s.Zwillingsslot, c.zwillingsslot);
    EXPECT_EQ(numbersOn(s.Tableau), c.board);
    // The step copies the board into the displays.
    EXPECT_EQ(shown.board, s.Tableau);
}

INSTANTIATE_TEST_SUITE_P(
    Histories, TwinTest,
    ::testing::Values(
        // Unfilled slots hold 0 since program start, and two of them are a twin.
        TwinCase{"thirtyFourNumbers", spinsWithoutTwins(34), KeineZahl, {}},
        TwinCase{"thirtyFiveOldestNotZero", spinsWithoutTwins(35), 35, {35}},
        TwinCase{"thirtyFiveOldestZero", join({0}, spinsWithoutTwins(34)), KeineZahl, {}},
        TwinCase{"thirtySix", spinsWithoutTwins(36), 36, {36}},
        TwinCase{"newestRepeatsPrevious", join(spinsWithoutTwins(36), {5, 5}), KeineZahl, {}},
        // The window ends at slot 36.
        TwinCase{"twinAtSlots35And36", join({7, 7}, spinsWithoutTwins(34)), KeineZahl, {}},
        TwinCase{"twinAtSlots36And37", join({7, 7}, spinsWithoutTwins(35)), 35, {35}},
        // Only neighbours count.
        TwinCase{"newestRepeatsTwoBack", join(spinsWithoutTwins(36), {5, 6, 5}), 5, {5}},
        TwinCase{"zero", join(spinsWithoutTwins(36), {0}), 0, {0}},
        // Values are compared as they stand; outside 0..36 they mark nothing.
        TwinCase{"forty", join(spinsWithoutTwins(36), {40}), 40, {}},
        TwinCase{
            "twoKeineZahlSideBySide", join(spinsWithoutTwins(36), {37, 37, 5}), KeineZahl, {}}),
    testing::CaseName{});

TEST(TwinTracking, withoutAProposalLeavesEveryFlagAsItWas) {
    SessionState s;
    // 9, 9 is the newest pair and lies in the window, so no number is proposed.
    testing::enterAll(s, join(spinsWithoutTwins(36), {9, 9}));
    // These flags must stay, because the marking only adds flags and never clears one.
    s.Tableau[3] = true;
    s.Tableau[9] = true;
    const TableauFlags before = s.Tableau;
    Displays shown;

    ZwillingeVerfolgen(s, shown);

    EXPECT_EQ(s.Tableau, before);
}

class TwinsInASession : public ::testing::Test {
protected:
    TwinsInASession() {
        // The favourite game is off, so the board holds only what twin tracking marks.
        p.tick(BettingSystem::Favourite, false);
        p.tick(BettingSystem::Twins);
    }

    testing::PlayedSession p;
};

TEST_F(TwinsInASession, proposesNothingOnTheFirst34NumbersSinceProgramStart) {
    const std::vector<std::int32_t> spins = spinsWithoutTwins(35);
    // Through the 34th number, zero-filled slots still form a pair inside the window. The 35th
    // number pushes the last such pair out to slots 36 and 37.
    for (std::size_t i = 0; i + 1 < spins.size(); ++i) {
        p.enter({spins[i]});
        EXPECT_EQ(p.state().Zwillingsslot, BetSlot{KeineZahl}) << "number " << i + 1;
        EXPECT_TRUE(p.board().empty()) << "number " << i + 1;
    }
    p.enter({spins.back()});
    EXPECT_EQ(p.board(), (std::vector<std::int32_t>{35}));
}

TEST_F(TwinsInASession, goesOnOverTheNumbersBeforeAReset) {
    // Reset leaves ZwillingsPermanenz alone, so 36 is judged against the 35 numbers before it.
    p.enter(spinsWithoutTwins(35));
    p.session.reset();
    p.enter({36});
    EXPECT_EQ(p.board(), (std::vector<std::int32_t>{36}));
}

TEST_F(TwinsInASession, aNumberProposedBeforeSwitchingOffStaysOnTheBoard) {
    p.enter(spinsWithoutTwins(36));
    // Once switched off, tracking no longer rewrites the slot, and Reset keeps it at 36.
    p.tick(BettingSystem::Twins, false);
    p.tick(BettingSystem::Favourite);
    p.session.reset();

    // If tracking ran, the twin 5, 5 would clear the proposal. Instead the favourite step keeps
    // marking the stale slot 36.
    for (const std::int32_t v : {5, 9, 5, 5}) {
        p.enter({v});
        EXPECT_EQ(p.state().Zwillingsslot, BetSlot{36});
        EXPECT_EQ(p.board(), (std::vector<std::int32_t>{36})) << "after " << v;
    }
}

}  // namespace
}  // namespace quintaro
