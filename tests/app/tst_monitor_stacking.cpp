// The monitoring windows as a window manager stacks them, under a real X
// server: with three monitoring windows open and the visualisation window
// opened maximised, whichever of the main window and the visualisation
// window the person brings to the front (as Alt+Tab, a click or a task bar
// does: the window manager activates and raises it), every monitoring
// window stands above both, in the order they had; a click on one of them
// (activated) puts it on top of the others; the visualisation window's
// closing leaves that order. Each monitoring window is transient for the
// program's whole window group (WM_TRANSIENT_FOR names the root window).
//
// Offscreen Qt stacks nothing, so the test starts an X server (Xvfb) and a
// window manager of its own (openbox, metacity: those installed) and runs
// itself there as a child process on the xcb platform; the child reads the
// window manager's _NET_CLIENT_LIST_STACKING. A window manager that is not
// installed skips its row, saying so.

#include "link/monitor/ctrl_monitor.h"
#include "tests/visual/light_bench.h"
#include "visual/window/zr_vgraph_class.h"
#include "window_bench.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>

#if defined(ZR_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#define ZR_STACKING_X11 1
#endif

namespace {
// Set in the child's environment: the test program runs as the child.
const char childVariable[] = "ZR_STACKING_CHILD";

#ifdef ZR_STACKING_X11
xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

xcb_atom_t atom(const char* name)
{
    xcb_connection_t* c = connection();
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The window ids that `property` of `window` holds.
QList<xcb_window_t> windowsIn(xcb_window_t window, xcb_atom_t property)
{
    xcb_connection_t* c = connection();
    QList<xcb_window_t> ids;
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_WINDOW, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* values = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            ids << values[i];
    }
    std::free(reply);
    return ids;
}

// The managed windows, bottom to top.
QList<xcb_window_t> stacking() { return windowsIn(rootWindow(), atom("_NET_CLIENT_LIST_STACKING")); }

bool windowManagerRunning() { return !windowsIn(rootWindow(), atom("_NET_SUPPORTING_WM_CHECK")).isEmpty(); }

// Asks the window manager to activate `window` as a pager or task bar asks
// for the person (source 2): it activates and raises it, as it does on
// Alt+Tab or a click into it.
void activate(const QWidget* window)
{
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(), 0, rootWindow(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

QString stackingText(const QList<xcb_window_t>& list, const QList<const QWidget*>& named)
{
    QStringList names;
    for (xcb_window_t id : list) {
        QString name = QString::number(id, 16);
        for (const QWidget* w : named)
            if (xcb_window_t(w->winId()) == id)
                name = w->windowTitle();
        names << name;
    }
    return names.join(QStringLiteral(" < "));
}

// Empty when every window of `above` stands above every window of `below`
// in the window manager's stacking, in the order given (bottom to top)
// where `ordered`; otherwise what stands wrong, with the stacking.
QString standsAbove(const QList<const QWidget*>& below, const QList<const QWidget*>& above, bool ordered = true)
{
    const QList<xcb_window_t> list = stacking();
    const QString shown = stackingText(list, below + above);
    auto place = [&](const QWidget* w) { return list.indexOf(xcb_window_t(w->winId())); };
    int last = -1;
    for (const QWidget* w : above) {
        const int at = place(w);
        if (at < 0 || (ordered && at <= last))
            return w->windowTitle() + QStringLiteral(" out of order: ") + shown;
        last = at;
        for (const QWidget* b : below)
            if (place(b) < 0 || place(b) > at)
                return w->windowTitle() + QStringLiteral(" below ") + b->windowTitle() + QStringLiteral(": ") + shown;
    }
    return QString();
}
#endif
} // namespace

// Runs under the X server and window manager the test started.
class StackingChild : public QObject
{
    Q_OBJECT
private slots:
    void monitorsAboveEveryWindow();
};

void StackingChild::monitorsAboveEveryWindow()
{
#ifdef ZR_STACKING_X11
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 20000);
    WindowBench b;
    loadProjectText(*vis_project, rgbProject());
    QVERIFY(vis_project->checkComplete());
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    QList<const QWidget*> monitors;
    for (QAction* view : { b.w->viewInputsAction, b.w->viewStatesAction, b.w->viewDmxOutAction }) {
        const u16 before = b.box()->shownWindows;
        view->trigger();
        QVERIFY2(b.box()->shownWindows != before, qPrintable(view->text()));
        pokaz* opened = b.box()->statesWindow;
        if (view == b.w->viewInputsAction)
            opened = b.box()->inputsWindow;
        else if (view == b.w->viewDmxOutAction)
            opened = b.box()->dmxOutWindow;
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened));
        monitors << opened;
    }
    const xcb_window_t root = rootWindow();
    for (const QWidget* m : monitors)
        QCOMPARE(windowsIn(xcb_window_t(m->winId()), XCB_ATOM_WM_TRANSIENT_FOR), QList<xcb_window_t> { root });
    // Among themselves as the window manager puts new windows (metacity
    // may put one it does not give the focus below the focused one). Each
    // step below asks for a stacking other than the one there is, so that
    // the window manager has answered once it stands.
    QTRY_VERIFY2_WITH_TIMEOUT(
        standsAbove({ b.w }, monitors, false).isEmpty(), qPrintable(standsAbove({ b.w }, monitors, false)), 5000);
    // Clicked from the top one down: their order turned round.
    const QList<xcb_window_t> opened = stacking();
    std::sort(monitors.begin(), monitors.end(), [&](const QWidget* l, const QWidget* r) {
        return opened.indexOf(xcb_window_t(l->winId())) > opened.indexOf(xcb_window_t(r->winId()));
    });
    for (const QWidget* m : monitors)
        activate(m);
    QTRY_VERIFY2_WITH_TIMEOUT(
        standsAbove({ b.w }, monitors).isEmpty(), qPrintable(standsAbove({ b.w }, monitors)), 5000);

    b.w->visModeAction->trigger();
    QPointer<QWidget> vis = qobject_cast<QWidget*>(vis_project->visWindow.data());
    QVERIFY(vis);
    QVERIFY(QTest::qWaitForWindowExposed(vis));
    QVERIFY(vis->isMaximized());
    const QList<const QWidget*> program { b.w, vis };
    QTRY_VERIFY2_WITH_TIMEOUT(standsAbove({ b.w }, QList<const QWidget*> { vis } + monitors).isEmpty(),
        qPrintable(standsAbove({ b.w }, QList<const QWidget*> { vis } + monitors)), 5000);
    // Transient for the group still, once the visualisation window stands.
    for (const QWidget* m : monitors)
        QCOMPARE(windowsIn(xcb_window_t(m->winId()), XCB_ATOM_WM_TRANSIENT_FOR), QList<xcb_window_t> { root });

    // The main window brought to the front over the visualisation window,
    // then the visualisation window again.
    activate(b.w);
    QTRY_VERIFY2_WITH_TIMEOUT(standsAbove({ vis }, QList<const QWidget*> { b.w } + monitors).isEmpty(),
        qPrintable(standsAbove({ vis }, QList<const QWidget*> { b.w } + monitors)), 5000);
    activate(vis);
    QTRY_VERIFY2_WITH_TIMEOUT(standsAbove({ b.w }, QList<const QWidget*> { vis } + monitors).isEmpty(),
        qPrintable(standsAbove({ b.w }, QList<const QWidget*> { vis } + monitors)), 5000);

    // A click on the lowest one puts it on top of the others.
    activate(monitors[0]);
    const QList<const QWidget*> reordered { monitors[1], monitors[2], monitors[0] };
    QTRY_VERIFY2_WITH_TIMEOUT(
        standsAbove(program, reordered).isEmpty(), qPrintable(standsAbove(program, reordered)), 5000);

    // The visualisation window's closing leaves them as they stand, above
    // the main window brought to the front (the focus is on a monitoring
    // window until then).
    vis->close();
    QTRY_VERIFY_WITH_TIMEOUT(!vis, 5000);
    activate(b.w);
    QTRY_VERIFY_WITH_TIMEOUT(windowsIn(root, atom("_NET_ACTIVE_WINDOW")).value(0) == xcb_window_t(b.w->winId()), 5000);
    QVERIFY2(standsAbove({ b.w }, reordered).isEmpty(), qPrintable(standsAbove({ b.w }, reordered)));
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

