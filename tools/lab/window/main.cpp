// Quintaro Labor: the permanence lab in a window.

#include <QApplication>

#include "tools/lab/window/lab_window.h"
#include "tools/lab/window/window_language.h"

// Starts the lab: sets the application and desktop names and the system language, then hands every
// command-line argument after the program's own name to the window as files, and runs the event
// loop.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quintaro-labor"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.quintaro.QuintaroLabor"));
    quintaro::labwindow::useTheSystemLanguage(application);
    QStringList files = QApplication::arguments();
    files.removeFirst();
    quintaro::labwindow::LabWindow window(files);
    window.show();
    return QApplication::exec();
}
