#pragma once

// The application shell: creates the main window, which creates its dialogs,
// then shows and activates it, so that the first activation runs session
// start. Closing the main window ends the program; nothing is saved.

#include <QIcon>
#include <QObject>
#include <QTimer>

#include "ui/mainwindow.h"

namespace quintaro::ui {

class ApplicationShell final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ApplicationShell)

public:
    ApplicationShell();
    ~ApplicationShell() override = default;

    // Shows the main window at its place and gives it the focus.
    void start();

    [[nodiscard]] MainWindow& mainWindow() { return m_mainWindow; }

protected:
    // Gives the program its icon once the main window is first on the screen,
    // and follows the desktop's colours when they change.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] static QIcon windowIcon();
    // Where the window is not painted yet, as between its map and its first
    // paint, the X server fills it with its own background: the face colour,
    // not black.
    void fillUnpaintedAreasWithTheFace();
    // On a desktop whose face is dark the window's black numbers would be
    // hard to read, so the program takes a light face of its own; a light
    // desktop keeps its own.
    static void takeALightFaceOnADarkDesktop();
    // The desktop's colours changed: the program drops the face it took and
    // looks at the desktop's anew.
    void followTheDesktopsFace();

    MainWindow m_mainWindow;
    bool m_iconSet = false;
    // Fills the main window as soon as its map request is out.
    QTimer m_contentsTimer;
};

}  // namespace quintaro::ui
