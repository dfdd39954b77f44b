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
#include "sim/sim_controller.h"
#include "sim/sim_tcp_server_thread.h"
#include "tests/support/wayland_server.h"
#include "tests/support/x_server.h"
#include "tests/support/x_windows.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

#ifdef ZR_XCB
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xtest.h>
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

// An empty file `name` made in `folder`; none for no name.
bool makeFile(const QTemporaryDir& folder, const QString& name)
{
    QFile file(folder.filePath(name));
    return name.isEmpty() || file.open(QIODevice::WriteOnly);
}

// A top-level window as a Wayland client asked for it: its title, whether
// it asked for a parent (xdg_toplevel.set_parent with a window, not nil) at
// any time in its life, and the last maximum size it named and window
// geometry (its frame) it gave.
struct asked_toplevel
{
    QByteArray client; // "0x55..." as the compositor names it
    QString title;
    bool parent = false;
    QSize maximum; // 0 for a side without a maximum
    QSize geometry;
};

// The top-level windows in a compositor's protocol stream (one message a
// line: "... client 0x55.. rq xdg_surface@14.get_toplevel(new id
// xdg_toplevel@15)", "... rq xdg_toplevel@15.set_parent(xdg_toplevel@9)"),
// in the order they were made.
QList<asked_toplevel> toplevelsIn(const QByteArray& stream)
{
    static const QRegularExpression message(QStringLiteral(R"(client (0x[0-9a-f]+) rq (\S+)@(\d+)\.(\w+)\((.*)\)$)"));
    static const QRegularExpression made(QStringLiteral(R"(new id xdg_toplevel@(\d+))"));
    static const QRegularExpression numbers(QStringLiteral(R"(-?\d+)"));
    const auto sizeIn = [](const QString& arguments) {
        QList<int> n;
        for (QRegularExpressionMatchIterator it = numbers.globalMatch(arguments); it.hasNext();)
            n << it.next().captured().toInt();
        return n.size() >= 2 ? QSize(n.at(n.size() - 2), n.last()) : QSize();
    };
    QList<asked_toplevel> found;
    // The one living under each client's object id, as a top-level window
    // and as the surface it was made from.
    QHash<QString, qsizetype> living;
    QHash<QString, qsizetype> surfaces;
    for (const QByteArray& line : stream.split('\n')) {
        const QRegularExpressionMatch m = message.match(QString::fromUtf8(line));
        if (!m.hasMatch())
            continue;
        const QString client = m.captured(1);
        const QString request = m.captured(4);
        const QString arguments = m.captured(5);
        const QString key = client + QLatin1Char('@') + m.captured(3);
        if (m.captured(2) == QLatin1String("xdg_surface")) {
            const QRegularExpressionMatch id = made.match(arguments);
            if (request == QLatin1String("get_toplevel") && id.hasMatch()) {
                living.insert(client + QLatin1Char('@') + id.captured(1), found.size());
                surfaces.insert(key, found.size());
                found << asked_toplevel { client.toLatin1(), QString(), false, QSize(), QSize() };
            } else if (request == QLatin1String("set_window_geometry") && surfaces.contains(key))
                found[surfaces.value(key)].geometry = sizeIn(arguments);
            else if (request == QLatin1String("destroy"))
                surfaces.remove(key);
            continue;
        }
        if (m.captured(2) != QLatin1String("xdg_toplevel") || !living.contains(key))
            continue;
        asked_toplevel& toplevel = found[living.value(key)];
        if (request == QLatin1String("set_title"))
            toplevel.title = arguments.mid(1, arguments.size() - 2); // without its quotes
        else if (request == QLatin1String("set_parent") && arguments != QLatin1String("nil"))
            toplevel.parent = true;
        else if (request == QLatin1String("set_max_size"))
            toplevel.maximum = sizeIn(arguments);
        else if (request == QLatin1String("destroy"))
            living.remove(key);
    }
    return found;
}

// The program started in `folder` natively on `wayland` (QT_QPA_PLATFORM
// named, no X display), with `arguments` and the entries `extra`
// ("NAME=value") added to the environment.
void startOnWayland(QProcess& run, const WaylandServer& wayland, const QString& folder,
    const QStringList& arguments = {}, const QStringList& extra = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("DISPLAY"));
    wayland.addTo(env);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    for (const QString& entry : extra)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(folder);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(ZR_PROGRAM), arguments);
}

// Whether the compositor and its client `client` ("0x55...") have passed
// a message like `what` (a pattern, such as ev wl_keyboard@\d+\.enter\().
bool passedBetween(const WaylandServer& wayland, const QByteArray& client, const QString& what)
{
    return !client.isEmpty()
        && QRegularExpression(QStringLiteral("client %1 %2").arg(QString::fromLatin1(client), what))
               .match(QString::fromUtf8(wayland.protocol()))
               .hasMatch();
}

