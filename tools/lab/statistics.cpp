/*
 * Computes p-values for the lab's tests of chance. Chi-square tails come from the regularized
 * upper incomplete gamma function and two-sided normal tails from erfc. It also gives the chance
 * that an event happens at least once over many places, and a binomial z-score for repeats
 * measured against a fair wheel's 1/37.
 */
#include "tools/lab/statistics.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace quintaro::lab {
namespace {

constexpr double kNumberChance = 1.0 / 37.0;

}  // namespace

double chiSquarePValue(double statistic, int degreesOfFreedom) {
    if (statistic <= 0.0) {
        return 1.0;
    }
    // The chi-square survival function with k degrees of freedom at x is gamma_q(k/2, x/2).
    return boost::math::gamma_q(degreesOfFreedom / 2.0, statistic / 2.0);
}

double twoSidedPValue(double z) {
    // erfc(|z|/√2) equals 2(1 − Φ(|z|)), so z = 1.96 gives about 0.05.
    return std::erfc(std::abs(z) / std::sqrt(2.0));
}

double chanceAnywhere(double chancePerPlace, double places) {
    if (places <= 0.0) {
        return 0.0;
    }
    // 1 - (1 - p)^n without losing a tiny p to rounding.
    return -std::expm1(places * std::log1p(-chancePerPlace));
}

double RepeatTest::rate() const {
    return pairs > 0 ? static_cast<double>(repeats) / static_cast<double>(pairs) : 0.0;
}

double RepeatTest::z() const {
    if (pairs == 0) {
        return 0.0;
    }
    const auto n = static_cast<double>(pairs);
    const double expected = n * kNumberChance;
    // For example, 3700 pairs expect 100 repeats with a spread of sqrt(3700 · 1/37 · 36/37) ≈
    // 9.86, so 120 repeats give z ≈ 2.03.
    return (static_cast<double>(repeats) - expected) /
           std::sqrt(n * kNumberChance * (1.0 - kNumberChance));
}

double RepeatTest::pValue() const {
    return twoSidedPValue(z());
}

}  // namespace quintaro::lab
