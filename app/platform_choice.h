#pragma once
// The windowing platform the program starts on. Under Wayland a client can
// neither place its windows nor stack them, and the program needs both: the
// panel and the opener kept in reach, the monitoring windows kept above the
// others. So wherever an X server is reachable (XWayland is, in GNOME's and
// KDE's Wayland sessions) the program runs on X, unless the person names a
// platform. Decided in main(), before the application object exists.

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QStringList>

// The platform to hand Qt as "-platform", or empty to leave Qt its own
// choice: empty when QT_QPA_PLATFORM is set or the arguments hold
// "-platform" (the person's choice) or when DISPLAY names no X server;
// otherwise "xcb", followed by Wayland as Qt's fallback ("xcb;wayland")
// when a Wayland display is named too, so that a session whose X server
// cannot be reached still starts.
QByteArray chosenPlatform(const QProcessEnvironment& environment, const QStringList& arguments);

// The command line as Qt gets it: the program's, with "-platform" and the
// chosen platform put after the program's name when there is a choice.
class platform_arguments
{
public:
    platform_arguments(int argc, char** argv, const QProcessEnvironment& environment);
    platform_arguments(const platform_arguments&) = delete;
    platform_arguments& operator=(const platform_arguments&) = delete;

    // Both stay valid while this object lives; Qt takes its own options
    // out of them.
    int& argc() { return count; }
    char** argv() { return pointers.data(); }

private:
    QByteArray option = QByteArrayLiteral("-platform");
    QByteArray chosen;
    QList<char*> pointers;
    int count = 0;
};
