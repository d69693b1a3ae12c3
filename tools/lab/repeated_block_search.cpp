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
// The share of the hash range each pass gathers.
constexpr std::uint64_t kPasses = 8;
constexpr std::int64_t kCancelCheckEvery = 1 << 16;
constexpr std::uint64_t kNoHash = std::numeric_limits<std::uint64_t>::max();
constexpr std::size_t kPairedBack = 4;
constexpr std::uint8_t kLongGap = 0xFF;

// An anchor as the passes keep it: the high half of its hash above, its
// place below, so that sorted, the anchors of one key stand together in the
// order of their places. Two keys may share a half hash; pairing them finds
// no block, as stretch() compares the spins themselves.
std::uint64_t anchorOf(std::int64_t place, std::uint64_t hash) {
    return (hash >> 32U) << 32U | static_cast<std::uint64_t>(place);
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

RepeatedBlockSearch searchByAnchors(const SpinStore& store, const RunControl& control) {
    // Keys long enough that different places seldom share one.
    constexpr std::int64_t kManySpins = std::int64_t{1} << 20U;
    const AnchorScan scan(store, store.size() <= kManySpins ? 5 : 6);

    // The anchors are found once and kept as the gaps between their places,
    // a byte each: a byte of kLongGap carries a longer gap on to the next.
    // The gaps take a fraction of a byte a spin, and the passes read them
    // instead of looking for the anchors again.
    std::vector<std::uint8_t> gaps;
    // Reserved, not used: only the pages written take memory.
    gaps.reserve(static_cast<std::size_t>(store.size()));
    std::array<std::size_t, kPasses> anchorsInPass{};
    std::int64_t previous = 0;
    scan.forEachAnchor(control, [&](std::int64_t place, std::uint64_t hash) {
        std::int64_t gap = place - previous;
        for (; gap >= kLongGap; gap -= kLongGap) {
            gaps.push_back(kLongGap);
        }
        gaps.push_back(static_cast<std::uint8_t>(gap));
        previous = place;
        ++anchorsInPass.at(hash % kPasses);
    });

    RepeatedBlock longest;
    KnownBlocks known;
    for (std::uint64_t pass = 0; pass < kPasses; ++pass) {
        control.checkCancelled();
        std::vector<std::uint64_t> anchors;
        anchors.reserve(anchorsInPass.at(pass));
        std::int64_t place = 0;
        for (const std::uint8_t gap : gaps) {
            place += gap;
            if (gap == kLongGap) {
                continue;
            }
            const std::uint64_t hash = scan.hashAt(place);
            if (hash % kPasses == pass) {
                anchors.push_back(anchorOf(place, hash));
            }
        }
        std::sort(anchors.begin(), anchors.end());
        for (std::size_t i = 1; i < anchors.size(); ++i) {
            // Each anchor is paired with the last few before it that share
            // its key, so that a copy is found even when another place with
            // that key lies between the two.
            for (std::size_t j = i; j-- > 0 && i - j <= kPairedBack;) {
                if (keyOf(anchors[j]) != keyOf(anchors[i])) {
                    break;
                }
                const std::int64_t first = placeOf(anchors[j]);
                const std::int64_t second = placeOf(anchors[i]);
                if (!known.covers(second - first, first)) {
                    const RepeatedBlock block = stretch(store, first, second);
                    if (block.length > 0) {
                        known.add(block);
                        keepLonger(longest, block);
                    }
                }
            }
        }
    }
    return {longest, scan.surelyFoundFrom()};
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
