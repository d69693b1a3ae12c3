/*
 * Turns values of the Displays record into the texts and colours that the views show. History
 * lines get a decimal text, coloured by a fixed list of red numbers. The coup counter and the
 * sleeper lines keep their design texts until they are first written.
 */
#include "engine/display_texts.h"

#include <algorithm>
#include <array>

namespace quintaro {
namespace {

constexpr std::array<std::int32_t, 18> kRedNumbers = {1,  3,  5,  7,  9,  12, 14, 16, 18,
                                                      19, 21, 23, 25, 27, 30, 32, 34, 36};

// The sleeper labels' component numbers: 79 for 0, 83 to 97 for 1 to 15,
// 100 to 120 for 16 to 36.
int sleeperLabelNumber(int n) {
    if (n == 0) {
        return 79;
    }
    // For example, 15 gives 97 and 16 gives 100, so the numbers 80 to 82, 98 and 99 are never
    // produced.
    return n <= 15 ? 82 + n : 84 + n;
}

}  // namespace

bool isRedNumber(std::int32_t v) {
    return std::find(kRedNumbers.begin(), kRedNumbers.end(), v) != kRedNumbers.end();
}

HistoryLabel historyLabel(std::int32_t v) {
    // Any value from KeineZahl up shows as "--". A negative value falls through to its decimal
    // text in black, since no red number is negative.
    if (v >= KeineZahl) {
        return {"--", HistoryColour::Black};
    }
    if (v == 0) {
        return {"0", HistoryColour::BrightGreen};
    }
    return {std::to_string(v), isRedNumber(v) ? HistoryColour::Red : HistoryColour::Black};
}

std::array<HistoryLabel, kHistoryLines> historyLabels(const Displays& displays) {
    std::array<HistoryLabel, kHistoryLines> labels;
    labels.fill({"--", HistoryColour::Black});
    if (displays.permanenzspalte) {
        std::transform(displays.permanenzspalte->begin(), displays.permanenzspalte->end(),
                       labels.begin(), historyLabel);
    }
    return labels;
}

std::string coupText(const Displays& displays) {
    return displays.coup ? std::to_string(*displays.coup) : std::string("--");
}

std::string sleeperText(SleeperEntry entry, int n) {
    switch (entry) {
        case SleeperEntry::NotYetComputed:
            return "Label" + std::to_string(sleeperLabelNumber(n));
        case SleeperEntry::Empty:
            return "--";
        case SleeperEntry::Sleeper:
            return "0";
        case SleeperEntry::Fallen:
            return "1";
    }
    return "--";
}

}  // namespace quintaro
