#include "tools/lab/balance_trace.h"

#include <algorithm>

namespace quintaro::lab {

void BalanceTrace::add(std::int64_t coup, std::int64_t balance, std::int64_t stake) {
    m_staked += stake;
    const double expected =
        static_cast<double>(m_initialBalance) - static_cast<double>(m_staked) / 37.0;
    if (!m_spans.empty()) {
        BalanceSpan& span = m_spans.back();
        if (span.lastCoup - span.firstCoup + 1 < m_coupsPerSpan) {
            span.lastCoup = coup;
            span.low = std::min(span.low, balance);
            span.high = std::max(span.high, balance);
            span.last = balance;
            span.expected = expected;
            return;
        }
    }
    if (m_spans.size() == kMostSpans) {
        mergeNeighbours();
    }
    m_spans.push_back({coup, coup, balance, balance, balance, expected});
}

void BalanceTrace::mergeNeighbours() {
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
