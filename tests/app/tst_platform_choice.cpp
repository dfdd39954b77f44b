// The windowing platform the program starts on: X wherever an X server is
// reachable, Wayland named only as the fallback, Wayland itself where it is
// the only display, and the person's own choice (QT_QPA_PLATFORM,
// "-platform") left alone; the command line Qt gets carries the choice; the
// program itself, started in a Wayland session whose X server is an Xvfb
// the test starts, shows its window on that X server; and started on
// Wayland itself (a headless Weston the test starts), asked for by name or
// with no X server at all, it shows its window there and says once why its
// windows cannot be placed or stacked there, and how to run it on X.

#include "app/platform_choice.h"
#include "tests/support/wayland_server.h"
#include "tests/support/x_server.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#ifdef ZR_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace {

// An environment of the given "NAME=value" entries only.
QProcessEnvironment environmentOf(const QStringList& entries)
{
    QProcessEnvironment env;
    for (const QString& entry : entries) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        env.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return env;
}

#ifdef ZR_XCB
// The ids of the viewable top-level windows that the process `pid` made on
// the X server of `c` (_NET_WM_PID, which Qt sets on its windows).
QList<xcb_window_t> viewableWindowsOf(xcb_connection_t* c, qint64 pid)
{
    QList<xcb_window_t> found;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const char name[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    const xcb_atom_t pidAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree || pidAtom == XCB_ATOM_NONE) {
        std::free(tree);
        return found;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree);
    for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
        xcb_get_window_attributes_reply_t* attributes
            = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        xcb_get_property_reply_t* property
            = xcb_get_property_reply(c, xcb_get_property(c, 0, children[i], pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool ours = property && property->format == 32 && xcb_get_property_value_length(property) == 4
            && *static_cast<const quint32*>(xcb_get_property_value(property)) == quint32(pid);
        std::free(property);
        if (viewable && ours)
            found << children[i];
    }
    std::free(tree);
    return found;
}
#endif

} // namespace

class TestPlatformChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void argumentsQtGets_data();
    void argumentsQtGets();
    void requested_data();
    void requested();
    void pluginMissing_data();
    void pluginMissing();
    void notice_data();
    void notice();
    void programComesUpOnX();
    void programComesUpOnWayland_data();
    void programComesUpOnWayland();
};

void TestPlatformChoice::choice_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("platform"); // empty: Qt's own choice
    const QStringList program { QStringLiteral("Orvanta733") };
    const QStringList both { QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("DISPLAY=:0"),
        QStringLiteral("XDG_SESSION_TYPE=wayland") };
    QTest::newRow("Wayland session with XWayland") << both << program << QByteArray("xcb;wayland");
    QTest::newRow("X session") << QStringList { "DISPLAY=:1", "XDG_SESSION_TYPE=x11" } << program << QByteArray("xcb");
    // Wayland named whatever XDG_SESSION_TYPE says, GNOME's too.
    QTest::newRow("Wayland alone") << QStringList { "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland" } << program
                                   << QByteArray("wayland");
    QTest::newRow("Wayland alone on GNOME")
        << QStringList { "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME" }
        << program << QByteArray("wayland");
    QTest::newRow("DISPLAY empty") << QStringList { "WAYLAND_DISPLAY=wayland-0", "DISPLAY=" } << program
                                   << QByteArray("wayland");
    QTest::newRow("Wayland alone, -platform named")
        << QStringList { "WAYLAND_DISPLAY=wayland-0" } << program + QStringList { "-platform", "offscreen" }
        << QByteArray();
    QTest::newRow("no display at all") << QStringList() << program << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM names Wayland")
        << both + QStringList { "QT_QPA_PLATFORM=wayland" } << program << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM names offscreen")
        << both + QStringList { "QT_QPA_PLATFORM=offscreen" } << program << QByteArray();
    QTest::newRow("QT_QPA_PLATFORM empty names nothing")
        << both + QStringList { "QT_QPA_PLATFORM=" } << program << QByteArray("xcb;wayland");
    QTest::newRow("-platform wayland") << both << program + QStringList { "-platform", "wayland" } << QByteArray();
    QTest::newRow("--platform wayland after an option")
        << both << program + QStringList { "-c", "show.cfg733", "--platform", "wayland" } << QByteArray();
    QTest::newRow("the program's own options")
        << both << program + QStringList { "-c", "show.cfg733" } << QByteArray("xcb;wayland");
}

void TestPlatformChoice::choice()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QTEST(chosenPlatform(environmentOf(environment), arguments), "platform");
}

void TestPlatformChoice::argumentsQtGets_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("passed");
    const QStringList both { QStringLiteral("WAYLAND_DISPLAY=wayland-0"), QStringLiteral("DISPLAY=:0") };
    QTest::newRow("chosen") << both << QStringList { "Orvanta733", "-c", "show.cfg733" }
                            << QStringList { "Orvanta733", "-platform", "xcb;wayland", "-c", "show.cfg733" };
    QTest::newRow("chosen, no arguments") << QStringList { "DISPLAY=:0" } << QStringList { "Orvanta733" }
                                          << QStringList { "Orvanta733", "-platform", "xcb" };
    QTest::newRow("Wayland alone") << QStringList { "WAYLAND_DISPLAY=wayland-0" } << QStringList { "Orvanta733" }
                                   << QStringList { "Orvanta733", "-platform", "wayland" };
    QTest::newRow("the person's") << both + QStringList { "QT_QPA_PLATFORM=wayland" }
                                  << QStringList { "Orvanta733", "-c", "show.cfg733" }
                                  << QStringList { "Orvanta733", "-c", "show.cfg733" };
}

