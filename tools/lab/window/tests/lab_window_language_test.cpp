// Quintaro Labor speaks German on a German system and English elsewhere;
// the systems keep the main window's captions in either.

#include <QCheckBox>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "tools/lab/window/tests/window_hands.h"
#include "tools/lab/window/window_language.h"

namespace quintaro::labwindow::test {

class LabWindowLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void windowSpeaksTheSystemsLanguage_data();
    void windowSpeaksTheSystemsLanguage();
};

// Removes every translator the last row installed and resets the default locale, so one row's
// language cannot carry into the next.
void LabWindowLanguageTest::cleanup() {
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

void LabWindowLanguageTest::windowSpeaksTheSystemsLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("run");
    // Both German locales expect the German caption. French falls back to the English one, the
    // same as American English.
    QTest::newRow("German") << "de_DE"
                            << "&Starten";
    QTest::newRow("Austrian German") << "de_AT"
                                     << "&Starten";
    QTest::newRow("American English") << "en_US"
                                      << "R&un";
    QTest::newRow("French") << "fr_FR"
                            << "R&un";
}

void LabWindowLanguageTest::windowSpeaksTheSystemsLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, run);
    // Set before useTheSystemLanguage, which chooses the translation from the default locale.
    QLocale::setDefault(QLocale(locale));
    useTheSystemLanguage(*QCoreApplication::instance());
    const LabWindow window;

    QCOMPARE(child<QPushButton>(window, QStringLiteral("runButton"))->text(), run);
    // Every row expects the same caption, since system captions are not translated.
    QCOMPARE(child<QCheckBox>(window, QStringLiteral("twinsBox"))->text(),
             QStringLiteral("Zwillinge verfolgen"));
}

}  // namespace quintaro::labwindow::test

QTEST_MAIN(quintaro::labwindow::test::LabWindowLanguageTest)
#include "lab_window_language_test.moc"
