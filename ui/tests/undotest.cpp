// Taking back a mistyped number as a player does it at the table: how Ctrl+Z,
// Ctrl+Y and Ctrl+Shift+Z reach the session, the input box's own typing undone
// first, where the focus and the selection are after an undo, and the keys
// that must reach the input box wherever the focus was or whatever box stood
// open. What undo and redo do to the session is the engine's to test.

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "testwindow.h"
#include "ui/tests/windowdisplay.h"

using quintaro::checks::describeWindow;
using quintaro::ui::test::answerNextMessageBox;
using quintaro::ui::test::answerNextModal;
using quintaro::ui::test::click;
using quintaro::ui::test::MessageBoxSeen;
using quintaro::ui::test::press;
using quintaro::ui::test::TestWindow;
using quintaro::ui::test::type;

class UndoTest final : public QObject {
    Q_OBJECT

private slots:
    // A steady cursor, so that two pictures of a display can be compared.
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void init() { m_ui = std::make_unique<TestWindow>(); }
    void cleanup() { m_ui.reset(); }

    void mistypedNumberRetypedLooksAsTypedRight();
    void undoPutsTheConfirmedTextBackSelected();
    void redoKeysDoTheCoupAgain_data();
    void redoKeysDoTheCoupAgain();
    void inputBoxUndoesItsOwnTypingFirst();
    void redoEndsTheInputBoxsTyping();
    void oneUndoTakesBackAFailedEntry();
    void undoWorksFromACheckBox();
    void digitsTypedOnACheckBoxGoToTheInputBox();
    void digitsTypedOnTheErrorBoxGoToTheInputBox();
    void nothingToUndoChangesNothing();
    void inputBoxNamesTheKeys();

private:
    [[nodiscard]] QLineEdit* input() const {
        return m_ui->child<QLineEdit>(QStringLiteral("eingabefeld"));
    }
    [[nodiscard]] QString coup() const { return m_ui->text(QStringLiteral("coupValue")); }
    [[nodiscard]] QImage picture() const { return m_ui->window().grab().toImage(); }

    std::unique_ptr<TestWindow> m_ui;
};

// What the player sees after taking back a wrong number and typing the right
// one is, to the pixel, what he would have seen had he typed it right.
void UndoTest::mistypedNumberRetypedLooksAsTypedRight() {
    m_ui->play(QStringLiteral("17"));
    m_ui->play(QStringLiteral("71"));
    press(Qt::Key_Z, Qt::ControlModifier);
    m_ui->play(QStringLiteral("17"));
    const QStringList shown = describeWindow(*m_ui);
    const QImage seen = picture();

    m_ui = std::make_unique<TestWindow>();
    m_ui->play(QStringLiteral("17"));
    m_ui->play(QStringLiteral("17"));

    QCOMPARE(describeWindow(*m_ui), shown);
    QVERIFY(seen == picture());
}

