#pragma once

// Which of the three betting systems a lab run ticks, named on the command
// line by the words of kBettingSystems: favourite, twins, third.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/betting_systems.h"
#include "engine/session.h"

namespace quintaro::lab {

class SystemChoice {
public:
    // As the program starts: the favourite game ("Quintaro") alone.
    SystemChoice();
    [[nodiscard]] static SystemChoice all();
    [[nodiscard]] static SystemChoice none();

    [[nodiscard]] bool ticks(BettingSystem system) const;
    void tick(BettingSystem system, bool ticked = true);

    bool operator==(const SystemChoice&) const = default;

private:
    // One flag per entry of kBettingSystems, in its order.
    std::array<bool, kBettingSystems.size()> m_ticked{};
};

// "favourite,twins", "third", "all"; nothing for an unknown or empty list.
[[nodiscard]] std::optional<SystemChoice> parseSystemChoice(std::string_view list);

// The words of the ticked systems, in the order of kBettingSystems.
[[nodiscard]] std::vector<std::string_view> wordsOf(const SystemChoice& systems);

// The check-box captions of the ticked systems: "Quintaro, Zwillinge verfolgen".
[[nodiscard]] std::string describe(const SystemChoice& systems);

// Ticks and unticks the check boxes of a session to match.
void applySystemChoice(const SystemChoice& systems, Session& session);

}  // namespace quintaro::lab
