/*
 * Adds every number the bet slots hold to the board; clears nothing.
 */
#include "engine/tableau_marking.h"

namespace quintaro {

void TableauMarkieren(SessionState& s) {
    s.Tableau |= s.onBetSlots();
}

}  // namespace quintaro