void UndoTest::undoPutsTheConfirmedTextBackSelected() {
    m_ui->play(QStringLiteral("17"));
    m_ui->play(QStringLiteral("71"));

    press(Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(coup(), QStringLiteral("1"));
    QCOMPARE(input()->text(), QStringLiteral("71"));
    QCOMPARE(input()->selectedText(), QStringLiteral("71"));
    QVERIFY(input()->hasFocus());
    // The right number replaces the wrong one.
    m_ui->play(QStringLiteral("17"));
    QCOMPARE(m_ui->historyTexts().mid(0, 2), (QStringList{"17", "17"}));
}

void UndoTest::redoKeysDoTheCoupAgain_data() {
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::newRow("Ctrl+Y") << static_cast<int>(Qt::ControlModifier) << static_cast<int>(Qt::Key_Y);
    QTest::newRow("Ctrl+Shift+Z") << static_cast<int>(Qt::ControlModifier | Qt::ShiftModifier)
                                  << static_cast<int>(Qt::Key_Z);
}

void UndoTest::redoKeysDoTheCoupAgain() {
    QFETCH(int, modifiers);
    QFETCH(int, key);
    m_ui->play(QStringLiteral("17"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(coup(), QStringLiteral("--"));

    press(static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));

    QCOMPARE(coup(), QStringLiteral("1"));
    QCOMPARE(m_ui->historyTexts().first(), QStringLiteral("17"));
    QCOMPARE(input()->text(), QString());
}

void UndoTest::inputBoxUndoesItsOwnTypingFirst() {
    m_ui->typeOverInput(QStringLiteral("5"));
    press(Qt::Key_Return);
    type(QStringLiteral("12"));

    while (input()->isUndoAvailable()) {
        press(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(coup(), QStringLiteral("1"));
    }
    QCOMPARE(input()->text(), QString());

    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(coup(), QStringLiteral("--"));
    QCOMPARE(input()->text(), QStringLiteral("5"));
}

// A coup done again ends the box's typing as OK does: the next Ctrl+Z takes
// the coup back, not the typing before it.
void UndoTest::redoEndsTheInputBoxsTyping() {
    m_ui->play(QStringLiteral("17"));
    m_ui->play(QStringLiteral("71"));
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Delete);
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(coup(), QStringLiteral("2"));

    press(Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(coup(), QStringLiteral("1"));
    QCOMPARE(input()->text(), QStringLiteral("71"));
}

void UndoTest::oneUndoTakesBackAFailedEntry() {
    m_ui->play(QStringLiteral("17"));
    const QImage board = m_ui->child<QWidget>(QStringLiteral("board"))->grab().toImage();
    const QImage books = m_ui->child<QWidget>(QStringLiteral("booksPanel"))->grab().toImage();
    const QImage history = m_ui->child<QWidget>(QStringLiteral("historyColumn"))->grab().toImage();
    type(QStringLiteral("abc"));
    const auto closeWithEnter = answerNextModal([](QWidget* /*modal*/) { press(Qt::Key_Return); });
    press(Qt::Key_Return);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(QTest::qWaitForWindowActive(&m_ui->window()));
    QCOMPARE(coup(), QStringLiteral("2"));

    press(Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(coup(), QStringLiteral("1"));
    QVERIFY(board == m_ui->child<QWidget>(QStringLiteral("board"))->grab().toImage());
    QVERIFY(books == m_ui->child<QWidget>(QStringLiteral("booksPanel"))->grab().toImage());
    QVERIFY(history == m_ui->child<QWidget>(QStringLiteral("historyColumn"))->grab().toImage());
    // As after every undo, the confirmed text stands selected, ready to be
    // typed over.
    QCOMPARE(input()->selectedText(), QStringLiteral("abc"));
    // Fresh typing is still undone first.
    type(QStringLiteral("5"));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(coup(), QStringLiteral("1"));
    QCOMPARE(input()->text(), QStringLiteral("abc"));
}

void UndoTest::undoWorksFromACheckBox() {
    m_ui->play(QStringLiteral("8"));
    auto* box = m_ui->child<QCheckBox>(QStringLiteral("zwillingeBox"));
    click(box, QPoint(7, 8));
    QVERIFY(box->hasFocus());

    press(Qt::Key_Z, Qt::ControlModifier);

    QCOMPARE(coup(), QStringLiteral("--"));
    // Ticking is no action: the box stays ticked.
    QVERIFY(box->isChecked());
}

void UndoTest::digitsTypedOnACheckBoxGoToTheInputBox() {
    auto* box = m_ui->child<QCheckBox>(QStringLiteral("zweiDrittelBox"));
    click(box, QPoint(7, 8));
    QVERIFY(box->hasFocus());
    QVERIFY(box->isChecked());

    m_ui->play(QStringLiteral("23"));

    QCOMPARE(m_ui->historyTexts().first(), QStringLiteral("23"));
    QCOMPARE(coup(), QStringLiteral("1"));
    QVERIFY(box->isChecked());
}

void UndoTest::digitsTypedOnTheErrorBoxGoToTheInputBox() {
    MessageBoxSeen unexpected;
    m_ui->typeOverInput(QStringLiteral("1x"));
    // The player types the next number while the error box is still open.
    const auto typeAhead = answerNextModal([](QWidget* /*modal*/) { type(QStringLiteral("1")); });
    press(Qt::Key_Return);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(input()->text(), QStringLiteral("1"));
    QVERIFY(QTest::qWaitForWindowActive(&m_ui->window()));

    const auto noSecondBox = answerNextMessageBox(unexpected);
    m_ui->play(QStringLiteral("7"));

    QVERIFY(unexpected.text.isEmpty());
    QCOMPARE(m_ui->historyTexts().first(), QStringLiteral("17"));
    QCOMPARE(coup(), QStringLiteral("2"));
}

// With nothing to take back or do again the keys only ring the bell: no box
// opens and the window stays as it is.
void UndoTest::nothingToUndoChangesNothing() {
    MessageBoxSeen unexpected;
    const auto noBox = answerNextMessageBox(unexpected);
    const QStringList before = describeWindow(*m_ui);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(describeWindow(*m_ui), before);
    QVERIFY(unexpected.text.isEmpty());
}

void UndoTest::inputBoxNamesTheKeys() {
    const QString tip = input()->toolTip();
    QVERIFY(tip.contains(QStringLiteral("Strg+Z")));
    QVERIFY(tip.contains(QStringLiteral("Strg+Y")));
}

QTEST_MAIN(UndoTest)
#include "undotest.moc"
