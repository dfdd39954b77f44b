/*
 * Settles the windowing platform from the environment and the command line, and words the messages
 * for a run that ends up on Wayland or cannot get there. platform_arguments asks chosenPlatform()
 * and builds the list Qt receives; requestedPlatforms() turns such a list back into platform
 * names, which xDisplayReached() and missingWaylandPlugin() judge. Nothing here connects to a
 * display: whether one is there is told from names, socket files and the kernel's socket table.
 */
#include "app/platform_choice.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

QByteArray chosenPlatform(const QProcessEnvironment& environment, const QStringList& arguments)
{
    // A variable that is set but empty counts as unset, here and for both display variables below.
    if (!environment.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty())
        return {};
    // Qt reads "--platform" as "-platform" too.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            return {};
    const bool wayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    if (environment.value(QStringLiteral("DISPLAY")).isEmpty())
        return wayland ? QByteArrayLiteral("wayland") : QByteArray();
    return wayland ? QByteArrayLiteral("xcb;wayland") : QByteArrayLiteral("xcb");
}

QByteArray waylandNotice(const QString& platformName, const QProcessEnvironment& environment, bool xReached)
{
    // "wayland", or a variant named after it ("wayland-egl").
    if (!platformName.startsWith(QLatin1String("wayland")))
        return {};
    QByteArray notice = QByteArrayLiteral(
        "Orvanta733 runs natively on Wayland: there it can neither place its windows nor keep one above another,\n"
        "so the monitoring windows open where the compositor puts them, above the main window but behind the\n"
        "visualisation window whenever that is in front.\n");
    const QString display = environment.value(QStringLiteral("DISPLAY"));
    // Sent back to a display that is not there, the person would meet Qt's
    // "could not connect to display" instead.
    if (!display.isEmpty() && !xReached)
        notice += "The X display named (DISPLAY=" + display.toLocal8Bit() + ") could not be reached.\n";
    // A display named but not reached gets the line above and then the general advice; with none
    // named the general advice stands alone.
    if (!display.isEmpty() && xReached)
        notice += "To run it through XWayland instead (DISPLAY=" + display.toLocal8Bit()
            + " here), start it with QT_QPA_PLATFORM=xcb,\n"
              "or with QT_QPA_PLATFORM unset and no -platform option.\n";
    else
        notice += "To run it through XWayland instead, start it with DISPLAY set to XWayland's display\n"
                  "(GNOME's and KDE's Wayland sessions set it) and QT_QPA_PLATFORM=xcb,\n"
                  "or with QT_QPA_PLATFORM unset and no -platform option.\n";
    return notice;
}

bool xDisplayReached(
    const QString& display, const QStringList& requested, const QString& platformName, const QString& socketFolder)
{
    // With "xcb;wayland" requested and "wayland" running, xcb is met first, so it was tried and
    // failed. With "wayland;xcb" the loop stops at once and the sockets decide.
    for (const QString& platform : requested) {
        if (platform == platformName)
            break;
        if (platform == QLatin1String("xcb"))
            return false;
    }
    // ":N", ":N.S", "unix:N" or "unix:N.S" are this machine's; a host name
    // before the colon is another's (or this one's over TCP).
    static const QRegularExpression local(QStringLiteral(R"(^(?:unix)?:(\d+)(?:\.\d+)?$)"));
    // ":1.0" captures "1" and leads to the socket "X1", the screen being dropped. "localhost:10"
    // does not match and counts as reached, since nothing local can disprove it.
    const QRegularExpressionMatch match = local.match(display);
    if (!match.hasMatch())
        return true;
    const QString socket = socketFolder + QStringLiteral("/X") + match.captured(1);
    if (QFileInfo::exists(socket))
        return true;
    // An X server may listen on the abstract socket only (Linux): those in
    // use are listed with an "@" before their name.
    QFile sockets(QStringLiteral("/proc/net/unix"));
    // Without the table (it exists on Linux only) absence cannot be shown, so the answer stays
    // yes.
    if (!sockets.open(QIODevice::ReadOnly))
        return true;
    // The space and "@" fix the start of the name and endsWith() its end: "X1" matches neither
    // "X10" nor a longer path ending in the same words.
    const QByteArray abstract = " @" + socket.toLocal8Bit();
    // Lines keep their newline, so an empty one means the end. Files under /proc report size 0,
    // which makes atEnd() no use here.
    for (QByteArray line = sockets.readLine(); !line.isEmpty(); line = sockets.readLine())
        if (line.trimmed().endsWith(abstract))
            return true;
    return false;
}

QStringList requestedPlatforms(const QProcessEnvironment& environment, const QStringList& qtArguments)
{
    QString named = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // The bound passes over a "-platform" with no value after it, so what was named before stands.
    for (qsizetype i = 1; i + 1 < qtArguments.size(); ++i)
        if (qtArguments.at(i) == QLatin1String("-platform") || qtArguments.at(i) == QLatin1String("--platform"))
            named = qtArguments.at(i + 1);
    QStringList platforms;
    // "xcb:opt;wayland" gives "xcb" and "wayland"; an empty text gives an empty list, not one
    // empty name.
    for (const QString& entry : named.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        platforms << entry.section(QLatin1Char(':'), 0, 0);
    return platforms;
}

QStringList platformPluginFolders(const QProcessEnvironment& environment)
{
    // These folders are searched as they stand, while the library paths below hold the plugins in
    // a "platforms" subfolder.
    QStringList folders = environment.value(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"))
                              .split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // Before the application object exists these are Qt's own folder and
    // QT_PLUGIN_PATH's.
    for (const QString& path : QCoreApplication::libraryPaths())
        folders << path + QStringLiteral("/platforms");
    return folders;
}

QByteArray missingWaylandPlugin(const QStringList& requested, const QStringList& pluginFolders)
{
    // An empty list would pass the loop below as if every platform were Wayland.
    if (requested.isEmpty())
        return {};
    for (const QString& platform : requested)
        if (!platform.startsWith(QLatin1String("wayland")))
            return {};
    // libqwayland-generic.so ("wayland"), libqwayland-egl.so ("wayland-egl").
    for (const QString& folder : pluginFolders)
        if (!QDir(folder).entryList({ QStringLiteral("libqwayland*") }, QDir::Files).isEmpty())
            return {};
    return QByteArrayLiteral("Qt's Wayland platform plugin is not installed (on Debian 12 the package qt6-wayland,\n"
                             "which scripts/run.sh installs). To run the program on X instead, start it with\n"
                             "QT_QPA_PLATFORM=xcb and DISPLAY naming an X server.\n");
}

platform_arguments::platform_arguments(int argc, char** argv, const QProcessEnvironment& environment)
{
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    // Must be settled before the loop: the list stores the addresses of the bytes in `option` and
    // `chosen`, so neither may change afterwards.
    chosen = chosenPlatform(environment, given);
    for (int i = 0; i < argc; ++i) {
        // The program's own strings are passed on, not copied, so argv must outlive this object.
        // "prog -c file" with "xcb" chosen becomes "prog -platform xcb -c file", a count of 5.
        pointers << argv[i];
        if (i == 0 && !chosen.isEmpty())
            pointers << option.data() << chosen.data();
    }
    // Taken before the closing null is added, which argc does not count.
    count = int(pointers.size());
    // Qt, like C, expects the list to end in a null pointer.
    pointers << nullptr;
}
