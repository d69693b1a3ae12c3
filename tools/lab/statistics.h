#pragma once

// The tests of chance the lab's reports rest on.

#include <cstdint>

namespace quintaro::lab {

// The chance of a chi-square statistic at least this large with this many
// degrees of freedom, when the hypothesis tested holds.
[[nodiscard]] double chiSquarePValue(double statistic, int degreesOfFreedom);

// The two-sided p-value of a standard normal score z.
[[nodiscard]] double twoSidedPValue(double z);

// The chance that a thing that has chance `chancePerPlace` at each of
// `places` places happens at least once, the places taken as independent.
[[nodiscard]] double chanceAnywhere(double chancePerPlace, double places);

// Repeats of the number `lag` spins before, out of `pairs` pairs of spins,
// against the 1/37 of a fair wheel.
struct RepeatTest {
    int lag = 1;
    std::int64_t pairs = 0;
    std::int64_t repeats = 0;
    [[nodiscard]] double rate() const;
    [[nodiscard]] double z() const;
    [[nodiscard]] double pValue() const;
};

}  // namespace quintaro::lab
