#pragma once

// The tests' one source of chance: a seeded SplitMix64 stream, which gives
// the same numbers on every platform, unlike the standard distributions.

#include <cstdint>
#include <limits>

namespace quintaro::testing {

class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next() {
        m_state += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = m_state;
        z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31U);
    }

    // A uniform number 0..bound-1: draws that fall into the incomplete last
    // block of 2^64 are rejected, so no value is favoured.
    std::uint64_t below(std::uint64_t bound) {
        const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t limit = max - ((max % bound) + 1) % bound;
        std::uint64_t x = next();
        while (x > limit) {
            x = next();
        }
        return x % bound;
    }

private:
    std::uint64_t m_state;
};

}  // namespace quintaro::testing
