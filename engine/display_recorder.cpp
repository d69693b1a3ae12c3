/*
 * Records what each display shows in a Displays value and passes every call on unchanged to the
 * wrapped view. Each method first writes its own field of m_displays, then calls the same method
 * on m_shown. Calls that carry no shown value (start date, focus, stay on top) are only passed on,
 * so they leave the record as it was.
 */
#include "engine/display_recorder.h"

#include <string>

namespace quintaro {

void DisplayRecorder::showTableau(const TableauFlags& tableau) {
    m_displays.board = tableau;
    m_shown.showTableau(tableau);
}

void DisplayRecorder::showCoup(std::int64_t coupZaehler) {
    m_displays.coup = coupZaehler;
    m_shown.showCoup(coupZaehler);
}

void DisplayRecorder::showAnfangssaldoText(std::string_view text) {
    m_displays.anfangssaldo = text;
    m_shown.showAnfangssaldoText(text);
}

// The number is stored as its decimal text, in the same field that showAnfangssaldoText fills with
// the text as typed; for example, 500 is recorded as "500".
void DisplayRecorder::showAnfangssaldo(std::int32_t anfangssaldo) {
    m_displays.anfangssaldo = std::to_string(anfangssaldo);
    m_shown.showAnfangssaldo(anfangssaldo);
}

void DisplayRecorder::showEinsatz(std::int32_t einsatzanzeige) {
    m_displays.einsatzCoup = einsatzanzeige;
    m_shown.showEinsatz(einsatzanzeige);
}

void DisplayRecorder::showGewinn(std::int32_t gewinn) {
    m_displays.gewinn = gewinn;
    m_shown.showGewinn(gewinn);
}

void DisplayRecorder::showSaldo(std::int64_t saldo) {
    m_displays.saldoNeu = saldo;
    m_shown.showSaldo(saldo);
}

void DisplayRecorder::showPermanenz(const KeptHistory& permanenz) {
    m_displays.permanenzspalte = permanenz;
    m_shown.showPermanenz(permanenz);
}

void DisplayRecorder::showRestantenspalte(const SleeperColumn& column) {
    m_displays.restantenspalte = column;
    m_shown.showRestantenspalte(column);
}

void DisplayRecorder::showStartDate() {
    m_shown.showStartDate();
}

void DisplayRecorder::focusEingabefeld() {
    m_shown.focusEingabefeld();
}

void DisplayRecorder::clearEingabefeld() {
    m_displays.eingabefeld.clear();
    m_shown.clearEingabefeld();
}

void DisplayRecorder::showEingabefeld(std::string_view text) {
    m_displays.eingabefeld = text;
    m_shown.showEingabefeld(text);
}

void DisplayRecorder::stayOnTop() {
    m_shown.stayOnTop();
}

// Replaces the whole record at once, so every field written by earlier calls is overwritten with
// the given values.
void DisplayRecorder::showDisplays(const Displays& displays) {
    m_displays = displays;
    m_shown.showDisplays(displays);
}

}  // namespace quintaro
