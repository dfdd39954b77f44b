/*
 * Starts an X server, a window manager on it and then this same test executable as a child, and
 * turns the outcome into a string: empty for a pass, otherwise the reason. Each step returns early
 * with its own message, so later ones can count on the earlier. A child that overstays its limit
 * has its threads' stacks read before it is killed. The X server is stopped before the window
 * manager is waited for, since losing the display is what ends the manager.
 */
#include "window_manager_run.h"

#include "x_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

namespace {
// Where each thread of a hung process stands, when gdb is at hand: a hang
// on a loaded machine is seldom seen twice.
QString stacksOf(qint64 pid)
{
    const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
    if (gdb.isEmpty())
        return QString();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    // With -batch, gdb attaches, prints the stacks and exits by itself instead of waiting at its
    // prompt.
    p.start(gdb,
        { QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"), QStringLiteral("-ex"),
            QStringLiteral("thread apply all bt") });
    if (!p.waitForFinished(60000))
        p.kill();
    return QStringLiteral("\n--- where its threads stood:\n") + QString::fromLocal8Bit(p.readAll());
}
} // namespace

QString runChildUnderWindowManager(const WindowManagerRun& run, const char* childVariable)
{
    QString wm = QStandardPaths::findExecutable(run.manager.value(0));
    if (wm.isEmpty())
        return run.manager.value(0) + QStringLiteral(" is not installed (scripts/setup.sh installs it)");
    QStringList wmArguments = run.manager.mid(1);
    if (run.sessionBus) {
        // The manager becomes an argument: { "marco" } runs as "dbus-run-session -- <path of
        // marco>". The "--" keeps options such as mutter's --x11 from being read as
        // dbus-run-session's own.
        wmArguments = QStringList { QStringLiteral("--"), wm } + wmArguments;
        wm = QStandardPaths::findExecutable(QStringLiteral("dbus-run-session"));
        if (wm.isEmpty())
            return QStringLiteral("dbus-run-session is not installed (scripts/setup.sh installs it)");
    }

    XServer x(run.screen);
    if (x.display().isEmpty())
        return x.error();

    // A home of its own: no settings of the machine's user change how the
    // window manager behaves.
    QTemporaryDir home;
    if (!home.isValid())
        return QStringLiteral("no temporary home: ") + home.errorString();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.display());
    // Inherited, these two would lead the processes to the user's own compositor and session bus.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.insert(QStringLiteral("HOME"), home.path());
    for (const char* dir : { "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR" }) {
        const QString path = home.filePath(QString::fromLatin1(dir));
        if (!QDir().mkpath(path))
            return QStringLiteral("cannot make ") + path;
        // XDG_RUNTIME_DIR has to be open to its owner alone; the other folders get the same mode.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QString::fromLatin1(dir), path);
    }
    // Declared after `x` and `home`, so on an early return it is destroyed, and its process ended,
    // before they go.
    QProcess windowManager;
    windowManager.setProcessEnvironment(env);
    windowManager.setProcessChannelMode(QProcess::MergedChannels);
    windowManager.start(wm, wmArguments);
    if (!windowManager.waitForStarted())
        return windowManager.errorString();

    QProcess child;
    // Added once the window manager has started with its own copy of `env`, so only the child gets
    // them.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), run.childArguments);
    if (!child.waitForStarted())
        return child.errorString();
    const bool ended = child.waitForFinished(run.childLimitMs);
    QString stacks;
    if (!ended) {
        // Has to come before the kill: gdb can attach only to a live process.
        stacks = stacksOf(child.processId());
        child.kill();
    }
    const QString said = QString::fromLocal8Bit(child.readAll());
    // The window manager goes with its display.
    x.stop();
    if (!windowManager.waitForFinished(10000)) {
        windowManager.kill();
        windowManager.waitForFinished();
    }
    // Printed whole, as a test's message is cut at a thousand characters.
    if (!ended) {
        std::fputs(qPrintable(said + stacks), stderr);
        return QStringLiteral("the child did not end (what it said and where it stood are above)");
    }
    // The exit code means something only after a normal exit, so a crash is told by the status.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fputs(qPrintable(said + QStringLiteral("\n--- ") + run.manager.value(0) + QStringLiteral(" said:\n")
                       + QString::fromLocal8Bit(windowManager.readAll())),
            stderr);
        return QStringLiteral("the child failed (what it and the window manager said is above)");
    }
    return QString();
}
