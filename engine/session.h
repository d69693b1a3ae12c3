#pragma once

// A session as the window, the headless driver and the lab use it: the one
// SessionState and the record of what the window shows, with the player's
// operations.
//
// A coup flows like this: the window hands the typed text to confirm(), which
// runs the CoupPipeline over the state; each step updates the state and
// writes the Displays at the moment its rule says. When the operation
// returns, the window draws displays(); it reads the state and the displays,
// never changes them. The other operations change a few fields between
// coups, in the order their comments give.

#include <string_view>

#include "engine/betting_systems.h"
#include "engine/displays.h"
#include "engine/outcome.h"
#include "engine/session_state.h"

namespace quintaro {

class Session {
public:
    // A session as the program starts: every field and display at its start
    // value.
    Session() = default;
    // A session that goes on from a record set up elsewhere, such as a test.
    explicit Session(const SessionState& state) : m_state(state) {}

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
    // The player typed into the input box.
    void typeEingabefeld(std::string_view text) { m_displays.eingabefeld = text; }
    // Puts the whole record and every display back as they were, the three
    // switches included.
    void restore(const SessionState& state, const Displays& displays) {
        m_state = state;
        m_displays = displays;
    }

    [[nodiscard]] const SessionState& state() const { return m_state; }
    [[nodiscard]] const Displays& displays() const { return m_displays; }
    [[nodiscard]] bool started() const { return m_started; }

private:
    void clearTableau();

    SessionState m_state;
    Displays m_displays;
    bool m_started = false;
};

}  // namespace quintaro
