/*
 * Adds records to the store, with a separator before every record after the first. It reads the
 * store back from its blocks: counting spins, copying a record across block edges, finding the
 * spin of a run-wide coup number, and finding the record that holds a position.
 */
#include "tools/lab/spin_store.h"

#include <algorithm>

namespace quintaro::lab {

void SpinStore::startRecord(std::string name) {
    if (!m_records.empty()) {
        append(kSeparator);
    }
    // The record begins at the current size, just after any separator appended above.
    m_records.push_back({std::move(name), m_size, 0});
}

std::int64_t SpinStore::spins() const {
    std::int64_t total = 0;
    for (const StoredRecord& record : m_records) {
        total += record.length;
    }
    return total;
}

void SpinStore::copyRecord(const StoredRecord& record, std::span<std::uint8_t> out) const {
    std::int64_t position = record.first;
    std::size_t done = 0;
    // Copies block by block. For example, a record starting at offset 65530 of a block with 10
    // spins takes 6 from that block and 4 from the next.
    while (done < out.size()) {
        const auto p = static_cast<std::size_t>(position);
        const std::vector<std::uint8_t>& block = m_blocks[p / kBlock];
        const std::size_t offset = p % kBlock;
        const std::size_t count = std::min(out.size() - done, block.size() - offset);
        std::copy_n(block.begin() + static_cast<std::ptrdiff_t>(offset), count,
                    out.begin() + static_cast<std::ptrdiff_t>(done));
        done += count;
        position += static_cast<std::int64_t>(count);
    }
}

std::optional<int> SpinStore::numberOfCoup(std::int64_t coup) const {
    std::int64_t before = 0;
    for (const StoredRecord& record : m_records) {
        // Coups count spins only, skipping separators. With records of 5 and 3 spins, coup 7 is
        // the second spin of the second record.
        if (coup > before && coup <= before + record.length) {
            return at(record.first + coup - before - 1);
        }
        before += record.length;
    }
    return std::nullopt;
}

// Records are kept in order of `first`, so upper_bound finds the first record starting after
// `position`, and the one before it holds it. A separator's position maps to the record before it.
const StoredRecord& SpinStore::recordAt(std::int64_t position) const {
    const auto after = std::upper_bound(
        m_records.begin(), m_records.end(), position,
        [](std::int64_t p, const StoredRecord& record) { return p < record.first; });
    return after == m_records.begin() ? m_records.front() : *(after - 1);
}

}  // namespace quintaro::lab
