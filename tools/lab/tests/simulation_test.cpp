// Simulations: the same result on any number of threads, every variant
// played on the same spins, and a return per unit staked that agrees with
// the house edge.

#include "tools/lab/simulation.h"

#include <gtest/gtest.h>

#include "tools/lab/lab_run.h"

namespace quintaro::lab {
namespace {

const SystemChoice kAllSystems = SystemChoice::all();

SimulationResult simulated(std::int64_t spins, std::int64_t sessions, int threads,
                           const SystemChoice& systems = kAllSystems) {
    LabSettings settings;
    settings.mode = LabMode::Simulate;
    settings.simulateSpins = spins;
    settings.sessions = sessions;
    settings.systems = systems;
    settings.seed = 11;
    settings.threads = threads;
    RunControl control;
    return simulate(settings, variantsOf(systems), true, nullptr, control);
}

TEST(SessionLengths, shareTheSpinsAsEvenlyAsTheyGo) {
    EXPECT_EQ(sessionLengths(10, 4), (std::vector<std::int64_t>{3, 3, 2, 2}));
    EXPECT_EQ(sessionLengths(100, 1), (std::vector<std::int64_t>{100}));
}

TEST(Simulation, givesTheSameResultOnAnyNumberOfThreads) {
    const SimulationResult one = simulated(60'000, 12, 1);
    for (const int threads : {2, 3, 5}) {
        const SimulationResult many = simulated(60'000, 12, threads);
        EXPECT_EQ(many.figures, one.figures) << threads << " threads";
        ASSERT_TRUE(many.trace && one.trace);
        EXPECT_EQ(many.trace->spans().size(), one.trace->spans().size());
        EXPECT_EQ(many.trace->lastBalance(), one.trace->lastBalance());
    }
    ASSERT_EQ(one.figures.size(), 4U);
    EXPECT_EQ(one.figures.front().sessions, 12);
    EXPECT_EQ(one.figures.front().spins(), 60'000);
    // The trace runs the sessions one after another with one purse.
    EXPECT_EQ(one.trace->coups(), 60'000);
    EXPECT_EQ(one.trace->lastBalance() - 1000, one.figures.front().net());
}

// Each alone plays the spins the systems together played: twin tracking
// alone stakes one unit exactly where it stakes with the others.
TEST(Simulation, playsEveryVariantOnTheSameSpins) {
    const SimulationResult all = simulated(20'000, 2, 2);
    SystemChoice twins = SystemChoice::none();
    twins.tick(BettingSystem::Twins);
    const SimulationResult alone = simulated(20'000, 2, 2, twins);
    EXPECT_EQ(all.figures.at(2), alone.figures.front());
}

// Whatever the systems do, every unit staked loses 1/37 on average, so the
// interval of a long simulation must hold -1/37 (this seed's does; a fault in
// the books, the generator or the interval would move it away).
TEST(Simulation, returnsMinusOneThirtySeventhPerUnitWithinItsInterval) {
    for (const SystemChoice& systems : {SystemChoice{}, kAllSystems}) {
        const BacktestFigures f = simulated(300'000, 4, 2, systems).figures.front();
        ASSERT_TRUE(f.returnInterval());
        EXPECT_TRUE(f.returnInterval()->contains(-kHouseEdge))
            << describe(systems) << ": " << f.returnInterval()->low << " to "
            << f.returnInterval()->high;
        // The interval is narrow enough to mean something.
        EXPECT_LT(f.returnInterval()->high - f.returnInterval()->low, 0.05);
    }
}

}  // namespace
}  // namespace quintaro::lab
