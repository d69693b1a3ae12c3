/*
 * Checks how a coup books its stake and win. The Books fixture puts a chosen board in place with
 * closeCoupWithBoard, then runs CoupPipeline on typed text and reads back Gewinn, Gesamteinsatz,
 * Saldo and the displays the pipeline fills. The worked example and the win cases show that
 * Gesamteinsatz gathers stake minus win, coup by coup, and that "Saldo Neu:" shows 1000 minus that
 * sum.
 */
#include "engine/books.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "engine/coup_pipeline.h"
#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

// A session record right after session start whose board holds only what a
// test puts there: no system is ticked.
class Books : public ::testing::Test {
protected:
    // With the favourite game off, no system puts numbers on the board, so each board holds only
    // what betOn puts there.
    Books() { s.Favoritenspiel = false; }

    // Closes a coup with exactly these numbers on the board, so they are the bets standing when
    // the next coup is entered.
    void betOn(const std::vector<std::int32_t>& numbers) {
        testing::closeCoupWithBoard(s, shown, numbers);
    }

    Outcome coup(std::string_view text) { return CoupPipeline(s, shown, text); }

    SessionState s;
    Displays shown;
};

// Row three traces the books: the stake of 6 misses nothing, so 22 wins 36, Gesamteinsatz goes
// from 5 to 5 + 6 - 36 = -25, and the balance is 1000 - (-25) = 1025.
TEST_F(Books, workedExampleOfThreeCoups) {
    struct Row {
        const char* entered;
        std::vector<std::int32_t> markedBefore;
        std::int32_t gewinn;
        std::int64_t gesamteinsatz;
        std::int64_t saldoNeu;
    };
    const std::vector<Row> rows = {
        {"17", {}, 0, 0, 1000},
        {"8", {1, 2, 3, 4, 5}, 0, 5, 995},
        {"22", {1, 2, 3, 4, 5, 22}, 36, -25, 1025},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.entered);
        // Row one is the session's first coup, which has no bets standing, so no board is placed
        // before it.
        if (!row.markedBefore.empty()) {
            betOn(row.markedBefore);
        }
        ASSERT_EQ(coup(row.entered), Outcome::Done);
        EXPECT_EQ(s.Gewinn, row.gewinn);
        EXPECT_EQ(s.Gesamteinsatz, row.gesamteinsatz);
        EXPECT_EQ(shown.gewinn, row.gewinn);
        EXPECT_EQ(shown.saldoNeu, row.saldoNeu);
    }
}

struct WinCase {
    const char* name;
    const char* entered;
    std::vector<std::int32_t> marked;
    std::int64_t coupZaehlerBefore;
    std::int32_t gewinn;
};

class WinJudgement : public Books, public ::testing::WithParamInterface<WinCase> {};

// The stake is read after betOn, so the expected books follow whatever count of flags that board
// gives.
TEST_P(WinJudgement, judgesTheNumberAgainstTheMarksAndBooksStakeMinusWin) {
    const WinCase& c = GetParam();
    // A count of 0 makes this coup the session's first, which pays nothing even on a marked
    // number; a count of 1 or more lets a hit pay 36.
    s.CoupZaehler = c.coupZaehlerBefore;
    betOn(c.marked);
    const std::int32_t stake = s.Einsatz;

    ASSERT_EQ(coup(c.entered), Outcome::Done);

    EXPECT_EQ(s.Gewinn, c.gewinn);
    EXPECT_EQ(s.Gesamteinsatz, stake - c.gewinn);
    EXPECT_EQ(s.Saldo, 1000 - (stake - c.gewinn));
}

std::vector<std::int32_t> everyNumber() {
    // The stake test expects this full board to be a stake of 37.
    std::vector<std::int32_t> all(kNumberCount);
    std::iota(all.begin(), all.end(), 0);
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinJudgement,
    ::testing::Values(
        // The first coup of a session (counted 1) has no bets standing.
        WinCase{"firstCoupMarked", "8", {8}, 0, 0}, WinCase{"firstCoupZero", "0", {0}, 0, 0},
        WinCase{"secondCoupMarked", "8", {8}, 1, 36}, WinCase{"laterCoupZero", "0", {0}, 5, 36},
        WinCase{"thirtySix", "36", {36}, 5, 36}, WinCase{"stakeOfOneHit", "17", {17}, 5, 36},
        WinCase{"notMarked", "8", {7, 9}, 5, 0}, WinCase{"nothingStaked", "8", {}, 5, 0},
        // 37 equals every unmarked entry and no marked one; neither is a win.
        WinCase{"keineZahlNothingMarked", "37", {}, 5, 0},
        WinCase{"keineZahlAllMarked", "37", everyNumber(), 5, 0},
        WinCase{"forty", "40", everyNumber(), 5, 0},
        WinCase{"negative", "-3", everyNumber(), 5, 0}),
    testing::CaseName{});

// The marks a board leaves: entry n is n for every number on it, else 37.
NumberTable marksOf(const std::vector<std::int32_t>& numbers) {
    // Entries for numbers not on the board stay KeineZahl, so an empty board gives a table with no
    // number in it.
    NumberTable marks{};
    marks.fill(KeineZahl);
    for (const std::int32_t n : numbers) {
        marks[numberIndex(n)] = n;
    }
    return marks;
}

// The stake and its display equal the count of flags, and each new board replaces the marks of the
// one before.
TEST_F(Books, theStakeIsTheNumberOfFlagsAndTheMarksCopyThem) {
    betOn(everyNumber());
    EXPECT_EQ(s.Einsatz, 37);
    EXPECT_EQ(s.Einsatzanzeige, 37);
    EXPECT_EQ(s.Satzmarken, marksOf(everyNumber()));
    EXPECT_EQ(shown.einsatzCoup, 37);

    betOn({0, 30});
    EXPECT_EQ(s.Einsatz, 2);
    EXPECT_EQ(s.Satzmarken, marksOf({0, 30}));

    betOn({});
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(s.Satzmarken, marksOf({}));
}

// The failed coup clears the board and does not book, so the next coup still judges 12 against the
// stake of 1 kept from the last complete coup: 1 - 36 = -35.
TEST_F(Books, theBoardClearedByTheCoupDoesNotLoseTheBets) {
    s.CoupZaehler = 5;
    betOn({12});
    ASSERT_EQ(coup("abc"), Outcome::NotAnInteger);
    ASSERT_TRUE(testing::numbersOn(s.Tableau).empty());

    ASSERT_EQ(coup("12"), Outcome::Done);
    EXPECT_EQ(s.Gewinn, 36);
    EXPECT_EQ(s.Gesamteinsatz, 1 - 36);
}

// Starting at 3 and losing a stake of 5 gives 3 - 5 = -2, with no floor at zero.
TEST_F(Books, aBalanceBelowZeroIsShownAsItIs) {
    s.Anfangssaldo = 3;
    s.CoupZaehler = 5;
    betOn({1, 2, 3, 4, 5});
    coup("6");
    EXPECT_EQ(s.Saldo, -2);
    EXPECT_EQ(shown.saldoNeu, -2);
}

}  // namespace
}  // namespace quintaro
