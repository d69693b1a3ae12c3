#include "engine/twin_tracking.h"

#include "engine/tableau_marking.h"

namespace quintaro {
namespace {

constexpr std::int32_t kTwinWindowLast = 36;

// A twin lies in the window, slots 1 to 36 of `ZwillingsPermanenz`, when two
// neighbours there are equal: when the newest such pair, which the record
// keeps, starts at a slot i below 36 (so that i+1 is still in the window).
// The unfilled slots (0) of a fresh record are such pairs.
bool twinInWindow(const SessionState& s) {
    return s.newestTwin() < kTwinWindowLast;
}

}  // namespace

void ZwillingeVerfolgen(SessionState& s, Displays& shown) {
    s.setZwillingsslot(twinInWindow(s) ? KeineZahl : s.ZwillingsPermanenz[1]);
    TableauMarkieren(s);
    shown.board = s.Tableau;
}

}  // namespace quintaro
