// Start of the program: the windowing platform, the application object, the
// language to start in, the model objects, the command line, then the window
// loop until the user closes the main window.

#include "app/command_line.h"
#include "app/font_substitutes.h"
#include "app/platform_choice.h"
#include "app/program_run.h"
#include "app/start_warmup.h"
#include "link/tcp/tcp_target.h"
#include "link/usb/t_thread_usb_device.h"
#include "resources/init_resources.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Fonts and image plugins are read beside the start, not in its way.
    start_warmup warmup;
    // On X wherever it can be reached, unless the person names a platform:
    // windows are placed and stacked there, not under Wayland.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    platform_arguments qtArguments(argc, argv, environment);
    // Qt's own message for a missing platform plugin blames the program's
    // installation: for Wayland the person learns what to install instead.
    QStringList qtGets;
    for (int i = 0; i < qtArguments.argc(); ++i)
        qtGets << QString::fromLocal8Bit(qtArguments.argv()[i]);
    const QByteArray pluginMissing
        = missingWaylandPlugin(requestedPlatforms(environment, qtGets), platformPluginFolders(environment));
    std::fputs(pluginMissing.constData(), stderr);
    QApplication app(qtArguments.argc(), qtArguments.argv());
    // On Wayland itself (named, or the only display there is) the person
    // learns once why windows stand where they do, and the way round it.
    // Also whether the X display named is there to go back to.
    const QString platform = QGuiApplication::platformName();
    const bool xReached = !platform.startsWith(QLatin1String("wayland"))
        || xDisplayReached(
            environment.value(QStringLiteral("DISPLAY")), requestedPlatforms(environment, qtGets), platform);
    const QByteArray waylandSaid = waylandNotice(platform, environment, xReached);
    std::fputs(waylandSaid.constData(), stderr);
    warmup.afterApplication();
    // Icons and fonts, before any window is built.
    initResources();
    installFontSubstitutes();
    chooseStartLanguage();

    // The controller is reached over USB.
    setTransportMaker([] { return new t_threadUsbDevice; });
    // Trying without hardware: ZR733_TCP=host[:port] reaches a controller
    // (or the simulator, zr733sim) over TCP instead.
    installTcpTransportFromEnvironment();
    startModel();
    applyCommandLine(scanCommandLine(QCoreApplication::arguments()));

    const int result = runWindowLoop();
    warmup.wait();
    tearDownModel();
    return result;
}
