#include "ui/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/display_texts.h"
#include "ui/aboutdialog.h"
#include "ui/anfangssaldodialog.h"
#include "ui/board.h"
#include "ui/bookspanel.h"
#include "ui/designgeometry.h"
#include "ui/errorreport.h"
#include "ui/fonts.h"
#include "ui/historycolumn.h"
#include "ui/logopanel.h"
#include "ui/panel.h"
#include "ui/placedlabel.h"
#include "ui/quitdialog.h"
#include "ui/typedkey.h"

namespace quintaro::ui {
namespace {

// The outer rectangle on screen, frame and menu bar included.
constexpr QRect kWindowRect(187, 44, 209, 661);

// Positions in the client area below the menu bar.
constexpr QRect kEingabeLabelRect(16, 12, 47, 13);
constexpr QRect kEingabefeldRect(67, 8, 33, 21);
constexpr QRect kOkRect(120, 8, 57, 17);
constexpr QRect kResetRect(112, 6, 73, 25);
// The check box of each betting system, in the order of kBettingSystems.
struct SystemBoxPlace {
    QRect rect;
    const char* objectName = nullptr;
};
constexpr std::array<SystemBoxPlace, kBettingSystems.size()> kSystemBoxPlaces = {{
    {QRect(16, 40, 97, 17), "quintaroBox"},
    {QRect(16, 88, 113, 17), "zwillingeBox"},
    {QRect(16, 64, 81, 17), "zweiDrittelBox"},
}};
constexpr QRect kLogoRect(136, 40, 49, 65);
constexpr QRect kHistoryRect(16, 112, 49, 209);
constexpr QRect kBoardRect(80, 112, 105, 345);
constexpr QRect kBetSlotPanelRect(80, 112, 105, 273);
constexpr QRect kBooksRect(16, 464, 169, 113);
constexpr QRect kDateRect(80, 584, 38, 13);

// Ctrl+Y redoes, besides the platform's own redo keys.
bool isRedoKey(const QKeyEvent& key) {
    return key.matches(QKeySequence::Redo) ||
           (key.key() == Qt::Key_Y && key.modifiers() == Qt::ControlModifier);
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QCheckBox* placeCheckBox(QWidget* parent, const QRect& rect, const QString& caption,
                         const QString& objectName) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(objectName);
    box->setGeometry(rect);
    return box;
}

QPushButton* placeButton(QWidget* parent, const QRect& rect, const QString& caption,
                         const QString& objectName) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setGeometry(rect);
    // A focused push button takes Enter for itself.
    button->setAutoDefault(true);
    return button;
}

template <typename Child>
Child* placeChild(QWidget* parent, const QRect& rect, const QString& objectName) {
    auto* child = new Child(parent);
    child->setObjectName(objectName);
    child->setGeometry(rect);
    return child;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      m_background(new Panel(this, Panel::Bevel::None)),
      m_sleepers(m_background) {
    setWindowTitle(QStringLiteral("Quintaro Saphir Version"));
    // A sizeable frame with the system menu and the close box, and no
    // minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(defaultFont());
    new DesignGeometry(this, kWindowRect);

    m_background->setObjectName(QStringLiteral("background"));
    showButtonFace();
    m_background->setAutoFillBackground(true);
    setCentralWidget(m_background);
}

void MainWindow::createContents() {
    if (m_eingabefeld != nullptr) {
        return;
    }
    createControls();
    createMenu();
    arrangeTabOrder();
    connectControls();
    createUndoKeys();

    // The dialogs exist, hidden, before the window is first activated:
    // session start reads the initial-balance dialog's text.
    m_anfangssaldoDialog = new AnfangssaldoDialog(this);
    m_quitDialog = new QuitDialog(this);
    m_aboutDialog = new AboutDialog(this);
    connect(m_anfangssaldoDialog, &AnfangssaldoDialog::okPressed, this,
            &MainWindow::anfangssaldoOkPressed);

    // Children made after the window was shown wait for a show of their own.
    if (isVisible()) {
        menuBar()->show();
        for (QWidget* child : m_background->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
                child->show();
            }
        }
    }
    m_eingabefeld->setFocus();
    // Session start follows at once, before the event loop can paint a
    // frame: the player never sees the controls' design texts (a full board,
    // "Anfangssaldo: 0"), only the started session.
    FormActivate();
}

void MainWindow::createControls() {
    placeLabel(m_background, kEingabeLabelRect, QStringLiteral("Eingabe"), boldFont());
    m_eingabefeld =
        placeChild<QLineEdit>(m_background, kEingabefeldRect, QStringLiteral("eingabefeld"));
    m_eingabefeld->setText(QStringLiteral("00"));

    // OK lies wholly under Reset: the player never sees it and confirms with Enter.
    m_ok = placeButton(m_background, kOkRect, QStringLiteral("OK"), QStringLiteral("okButton"));
    m_ok->setDefault(true);
    m_reset = placeButton(m_background, kResetRect, QStringLiteral("Reset"),
                          QStringLiteral("resetButton"));
    m_reset->raise();

    for (std::size_t i = 0; i < kBettingSystems.size(); ++i) {
        const BettingSystemName& system = kBettingSystems.at(i);
        const SystemBoxPlace& place = kSystemBoxPlaces.at(i);
        m_systemBoxes.at(i) = placeCheckBox(m_background, place.rect, fromUtf8(system.caption),
                                            QString::fromLatin1(place.objectName));
        m_systemBoxes.at(i)->setChecked(m_session.state().*system.ticked);
    }

    m_logo = placeChild<LogoPanel>(m_background, kLogoRect, QStringLiteral("logoPanel"));
    m_history =
        placeChild<HistoryColumn>(m_background, kHistoryRect, QStringLiteral("historyColumn"));
    // The bet slots live in the session; their panel lies under the board,
    // which covers it completely, so it stays an empty frame.
    auto* betSlots =
        placeChild<QFrame>(m_background, kBetSlotPanelRect, QStringLiteral("betSlotPanel"));
    betSlots->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_board = placeChild<Board>(m_background, kBoardRect, QStringLiteral("board"));
    m_board->raise();
    m_books = placeChild<BooksPanel>(m_background, kBooksRect, QStringLiteral("booksPanel"));
    m_date = placeLabel(m_background, kDateRect, QString(), defaultFont());
    m_date->setObjectName(QStringLiteral("dateLabel"));
}

void MainWindow::createMenu() {
    QMenu* datei = menuBar()->addMenu(QStringLiteral("Datei"));
    connect(datei->addAction(QStringLiteral("1. Anfangssaldo eingeben")), &QAction::triggered, this,
            &MainWindow::Anfangssaldoeingeben1Click);
    connect(datei->addAction(QStringLiteral("Beenden")), &QAction::triggered, this,
            &MainWindow::Beenden1Click);
    // A blank item between "Datei" and "Info": choosing it does nothing.
    menuBar()->addAction(QStringLiteral(" "));
    connect(menuBar()->addAction(QStringLiteral("Info")), &QAction::triggered, this,
            &MainWindow::Info1Click);
}

void MainWindow::arrangeTabOrder() {
    // The check boxes follow in the order of kBettingSystems.
    const std::array<QWidget*, 8> order = {m_eingabefeld,
                                           m_ok,
                                           m_books->vordergrundButton(),
                                           m_books->hintergrundButton(),
                                           m_reset,
                                           m_systemBoxes[0],
                                           m_systemBoxes[1],
                                           m_systemBoxes[2]};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
}

void MainWindow::connectControls() {
    connect(m_ok, &QPushButton::clicked, this, &MainWindow::Button1Click);
    connect(m_books->vordergrundButton(), &QPushButton::clicked, this, &MainWindow::Button2Click);
    connect(m_books->hintergrundButton(), &QPushButton::clicked, this, &MainWindow::Button3Click);
    connect(m_reset, &QPushButton::clicked, this, &MainWindow::Button4Click);
    for (Panel* panel : {m_background, static_cast<Panel*>(m_history), static_cast<Panel*>(m_board),
                         static_cast<Panel*>(m_logo)}) {
        connect(panel, &Panel::backgroundClicked, this, &MainWindow::Panel4Click);
    }
    for (std::size_t i = 0; i < kBettingSystems.size(); ++i) {
        const BettingSystem system = kBettingSystems.at(i).system;
        connect(m_systemBoxes.at(i), &QCheckBox::toggled, this,
                [this, system](bool ticked) { m_session.setSystem(system, ticked); });
    }
    // Keys typed on a check box or a push button go to the input box.
    for (QWidget* control : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_reset),
                             static_cast<QWidget*>(m_books->vordergrundButton()),
                             static_cast<QWidget*>(m_books->hintergrundButton())}) {
        control->installEventFilter(this);
    }
    for (QCheckBox* box : m_systemBoxes) {
        box->installEventFilter(this);
    }
}

