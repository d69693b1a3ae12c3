#pragma once

// How the record's counts are made from its histories and bet slots, and
// how they move on when one slot is written. Only the record's own operations
// (session_state.cpp) use these.
//
// The distinct-run length. Read newest first, the numbers of `Permanenz`
// are a1 = slot 1, a2 = slot 2, ... It is the largest k (at most 8) for which
// a1 to a(k-1) all hold numbers and a1 to ak are pairwise different; so the
// run of length k of the distinct-run test passes exactly when k is at most
// this length. A KeineZahl can only end such a run.

#include <cstdint>

#include "engine/session_state.h"

namespace quintaro {

// The twin window is `ZwillingsPermanenz` slots 1 to 36.
inline constexpr std::int32_t kTwinWindowLast = 36;
// The longest run of different numbers that any test asks for.
inline constexpr std::int32_t kLongestRunTested = 8;

// The counts of `s` made afresh from its histories, slots and tables.
[[nodiscard]] KeptCounts countsOf(const SessionState& s);

// The distinct-run length of `permanenz` as it stands.
[[nodiscard]] std::int32_t differentRunOf(const History& permanenz);

// The number a slot holds, as a set: empty for Leer and for values outside 0..36.
[[nodiscard]] NumberSet numberIn(const BetSlot& slot);

// The run length after a5, `Permanenz` slot 5 before the shift, was erased.
[[nodiscard]] std::int32_t differentRunAfterErasingTheFifth(const KeptHistory& permanenz,
                                                            std::int32_t before);

// Moves the counts on over the history shift of one coup: the number in
// slot 0 enters every window, and `leavingSleeperWindow`, which stood in
// `RestantenPermanenz` slot 50 before the shift, leaves the sleeper window.
void moveCountsOn(KeptCounts& counts, const KeptHistory& permanenz,
                  const KeptHistory& zwillingsPermanenz, std::int32_t enteringSleeperWindow,
                  std::int32_t leavingSleeperWindow);

// The sleeper window counts of an empty `RestantenPermanenz`.
void emptySleeperWindow(KeptCounts& counts);

}  // namespace quintaro
