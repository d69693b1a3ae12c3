// The window and the headless driver agree over a few thousand random things
// a person does at the window: typing numbers and junk, Enter wherever the
// focus is, Tab, the space bar, Reset by mouse and by keyboard, the three
// check boxes, the initial-balance dialog and bursts of Ctrl+Z and Ctrl+Y.
// Each action is done by hand on the window and as script lines on a
// ReplayDriver; after each one the two must raise the same error boxes and
// show the same texts, colours and board.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/displays.h"
#include "tests/agreement/random_user_actions.h"
#include "tools/replay/replay_driver.h"
#include "ui/tests/testwindow.h"
#include "ui/tests/windowdisplay.h"

using quintaro::kBettingSystems;
using quintaro::checks::describe;
using quintaro::checks::describeWindow;
using quintaro::checks::RandomUserActions;
using quintaro::checks::UserAction;
using quintaro::replay::ReplayDriver;
using quintaro::ui::test::answerNextMessageBox;
using quintaro::ui::test::answerNextModal;
using quintaro::ui::test::click;
using quintaro::ui::test::MessageBoxSeen;
using quintaro::ui::test::press;
using quintaro::ui::test::TestWindow;
using quintaro::ui::test::type;

namespace {

constexpr std::uint32_t kSeed = 5;
constexpr int kActions = 3000;

// The check box of a betting system, found by its caption.
QCheckBox* checkBoxOf(const TestWindow& ui, const quintaro::BettingSystemName& system) {
    for (auto* box : ui.window().findChildren<QCheckBox*>()) {
        if (box->text().toStdString() == system.caption) {
            return box;
        }
    }
    qFatal("no check box for %s", system.caption.data());
}

// The driver's line that ticks or unticks `system` as `box` now stands.
QString tickLine(const QCheckBox* box, const quintaro::BettingSystemName& system) {
    return QString::fromUtf8(system.word.data(), static_cast<qsizetype>(system.word.size())) +
           (box->isChecked() ? QStringLiteral(" on") : QStringLiteral(" off"));
}

// What the window did in one action: the script lines that do the same on
// the driver, and the texts of the error boxes it raised.
struct WindowStep {
    QStringList driverLines;
    QStringList errorBoxes;
};

void noteErrorBox(WindowStep& step, const MessageBoxSeen& box) {
    if (!box.text.isEmpty()) {
        step.errorBoxes.append(box.text);
    }
}

QString focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
}

QString describeAction(const UserAction& action) {
    static const std::map<UserAction::Kind, QString> kNames = {
        {UserAction::Kind::Type, QStringLiteral("type (and Enter)")},
        {UserAction::Kind::Enter, QStringLiteral("Enter")},
        {UserAction::Kind::Tab, QStringLiteral("Tab")},
        {UserAction::Kind::Space, QStringLiteral("space")},
        {UserAction::Kind::ClickReset, QStringLiteral("click Reset")},
        {UserAction::Kind::KeyboardReset, QStringLiteral("Reset by keyboard")},
        {UserAction::Kind::ClickCheckBox, QStringLiteral("click check box")},
        {UserAction::Kind::Balance, QStringLiteral("initial balance")},
        {UserAction::Kind::Undo, QStringLiteral("Ctrl+Z")},
        {UserAction::Kind::Redo, QStringLiteral("Ctrl+Y")},
    };
    return kNames.at(action.kind) + " '" + action.text + "'";
}

// The first line where the two descriptions differ, for the failure message.
QString firstDifference(const QStringList& window, const QStringList& driver) {
    for (qsizetype i = 0; i < std::min(window.size(), driver.size()); ++i) {
        if (window[i] != driver[i]) {
            return "window '" + window[i] + "', driver '" + driver[i] + "'";
        }
    }
    return QStringLiteral("different lengths");
}

