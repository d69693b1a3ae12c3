/*
 * Records a session's balance as spans of consecutive coups. Each span keeps the lowest, highest
 * and last balance, and the house-edge balance at its end. add and append both feed addSpan, which
 * folds a coup into the last span while that span stays within the current width. Otherwise
 * addSpan starts a new span, first halving the spans with mergeNeighbours when kMostSpans are in
 * use. Spans stay in coup order, which spanAt's binary search relies on.
 */
#include "tools/lab/balance_trace.h"

#include <algorithm>

namespace quintaro::lab {

void BalanceTrace::add(std::int64_t coup, std::int64_t balance, std::int64_t stake) {
    m_staked += stake;
    // With an initial balance of 1000 and 74 units staked so far, the expected balance is 998.
    const double expected =
        static_cast<double>(m_initialBalance) - static_cast<double>(m_staked) / 37.0;
    addSpan({coup, coup, balance, balance, balance, expected});
}

void BalanceTrace::append(const BalanceTrace& session) {
    const std::int64_t coupsBefore = coups();
    // A later session's balances are shifted by this trace's net so far, and its expected line is
    // lowered by what this trace has already lost at the edge. When both traces start from the
    // same initial balance, this carries one purse on. m_staked grows only after the loop, so that
    // lostBefore covers earlier coups alone.
    const std::int64_t netBefore = lastBalance() - m_initialBalance;
    const double lostBefore = static_cast<double>(m_staked) / 37.0;
    for (const BalanceSpan& span : session.m_spans) {
        addSpan({span.firstCoup + coupsBefore, span.lastCoup + coupsBefore, span.low + netBefore,
                 span.high + netBefore, span.last + netBefore, span.expected - lostBefore});
    }
    m_staked += session.m_staked;
}

const BalanceSpan* BalanceTrace::spanAt(std::int64_t coup) const {
    // Finds the first span ending at or after coup. A coup before that span's first coup, or past
    // the last span, has no span.
    const auto span = std::ranges::lower_bound(m_spans, coup, {}, &BalanceSpan::lastCoup);
    if (span == m_spans.end() || coup < span->firstCoup) {
        return nullptr;
    }
    return &*span;
}

void BalanceTrace::addSpan(const BalanceSpan& added) {
    if (!m_spans.empty()) {
        BalanceSpan& span = m_spans.back();
        // Folds the coup in while the span would still cover at most m_coupsPerSpan coups. At
        // width 2, a span from coup 5 takes coup 6 (2 coups) but not coup 7 (3 coups).
        if (added.lastCoup - span.firstCoup + 1 <= m_coupsPerSpan) {
            span.lastCoup = added.lastCoup;
            span.low = std::min(span.low, added.low);
            span.high = std::max(span.high, added.high);
            span.last = added.last;
            span.expected = added.expected;
            return;
        }
    }
    if (m_spans.size() == kMostSpans) {
        mergeNeighbours();
    }
    m_spans.push_back(added);
}

void BalanceTrace::mergeNeighbours() {
    // This runs only at exactly kMostSpans spans. Writing slot i never overwrites a pair still to
    // be read, since later pairs start at 2i+2.
    for (std::size_t i = 0; i < kMostSpans / 2; ++i) {
        const BalanceSpan& first = m_spans[2 * i];
        const BalanceSpan& second = m_spans[2 * i + 1];
        m_spans[i] = {first.firstCoup,
                      second.lastCoup,
                      std::min(first.low, second.low),
                      std::max(first.high, second.high),
                      second.last,
                      second.expected};
    }
    m_spans.resize(kMostSpans / 2);
    m_coupsPerSpan *= 2;
}

}  // namespace quintaro::lab