// Ctrl+Z, and Ctrl+Shift+Z or Ctrl+Y, from every control of the window. The
// input box passes them on while it has no typing of its own to undo or redo
// (eventFilter()).
void MainWindow::createUndoKeys() {
    auto* undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, &MainWindow::undoKeyPressed);
    // One shortcut for all redo keys: two with the same keys would cancel
    // each other out where the platform's redo keys hold Ctrl+Y already.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y))) {
        redoKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Y));
    }
    auto* redo = new QShortcut(this);
    redo->setKeys(redoKeys);
    connect(redo, &QShortcut::activated, this, &MainWindow::redoKeyPressed);
    m_eingabefeld->installEventFilter(this);
    m_eingabefeld->setToolTip(
        QStringLiteral("Zahl eingeben und mit Enter bestätigen.\n"
                       "Strg+Z nimmt die letzte Eingabe, Reset oder den Anfangssaldo zurück,\n"
                       "Strg+Y oder Strg+Umschalt+Z stellt sie wieder her."));
}

// --- Displays ----------------------------------------------------------------

void MainWindow::showDisplays() {
    const Displays& displays = m_session.displays();
    m_board->showTableau(displays.board);
    m_board->showCoup(fromUtf8(coupText(displays)));
    m_books->showAnfangssaldo(fromUtf8(displays.anfangssaldo));
    m_books->showEinsatz(QString::number(displays.einsatzCoup));
    m_books->showGewinn(QString::number(displays.gewinn));
    m_books->showSaldo(QString::number(displays.saldoNeu));
    if (displays.permanenzspalte) {
        m_history->showPermanenz(*displays.permanenzspalte);
    } else {
        m_history->showDesignTexts();
    }
    m_sleepers.showRestantenspalte(displays.restantenspalte);
    // Setting the text would also end the box's own undo history, which only
    // a press of OK and an action taken back or done again end.
    const QString eingabe = fromUtf8(displays.eingabefeld);
    if (m_eingabefeld->text() != eingabe) {
        m_eingabefeld->setText(eingabe);
    }
}

