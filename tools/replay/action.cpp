/*
 * Turns one script line into an Action. Exact keywords are tried first, then "enter" and "balance"
 * with their text, then a betting system word with "on" or "off"; any other line becomes entered
 * text.
 */
#include "tools/replay/action.h"

#include <optional>

namespace quintaro::replay {
namespace {

// "keyword" alone gives the empty text; "keyword " gives everything after
// that one space, exactly as it stands (empty, or with spaces anywhere).
std::optional<std::string_view> textAfterKeyword(std::string_view line, std::string_view keyword) {
    if (!line.starts_with(keyword)) {
        return std::nullopt;
    }
    const std::string_view rest = line.substr(keyword.size());
    if (rest.empty()) {
        return rest;
    }
    // A line like "enterx" fails here, so it falls through and is entered whole.
    if (rest.front() != ' ') {
        return std::nullopt;
    }
    return rest.substr(1);
}

}  // namespace

Action parseAction(std::string_view line) {
    if (line.empty() || line.front() == '#') {
        return SkipLine{};
    }
    if (line == "ok") {
        return PressOk{};
    }
    if (line == "reset") {
        return PressReset{};
    }
    if (line == "undo") {
        return Undo{};
    }
    if (line == "redo") {
        return Redo{};
    }
    if (const auto text = textAfterKeyword(line, "enter")) {
        return EnterText{*text};
    }
    if (const auto text = textAfterKeyword(line, "balance")) {
        return ConfirmAnfangssaldo{*text};
    }
    for (const BettingSystemName& system : kBettingSystems) {
        if (const auto state = textAfterKeyword(line, system.word)) {
            // Only exactly "on" or "off" ticks a system; "twins  on" leaves " on" here and is
            // entered as text.
            if (*state == "on" || *state == "off") {
                return TickSystem{system.system, *state == "on"};
            }
        }
    }
    // A line of numbers such as "17" lands here.
    return EnterText{line};
}

}  // namespace quintaro::replay
