/*
 * Starts a one-session tally at the initial balance. Its figures report the current balance as the
 * session's only final balance.
 */
#include "tools/lab/session_tally.h"

namespace quintaro::lab {

SessionTally::SessionTally(std::int64_t initialBalance)
    : m_balance(initialBalance), m_peak(initialBalance), m_startedAbove0(initialBalance > 0) {
    m_figures.sessions = 1;
    m_figures.lowestBalance = initialBalance;
}

BacktestFigures SessionTally::figures() const {
    BacktestFigures figures = m_figures;
    // Sum, lowest and highest are the same single balance, since the tally covers one session.
    figures.finalBalanceSum = m_balance;
    figures.lowestFinalBalance = m_balance;
    figures.highestFinalBalance = m_balance;
    return figures;
}

}  // namespace quintaro::lab
