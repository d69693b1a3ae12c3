#include "tools/replay/replay_summary.h"

namespace quintaro::replay {

// Writes the replay summary as five aligned lines drawn from the session state and the session's
// action totals.
void writeSummary(std::ostream& out, const UndoableSession& session) {
    const SessionState& s = session.state();
    const ActionTotals& totals = session.totals();
    // Gesamteinsatz is printed as the net loss; the smoke test checks that it equals staked minus
    // won.
    out << "Coups:         " << s.CoupZaehler << " (failed entries: " << totals.failedEntries
        << ")\n"
        << "Units staked:  " << totals.booked.staked << '\n'
        << "Units won:     " << totals.booked.won << " (hits: " << totals.booked.hits << ")\n"
        << "Net loss:      " << s.Gesamteinsatz << '\n'
        << "Balance:       " << s.Saldo << " (initial balance: " << s.Anfangssaldo << ")\n";
}

}  // namespace quintaro::replay
