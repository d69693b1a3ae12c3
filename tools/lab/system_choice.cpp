/*
 * Holds one ticked flag per betting system, in the order of kBettingSystems. It can be parsed from
 * a comma-separated word list, turned back into words or captions, and applied to a Session. Each
 * lookup goes through indexOf, and std::array::at throws if a system is missing from the table.
 */
#include "tools/lab/system_choice.h"

#include <algorithm>

namespace quintaro::lab {
namespace {

std::size_t indexOf(BettingSystem system) {
    return static_cast<std::size_t>(
        std::ranges::find(kBettingSystems, system, &BettingSystemName::system) -
        kBettingSystems.begin());
}

}  // namespace

SystemChoice::SystemChoice() {
    // m_ticked starts all false, so only the favourite game is ticked.
    tick(BettingSystem::Favourite);
}

SystemChoice SystemChoice::all() {
    SystemChoice systems;
    systems.m_ticked.fill(true);
    return systems;
}

SystemChoice SystemChoice::none() {
    SystemChoice systems;
    systems.m_ticked.fill(false);
    return systems;
}

bool SystemChoice::ticks(BettingSystem system) const {
    return m_ticked.at(indexOf(system));
}

void SystemChoice::tick(BettingSystem system, bool ticked) {
    m_ticked.at(indexOf(system)) = ticked;
}

std::optional<SystemChoice> parseSystemChoice(std::string_view list) {
    // "all" is accepted only as the whole list, so "twins,all" fails on the word "all".
    if (list == "all") {
        return SystemChoice::all();
    }
    SystemChoice systems = SystemChoice::none();
    while (true) {
        const std::size_t comma = list.find(',');
        const auto* named =
            std::ranges::find(kBettingSystems, list.substr(0, comma), &BettingSystemName::word);
        if (named == kBettingSystems.end()) {
            return std::nullopt;
        }
        systems.tick(named->system);
        if (comma == std::string_view::npos) {
            return systems;
        }
        // Skips the comma, so "favourite,twins" goes on with "twins".
        list.remove_prefix(comma + 1);
    }
}

std::vector<std::string_view> wordsOf(const SystemChoice& systems) {
    std::vector<std::string_view> words;
    for (const BettingSystemName& system : kBettingSystems) {
        if (systems.ticks(system.system)) {
            words.push_back(system.word);
        }
    }
    return words;
}

std::string describe(const SystemChoice& systems) {
    std::string text;
    for (const BettingSystemName& system : kBettingSystems) {
        if (systems.ticks(system.system)) {
            // The separator goes before every caption except the first.
            text += text.empty() ? "" : ", ";
            text += system.caption;
        }
    }
    return text.empty() ? "none" : text;
}

void applySystemChoice(const SystemChoice& systems, Session& session) {
    for (const BettingSystemName& system : kBettingSystems) {
        // Every system is set, unticked ones included, so the session ends up matching the choice
        // exactly rather than adding to what it had.
        session.setSystem(system.system, systems.ticks(system.system));
    }
}

}  // namespace quintaro::lab
