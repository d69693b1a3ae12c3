// The tests of chance: the sequential rule stops early only where the answer
// is plain, the percentile says no more than the draws resolve, and fair
// tables and shuffles give the same answer on any number of threads.

#include "tools/lab/chance_tests.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/lab/lab_report.h"
#include "tools/lab/spin_generator.h"

namespace quintaro::lab {
namespace {

// Draws 0, 1, 2, ... 99, 0, 1, ... against an observed value.
RankResult ranked(std::int64_t observed, std::int64_t most) {
    // Feeds draws until the test says it is done, whether it stopped early or reached its maximum.
    SequentialRankTest test(observed, most);
    for (std::int64_t i = 0; !test.done(); ++i) {
        // The draws cycle through 0 to 99, so an observed value of 50 has about half the draws on
        // each side.
        test.add(i % 100);
    }
    return test.result();
}

TEST(SequentialRankTest, stopsEarlyForAResultInTheMiddleOfChance) {
    // With 50 amid draws of 0 to 99, both sides reach kEnough well within the first hundred draws.
    const RankResult r = ranked(50, 1000);
    EXPECT_TRUE(r.stoppedEarly);
    EXPECT_LT(r.draws, 100);
    EXPECT_GE(r.below + r.ties, SequentialRankTest::kEnough);
    EXPECT_GE(r.above + r.ties, SequentialRankTest::kEnough);
    EXPECT_EQ(r.sideOfChance(), 0);
}

TEST(SequentialRankTest, weighsARemarkableResultAgainstEveryDraw) {
    // 100 exceeds every draw of 0 to 99, so no early stop comes and all 1000 draws are taken.
    const RankResult high = ranked(100, 1000);
    EXPECT_FALSE(high.stoppedEarly);
    EXPECT_EQ(high.draws, 1000);
    EXPECT_TRUE(high.aboveAll());
    EXPECT_DOUBLE_EQ(high.twoSidedP(), 2.0 / 1001.0);
    EXPECT_EQ(high.sideOfChance(), 1);
    // -1 lies below every draw, which is the mirror case and puts the result on side -1.
    EXPECT_EQ(ranked(-1, 1000).sideOfChance(), -1);
}

TEST(SequentialRankTest, ignoresDrawsAfterItIsDone) {
    // Draws of 0 to 10 fall on both sides of 5, so the test is done long before 500 draws. The
    // later add calls must leave the draw count unchanged.
    SequentialRankTest test(5, 1000);
    for (int i = 0; i < 500; ++i) {
        test.add(i % 11);
    }
    EXPECT_TRUE(test.done());
    EXPECT_LT(test.result().draws, 500);
}

struct PercentileCase {
    RankResult rank;
    std::string shown;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const PercentileCase& c, std::ostream* os) {
    *os << c.shown;
}

class PercentileAmongDraws : public ::testing::TestWithParam<PercentileCase> {};

// Ties count half; beyond what the draws resolve the percentile is a bound.
TEST_P(PercentileAmongDraws, saysNoMoreThanTheDrawsResolve) {
    EXPECT_EQ(describePercentile(GetParam().rank), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Ranks, PercentileAmongDraws,
                         ::testing::Values(PercentileCase{{5, 1, 2, 2, false}, "40.0"},
                                           PercentileCase{{1000, 1000, 0, 0, false}, "> 99.9"},
                                           PercentileCase{{1000, 0, 0, 1000, false}, "< 0.1"},
                                           PercentileCase{{10000, 10000, 0, 0, false}, "> 99.99"},
                                           PercentileCase{{1000, 999, 1, 0, false}, "100.0"}));

ChanceSetup setupFor(const SpinStore* records, std::vector<std::int64_t> nets) {
    ChanceSetup setup;
    // Two variants, all systems and the favourite game alone, each paired with one observed net.
    setup.variants = {SystemChoice::all(), SystemChoice{}};
    setup.observedNets = std::move(nets);
    // These session lengths match the two records of twoRecords.
    setup.sessionLengths = {300, 500};
    setup.records = records;
    setup.mostFairTables = 1000;
    // Shuffles need a record to shuffle, so without one they are set to zero.
    setup.mostShuffles = records != nullptr ? 1000 : 0;
    setup.withBand = true;
    return setup;
}

SpinStore twoRecords() {
    SpinStore store;
    // Seed 9 makes both records the same on every run.
    SpinGenerator spins(9, SpinPurpose::SimulatedSession, 0);
    for (const std::int64_t length : {300, 500}) {
        store.startRecord("record");
        for (std::int64_t i = 0; i < length; ++i) {
            store.add(spins.next());
        }
    }
    return store;
}

TEST(ChanceTests, giveTheSameDrawsAndBandOnAnyNumberOfThreads) {
    const SpinStore store = twoRecords();
    const ChanceSetup setup = setupFor(&store, {-40, 0});
    LabSettings settings;
    settings.seed = 3;
    // The same seed on one thread and on three must give identical draws and band, not just close
    // ones.
    settings.threads = 1;
    RunControl control;
    const ChanceResults one = runChanceTests(settings, setup, control);
    settings.threads = 3;
    const ChanceResults three = runChanceTests(settings, setup, control);
    EXPECT_EQ(three.fair, one.fair);
    EXPECT_EQ(three.order, one.order);
    ASSERT_TRUE(one.band && three.band);
    EXPECT_EQ(three.band->low, one.band->low);
    EXPECT_EQ(three.band->high, one.band->high);
    // The band spans the whole run, the sessions one after another.
    EXPECT_EQ(one.band->coups.back(), 800);
}

TEST(ChanceTests, drawNoShufflesWithoutARecord) {
    LabSettings settings;
    RunControl control;
    // With no record, the order result of each variant stays empty while the fair-table result is
    // still filled in.
    const ChanceResults results = runChanceTests(settings, setupFor(nullptr, {0, 0}), control);
    ASSERT_EQ(results.order.size(), 2U);
    EXPECT_FALSE(results.order.front());
    EXPECT_TRUE(results.fair.front());
}

TEST(ChanceTests, stopWhenCancelled) {
    const SpinStore store = twoRecords();
    LabSettings settings;
    RunControl control;
    // Cancelling before the run starts is enough for runChanceTests to throw RunCancelled.
    control.cancel();
    EXPECT_THROW((void)runChanceTests(settings, setupFor(&store, {0, 0}), control), RunCancelled);
}

}  // namespace
}  // namespace quintaro::lab
