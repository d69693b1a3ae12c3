#pragma once

// What a replay without --trace prints at its end: how many coups were
// played, what they staked and won, and where the balance stands. Actions
// taken back count no more.

#include <ostream>

#include "engine/undoable_session.h"

namespace quintaro::replay {

void writeSummary(std::ostream& out, const UndoableSession& session);

}  // namespace quintaro::replay
