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
    // values of slot 0 and slots 2 to k are pairwise different: exactly when
    // k is at most the length of the run of different numbers, which the
    // counts keep (kept_counts.h).
    const auto runOf = [&](std::int32_t k) { return s.Counts.differentRun >= k ? 1 : 0; };
    s.SechsVerschiedene = runOf(6);
    s.SiebenVerschiedene = runOf(7);
    s.AchtVerschiedene = runOf(8);
}

void SiebenerInSatzanzeige(SessionState& s, SessionView& view) {
    const std::size_t level = favouriteLevel(s);
    for (std::size_t j = 0; j < level; ++j) {
        // Typed values of 38 and more leave their slot empty; a negative one
        // is written but marks no number.
        const std::int32_t v = s.Permanenz[kSourceSlot[j]];
        if (v < KeineZahl) {
            setSatzanzeige(s, j, v);
        }
    }
    TableauMarkieren(s);
    view.showTableau(s.Tableau);
}

}  // namespace quintaro
