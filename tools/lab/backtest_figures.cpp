#include "tools/lab/backtest_figures.h"

#include <cmath>

namespace quintaro::lab {
namespace {

constexpr double kZ95 = 1.959963984540054;
constexpr double kPayout = 36.0;

}  // namespace

void BacktestFigures::merge(const BacktestFigures& other) {
    sessions += other.sessions;
    booked.merge(other.booked);
    spinsWithBet += other.spinsWithBet;
    longestLosingRun = std::max(longestLosingRun, other.longestLosingRun);
    largestDrawdown = std::max(largestDrawdown, other.largestDrawdown);
    lowestBalance = std::min(lowestBalance, other.lowestBalance);
    finalBalanceSum += other.finalBalanceSum;
    lowestFinalBalance = std::min(lowestFinalBalance, other.lowestFinalBalance);
    highestFinalBalance = std::max(highestFinalBalance, other.highestFinalBalance);
    sessionsRuined += other.sessionsRuined;
    if (other.earliestRuin > 0) {
        earliestRuin =
            earliestRuin > 0 ? std::min(earliestRuin, other.earliestRuin) : other.earliestRuin;
    }
    sumStakeSquared += other.sumStakeSquared;
}

std::optional<double> BacktestFigures::returnPerUnit() const {
    if (booked.staked == 0) {
        return std::nullopt;
    }
    return static_cast<double>(net()) / static_cast<double>(booked.staked);
}

std::optional<ConfidenceInterval> BacktestFigures::returnInterval() const {
    if (booked.staked < kLeastUnitsForAnInterval) {
        return std::nullopt;
    }
    // Each unit staked on a coup is a number bet: it hits with some chance q
    // per unit (1/37 on a fair wheel), a coup with stake s with chance s*q,
    // and the return per unit staked is 36q - 1. Whatever the systems stake,
    // the spin that judges a coup is independent of the stake on it, so the
    // hits H over S units vary about q*S by sum(s*q*(1 - s*q)) = q*S - q^2*T,
    // with T the sum of the squared stakes. The interval holds the q for which
    // H lies within 1.96 of those standard deviations (a Wilson score
    // interval): the roots of (H - qS)^2 = z^2 (qS - q^2 T). It never leaves
    // what a return can be: from -1 (no hit, q = 0) to 35.
    const auto hits = static_cast<double>(booked.hits);
    const auto s = static_cast<double>(booked.staked);
    const auto t = static_cast<double>(sumStakeSquared);
    const double z2 = kZ95 * kZ95;
    const double a = s * s + z2 * t;
    const double b = 2.0 * hits * s + z2 * s;
    const double discriminant = std::max(0.0, b * b - 4.0 * a * hits * hits);
    const double qLow = (b - std::sqrt(discriminant)) / (2.0 * a);
    const double qHigh = (b + std::sqrt(discriminant)) / (2.0 * a);
    // Where every coup hit or none did, the estimate is a root itself; the
    // interval keeps it whatever the rounding of the roots.
    const double estimate = *returnPerUnit();
    return ConfidenceInterval{std::max(-1.0, std::min(estimate, kPayout * qLow - 1.0)),
                              std::min(kBestReturn, std::max(estimate, kPayout * qHigh - 1.0))};
}

double BacktestFigures::meanFinalBalance() const {
    if (sessions == 0) {
        return 0.0;
    }
    return static_cast<double>(finalBalanceSum) / static_cast<double>(sessions);
}

}  // namespace quintaro::lab
