// However long a replay runs, the running total, the balance and the coup
// counter hold their true values: none of them wraps at 32 bits.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/coup_pipeline.h"
#include "engine/tests/played_session.h"

namespace quintaro {
namespace {

using testing::closeCoupWithBoard;

// These are held as int64, so the expected sums below can pass the 32-bit bounds without
// overflowing.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();

class LongSession : public ::testing::Test {
protected:
    LongSession() {
        s.Favoritenspiel = false;
        // Coup 100 is not the session's first coup and lies past the 50-coup threshold.
        s.CoupZaehler = 100;
    }

    SessionState s;
    Displays shown;
};

TEST_F(LongSession, theRunningTotalOfLossesGrowsPastThe32BitRange) {
    s.Gesamteinsatz = kInt32Max;
    // Seven numbers are staked and 8 misses, so the total grows by 7, past the 32-bit maximum.
    closeCoupWithBoard(s, shown, {1, 2, 3, 4, 5, 6, 7});

    ASSERT_EQ(CoupPipeline(s, shown, "8"), Outcome::Done);

    EXPECT_EQ(s.Gesamteinsatz, kInt32Max + 7);
    // The balance is the starting balance minus the running total; a fresh record starts at 1000.
    EXPECT_EQ(s.Saldo, 1000 - (kInt32Max + 7));
    EXPECT_EQ(shown.saldoNeu, 1000 - (kInt32Max + 7));
}

TEST_F(LongSession, theRunningTotalOfWinsFallsPastThe32BitRange) {
    s.Gesamteinsatz = kInt32Min;
    s.Anfangssaldo = std::numeric_limits<std::int32_t>::max();
    // One number is staked and it hits, so the total falls by 35 (36 paid less the unit staked),
    // below the 32-bit minimum.
    closeCoupWithBoard(s, shown, {8});

    ASSERT_EQ(CoupPipeline(s, shown, "8"), Outcome::Done);

    EXPECT_EQ(s.Gesamteinsatz, kInt32Min - 35);
    EXPECT_EQ(s.Saldo, kInt32Max - (kInt32Min - 35));
    // Both ends lie near the 32-bit bounds, so the balance is roughly twice the int32 maximum.
    EXPECT_EQ(shown.saldoNeu, kInt32Max - kInt32Min + 35);
}

TEST_F(LongSession, theCoupCounterGoesPastThe32BitRangeAndKeepsItsThresholds) {
    s.CoupZaehler = kInt32Max;
    s.Restantenspiel = true;
    closeCoupWithBoard(s, shown, {5});

    ASSERT_EQ(CoupPipeline(s, shown, "5"), Outcome::Done);

    // The counter steps from the int32 maximum to one past it.
    EXPECT_EQ(s.CoupZaehler, kInt32Max + 1);
    EXPECT_EQ(shown.coup, kInt32Max + 1);
    EXPECT_EQ(s.Gewinn, 36);                            // not the first coup
    EXPECT_NE(shown.restantenspalte, SleeperColumn{});  // past the 50th coup
}

}  // namespace
}  // namespace quintaro
