// The search for repeated blocks: a block found twice anywhere in a run's
// records, in one file or in two, with both its places; the exhaustive
// search of short runs and the anchored search of long ones agree, and the
// data check weighs what they find against the run's length.

#include "tools/lab/repeated_block_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/lab/data_check.h"
#include "tools/lab/spin_generator.h"

namespace quintaro::lab {
namespace {

std::vector<int> fairSpins(std::int64_t count, std::uint64_t stream) {
    SpinGenerator spins(31, SpinPurpose::SimulatedSession, stream);
    std::vector<int> numbers(static_cast<std::size_t>(count));
    for (int& n : numbers) {
        n = spins.next();
    }
    return numbers;
}

std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

SpinStore storeOf(const std::vector<std::vector<int>>& records) {
    SpinStore store;
    for (std::size_t r = 0; r < records.size(); ++r) {
        store.startRecord("file" + std::to_string(r + 1));
        for (const int n : records[r]) {
            store.add(n);
        }
    }
    return store;
}

struct BlockCase {
    std::string name;
    std::vector<std::vector<int>> records;
    std::int64_t length;
    BlockPlace first;
    BlockPlace second;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

// A fair record of `count` spins with the block of `length` spins at
// `from` copied over the spins at `to` (all counted from 0).
std::vector<int> withCopy(std::int64_t count, std::int64_t from, std::int64_t to,
                          std::int64_t length, std::uint64_t stream) {
    std::vector<int> numbers = fairSpins(count, stream);
    const auto at = [&](std::int64_t i) -> int& { return numbers[static_cast<std::size_t>(i)]; };
    std::copy_n(numbers.begin() + from, length, numbers.begin() + to);
    // The spins around the copy differ from those around the block, so
    // that the copy is exactly `length` long.
    for (const auto& [copy, block] :
         {std::pair{to - 1, from - 1}, std::pair{to + length, from + length}}) {
        if (at(copy) == at(block)) {
            at(copy) = (at(copy) + 1) % 37;
        }
    }
    return numbers;
}

const std::vector<int> kShort = fairSpins(1500, 1);
const std::vector<int> kLong = fairSpins(200'000, 2);
const std::vector<int> kOther = fairSpins(60'000, 3);

class RepeatedBlocks : public ::testing::TestWithParam<std::tuple<BlockCase, RepeatSearchMethod>> {
};

TEST_P(RepeatedBlocks, areFoundWithBothPlaces) {
    const auto& [c, method] = GetParam();
    const SpinStore store = storeOf(c.records);
    const RunControl control;
    const RepeatedBlockCheck check =
        checkRepeatedBlocks(store, findRepeatedBlocks(store, control, method));
    EXPECT_EQ(check.length, c.length);
    EXPECT_EQ(check.first.source, c.first.source);
    EXPECT_EQ(check.first.spin, c.first.spin);
    EXPECT_EQ(check.second.source, c.second.source);
    EXPECT_EQ(check.second.spin, c.second.spin);
    EXPECT_TRUE(check.fails());
}

INSTANTIATE_TEST_SUITE_P(
    Records, RepeatedBlocks,
    ::testing::Combine(
        ::testing::Values(
            BlockCase{"pastedTwice", {joined(kShort, kShort)}, 1500, {"file1", 1}, {"file1", 1501}},
            BlockCase{"theSameTwiceInTwoFiles", {kShort, kShort}, 1500, {"file1", 1}, {"file2", 1}},
            BlockCase{"blockCopiedFurtherOn",
                      {withCopy(3000, 100, 2400, 40, 4)},
                      40,
                      {"file1", 101},
                      {"file1", 2401}},
            BlockCase{"aBetweenTwoCopies",
                      {joined(joined(kShort, fairSpins(700, 5)), kShort)},
                      1500,
                      {"file1", 1},
                      {"file1", 2201}}),
        ::testing::Values(RepeatSearchMethod::Exhaustive, RepeatSearchMethod::Anchored)),
    [](const auto& row) {
        return std::get<0>(row.param).name +
               (std::get<1>(row.param) == RepeatSearchMethod::Exhaustive ? "Exhaustively"
                                                                         : "ByAnchors");
    });

// The long records the command line meets: a block of 500 copied 50,000
// spins further on, and a record of 200,000 given twice.
TEST(RepeatedBlocks, areFoundInLongRecordsByAnchors) {
    const RunControl control;
    const SpinStore copied = storeOf({withCopy(100'000, 5000, 55'000, 500, 6)});
    const RepeatedBlockSearch block = findRepeatedBlocks(copied, control);
    EXPECT_EQ(block.longest, (RepeatedBlock{500, 5000, 55'000}));

    const SpinStore twice = storeOf({kLong, kOther, kLong});
    const RepeatedBlockCheck check = checkRepeatedBlocks(twice, findRepeatedBlocks(twice, control));
    EXPECT_EQ(check.length, 200'000);
    EXPECT_EQ(check.second.source, "file3");
    EXPECT_TRUE(check.fails());
}

// Fair spins repeat short blocks by chance; no search finds a longer one
// than chance makes, and the check lets them pass.
TEST(RepeatedBlocks, inFairSpinsAreShortAndPass) {
    const RunControl control;
    for (const std::vector<std::vector<int>>& records :
         {std::vector<std::vector<int>>{kShort}, std::vector<std::vector<int>>{kLong, kOther}}) {
        const SpinStore store = storeOf(records);
        const RepeatedBlockCheck check =
            checkRepeatedBlocks(store, findRepeatedBlocks(store, control));
        EXPECT_LT(check.length, 12) << store.spins();
        EXPECT_FALSE(check.fails()) << check.length << " in " << store.spins();
    }
}

// Both searches find the longest block of fair spins where the anchors
// surely see it.
TEST(RepeatedBlocks, areTheSameExhaustivelyAndByAnchors) {
    const RunControl control;
    const SpinStore store = storeOf({withCopy(6000, 1000, 4000, 12, 7), fairSpins(1000, 8)});
    const RepeatedBlockSearch exhaustive =
        findRepeatedBlocks(store, control, RepeatSearchMethod::Exhaustive);
    const RepeatedBlockSearch anchored =
        findRepeatedBlocks(store, control, RepeatSearchMethod::Anchored);
    ASSERT_GE(exhaustive.longest.length, anchored.surelyFoundFrom);
    EXPECT_EQ(anchored.longest, exhaustive.longest);
}

// Records of few different keys give ranges too full to hold at once:
// a run of one number (a single key) and a short pattern played over and
// over (a few keys in one range). The search still finds them as blocks
// far longer than chance makes.
TEST(RepeatedBlocks, areFoundInRecordsOfFewKeys) {
    constexpr std::int64_t kSpins = 400'000;
    std::vector<int> sameNumber(kSpins, 17);
    std::vector<int> pattern(kSpins);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        pattern[i] = static_cast<int>(i % 3);
    }
    const RunControl control;
    for (const std::vector<int>& record : {sameNumber, pattern}) {
        const SpinStore store = storeOf({record});
        const RepeatedBlockCheck check =
            checkRepeatedBlocks(store, findRepeatedBlocks(store, control));
        EXPECT_GT(check.length, kSpins - 10);
        EXPECT_TRUE(check.fails());
    }
}

// A block never runs from one file into the next.
TEST(RepeatedBlocks, endAtTheEndOfAFile) {
    const std::vector<int> tail = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const SpinStore store = storeOf({joined(fairSpins(300, 9), tail), joined(tail, tail)});
    const RunControl control;
    const RepeatedBlock longest =
        findRepeatedBlocks(store, control, RepeatSearchMethod::Exhaustive).longest;
    EXPECT_EQ(longest.length, 9);
}

TEST(RepeatedBlocks, stopWhenCancelled) {
    const SpinStore store = storeOf({kLong});
    RunControl control;
    control.cancel();
    EXPECT_THROW((void)findRepeatedBlocks(store, control), RunCancelled);
}

}  // namespace
}  // namespace quintaro::lab
