#pragma once

// The spins of a backtest's permanences, kept in memory for the order test,
// which replays them shuffled, and for the search for repeated blocks: one
// byte a spin, in blocks of a fixed size, so that a long record grows
// without being copied. The records follow one another, each closed by a
// separator, so that a position names one spin of the whole run and no
// block of equal spins can run from one file into the next.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quintaro::lab {

// One file's spins in the store: positions first .. first + length - 1.
struct StoredRecord {
    std::string name;
    std::int64_t first = 0;
    std::int64_t length = 0;
};

class SpinStore {
public:
    // Between two records; equal to no spin, not even to itself (isSpin()).
    static constexpr std::uint8_t kSeparator = 0xFF;

    // Starts the record of the next file.
    void startRecord(std::string name);
    // Appends a spin, 0 to 36, to the current record.
    void add(int number) {
        append(static_cast<std::uint8_t>(number));
        ++m_records.back().length;
    }

    [[nodiscard]] const std::vector<StoredRecord>& records() const { return m_records; }
    // Positions, separators included.
    [[nodiscard]] std::int64_t size() const { return m_size; }
    // Spins, separators left out.
    [[nodiscard]] std::int64_t spins() const;
    [[nodiscard]] std::uint8_t at(std::int64_t position) const {
        const auto p = static_cast<std::size_t>(position);
        return m_blocks[p / kBlock][p % kBlock];
    }
    [[nodiscard]] static bool isSpin(std::uint8_t value) { return value != kSeparator; }

    // Copies the spins of `record` to `out`, which holds record.length bytes.
    void copyRecord(const StoredRecord& record, std::span<std::uint8_t> out) const;
    // The number of the run's coup `coup`: the records' spins one after
    // another, counted from 1, as a run's balance trace counts its coups.
    // Nothing beyond the last spin.
    [[nodiscard]] std::optional<int> numberOfCoup(std::int64_t coup) const;
    // The record that holds `position`.
    [[nodiscard]] const StoredRecord& recordAt(std::int64_t position) const;

private:
    static constexpr std::size_t kBlock = std::size_t{1} << 16U;

    void append(std::uint8_t value) {
        if (m_size % static_cast<std::int64_t>(kBlock) == 0) {
            m_blocks.emplace_back().reserve(kBlock);
        }
        m_blocks.back().push_back(value);
        ++m_size;
    }

    std::vector<std::vector<std::uint8_t>> m_blocks;
    std::int64_t m_size = 0;
    std::vector<StoredRecord> m_records;
};

}  // namespace quintaro::lab
