/*
 * Turns the optional counts in LabSettings into the numbers a run uses, taking defaults that
 * depend on the mode.
 */
#include "tools/lab/lab_settings.h"

#include <algorithm>

namespace quintaro::lab {

std::int64_t simulatedSessions(const LabSettings& settings) {
    if (settings.sessions) {
        return *settings.sessions;
    }
    // Rounds up: 2,500,000 spins give 3 sessions; capped at kMostSessions.
    return std::min(kMostSessions, (settings.simulateSpins + kSpinsPerDefaultSession - 1) /
                                       kSpinsPerDefaultSession);
}

std::int64_t mostFairTables(const LabSettings& settings) {
    if (settings.fairTables) {
        return *settings.fairTables;
    }
    return settings.mode == LabMode::Report ? kDefaultDraws : 0;
}

std::int64_t mostShuffles(const LabSettings& settings) {
    // In a simulation no shuffles are drawn, even when asked for.
    if (settings.mode == LabMode::Simulate) {
        return 0;
    }
    return settings.shuffles.value_or(kDefaultDraws);
}

}  // namespace quintaro::lab