// Whether the process `pid` shows a top-level window titled `title` on
// `wayland`, at least `minWidth` wide.
bool shownOn(WaylandServer& wayland, qint64 pid, const QString& title, int minWidth = 0)
{
    const QList<WaylandServer::Window> windows = wayland.windowsOf(pid);
    for (const WaylandServer::Window& w : windows)
        if (w.title == title && w.area.width() >= minWidth)
            return true;
    return false;
}

// The program's main window, not a box before it: as wide as its form.
bool mainWindowShown(WaylandServer& wayland, qint64 pid)
{
    return shownOn(wayland, pid, QStringLiteral("Orvanta733"), 1024);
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

#ifdef ZR_X_WINDOWS
// The keys that give `symbols`, pressed one after another and held
// (XCB_KEY_PRESS), or released the other way round (XCB_KEY_RELEASE), as a
// keyboard gives them (Alt+V). False when a symbol has no key.
bool sendKeys(xcb_connection_t* c, const QList<quint32>& symbols, quint8 type)
{
    QList<xcb_keycode_t> codes;
    for (quint32 symbol : symbols)
        codes << xwin::keyOf(c, symbol);
    if (codes.contains(xcb_keycode_t(0)))
        return false;
    if (type == XCB_KEY_RELEASE)
        std::reverse(codes.begin(), codes.end());
    for (xcb_keycode_t code : codes)
        xcb_test_fake_input(c, type, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
    return true;
}

// One key pressed and released.
bool tap(xcb_connection_t* c, quint32 symbol)
{
    return sendKeys(c, { symbol }, XCB_KEY_PRESS) && sendKeys(c, { symbol }, XCB_KEY_RELEASE);
}

// Weston shown on an X server of the test's own, whose pointer and
// keyboard (driven through its test extension) are the compositor's, its
// protocol watched from the start.
struct WestonOnX
{
    XServer x;
    xcb_connection_t* connection = nullptr;
    std::unique_ptr<WaylandServer> wayland;

    WestonOnX()
    {
        if (x.display().isEmpty())
            return;
        connection = xcb_connect(x.display().toLatin1().constData(), nullptr);
        if (xcb_connection_has_error(connection))
            return;
        wayland = std::make_unique<WaylandServer>(x.display());
        wayland->watchProtocol();
    }
    ~WestonOnX()
    {
        wayland.reset();
        if (connection)
            xcb_disconnect(connection);
    }
    WestonOnX(const WestonOnX&) = delete;
    WestonOnX& operator=(const WestonOnX&) = delete;

    // Empty once both run.
    QString error() const
    {
        if (x.display().isEmpty())
            return x.error();
        if (!wayland)
            return QStringLiteral("no connection to the X server");
        return wayland->error();
    }
};

// The program started natively on Weston, which is shown on an X server of
// the test's own, reaching a simulated controller over TCP. Stopped when
// it goes.
struct ProgramOnWeston
{
    WestonOnX weston;
    SimController sim { QStringLiteral("ZR0004711") };
    SimTcpServerThread server { SimTcpServer::deviceFor(&sim) };
    QTemporaryDir work;
    QProcess run;
    // The program as the compositor names it ("0x55..."), once its main
    // window is made.
    QByteArray client;
    QDeadlineTimer deadline;

    explicit ProgramOnWeston(int limitMs)
        : deadline(limitMs)
    {
    }
    ~ProgramOnWeston()
    {
        run.kill();
        run.waitForFinished();
    }
    ProgramOnWeston(const ProgramOnWeston&) = delete;
    ProgramOnWeston& operator=(const ProgramOnWeston&) = delete;

    // Empty once the program runs, else why not.
    QString start()
    {
        if (!weston.error().isEmpty())
            return weston.error();
        if (!server.listen())
            return QStringLiteral("the simulator does not listen");
        if (!work.isValid())
            return work.errorString();
        startOnWayland(run, *weston.wayland, work.path(), {},
            { QStringLiteral("ZR733_TCP=127.0.0.1:%1").arg(server.handshakePort()) });
        return run.waitForStarted() ? QString() : run.errorString();
    }
    // What the controller shows, read under its server's lock.
    template <typename Look> auto controller(const Look& look)
    {
        QMutexLocker lock(&server.server()->mutex());
        return look();
    }
    // Whether `state` came while the program runs, before the deadline.
    template <typename State> bool waitFor(const State& state)
    {
        bool reached = state();
        while (!reached && run.state() == QProcess::Running && !deadline.hasExpired()) {
            run.waitForFinished(100);
            reached = state();
        }
        return reached;
    }
    // Whether the compositor and the program have passed a message like `what`.
    bool passed(const QString& what) const { return passedBetween(*weston.wayland, client, what); }
    // Where Weston shows the main window once it is shown with the
    // keyboard; empty if it is not.
    QRect mainShown()
    {
        QRect main;
        waitFor([&] {
            for (const asked_toplevel& t : toplevelsIn(weston.wayland->protocol()))
                if (t.title == QLatin1String("Orvanta733"))
                    client = t.client;
            for (const WaylandServer::Window& w : weston.wayland->windowsOf(run.processId()))
                if (w.title == QLatin1String("Orvanta733") && w.area.width() >= 1024)
                    main = w.area;
            return !main.isEmpty() && passed(QStringLiteral(R"(ev wl_keyboard@\d+\.enter\()"));
        });
        return passed(QStringLiteral(R"(ev wl_keyboard@\d+\.enter\()")) ? main : QRect();
    }
};

// Channel 1's live level on the simulated controller `sim`; -1 before any.
int firstLevel(SimController& sim)
{
    const QByteArray levels = sim.live().liveLevels();
    return levels.isEmpty() ? -1 : quint8(levels.at(0));
}

// The pointer moved to `at` on the X server's screen. Weston on X follows
// the X pointer by how far it moves from where it last entered Weston's
// window, and misses that entry now and then as it starts (the pointer
// then stays in a corner for Weston): a window of the test's own, put
// under the pointer and taken away again, makes the pointer enter Weston's
// window anew, where it is.
void pointTo(xcb_connection_t* c, const QPoint& at)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root, qint16(at.x()), qint16(at.y()), 0);
    const xcb_window_t over = xcb_generate_id(c);
    const quint32 unmanaged = 1;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, over, root, qint16(at.x() - 1), qint16(at.y() - 1), 3, 3, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_OVERRIDE_REDIRECT, &unmanaged);
    xcb_map_window(c, over);
    // Mapped before it goes: the server has answered a question asked after.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    xcb_destroy_window(c, over);
    xcb_flush(c);
}

