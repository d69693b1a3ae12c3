#pragma once

// A reproducible permanence for soak tests and benchmarks: spins 0 to 36,
// uniformly drawn from a fixed seed, already written as the text a player
// types, so that no formatting happens while the spins are replayed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/session_state.h"
#include "tests/support/seeded_random.h"

namespace quintaro::testing {

inline std::vector<std::string> randomPermanence(std::size_t spins, std::uint64_t seed) {
    SeededRandom random(seed);
    std::vector<std::string> texts;
    texts.reserve(spins);
    for (std::size_t i = 0; i < spins; ++i) {
        texts.push_back(std::to_string(random.below(kNumberCount)));
    }
    return texts;
}

}  // namespace quintaro::testing
