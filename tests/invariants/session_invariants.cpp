/*
 * Checks that one player action moved a session only as allowed, by comparing the state before and
 * after it. check empties the list of broken rules, applies the rules that hold after any action,
 * then picks the rules for the kind of action from the variant; undo and redo match no branch and
 * get only the common rules. Every rule goes through expect, which counts it and records its text
 * when it fails. So each call returns only its own failures, while the count of checks made keeps
 * growing across calls.
 */
#include "tests/invariants/session_invariants.h"

#include <numeric>
#include <utility>

#include "engine/books.h"

namespace quintaro::checks {
namespace {

bool isFlag(std::int32_t v) {
    return v == 0 || v == 1;
}

bool distinctRunFlagsNest(const SessionState& s) {
    // With both values 0 or 1, each <= stands for an implication: AchtVerschiedene 1 with
    // SiebenVerschiedene 0 gives 1 <= 0 and fails.
    return isFlag(s.SechsVerschiedene) && isFlag(s.SiebenVerschiedene) &&
           isFlag(s.AchtVerschiedene) && s.AchtVerschiedene <= s.SiebenVerschiedene &&
           s.SiebenVerschiedene <= s.SechsVerschiedene;
}

bool fallenCountMatches(const SessionState& s) {
    const NumberTable fallen = s.GefalleneZahlen.value();
    // Adds up the table's entries starting from an int 0, so the sum equals the number of fallen
    // numbers only while each entry is 0 or 1.
    return s.AnzahlGefallene == std::accumulate(fallen.begin(), fallen.end(), 0);
}

// Einsatz is the number of Tableau flags and Satzmarken marks exactly them.
bool stakeMatchesBoard(const SessionState& s) {
    for (int n = 0; n < kNumberCount; ++n) {
        // Number n must be marked with n itself when its Tableau flag is set, and with KeineZahl
        // otherwise; a stale mark on an unflagged number fails here.
        if (s.Satzmarken[numberIndex(n)] != (s.Tableau[numberIndex(n)] ? n : KeineZahl)) {
            return false;
        }
    }
    // cmp_equal compares the signed Einsatz with the unsigned bit count by value, so a negative
    // Einsatz never matches a count.
    return std::cmp_equal(s.Einsatz, s.Tableau.count());
}

bool boardIsEmpty(const SessionState& s) {
    return s.Tableau.none();
}

bool historiesUnchanged(const SessionState& before, const SessionState& after) {
    return before.Permanenz == after.Permanenz &&
           before.ZwillingsPermanenz == after.ZwillingsPermanenz &&
           before.RestantenPermanenz == after.RestantenPermanenz;
}

bool moneyUnchanged(const SessionState& before, const SessionState& after) {
    return before.Einsatz == after.Einsatz && before.Einsatzanzeige == after.Einsatzanzeige &&
           before.Satzmarken == after.Satzmarken && before.Gesamteinsatz == after.Gesamteinsatz &&
           before.Saldo == after.Saldo && before.Anfangssaldo == after.Anfangssaldo;
}

// Slots 0 and 1 hold the entered value and every other slot moved down by
// one, except `erasedSlot` (if any), which a run break may have emptied.
bool shiftedIn(const History& before, const History& after, std::int32_t value,
               std::optional<std::size_t> erasedSlot = std::nullopt) {
    if (after[0] != value || after[1] != value) {
        return false;
    }
    // Slot k after must hold slot k-1 before; the oldest slot before falls off the end, and slot 0
    // before reappears in slot 2 because slot 1 equalled it.
    for (std::size_t k = 2; k < after.size(); ++k) {
        // The erased slot passes only if it holds KeineZahl; any other differing value still
        // fails.
        const bool erased = erasedSlot == k && after[k] == KeineZahl;
        if (after[k] != before[k - 1] && !erased) {
            return false;
        }
    }
    return true;
}

// A straight-up hit pays 36 when the number was marked by the last complete
// coup, except on the first coup of the session.
std::int32_t expectedWin(const SessionState& before, const SessionState& after,
                         std::int32_t value) {
    // Satzmarken is taken from before, because this coup remarks the board. after.CoupZaehler
    // already includes this coup, so a marked 17 pays 0 when the counter reaches 1 and 36 when it
    // reaches 5.
    const bool marked = isRouletteNumber(value) && before.Satzmarken[numberIndex(value)] == value;
    return marked && after.CoupZaehler >= 2 ? kStraightUpWin : 0;
}

// Both run breaks erase Permanenz slot 5 before the shift, so slot 6 after it.
constexpr std::size_t kRunBreakSlotAfterShift = 6;

}  // namespace

std::vector<std::string> SessionInvariants::check(const SessionState& before,
                                                  const SessionState& after,
                                                  const PerformedAction& action) {
    // Cleared first, so failures from earlier calls never reach the returned list.
    m_broken.clear();
    checkAlways(after);
    if (const auto* coup = std::get_if<CoupAction>(&action)) {
        if (coup->value) {
            checkCompleteCoup(before, after, *coup->value);
        } else {
            checkFailedCoup(before, after);
        }
    } else if (std::holds_alternative<ResetAction>(action)) {
        checkReset(before, after);
    } else if (const auto* balance = std::get_if<AnfangssaldoAction>(&action)) {
        checkAnfangssaldo(before, after, balance->value);
    } else if (const auto* tick = std::get_if<SwitchAction>(&action)) {
        checkSwitch(before, after, *tick);
    }
    return m_broken;
}

void SessionInvariants::expect(bool holds, std::string_view rule) {
    // Counts every rule, whether or not it held.
    ++m_checksMade;
    if (!holds) {
        m_broken.emplace_back(rule);
    }
}

void SessionInvariants::checkAlways(const SessionState& after) {
    expect(after.Permanenz[0] == after.Permanenz[1], "Permanenz slot 0 equals slot 1");
    expect(after.ZwillingsPermanenz[0] == after.ZwillingsPermanenz[1],
           "ZwillingsPermanenz slot 0 equals slot 1");
    expect(after.RestantenPermanenz[0] == after.RestantenPermanenz[1],
           "RestantenPermanenz slot 0 equals slot 1");
    expect(distinctRunFlagsNest(after),
           "distinct-run flags are 0 or 1 and eight implies seven implies six");
    expect(fallenCountMatches(after), "AnzahlGefallene counts the set GefalleneZahlen");
}

void SessionInvariants::checkCompleteCoup(const SessionState& before, const SessionState& after,
                                          std::int32_t value) {
    expect(after.CoupZaehler == before.CoupZaehler + 1, "a coup is counted once");
    const std::int32_t win = expectedWin(before, after, value);
    expect(after.Gewinn == win, "the win is 36 exactly for a marked number after the first coup");
    // Example: a stake of 3 before and a win of 36 lower Gesamteinsatz by 33, and the next rule
    // then needs Saldo 33 higher.
    expect(after.Gesamteinsatz == before.Gesamteinsatz + before.Einsatz - after.Gewinn,
           "Gesamteinsatz grows by the previous stake minus the win");
    expect(after.Anfangssaldo == before.Anfangssaldo, "a coup leaves Anfangssaldo");
    expect(after.Saldo == after.Anfangssaldo - after.Gesamteinsatz,
           "Saldo is Anfangssaldo - Gesamteinsatz after a complete coup");
    expect(stakeMatchesBoard(after),
           "after a complete coup Einsatz counts the Tableau flags and Satzmarken marks them");
    expect(after.Einsatzanzeige == after.Einsatz, "the shown stake is the stake");
    // Only Permanenz may have its slot 6 emptied by a run break; the other two histories must
    // shift exactly.
    expect(shiftedIn(before.Permanenz, after.Permanenz, value, kRunBreakSlotAfterShift),
           "Permanenz took the entered value and shifted by one");
    expect(shiftedIn(before.ZwillingsPermanenz, after.ZwillingsPermanenz, value),
           "ZwillingsPermanenz took the entered value and shifted by one");
    expect(shiftedIn(before.RestantenPermanenz, after.RestantenPermanenz, value),
           "RestantenPermanenz took the entered value and shifted by one");
}

void SessionInvariants::checkFailedCoup(const SessionState& before, const SessionState& after) {
    // A failed entry still advances the counter, which is why the soak test can compare
    // CoupZaehler with the number of coup actions, failed or not.
    expect(after.CoupZaehler == before.CoupZaehler + 1, "a failed entry is counted too");
    expect(historiesUnchanged(before, after), "a failed entry changes no history");
    expect(moneyUnchanged(before, after), "a failed entry changes no money");
    expect(boardIsEmpty(after), "a failed entry leaves the board empty");
    expect(after.Gewinn == 0, "a failed entry leaves the win at 0");
}

void SessionInvariants::checkReset(const SessionState& before, const SessionState& after) {
    expect(after.Permanenz == filledHistory(KeineZahl), "Reset empties Permanenz");
    expect(boardIsEmpty(after) && stakeMatchesBoard(after),
           "after Reset the board is empty, the stake 0 and nothing is marked");
    SessionState expected = before;
    expected.emptyPermanenz();
    // Tableau and Einsatz are copied from after because the rule above already judged them; the
    // equality below then catches a change to any other field.
    expected.Tableau = after.Tableau;
    expected.Einsatz = after.Einsatz;
    expected.clearMarks();
    expect(after == expected,
           "Reset leaves money, the counter, the other histories and the bet slots");
}

void SessionInvariants::checkAnfangssaldo(const SessionState& before, const SessionState& after,
                                          const std::optional<std::int32_t>& value) {
    SessionState expected = before;
    // Without a converted value, expected stays equal to before, so any change at all breaks the
    // rule.
    if (value) {
        expected.Anfangssaldo = *value;
        expected.Saldo = *value;
    }
    expect(after == expected, value ? "the initial balance sets Anfangssaldo and Saldo only"
                                    : "a failed initial balance changes nothing");
}

void SessionInvariants::checkSwitch(const SessionState& before, const SessionState& after,
                                    const SwitchAction& action) {
    SessionState expected = before;
    // nameOf yields a pointer to the switch member for the system; only that member takes the new
    // tick, so the equality fails if any other field moved.
    expected.*nameOf(action.system).ticked = action.ticked;
    expect(after == expected, "a check box changes its own switch and nothing else");
}

}  // namespace quintaro::checks
