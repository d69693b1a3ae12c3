/*
 * Checks the replay driver line by line. Each test builds a fresh ReplayDriver and feeds it script
 * lines through perform(). It then compares the session record from session().state() and the
 * window texts from displays() with expected values. A bare number plays a coup, "ok" and "enter"
 * submit the input box, "balance" sets the starting balance, and "reset" clears the board. Lines
 * that are empty or start with "#" are skipped. Several tests pin down what a failed integer
 * conversion still changes and what it leaves alone.
 */
#include "tools/replay/replay_driver.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/displays.h"
#include "engine/session_state.h"

namespace quintaro::replay {
namespace {

// The tail of the conversion error; perform() puts the rejected text in single quotes in front of
// it.
constexpr std::string_view kNoInteger = "' ist kein gültiger Integerwert.";

// Builds the full message for one text; conversionError("") is what an empty input box yields.
std::string conversionError(std::string_view text) {
    return "'" + std::string(text) + std::string(kNoInteger);
}

// Plays lines that must all succeed.
void play(ReplayDriver& driver, std::initializer_list<std::string_view> lines) {
    // A fatal assertion here ends only this helper, so after an error the remaining lines are not
    // played and the calling test goes on from the state reached so far.
    for (const std::string_view line : lines) {
        const auto result = driver.perform(line);
        ASSERT_FALSE(result.error) << line << ": " << *result.error;
    }
}

TEST(ProgramStart, showsTheDesignTextsAndTheStartState) {
    const ReplayDriver driver;
    // The design texts, but for the initial balance session start shows.
    Displays expected;
    // Only the initial balance differs from the design texts; every other display equals that of a
    // default-built Displays.
    expected.anfangssaldo = kDesignAnfangssaldo;
    EXPECT_EQ(driver.displays(), expected);
    // Session start sets what the program-start record already holds.
    EXPECT_EQ(driver.session().state(), SessionState{});
    EXPECT_TRUE(driver.session().started());
}

TEST(PressOk, entersZeroFromTheUntouchedInputBox) {
    ReplayDriver driver;
    play(driver, {"ok"});
    const SessionState& s = driver.session().state();
    EXPECT_EQ(s.Permanenz[0], 0);
    EXPECT_EQ(s.Permanenz[1], 0);
    EXPECT_EQ(driver.displays().coup, 1);
    EXPECT_EQ(driver.displays().permanenzspalte.value().at(0), 0);
    EXPECT_EQ(driver.displays().eingabefeld, "");
}

TEST(PressOk, afterACompleteCoupConfirmsTheEmptyText) {
    ReplayDriver driver;
    play(driver, {"17"});
    // Playing "17" emptied the box, so both submissions convert "" and fail, yet each still
    // counts: 1 + 1 + 1 gives CoupZaehler 3.
    EXPECT_EQ(driver.perform("ok").error, conversionError(""));
    EXPECT_EQ(driver.perform("enter").error, conversionError(""));
    EXPECT_EQ(driver.session().state().CoupZaehler, 3);
}

TEST(FailedEntry, stopsAfterTheCounterAndKeepsTheText) {
    ReplayDriver driver;
    play(driver, {"1", "2", "3", "4", "5"});
    const SessionState before = driver.session().state();
    const Displays shownBefore = driver.displays();
    ASSERT_EQ(before.Einsatz, 5);

    EXPECT_EQ(driver.perform("enter abc").error, "'abc' ist kein gültiger Integerwert.");

    const SessionState& s = driver.session().state();
    // The counter and the coup display advance by one and the board and slots are cleared, while
    // the box keeps "abc".
    EXPECT_EQ(s.CoupZaehler, before.CoupZaehler + 1);
    EXPECT_EQ(driver.displays().coup, 6);
    EXPECT_TRUE(driver.displays().board.none());
    EXPECT_TRUE(std::none_of(s.Satzanzeige.begin(), s.Satzanzeige.end(),
                             [](const BetSlot& slot) { return slot.has_value(); }));
    // Nothing from the conversion on has run: histories and books stand.
    EXPECT_EQ(s.Permanenz, before.Permanenz);
    EXPECT_EQ(s.Einsatz, before.Einsatz);
    EXPECT_EQ(s.Satzmarken, before.Satzmarken);
    EXPECT_EQ(s.Gesamteinsatz, before.Gesamteinsatz);
    EXPECT_EQ(driver.displays().einsatzCoup, shownBefore.einsatzCoup);
    EXPECT_EQ(driver.displays().saldoNeu, shownBefore.saldoNeu);
    EXPECT_EQ(driver.displays().permanenzspalte, shownBefore.permanenzspalte);
    EXPECT_EQ(driver.displays().eingabefeld, "abc");
}

TEST(FailedEntry, okSubmitsTheFailedTextAgain) {
    ReplayDriver driver;
    EXPECT_EQ(driver.perform("17a").error, "'17a' ist kein gültiger Integerwert.");
    // "ok" submits what the box kept, so the same error repeats and the counter reaches 2.
    EXPECT_EQ(driver.perform("ok").error, "'17a' ist kein gültiger Integerwert.");
    EXPECT_EQ(driver.session().state().CoupZaehler, 2);
    EXPECT_EQ(driver.displays().eingabefeld, "17a");
}

TEST(FailedEntry, keepsTheBetForTheNextCoup) {
    ReplayDriver driver;
    play(driver, {"1", "2", "3", "4", "5"});
    // Whitespace alone fails the conversion but does not clear the stake placed after coup 5.
    ASSERT_TRUE(driver.perform("  ").error.has_value());
    play(driver, {"3"});
    const SessionState& s = driver.session().state();
    // Stake 5 and the hit on 3 are booked against the marks of coup 5.
    EXPECT_EQ(s.Gewinn, 36);
    // The total stake of 5 less the win of 36 gives -31, and the new balance shows 1000 - (-31) =
    // 1031.
    EXPECT_EQ(s.Gesamteinsatz, 5 - 36);
    EXPECT_EQ(driver.displays().saldoNeu, 1031);
    EXPECT_EQ(driver.displays().gewinn, 36);
}

TEST(BalanceDialog, showsTheTextAsTypedAndResetShowsTheValue) {
    ReplayDriver driver;
    play(driver, {"1", "2", "3", "4", "5", "6"});
    // A starting balance of 1000 less a total stake of 5 gives 995.
    ASSERT_EQ(driver.session().state().Gesamteinsatz, 5);
    ASSERT_EQ(driver.displays().saldoNeu, 995);

    play(driver, {"balance 0500"});
    // The display keeps the typed "0500" while the record holds the parsed 500.
    EXPECT_EQ(driver.displays().anfangssaldo, "0500");
    EXPECT_EQ(driver.session().state().Anfangssaldo, 500);
    EXPECT_EQ(driver.session().state().Saldo, 500);
    // "Saldo Neu:" waits for the next coup.
    EXPECT_EQ(driver.displays().saldoNeu, 995);

    play(driver, {"reset"});
    // Reset redraws the balance display from the record's value, so the leading zero is gone.
    EXPECT_EQ(driver.displays().anfangssaldo, "500");

    // With the new starting balance, the next coup shows 500 - 5 = 495.
    play(driver, {"7"});
    // Reset left no stake on the board: the total stays 5.
    EXPECT_EQ(driver.displays().saldoNeu, 495);
}

TEST(BalanceDialog, invalidTextIsShownAndReportedAndTheBooksStay) {
    ReplayDriver driver;
    // A rejected text is still shown as typed, while Anfangssaldo and Saldo keep 1000.
    EXPECT_EQ(driver.perform("balance abc").error, "'abc' ist kein gültiger Integerwert.");
    EXPECT_EQ(driver.displays().anfangssaldo, "abc");
    EXPECT_EQ(driver.session().state().Anfangssaldo, 1000);
    EXPECT_EQ(driver.session().state().Saldo, 1000);

    // "balance" with no text converts "" and fails the same way.
    EXPECT_EQ(driver.perform("balance").error, conversionError(""));
    EXPECT_EQ(driver.displays().anfangssaldo, "");
    // The dialog counts no coup.
    EXPECT_EQ(driver.session().state().CoupZaehler, 0);

    play(driver, {"reset"});
    // Reset shows the record's value, 1000, in place of the rejected text.
    EXPECT_EQ(driver.displays().anfangssaldo, "1000");
}

TEST(Reset, keepsTheDisplaysUntilTheNextCoup) {
    ReplayDriver driver;
    play(driver, {"1", "2", "3", "4", "5", "reset"});
    // Reset empties the board and the stake but leaves the stake, history and coup displays as
    // they were.
    EXPECT_TRUE(driver.displays().board.none());
    EXPECT_EQ(driver.session().state().Einsatz, 0);
    EXPECT_EQ(driver.displays().einsatzCoup, 5);
    EXPECT_EQ(driver.displays().permanenzspalte.value().at(0), 5);
    EXPECT_EQ(driver.displays().coup, 5);

    // 4 was on the board before Reset: no stake, no win.
    play(driver, {"4"});
    EXPECT_EQ(driver.session().state().Gewinn, 0);
    EXPECT_EQ(driver.session().state().Gesamteinsatz, 0);
    // After the next coup the history column starts over, with 4 on top and KeineZahl below it,
    // while the coup display goes on from 5 to 6.
    EXPECT_EQ(driver.displays().permanenzspalte.value().at(0), 4);
    EXPECT_EQ(driver.displays().permanenzspalte.value().at(1), KeineZahl);
    EXPECT_EQ(driver.displays().coup, 6);
}

TEST(SkippedLine, changesNothing) {
    ReplayDriver driver;
    play(driver, {"17"});
    const SessionState before = driver.session().state();
    const Displays shownBefore = driver.displays();
    // An empty line, a lone "#" and a commented command all come back skipped without error, and
    // they change neither record nor displays.
    for (const std::string_view line : {"", "#", "# reset"}) {
        const auto result = driver.perform(line);
        EXPECT_TRUE(result.skipped) << line;
        EXPECT_FALSE(result.error) << line;
    }
    EXPECT_EQ(driver.session().state(), before);
    EXPECT_EQ(driver.displays(), shownBefore);
}

TEST(Switches, setTheSystemFlags) {
    ReplayDriver driver;
    play(driver, {"favourite off", "twins on", "third on"});
    // s is a reference, so the second round of checks reads the flags as the later lines left
    // them.
    const SessionState& s = driver.session().state();
    EXPECT_FALSE(s.Favoritenspiel);
    EXPECT_TRUE(s.Zwillingsspiel);
    EXPECT_TRUE(s.Restantenspiel);
    play(driver, {"favourite on", "twins off", "third off"});
    EXPECT_TRUE(s.Favoritenspiel);
    EXPECT_FALSE(s.Zwillingsspiel);
    EXPECT_FALSE(s.Restantenspiel);
}

}  // namespace
}  // namespace quintaro::replay
