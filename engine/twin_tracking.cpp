#include "engine/twin_tracking.h"

#include "engine/kept_counts.h"
#include "engine/tableau_marking.h"

namespace quintaro {
namespace {

// A twin lies in the window, slots 1 to 36 of `ZwillingsPermanenz`, when its
// newest pair of equal neighbours starts above slot 36 (kept_counts.h).
bool twinInWindow(const SessionState& s) {
    return s.Counts.newestTwin < kTwinWindowLast;
}

}  // namespace

void ZwillingeVerfolgen(SessionState& s, SessionView& view) {
    setZwillingsslot(s, twinInWindow(s) ? KeineZahl : s.ZwillingsPermanenz[1]);
    TableauMarkieren(s);
    view.showTableau(s.Tableau);
}

}  // namespace quintaro
