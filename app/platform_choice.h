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
#include <QString>
#include <QStringList>

// The platform to hand Qt as "-platform", or empty to leave Qt its own
// choice: empty when QT_QPA_PLATFORM is set or the arguments hold
// "-platform" (the person's choice) or when neither DISPLAY nor
// WAYLAND_DISPLAY names a display; "wayland" when only a Wayland display is
// named (a session without XWayland), not left to Qt's guess from
// XDG_SESSION_TYPE, which Qt versions make differently (Qt 5 took GNOME's
// Wayland session for X); otherwise "xcb", followed by Wayland as Qt's
// fallback ("xcb;wayland") when a Wayland display is named too, so that a
// session whose X server cannot be reached still starts.
QByteArray chosenPlatform(const QProcessEnvironment& environment, const QStringList& arguments);

// What the program says on its standard error, once, when Qt runs it on
// the platform `platformName` (QGuiApplication::platformName()): on
// Wayland itself, that its windows cannot be placed or kept above each
// other there and how to run it through XWayland instead, and, when the X
// display that DISPLAY names was not reached (`xReached` false), that too,
// instead of pointing the person back to it; elsewhere nothing (empty).
QByteArray waylandNotice(const QString& platformName, const QProcessEnvironment& environment, bool xReached = true);

// Whether the X server that `display` (DISPLAY) names can be reached, as
// far as the program can tell without connecting to it (a connection would
// start the XWayland that some sessions start only when a client comes):
// not when Qt, asked for an X platform ahead of `platformName` in
// `requested` (requestedPlatforms()), came to `platformName` after all; not
// when `display` is one of this machine's (":N", "unix:N", either with a
// screen) and no X server listens for it, neither on a socket in
// `socketFolder` nor on the abstract socket of that name; otherwise (a
// display on another machine too) yes.
bool xDisplayReached(const QString& display, const QStringList& requested, const QString& platformName,
    const QString& socketFolder = QStringLiteral("/tmp/.X11-unix"));

// The platforms Qt tries, in order, given the command line as Qt gets it
// and the environment: those of the last "-platform" (Qt's own option,
// ahead of QT_QPA_PLATFORM), else those of QT_QPA_PLATFORM, each without
// its ":options"; empty for Qt's built-in default.
QStringList requestedPlatforms(const QProcessEnvironment& environment, const QStringList& qtArguments);

// The folders where Qt looks for its platform plugins.
QStringList platformPluginFolders(const QProcessEnvironment& environment);

// What the program says before Qt gives up with its stock message (which
// blames the program's installation) when every platform requested is
// Wayland and none of `pluginFolders` holds Qt's Wayland platform plugin:
// the package that brings it, and how to run on X instead. Otherwise empty.
QByteArray missingWaylandPlugin(const QStringList& requested, const QStringList& pluginFolders);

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
