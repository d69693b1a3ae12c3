#pragma once

// Spins of a fair single-zero wheel from a seed, the same on every platform.
//
// The words come from SplitMix64, and a word becomes a number 0..36 by
// rejection sampling, so no standard-library distribution (whose output
// differs between implementations) takes part. Every simulated session,
// fair table and shuffle has its own stream, picked by its purpose and
// index, so that a result never depends on which thread ran which session.

#include <cstdint>

#include "common/split_mix64.h"

namespace quintaro::lab {

// What a stream of spins is for; streams of different purposes never overlap.
enum class SpinPurpose : std::uint64_t { SimulatedSession = 1, FairTable = 2, Shuffle = 3 };

class SpinGenerator {
public:
    SpinGenerator(std::uint64_t seed, SpinPurpose purpose, std::uint64_t index);

    // The next spin, 0 to 36, each with chance 1/37.
    int next() { return static_cast<int>(m_words.below(37)); }

    // A uniform number 0..bound-1, for shuffling.
    std::uint64_t below(std::uint64_t bound) { return m_words.below(bound); }

private:
    SplitMix64 m_words;
};

}  // namespace quintaro::lab
