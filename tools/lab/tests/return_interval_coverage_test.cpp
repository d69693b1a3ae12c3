// The 95% interval of the return per unit staked holds what it claims: over
// fair tables, whose return is -1/37, it holds -1/37 in about 95% of them,
// for each system and for short and long sessions alike; where there are too
// few bets it gives no interval rather than a wrong one.

#include <gtest/gtest.h>

#include <string>

#include "tools/lab/lab_session.h"
#include "tools/lab/session_tally.h"
#include "tools/lab/spin_generator.h"

namespace quintaro::lab {
namespace {

constexpr std::int64_t kTables = 1000;

struct Coverage {
    std::int64_t held = 0;
    std::int64_t declined = 0;
};

Coverage coverageOver(const SystemChoice& systems, std::int64_t spins) {
    Coverage coverage;
    for (std::int64_t table = 0; table < kTables; ++table) {
        LabSession session(systems, 1000);
        SessionTally tally(1000);
        SpinGenerator wheel(static_cast<std::uint64_t>(spins), SpinPurpose::FairTable,
                            static_cast<std::uint64_t>(table));
        for (std::int64_t spin = 0; spin < spins; ++spin) {
            tally.add(session.play(wheel.next()));
        }
        const auto interval = tally.figures().returnInterval();
        if (!interval) {
            ++coverage.declined;
        } else if (interval->contains(-kHouseEdge)) {
            ++coverage.held;
        }
    }
    return coverage;
}

// Kept in the test's XML or JSON output (--gtest_output), for reading the
// coverage itself rather than only whether it passed.
void record(std::int64_t spins, const Coverage& coverage) {
    const std::string at = "_at_" + std::to_string(spins) + "_spins";
    ::testing::Test::RecordProperty("held" + at, std::to_string(coverage.held));
    ::testing::Test::RecordProperty("declined" + at, std::to_string(coverage.declined));
}

SystemChoice only(BettingSystem system) {
    SystemChoice systems = SystemChoice::none();
    systems.tick(system);
    return systems;
}

class ReturnInterval : public ::testing::TestWithParam<BettingSystem> {};

TEST_P(ReturnInterval, holdsTheHouseEdgeAsOftenAsItClaims) {
    const SystemChoice systems = only(GetParam());
    for (const std::int64_t spins : {20, 200}) {
        const Coverage c = coverageOver(systems, spins);
        record(spins, c);
        EXPECT_GE(c.held + c.declined, kTables * 93 / 100) << spins << " spins";
    }
    const Coverage c = coverageOver(systems, 2000);
    record(2000, c);
    EXPECT_EQ(c.declined, 0);
    EXPECT_GE(c.held, kTables * 93 / 100);
    EXPECT_LE(c.held, kTables * 975 / 1000);
}

INSTANTIATE_TEST_SUITE_P(Systems, ReturnInterval,
                         ::testing::Values(BettingSystem::Favourite, BettingSystem::Twins,
                                           BettingSystem::LawOfTheThird),
                         [](const ::testing::TestParamInfo<BettingSystem>& row) {
                             return std::string(nameOf(row.param).word);
                         });

}  // namespace
}  // namespace quintaro::lab