// A left click where the pointer is.
void click(xcb_connection_t* c)
{
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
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
    void xReached_data();
    void xReached();
    void programComesUpOnX();
    void programComesUpOnWayland_data();
    void programComesUpOnWayland();
    void mainWindowWholeOnWayland();
    void keysAfterAMonitoringWindowOnWayland();
    void visualisationWindowOfItsOwnOnWayland();
    void readWithItsWindowClickedOnWayland();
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
    QVERIFY(makeFile(plugins, plugin));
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
    QTest::addColumn<bool>("xReached"); // the X display named was reached
    QTest::addColumn<QStringList>("said"); // parts of the notice; none: no notice
    QTest::addColumn<QStringList>("unsaid"); // parts it must not hold
    // The monitoring windows are the main window's own there: above it, and
    // behind the visualisation window, a window of its own.
    const QStringList why { "runs natively on Wayland", "neither place its windows nor keep one above another",
        "above the main window but behind the\nvisualisation window", "through XWayland" };
    const QStringList notReached { "could not be reached", "behind the main window" };
    QTest::newRow("on X") << "xcb" << QStringList { "DISPLAY=:0", "WAYLAND_DISPLAY=wayland-0" } << true << QStringList()
                          << QStringList();
    QTest::newRow("offscreen") << "offscreen" << QStringList { "WAYLAND_DISPLAY=wayland-0" } << true << QStringList()
                               << QStringList();
    QTest::newRow("Wayland beside XWayland")
        << "wayland" << QStringList { "DISPLAY=:1", "WAYLAND_DISPLAY=wayland-0", "QT_QPA_PLATFORM=wayland" } << true
        << why + QStringList { "(DISPLAY=:1 here)", "QT_QPA_PLATFORM=xcb", "QT_QPA_PLATFORM unset" } << notReached;
    QTest::newRow("Wayland without X") << "wayland-egl" << QStringList { "WAYLAND_DISPLAY=wayland-0" } << true
                                       << why
            + QStringList { "DISPLAY set to XWayland's display", "QT_QPA_PLATFORM=xcb" }
                                       << notReached;
    // Sent back to DISPLAY=:99, the person would meet no X server there.
    QTest::newRow("Wayland, the X display named not reached")
        << "wayland" << QStringList { "DISPLAY=:99", "WAYLAND_DISPLAY=wayland-0" } << false
        << why
            + QStringList { "The X display named (DISPLAY=:99) could not be reached.",
                  "DISPLAY set to XWayland's display", "QT_QPA_PLATFORM=xcb" }
        << QStringList { "(DISPLAY=:99 here)", "behind the main window" };
}

