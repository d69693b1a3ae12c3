#pragma once

// SplitMix64: a generator of 64-bit words defined by integer arithmetic
// alone, so that a seed gives the same words on every platform and with
// every standard library. The lab's fair tables and shuffles and the tests'
// random records all draw from it.

#include <cstdint>
#include <limits>

namespace quintaro {

class SplitMix64 {
public:
    explicit constexpr SplitMix64(std::uint64_t state) : m_state(state) {}

    constexpr std::uint64_t next() {
        m_state += kGoldenGamma;
        return mix(m_state);
    }

    // A uniform number 0..bound-1 (bound > 0): words that fall into the
    // incomplete last block of 2^64 are drawn again, so that no value is
    // favoured.
    constexpr std::uint64_t below(std::uint64_t bound) {
        constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t limit = kMost - ((kMost % bound) + 1) % bound;
        std::uint64_t word = next();
        while (word > limit) {
            word = next();
        }
        return word % bound;
    }

    // The finaliser: a bijection of 64-bit words that spreads every input
    // bit over every output bit.
    static constexpr std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27U)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31U);
    }

    static constexpr std::uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;

private:
    std::uint64_t m_state;
};

}  // namespace quintaro
