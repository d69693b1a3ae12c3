#pragma once

// The hands that work Quintaro Labor in its tests: clicking, typing, and
// answering the dialogs the window opens the way a person would, from
// inside their event loops.

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "tools/lab/window/lab_window.h"

namespace quintaro::labwindow::test {

// Runs `answer` on the next modal window of type Dialog as soon as it is
// shown and active; it closes that window and says true, or says false and
// leaves it to another answer. Call before the action that opens it and
// keep the result until that action is done.
template <typename Dialog>
[[nodiscard]] std::unique_ptr<QTimer> answerNext(std::function<bool(Dialog*)> answer) {
    // Polls from the event loop, so it also finds a dialog opened by exec()
    // inside the very click the test is making.
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    QTimer* timer = poll.get();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer = std::move(answer)] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible() || !dialog->isActiveWindow()) {
            return;
        }
        // Stopped first: answering may open the next modal window and wait in it.
        timer->stop();
        if (!answer(dialog)) {
            timer->start();
        }
    });
    timer->start();
    return poll;
}

// Types `path` into the next file dialog and presses Return.
[[nodiscard]] std::unique_ptr<QTimer> answerFileDialog(const QString& path);
// Clicks `button` of the next message box that has one, and keeps its text in `text`.
[[nodiscard]] std::unique_ptr<QTimer> answerMessageBox(QMessageBox::StandardButton button,
                                                       QString* text = nullptr);

// The child of `window` with this object name; a missing one fails the test run.
template <typename Widget>
[[nodiscard]] Widget* child(const QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    if (widget == nullptr) {
        qFatal("no widget named %s", qPrintable(name));
    }
    return widget;
}

// Types `text` into `widget` key by key, pressing Return at each line end.
void typeText(QWidget* widget, const QString& text);
// Clicks the button with this object name.
void clickButton(const QWidget& window, const QString& name);
// Selects the text of the box with this name with the keyboard and types over it.
void typeOver(const QWidget& window, const QString& name, const QString& text);
// Presses Run and waits until the run has ended; false when it did not in time.
[[nodiscard]] bool runToItsEnd(LabWindow& window);
// Opens `files` through the file dialog of the Open button.
void openFiles(const LabWindow& window, const QStringList& files);
// Saves through the button with this name and the file dialog, to `path`,
// and waits until the file is written; false when it was not in time.
[[nodiscard]] bool saveAs(LabWindow& window, const QString& button, const QString& path);

}  // namespace quintaro::labwindow::test
