#include "engine/favourite_game.h"

#include <array>
#include <cstddef>

#include "engine/tableau_marking.h"

namespace quintaro {
namespace {

// The level of the game: how many of the seven slots the run fills.
std::size_t favouriteLevel(const SessionState& s) {
    if (s.AchtVerschiedene == 1) {
        return 7;
    }
    if (s.SiebenVerschiedene == 1) {
        return 6;
    }
    if (s.SechsVerschiedene == 1) {
        return 5;
    }
    return 0;
}

// Slot 1 takes the number just entered (Permanenz slot 0); slot j >= 2 takes
// Permanenz slot j, the number entered j-1 coups before it.
constexpr std::array<std::size_t, kBetSlots> kSourceSlot = {0, 2, 3, 4, 5, 6, 7};

}  // namespace

void VergleichDer7Zahlen(SessionState& s) {
    // The run of length k passes when slots 0 to k-1 all hold numbers and the
    // values of slot 0 and slots 2 to k are pairwise different. After the
    // shift slot 0 equals slot 1, so read newest first from slot 1 these are
    // k numbers of which the first k-1 are filled and all differ: exactly
    // when k is at most the distinct-run length that the record keeps of
    // `Permanenz`.
    const auto runOf = [&](std::int32_t k) { return s.differentRun() >= k ? 1 : 0; };
    s.SechsVerschiedene = runOf(6);
    s.SiebenVerschiedene = runOf(7);
    s.AchtVerschiedene = runOf(8);
}

void SiebenerInSatzanzeige(SessionState& s, Displays& shown) {
    const std::size_t level = favouriteLevel(s);
    for (std::size_t j = 0; j < level; ++j) {
        // Typed values of 38 and more leave their slot empty; a negative one
        // is written but marks no number.
        const std::int32_t v = s.Permanenz[kSourceSlot[j]];
        if (v < KeineZahl) {
            s.setSatzanzeige(j, v);
        }
    }
    TableauMarkieren(s);
    shown.board = s.Tableau;
}

}  // namespace quintaro
