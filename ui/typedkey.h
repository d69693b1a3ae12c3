#pragma once

// A key that types a character, kept so that it can be typed again elsewhere:
// keys the player types while the focus or a message box stands in the way
// are handed on to the input box instead of being lost.

#include <QKeyEvent>
#include <QString>

class QWidget;

namespace quintaro::ui {

struct TypedKey {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// Whether the key types a character: a printable one, Shift alone allowed.
// The space bar keeps its meaning on buttons and check boxes, and Enter, Tab
// and the keys with Ctrl or Alt type nothing.
[[nodiscard]] bool typesACharacter(const QKeyEvent& key);

[[nodiscard]] TypedKey typedKeyOf(const QKeyEvent& key);

// Presses and releases the key in `widget`, as the player would have there.
void typeInto(QWidget* widget, const TypedKey& key);

}  // namespace quintaro::ui
