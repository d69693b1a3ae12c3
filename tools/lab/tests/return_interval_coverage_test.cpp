// The 95% interval of the return per unit staked holds what it claims: over
// fair tables, whose return is -1/37, it holds -1/37 in about 95% of them,
// for each system and for short and long sessions alike; where there are too
// few bets it gives no interval rather than a wrong one.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/lab/lab_session.h"
#include "tools/lab/parallel_for.h"
#include "tools/lab/session_tally.h"
#include "tools/lab/spin_generator.h"

namespace quintaro::lab {
namespace {

constexpr std::int64_t kTables = 2000;

struct Coverage {
    std::int64_t held = 0;
    std::int64_t declined = 0;
};

Coverage coverageOver(const SystemChoice& systems, std::int64_t spins) {
    // Each table's outcome at its place, so that the threads share nothing.
    enum class Outcome : std::uint8_t { Missed, Held, Declined };
    std::vector<Outcome> outcomes(static_cast<std::size_t>(kTables));
    parallelFor(kTables, availableThreads(), [&](int /*worker*/, std::int64_t table) {
        LabSession session(systems, 1000);
        SessionTally tally(1000);
        SpinGenerator wheel(static_cast<std::uint64_t>(spins), SpinPurpose::FairTable,
                            static_cast<std::uint64_t>(table));
        for (std::int64_t spin = 0; spin < spins; ++spin) {
            tally.add(session.play(wheel.next()));
        }
        const auto interval = tally.figures().returnInterval();
        outcomes[static_cast<std::size_t>(table)] = !interval ? Outcome::Declined
                                                    : interval->contains(-kHouseEdge)
                                                        ? Outcome::Held
                                                        : Outcome::Missed;
    });
    return {std::ranges::count(outcomes, Outcome::Held),
            std::ranges::count(outcomes, Outcome::Declined)};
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
    // Enough bets for an interval at every table, and 95% held within two
    // standard errors of 2000 tables.
    for (const std::int64_t spins : {2000, 20000}) {
        const Coverage c = coverageOver(systems, spins);
        record(spins, c);
        EXPECT_EQ(c.declined, 0) << spins << " spins";
        EXPECT_GE(c.held, kTables * 94 / 100) << spins << " spins";
        EXPECT_LE(c.held, kTables * 96 / 100) << spins << " spins";
    }
}

INSTANTIATE_TEST_SUITE_P(Systems, ReturnInterval,
                         ::testing::Values(BettingSystem::Favourite, BettingSystem::Twins,
                                           BettingSystem::LawOfTheThird),
                         [](const ::testing::TestParamInfo<BettingSystem>& row) {
                             return std::string(nameOf(row.param).word);
                         });

}  // namespace
}  // namespace quintaro::lab
