/*
 * SessionTally updates one BacktestFigures coup by coup through add(). Alongside it, the tally
 * keeps the running balance, its peak and the current losing run. figures() folds the current
 * balance into a copy of those figures.
 */
#pragma once

// Keeps the figures of one session coup by coup, in constant memory.

#include <algorithm>
#include <cstdint>

#include "tools/lab/backtest_figures.h"
#include "tools/lab/coup_record.h"

namespace quintaro::lab {

class SessionTally {
public:
    explicit SessionTally(std::int64_t initialBalance);

    void add(const CoupRecord& coup) {
        const std::int64_t stake = coup.stake;
        m_figures.booked.book(stake, coup.win);
        // Only staked coups count per stake and in losing runs, so a coup without a stake leaves a
        // losing run unbroken.
        if (stake > 0) {
            const auto s = static_cast<std::size_t>(stake);
            ++m_figures.coupsWithStake.at(s);
            m_figures.hitsWithStake.at(s) += coup.win > 0 ? 1 : 0;
            ++m_figures.spinsWithBet;
            m_losingRun = coup.win > 0 ? 0 : m_losingRun + 1;
            m_figures.longestLosingRun = std::max(m_figures.longestLosingRun, m_losingRun);
        }
        m_balance = coup.balance;
        m_peak = std::max(m_peak, m_balance);
        // Drawdown is the fall from the highest balance so far: a peak of 120 and a balance of 90
        // give 30.
        m_figures.largestDrawdown = std::max(m_figures.largestDrawdown, m_peak - m_balance);
        m_figures.lowestBalance = std::min(m_figures.lowestBalance, m_balance);
        // Ruin is the first coup at or below 0 and is recorded once. A session that started at 0
        // or below is never counted as ruined.
        if (m_balance <= 0 && m_figures.earliestRuin == 0 && m_startedAbove0) {
            m_figures.earliestRuin = coup.coup;
            m_figures.sessionsRuined = 1;
        }
    }

    // The figures of the session so far, its final balance the current one.
    [[nodiscard]] BacktestFigures figures() const;

private:
    BacktestFigures m_figures;
    std::int64_t m_balance;
    std::int64_t m_peak;
    std::int64_t m_losingRun = 0;
    bool m_startedAbove0;
};

}  // namespace quintaro::lab
