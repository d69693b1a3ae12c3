// Quintaro Labor as a player uses it: numbers come in through the file
// dialog, a drop, the clipboard or the keyboard; Run answers with the
// verdict, the data check, the figures and the plot; a refused record shows
// its bad values in place; Cancel stops a long run; the answer is saved, and
// never over an input.

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <fstream>

#include "common/split_mix64.h"
#include "tools/lab/window/balance_plot_view.h"
#include "tools/lab/window/tests/window_hands.h"

namespace quintaro::labwindow::test {
namespace {

// The value of the result table's row with this label; empty when none.
QString figure(const LabWindow& window, const QString& label) {
    // Scans the first column for the label and returns the first match. Rows that lack a name or
    // value cell are skipped.
    const auto* table = child<QTableWidget>(window, QStringLiteral("resultTable"));
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* name = table->item(row, 0);
        if (name != nullptr && name->text() == label && table->item(row, 1) != nullptr) {
            return table->item(row, 1)->text();
        }
    }
    return {};
}

QString labelText(const LabWindow& window, const QString& name) {
    return child<QLabel>(window, name)->text();
}

// A seeded record of `spins` fair numbers, written to `path`.
void writeRecord(const QString& path, int spins) {
    std::ofstream out(path.toStdString());
    // A fixed seed gives the same record every time. A line break follows every 20th number, at i
    // = 19, 39 and so on.
    SplitMix64 random(18);
    for (int i = 0; i < spins; ++i) {
        out << random.below(37) << (i % 20 == 19 ? '\n' : ' ');
    }
}

}  // namespace

class LabWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typingAtOnce_goesIntoTheNumbers();
    void openedFile_answersWithVerdictChecksFiguresAndPlot();
    void droppedFiles_joinTheRun();
    void pastedNumbers_runWithTheirSeparators();
    void typedErrors_areShownInPlaceAndNothingRuns_data();
    void typedErrors_areShownInPlaceAndNothingRuns();
    void plot_namesTheSpinUnderTheMouse();
    void cancel_stopsALongRunAndKeepsNothing();
    void cancel_stopsASaveAndLeavesNoFile();
    void save_writesEachFormatWhole_data();
    void save_writesEachFormatWhole();
    void save_neverWritesOverAnInput();

private:
    [[nodiscard]] QPlainTextEdit* numbers() const {
        return child<QPlainTextEdit>(*m_window, QStringLiteral("permanenceEdit"));
    }

    std::unique_ptr<LabWindow> m_window;
    std::unique_ptr<QTemporaryDir> m_folder;
    const QString m_sample = QStringLiteral(QUINTARO_LAB_SAMPLE);
};

// Each test gets a fresh window and temporary folder, so no state passes from one test to the
// next.
void LabWindowTest::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<LabWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void LabWindowTest::cleanup() {
    // The window is destroyed first, while the folder holding the files it opened still exists.
    m_window.reset();
    m_folder.reset();
}

void LabWindowTest::typingAtOnce_goesIntoTheNumbers() {
    // Nothing is clicked first: keys sent to whatever has focus when the window opens must land in
    // the numbers.
    typeText(QApplication::focusWidget(), QStringLiteral("17 8\n22"));
    QCOMPARE(numbers()->toPlainText(), QStringLiteral("17 8\n22"));
}

void LabWindowTest::openedFile_answersWithVerdictChecksFiguresAndPlot() {
    openFiles(*m_window, {m_sample});
    QVERIFY(runToItsEnd(*m_window));

    QVERIFY(labelText(*m_window, QStringLiteral("verdictLabel")).contains(QLatin1String("chance")));
    const auto* checks = child<QTableWidget>(*m_window, QStringLiteral("checkTable"));
    QVERIFY(checks->isVisible());
    QCOMPARE(checks->item(0, 0)->text(), QStringLiteral("uniformity, chi-square (36 df)"));
    QCOMPARE(checks->item(0, 2)->text(), QStringLiteral("passes"));
    // 1461 is the sample's spin count, which the dropped-file test builds on.
    QCOMPARE(figure(*m_window, QStringLiteral("spins")), QStringLiteral("1461"));
    QVERIFY(child<BalancePlotView>(*m_window, QStringLiteral("balancePlot"))->isVisible());
}