void TestPlatformChoice::argumentsQtGets()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, given);
    QFETCH(QStringList, passed);
    QList<QByteArray> bytes;
    for (const QString& g : given)
        bytes << g.toLocal8Bit();
    QList<char*> argv;
    for (QByteArray& b : bytes)
        argv << b.data();
    argv << nullptr;
    platform_arguments qt(int(given.size()), argv.data(), environmentOf(environment));
    QStringList got;
    for (int i = 0; i < qt.argc(); ++i)
        got << QString::fromLocal8Bit(qt.argv()[i]);
    QCOMPARE(got, passed);
    QCOMPARE(qt.argv()[qt.argc()], nullptr);
}

void TestPlatformChoice::requested_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments"); // as Qt gets them
    QTest::addColumn<QStringList>("platforms");
    const QStringList program { QStringLiteral("Orvanta733") };
    QTest::newRow("nothing named") << QStringList { "DISPLAY=:0" } << program << QStringList();
    QTest::newRow("QT_QPA_PLATFORM") << QStringList { "QT_QPA_PLATFORM=wayland" } << program
                                     << QStringList { "wayland" };
    QTest::newRow("a list with options") << QStringList { "QT_QPA_PLATFORM=wayland-egl:foo=1;xcb" } << program
                                         << QStringList { "wayland-egl", "xcb" };
    QTest::newRow("-platform ahead of QT_QPA_PLATFORM")
        << QStringList { "QT_QPA_PLATFORM=xcb" } << program + QStringList { "-c", "a.cfg733", "-platform", "wayland" }
        << QStringList { "wayland" };
    QTest::newRow("the last --platform") << QStringList()
                                         << program + QStringList { "--platform", "wayland", "--platform", "xcb" }
                                         << QStringList { "xcb" };
    QTest::newRow("the program's choice")
        << QStringList { "WAYLAND_DISPLAY=wayland-0" } << program + QStringList { "-platform", "xcb;wayland" }
        << QStringList { "xcb", "wayland" };
}

void TestPlatformChoice::requested()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QTEST(requestedPlatforms(environmentOf(environment), arguments), "platforms");
}

void TestPlatformChoice::pluginMissing_data()
{
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QString>("plugin"); // the one file in the plugin folder
    QTest::addColumn<bool>("said");
    const QStringList wayland { QStringLiteral("wayland") };
    QTest::newRow("Wayland, no plugin") << wayland << "libqxcb.so" << true;
    QTest::newRow("Wayland, plugin there") << wayland << "libqwayland-generic.so" << false;
    QTest::newRow("Wayland with EGL, no plugin") << QStringList { "wayland-egl" } << "" << true;
    QTest::newRow("Wayland with EGL, plugin there") << QStringList { "wayland-egl" } << "libqwayland-egl.so" << false;
    // Qt goes on to X by itself.
    QTest::newRow("X after Wayland") << QStringList { "wayland", "xcb" } << "libqxcb.so" << false;
    QTest::newRow("X") << QStringList { "xcb" } << "" << false;
    QTest::newRow("Qt's default") << QStringList() << "" << false;
}

void TestPlatformChoice::pluginMissing()
{
    QFETCH(QStringList, requested);
    QFETCH(QString, plugin);
    QFETCH(bool, said);
    QTemporaryDir plugins;
    QVERIFY(plugins.isValid());
    if (!plugin.isEmpty()) {
        QFile file(plugins.filePath(plugin));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QByteArray hint = missingWaylandPlugin(requested, { empty.path(), plugins.path() });
    QCOMPARE(!hint.isEmpty(), said);
    if (said) {
        QVERIFY2(hint.contains("qt6-wayland"), hint.constData());
        QVERIFY2(hint.contains("QT_QPA_PLATFORM=xcb"), hint.constData());
    }
}

void TestPlatformChoice::notice_data()
{
    QTest::addColumn<QString>("platform"); // QGuiApplication::platformName()
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("said"); // parts of the notice; none: no notice
    const QStringList why { "runs natively on Wayland", "neither place its windows nor keep one above another",
        "through XWayland" };
    QTest::newRow("on X") << "xcb" << QStringList { "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0" } << QStringList();
    QTest::newRow("offscreen") << "offscreen" << QStringList { "WAYLAND_DISPLAY=wayland-0" } << QStringList();
    QTest::newRow("Wayland beside XWayland")
        << "wayland" << QStringList { "DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland" }
        << why + QStringList { "(DISPLAY=:1 here)", "QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM unset" };
    QTest::newRow("Wayland without X") << "wayland-egl" << QStringList { "WAYLAND_DISPLAY=wayland-0" }
                                       << why
            + QStringList { "DISPLAY set to XWayland's display", "QT_QPA_PLATFORM=xcb" };
}

void TestPlatformChoice::notice()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, said);
    const QByteArray notice = waylandNotice(platform, environmentOf(environment));
    QCOMPARE(notice.isEmpty(), said.isEmpty());
    for (const QString& part : said)
        QVERIFY2(notice.contains(part.toUtf8()), qPrintable(part + QStringLiteral(" not in: ") + notice));
    // Lines a terminal shows whole.
    for (const QByteArray& line : notice.split('\n'))
        QVERIFY2(line.size() <= 110, line.constData());
}