void TestPlatformChoice::notice()
{
    QFETCH(QString, platform);
    QFETCH(QStringList, environment);
    QFETCH(bool, xReached);
    QFETCH(QStringList, said);
    QFETCH(QStringList, unsaid);
    const QByteArray notice = waylandNotice(platform, environmentOf(environment), xReached);
    QCOMPARE(notice.isEmpty(), said.isEmpty());
    for (const QString& part : said)
        QVERIFY2(notice.contains(part.toUtf8()), qPrintable(part + QStringLiteral(" not in: ") + notice));
    for (const QString& part : unsaid)
        QVERIFY2(!notice.contains(part.toUtf8()), qPrintable(part + QStringLiteral(" in: ") + notice));
    // Lines a terminal shows whole.
    for (const QByteArray& line : notice.split('\n'))
        QVERIFY2(line.size() <= 110, line.constData());
}

// Whether the X display named is there, told from the platforms Qt was
// asked for and the one it runs on, and from the sockets of this machine's
// X servers (in a folder of the test's own here).
void TestPlatformChoice::xReached_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("requested");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("socket"); // the socket there; empty: none
    QTest::addColumn<bool>("reached");
    const QStringList wayland { "wayland" };
    QTest::newRow("X asked for first, Wayland reached") << ":0" << QStringList { "xcb", "wayland" } << "wayland"
                                                        << "X0" << false;
    QTest::newRow("Wayland asked for first") << ":0" << QStringList { "wayland", "xcb" } << "wayland"
                                             << "X0" << true;
    QTest::newRow("Wayland named, a server there") << ":5" << wayland << "wayland"
                                                   << "X5" << true;
    QTest::newRow("Wayland named, no server") << ":5" << wayland << "wayland-egl"
                                              << "" << false;
    QTest::newRow("another display's server") << ":5" << wayland << "wayland"
                                              << "X50" << false;
    QTest::newRow("with a screen") << ":5.0" << wayland << "wayland"
                                   << "X5" << true;
    QTest::newRow("unix:, no server") << "unix:7.1" << QStringList() << "wayland"
                                      << "" << false;
    QTest::newRow("unix:, a server there") << "unix:7" << QStringList() << "wayland"
                                           << "X7" << true;
    QTest::newRow("another machine") << "studio:0" << wayland << "wayland"
                                     << "" << true;
    QTest::newRow("on X") << ":0" << QStringList { "xcb", "wayland" } << "xcb"
                          << "X0" << true;
}

void TestPlatformChoice::xReached()
{
    QFETCH(QString, display);
    QFETCH(QStringList, requested);
    QFETCH(QString, platform);
    QFETCH(QString, socket);
    QFETCH(bool, reached);
    QTemporaryDir sockets;
    QVERIFY(sockets.isValid());
    QVERIFY(makeFile(sockets, socket));
    QCOMPARE(xDisplayReached(display, requested, platform, sockets.path()), reached);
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
    QTest::addColumn<QStringList>("says"); // parts of what it says
    QTest::addColumn<QStringList>("saysNot");
    const QStringList back { "QT_QPA_PLATFORM=xcb" };
    // As people set it in their profiles on a Wayland desktop, XWayland
    // there as well (its display is never reached on Wayland).
    QTest::newRow("QT_QPA_PLATFORM=wayland")
        << QStringList { "QT_QPA_PLATFORM=wayland", "DISPLAY=:1", "XDG_SESSION_TYPE=wayland" } << QStringList() << back
        << QStringList();
    QTest::newRow("-platform wayland") << QStringList { "QT_QPA_PLATFORM", "DISPLAY" }
                                       << QStringList { "-platform", "wayland" } << back << QStringList();
    // GNOME's Wayland session without XWayland (mutter --no-x11).
    QTest::newRow("Wayland without X") << QStringList { "QT_QPA_PLATFORM", "DISPLAY", "XDG_SESSION_TYPE=wayland",
        "XDG_CURRENT_DESKTOP=GNOME" } << QStringList()
                                       << back << QStringList();
    // DISPLAY names an X server that is not there: X is asked for first,
    // not reached, and Wayland comes instead; the way back is not that display.
    int free = 4700;
    while (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(free)))
        ++free;
    const QString gone = QStringLiteral(":%1").arg(free);
    QTest::newRow("X display not there") << QStringList { "QT_QPA_PLATFORM", "DISPLAY=" + gone,
        "XDG_SESSION_TYPE=wayland" } << QStringList()
                                         << back
            + QStringList { "The X display named (DISPLAY=" + gone + ") could not be reached." }
                                         << QStringList { gone + " here" };
}

// The program comes up on Wayland itself: its main window shown by the
// compositor, the program still running, and the notice said once.
void TestPlatformChoice::programComesUpOnWayland()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, says);
    QFETCH(QStringList, saysNot);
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
    QDeadlineTimer deadline(120000);
    bool shown = false;
    while (!shown && run.state() == QProcess::Running && !deadline.hasExpired()) {
        run.waitForFinished(250);
        shown = mainWindowShown(wayland, run.processId());
    }
    const bool running = run.state() == QProcess::Running;
    run.waitForReadyRead(500);
    const QByteArray said = run.readAll();
    QVERIFY2(shown, said.constData());
    QVERIFY2(running, said.constData());
    QCOMPARE(said.count("runs natively on Wayland"), 1);
    for (const QString& part : says)
        QVERIFY2(said.contains(part.toUtf8()), said.constData());
    for (const QString& part : saysNot)
        QVERIFY2(!said.contains(part.toUtf8()), said.constData());
}

