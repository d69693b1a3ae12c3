#include "tools/lab/spin_generator.h"

namespace quintaro::lab {

// Mixing each part before combining it keeps neighbouring seeds and indexes
// from giving overlapping streams.
SpinGenerator::SpinGenerator(std::uint64_t seed, SpinPurpose purpose, std::uint64_t index)
    : m_words(SplitMix64::mix(
          SplitMix64::mix(seed) ^
          SplitMix64::mix(static_cast<std::uint64_t>(purpose) * SplitMix64::kGoldenGamma +
                          index))) {}

}  // namespace quintaro::lab
