#include "engine/tableau_marking.h"

namespace quintaro {

NumberSet numberIn(const BetSlot& slot) {
    NumberSet number;
    if (slot.holdsNumber()) {
        number.set(numberIndex(*slot));
    }
    return number;
}

void emptySatzanzeige(SessionState& s) {
    s.Satzanzeige.fill(Leer);
    s.Counts.inSatzanzeige.reset();
}

void setSatzanzeige(SessionState& s, std::size_t index, std::int32_t v) {
    s.Satzanzeige[index] = v;
    s.Counts.inSatzanzeige |= numberIn(v);
}

void setZwillingsslot(SessionState& s, std::int32_t v) {
    s.Zwillingsslot = v;
    s.Counts.inZwillingsslot = numberIn(v);
}

void TableauMarkieren(SessionState& s) {
    s.Tableau |= s.Counts.inSatzanzeige | s.Counts.inZwillingsslot;
}

}  // namespace quintaro
