#include "tools/lab/backtest_figures.h"

#include <cmath>

namespace quintaro::lab {
namespace {

// The 95% point of the chi-square distribution with one degree of freedom.
constexpr double kChiSquare95 = 3.841458820694124;
constexpr double kPayout = 36.0;
constexpr int kBisections = 100;

// The log-likelihood of a hit chance q per unit staked, given how many
// coups of each stake hit and missed.
class LikelihoodOfHits {
public:
    explicit LikelihoodOfHits(const BacktestFigures& f) : m_f(f) {
        for (std::size_t stake = 1; stake < f.coupsWithStake.size(); ++stake) {
            if (f.coupsWithStake.at(stake) > 0) {
                m_largestStake = static_cast<double>(stake);
            }
        }
    }

    // The largest q a stake allows: a coup with s units cannot hit with a
    // chance above 1.
    [[nodiscard]] double highest() const { return 1.0 / m_largestStake; }

    double operator()(double q) const {
        double sum = 0.0;
        for (std::size_t stake = 1; stake < m_f.coupsWithStake.size(); ++stake) {
            const auto hits = static_cast<double>(m_f.hitsWithStake.at(stake));
            const auto misses = static_cast<double>(m_f.coupsWithStake.at(stake)) - hits;
            const double p = static_cast<double>(stake) * q;
            sum += (hits > 0 ? hits * std::log(p) : 0.0) +
                   (misses > 0 ? misses * std::log1p(-std::min(p, 1.0)) : 0.0);
        }
        return sum;
    }

    // The q of the highest likelihood: where its slope, which falls as q
    // grows, crosses zero.
    [[nodiscard]] double mostLikely() const {
        double low = 0.0;
        double high = highest();
        if (slope(high) >= 0.0) {
            return high;
        }
        for (int step = 0; step < kBisections; ++step) {
            const double middle = (low + high) / 2.0;
            (slope(middle) > 0.0 ? low : high) = middle;
        }
        return (low + high) / 2.0;
    }

private:
    [[nodiscard]] double slope(double q) const {
        double sum = 0.0;
        for (std::size_t stake = 1; stake < m_f.coupsWithStake.size(); ++stake) {
            const auto hits = static_cast<double>(m_f.hitsWithStake.at(stake));
            const auto misses = static_cast<double>(m_f.coupsWithStake.at(stake)) - hits;
            const auto s = static_cast<double>(stake);
            sum += (hits > 0 ? hits / q : 0.0) - (misses > 0 ? misses * s / (1.0 - s * q) : 0.0);
        }
        return sum;
    }

    const BacktestFigures& m_f;
    double m_largestStake = 1.0;
};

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
    for (std::size_t stake = 0; stake < coupsWithStake.size(); ++stake) {
        coupsWithStake.at(stake) += other.coupsWithStake.at(stake);
        hitsWithStake.at(stake) += other.hitsWithStake.at(stake);
    }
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
    // Each unit staked on a coup is one number bet, which hits with some
    // chance q (1/37 on a fair wheel): a coup with s units on it hits with
    // chance s*q, and the return per unit staked is 36q - 1. Whatever a
    // system stakes, the spin that judges a coup is independent of the stake
    // on it, so the likelihood of q is the product over the coups of s*q for
    // a hit and 1 - s*q for a miss, however the stakes followed the spins
    // before. The interval holds every q whose likelihood is within the 95%
    // point of the chi-square with one degree of freedom of the best q's
    // (a likelihood-ratio interval). Unlike an interval from a normal
    // approximation it stays right where a system stakes less after a hit,
    // as twin tracking does, and it never leaves what a return can be.
    const LikelihoodOfHits likelihood(*this);
    const double best = likelihood.mostLikely();
    const double drop = kChiSquare95 / 2.0;
    const double floor = likelihood(best) - drop;
    const auto boundary = [&](double inside, double outside) {
        if (likelihood(outside) >= floor) {
            return outside;
        }
        for (int step = 0; step < kBisections; ++step) {
            const double middle = (inside + outside) / 2.0;
            (likelihood(middle) >= floor ? inside : outside) = middle;
        }
        return inside;
    };
    const double qLow = boundary(best, 0.0);
    const double qHigh = boundary(best, likelihood.highest());
    return ConfidenceInterval{kPayout * qLow - 1.0, kPayout * qHigh - 1.0};
}

double BacktestFigures::meanFinalBalance() const {
    if (sessions == 0) {
        return 0.0;
    }
    return static_cast<double>(finalBalanceSum) / static_cast<double>(sessions);
}

}  // namespace quintaro::lab
