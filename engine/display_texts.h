#pragma once

// How the window shows the state: the rules every view shares, so that the
// window and the headless driver show the same texts and colours.

#include <array>
#include <cstdint>
#include <string>

#include "engine/displays.h"
#include "engine/session_state.h"

namespace quintaro {

// The eighteen red numbers of the wheel.
[[nodiscard]] bool isRedNumber(std::int32_t v);

enum class HistoryColour { Black, Red, BrightGreen };

struct HistoryLabel {
    std::string text;
    HistoryColour colour = HistoryColour::Black;

    bool operator==(const HistoryLabel&) const = default;
};

// One line of the history column: "--" for 37 and more, otherwise the decimal
// value; red numbers red, 0 bright green, everything else black.
[[nodiscard]] HistoryLabel historyLabel(std::int32_t v);

// The history column's lines, top line first: each value's label, or the
// design text "--" in black before the first coup.
[[nodiscard]] std::array<HistoryLabel, kHistoryLines> historyLabels(const Displays& displays);

// "Coup:": its design text "--" until the first press of OK, then the count.
[[nodiscard]] std::string coupText(const Displays& displays);

// One line of the sleeper column for number n: the label's design text until
// the sleepers are first computed, then "--", "0" or "1".
[[nodiscard]] std::string sleeperText(SleeperEntry entry, int n);

}  // namespace quintaro
