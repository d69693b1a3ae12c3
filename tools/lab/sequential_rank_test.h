#pragma once

// Where an observed result falls among results drawn by chance (fair
// tables, or shuffles of the record), with a sequential rule that stops as
// soon as the answer is plain.
//
// After Besag and Clifford (1991): draws are taken one by one until at
// least kEnough of them came out as high as the observed result or higher
// and kEnough as low or lower, which a result in the middle of chance's
// range reaches after some twenty draws, or until the most allowed. A
// result beyond chance on one side never collects kEnough there, so it is
// weighed against every draw. The p-value is valid either way: h/l when the
// rule stopped after l draws with h on the rarer side, (g + 1)/(n + 1) when
// all n were drawn and g were as far out. Two-sided: twice the rarer side.

#include <cstdint>

namespace quintaro::lab {

// The two-sided level below which a result lies beyond chance: the band of
// chance is the middle 95% (2.5th to 97.5th percentile).
inline constexpr double kBeyondChanceLevel = 0.05;

struct RankResult {
    std::int64_t draws = 0;
    std::int64_t below = 0;  // draws lower than the observed result
    std::int64_t ties = 0;
    std::int64_t above = 0;
    bool stoppedEarly = false;

    // The share of draws below the observed result, ties counted half, in percent.
    [[nodiscard]] double percentile() const;
    // Whether the draws cannot resolve the percentile on either end: no
    // draw was as high (or as low) as the observed result.
    [[nodiscard]] bool aboveAll() const { return draws > 0 && ties + above == 0; }
    [[nodiscard]] bool belowAll() const { return draws > 0 && ties + below == 0; }
    [[nodiscard]] double twoSidedP() const;
    // -1 beyond chance below, +1 above, 0 within.
    [[nodiscard]] int sideOfChance() const;

    bool operator==(const RankResult&) const = default;
};

class SequentialRankTest {
public:
    static constexpr std::int64_t kEnough = 10;

    SequentialRankTest(std::int64_t observed, std::int64_t most)
        : m_observed(observed), m_most(most) {}

    [[nodiscard]] bool done() const;
    // Takes the next draw; draws after done() are ignored.
    void add(std::int64_t drawn);
    [[nodiscard]] RankResult result() const { return m_result; }

private:
    std::int64_t m_observed;
    std::int64_t m_most;
    RankResult m_result;
};

}  // namespace quintaro::lab
