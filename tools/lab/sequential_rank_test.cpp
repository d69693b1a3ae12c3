/*
 * RankResult counts draws below, equal to and above the observed result, and derives its
 * percentile, p-value and side of chance from those counts. SequentialRankTest feeds it draws
 * through add() until done() finds the stopping rule met.
 */
#include "tools/lab/sequential_rank_test.h"

#include <algorithm>

namespace quintaro::lab {

double RankResult::percentile() const {
    if (draws == 0) {
        return 0.0;
    }
    return 100.0 * (static_cast<double>(below) + 0.5 * static_cast<double>(ties)) /
           static_cast<double>(draws);
}

double RankResult::twoSidedP() const {
    if (draws == 0) {
        return 1.0;
    }
    const auto atLeast = static_cast<double>(above + ties);
    const auto atMost = static_cast<double>(below + ties);
    const auto n = static_cast<double>(draws);
    const double rarer = std::min(atLeast, atMost);
    // Stopped early after 30 draws with 10 on the rarer side gives 10/30. All 999 drawn with 0 as
    // far out gives 1/1000, so 0.002 two-sided. Either way the result is capped at 1.
    const double oneSided = stoppedEarly ? rarer / n : (rarer + 1.0) / (n + 1.0);
    return std::min(1.0, 2.0 * oneSided);
}

int RankResult::sideOfChance() const {
    if (twoSidedP() >= kBeyondChanceLevel) {
        return 0;
    }
    // Fewer draws at or above than at or below puts the observed result high, hence +1.
    return above + ties < below + ties ? 1 : -1;
}

bool SequentialRankTest::done() const {
    const RankResult& r = m_result;
    return r.draws >= m_most || (r.above + r.ties >= kEnough && r.below + r.ties >= kEnough);
}

void SequentialRankTest::add(std::int64_t drawn) {
    if (done()) {
        return;
    }
    RankResult& r = m_result;
    ++r.draws;
    if (drawn < m_observed) {
        ++r.below;
    } else if (drawn > m_observed) {
        ++r.above;
    } else {
        ++r.ties;
    }
    // This is true only when the kEnough rule, not the cap on draws, ended the test. A draw that
    // reaches m_most counts as not early, so twoSidedP() uses (g + 1)/(n + 1).
    r.stoppedEarly = done() && r.draws < m_most;
}

}  // namespace quintaro::lab