void LabWindowTest::droppedFiles_joinTheRun() {
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(m_sample), QUrl::fromLocalFile(m_sample)});
    const QPoint middle = m_window->rect().center();
    // The enter event must be accepted, or the window would not receive the drop.
    QDragEnterEvent enter(middle, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(middle, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &drop);

    // The same file twice is one session, as the file list holds each once.
    QCOMPARE(child<QListWidget>(*m_window, QStringLiteral("fileList"))->count(), 1);
    numbers()->setFocus();
    typeText(numbers(), QStringLiteral("17 8 22"));
    QVERIFY(runToItsEnd(*m_window));
    // Two sessions: the sample once, plus the typed numbers. The sample's 1461 spins plus 3 typed
    // ones give 1464.
    QCOMPARE(figure(*m_window, QStringLiteral("sessions")), QStringLiteral("2"));
    QCOMPARE(figure(*m_window, QStringLiteral("spins")), QStringLiteral("1464"));
}

void LabWindowTest::pastedNumbers_runWithTheirSeparators() {
    // As copied from a casino's page or a spreadsheet: tabs, commas, spaces
    // and line ends.
    QGuiApplication::clipboard()->setText(QStringLiteral("17\t8\t22\r\n0, 35 3\n# seen\n12"));
    clickButton(*m_window, QStringLiteral("pasteButton"));
    QVERIFY(numbers()->toPlainText().contains(QLatin1String("0, 35 3")));
    QVERIFY(runToItsEnd(*m_window));
    // Seven spins: 17, 8, 22, 0, 35, 3 and 12. The "# seen" line adds none.
    QCOMPARE(figure(*m_window, QStringLiteral("spins")), QStringLiteral("7"));
}

void LabWindowTest::typedErrors_areShownInPlaceAndNothingRuns_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("selected");
    QTest::newRow("above 36") << "17 8\n22 37 5"
                              << "line 2, column 4"
                              << "37";
    QTest::newRow("American double zero") << "00 5"
                                          << "line 1, column 1"
                                          << "00";
    QTest::newRow("a word") << "5 8\n12 red 3"
                            << "line 2, column 4"
                            << "red";
}

void LabWindowTest::typedErrors_areShownInPlaceAndNothingRuns() {
    QFETCH(QString, typed);
    QFETCH(QString, place);
    QFETCH(QString, selected);
    numbers()->setFocus();
    typeText(numbers(), typed);
    // runToItsEnd still returns true for a refused record. What is checked is that the problem
    // list shows and the check table stays hidden.
    QVERIFY(runToItsEnd(*m_window));

    auto* problems = child<QListWidget>(*m_window, QStringLiteral("problemList"));
    QVERIFY(problems->isVisible());
    QListWidgetItem* first = problems->item(0);
    QVERIFY2(first->text().contains(place), qPrintable(first->text()));
    QCOMPARE(numbers()->toPlainText(), typed);
    QVERIFY(!child<QTableWidget>(*m_window, QStringLiteral("checkTable"))->isVisible());

    // Clicking the first problem must select its bad token in the numbers.
    QTest::mouseClick(problems->viewport(), Qt::LeftButton, Qt::NoModifier,
                      problems->visualItemRect(first).center());
    QCOMPARE(numbers()->textCursor().selectedText(), selected);
}

void LabWindowTest::plot_namesTheSpinUnderTheMouse() {
    openFiles(*m_window, {m_sample});
    QVERIFY(runToItsEnd(*m_window));
    auto* plot = child<BalancePlotView>(*m_window, QStringLiteral("balancePlot"));
    // Scrolled down to the plot, below the tables, once the page is laid out.
    QCoreApplication::processEvents();
    // The first processEvents lets the page lay out before scrolling; the second lets the scroll
    // settle before the mouse moves.
    m_window->findChild<QScrollArea*>()->ensureWidgetVisible(plot);
    QCoreApplication::processEvents();
    // In from the right edge until the plot names a spin: the last one.
    QString pointed;
    // Moves left one pixel at a time from the right edge, at mid height, and stops at the first
    // position that sets the label.
    for (int x = plot->width() - 1; x > 0 && pointed.isEmpty(); --x) {
        QTest::mouseMove(plot, QPoint(x, plot->height() / 2));
        pointed = labelText(*m_window, QStringLiteral("pointedAtLabel"));
    }
    // The sample ends on a 22, with the balance at 806.
    QCOMPARE(pointed, QStringLiteral("Spin 1,461: 22 fell, balance 806 after it"));
}

