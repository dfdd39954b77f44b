// The windowing platform the program starts on: X wherever an X server is
// reachable, Wayland named only as the fallback, and the person's own
// choice (QT_QPA_PLATFORM, "-platform") left alone; the command line Qt
// gets carries the choice; and the program itself, started in a Wayland
// session whose X server is an Xvfb the test starts, shows its window on
// that X server.

#include "app/platform_choice.h"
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
    void programComesUpOnX();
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
    QTest::newRow("Wayland alone") << QStringList { "WAYLAND_DISPLAY=wayland-0", "XDG_SESSION_TYPE=wayland" } << program
                                   << QByteArray();
    QTest::newRow("DISPLAY empty") << QStringList { "WAYLAND_DISPLAY=wayland-0", "DISPLAY=" } << program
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

QTEST_GUILESS_MAIN(TestPlatformChoice)
#include "tst_platform_choice.moc"
