#include "ui/applicationshell.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>

#include "ui/errorreport.h"

namespace quintaro::ui {

ApplicationShell::ApplicationShell() {
    QApplication::setApplicationName(kApplicationTitle);
    // The installed desktop entry and icon share this id, so the desktop can
    // match the running window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quintaro.Quintaro"));
}

void ApplicationShell::start() {
    m_mainWindow.show();
    // Right after the map request: the first frame has every control, and the
    // map does not wait for the fonts they need.
    m_contentsTimer.setSingleShot(true);
    connect(&m_contentsTimer, &QTimer::timeout, &m_mainWindow, &MainWindow::createContents);
    m_contentsTimer.start(0);
    // A window manager activates a newly shown window by itself; without one
    // the request does, so session start runs in either case.
    m_mainWindow.activateWindow();
    // The icon comes from the program itself rather than the icon theme, whose
    // lookup loads an icon engine and image plugins, and only once the window
    // is on the screen: the first frame does not need it.
    m_mainWindow.installEventFilter(this);
}

bool ApplicationShell::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && m_mainWindow.isVisible()) {
        watched->removeEventFilter(this);
        QApplication::setWindowIcon(windowIcon());
    }
    return QObject::eventFilter(watched, event);
}

bool ApplicationShell::takeALightFaceOnADarkDesktop() {
    constexpr int kDarkBelow = 128;
    if (QApplication::palette().color(QPalette::Button).lightness() >= kDarkBelow) {
        return false;
    }
    QApplication::setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
    return true;
}

QIcon ApplicationShell::windowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128}) {
        // Read as PNG by name, so that no image plugin is asked.
        QImage image;
        image.load(QStringLiteral(":/icons/%1.png").arg(size), "PNG");
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace quintaro::ui