// The program started as a Wayland session starts it (WAYLAND_DISPLAY,
// XDG_SESSION_TYPE=wayland, no QT_QPA_PLATFORM) beside a reachable X server
// goes to that server first and shows its main window there. Qt left to
// itself goes to Wayland first and comes to X only when that fails (as it
// does here: the Wayland display named does not exist), and says so on the
// way, whether its Wayland plugin is missing or finds no compositor.
void TestPlatformChoice::programComesUpOnX()
{
#ifndef ZR_XCB
    QSKIP("built without xcb: the program's start on X is not checked");
#else
    const XServer x;
    QVERIFY2(!x.display().isEmpty(), qPrintable(x.error()));
    const QByteArray display = x.display().toLatin1();
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    const auto disconnect = qScopeGuard([c] { xcb_disconnect(c); });
    QVERIFY(!xcb_connection_has_error(c));

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("QT_LOGGING_RULES")); // Qt's warnings as it gives them by default
    env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-orvanta-test-none"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(work.path());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(ZR_PROGRAM), {});
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    const auto stopProgram = qScopeGuard([&run] {
        run.kill();
        run.waitForFinished();
    });
    QDeadlineTimer deadline(120000);
    bool shown = false;
    while (!shown && run.state() == QProcess::Running && !deadline.hasExpired()) {
        run.waitForFinished(250);
        shown = !viewableWindowsOf(c, run.processId()).isEmpty();
    }
    const bool running = run.state() == QProcess::Running;
    run.waitForReadyRead(500); // what it said last, as the window came
    const QByteArray said = run.readAll();
    QVERIFY2(shown, said.constData());
    QVERIFY2(running, said.constData());
    QVERIFY2(!said.toLower().contains("wayland"), said.constData());
#endif
}

void TestPlatformChoice::programComesUpOnWayland_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value to set; NAME alone to remove
    QTest::addColumn<QStringList>("arguments");
    // As people set it in their profiles on a Wayland desktop, XWayland
    // there as well (its display is never reached on Wayland).
    QTest::newRow("QT_QPA_PLATFORM=wayland")
        << QStringList { "QT_QPA_PLATFORM=wayland", "DISPLAY=:1", "XDG_SESSION_TYPE=wayland" } << QStringList();
    QTest::newRow("-platform wayland") << QStringList { "QT_QPA_PLATFORM", "DISPLAY" }
                                       << QStringList { "-platform", "wayland" };
    // GNOME's Wayland session without XWayland (mutter --no-x11).
    QTest::newRow("Wayland without X") << QStringList { "QT_QPA_PLATFORM", "DISPLAY", "XDG_SESSION_TYPE=wayland",
        "XDG_CURRENT_DESKTOP=GNOME" } << QStringList();
}

// The program comes up on Wayland itself: its main window shown by the
// compositor, the program still running, and the notice said once.
void TestPlatformChoice::programComesUpOnWayland()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    WaylandServer wayland;
    QVERIFY2(wayland.isRunning(), qPrintable(wayland.error()));

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    wayland.addTo(env);
    for (const QString& entry : environment) {
        const qsizetype equals = entry.indexOf(QLatin1Char('='));
        if (equals < 0)
            env.remove(entry);
        else
            env.insert(entry.left(equals), entry.mid(equals + 1));
    }
    QProcess run;
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(work.path());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(ZR_PROGRAM), arguments);
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    const auto stopProgram = qScopeGuard([&run] {
        run.kill();
        run.waitForFinished();
    });
    // The main window, not a box before it: as wide as its form.
    const auto mainWindowShown = [&run, &wayland] {
        const QList<WaylandServer::Window> windows = wayland.windowsOf(run.processId());
        for (const WaylandServer::Window& w : windows)
            if (w.title == QLatin1String("Orvanta733") && w.area.width() >= 1024)
                return true;
        return false;
    };
    QDeadlineTimer deadline(120000);
    bool shown = false;
    while (!shown && run.state() == QProcess::Running && !deadline.hasExpired()) {
        run.waitForFinished(250);
        shown = mainWindowShown();
    }
    const bool running = run.state() == QProcess::Running;
    run.waitForReadyRead(500);
    const QByteArray said = run.readAll();
    QVERIFY2(shown, said.constData());
    QVERIFY2(running, said.constData());
    QCOMPARE(said.count("runs natively on Wayland"), 1);
    QVERIFY2(said.contains("QT_QPA_PLATFORM=xcb"), said.constData());
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
