#pragma once

// The longest block of spins that a run's records hold twice: anywhere in a
// file, or in two files. A wheel repeats short blocks by chance, and the
// data check weighs the longest found against that; a record pasted twice,
// the same file given twice or a block copied further on shows as a block
// far longer than chance makes.
//
// Short runs are searched exhaustively, every lag at every place. Long ones
// would take too long that way, so the search looks only at anchors: of
// every kWindow neighbouring places, the one whose next few spins (a key)
// hash lowest. Two copies of a block at least surelyFoundFrom() spins long
// hold their windows alike and so choose the same anchors at the same
// offsets; anchors with the same key are paired and each pair is stretched
// both ways to the whole block. To keep memory near flat the anchors are
// kept as one-byte gaps between their places, and paired in several passes,
// each holding only the anchors of one range of keys: together at most two
// bytes a spin whatever the spins, under one on fair spins.

#include <cstdint>

#include "tools/lab/run_control.h"
#include "tools/lab/spin_store.h"

namespace quintaro::lab {

struct RepeatedBlock {
    std::int64_t length = 0;  // 0 when none was found
    std::int64_t first = 0;   // the store position of the earlier copy
    std::int64_t second = 0;  // and of the later one

    bool operator==(const RepeatedBlock&) const = default;
};

struct RepeatedBlockSearch {
    RepeatedBlock longest;
    // Every repeated block at least this long is found; a shorter one may
    // be missed.
    std::int64_t surelyFoundFrom = 1;
};

enum class RepeatSearchMethod { Fitting, Exhaustive, Anchored };

// Looks at `control` every so often and ends with RunCancelled when asked.
[[nodiscard]] RepeatedBlockSearch findRepeatedBlocks(
    const SpinStore& store, const RunControl& control,
    RepeatSearchMethod method = RepeatSearchMethod::Fitting);

}  // namespace quintaro::lab
