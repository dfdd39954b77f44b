// Start of the program: the application object, the one configuration
// object, and the window.

#include "app/widgets/font_substitutes.h"
#include "link/usb/t_thread_usb_device.h"
#include "model/zr733_controller_class.h"
#include "resources/init_resources.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Icons and fonts, before any window is built.
    initResources();
    installFontSubstitutes();

    // The controller is reached over USB.
    setTransportMaker([] { return new t_threadUsbDevice; });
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
