#pragma once

// What a person sees of the window, as lines of text: once as the window
// should show the engine's record of its displays, once as read off the
// window's widgets. The two are compared line for line, so that a failed
// comparison names the display that differs.

#include <QStringList>

#include "engine/displays.h"
#include "ui/tests/testwindow.h"

namespace quintaro::checks {

// One line per display ("Saldo Neu 995", "history 3: 17 red", "sleeper 0: 1",
// "board 4 8"), as the window shows `displays`.
[[nodiscard]] QStringList describe(const Displays& displays);

// The same lines, read off the window.
[[nodiscard]] QStringList describeWindow(const ui::test::TestWindow& window);

}  // namespace quintaro::checks
