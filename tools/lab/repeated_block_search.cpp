#include "tools/lab/repeated_block_search.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <map>
#include <vector>

#include "common/split_mix64.h"

namespace quintaro::lab {
namespace {

// Up to this many places every lag is compared: at most some 30 million
// comparisons, a few hundredths of a second.
constexpr std::int64_t kExhaustiveUpTo = 8192;
// Of every kWindow neighbouring places one is an anchor: on fair spins two
// in kWindow + 1.
constexpr std::int64_t kWindow = 4;
// The anchors are paired in this many ranges of their keys, or more when
// one range holds too many to keep at once.
constexpr std::uint64_t kPasses = 8;
constexpr std::int64_t kCancelCheckEvery = 1 << 16;
constexpr std::uint64_t kNoHash = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kPairedBack = 4;
constexpr std::uint8_t kLongGap = 0xFF;

// An anchor as the passes keep it: the low half of its hash above, its
// place below, so that sorted, the anchors of one key stand together in the
// order of their places. The low half, because anchors are chosen for a low
// hash: their high bits crowd towards zero, the low ones are spread evenly
// over the ranges the passes take. Two keys may share a half hash; pairing
// them finds no block, as stretch() compares the spins themselves.
std::uint64_t anchorOf(std::int64_t place, std::uint64_t hash) {
    return hash << 32U | static_cast<std::uint64_t>(place);
}
std::uint64_t keyOf(std::uint64_t anchor) {
    return anchor >> 32U;
}
std::int64_t placeOf(std::uint64_t anchor) {
    return static_cast<std::int64_t>(anchor & 0xFFFFFFFFU);
}

bool sameSpin(std::uint8_t a, std::uint8_t b) {
    return a == b && SpinStore::isSpin(a);
}

// A found block is the longest when it is longer, or as long and earlier.
void keepLonger(RepeatedBlock& longest, const RepeatedBlock& found) {
    if (found.length > longest.length ||
        (found.length == longest.length && found.length > 0 &&
         std::pair(found.first, found.second) < std::pair(longest.first, longest.second))) {
        longest = found;
    }
}

RepeatedBlockSearch searchExhaustively(const SpinStore& store) {
    std::vector<std::uint8_t> spins(static_cast<std::size_t>(store.size()));
    for (std::size_t p = 0; p < spins.size(); ++p) {
        spins[p] = store.at(static_cast<std::int64_t>(p));
    }
    RepeatedBlock longest;
    const auto size = static_cast<std::int64_t>(spins.size());
    for (std::int64_t lag = 1; lag < size; ++lag) {
        std::int64_t run = 0;
        for (std::int64_t i = lag; i < size; ++i) {
            const auto at = static_cast<std::size_t>(i);
            run = sameSpin(spins[at], spins[at - static_cast<std::size_t>(lag)]) ? run + 1 : 0;
            if (run > longest.length) {
                longest = {run, i - run + 1 - lag, i - run + 1};
            }
        }
    }
    return {longest, 1};
}

// The anchors of a store: of every kWindow neighbouring places whose next
// keyLength spins lie in one record, the one whose next spins hash lowest
// (the first of equals). Each anchor is handed over once, with its hash.
// The choice depends only on the window's spins, so two copies of a block
// choose alike; a run of one number makes every place an anchor.
class AnchorScan {
public:
    AnchorScan(const SpinStore& store, int keyLength)
        : m_store(store),
          m_keyLength(keyLength),
          m_keyMask((std::uint64_t{1} << (kBitsPerSpin * static_cast<unsigned>(keyLength))) - 1) {}

    template <class Take>
    void forEachAnchor(const RunControl& control, Take take) const {
        std::array<Candidate, kRing> window{};  // a monotone queue, as a ring
        std::size_t head = 0;
        std::size_t count = 0;
        std::int64_t lastAnchor = -1;
        // The last keyLength spins, six bits each.
        std::uint64_t key = 0;
        std::int64_t spinsInRow = 0;
        for (std::int64_t end = 0; end < m_store.size(); ++end) {
            if (end % kCancelCheckEvery == 0) {
                control.checkCancelled();
            }
            const std::uint8_t spin = m_store.at(end);
            spinsInRow = SpinStore::isSpin(spin) ? spinsInRow + 1 : 0;
            key = ((key << kBitsPerSpin) | spin) & m_keyMask;
            const std::int64_t start = end - m_keyLength + 1;
            if (start < 0) {
                continue;
            }
            const Candidate next{start, spinsInRow >= m_keyLength ? SplitMix64::mix(key) : kNoHash};
            // The queue keeps, oldest first, the places that may still be a
            // window's lowest: each hashes lower than the ones before it.
            while (count > 0 && window[(head + count - 1) % kRing].hash > next.hash) {
                --count;
            }
            window[(head + count) % kRing] = next;
            ++count;
            if (window[head].place <= start - kWindow) {
                head = (head + 1) % kRing;
                --count;
            }
            const Candidate& lowest = window[head];
            if (start >= kWindow - 1 && lowest.hash != kNoHash && lowest.place != lastAnchor) {
                lastAnchor = lowest.place;
                take(lowest.place, lowest.hash);
            }
        }
    }