// On Wayland the compositor holds a window, with the frame Qt draws on it,
// to the maximum size the window names (mutter does): the main window names
// one that leaves its frame whole, so that its form shows without a
// sideways scroll bar where the screen has room (a headless Weston the
// size of a laptop's screen, as wide as the window and then some).
void TestPlatformChoice::mainWindowWholeOnWayland()
{
    WaylandServer wayland;
    QVERIFY2(wayland.isRunning(), qPrintable(wayland.error()));
    wayland.watchProtocol();
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcess run;
    startOnWayland(run, wayland, work.path());
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    const auto stopProgram = qScopeGuard([&run] {
        run.kill();
        run.waitForFinished();
    });
    // The frame the window asks for against the largest it may have, once
    // it is shown and fitted to the screen (a moment after it shows).
    const auto fits = [](const asked_toplevel& t) {
        return (t.maximum.width() == 0 || t.maximum.width() >= t.geometry.width())
            && (t.maximum.height() == 0 || t.maximum.height() >= t.geometry.height());
    };
    QDeadlineTimer deadline(120000);
    QDeadlineTimer settled(QDeadlineTimer::Forever);
    asked_toplevel main;
    bool whole = false;
    while (!whole && run.state() == QProcess::Running && !deadline.hasExpired() && !settled.hasExpired()) {
        run.waitForFinished(250);
        for (const asked_toplevel& t : toplevelsIn(wayland.protocol()))
            if (t.title == QLatin1String("Orvanta733"))
                main = t;
        if (settled.isForever() && mainWindowShown(wayland, run.processId()))
            settled.setRemainingTime(20000);
        whole = !settled.isForever() && !main.geometry.isEmpty() && fits(main);
    }
    QVERIFY2(whole,
        qPrintable(QStringLiteral("frame %1x%2, at most %3x%4: ")
                       .arg(main.geometry.width())
                       .arg(main.geometry.height())
                       .arg(main.maximum.width())
                       .arg(main.maximum.height())
            + QString::fromLocal8Bit(run.readAll())));
    // The window is as wide as the form and its vertical scroll bar: the
    // form is 1024 wide, and the frame takes a little more.
    QVERIFY2(main.geometry.width() > 1024 + 10, qPrintable(QString::number(main.geometry.width())));
}

