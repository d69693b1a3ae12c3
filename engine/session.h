#pragma once

// A session as the window, the headless driver and the lab use it: the one
// SessionState and the view that shows it, with the player's operations.
//
// A coup flows like this: the view hands the typed text to confirm(), which
// runs the CoupPipeline over the state; each step updates the state and tells
// the view what to show at the moment its rule says. The view reads the state
// only through state(), never changes it. The other operations change a few
// fields between coups, in the order their comments give.

#include <string_view>

#include "engine/betting_systems.h"
#include "engine/outcome.h"
#include "engine/session_state.h"
#include "engine/session_view.h"

namespace quintaro {

class Session {
public:
    // A session as the program starts: every field at its start value.
    explicit Session(SessionView& view) : m_view(view) {}
    // A session that goes on from a record set up elsewhere, such as a test.
    Session(SessionView& view, const SessionState& state);

    // FormActivate, session start: runs once, when the window first gets the
    // focus; later calls do nothing.
    Outcome start(std::string_view anfangssaldoText = kDesignAnfangssaldo);
    // Button1Click, OK: one coup with the text of the input box.
    Outcome confirm(std::string_view eingabe);
    // Button4Click, the Reset button.
    void reset();
    // OK of the initial-balance dialog.
    Outcome confirmAnfangssaldo(std::string_view text);
    // Ticking or unticking a system's check box; read at the next coup.
    void setSystem(BettingSystem system, bool ticked);
    // Puts the whole record back as it was, the three switches included.
    void restore(const SessionState& state) { m_state = state; }

    [[nodiscard]] const SessionState& state() const { return m_state; }
    [[nodiscard]] bool started() const { return m_started; }

private:
    void clearTableau();

    SessionState m_state;
    SessionView& m_view;
    bool m_started = false;
};

}  // namespace quintaro
