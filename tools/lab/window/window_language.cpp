/*
 * Only when the system locale's language is German, installs translations for the window's own
 * texts from ":/i18n" and for Qt's texts from Qt's translation path. A translation that fails to
 * load is skipped without stopping the other one.
 */
#include "tools/lab/window/window_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quintaro::labwindow {

void useTheSystemLanguage(QCoreApplication& application) {
    const QLocale locale;
    if (locale.language() != QLocale::German) {
        return;
    }
    auto* own = new QTranslator(&application);
    if (own->load(locale, QStringLiteral("quintaro-labor"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(own);
    }
    auto* qt = new QTranslator(&application);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
    }
}

}  // namespace quintaro::labwindow
