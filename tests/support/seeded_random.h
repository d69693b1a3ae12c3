#pragma once

// The tests' one source of chance: a seeded SplitMix64 stream, which gives
// the same numbers on every platform, unlike the standard distributions.

#include "common/split_mix64.h"

namespace quintaro::testing {

using SeededRandom = SplitMix64;

}  // namespace quintaro::testing
