#pragma once

// The marking rule the three betting systems share.

#include "engine/session_state.h"

namespace quintaro {

// `TableauMarkieren`: sets the flag of every number that one of the seven
// `Satzanzeige` slots or the `Zwillingsslot` equals. It never clears a flag;
// a slot that is Leer or holds a value outside 0..36 marks nothing. It reads
// which numbers the eight slots hold from what the record keeps of them, so
// it needs no look at the slots themselves.
void TableauMarkieren(SessionState& s);

}  // namespace quintaro
