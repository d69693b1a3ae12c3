#include "ui/applicationshell.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <cstdint>

#include "ui/errorreport.h"

namespace quintaro::ui {

ApplicationShell::ApplicationShell() {
    QApplication::setApplicationName(kApplicationTitle);
    // The installed desktop entry and icon share this id, so the desktop can
    // match the running window to its menu entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quintaro.Quintaro"));
    // The main window follows the palette it is given (MainWindow::showButtonFace()).
    takeALightFaceOnADarkDesktop();
}

void ApplicationShell::start() {
    fillUnpaintedAreasWithTheFace();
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
    if (event->type() == QEvent::Expose && !m_iconSet && m_mainWindow.isVisible()) {
        m_iconSet = true;
        QApplication::setWindowIcon(windowIcon());
    }
    if (event->type() == QEvent::ThemeChange) {
        followTheDesktopsFace();
    }
    return QObject::eventFilter(watched, event);
}

void ApplicationShell::takeALightFaceOnADarkDesktop() {
    constexpr int kDarkBelow = 128;
    if (QApplication::palette().color(QPalette::Button).lightness() < kDarkBelow) {
        QApplication::setPalette(QPalette(QColor(0xf0, 0xf0, 0xf0)));
    }
}

void ApplicationShell::followTheDesktopsFace() {
    // A palette with no colour of its own gives the application the desktop's.
    QApplication::setPalette(QPalette());
    takeALightFaceOnADarkDesktop();
    fillUnpaintedAreasWithTheFace();
}

// Qt's windows have no background of their own, so until the first paint,
// and in an area a resize uncovers until it is painted, the server leaves
// what lay there, black on a bare display. The native window is made first
// and given the face colour as its background before it is mapped, and again
// when the face changes.
void ApplicationShell::fillUnpaintedAreasWithTheFace() {
    // The offscreen platform answers as an X11 application too, without a
    // connection.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(m_mainWindow.winId());
    // A pixel of the default true-colour visual is 0xRRGGBB.
    const std::uint32_t face = m_mainWindow.palette().color(QPalette::Button).rgb() & 0xffffffU;
    xcb_change_window_attributes(x11->connection(), window, XCB_CW_BACK_PIXEL, &face);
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
