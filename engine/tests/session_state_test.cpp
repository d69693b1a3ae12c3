/*
 * Tests the SessionState record. shiftHistory moves slots down, and slotEquals matches only a slot
 * that holds the number. A record at program start fills its three histories and sets its system
 * flags, and a played session's histories keep the numbers behind the newest. Every writing
 * operation must leave countsAgree true. For that check a mid-session record is built through
 * PlayedSession with every system ticked, then copied, so that each operation runs on its own
 * copy.
 */
#include "engine/session_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

TEST(HistoryShift, movesEverySlotDownOneKeepsSlotZeroAndDropsSlotFifty) {
    History h{};
    // The slots start as 100, 101, 102 and so on, so each value shows where it came from.
    std::iota(h.begin(), h.end(), 100);
    shiftHistory(h);
    EXPECT_EQ(h[0], 100);
    for (std::size_t k = 1; k < h.size(); ++k) {
        EXPECT_EQ(h[k], static_cast<std::int32_t>(100 + k - 1)) << "slot " << k;
    }
}

TEST(BetSlot, equalsANumberExactlyWhenItHoldsIt) {
    for (int n = 0; n < kNumberCount; ++n) {
        EXPECT_FALSE(slotEquals(Leer, n));
        EXPECT_FALSE(slotEquals(BetSlot{KeineZahl}, n));
        // Negative values from -1 to -37 never match a wheel number.
        EXPECT_FALSE(slotEquals(BetSlot{-n - 1}, n));
        EXPECT_TRUE(slotEquals(BetSlot{n}, n));
    }
}

TEST(ProgramStart, fillsTheTwinHistoryWithZeroAndTheOthersWithKeineZahl) {
    const SessionState s;
    const auto holdsOnly = [](const History& h, std::int32_t v) {
        return std::all_of(h.begin(), h.end(), [v](std::int32_t x) { return x == v; });
    };
    EXPECT_TRUE(holdsOnly(s.ZwillingsPermanenz, 0));
    EXPECT_TRUE(holdsOnly(s.Permanenz, KeineZahl));
    EXPECT_TRUE(holdsOnly(s.RestantenPermanenz, KeineZahl));
    EXPECT_TRUE(s.Favoritenspiel);
    EXPECT_FALSE(s.Zwillingsspiel);
    EXPECT_FALSE(s.Restantenspiel);
}

TEST(Histories, holdTheLast50NumbersAfterTheCurrentOne) {
    testing::PlayedSession p;
    p.tick(BettingSystem::Favourite, false);  // no run break erases a slot
    std::vector<std::int32_t> spins = {99};
    const auto rest = testing::spinsWithoutTwins(50);
    // 99 goes in first and 50 numbers follow it, so by the end it has left all three windows.
    spins.insert(spins.end(), rest.begin(), rest.end());
    p.enter(spins);

    const SessionState& s = p.state();
    for (const KeptHistory* h : {&s.Permanenz, &s.ZwillingsPermanenz, &s.RestantenPermanenz}) {
        EXPECT_EQ(std::count(h->begin(), h->end(), 99), 0);
        // Slot 50 holds the number entered 49 coups before the newest.
        EXPECT_EQ((*h)[50], spins[spins.size() - 50]);
    }
}

// Every operation that writes a history, a bet slot or a table moves what
// the record keeps counted of it along; tried on a record in mid-session,
// whose windows, slots and marks all hold numbers.
struct Write {
    const char* name;
    // One write applied to a copy of the mid-session record.
    void (*apply)(SessionState& s);
};

class RecordWrites : public ::testing::TestWithParam<Write> {};

TEST_P(RecordWrites, keepTheCountsAgreeingWithTheRecord) {
    testing::PlayedSession p;
    for (const BettingSystemName& system : kBettingSystems) {
        p.tick(system.system);
    }
    p.enter(testing::spinsWithoutTwins(60));
    // A twin (4, 4), a zero and repeats give the counts more cases than the twin-free run does.
    p.enter({4, 4, 19, 0, 33, 8});
    SessionState s = p.state();
    ASSERT_TRUE(s.countsAgree());

    GetParam().apply(s);

    EXPECT_TRUE(s.countsAgree());
}

INSTANTIATE_TEST_SUITE_P(
    Operations, RecordWrites,
    ::testing::Values(
        Write{"enterNumber", [](SessionState& s) { s.enterNumber(4); }},
        Write{"enterAndShift",
              [](SessionState& s) {
                  s.enterNumber(8);
                  s.shiftHistories();
              }},
        Write{"eraseFifthNumber", [](SessionState& s) { s.eraseFifthNumber(); }},
        Write{"emptyPermanenz", [](SessionState& s) { s.emptyPermanenz(); }},
        Write{"emptyRestantenPermanenz", [](SessionState& s) { s.emptyRestantenPermanenz(); }},
        Write{"emptySatzanzeige", [](SessionState& s) { s.emptySatzanzeige(); }},
        Write{"overwriteAFilledSlot", [](SessionState& s) { s.setSatzanzeige(0, 40); }},
        Write{"setZwillingsslot", [](SessionState& s) { s.setZwillingsslot(12); }},
        Write{"takeMarksFromBoard",
              [](SessionState& s) {
                  // Flipping makes every mark differ from the current one, so each count has to
                  // move.
                  s.Tableau.flip();
                  s.takeMarksFromBoard();
              }},
        Write{"clearMarks", [](SessionState& s) { s.clearMarks(); }},
        Write{"takeFallenFromSleeperWindow",
              [](SessionState& s) {
                  // The window is emptied first, so the fallen marks must all drop.
                  s.emptyRestantenPermanenz();
                  s.takeFallenFromSleeperWindow();
              }},
        Write{"clearFallen", [](SessionState& s) { s.clearFallen(); }}),
    testing::CaseName{});

TEST(RecordWrites, eraseTheFifthNumberAndEmptyTheHistories) {
    SessionState s;
    testing::enterAll(s, {10, 11, 12, 13, 14, 15});
    // After 10 to 15 are entered, slot 5 holds 11.
    s.eraseFifthNumber();
    EXPECT_EQ(s.Permanenz[5], KeineZahl);
    EXPECT_EQ(s.Permanenz[4], 12);
    // Only Permanenz loses the number; the twin history keeps 11 in slot 5.
    EXPECT_EQ(s.ZwillingsPermanenz[5], 11);

    s.emptyPermanenz();
    s.emptyRestantenPermanenz();
    EXPECT_EQ(s.Permanenz.value(), filledHistory(KeineZahl));
    EXPECT_EQ(s.RestantenPermanenz.value(), filledHistory(KeineZahl));
    // Emptying leaves the twin history untouched, so its newest number, 15, stays in slot 1.
    EXPECT_EQ(s.ZwillingsPermanenz[1], 15);
}

}  // namespace
}  // namespace quintaro
