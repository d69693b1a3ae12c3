#pragma once

// The two rules that cut a run of the favourite game short: after a win, and
// after a spin on which exactly seven units stood, the fifth number before the
// one just entered is erased from `Permanenz`, so the run starts again at five.
// Both run before the history shift, so the erased slot then moves to slot 6.

#include "engine/session_state.h"

namespace quintaro {

// Position 9, "37 bei Gewinnzurück auf 5": erase after a win.
void BeiGewinnZurueckAuf5(SessionState& s);
// Position 10, "36 Stop bei 8 Zahlen": erase after a stake of exactly seven
// units.
void StopBei8Zahlen(SessionState& s);

}  // namespace quintaro
