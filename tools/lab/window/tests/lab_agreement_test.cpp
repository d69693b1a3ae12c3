// The window and quintaro-lab give the same answer: the same record and
// settings, chosen in the window with mouse and keys and given to the
// command line as options, make the same text report, JSON, CSV and plot.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "tools/lab/window/tests/window_hands.h"

namespace quintaro::labwindow::test {
namespace {

// Reads a whole output file. An unreadable one ends the test run through qFatal instead of
// comparing empty data.
QByteArray contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(path));
    }
    return file.readAll();
}

}  // namespace

class LabAgreementTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndCommandLine_giveTheSameFigures();
};

// Runs the sample once through the window and twice through the lab program with matching options,
// then compares the four outputs byte for byte.
void LabAgreementTest::windowAndCommandLine_giveTheSameFigures() {
    const QTemporaryDir folder;
    const QString sample = QStringLiteral(QUINTARO_LAB_SAMPLE);
    LabWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    openFiles(window, {sample});
    // The command line asks for favourite and twins. The window's starting ticks plus this click
    // must therefore give that same pair.
    clickButton(window, QStringLiteral("twinsBox"));
    typeOver(window, QStringLiteral("balanceBox"), QStringLiteral("500"));
    typeOver(window, QStringLiteral("fairTablesBox"), QStringLiteral("300"));
    typeOver(window, QStringLiteral("shufflesBox"), QStringLiteral("200"));
    // Opens the folded area, because the seed field is hidden until then.
    clickButton(window, QStringLiteral("moreButton"));
    typeOver(window, QStringLiteral("seedEdit"), QStringLiteral("7"));
    QVERIFY(runToItsEnd(window));
    // Each entry pairs a button's object name with the file it saves to in the temporary folder.
    const std::array<std::pair<QString, QString>, 4> saved{
        {{QStringLiteral("saveTextButton"), "window.txt"},
         {QStringLiteral("saveJsonButton"), "window.json"},
         {QStringLiteral("saveCsvButton"), "window.csv"},
         {QStringLiteral("savePngButton"), "window.png"}}};
    for (const auto& [button, name] : saved) {
        QVERIFY(saveAs(window, button, folder.filePath(name)));
    }

    const QStringList settings{QStringLiteral("--report"),      sample,
                               QStringLiteral("--systems"),     QStringLiteral("favourite,twins"),
                               QStringLiteral("--balance"),     QStringLiteral("500"),
                               QStringLiteral("--fair-tables"), QStringLiteral("300"),
                               QStringLiteral("--shuffles"),    QStringLiteral("200"),
                               QStringLiteral("--seed"),        QStringLiteral("7")};
    QProcess text;
    // This run prints the text report and writes the CSV and PNG beside the window's files.
    text.start(QStringLiteral(QUINTARO_LAB_PROGRAM),
               settings + QStringList{QStringLiteral("--csv"), folder.filePath("lab.csv"),
                                      QStringLiteral("--plot"), folder.filePath("lab.png")});
    // Waits up to two minutes for the run to finish; a timeout fails the test.
    QVERIFY(text.waitForFinished(120'000));
    QCOMPARE(text.exitCode(), 0);
    QProcess json;
    // A second run is needed because the JSON also goes to standard output and would mix with the
    // text report.
    json.start(QStringLiteral(QUINTARO_LAB_PROGRAM), settings + QStringList{"--json"});
    QVERIFY(json.waitForFinished(120'000));
    QCOMPARE(json.exitCode(), 0);

    // The claim is byte-equal output. Any difference in wording, number format or PNG encoding
    // between the two sides fails here.
    QCOMPARE(contents(folder.filePath("window.txt")), text.readAllStandardOutput());
    QCOMPARE(contents(folder.filePath("window.json")), json.readAllStandardOutput());
    QCOMPARE(contents(folder.filePath("window.csv")), contents(folder.filePath("lab.csv")));
    QCOMPARE(contents(folder.filePath("window.png")), contents(folder.filePath("lab.png")));
}

}  // namespace quintaro::labwindow::test

QTEST_MAIN(quintaro::labwindow::test::LabAgreementTest)
#include "lab_agreement_test.moc"