    [[nodiscard]] std::int64_t surelyFoundFrom() const { return kWindow + m_keyLength - 1; }

    // The hash of the spins at an anchor, found again.
    [[nodiscard]] std::uint64_t hashAt(std::int64_t place) const {
        std::uint64_t key = 0;
        for (std::int64_t i = 0; i < m_keyLength; ++i) {
            key = (key << kBitsPerSpin) | m_store.at(place + i);
        }
        return SplitMix64::mix(key);
    }

private:
    static constexpr unsigned kBitsPerSpin = 6;
    // Room for a window and the place that joins it, rounded up to a power
    // of two so that going round costs no division.
    static constexpr std::size_t kRing = std::bit_ceil(static_cast<std::size_t>(kWindow) + 1);

    struct Candidate {
        std::int64_t place = 0;
        std::uint64_t hash = kNoHash;
    };

    const SpinStore& m_store;
    std::int64_t m_keyLength;
    std::uint64_t m_keyMask;
};

// The blocks found so far, by lag, as the stretches of their earlier copy:
// a pair of anchors inside one of them belongs to a block already known.
class KnownBlocks {
public:
    [[nodiscard]] bool covers(std::int64_t lag, std::int64_t place) const {
        const auto found = m_byLag.find(lag);
        if (found == m_byLag.end()) {
            return false;
        }
        const auto& starts = found->second;
        const auto after = starts.upper_bound(place);
        return after != starts.begin() && std::prev(after)->second > place;
    }
    void add(const RepeatedBlock& block) {
        m_byLag[block.second - block.first][block.first] = block.first + block.length;
    }

private:
    std::map<std::int64_t, std::map<std::int64_t, std::int64_t>> m_byLag;
};

// The whole block that the copies at `first` and `second` lie in.
RepeatedBlock stretch(const SpinStore& store, std::int64_t first, std::int64_t second) {
    std::int64_t before = 0;
    while (first - before > 0 &&
           sameSpin(store.at(first - before - 1), store.at(second - before - 1))) {
        ++before;
    }
    std::int64_t after = 0;
    while (second + after < store.size() &&
           sameSpin(store.at(first + after), store.at(second + after))) {
        ++after;
    }
    return {before + after, first - before, second - before};
}

// The anchors of a store, found once and kept as the gaps between their
// places, a byte each: a byte of kLongGap carries a longer gap on to the
// next. They take at most a byte a spin, a fifth of that on fair spins, and
// the passes read them instead of looking for the anchors again.
class AnchorPlaces {
public:
    AnchorPlaces(const SpinStore& store, const AnchorScan& scan, const RunControl& control)
        : m_scan(scan) {
        // Reserved, not used: only the pages written take memory.
        m_gaps.reserve(static_cast<std::size_t>(store.size()));
        std::int64_t previous = 0;
        scan.forEachAnchor(control, [&](std::int64_t place, std::uint64_t hash) {
            std::int64_t gap = place - previous;
            for (; gap >= kLongGap; gap -= kLongGap) {
                m_gaps.push_back(kLongGap);
            }
            m_gaps.push_back(static_cast<std::uint8_t>(gap));
            previous = place;
            ++m_inFirstRange.at(keyOf(anchorOf(0, hash)) >> kFirstRangeShift);
        });
    }

    // The anchors whose keys lie in the first ranges of kPasses, one range
    // each, by their share of the key range.
    static constexpr unsigned kFirstRangeShift = 32U - std::countr_zero(kPasses);
    [[nodiscard]] std::size_t countInFirstRange(std::uint64_t range) const {
        return m_inFirstRange.at(range);
    }

    // Hands over, in the order of their places, the anchors whose keys lie
    // in [low, high], as they are kept (anchorOf).
    template <class Take>
    void forEachIn(std::uint64_t low, std::uint64_t high, Take take) const {
        std::int64_t place = 0;
        for (const std::uint8_t gap : m_gaps) {
            place += gap;
            if (gap == kLongGap) {
                continue;
            }
            const std::uint64_t anchor = anchorOf(place, m_scan.hashAt(place));
            if (keyOf(anchor) >= low && keyOf(anchor) <= high) {
                take(anchor);
            }
        }
    }

private:
    const AnchorScan& m_scan;
    std::vector<std::uint8_t> m_gaps;
    std::array<std::size_t, kPasses> m_inFirstRange{};
};

// Pairs the anchors of each key and stretches every pair to its block, one
// range of keys at a time. A range holds at most a set share of the anchors
// at once; one with more is split in two, and the anchors of a single key,
// as a run of one number gives, are paired as they come. So the pairing
// takes at most a byte a spin, whatever the spins.
class AnchorPairing {
public:
    AnchorPairing(const SpinStore& store, const AnchorPlaces& anchors, const RunControl& control)
        : m_store(store),
          m_anchors(anchors),
          m_control(control),
          m_mostHeld(std::max(static_cast<std::size_t>(store.size()) / sizeof(std::uint64_t),
                              kLeastHeld)) {}

