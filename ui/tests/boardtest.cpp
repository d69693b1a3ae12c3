// The board: 37 numbers in their places, colours and font, of which only the
// numbers to bet on the next coup are visible.

#include <QColor>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <memory>

#include "engine/displays.h"
#include "engine/session_state.h"
#include "testwindow.h"

using quintaro::ui::test::press;
using quintaro::ui::test::TestWindow;

namespace {

// `count` numbers cycling through first..last.
QStringList cycling(int first, int last, int count) {
    QStringList list;
    for (int i = 0; i < count; ++i) {
        // With first 1, last 10 and count 51, i % 10 runs 0..9 five times and then 0, giving 1 to
        // 10 five times and a last 1.
        list.append(QString::number(first + i % (last - first + 1)));
    }
    return list;
}

// The numbers the session's record puts on the board, ascending.
QList<int> numbersOfTheRecord(const quintaro::TableauFlags& board) {
    QList<int> numbers;
    // Walking n upward and asking the flags through numberIndex gives an ascending list, the order
    // the visible numbers are compared in.
    for (int n = 0; n < quintaro::kNumberCount; ++n) {
        if (board[quintaro::numberIndex(n)]) {
            numbers.append(n);
        }
    }
    return numbers;
}

}  // namespace

class BoardTest final : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init before every data row, so each row starts on a freshly started session.
    void init() { m_ui = std::make_unique<TestWindow>(); }
    void cleanup() { m_ui.reset(); }

    void numberLabel_data();
    void numberLabel();
    void emptyAfterSessionStart();
    void visibleNumbers_data();
    void visibleNumbers();

private:
    std::unique_ptr<TestWindow> m_ui;
};

void BoardTest::numberLabel_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QColor>("colour");

    const QColor red(255, 0, 0);
    const QColor black(0, 0, 0);
    // Zero is the only row here that is wider than 25 and green. Its span from x 32 to 72 centres
    // it over the middle column at 40. The other numbers follow x = 8 + 32·((n−1) % 3) and y = 32
    // + 24·((n−1) / 3); for 11 that gives x 40 and y 104.
    QTest::newRow("0 above the middle column") << 0 << QRect(32, 8, 41, 17) << QColor(0, 128, 0);
    QTest::newRow("1") << 1 << QRect(8, 32, 25, 17) << red;
    QTest::newRow("2") << 2 << QRect(40, 32, 25, 17) << black;
    QTest::newRow("3") << 3 << QRect(72, 32, 25, 17) << red;
    QTest::newRow("11") << 11 << QRect(40, 104, 25, 17) << black;
    QTest::newRow("19") << 19 << QRect(8, 176, 25, 17) << red;
    QTest::newRow("34") << 34 << QRect(8, 296, 25, 17) << red;
    QTest::newRow("35") << 35 << QRect(40, 296, 25, 17) << black;
    QTest::newRow("36") << 36 << QRect(72, 296, 25, 17) << red;
}

void BoardTest::numberLabel() {
    QFETCH(int, number);
    QFETCH(QRect, rect);
    QFETCH(QColor, colour);

    const auto* label = m_ui->child<QLabel>(QStringLiteral("number%1").arg(number));
    QCOMPARE(label->geometry(), rect);
    QCOMPARE(label->text(), QString::number(number));
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(label->alignment(), Qt::AlignCenter);
    // QFontInfo reports the font really resolved, so a substituted family fails the family check.
    const QFontInfo font(label->font());
    QCOMPARE(font.family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(font.pixelSize(), 16);
    QVERIFY(font.bold());
}

void BoardTest::emptyAfterSessionStart() {
    // A new session shows no number and "--" as its coup.
    QCOMPARE(m_ui->visibleNumbers(), QList<int>());
    QCOMPARE(m_ui->text("coupValue"), QStringLiteral("--"));
    QCOMPARE(m_ui->child<QLabel>(QStringLiteral("coupValue"))->geometry(), QRect(48, 320, 25, 13));
}

// Which numbers go on the board is the engine's to decide; the board shows
// exactly the numbers of the record, and hides them again when they leave it.
void BoardTest::visibleNumbers_data() {
    QTest::addColumn<QStringList>("actions");
    // Whether any number stands on the board once every action has run.
    QTest::addColumn<bool>("anyBet");

    const QString quintaro = QStringLiteral("tick quintaroBox");
    const QString third = QStringLiteral("tick zweiDrittelBox");

    // The last row ends with an empty board, so it checks that numbers are hidden again, not only
    // shown.
    QTest::newRow("a few numbers") << QStringList({"4", "19", "0", "33", "8"}) << true;
    QTest::newRow("most of the board")
        << (QStringList({quintaro, third}) + cycling(1, 10, 51)) << true;
    QTest::newRow("numbers that leave the board")
        << QStringList({"4", "19", "0", "33", "8", "19"}) << false;
}

void BoardTest::visibleNumbers() {
    QFETCH(QStringList, actions);
    QFETCH(bool, anyBet);

    for (const QString& action : actions) {
        if (action.startsWith(QStringLiteral("tick "))) {
            // mid(5) drops "tick " and leaves the check box's object name.
            m_ui->toggle(action.mid(5));
        } else {
            // Typing and Return take the player's path through the window's key handling, not a
            // direct call.
            m_ui->typeOverInput(action);
            press(Qt::Key_Return);
        }
    }

    // The expected numbers come from the session's record, not from the widgets under test.
    const QList<int> ofTheRecord = numbersOfTheRecord(m_ui->window().session().displays().board);
    // This keeps the comparison below from passing only because both lists are empty.
    QCOMPARE(!ofTheRecord.isEmpty(), anyBet);
    QCOMPARE(m_ui->visibleNumbers(), ofTheRecord);
}

QTEST_MAIN(BoardTest)
#include "boardtest.moc"
