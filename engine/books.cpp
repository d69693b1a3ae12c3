#include "engine/books.h"

#include <cstdint>

namespace quintaro {
namespace {

// How many flags are set. A build for any x86-64 may run where there is no
// instruction that counts bits, and the library's count then calls a
// function; counting in the word's own bit fields takes a dozen instructions.
std::int32_t flagsSet(const TableauFlags& flags) {
    std::uint64_t x = flags.to_ullong();
    x -= (x >> 1U) & 0x5555555555555555U;
    x = (x & 0x3333333333333333U) + ((x >> 2U) & 0x3333333333333333U);
    x = (x + (x >> 4U)) & 0x0f0f0f0f0f0f0f0fU;
    return static_cast<std::int32_t>((x * 0x0101010101010101U) >> 56U);
}

}  // namespace

void GewinnZuruecksetzen(SessionState& s) {
    s.Gewinn = 0;
}

void Gewinnermittlung(SessionState& s, Displays& shown) {
    // Satzmarken[n] is n or 37, so only a number 0..36 that was marked wins;
    // 37 and every value outside 0..36 never do.
    const std::int32_t z = s.Permanenz[0];
    if (isRouletteNumber(z) && s.Satzmarken[numberIndex(z)] == z) {
        s.Gewinn = kStraightUpWin;
    }
    // The first coup of a session has no bets standing.
    if (s.CoupZaehler < 2) {
        s.Gewinn = 0;
    }
    shown.gewinn = s.Gewinn;
}

void GesamteinsatzErrechnen(SessionState& s) {
    s.Gesamteinsatz += s.Einsatz - s.Gewinn;
}

void EndsaldoErrechnen(SessionState& s, Displays& shown) {
    s.Saldo = s.Anfangssaldo - s.Gesamteinsatz;
    shown.saldoNeu = s.Saldo;
}

void Einsatzberechnung(SessionState& s, Displays& shown) {
    s.Einsatz = flagsSet(s.Tableau);
    // Satzmarken[n] becomes n if the flag of n is set, else KeineZahl.
    s.takeMarksFromBoard();
    s.Einsatzanzeige = s.Einsatz;
    shown.einsatzCoup = s.Einsatzanzeige;
}

// The program takes the marks a second time here. Nothing has changed the
// board since Einsatzberechnung took them, so this writes the same values;
// the step stays so that the pipeline is the program's list of steps.
void Gewinnvorermittlung(SessionState& s) {
    s.takeMarksFromBoard();
}

}  // namespace quintaro
