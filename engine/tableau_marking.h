#pragma once

// The bet slots and the marking rule the three betting systems share.
//
// The slots are written only through the functions below, which keep the
// numbers the slots hold (SessionState::Counts) with them, so that marking
// the board needs no look at the eight slots.

#include <cstddef>
#include <cstdint>

#include "engine/session_state.h"

namespace quintaro {

// The number a slot holds, as a set: empty for Leer and for values outside 0..36.
[[nodiscard]] NumberSet numberIn(const BetSlot& slot);

// All seven `Satzanzeige` slots become Leer.
void emptySatzanzeige(SessionState& s);
// `Satzanzeige` slot `index` (0 for slot 1) takes `v`.
void setSatzanzeige(SessionState& s, std::size_t index, std::int32_t v);
// The `Zwillingsslot` takes `v`.
void setZwillingsslot(SessionState& s, std::int32_t v);

// `TableauMarkieren`: sets the flag of every number that one of the seven
// `Satzanzeige` slots or the `Zwillingsslot` equals. It never clears a flag;
// a slot that is Leer or holds a value outside 0..36 marks nothing.
void TableauMarkieren(SessionState& s);

}  // namespace quintaro
