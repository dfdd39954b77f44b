#pragma once
// An X server of a test's own (Xvfb on a free display, 1366x768 or the
// screen size given), for what offscreen Qt cannot show: how windows stand
// and where a program comes up. Stopped when it goes. GUI thread.

#include <QProcess>
#include <QSize>
#include <QString>

class XServer
{
public:
    explicit XServer(QSize screen = QSize(1366, 768));
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":N" once the server takes clients; empty when it did not start,
    // `error()` saying why.
    QString display() const { return shown; }
    QString error() const { return why; }
    // Ends the server before it goes: its clients end with it.
    void stop();

private:
    QProcess server;
    QString shown;
    QString why;
};
