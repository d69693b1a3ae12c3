/*
 * Wraps a Session so that each OK, Reset and initial-balance OK goes through act(), which empties
 * the redo list, has remember() push the record, displays, totals and the action onto a bounded
 * undo stack, and then runs perform(). undo() puts the top entry back into the Session and moves
 * its action onto the redo list. redo() takes the last action off that list and runs it through
 * remember() and perform() again, leaving the rest of the list in place. Typing and ticking check
 * boxes go straight to the Session and are never put aside.
 */
#include "engine/undoable_session.h"

#include <cassert>
#include <utility>

namespace quintaro {

Outcome UndoableSession::start(std::string_view anfangssaldoText) {
    const Outcome outcome = m_session.start(anfangssaldoText);
    checkCounts();
    return outcome;
}

void UndoableSession::typeEingabefeld(std::string_view text) {
    m_session.typeEingabefeld(text);
}

void UndoableSession::setSystem(BettingSystem system, bool ticked) {
    m_session.setSystem(system, ticked);
}

Outcome UndoableSession::confirm() {
    // The action keeps the box's text now, so a later redo confirms this same text whatever the
    // box holds by then.
    return act({ActionKind::Confirm, displays().eingabefeld}).outcome;
}

void UndoableSession::reset() {
    act({ActionKind::Reset, {}});
}

Outcome UndoableSession::confirmAnfangssaldo(std::string_view text) {
    return act({ActionKind::ConfirmAnfangssaldo, std::string(text)}).outcome;
}

bool UndoableSession::undo() {
    if (m_undo.empty()) {
        return false;
    }
    Before& before = m_undo.top();
    SessionState restored = before.state;
    // Ticking is no action, so the restored record takes the switches as they stand now, not as
    // they stood before.
    for (const BettingSystemName& system : kBettingSystems) {
        restored.*system.ticked = state().*system.ticked;
    }
    m_session.restore(restored, before.displays);
    m_totals = before.totals;
    // `before` refers to the top entry, so its action must be moved out before pop() destroys it.
    m_redo.push_back(std::move(before.action));
    m_undo.pop();
    checkCounts();
    return true;
}

std::optional<ActionResult> UndoableSession::redo() {
    if (m_redo.empty()) {
        return std::nullopt;
    }
    PlayerAction action = std::move(m_redo.back());
    m_redo.pop_back();
    // The retyping comes before remember(), so the displays put aside hold the text again and
    // undoing this redo shows it.
    if (action.kind == ActionKind::Confirm) {
        // The text it confirmed goes back into the input box first.
        m_session.typeEingabefeld(action.text);
    }
    remember(action);
    const Outcome outcome = perform(action);
    checkCounts();
    return ActionResult{std::move(action), outcome};
}

ActionResult UndoableSession::act(PlayerAction action) {
    m_redo.clear();
    remember(action);
    const Outcome outcome = perform(action);
    checkCounts();
    return {std::move(action), outcome};
}

// As a chess engine checks its position after each move: debug builds check
// after every action that what the record keeps counted is what counting its
// histories and slots afresh gives.
void UndoableSession::checkCounts() const {
    assert(state().countsAgree());
}

void UndoableSession::remember(const PlayerAction& action) {
    Before& before = m_undo.pushPlace();
    before.state = state();
    before.displays = displays();
    before.totals = m_totals;
    before.action = action;
}

Outcome UndoableSession::perform(const PlayerAction& action) {
    switch (action.kind) {
        case ActionKind::Confirm: {
            // The stake that stood on the board when the number fell.
            const std::int32_t stake = state().Einsatz;
            const Outcome outcome = m_session.confirm(action.text);
            // Only Done books the coup; every other outcome counts as one failed entry.
            if (outcome == Outcome::Done) {
                m_totals.booked.book(stake, state().Gewinn);
            } else {
                ++m_totals.failedEntries;
            }
            return outcome;
        }
        case ActionKind::Reset:
            m_session.reset();
            return Outcome::Done;
        case ActionKind::ConfirmAnfangssaldo:
            return m_session.confirmAnfangssaldo(action.text);
    }
    return Outcome::Done;
}

}  // namespace quintaro