// On Wayland the compositor gives a monitoring window the keyboard as it
// shows (Weston does, whatever the program asks): a person who clicked into
// a field, opened Views > DMX output from the keyboard and typed on has the
// keys land in the field all the same; so do the keys typed after Views
// was opened again from the keyboard, with that window holding the keyboard,
// to show another monitoring window. Here the field is channel 1's level
// of the scene shown, in live mode, so that what lands there reaches the
// (simulated) controller at once. Weston is shown on an X server of the
// test's own, whose pointer and keyboard are the compositor's.
void TestPlatformChoice::keysAfterAMonitoringWindowOnWayland()
{
#ifndef ZR_X_WINDOWS
    QSKIP("built without xcb: no keyboard to reach the program on Wayland with");
#else
    ProgramOnWeston program(120000);
    const QString error = program.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    xcb_connection_t* c = program.weston.connection;
    WaylandServer& wayland = *program.weston.wayland;
    SimController& sim = program.sim;
    QProcess& run = program.run;
    const QByteArray& client = program.client;
    const auto controller = [&program](const auto& look) { return program.controller(look); };
    const auto passed = [&program](const QString& what) { return program.passed(what); };
    const auto waitFor = [&program](const auto& state) { return program.waitFor(state); };
    // The main window shown with the keyboard; where Weston shows it.
    const QRect main = program.mainShown();
    QVERIFY2(!main.isEmpty(), run.readAll().constData());
    // The places clicked, from the window's top left corner as Weston shows
    // it: the frame Qt draws (3 pixels, its title bar 30), the menu bar (20)
    // and the border of the view the form scrolls in (1) above and beside
    // the form; in the form the operation panel at (860, 23), its "Connect
    // with ZR733" and "Live" buttons' middles at (79, 342) and (79, 442);
    // channel 1's level on the Scenes page (the page shown at start) at
    // (239, 383).
    const QPoint form = main.topLeft() + QPoint(3 + 1, 30 + 20 + 1);
    // Clicked once the program was told where the pointer went.
    const QRegularExpression pointerMoves(
        QStringLiteral(R"(client %1 ev wl_pointer@\d+\.(enter|motion)\()").arg(QString::fromLatin1(client)));
    const auto clickAt = [&](const QPoint& at) {
        const qsizetype before = QString::fromUtf8(wayland.protocol()).count(pointerMoves);
        pointTo(c, at);
        if (waitFor([&] { return QString::fromUtf8(wayland.protocol()).count(pointerMoves) > before; }))
            click(c);
    };
    clickAt(form + QPoint(860 + 79, 23 + 342));
    QVERIFY2(waitFor([&] { return controller([&] { return sim.statusReads > 0; }); }), "Connect was not clicked");
    clickAt(form + QPoint(860 + 79, 23 + 442));
    QVERIFY2(waitFor([&] { return controller([&] { return sim.mode() == 4; }); }), "Live was not clicked");
    clickAt(form + QPoint(239, 383));
    // The level typed: its first digit with the main window's keyboard.
    const quint32 control = 0xffe3, a = 0x61, altL = 0xffe9, v = 0x76, down = 0xff54, enter = 0xff0d;
    const quint32 digits[] = { 0x35, 0x37 }; // 5, 7
    QVERIFY(sendKeys(c, { control, a }, XCB_KEY_PRESS));
    QVERIFY(sendKeys(c, { control, a }, XCB_KEY_RELEASE));
    QVERIFY(tap(c, digits[0]));
    QVERIFY2(
        waitFor([&] { return controller([&] { return firstLevel(sim) == 5; }); }), "the field was not clicked into");

    // Views > View DMX output: the menu's third entry.
    QVERIFY(sendKeys(c, { altL, v }, XCB_KEY_PRESS));
    const bool grabbed = waitFor([&] { return passed(QStringLiteral(R"(rq xdg_popup@\d+\.grab\()")); });
    QVERIFY(sendKeys(c, { altL, v }, XCB_KEY_RELEASE));
    QVERIFY2(grabbed, run.readAll().constData());
    QVERIFY(tap(c, down));
    QVERIFY(tap(c, down));
    QVERIFY(tap(c, enter));
    // Shown, and given the keyboard by the compositor (an entry of the
    // keyboard after the window was made).
    const QString monitor = QStringLiteral("Output DMX values");
    static const QRegularExpression keyboardEnters(QStringLiteral(R"(ev wl_keyboard@\d+\.enter\()"));
    QVERIFY2(waitFor([&] {
        const QString stream = QString::fromUtf8(wayland.protocol());
        const qsizetype made = stream.indexOf(QStringLiteral("set_title(\"%1\")").arg(monitor));
        return made >= 0 && stream.indexOf(keyboardEnters, made) >= 0 && shownOn(wayland, run.processId(), monitor);
    }),
        run.readAll().constData());
    QVERIFY(tap(c, digits[1]));
    const bool landed = waitFor([&] { return controller([&] { return firstLevel(sim) == 57; }); });
    QVERIFY2(landed,
        qPrintable(
            QStringLiteral("channel 1 at %1 on the controller").arg(controller([&] { return firstLevel(sim); }))));

    // With the monitoring window holding the keyboard, Views opened by
    // Alt+V and its second entry (Views > States) chosen by Down and
    // Return: the menu takes the keys, and the level stays as typed.
    static const QRegularExpression popupGrabs(QStringLiteral(R"(rq xdg_popup@\d+\.grab\()"));
    const auto grabs = [&] { return QString::fromUtf8(wayland.protocol()).count(popupGrabs); };
    const qsizetype grabsBefore = grabs();
    QVERIFY(sendKeys(c, { altL, v }, XCB_KEY_PRESS));
    const bool opened = waitFor([&] { return grabs() > grabsBefore; });
    QVERIFY(sendKeys(c, { altL, v }, XCB_KEY_RELEASE));
    QVERIFY2(opened, "Views did not open");
    QVERIFY(tap(c, down));
    QVERIFY(tap(c, enter));
    const QString states = QStringLiteral("Internal states");
    QVERIFY2(waitFor([&] { return shownOn(wayland, run.processId(), states); }),
        qPrintable(QStringLiteral("%1 not shown; channel 1 at %2 on the controller").arg(states).arg(controller([&] {
            return firstLevel(sim);
        }))));
    QCOMPARE(controller([&] { return firstLevel(sim); }), 57);
    // Keys typed on, with the new monitoring window holding the keyboard,
    // still land in the level, not on the menu bar the menu came from: the
    // level selected and typed anew.
    const quint32 nine = 0x39;
    QVERIFY(sendKeys(c, { control, a }, XCB_KEY_PRESS));
    QVERIFY(sendKeys(c, { control, a }, XCB_KEY_RELEASE));
    QVERIFY(tap(c, nine));
    QVERIFY2(waitFor([&] { return controller([&] { return firstLevel(sim) == 9; }); }),
        qPrintable(QStringLiteral("channel 1 at %1 on the controller after a menu").arg(controller([&] {
            return firstLevel(sim);
        }))));
#endif
}

