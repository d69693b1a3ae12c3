#pragma once

// The figures of a backtest or simulation over one or more sessions.
//
// Every stored figure is an integer: sums, extremes and counts. Merging two
// sets of figures is therefore exact and independent of order, which is what
// makes a parallel simulation give the same result on any number of threads.
// The ratios are derived when asked for.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/stake_tally.h"

namespace quintaro::lab {

// The house edge of single-zero roulette on a straight-up bet: 1/37.
inline constexpr double kHouseEdge = 1.0 / 37.0;
// The most a unit staked can bring back net: 35, when it hits.
inline constexpr double kBestReturn = 35.0;
// An interval of the return is given from this many units staked on: at the
// house edge they bring ten hits on average. Fewer bets than that say too
// little for an interval that holds what it claims.
inline constexpr std::int64_t kLeastUnitsForAnInterval = 370;

struct ConfidenceInterval {
    double low = 0.0;
    double high = 0.0;

    [[nodiscard]] bool contains(double value) const { return low <= value && value <= high; }
};

struct BacktestFigures {
    std::int64_t sessions = 0;
    // Every spin is a coup booked, with or without a bet.
    StakeTally booked;
    std::int64_t spinsWithBet = 0;
    // Bets lost one after another; coups without a bet neither extend nor end a run.
    std::int64_t longestLosingRun = 0;
    // The largest fall of the balance from its highest point before.
    std::int64_t largestDrawdown = 0;
    std::int64_t lowestBalance = std::numeric_limits<std::int64_t>::max();
    std::int64_t finalBalanceSum = 0;
    std::int64_t lowestFinalBalance = std::numeric_limits<std::int64_t>::max();
    std::int64_t highestFinalBalance = std::numeric_limits<std::int64_t>::min();
    // Sessions whose balance reached zero from a positive initial balance, and
    // the earliest spin of a session at which one did (0: none did).
    std::int64_t sessionsRuined = 0;
    std::int64_t earliestRuin = 0;
    // The coups with a stake of s units, and those of them that hit, for
    // s = 1 to 37: what the interval of the return is made from.
    std::array<std::int64_t, 38> coupsWithStake{};
    std::array<std::int64_t, 38> hitsWithStake{};

    void merge(const BacktestFigures& other);

    [[nodiscard]] std::int64_t spins() const { return booked.coups; }
    [[nodiscard]] std::int64_t net() const { return booked.net(); }
    // Net result per unit staked; nothing when no unit was staked.
    [[nodiscard]] std::optional<double> returnPerUnit() const;
    // 95% interval of the return per unit staked, a likelihood-ratio
    // interval (see the .cpp); nothing when fewer than
    // kLeastUnitsForAnInterval were staked.
    [[nodiscard]] std::optional<ConfidenceInterval> returnInterval() const;
    // What the turnover loses on average at the house edge.
    [[nodiscard]] double expectedLoss() const {
        return static_cast<double>(booked.staked) * kHouseEdge;
    }
    [[nodiscard]] double meanFinalBalance() const;

    bool operator==(const BacktestFigures&) const = default;
};

}  // namespace quintaro::lab
