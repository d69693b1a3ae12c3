// Every digit shown: a history line and a value of the books show the whole
// number the state holds, however long, and ordinary values look as drawn.
// Under a dark desktop palette the window keeps a light face of its own, and
// it follows the desktop's colours when they change.

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "testwindow.h"

using quintaro::ui::test::answerNextModal;
using quintaro::ui::test::press;
using quintaro::ui::test::TestWindow;

namespace {

// The label shows `text` whole: the text is the label's, and it fits.
bool showsWhole(const QLabel* label, const QString& text) {
    return label->text() == text &&
           label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
}

// The face of a colour scheme: bright, or dark as night.
bool isDark(const QColor& colour) {
    return colour.lightness() < 128;
}

}  // namespace

class DigitsTest final : public QObject {
    Q_OBJECT

private slots:
    void init() { m_ui = std::make_unique<TestWindow>(); }
    void cleanup() { m_ui.reset(); }

    void historyShowsEveryDigit_data();
    void historyShowsEveryDigit();
    void booksShowEveryDigitEndingWhereDrawn_data();
    void booksShowEveryDigitEndingWhereDrawn();
    void ordinaryValuesLookAsDrawn();
    void darkDesktopGetsALightFace();
    void faceFollowsTheDesktopWhenItChanges();

private:
    void confirmBalance(const QString& text) const {
        const auto answer = answerNextModal([text](QWidget* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("anfangssaldoEdit"));
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, text);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("anfangssaldoOk")),
                              Qt::LeftButton);
        });
        m_ui->chooseMenu(QStringLiteral("Datei"), QStringLiteral("1. Anfangssaldo eingeben"));
        QVERIFY(QTest::qWaitForWindowActive(&m_ui->window()));
    }

    [[nodiscard]] QLabel* label(const QString& name) const { return m_ui->child<QLabel>(name); }

    std::unique_ptr<TestWindow> m_ui;
};

void DigitsTest::historyShowsEveryDigit_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("-2147483648") << "-2147483648";
    QTest::newRow("-1000000") << "-1000000";
    QTest::newRow("-36") << "-36";
    QTest::newRow("0") << "0";
    QTest::newRow("36") << "36";
}

void DigitsTest::historyShowsEveryDigit() {
    QFETCH(QString, typed);
    m_ui->typeOverInput(typed);
    press(Qt::Key_Return);
    m_ui->play(QStringLiteral("17"));
    QLabel* line = label(QStringLiteral("history2"));
    QVERIFY2(showsWhole(line, typed), qPrintable(line->text()));
    QVERIFY(line->geometry().left() >= 0 &&
            line->geometry().right() < line->parentWidget()->width());
}

void DigitsTest::booksShowEveryDigitEndingWhereDrawn_data() {
    QTest::addColumn<QString>("balance");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("saldoNeu");
    // The favourite game bets 5, 4, 3, 2 and 1. A miss loses 5 and a hit wins
    // 31 on top of the initial balance: past the 32-bit range, which only a
    // 64-bit balance holds.
    QTest::newRow("below the 32-bit range") << "-2147483648"
                                            << "36"
                                            << "-2147483653";
    QTest::newRow("above the 32-bit range") << "2147483647"
                                            << "3"
                                            << "2147483678";
    QTest::newRow("seven-digit negative") << "-1000000"
                                          << "36"
                                          << "-1000005";
}

void DigitsTest::booksShowEveryDigitEndingWhereDrawn() {
    QFETCH(QString, balance);
    QFETCH(QString, spin);
    QFETCH(QString, saldoNeu);
    for (const char* number : {"1", "2", "3", "4", "5"}) {
        m_ui->typeOverInput(QString::fromLatin1(number));
        press(Qt::Key_Return);
    }
    confirmBalance(balance);
    m_ui->play(spin);
    for (const auto& [name, text] : {std::pair{QStringLiteral("anfangssaldoValue"), balance},
                                     std::pair{QStringLiteral("saldoValue"), saldoNeu}}) {
        QLabel* value = label(name);
        QVERIFY2(showsWhole(value, text), qPrintable(name + ": " + value->text()));
        QCOMPARE(value->geometry().right(), 120);
        QVERIFY(value->geometry().left() >= 0);
    }
}

// In their drawn fields, which overlap the ends of their captions, and with
// every caption whole.
void DigitsTest::ordinaryValuesLookAsDrawn() {
    m_ui->play(QStringLiteral("17"));
    QCOMPARE(label(QStringLiteral("anfangssaldoValue"))->geometry(), QRect(75, 8, 46, 13));
    QCOMPARE(label(QStringLiteral("saldoValue"))->geometry(), QRect(88, 56, 33, 13));
    QCOMPARE(label(QStringLiteral("history1"))->geometry(), QRect(8, 8, 33, 13));

    QWidget* books = label(QStringLiteral("saldoValue"))->parentWidget();
    const QImage shown = books->grab().toImage();
    for (const char* value : {"anfangssaldoValue", "einsatzValue", "gewinnValue", "saldoValue"}) {
        label(QString::fromLatin1(value))->hide();
    }
    const QImage captionsAlone = books->grab().toImage();
    for (const QLabel* caption : books->findChildren<QLabel*>()) {
        if (caption->isVisible() && caption->text().endsWith(u':')) {
            const QRect text(caption->pos(),
                             QSize(caption->fontMetrics().horizontalAdvance(caption->text()),
                                   caption->height()));
            QVERIFY2(shown.copy(text) == captionsAlone.copy(text), qPrintable(caption->text()));
        }
    }
}

void DigitsTest::darkDesktopGetsALightFace() {
    m_ui.reset();
    const QPalette desktop = QApplication::palette();
    QPalette dark(QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(dark);
    m_ui = std::make_unique<TestWindow>();
    const QPalette shown = m_ui->window().palette();
    QApplication::setPalette(desktop);
    QVERIFY(!isDark(shown.color(QPalette::Button)));
    QVERIFY(!isDark(shown.color(QPalette::Window)));
    QVERIFY(isDark(shown.color(QPalette::WindowText)));
}

void DigitsTest::faceFollowsTheDesktopWhenItChanges() {
    m_ui.reset();
    const QPalette desktop = QApplication::palette();
    QApplication::setPalette(QPalette(QColor(0x35, 0x35, 0x35)));
    m_ui = std::make_unique<TestWindow>();
    QVERIFY(m_ui->window().palette().color(QPalette::Button) != desktop.color(QPalette::Button));

    // The desktop turns light again: its own colours, not the dark ones the
    // program started with, are what a palette of no colours gives now.
    QEvent themeChange(QEvent::ThemeChange);
    QCoreApplication::sendEvent(m_ui->window().windowHandle(), &themeChange);

    const QColor face = desktop.color(QPalette::Button);
    // The widgets take up a new application palette as events are processed.
    QTRY_COMPARE(m_ui->window().palette().color(QPalette::Button), face);
    const auto* background = m_ui->child<QWidget>(QStringLiteral("background"));
    QTRY_COMPARE(background->palette().color(QPalette::Window), face);
    QApplication::setPalette(desktop);
}

QTEST_MAIN(DigitsTest)
#include "digitstest.moc"
