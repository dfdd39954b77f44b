// The yardstick of the program's start: a bare Qt main window of the same
// size, started and shown the same way, with nothing in it.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1028, 752);
    window.show();
    return QApplication::exec();
}
