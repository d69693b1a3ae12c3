/*
 * Tests BalanceTrace on balances with known extremes. While there is room it keeps one span per
 * coup. Past kMostSpans it merges neighbours into fewer spans that stay contiguous and keep each
 * span's lowest and highest balance. spanAt finds the span covering a coup and returns null
 * outside the traced coups.
 */
#include "tools/lab/balance_trace.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quintaro::lab {
namespace {

TEST(BalanceTrace, keepsEveryCoupWhileThereIsRoom) {
    BalanceTrace trace(1000);
    trace.add(1, 995, 5);
    trace.add(2, 1031, 1);
    ASSERT_EQ(trace.spans().size(), 2U);
    EXPECT_EQ(trace.spans()[1].last, 1031);
    EXPECT_EQ(trace.coups(), 2);
}

TEST(BalanceTrace, mergesNeighboursWithoutLosingExtremes) {
    BalanceTrace trace(0);
    // Ten times the span limit forces repeated merging, and the extra 3 keeps the count off a
    // multiple of ten.
    const std::int64_t coups = 10 * static_cast<std::int64_t>(BalanceTrace::kMostSpans) + 3;
    for (std::int64_t coup = 1; coup <= coups; ++coup) {
        // One deep dip and one high peak somewhere in the middle.
        const std::int64_t balance = coup == 5000 ? -777 : coup == 7000 ? 888 : coup % 10;
        trace.add(coup, balance, 1);
    }
    const auto& spans = trace.spans();
    EXPECT_LE(spans.size(), BalanceTrace::kMostSpans);
    EXPECT_EQ(spans.front().firstCoup, 1);
    EXPECT_EQ(trace.coups(), coups);
    // Because coups is 10k + 3, the final balance is coups % 10 = 3.
    EXPECT_EQ(spans.back().last, coups % 10);
    for (std::size_t i = 1; i < spans.size(); ++i) {
        // Consecutive spans must neither overlap nor leave a gap.
        EXPECT_EQ(spans[i].firstCoup, spans[i - 1].lastCoup + 1);
    }
    const auto lowest = std::min_element(spans.begin(), spans.end(),
                                         [](auto& a, auto& b) { return a.low < b.low; });
    const auto highest = std::max_element(spans.begin(), spans.end(),
                                          [](auto& a, auto& b) { return a.high < b.high; });
    EXPECT_EQ(lowest->low, -777);
    EXPECT_TRUE(lowest->firstCoup <= 5000 && 5000 <= lowest->lastCoup);
    EXPECT_EQ(highest->high, 888);
}

TEST(BalanceTrace, findsTheSpanOfEveryCoup) {
    BalanceTrace trace(0);
    const std::int64_t coups = 3 * static_cast<std::int64_t>(BalanceTrace::kMostSpans) + 1;
    for (std::int64_t coup = 1; coup <= coups; ++coup) {
        trace.add(coup, coup, 1);
    }
    // Checks the first coup, the second, one in the middle and the last, so both edges and a
    // merged interior are covered.
    for (const std::int64_t coup : {std::int64_t{1}, std::int64_t{2}, coups / 2, coups}) {
        const BalanceSpan* span = trace.spanAt(coup);
        ASSERT_NE(span, nullptr) << "coup " << coup;
        EXPECT_LE(span->firstCoup, coup);
        EXPECT_GE(span->lastCoup, coup);
    }
    // Coup 0 precedes the first coup and coups + 1 follows the last, so neither lies in any span.
    EXPECT_EQ(trace.spanAt(0), nullptr);
    EXPECT_EQ(trace.spanAt(coups + 1), nullptr);
}

}  // namespace
}  // namespace quintaro::lab
