#pragma once

// The three betting systems: how the window's check boxes, the driver's
// actions and the lab's options name them, and which switch of the session
// each one sets. The one list of them; everything else looks a system up here.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/session_state.h"

namespace quintaro {

enum class BettingSystem : std::uint8_t { Favourite, Twins, LawOfTheThird };

struct BettingSystemName {
    BettingSystem system;
    // The word of the driver's "favourite on" and of the lab's --systems.
    std::string_view word;
    // The caption of the window's check box.
    std::string_view caption;
    // The switch in the session's record.
    bool SessionState::*ticked;
};

// In the order the driver's help and the lab's reports list them.
inline constexpr std::array<BettingSystemName, 3> kBettingSystems = {{
    {BettingSystem::Favourite, "favourite", "Quintaro", &SessionState::Favoritenspiel},
    {BettingSystem::Twins, "twins", "Zwillinge verfolgen", &SessionState::Zwillingsspiel},
    {BettingSystem::LawOfTheThird, "third", "2/3 Gesetz", &SessionState::Restantenspiel},
}};

[[nodiscard]] constexpr const BettingSystemName& nameOf(BettingSystem system) {
    for (const BettingSystemName& name : kBettingSystems) {
        if (name.system == system) {
            return name;
        }
    }
    return kBettingSystems.front();
}

}  // namespace quintaro