// Tab until Reset has the focus, then Enter or the space bar on it.
WindowStep keyboardReset(bool withSpace) {
    for (int tabs = 0; tabs < 10 && focusName() != QLatin1String("resetButton"); ++tabs) {
        press(Qt::Key_Tab);
    }
    if (focusName() != QLatin1String("resetButton")) {
        qFatal("Tab never reached Reset");
    }
    press(withSpace ? Qt::Key_Space : Qt::Key_Return);
    return {{QStringLiteral("reset")}, {}};
}

}  // namespace

// The window and a driver worked side by side: each action is done by hand
// on the window, then as the script lines that do the same on the driver.
class SideBySide final {
public:
    SideBySide() : m_expectedInput(QString::fromStdString(m_driver.displays().eingabefeld)) {}

    // The error boxes the action raised, on the window and on the driver.
    struct Errors {
        QStringList window;
        QStringList driver;
    };
    Errors perform(const UserAction& action);

    [[nodiscard]] bool windowActive() const { return QTest::qWaitForWindowActive(&m_ui.window()); }
    [[nodiscard]] QStringList windowDescription() const { return describeWindow(m_ui); }
    // The driver's displays, with the input box as the player has typed it.
    [[nodiscard]] QStringList driverDescription() const {
        quintaro::Displays displays = m_driver.displays();
        displays.eingabefeld = m_expectedInput.toStdString();
        return describe(displays);
    }
    [[nodiscard]] int completeCoups() const { return m_completeCoups; }

private:
    WindowStep doOnWindow(const UserAction& action);
    WindowStep typeIntoInput(const QString& text, bool over);
    WindowStep pressOnFocus(Qt::Key key);
    WindowStep clickCheckBox(int index);
    WindowStep balance(const UserAction& action);
    WindowStep undoOrRedo(const UserAction& action);
    void typeWhatTheDriverHolds();
    [[nodiscard]] QString coupLine() const;
    QStringList performOnDriver(const QStringList& lines);

    TestWindow m_ui;
    ReplayDriver m_driver;
    // The input box's text as the player has typed it since the last OK.
    QString m_expectedInput;
    int m_completeCoups = 0;
};

class WindowAgreementTest final : public QObject {
    Q_OBJECT

private slots:
    static void randomActionsAgree();
};

