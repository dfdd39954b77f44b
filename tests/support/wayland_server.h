#pragma once
// A Wayland compositor of a test's own (Weston, 1366x768, with its desktop
// shell), for a program started on Wayland itself: headless, or shown on an
// X server, where the pointer and keyboard of that server (driven through
// its test extension) are the compositor's. It answers what it shows, and
// what its clients ask of it, through its debug protocol. Stopped when it
// goes. GUI thread.

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

class WaylandServer
{
public:
    // Headless with no `xDisplay`, else as one window filling the X
    // server that `xDisplay` (":N") names.
    explicit WaylandServer(const QString& xDisplay = QString());
    ~WaylandServer();
    WaylandServer(const WaylandServer&) = delete;
    WaylandServer& operator=(const WaylandServer&) = delete;

    // True once the compositor takes clients; otherwise `error()` says why.
    bool isRunning() const { return why.isEmpty(); }
    QString error() const { return why; }
    // What a client needs to reach it: WAYLAND_DISPLAY and its own
    // XDG_RUNTIME_DIR (a private folder, as Wayland wants it).
    void addTo(QProcessEnvironment& environment) const;
    // A top-level window as the compositor shows it: its title and where it
    // stands, frame and shadow included.
    struct Window
    {
        QString title;
        QRect area;
    };
    // The top-level windows that the process `pid` has shown (mapped: with
    // content) on the compositor now.
    QList<Window> windowsOf(qint64 pid);
    // From now on, every request and event between the compositor and its
    // clients is kept, one a line ("client 0x... rq xdg_toplevel@26.set_title(\"...\")").
    void watchProtocol();
    // What was kept since `watchProtocol()`.
    QByteArray protocol() const;
    // The compositor's own log, for a failure's message.
    QString log() const;

private:
    QTemporaryDir runtime;
    QProcess server;
    QProcess protocolDump;
    QString why;
};
