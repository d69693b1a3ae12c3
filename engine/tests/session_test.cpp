/*
 * Tests how Session starts, resets and takes a new initial balance by comparing whole SessionState
 * records against copies edited field by field. Each test builds a record, either through a
 * PlayedSession or through playedRecord, then runs one action and expects only the listed fields
 * to move. Saldo is checked throughout as Anfangssaldo minus Gesamteinsatz.
 */
#include "engine/session.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/coup_pipeline.h"
#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

using testing::PlayedSession;

// A record in which almost every field has moved away from its start value:
// all three systems ticked, sixty coups, a changed initial balance and a
// failed entry at the end, which leaves the board empty but the bets standing.
SessionState playedRecord() {
    Session session;
    session.setSystem(BettingSystem::Twins, true);
    session.setSystem(BettingSystem::LawOfTheThird, true);
    session.confirmAnfangssaldo("500");
    for (const std::int32_t v : testing::spinsWithoutTwins(59)) {
        session.confirm(std::to_string(v));
    }
    // A text that is no integer still counts as a confirmed entry, and it comes last so that the
    // record ends on its effects.
    session.confirm("x");
    return session.state();
}

TEST(SessionStart, leavesTheRecordInItsProgramStartState) {
    PlayedSession p;
    EXPECT_EQ(p.state(), SessionState{});
    EXPECT_EQ(p.state().Anfangssaldo, 1000);
    EXPECT_EQ(p.state().Saldo, 1000);
}

TEST(SessionStart, restartsHistoriesBoardCounterAndStakeAndReadsTheBalance) {
    const SessionState played = playedRecord();
    // Every field not changed below must survive start unchanged, including the switches, the twin
    // history and the marks.
    SessionState expected = played;
    expected.emptyPermanenz();
    expected.emptyRestantenPermanenz();
    expected.clearFallen();
    expected.Tableau.reset();
    expected.CoupZaehler = 0;
    expected.Einsatz = 0;
    expected.Anfangssaldo = 750;
    expected.Saldo = 750;
    Session session(played);

    EXPECT_EQ(session.start("750"), Outcome::Done);

    EXPECT_EQ(session.state(), expected);
}

TEST(SessionStart, runsOnceInAProgramRun) {
    PlayedSession p;
    p.enter({4, 19, 0, 33, 8});
    const SessionState before = p.state();
    const Displays shown = p.displays();

    // A start that comes after coups have been entered must change neither the record nor the
    // displays.
    p.session.start();

    EXPECT_EQ(p.state(), before);
    EXPECT_EQ(p.displays(), shown);
}

TEST(Reset, restartsTheMainHistoryAndTheBoardWithTheStakeAndMarks) {
    SessionState played = playedRecord();
    Displays shown;
    // Runs one full coup on the record itself, so that the board, the stake and the marks are set
    // when Reset meets them.
    CoupPipeline(played, shown, "7");
    // Unlike start, Reset keeps the sleeper history, the fallen numbers, the coup counter and the
    // balance.
    SessionState expected = played;
    expected.emptyPermanenz();
    expected.Tableau.reset();
    expected.Einsatz = 0;
    expected.clearMarks();
    Session session(played);

    session.reset();

    EXPECT_EQ(session.state(), expected);
}

TEST(Reset, aSecondResetAndOneBeforeTheFirstCoupChangeNothing) {
    PlayedSession p;
    // On a fresh record Reset has nothing to clear.
    p.session.reset();
    EXPECT_EQ(p.state(), SessionState{});

    p.enter({1, 2, 3, 4, 5, 6});
    p.session.reset();
    const SessionState once = p.state();
    p.session.reset();
    EXPECT_EQ(p.state(), once);
}

TEST(Reset, theNextCoupBooksNoStakeAndNoWinAndStartsTheHistoryColumnAgain) {
    PlayedSession p;
    p.enter({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const SessionState before = p.state();
    // 12 is on the board before Reset, so if Reset left the board standing, the next coup would
    // show a win.
    ASSERT_TRUE(before.Tableau[12]);
    p.session.reset();

    p.enter({12});

    const SessionState& s = p.state();
    EXPECT_EQ(s.Gewinn, 0);
    // Reset set the stake to 0 and cleared the marks, so the totals and the balance stay where
    // they were while the counter still advances.
    EXPECT_EQ(s.Gesamteinsatz, before.Gesamteinsatz);
    EXPECT_EQ(s.Saldo, before.Saldo);
    EXPECT_EQ(s.CoupZaehler, before.CoupZaehler + 1);
    // The history column shows only the one number entered since Reset.
    const HistoryLines& column = p.displays().permanenzspalte.value();
    EXPECT_EQ(column[0], 12);
    for (std::size_t line = 1; line < column.size(); ++line) {
        EXPECT_EQ(column[line], KeineZahl) << "line " << line;
    }
}

TEST(InitialBalance, countsFromTheNextCoupWithEveryLossSinceProgramStart) {
    PlayedSession p;
    p.enter({1, 2, 3, 4, 5, 6, 7});
    const std::int64_t lostSoFar = p.state().Gesamteinsatz;
    ASSERT_GT(lostSoFar, 0);
    SessionState expected = p.state();
    expected.Anfangssaldo = 500;
    expected.Saldo = 500;

    EXPECT_EQ(p.session.confirmAnfangssaldo("500"), Outcome::Done);
    EXPECT_EQ(p.state(), expected);

    // From this coup on, Saldo is 500 minus every stake lost since program start, not only the
    // losses after the change. The stake of seven is booked, and 20 wins nothing.
    p.enter({20});
    EXPECT_EQ(p.state().Saldo, 500 - p.state().Gesamteinsatz);
    EXPECT_EQ(p.state().Gesamteinsatz, lostSoFar + 7);
}

TEST(InitialBalance, aTextThatIsNoIntegerLeavesTheBooks) {
    PlayedSession p;
    p.enter({1, 2, 3});
    const SessionState before = p.state();
    // The letter O stands in place of the zeros, so the conversion fails and the record stays
    // exactly as it was.
    EXPECT_EQ(p.session.confirmAnfangssaldo("5OO"), Outcome::NotAnInteger);
    EXPECT_EQ(p.state(), before);
}

TEST(InitialBalance, takesTheWholeSyntaxOfTheConversion) {
    PlayedSession p;
    // The conversion accepts leading blanks, a minus sign and the $ prefix, and the test pins the
    // value that results.
    EXPECT_EQ(p.session.confirmAnfangssaldo("  -$10"), Outcome::Done);
    EXPECT_EQ(p.state().Anfangssaldo, -16);
    EXPECT_EQ(p.state().Saldo, -16);
}

}  // namespace
}  // namespace quintaro
