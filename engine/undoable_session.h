#pragma once

// The session as the player works it at the table, in the window or through
// the headless driver: every press of OK (a coup or a failed entry), every
// Reset and every OK of the initial-balance dialog is an action that can be
// taken back and done again.
//
// Before each action the whole record, every display and the totals of the
// actions are put aside. undo() puts the last of them back; only the three
// system switches keep the values they have now, since ticking a check box
// is no action. redo() does the last action taken back again as it was done
// (the same text confirmed) with the switches as they are then. A new action
// forgets what could have been done again. The last 1000 actions can be taken
// back; session start cannot.
//
// After every action debug builds check that what the record keeps counted
// of its histories is what counting them afresh gives.
//
// The lab plays Session itself and keeps none of this.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bounded_stack.h"
#include "engine/session.h"
#include "engine/stake_tally.h"

namespace quintaro {

enum class ActionKind : std::uint8_t { Confirm, Reset, ConfirmAnfangssaldo };

// One action that can be taken back, with the text it confirmed (none for
// Reset).
struct PlayerAction {
    ActionKind kind = ActionKind::Confirm;
    std::string text;
};

// What an action did: how it ended, and the action itself, so that a failed
// one can be reported with its text.
struct ActionResult {
    PlayerAction action;
    Outcome outcome = Outcome::Done;
};

// Every action's effect on the books, for a summary: the coups booked and
// the entries that failed.
struct ActionTotals {
    StakeTally booked;
    std::int64_t failedEntries = 0;

    bool operator==(const ActionTotals&) const = default;
};

class UndoableSession {
public:
    static constexpr std::size_t kUndoDepth = 1000;

    // Session start; no action, and runs once.
    Outcome start(std::string_view anfangssaldoText = kDesignAnfangssaldo);
    // The player's text in the input box; no action.
    void typeEingabefeld(std::string_view text);
    // Ticking or unticking a check box; no action.
    void setSystem(BettingSystem system, bool ticked);

    // OK with the input box's text.
    Outcome confirm();
    // The Reset button.
    void reset();
    // OK of the initial-balance dialog with `text`.
    Outcome confirmAnfangssaldo(std::string_view text);

    // Takes back the last action not yet taken back; false when there is none.
    bool undo();
    // Does the last action taken back again; nothing when there is none.
    std::optional<ActionResult> redo();

    [[nodiscard]] const SessionState& state() const { return m_session.state(); }
    [[nodiscard]] const Displays& displays() const { return m_session.displays(); }
    [[nodiscard]] const ActionTotals& totals() const { return m_totals; }
    [[nodiscard]] bool started() const { return m_session.started(); }

private:
    // What undo puts back: everything as it stood just before `action`.
    struct Before {
        SessionState state;
        Displays displays;
        ActionTotals totals;
        PlayerAction action;
    };

    ActionResult act(PlayerAction action);
    void remember(const PlayerAction& action);
    Outcome perform(const PlayerAction& action);
    void checkCounts() const;

    Session m_session;
    ActionTotals m_totals;
    BoundedStack<Before> m_undo{kUndoDepth};
    std::vector<PlayerAction> m_redo;
};

}  // namespace quintaro
