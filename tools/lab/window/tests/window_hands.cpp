/*
 * Works the lab window in tests with real mouse and key events on widgets found by object name. A
 * helper that opens a dialog creates the polling answer timer first, then clicks, and holds the
 * timer until the click returns. This order matters because the modal dialog runs its own event
 * loop inside that click.
 */
#include "tools/lab/window/tests/window_hands.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace quintaro::labwindow::test {
namespace {

// Upper bound for waiting on a run or a save: 120000 ms, which is two minutes.
constexpr int kLongestRunMs = 120'000;

}  // namespace

std::unique_ptr<QTimer> answerFileDialog(const QString& path) {
    return answerNext<QFileDialog>([path](QFileDialog* dialog) {
        auto* name = child<QLineEdit>(*dialog, QStringLiteral("fileNameEdit"));
        // Selecting first makes the typed path replace whatever name the dialog already shows.
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
        return true;
    });
}

std::unique_ptr<QTimer> answerMessageBox(QMessageBox::StandardButton button, QString* text) {
    return answerNext<QMessageBox>([button, text](QMessageBox* box) {
        // Returning false restarts the poll, so a box without this button is left for another
        // answer.
        if (box->button(button) == nullptr) {
            return false;
        }
        // The text is read before the click, because the click closes the box.
        if (text != nullptr) {
            *text = box->text();
        }
        QTest::mouseClick(box->button(button), Qt::LeftButton);
        return true;
    });
}

void typeText(QWidget* widget, const QString& text) {
    // "a\nb" gives "a", then Return, then "b"; a trailing newline, as in "a\n", ends with a lone
    // Return.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(widget, Qt::Key_Return);
        }
        QTest::keyClicks(widget, lines[i]);
    }
}

void clickButton(const QWidget& window, const QString& name) {
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

void typeOver(const QWidget& window, const QString& name, const QString& text) {
    auto* box = child<QWidget>(window, name);
    // Focus comes first so that Ctrl+A selects this box's own text and the typed text replaces it.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
}

bool runToItsEnd(LabWindow& window) {
    // The spy is created before the click that starts the run.
    QSignalSpy ended(&window, &LabWindow::runEnded);
    clickButton(window, QStringLiteral("runButton"));
    return ended.wait(kLongestRunMs);
}

void openFiles(const LabWindow& window, const QStringList& files) {
    QStringList quoted;
    for (const QString& file : files) {
        // Several names go into the name box quoted and separated by spaces; a single name goes in
        // bare.
        quoted << QLatin1Char('"') + file + QLatin1Char('"');
    }
    const auto answer = answerFileDialog(files.size() == 1 ? files.front() : quoted.join(' '));
    clickButton(window, QStringLiteral("openButton"));
}

bool saveAs(LabWindow& window, const QString& button, const QString& path) {
    QSignalSpy ended(&window, &LabWindow::saveEnded);
    const auto answer = answerFileDialog(path);
    clickButton(window, button);
    // The save may end inside the click itself, while the dialog's event loop runs, so a signal
    // already caught counts without waiting.
    return !ended.isEmpty() || ended.wait(kLongestRunMs);
}

}  // namespace quintaro::labwindow::test
