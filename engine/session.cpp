#include "engine/session.h"

#include <string>

#include "engine/coup_pipeline.h"
#include "engine/integer_conversion.h"

namespace quintaro {

// Empty main and sleeper histories, an empty board, counter and stake 0, and
// the initial balance read from the initial-balance dialog's text. The twin
// history, the marks, the running total, the displays of the books and the
// switches keep their program-start values. The window puts itself on top and
// shows the date line as the session starts.
Outcome Session::start(std::string_view anfangssaldoText) {
    if (m_started) {
        return Outcome::Done;
    }
    m_started = true;
    m_state.emptyPermanenz();
    m_state.emptyRestantenPermanenz();
    m_state.clearFallen();
    clearTableau();
    m_state.CoupZaehler = 0;
    m_state.Einsatz = 0;
    const auto anfangssaldo = convertInteger(anfangssaldoText);
    if (!anfangssaldo) {
        return Outcome::NotAnInteger;
    }
    m_state.Anfangssaldo = *anfangssaldo;
    m_displays.anfangssaldo = anfangssaldoText;
    // "Saldo Neu:" keeps its text until the first coup books the balance.
    m_state.Saldo = m_state.Anfangssaldo;
    return Outcome::Done;
}

Outcome Session::confirm(std::string_view eingabe) {
    return CoupPipeline(m_state, m_displays, eingabe);
}

// Restarts the main history and the board, with the stake and the marks
// taken from it. Money, the coup counter, the histories of twin tracking and
// of the law of the third, and the displays of the last coup run on.
void Session::reset() {
    m_displays.anfangssaldo = std::to_string(m_state.Anfangssaldo);
    m_state.emptyPermanenz();
    clearTableau();
    m_state.Einsatz = 0;
    m_state.clearMarks();
}

// The display shows the text as typed, then the text becomes the initial
// balance and the balance. "Saldo Neu:" changes only at the next coup. A text
// that is no integer leaves the books alone.
Outcome Session::confirmAnfangssaldo(std::string_view text) {
    m_displays.anfangssaldo = text;
    const auto anfangssaldo = convertInteger(text);
    if (!anfangssaldo) {
        return Outcome::NotAnInteger;
    }
    m_state.Anfangssaldo = *anfangssaldo;
    m_state.Saldo = m_state.Anfangssaldo;
    return Outcome::Done;
}

void Session::setSystem(BettingSystem system, bool ticked) {
    m_state.*nameOf(system).ticked = ticked;
}

void Session::clearTableau() {
    m_state.Tableau.reset();
    m_displays.board = m_state.Tableau;
}

}  // namespace quintaro