// On Wayland the visualisation window, opened as a person opens it (Views >
// Design mode, from the keyboard, with a fixtures library named on the
// command line), is a top-level window of its own, as on X: it asks the
// compositor for no parent, so that the main window can come in front of
// it. Weston is shown on an X server of the test's own, whose keyboard is
// the compositor's.
void TestPlatformChoice::visualisationWindowOfItsOwnOnWayland()
{
#ifndef ZR_X_WINDOWS
    QSKIP("built without xcb: no keyboard to reach the program on Wayland with");
#else
    WestonOnX weston;
    QVERIFY2(weston.error().isEmpty(), qPrintable(weston.error()));
    xcb_connection_t* c = weston.connection;
    WaylandServer& wayland = *weston.wayland;

    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString library = work.filePath(QStringLiteral("lib.fxl"));
    QFile file(library);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<contents>Fixtures library</contents>\n<item nr=\"3\">\n <provider>Acme</provider>\n"
               " <model>Par</model>\n <geometry shape=\"circle\">\n  <diameter>50</diameter>\n </geometry>\n"
               "</item>\n");
    file.close();
    QProcess run;
    startOnWayland(run, wayland, work.path(), { QStringLiteral("-l"), library });
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    const auto stopProgram = qScopeGuard([&run] {
        run.kill();
        run.waitForFinished();
    });
    const auto ours = [&wayland](const QString& title) {
        for (const asked_toplevel& t : toplevelsIn(wayland.protocol()))
            if (t.title == title)
                return t.client;
        return QByteArray();
    };
    QByteArray client;
    // Whether the compositor and the program have passed a message like `what`.
    const auto passed = [&wayland, &client](const QString& what) { return passedBetween(wayland, client, what); };
    // The main window shown and given the keyboard (the compositor says
    // so to its client) before a key is pressed.
    QDeadlineTimer deadline(120000);
    bool ready = false;
    while (!ready && run.state() == QProcess::Running && !deadline.hasExpired()) {
        run.waitForFinished(250);
        client = ours(QStringLiteral("Orvanta733"));
        ready = mainWindowShown(wayland, run.processId()) && passed(QStringLiteral(R"(ev wl_keyboard@\d+\.enter\()"));
    }
    QVERIFY2(ready, run.readAll().constData());

    // Views > Design mode: Alt+V opens the menu on its first entry; the
    // four monitoring windows' entries and a separator lie before it. The
    // keys of Alt+V are held, as a person holds them, until the menu has
    // asked for the keyboard: the compositor grants that to the key still
    // down, and closes a menu that asks after it came up.
    const quint32 altL = 0xffe9, v = 0x76, down = 0xff54, enter = 0xff0d;
    QVERIFY(sendKeys(c, { altL, v }, XCB_KEY_PRESS));
    bool grabbed = false;
    while (!grabbed && run.state() == QProcess::Running && !deadline.hasExpired()) {
        run.waitForFinished(50);
        grabbed = passed(QStringLiteral(R"(rq xdg_popup@\d+\.grab\()"));
    }
    QVERIFY(sendKeys(c, { altL, v }, XCB_KEY_RELEASE));
    QVERIFY2(grabbed, run.readAll().constData());
    for (int i = 0; i < 4; ++i)
        QVERIFY(tap(c, down));
    QVERIFY(tap(c, enter));
    const QString visualisation = QStringLiteral("Orvanta733 visualisation: design mode");
    bool shown = false;
    while (!shown && run.state() == QProcess::Running && !deadline.hasExpired()) {
        run.waitForFinished(250);
        shown = shownOn(wayland, run.processId(), visualisation);
    }
    QVERIFY2(shown, run.readAll().constData());

    QList<asked_toplevel> windows;
    for (const asked_toplevel& t : toplevelsIn(wayland.protocol()))
        if (t.title == visualisation)
            windows << t;
    QCOMPARE(windows.size(), 1);
    QVERIFY2(!windows.first().parent, qPrintable(windows.first().title + QStringLiteral(" asked for a parent")));
#endif
}

