// The floor for the window's start-up: the least Qt Widgets program that
// shows one window. It stays until it is ended from outside.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    const QApplication application(argc, argv);
    QWidget window;
    window.resize(209, 661);
    window.show();
    return QApplication::exec();
}