void LabWindowTest::cancel_stopsALongRunAndKeepsNothing() {
    const QString record = m_folder->filePath(QStringLiteral("long.txt"));
    // 200,000 spins against 100,000 fair tables make the run long enough to still be going when
    // Cancel is pressed.
    writeRecord(record, 200'000);
    openFiles(*m_window, {record});
    typeOver(*m_window, QStringLiteral("fairTablesBox"), QStringLiteral("100000"));
    // The spy is set up before Run so the end signal cannot be missed.
    QSignalSpy ended(m_window.get(), &LabWindow::runEnded);
    clickButton(*m_window, QStringLiteral("runButton"));
    QVERIFY(child<QWidget>(*m_window, QStringLiteral("progressBar"))->isVisible());
    clickButton(*m_window, QStringLiteral("cancelButton"));
    QVERIFY(ended.wait(60'000));

    QCOMPARE(labelText(*m_window, QStringLiteral("statusLabel")), QStringLiteral("Cancelled."));
    // Nothing from the cancelled run is kept: the save row stays hidden and Run can be used again.
    QVERIFY(!child<QWidget>(*m_window, QStringLiteral("saveTextButton"))->isVisible());
    QVERIFY(child<QWidget>(*m_window, QStringLiteral("runButton"))->isEnabled());
}

void LabWindowTest::cancel_stopsASaveAndLeavesNoFile() {
    const QString record = m_folder->filePath(QStringLiteral("long.txt"));
    writeRecord(record, 500'000);
    openFiles(*m_window, {record});
    // With no fair tables or shuffles the run stays short, while 500,000 coups keep the CSV save
    // running long enough to cancel.
    typeOver(*m_window, QStringLiteral("fairTablesBox"), QStringLiteral("0"));
    typeOver(*m_window, QStringLiteral("shufflesBox"), QStringLiteral("0"));
    QVERIFY(runToItsEnd(*m_window));
    QCOMPARE(figure(*m_window, QStringLiteral("spins")), QStringLiteral("500000"));

    QSignalSpy ended(m_window.get(), &LabWindow::saveEnded);
    QString notSaved;
    // Set up before the save, so the message after the cancel is answered and its text captured.
    const auto told = answerMessageBox(QMessageBox::Ok, &notSaved);
    {
        // The file dialog answer lasts only for this block, which holds the one click that opens
        // the dialog.
        const auto answer = answerFileDialog(m_folder->filePath(QStringLiteral("coups.csv")));
        clickButton(*m_window, QStringLiteral("saveCsvButton"));
    }
    clickButton(*m_window, QStringLiteral("cancelButton"));
    QVERIFY(ended.wait(60'000));

    QVERIFY2(notSaved.contains(QLatin1String("cancelled")), qPrintable(notSaved));
    // Only the record remains: the cancelled CSV left neither its file nor anything beside it.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"long.txt"});
}

void LabWindowTest::save_writesEachFormatWhole_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("begins");
    QTest::newRow("text") << "saveTextButton"
                          << "report.txt" << QByteArray("Backtest of ");
    QTest::newRow("JSON") << "saveJsonButton"
                          << "report.json" << QByteArray("{\n");
    QTest::newRow("CSV") << "saveCsvButton"
                         << "coups.csv"
                         << QByteArray("session,coup,number,stake,win,balance,board\n");
    // Expects the file to begin with the PNG signature bytes.
    QTest::newRow("PNG") << "savePngButton"
                         << "balance.png" << QByteArray("\x89PNG");
}

void LabWindowTest::save_writesEachFormatWhole() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QByteArray, begins);
    openFiles(*m_window, {m_sample});
    QVERIFY(runToItsEnd(*m_window));
    const QString path = m_folder->filePath(name);
    QVERIFY(saveAs(*m_window, button, path));

    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().startsWith(begins));
    // QSaveFile leaves nothing beside the file.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{name});
}

void LabWindowTest::save_neverWritesOverAnInput() {
    const QString record = m_folder->filePath(QStringLiteral("record.txt"));
    QVERIFY(QFile::copy(m_sample, record));
    const QString link = m_folder->filePath(QStringLiteral("link.txt"));
    // A symbolic link to the record, so the save target differs from the input by name yet
    // resolves to it.
    QVERIFY(QFile::link(record, link));
    openFiles(*m_window, {record});
    QVERIFY(runToItsEnd(*m_window));

    QString refusal;
    // The file dialog asks first whether to replace the file that exists.
    const auto replace = answerMessageBox(QMessageBox::Yes);
    // Answers the refusal that comes after the replace question and keeps its text in refusal.
    const auto refused = answerMessageBox(QMessageBox::Ok, &refusal);
    QVERIFY(saveAs(*m_window, QStringLiteral("saveTextButton"), link));
    QVERIFY2(refusal.contains(QLatin1String("permanences of this run")), qPrintable(refusal));
    QFile kept(record);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QFile sample(m_sample);
    QVERIFY(sample.open(QIODevice::ReadOnly));
    // The record still matches the sample byte for byte, so the refused save wrote nothing through
    // the link.
    QCOMPARE(kept.readAll(), sample.readAll());
}

}  // namespace quintaro::labwindow::test

QTEST_MAIN(quintaro::labwindow::test::LabWindowTest)
#include "lab_window_test.moc"