// On Wayland the toolkit draws the windows' title bars (Qt's decoration
// plugin, with close, minimise and maximise on every window whatever the
// window asks): the progress window of a lasting read offers none of them,
// so a click where they would stand, maximise then minimise, asks the
// compositor for nothing; a click on the main window's "File" meanwhile is
// dropped, and the read runs to its end and reports, the program still
// running after it. Weston is shown on an X server of the test's own,
// whose pointer is the compositor's; the controller is the simulator over
// TCP, answering each request 100 ms late so that the read lasts.
void TestPlatformChoice::readWithItsWindowClickedOnWayland()
{
#ifndef ZR_X_WINDOWS
    QSKIP("built without xcb: no pointer to reach the program on Wayland with");
#else
    ProgramOnWeston program(180000);
    const QString error = program.start();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    xcb_connection_t* c = program.weston.connection;
    WaylandServer& wayland = *program.weston.wayland;
    QProcess& run = program.run;
    const auto passed = [&program](const QString& what) { return program.passed(what); };
    const auto waitFor = [&program](const auto& state) { return program.waitFor(state); };
    const QString title = QStringLiteral("Orvanta733");
    // The windows titled "Orvanta733" the program has made so far: the
    // main window, then the progress window, then the box of the read.
    const auto made = [&wayland, &title] {
        qsizetype n = 0;
        for (const asked_toplevel& t : toplevelsIn(wayland.protocol()))
            n += t.title == title;
        return n;
    };
    QRect main = program.mainShown();
    QVERIFY2(!main.isEmpty(), run.readAll().constData());
    // As in the test of the keys after a monitoring window: the form below
    // Qt's frame and the menu bar, the operation panel at (860, 23) in it,
    // its "Connect with ZR733" and "Read config from ZR733" buttons'
    // middles at (79, 342) and (79, 82); "File" on the menu bar at (22, 9)
    // below the title bar; all from where the main window stands now (the
    // compositor may still move it as it fits it to the screen).
    const auto mainNow = [&] {
        for (const WaylandServer::Window& w : wayland.windowsOf(run.processId()))
            if (w.title == title && w.area.width() >= 1024)
                main = w.area;
        return main.topLeft();
    };
    const auto form = [&] { return mainNow() + QPoint(3 + 1, 30 + 20 + 1); };
    const QRegularExpression pointerMoves(
        QStringLiteral(R"(client %1 ev wl_pointer@\d+\.(enter|motion)\()").arg(QString::fromLatin1(program.client)));
    // Clicked once the program was told where the pointer went.
    const auto clickAt = [&](const QPoint& at) {
        const auto moves = [&] { return QString::fromUtf8(wayland.protocol()).count(pointerMoves); };
        const qsizetype before = moves();
        pointTo(c, at);
        QDeadlineTimer told(10000);
        while (moves() <= before && !told.hasExpired() && run.state() == QProcess::Running)
            run.waitForFinished(50);
        if (moves() > before)
            click(c);
    };
    const auto connected = [&] { return program.controller([&] { return program.sim.statusReads > 0; }); };
    for (int i = 0; i < 5 && !connected(); ++i) {
        clickAt(form() + QPoint(860 + 79, 23 + 342));
        QDeadlineTimer answered(5000);
        while (!connected() && !answered.hasExpired() && run.state() == QProcess::Running)
            run.waitForFinished(100);
    }
    QVERIFY2(connected(), "Connect was not clicked");
    program.controller([&] {
        SimTcpFaults& f = program.server.server()->faults();
        f.answerDelayMs = 100;
        f.delayedAnswers = -1;
        return true;
    });
    // A click while the read is on is dropped: the retry starts no other.
    for (int i = 0; i < 5 && made() < 2; ++i) {
        clickAt(form() + QPoint(860 + 79, 23 + 82));
        QDeadlineTimer started(5000);
        while (made() < 2 && !started.hasExpired() && run.state() == QProcess::Running)
            run.waitForFinished(100);
    }
    // The progress window up: the second window of that title, shown.
    QRect progress;
    QVERIFY2(waitFor([&] {
        if (made() < 2)
            return false;
        for (const WaylandServer::Window& w : wayland.windowsOf(run.processId()))
            if (w.title == title && w.area.width() < 1024)
                progress = w.area;
        return !progress.isEmpty();
    }),
        run.readAll().constData());
    // Where Qt's title bar draws its buttons, 18 pixels square, 5 apart,
    // 8 from the window's right edge, in the middle of the 30 pixels high
    // bar: close, maximise, minimise from the right.
    const int right = progress.x() + progress.width();
    const auto buttonAt = [&](int fromRight) { return QPoint(right - 8 + 5 - 23 * fromRight + 9, progress.y() + 15); };
    clickAt(buttonAt(2));
    clickAt(buttonAt(3));
    clickAt(mainNow() + QPoint(3 + 22, 30 + 9));
    // The read's box comes at its end.
    const bool reported = waitFor([&] { return made() >= 3; });
    const bool maximised = passed(QStringLiteral(R"(rq xdg_toplevel@\d+\.set_maximized\()"));
    const bool minimised = passed(QStringLiteral(R"(rq xdg_toplevel@\d+\.set_minimized\()"));
    // Still running a while after the box came.
    run.waitForFinished(2000);
    const bool running = run.state() == QProcess::Running;
    const QByteArray said = run.readAll();
    QVERIFY2(reported, said.constData());
    QVERIFY2(running, said.constData());
    QVERIFY2(!maximised, "a click on the progress window's title bar maximised it");
    QVERIFY2(!minimised, "a click on the progress window's title bar minimised it");
#endif
}

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
