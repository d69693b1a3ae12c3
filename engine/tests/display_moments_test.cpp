// Each display of the window changes only at the moments the program names;
// between them it keeps its value even when the field behind it changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>

#include "engine/betting_systems.h"
#include "engine/displays.h"
#include "engine/session.h"
#include "engine/session_state.h"
#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

using testing::CaseName;
using testing::numbersOn;
using testing::PlayedSession;

TEST(DisplayMoments, sessionStartShowsTheDialogTextAndAnEmptyBoardButNotTheBalance) {
    Session session;

    session.start();

    Displays expected;
    expected.anfangssaldo = kDesignAnfangssaldo;
    EXPECT_EQ(session.displays(), expected);
    // "Saldo Neu:" keeps its design value until the first coup books the
    // balance.
    EXPECT_EQ(session.state().Saldo, 1000);
    EXPECT_EQ(session.displays().saldoNeu, 0);
}

TEST(DisplayMoments, aCoupShowsTheBooksTheHistoryAndTheBoardAsTheyStandAfterIt) {
    PlayedSession p;
    p.enter({4, 19, 0, 33, 8});

    const Displays& shown = p.displays();
    EXPECT_EQ(shown.coup, 5);
    EXPECT_EQ(shown.gewinn, 0);
    EXPECT_EQ(shown.saldoNeu, p.state().Saldo);
    EXPECT_EQ(shown.einsatzCoup, 5);
    EXPECT_EQ(shown.board, p.state().Tableau);
    ASSERT_TRUE(shown.permanenzspalte.has_value());
    const HistoryLines& column = shown.permanenzspalte.value();
    for (std::size_t line = 0; line < column.size(); ++line) {
        EXPECT_EQ(column[line], p.state().Permanenz[line + 1]) << "line " << line;
    }
    EXPECT_EQ(shown.eingabefeld, "");
}

TEST(DisplayMoments, theSleeperColumnChangesOnlyWhenTheSleepersAreBet) {
    PlayedSession p;
    p.tick(BettingSystem::Favourite, false);
    p.tick(BettingSystem::LawOfTheThird);
    for (int i = 0; i < 5; ++i) {
        p.enter({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    EXPECT_EQ(p.displays().restantenspalte, SleeperColumn{});

    p.enter({5});

    // 0 to 9 fell in the last 50 coups; every other number is a sleeper.
    SleeperColumn expected{};
    expected.fill(SleeperEntry::Sleeper);
    std::fill_n(expected.begin(), 10, SleeperEntry::Fallen);
    EXPECT_EQ(p.displays().restantenspalte, expected);
}

// An operation between coups, and what it changes of the record as it
// stood before: everything it leaves out keeps its value.
struct BetweenCoupsCase {
    std::string name;
    std::function<void(Session&)> act;
    std::function<void(Displays&, const Displays& before)> changes;
};

class BetweenCoups : public ::testing::TestWithParam<BetweenCoupsCase> {};

TEST_P(BetweenCoups, changeOnlyTheDisplaysTheirRulesName) {
    const BetweenCoupsCase& c = GetParam();
    PlayedSession p;
    p.session.confirmAnfangssaldo("+0500");
    p.enter({1, 2, 3, 4, 5, 6});
    ASSERT_FALSE(numbersOn(p.displays().board).empty());
    ASSERT_EQ(p.displays().einsatzCoup, 6);
    const Displays before = p.displays();

    c.act(p.session);

    Displays expected = before;
    c.changes(expected, before);
    EXPECT_EQ(p.displays(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, BetweenCoups,
    ::testing::Values(
        // "Einsatz Coup:" keeps the last stake though `Einsatz` is now 0.
        BetweenCoupsCase{"reset", [](Session& s) { s.reset(); },
                         [](Displays& d, const Displays&) {
                             d.anfangssaldo = "500";
                             d.board.reset();
                         }},
        BetweenCoupsCase{"initialBalanceAsTyped",
                         [](Session& s) { s.confirmAnfangssaldo(" 0700"); },
                         [](Displays& d, const Displays&) { d.anfangssaldo = " 0700"; }},
        BetweenCoupsCase{"initialBalanceNoInteger",
                         [](Session& s) { s.confirmAnfangssaldo("abc"); },
                         [](Displays& d, const Displays&) { d.anfangssaldo = "abc"; }},
        BetweenCoupsCase{"tickingSystems",
                         [](Session& s) {
                             s.setSystem(BettingSystem::Twins, true);
                             s.setSystem(BettingSystem::LawOfTheThird, true);
                             s.setSystem(BettingSystem::Favourite, false);
                         },
                         [](Displays&, const Displays&) {}},
        // The input box keeps the failed text; only the board and the
        // counter have changed when the coup ends.
        BetweenCoupsCase{"failedEntry",
                         [](Session& s) {
                             s.typeEingabefeld("abc");
                             s.confirm("abc");
                         },
                         [](Displays& d, const Displays& before) {
                             d.eingabefeld = "abc";
                             d.board.reset();
                             d.coup = before.coup.value() + 1;
                         }}),
    CaseName{});

}  // namespace
}  // namespace quintaro
