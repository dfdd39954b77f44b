/*
 * Runs Xvfb for the object's lifetime; the constructor blocks until the display number is read or
 * the start fails, and fills either `shown` or `why`.
 */
#include "x_server.h"

#include <QStandardPaths>

XServer::XServer(QSize screen)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        why = QStringLiteral("Xvfb is not installed (scripts/setup.sh installs it)");
        return;
    }
    // Standard output must carry the number alone: messages merged into it would fail toInt below.
    server.setProcessChannelMode(QProcess::SeparateChannels);
    server.start(program,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
            QStringLiteral("tcp") });
    if (!server.waitForStarted()) {
        why = server.errorString();
        return;
    }
    // The server says its display number once it takes clients.
    QByteArray number;
    // The number may come in pieces, so reading goes on to the newline: "99\n" gives ":99".
    // Silence for 30 seconds or the server's exit ends the loop.
    while (!number.contains('\n') && server.waitForReadyRead(30000))
        number += server.readAllStandardOutput();
    bool isNumber = false;
    number.trimmed().toInt(&isNumber);
    if (isNumber)
        shown = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    else
        why = QStringLiteral("Xvfb named no display: ")
            + QString::fromLocal8Bit(number + server.readAllStandardError());
}

XServer::~XServer() { stop(); }

void XServer::stop()
{
    // Lets the destructor follow an explicit stop().
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    server.waitForFinished();
}
