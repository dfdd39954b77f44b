#pragma once
// Runs the test program again as a child on the xcb platform, under an X
// server (Xvfb) and a window manager of its own, for what offscreen Qt
// cannot show: how window managers map, withdraw and stack windows. The
// child finds `childVariable` set in its environment. GUI thread.

#include <QSize>
#include <QString>
#include <QStringList>

struct WindowManagerRun
{
    // The window manager's command line.
    QStringList manager;
    // It runs in a D-Bus session of its own, as in its desktop (its
    // settings, its shortcuts).
    bool sessionBus = false;
    // How long the child may take before it counts as hung.
    int childLimitMs = 240000;
    // The child's arguments (the test functions it runs); none: all.
    QStringList childArguments = {};
    // The X server's screen: a laptop's unless a test wants another.
    QSize screen = QSize(1366, 768);
};

// The window managers of the desktops people run, each as its desktop
// starts it: KDE's, GNOME's, MATE's and Xfce's in a session bus of their
// own.
namespace desktopManagers {
inline const WindowManagerRun openbox { { QStringLiteral("openbox") } };
inline const WindowManagerRun metacity { { QStringLiteral("metacity") } };
inline const WindowManagerRun mutter {
    { QStringLiteral("mutter"), QStringLiteral("--x11"), QStringLiteral("--replace") }, true
};
inline const WindowManagerRun kwin { { QStringLiteral("kwin_x11") }, true };
inline const WindowManagerRun marco { { QStringLiteral("marco") }, true };
inline const WindowManagerRun xfwm4 { { QStringLiteral("xfwm4") }, true };
inline const WindowManagerRun icewm { { QStringLiteral("icewm") } };
} // namespace desktopManagers

// Empty when the child passed; otherwise what went wrong, with what the
// child and the window manager said.
QString runChildUnderWindowManager(const WindowManagerRun& run, const char* childVariable);