// Starts the X server and the window manager, and the child under them.
class TestMonitorStacking : public QObject
{
    Q_OBJECT
private slots:
    void underWindowManager_data();
    void underWindowManager();
};

void TestMonitorStacking::underWindowManager_data()
{
    QTest::addColumn<QStringList>("manager");
    QTest::newRow("openbox") << QStringList { QStringLiteral("openbox") };
    QTest::newRow("metacity") << QStringList { QStringLiteral("metacity") };
}

void TestMonitorStacking::underWindowManager()
{
    QFETCH(QStringList, manager);
#ifndef ZR_STACKING_X11
    QSKIP("built without xcb: the monitoring windows' stacking on X11 is not checked");
#else
    const QString server = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (server.isEmpty())
        QSKIP("Xvfb is not installed: the monitoring windows' stacking on X11 is not checked");
    const QString wm = QStandardPaths::findExecutable(manager.first());
    if (wm.isEmpty())
        QSKIP(qPrintable(manager.first() + QStringLiteral(" is not installed: not checked under it")));

    // The server says its display number once it takes clients.
    QProcess x;
    x.setProcessChannelMode(QProcess::SeparateChannels);
    x.start(server,
        { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
            QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    QVERIFY2(x.waitForStarted(), qPrintable(x.errorString()));
    QByteArray number;
    while (!number.contains('\n') && x.waitForReadyRead(30000))
        number += x.readAllStandardOutput();
    QVERIFY2(number.trimmed().toInt() > 0 || number.trimmed() == "0", number.constData());
    const QString display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess windowManager;
    windowManager.setProcessEnvironment(env);
    windowManager.setProcessChannelMode(QProcess::MergedChannels);
    windowManager.start(wm, manager.mid(1));
    QVERIFY2(windowManager.waitForStarted(), qPrintable(windowManager.errorString()));

    QProcess child;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(childVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    const bool ended = child.waitForFinished(240000);
    const QByteArray said = child.readAll() + windowManager.readAll();
    if (!ended)
        child.kill();
    windowManager.terminate();
    windowManager.waitForFinished();
    x.terminate();
    x.waitForFinished();
    QVERIFY2(ended, said.constData());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, said.constData());
#endif
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable)) {
        StackingChild child;
        return QTest::qExec(&child, argc, argv);
    }
    TestMonitorStacking test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monitor_stacking.moc"
