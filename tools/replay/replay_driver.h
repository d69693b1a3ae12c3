#pragma once

// The headless driver: one session worked by action lines exactly as a
// player works the window.
//
// Construction is program start: every field and every display takes its
// program-start value, then session start runs, as when the window first
// gets the focus. perform() then takes one line at a time (action.h): typing
// into the input box and pressing OK runs the coup pipeline with the box's
// text; Reset, the initial-balance dialog, undo and redo and the three check
// boxes go to the session's other ways in. A text that is no integer is
// reported as the window's error box would show it, and the session carries
// on.

#include <optional>
#include <string>
#include <string_view>

#include "engine/displays.h"
#include "engine/undoable_session.h"
#include "tools/replay/action.h"

namespace quintaro::replay {

class ReplayDriver {
public:
    ReplayDriver();

    struct Result {
        bool skipped = false;              // empty line or '#' comment: nothing done, no record
        std::optional<std::string> error;  // the error box text, full stop included
    };

    // Performs one action line, given without its line end.
    Result perform(std::string_view line);

    [[nodiscard]] const UndoableSession& session() const { return m_session; }
    // What the window shows now.
    [[nodiscard]] const Displays& displays() const { return m_session.displays(); }

private:
    static Result apply(SkipLine action);
    Result apply(PressOk action);
    Result apply(EnterText action);
    Result apply(PressReset action);
    Result apply(Undo action);
    Result apply(Redo action);
    Result apply(ConfirmAnfangssaldo action);
    Result apply(TickSystem action);

    UndoableSession m_session;
};

}  // namespace quintaro::replay
