// A real permanence through the driver with all three systems ticked: the
// books the engine keeps must match the board the window showed before
// every spin, and the displays must match the state.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/displays.h"
#include "engine/session_state.h"
#include "tools/replay/replay_driver.h"

namespace quintaro::replay {
namespace {

// The spins of a permanence file: numbers separated by commas and line ends.
std::vector<std::string> spinsOf(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::vector<std::string> spins;
    for (std::string line; std::getline(file, line);) {
        std::istringstream numbers(line);
        for (std::string spin; std::getline(numbers, spin, ',');) {
            if (!spin.empty()) {
                spins.push_back(spin);
            }
        }
    }
    return spins;
}

std::int64_t visibleCount(const Displays& displays) {
    return static_cast<std::int64_t>(displays.board.count());
}

TEST(PermanenceSmoke, booksMatchTheBoardShownBeforeEverySpin) {
    const std::vector<std::string> spins = spinsOf(QUINTARO_REAL_PERMANENCE);
    ASSERT_GT(spins.size(), 1000U);

    ReplayDriver driver;
    for (const char* line : {"twins on", "third on"}) {
        driver.perform(line);
    }
    std::int64_t staked = 0;
    std::int64_t won = 0;
    for (const std::string& spin : spins) {
        const Displays before = driver.displays();
        ASSERT_FALSE(driver.perform(spin).error) << spin;
        staked += visibleCount(before);
        if (before.board.test(numberIndex(std::stoi(spin)))) {
            won += 36;
        }
    }

    const SessionState& s = driver.session().state();
    const Displays& displays = driver.displays();
    EXPECT_EQ(s.CoupZaehler, static_cast<std::int64_t>(spins.size()));
    EXPECT_EQ(s.Gesamteinsatz, staked - won);
    EXPECT_EQ(s.Saldo, s.Anfangssaldo - s.Gesamteinsatz);
    EXPECT_EQ(displays.saldoNeu, s.Saldo);
    EXPECT_EQ(displays.coup, static_cast<std::int64_t>(spins.size()));
    EXPECT_EQ(displays.permanenzspalte.value().at(0), std::stoi(spins.back()));
    EXPECT_EQ(displays.einsatzCoup, visibleCount(displays));
    // From coup 51 on the sleeper column shows the computed entries.
    EXPECT_NE(displays.restantenspalte[0], SleeperEntry::NotYetComputed);
}

}  // namespace
}  // namespace quintaro::replay