void WindowAgreementTest::randomActionsAgree() {
    {
        SideBySide sides;
        RandomUserActions actions(kSeed);
        std::map<UserAction::Kind, int> performed;
        int errorBoxes = 0;

        for (int i = 0; i < kActions; ++i) {
            const UserAction action = actions.next();
            const SideBySide::Errors errors = sides.perform(action);
            const QString what =
                QStringLiteral("action %1 (%2)").arg(i).arg(describeAction(action));
            QVERIFY2(sides.windowActive(), qPrintable(what + ": the window is not active"));
            QVERIFY2(errors.window == errors.driver,
                     qPrintable(what + ": error boxes '" + errors.window.join('|') + "', driver '" +
                                errors.driver.join('|') + "'"));
            const QStringList window = sides.windowDescription();
            const QStringList driver = sides.driverDescription();
            QVERIFY2(window == driver, qPrintable(what + ": " + firstDifference(window, driver)));
            ++performed[action.kind];
            errorBoxes += static_cast<int>(errors.window.size());
        }
        QCOMPARE(performed.size(), std::size_t{10});
        qInfo("%d actions agreed: %d complete coups, %d error boxes", kActions,
              sides.completeCoups(), errorBoxes);
    }
    // Every window the actions opened went with the main window: none is left
    // behind, which a leak checker would not see, since Qt keeps a reference.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

SideBySide::Errors SideBySide::perform(const UserAction& action) {
    if (action.kind == UserAction::Kind::Undo || action.kind == UserAction::Kind::Redo) {
        // A burst: each press on the window, then on the driver.
        Errors errors;
        for (int i = 0; i < action.times; ++i) {
            const WindowStep step = undoOrRedo(action);
            errors.window += step.errorBoxes;
            errors.driver += performOnDriver(step.driverLines);
        }
        return errors;
    }
    const WindowStep step = doOnWindow(action);
    return {step.errorBoxes, performOnDriver(step.driverLines)};
}

WindowStep SideBySide::doOnWindow(const UserAction& action) {
    switch (action.kind) {
        case UserAction::Kind::Type: {
            WindowStep typed = typeIntoInput(action.text, action.typeOver);
            return action.thenEnter ? pressOnFocus(Qt::Key_Return) : typed;
        }
        case UserAction::Kind::Enter:
            return pressOnFocus(Qt::Key_Return);
        case UserAction::Kind::Tab:
            press(Qt::Key_Tab);
            return {};
        case UserAction::Kind::Space:
            return pressOnFocus(Qt::Key_Space);
        case UserAction::Kind::ClickReset:
            typeWhatTheDriverHolds();
            click(m_ui.child<QWidget>(QStringLiteral("resetButton")), QPoint(5, 5));
            return {{QStringLiteral("reset")}, {}};
        case UserAction::Kind::KeyboardReset:
            typeWhatTheDriverHolds();
            return keyboardReset(action.withSpace);
        case UserAction::Kind::ClickCheckBox:
            return clickCheckBox(action.checkBox);
        case UserAction::Kind::Balance:
            typeWhatTheDriverHolds();
            return balance(action);
        case UserAction::Kind::Undo:
        case UserAction::Kind::Redo:
            break;  // perform() presses them one at a time
    }
    return {};
}

// A click on the window's background puts the focus into the input box.
// Then either all of its text is selected and typed over, or End puts the
// cursor behind it and the text is added.
WindowStep SideBySide::typeIntoInput(const QString& text, bool over) {
    click(m_ui.child<QWidget>(QStringLiteral("background")), QPoint(8, 300));
    if (over) {
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        m_expectedInput.clear();
    } else {
        press(Qt::Key_End);
    }
    type(text);
    m_expectedInput += text;
    return {};
}

// Enter or the space bar on whatever has the focus: a push button takes it
// for itself, a check box toggles on the space bar, anywhere else Enter is OK.
WindowStep SideBySide::pressOnFocus(Qt::Key key) {
    const QString focus = focusName();
    if (key == Qt::Key_Space && focus == QLatin1String("eingabefeld")) {
        return typeIntoInput(QStringLiteral(" "), false);
    }
    WindowStep step;
    const bool space = key == Qt::Key_Space;
    const auto* const system =
        std::find_if(kBettingSystems.begin(), kBettingSystems.end(),
                     [&](const auto& s) { return focus == checkBoxOf(m_ui, s)->objectName(); });
    if (focus == QLatin1String("resetButton")) {
        step.driverLines.append(QStringLiteral("reset"));
    } else if (focus == QLatin1String("okButton") ||
               (!space && focus != "vordergrundButton" && focus != "hintergrundButton")) {
        step.driverLines.append(coupLine());
    }
    MessageBoxSeen seen;
    {
        const auto pending = answerNextMessageBox(seen);
        press(key);
    }
    noteErrorBox(step, seen);
    if (space && system != kBettingSystems.end()) {
        step.driverLines.append(tickLine(checkBoxOf(m_ui, *system), *system));
    }
    return step;
}

// OK with the input box's text: "ok" when the driver's input box already
// holds it, else "enter" with the text.
QString SideBySide::coupLine() const {
    const QString text = m_ui.child<QLineEdit>(QStringLiteral("eingabefeld"))->text();
    if (text.toStdString() == m_driver.displays().eingabefeld) {
        return QStringLiteral("ok");
    }
    return "enter " + text;
}

WindowStep SideBySide::clickCheckBox(int index) {
    const auto& system = kBettingSystems.at(static_cast<std::size_t>(index));
    auto* box = checkBoxOf(m_ui, system);
    click(box, QPoint(7, 8));
    return {{tickLine(box, system)}, {}};
}

// Ctrl+Z or Ctrl+Y once on whatever has the focus. In the input box they
// undo or redo the box's own typing while it has some; that is the box's
// business, and the driver only learns the text it leaves.
WindowStep SideBySide::undoOrRedo(const UserAction& action) {
    const bool undo = action.kind == UserAction::Kind::Undo;
    WindowStep step;
    // An error box of the press before may just have closed.
    if (!windowActive()) {
        qFatal("the window did not become active again");
    }
    {
        auto* input = m_ui.child<QLineEdit>(QStringLiteral("eingabefeld"));
        const bool inBox = QApplication::focusWidget() == input &&
                           (undo ? input->isUndoAvailable() : input->isRedoAvailable());
        if (!inBox) {
            if (!undo) {
                typeWhatTheDriverHolds();
            }
            step.driverLines.append(undo ? QStringLiteral("undo") : QStringLiteral("redo"));
        }
        MessageBoxSeen seen;
        {
            const auto pending = answerNextMessageBox(seen);
            if (undo) {
                press(Qt::Key_Z, Qt::ControlModifier);
            } else {
                press(
                    action.shiftZ ? Qt::Key_Z : Qt::Key_Y,
                    action.shiftZ ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            }
        }
        noteErrorBox(step, seen);
        if (inBox) {
            m_expectedInput = input->text();
        }
    }
    return step;
}

// An action that can be taken back puts the input box's text aside with it,
// for undo to show again. The driver cannot be told of typing without OK, so
// before Reset, the initial balance and redo the box is made to hold what
// the driver's box holds, where the two differ.
void SideBySide::typeWhatTheDriverHolds() {
    const QString held = QString::fromStdString(m_driver.displays().eingabefeld);
    auto* input = m_ui.child<QLineEdit>(QStringLiteral("eingabefeld"));
    if (input->text() == held) {
        return;
    }
    QWidget* focus = QApplication::focusWidget();
    typeIntoInput(held, true);
    if (focus != nullptr && focus != input) {
        focus->setFocus();
    }
}

// Opens the dialog from the menu, types over its text and ends it as the
// action says; an error box leaves the dialog open.
WindowStep SideBySide::balance(const UserAction& action) {
    WindowStep step;
    // A click into the edit box, then all of its text selected and typed over.
    const auto typeOver = [](QWidget* dialog, const QString& text) {
        if (!QTest::qWaitForWindowActive(dialog)) {
            qFatal("the initial-balance dialog is not active");
        }
        auto* edit = dialog->findChild<QWidget*>(QStringLiteral("anfangssaldoEdit"));
        click(edit, edit->rect().center());
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_Delete);
        type(text);
    };
    const auto pressOk = [&step](QWidget* dialog, const QString& text) {
        step.driverLines.append("balance " + text);
        MessageBoxSeen seen;
        const auto pending = answerNextMessageBox(seen);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("anfangssaldoOk")),
                          Qt::LeftButton);
        noteErrorBox(step, seen);
    };
    const auto pending = answerNextModal([&](QWidget* dialog) {
        typeOver(dialog, action.text);
        if (action.balanceEnd != UserAction::BalanceEnd::CloseWithoutOk) {
            pressOk(dialog, action.text);
        }
        if (dialog->isVisible() && action.balanceEnd == UserAction::BalanceEnd::OkThenRetry) {
            typeOver(dialog, action.retryText);
            pressOk(dialog, action.retryText);
        }
        if (dialog->isVisible()) {
            dialog->close();
        }
    });
    m_ui.chooseMenu(QStringLiteral("Datei"), QStringLiteral("1. Anfangssaldo eingeben"));
    return step;
}

// Performs the lines on the driver; the texts of the error boxes they raised.
QStringList SideBySide::performOnDriver(const QStringList& lines) {
    QStringList errors;
    for (const QString& line : lines) {
        const ReplayDriver::Result result = m_driver.perform(line.toStdString());
        if (result.error) {
            errors.append(QString::fromStdString(*result.error));
        }
        const bool coup = line == QLatin1String("ok") || line.startsWith(QLatin1String("enter"));
        if (coup || line == QLatin1String("undo") || line == QLatin1String("redo")) {
            m_expectedInput = QString::fromStdString(m_driver.displays().eingabefeld);
        }
        if (coup && !result.error) {
            ++m_completeCoups;
        }
    }
    return errors;
}

QTEST_MAIN(WindowAgreementTest)
#include "window_agreement_test.moc"
