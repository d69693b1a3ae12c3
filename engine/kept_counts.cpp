#include "engine/kept_counts.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace quintaro {
namespace {

constexpr std::size_t kSleeperWindowFirst = 1;
constexpr std::size_t kSleeperWindowLast = 50;

void enterSleeperWindow(KeptCounts& counts, std::int32_t v) {
    if (!isRouletteNumber(v)) {
        return;
    }
    // Counted without a branch on whether the number is new to the window,
    // which would be as hard to foresee as the spins.
    const bool arrives = counts.inSleeperWindow[numberIndex(v)]++ == 0;
    counts.standInSleeperWindow.set(numberIndex(v));
    counts.differentInSleeperWindow += arrives ? 1 : 0;
}

void leaveSleeperWindow(KeptCounts& counts, std::int32_t v) {
    if (!isRouletteNumber(v)) {
        return;
    }
    const bool gone = --counts.inSleeperWindow[numberIndex(v)] == 0;
    counts.standInSleeperWindow &= ~(NumberSet(gone ? 1 : 0) << numberIndex(v));
    counts.differentInSleeperWindow -= gone ? 1 : 0;
}

std::int32_t newestTwinOf(const History& zwillingsPermanenz) {
    for (std::int32_t i = 1; i < kTwinWindowLast; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (zwillingsPermanenz[slot] == zwillingsPermanenz[slot + 1]) {
            return i;
        }
    }
    return kTwinWindowLast;
}

// After the shift the newest pair is the number just entered and the one
// before it, or the newest pair before the shift, one slot further down.
std::int32_t newestTwinAfterShift(const KeptHistory& zwillingsPermanenz, std::int32_t before) {
    if (zwillingsPermanenz[1] == zwillingsPermanenz[2]) {
        return 1;
    }
    return std::min(before + 1, kTwinWindowLast);
}

// The number just entered, x, stands before the run a1, a2, ... of the coup
// before. The new run is x followed by the part of the old run that does not
// hold x; a KeineZahl ends it at once.
std::int32_t differentRunAfterShift(const KeptHistory& permanenz, std::int32_t before) {
    const std::int32_t x = permanenz[1];
    if (x == KeineZahl) {
        return 1;
    }
    // Before the shift the old run stood in slots 1 to `before`; now it is
    // one slot further down. Bit i says whether x stands again at place i of
    // the old run. Every place is looked at and no branch asks which, since
    // the spins would decide it and foil the processor's guess.
    std::uint32_t again = 0;
    for (std::size_t i = 1; i <= kLongestRunTested; ++i) {
        again |= static_cast<std::uint32_t>(permanenz[i + 1] == x) << i;
    }
    again &= (2U << static_cast<std::uint32_t>(before)) - 2U;
    // The old run is kept up to the place before x, or whole when x is new
    // to it: the bit just past its end stands in for that.
    const std::int32_t kept =
        std::countr_zero(again | (1U << static_cast<std::uint32_t>(before + 1))) - 1;
    return std::min(kept + 1, kLongestRunTested);
}

}  // namespace

std::int32_t differentRunOf(const History& permanenz) {
    std::int32_t length = 1;
    while (length < kLongestRunTested) {
        // One more: the numbers so far are all filled, and the next one
        // differs from each of them.
        const auto next = static_cast<std::size_t>(length) + 1;
        if (permanenz[next - 1] == KeineZahl) {
            break;
        }
        const auto* const first = permanenz.begin() + 1;
        if (std::find(first, first + length, permanenz[next]) != first + length) {
            break;
        }
        ++length;
    }
    return length;
}

NumberSet numberIn(const BetSlot& slot) {
    // Without a branch: the spins decide whether a slot holds a number.
    const bool holds = slot.holdsNumber();
    return NumberSet(holds ? 1U : 0U) << (holds ? numberIndex(*slot) : 0U);
}

KeptCounts countsOf(const SessionState& s) {
    KeptCounts counts;
    for (std::size_t i = kSleeperWindowFirst; i <= kSleeperWindowLast; ++i) {
        enterSleeperWindow(counts, s.RestantenPermanenz[i]);
    }
    counts.newestTwin = newestTwinOf(s.ZwillingsPermanenz);
    counts.differentRun = differentRunOf(s.Permanenz);
    for (const BetSlot& slot : s.Satzanzeige) {
        counts.inSatzanzeige |= numberIn(slot);
    }
    counts.inZwillingsslot = numberIn(s.Zwillingsslot);
    return counts;
}

std::int32_t differentRunAfterErasingTheFifth(const KeptHistory& permanenz, std::int32_t before) {
    // A KeineZahl ends a run but repeats no number. So a run that reached a5
    // now ends there: it holds a1 to a5 when a1 to a4 are numbers, else a1
    // to a4. A shorter run ended before a5 mattered and stays as it is.
    constexpr std::size_t kFourthNumber = 4;
    if (before >= 4) {
        return permanenz[kFourthNumber] == KeineZahl ? 4 : 5;
    }
    return before;
}

void moveCountsOn(KeptCounts& counts, const KeptHistory& permanenz,
                  const KeptHistory& zwillingsPermanenz, std::int32_t enteringSleeperWindow,
                  std::int32_t leavingSleeperWindow) {
    leaveSleeperWindow(counts, leavingSleeperWindow);
    enterSleeperWindow(counts, enteringSleeperWindow);
    counts.newestTwin = newestTwinAfterShift(zwillingsPermanenz, counts.newestTwin);
    counts.differentRun = differentRunAfterShift(permanenz, counts.differentRun);
}

void emptySleeperWindow(KeptCounts& counts) {
    counts.inSleeperWindow = {};
    counts.standInSleeperWindow.reset();
    counts.differentInSleeperWindow = 0;
}

}  // namespace quintaro