void MainWindow::endTypingHistory() {
    m_eingabefeld->setText(m_eingabefeld->text());
}

// The date the program started, in the local short format.
void MainWindow::showStartDate() {
    m_date->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // The label grows to its text, as a label sized to its caption does.
    m_date->resize(std::max(kDateRect.width(), m_date->sizeHint().width()), kDateRect.height());
}

// --- Events ------------------------------------------------------------------

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        showButtonFace();
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        FormActivate();
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Only an Enter that no focused push button took for itself arrives here.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain =
        (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
        Qt::NoModifier;
    if (enter && plain) {
        m_ok->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched == m_eingabefeld) {
        // Taken without being accepted: the key goes on to the window's undo
        // and redo keys while the box has nothing of its own to undo or redo.
        const auto* key = static_cast<QKeyEvent*>(event);
        return (key->matches(QKeySequence::Undo) && !m_eingabefeld->isUndoAvailable()) ||
               (isRedoKey(*key) && !m_eingabefeld->isRedoAvailable());
    }
    if (event->type() == QEvent::KeyPress && watched != m_eingabefeld &&
        typesACharacter(*static_cast<QKeyEvent*>(event))) {
        // Typed on a check box or a push button: it belongs in the input box,
        // where the player was typing.
        m_eingabefeld->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(m_eingabefeld, event);
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Handlers --------------------------------------------------------------

// Session start runs once, as soon as the window has its contents: on the
// first activation at the latest. A closing dialog or a return from another
// program activates the window again and starts nothing.
void MainWindow::FormActivate() {
    if (m_session.started()) {
        return;
    }
    createContents();
    setStaysOnTop(true);
    showStartDate();
    const std::string text = m_anfangssaldoDialog->text().toStdString();
    const Outcome outcome = m_session.start(text);
    showDisplays();
    if (outcome == Outcome::NotAnInteger) {
        reportConversionError(this, text);
    }
}

// OK: one coup with the text of the input box. The box's own undo history
// ends here, so that Ctrl+Z right after a failed entry takes the entry back
// instead of the typing that led to it.
void MainWindow::Button1Click() {
    takeEingabefeld();
    endTypingHistory();
    const std::string eingabe = m_session.displays().eingabefeld;
    const Outcome outcome = m_session.confirm();
    showDisplays();
    m_eingabefeld->setFocus();
    if (outcome == Outcome::NotAnInteger) {
        reportFailedCoup(eingabe);
    }
}

// "Vordergrund": above all ordinary windows from now on.
void MainWindow::Button2Click() {
    setStaysOnTop(true);
}

// "Hintergrund": back among the ordinary windows.
void MainWindow::Button3Click() {
    setStaysOnTop(false);
}

// Reset.
void MainWindow::Button4Click() {
    takeEingabefeld();
    m_session.reset();
    showDisplays();
    m_eingabefeld->setFocus();
}

// A click on the background of the window, the history column, the board or
// the logo panel.
void MainWindow::Panel4Click() {
    m_eingabefeld->setFocus();
}

void MainWindow::Anfangssaldoeingeben1Click() {
    showModal(*m_anfangssaldoDialog);
}

void MainWindow::Beenden1Click() {
    if (showModal(*m_quitDialog) == QDialog::Accepted) {
        close();
    }
}

void MainWindow::Info1Click() {
    showModal(*m_aboutDialog);
}

// When the dialog closes, the window is active again with the focus where it
// was; a window manager sees to that, and this does it without one. The
// activation starts nothing: session start has already run.
int MainWindow::showModal(QDialog& dialog) {
    const int result = dialog.exec();
    activateWindow();
    return result;
}

void MainWindow::anfangssaldoOkPressed(const QString& text) {
    takeEingabefeld();
    const std::string balance = text.toStdString();
    const Outcome outcome = m_session.confirmAnfangssaldo(balance);
    showDisplays();
    if (outcome == Outcome::NotAnInteger) {
        reportConversionError(m_anfangssaldoDialog, balance);
        return;  // the dialog stays open
    }
    m_anfangssaldoDialog->accept();
}

// Ctrl+Z: the last action taken back, every display with it, and the input
// box ready to be typed over; the bell when there is none.
void MainWindow::undoKeyPressed() {
    if (!m_session.undo()) {
        QApplication::beep();
        return;
    }
    showDisplays();
    endTypingHistory();
    m_eingabefeld->selectAll();
    m_eingabefeld->setFocus();
}

// Ctrl+Y or Ctrl+Shift+Z: the last action taken back done again.
void MainWindow::redoKeyPressed() {
    if (m_eingabefeld->hasFocus() && m_eingabefeld->isRedoAvailable()) {
        m_eingabefeld->redo();
        return;
    }
    takeEingabefeld();
    const auto redone = m_session.redo();
    if (!redone) {
        QApplication::beep();
        return;
    }
    showDisplays();
    endTypingHistory();
    if (redone->action.kind != ActionKind::ConfirmAnfangssaldo) {
        m_eingabefeld->setFocus();
    }
    reportRedone(*redone);
}

void MainWindow::takeEingabefeld() {
    m_session.typeEingabefeld(m_eingabefeld->text().toStdString());
}

void MainWindow::reportFailedCoup(std::string_view text) {
    const std::optional<TypedKey> typedMeanwhile = reportConversionError(this, text);
    m_eingabefeld->setFocus();
    m_eingabefeld->selectAll();
    if (typedMeanwhile) {
        typeInto(m_eingabefeld, *typedMeanwhile);
    }
}

// A redone action reports a failure as it did the first time.
void MainWindow::reportRedone(const ActionResult& redone) {
    if (redone.outcome != Outcome::NotAnInteger) {
        return;
    }
    if (redone.action.kind == ActionKind::Confirm) {
        reportFailedCoup(redone.action.text);
    } else {
        reportConversionError(this, redone.action.text);
    }
}

// The background is the desktop's button-face colour, and follows it.
void MainWindow::showButtonFace() {
    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    m_background->setPalette(face);
}

// Changing the flags with setWindowFlags() would hide the window and build a
// new native window, which moves, resizes and activates it. The widget's own
// record of its flags is updated without that, and the existing native window
// only changes its stacking.
void MainWindow::setStaysOnTop(bool onTop) {
    const Qt::WindowFlags flags = windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop);
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle()) {
        window->setFlags(flags);
    }
}

}  // namespace quintaro::ui
