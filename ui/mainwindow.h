#pragma once

// The main window of Quintaro: a view of the session and the player's ways in.
//
// How a coup flows from Enter to the board. The player types the number that
// fell into the input box and presses Enter. keyPressEvent() turns every Enter
// that no focused push button took for itself into a press of the covered OK
// button, and Button1Click() hands the input box's text to the session and
// confirms it.
// The engine runs its CoupPipeline over the SessionState, and its steps write
// the record of what the window shows (Displays) at the moments they name:
// the board, the coup counter, the win and the balance, the history column,
// the stake of the next coup and the emptied input box. When the action
// returns, the window draws that record (showDisplays) and gives the input box
// the focus. A text that is no integer ends the coup early: confirm() says
// so, and the window draws the record as it stood then and shows the error
// report.
//
// Ctrl+Z takes the last action back and Ctrl+Y or Ctrl+Shift+Z does it again
// (UndoableSession); the window then draws the record put back. In the input
// box Ctrl+Z first undoes what was typed since the last press of OK.
// Keys that type a character never go astray: typed on a check box or a push
// button, or while the error report is open, they go to the input box.
//
// The window holds no rule of the game. Every display changes only when the
// engine writes it; the window's own work is layout, focus, the date line, the
// menu, the dialogs and keeping itself above other windows.

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/undoable_session.h"
#include "ui/sleepercolumnview.h"

class QCheckBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quintaro::ui {

class AboutDialog;
class AnfangssaldoDialog;
class Board;
class BooksPanel;
class HistoryColumn;
class LogoPanel;
class Panel;
class QuitDialog;

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // The window's frame at its drawn place; createContents() fills it.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override = default;

    [[nodiscard]] const UndoableSession& session() const { return m_session; }

    // The controls, the menu and the dialogs, then session start. Their text
    // needs the fonts, whose database takes a good part of the start-up to
    // build, so the window goes on the screen first and gets them right after
    // (ApplicationShell::start()), or at the latest when it is first
    // activated; both come before its first frame is painted, and that frame
    // shows the started session.
    void createContents();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createMenu();
    void arrangeTabOrder();
    void connectControls();
    void createUndoKeys();

    // The window's event handlers, named after the controls they serve.
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Panel4Click();
    void Anfangssaldoeingeben1Click();
    void Beenden1Click();
    void Info1Click();
    void anfangssaldoOkPressed(const QString& text);
    void undoKeyPressed();
    void redoKeyPressed();

    // The session learns the input box's text as it stands before each action.
    void takeEingabefeld();
    // Every display shows the session's record of it.
    void showDisplays();
    // The input box's own undo history ends here: Ctrl+Z next takes back an
    // action, not the typing that led to it.
    void endTypingHistory();
    void showStartDate();
    // The error report for a coup whose text is no integer; the text stays in
    // the box, all selected, and keys typed meanwhile go there.
    void reportFailedCoup(std::string_view text);
    void reportRedone(const ActionResult& redone);
    int showModal(QDialog& dialog);
    void setStaysOnTop(bool onTop);
    void showButtonFace();

    UndoableSession m_session;
    Panel* m_background;
    SleeperColumnView m_sleepers;
    QLineEdit* m_eingabefeld = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_reset = nullptr;
    // The check boxes of the betting systems, in the order of kBettingSystems.
    std::array<QCheckBox*, kBettingSystems.size()> m_systemBoxes{};
    LogoPanel* m_logo = nullptr;
    HistoryColumn* m_history = nullptr;
    Board* m_board = nullptr;
    BooksPanel* m_books = nullptr;
    QLabel* m_date = nullptr;
    AnfangssaldoDialog* m_anfangssaldoDialog = nullptr;
    QuitDialog* m_quitDialog = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
};

}  // namespace quintaro::ui
