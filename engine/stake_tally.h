#pragma once

// What a session put on the table and took back, coup by coup: the one tally
// of stakes, wins and hits wherever they are counted.

#include <cstdint>

namespace quintaro {

struct StakeTally {
    std::int64_t coups = 0;  // complete coups booked
    std::int64_t staked = 0;
    std::int64_t won = 0;
    std::int64_t hits = 0;

    // One complete coup: the stake that stood on the board and what it paid.
    void book(std::int64_t stake, std::int64_t win) {
        ++coups;
        staked += stake;
        won += win;
        hits += win > 0 ? 1 : 0;
    }

    void merge(const StakeTally& other) {
        coups += other.coups;
        staked += other.staked;
        won += other.won;
        hits += other.hits;
    }

    [[nodiscard]] std::int64_t net() const { return won - staked; }

    bool operator==(const StakeTally&) const = default;
};

}  // namespace quintaro
