/*
 * Decides which key presses type a character, records them as plain values, and later replays them
 * into another widget as a press followed by a release.
 */
#include "ui/typedkey.h"

#include <QCoreApplication>
#include <QWidget>

namespace quintaro::ui {

bool typesACharacter(const QKeyEvent& key) {
    const QString text = key.text();
    // An event with empty text counts as not printable, and only the first character is checked.
    const bool printable = !text.isEmpty() && text.at(0).isPrint() && text != QStringLiteral(" ");
    // Shift is left out of this mask, so capitals and shifted symbols still count as typing.
    const Qt::KeyboardModifiers commands =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return printable && commands == Qt::NoModifier;
}

TypedKey typedKeyOf(const QKeyEvent& key) {
    return {key.key(), key.modifiers(), key.text()};
}

void typeInto(QWidget* widget, const TypedKey& key) {
    QKeyEvent press(QEvent::KeyPress, key.key, key.modifiers, key.text);
    QCoreApplication::sendEvent(widget, &press);
    // The release carries the same key, modifiers and text as the press.
    QKeyEvent release(QEvent::KeyRelease, key.key, key.modifiers, key.text);
    QCoreApplication::sendEvent(widget, &release);
}

}  // namespace quintaro::ui
