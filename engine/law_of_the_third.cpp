#include "engine/law_of_the_third.h"

#include <cstddef>
#include <cstdint>

#include "engine/tableau_marking.h"

namespace quintaro {
namespace {

constexpr std::int64_t kCoupsBeforeFirstSignal = 50;
// Above this many different numbers in the window no sleeper is bet.
constexpr std::int32_t kMostFallenToBet = 26;

// The column when no sleeper is bet: "--" for every number.
constexpr SleeperColumn kNoSleeperBet = [] {
    SleeperColumn column{};
    column.fill(SleeperEntry::Empty);
    return column;
}();

}  // namespace

void SatzsignalRestanten(SessionState& s, Displays& shown) {
    // A number fell when it stands in slots 1 to 50 of `RestantenPermanenz`.
    // The record keeps which numbers stand there and how many different ones
    // they are, so neither is counted again here.
    s.takeFallenFromSleeperWindow();
    s.AnzahlGefallene = s.differentInSleeperWindow();
    if (s.CoupZaehler > kCoupsBeforeFirstSignal) {
        RestantenSetzen(s, shown);
    }
}

void RestantenSetzen(SessionState& s, Displays& shown) {
    // The sleeper column exists only as a display: the program keeps no
    // other copy of it.
    const bool betSleepers = s.AnzahlGefallene <= kMostFallenToBet;
    if (betSleepers) {
        for (std::size_t n = 0; n < kNumberCount; ++n) {
            shown.restantenspalte[n] =
                s.GefalleneZahlen[n] == 0 ? SleeperEntry::Sleeper : SleeperEntry::Fallen;
        }
    } else {
        shown.restantenspalte = kNoSleeperBet;
    }
    TableauMarkieren(s);
    if (betSleepers) {
        // The sleepers, whose column entry is "0": the numbers for which
        // `GefalleneZahlen` holds 0, as the record keeps them.
        s.Tableau |= ~s.fallen();
    }
    shown.board = s.Tableau;
}

}  // namespace quintaro
