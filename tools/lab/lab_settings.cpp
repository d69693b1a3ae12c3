#include "tools/lab/lab_settings.h"

#include <algorithm>

namespace quintaro::lab {

std::int64_t simulatedSessions(const LabSettings& settings) {
    if (settings.sessions) {
        return *settings.sessions;
    }
    return std::min(kMostSessions, (settings.simulateSpins + kSpinsPerDefaultSession - 1) /
                                       kSpinsPerDefaultSession);
}

}  // namespace quintaro::lab