    void pairKeysIn(std::uint64_t low, std::uint64_t high, std::size_t count) {
        m_control.checkCancelled();
        if (count <= m_mostHeld) {
            pairHeld(low, high, count);
            return;
        }
        std::uint64_t least = std::numeric_limits<std::uint64_t>::max();
        std::uint64_t most = 0;
        m_anchors.forEachIn(low, high, [&](std::uint64_t anchor) {
            least = std::min(least, keyOf(anchor));
            most = std::max(most, keyOf(anchor));
        });
        if (least == most) {
            pairOneKey(least);
            return;
        }
        const std::uint64_t middle = least + (most - least) / 2;
        std::size_t lower = 0;
        m_anchors.forEachIn(least, middle, [&](std::uint64_t) { ++lower; });
        pairKeysIn(least, middle, lower);
        pairKeysIn(middle + 1, most, count - lower);
    }

    [[nodiscard]] const RepeatedBlock& longest() const { return m_longest; }

private:
    static constexpr std::size_t kLeastHeld = std::size_t{1} << 16U;

    // Held and sorted, the anchors of one key stand together in the order
    // of their places.
    void pairHeld(std::uint64_t low, std::uint64_t high, std::size_t count) {
        std::vector<std::uint64_t> held;
        held.reserve(count);
        m_anchors.forEachIn(low, high, [&](std::uint64_t anchor) { held.push_back(anchor); });
        std::sort(held.begin(), held.end());
        for (std::size_t i = 1; i < held.size(); ++i) {
            for (std::size_t j = i; j-- > 0 && i - j <= kPairedBack;) {
                if (keyOf(held[j]) != keyOf(held[i])) {
                    break;
                }
                pair(placeOf(held[j]), placeOf(held[i]));
            }
        }
    }

    void pairOneKey(std::uint64_t key) {
        std::array<std::int64_t, kPairedBack> recent{};
        std::size_t seen = 0;
        m_anchors.forEachIn(key, key, [&](std::uint64_t anchor) {
            const std::int64_t place = placeOf(anchor);
            for (std::size_t back = 1; back <= std::min(seen, kPairedBack); ++back) {
                pair(recent.at((seen - back) % kPairedBack), place);
            }
            recent.at(seen % kPairedBack) = place;
            ++seen;
        });
    }

    // Each anchor is paired with the last few before it that share its key,
    // so that a copy is found even when another place with that key lies
    // between the two.
    void pair(std::int64_t first, std::int64_t second) {
        if (m_known.covers(second - first, first)) {
            return;
        }
        const RepeatedBlock block = stretch(m_store, first, second);
        if (block.length > 0) {
            m_known.add(block);
            keepLonger(m_longest, block);
        }
    }

    const SpinStore& m_store;
    const AnchorPlaces& m_anchors;
    const RunControl& m_control;
    std::size_t m_mostHeld;
    KnownBlocks m_known;
    RepeatedBlock m_longest;
};

RepeatedBlockSearch searchByAnchors(const SpinStore& store, const RunControl& control) {
    // Keys long enough that different places seldom share one.
    constexpr std::int64_t kManySpins = std::int64_t{1} << 20U;
    const AnchorScan scan(store, store.size() <= kManySpins ? 5 : 6);
    const AnchorPlaces anchors(store, scan, control);
    AnchorPairing pairing(store, anchors, control);
    constexpr std::uint64_t kRangeWidth = std::uint64_t{1} << AnchorPlaces::kFirstRangeShift;
    for (std::uint64_t range = 0; range < kPasses; ++range) {
        pairing.pairKeysIn(range * kRangeWidth, (range + 1) * kRangeWidth - 1,
                           anchors.countInFirstRange(range));
    }
    return {pairing.longest(), scan.surelyFoundFrom()};
}

}  // namespace

RepeatedBlockSearch findRepeatedBlocks(const SpinStore& store, const RunControl& control,
                                       RepeatSearchMethod method) {
    if (method == RepeatSearchMethod::Exhaustive ||
        (method == RepeatSearchMethod::Fitting && store.size() <= kExhaustiveUpTo)) {
        return searchExhaustively(store);
    }
    // Places are kept in 32 bits beside their key.
    if (store.size() > std::int64_t{std::numeric_limits<std::uint32_t>::max()}) {
        return {{}, std::numeric_limits<std::int64_t>::max()};
    }
    return searchByAnchors(store, control);
}

}  // namespace quintaro::lab
