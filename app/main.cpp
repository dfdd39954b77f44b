// Start of the program: the application object, the one configuration
// object, and the window.

#include "model/zr733_controller_class.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    auto* controller = new zr733_controller_class;
    zr733_controller = controller;

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Orvanta733"));
    window.resize(800, 600);
    window.show();
    const int rc = app.exec();

    zr733_controller = nullptr;
    delete controller;
    return rc;
}
