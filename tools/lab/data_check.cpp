#include "tools/lab/data_check.h"

#include <cmath>

namespace quintaro::lab {
namespace {

constexpr double kNumbers = 37.0;

// The chance that a fair wheel of `spins` spins has a run of at least
// `length` identical numbers somewhere: each spin starts one with chance
// 36/37 * 37^-(length-1).
double runChanceAnywhere(std::int64_t length, std::int64_t spins) {
    if (length <= 1) {
        return 1.0;
    }
    const double perPlace =
        (kNumbers - 1.0) / kNumbers * std::pow(kNumbers, 1.0 - static_cast<double>(length));
    return chanceAnywhere(perPlace, static_cast<double>(spins - length + 1));
}

// The chance that a block of at least `length` numbers repeats the block
// right before it somewhere: each place holds such a block with chance
// 37^-length, and the longer blocks add 1/36 of that.
double repeatChanceAnywhere(std::int64_t length, std::int64_t spins) {
    if (length == 0) {
        return 1.0;
    }
    const double perPlace = std::pow(kNumbers, -static_cast<double>(length)) * kNumbers / 36.0;
    return chanceAnywhere(perPlace, static_cast<double>(spins - 2 * length + 1));
}

}  // namespace

bool DataCheckResult::anyFails() const {
    return uniformityFails() || repeatFails(0) || repeatFails(1) || repeatFails(2) || runFails() ||
           repeatedBlockFails();
}

bool DataCheckResult::recentNumbersFavoured() const {
    for (std::size_t i = 0; i < repeats.size(); ++i) {
        if (repeatFails(i) && repeats.at(i).z() > 0.0) {
            return true;
        }
    }
    return false;
}

DataCheckResult DataCheck::result(const SuspiciousRecordCheck& suspicious) const {
    DataCheckResult r;
    r.spins = m_spins;
    if (m_spins > 0) {
        const double expected = static_cast<double>(m_spins) / kNumbers;
        for (const std::int64_t count : m_counts) {
            const double d = static_cast<double>(count) - expected;
            r.chiSquare += d * d / expected;
        }
        r.uniformityP = chiSquarePValue(r.chiSquare, 36);
    }
    for (std::size_t i = 0; i < r.repeats.size(); ++i) {
        const auto lag = static_cast<std::int64_t>(i) + 1;
        r.repeats.at(i) = {static_cast<int>(lag), std::max<std::int64_t>(0, m_spins - lag),
                           m_repeats.at(i)};
    }
    r.longestRun = suspicious.longestRun();
    r.runChanceAnywhere = runChanceAnywhere(r.longestRun.length, m_spins);
    r.longestRepeat = suspicious.longestRepeat();
    r.repeatChanceAnywhere = repeatChanceAnywhere(r.longestRepeat.length, m_spins);
    return r;
}

}  // namespace quintaro::lab
