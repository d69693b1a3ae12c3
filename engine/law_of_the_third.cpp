#include "engine/law_of_the_third.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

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

// The sleeper column of eight numbers in a row, indexed by which of them
// fell (bit i for the i-th), so that the column is made a byte of the fallen
// set at a time rather than a number at a time.
constexpr auto kEightEntries = [] {
    std::array<std::array<SleeperEntry, 8>, 256> rows{};
    for (std::size_t fell = 0; fell < rows.size(); ++fell) {
        for (std::size_t i = 0; i < 8; ++i) {
            rows[fell][i] = ((fell >> i) & 1U) != 0 ? SleeperEntry::Fallen : SleeperEntry::Sleeper;
        }
    }
    return rows;
}();

// "1" for every number that fell, "0" for every sleeper.
SleeperColumn sleeperColumnOf(const NumberSet& fallen) {
    const std::uint64_t bits = fallen.to_ullong();
    SleeperColumn column{};
    for (std::size_t first = 0; first < column.size(); first += 8) {
        const auto& row = kEightEntries[(bits >> first) & 0xFFU];
        const std::size_t count = std::min<std::size_t>(row.size(), column.size() - first);
        std::copy_n(row.begin(), count,
                    std::next(column.begin(), static_cast<std::ptrdiff_t>(first)));
    }
    return column;
}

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
    shown.restantenspalte =
        betSleepers ? sleeperColumnOf(s.GefalleneZahlen.numbers()) : kNoSleeperBet;
    TableauMarkieren(s);
    if (betSleepers) {
        // The sleepers, whose column entry is "0": the numbers for which
        // `GefalleneZahlen` holds 0, as the record keeps them.
        s.Tableau |= ~s.GefalleneZahlen.numbers();
    }
    shown.board = s.Tableau;
}

}  // namespace quintaro
