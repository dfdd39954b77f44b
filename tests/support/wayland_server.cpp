#include "wayland_server.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString socketName = QStringLiteral("wayland-orvanta-test");

} // namespace

WaylandServer::WaylandServer(const QString& xDisplay)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("weston"));
    if (program.isEmpty()) {
        why = QStringLiteral("weston is not installed (scripts/setup.sh installs it)");
        return;
    }
    if (!runtime.isValid()) {
        why = QStringLiteral("no folder for the compositor: ") + runtime.errorString();
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_SOCKET"));
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Drawn without a GPU on either backend.
    QStringList backend { QStringLiteral("--backend=headless-backend.so") };
    if (!xDisplay.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), xDisplay);
        backend = QStringList { QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
            QStringLiteral("--output-count=1") };
    }
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.setStandardOutputFile(QProcess::nullDevice());
    // --debug: the debug protocol, which tells what the compositor shows;
    // --idle-time=0: no screen lock while a slow machine starts the program.
    server.start(program,
        backend
            + QStringList { QStringLiteral("--socket=") + socketName, QStringLiteral("--width=1366"),
                QStringLiteral("--height=768"), QStringLiteral("--idle-time=0"), QStringLiteral("--no-config"),
                QStringLiteral("--debug"), QStringLiteral("--log=") + runtime.filePath(QStringLiteral("weston.log")) });
    if (!server.waitForStarted()) {
        why = server.errorString();
        return;
    }
    // The socket appears once the compositor listens; a client that comes
    // while it still sets up waits for it.
    const QString socket = runtime.filePath(socketName);
    QDeadlineTimer deadline(60000);
    while (!QFileInfo::exists(socket) && server.state() == QProcess::Running && !deadline.hasExpired())
        server.waitForFinished(100);
    if (!QFileInfo::exists(socket))
        why = QStringLiteral("weston did not listen: ") + log();
}

WaylandServer::~WaylandServer()
{
    if (protocolDump.state() != QProcess::NotRunning) {
        protocolDump.kill();
        protocolDump.waitForFinished();
    }
    if (server.state() == QProcess::NotRunning)
        return;
    server.terminate();
    if (!server.waitForFinished(10000)) {
        server.kill();
        server.waitForFinished();
    }
}

void WaylandServer::addTo(QProcessEnvironment& environment) const
{
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
}

QList<WaylandServer::Window> WaylandServer::windowsOf(qint64 pid)
{
    QList<Window> windows;
    if (!isRunning())
        return windows;
    // weston-debug prints the scene graph once and ends. Each view reads
    // "View 0 (role xdg_toplevel, PID 123, surface ID 13, top-level window
    // 'Title' of app.id, 0x55...):", the next line "position: (21, 32) ->
    // (1069, 801)"; only mapped surfaces have views.
    QProcess dump;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    addTo(env);
    dump.setProcessEnvironment(env);
    dump.start(QStringLiteral("weston-debug"), { QStringLiteral("scene-graph") });
    if (!dump.waitForFinished(30000)) {
        dump.kill();
        dump.waitForFinished();
        return windows;
    }
    static const QRegularExpression view(QStringLiteral(
        R"(View \d+ \(role xdg_toplevel, PID (\d+), surface ID \d+, top-level window(?: '(.*)')?(?: of .*)?, 0x[0-9a-f]+\):)"));
    static const QRegularExpression position(
        QStringLiteral(R"(position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\))"));
    const QStringList lines = QString::fromUtf8(dump.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch match = view.match(lines.at(i));
        const QRegularExpressionMatch at = position.match(lines.at(i + 1));
        if (match.hasMatch() && at.hasMatch() && match.captured(1).toLongLong() == pid) {
            const QPoint from(at.captured(1).toInt(), at.captured(2).toInt());
            const QPoint to(at.captured(3).toInt(), at.captured(4).toInt());
            windows << Window { match.captured(2), QRect(from, QSize(to.x() - from.x(), to.y() - from.y())) };
        }
    }
    return windows;
}

void WaylandServer::watchProtocol()
{
    if (!isRunning() || protocolDump.state() != QProcess::NotRunning)
        return;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    addTo(env);
    protocolDump.setProcessEnvironment(env);
    protocolDump.setProcessChannelMode(QProcess::MergedChannels);
    protocolDump.setStandardOutputFile(QProcess::nullDevice());
    // Into a file, which the compositor writes the stream to as it goes (a
    // pipe nobody read would hold it up once full); weston-debug goes on
    // until it is stopped.
    protocolDump.start(QStringLiteral("weston-debug"),
        { QStringLiteral("--output"), runtime.filePath(QStringLiteral("protocol.log")), QStringLiteral("proto") });
    protocolDump.waitForStarted();
}

QByteArray WaylandServer::protocol() const
{
    QFile file(runtime.filePath(QStringLiteral("protocol.log")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WaylandServer::log() const
{
    QFile file(runtime.filePath(QStringLiteral("weston.log")));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("(no log)");
    return QString::fromLocal8Bit(file.readAll());
}
