// The monitoring windows as window managers stack them, under a real X
// server, for each window manager of the desktops people run (openbox,
// metacity, mutter, kwin_x11, marco, xfwm4, icewm): each monitoring window
// comes on top of those already open as it opens; with the visualisation
// window opened maximised, whichever of the main window and the
// visualisation window the person brings to the front (a task bar's
// activation, a click into it), every monitoring window stands above both,
// shown (not hidden by the window manager), in the order they had; a click
// on the lowest one, into it or on its title bar, puts it on top of the
// others; one opened from the
// visualisation window (its live show) comes on top; the visualisation
// window's closing leaves their order. Each program window minimised and
// brought back (as a task bar does) hands the keyboard to the other program
// window, not to a monitoring window, and has every monitoring window back
// in sight above both, its title bar as before. A monitoring window opened
// from the Views menu leaves the keyboard in the field the person types
// in, stays in sight while a box of the program is up, and once the box is
// answered the keys typed land in that field again. The main window fitted
// to the screen, the monitoring windows opened beside it and the
// visualisation window maximised leave the form's scroll bar, every
// monitoring window's title bar and the visualisation window's title bar in
// reach, framed as each window manager frames them. Keys typed with no
// pause as a Views entry opens a monitoring window, and after a click on
// its "Stop monitoring" (two other monitoring windows open or not) or a
// close by the window manager, land in the scene's channel box typed in,
// over the level selected there; so do keys typed in one go with a click on
// a monitoring window's title bar or table, or a moment after the window is
// dragged by its title bar, and the keyboard stays in the box.
//
// Offscreen Qt stacks nothing, so the test starts an X server (Xvfb) and
// the window manager of its own (with a session bus of its own where it
// needs one) and runs itself there as a child process on the xcb platform;
// the child reads how the X server stacks the window manager's frames and clicks
// through the X server's test extension, as a mouse does. A window manager
// that is not installed fails its test: the set-up installs them all.

#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "form_view.h"
#include "link/monitor/ctrl_monitor.h"
#include "model/image_layout.h"
#include "seams/aux_window_place.h"
#include "seams/prompt.h"
#include "tests/support/window_manager_run.h"
#include "tests/support/x_stacking.h"
#include "tests/visual/light_bench.h"
#include "visual/window/zr_vgraph_class.h"
#include "window_bench.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#if defined(ZR_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#define ZR_STACKING_X11 1
#endif

namespace {
// Set in the child's environment: the test program runs as the child.
const char childVariable[] = "ZR_STACKING_CHILD";
// How long the window manager may take to answer a step, on a loaded
// machine; a step that stands waits only until it does.
const int answerMs = 20000;
// How long a step must go on standing once it does: KWin hides utility
// windows of an inactive window 200 ms after a change of the active one.
const int settleMs = 600;

#ifdef ZR_STACKING_X11
using namespace xwin;

// What the window manager lets a person do with `window` (its title bar's
// buttons among them), in a fixed order.
QStringList allowedActions(const QWidget* window)
{
    QStringList actions;
    xcb_connection_t* c = connection();
    for (quint32 a : valuesIn(idOf(window), atom("_NET_WM_ALLOWED_ACTIONS"))) {
        xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
        if (name)
            actions << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name))
                           .remove(QStringLiteral("_NET_WM_ACTION_"));
        std::free(name);
    }
    actions.sort();
    return actions;
}

// A press and release of the key that gives `symbol`, as a keyboard gives it.
void key(quint32 symbol)
{
    xcb_connection_t* c = connection();
    const xcb_keycode_t code = keyOf(c, symbol);
    QVERIFY2(code, qPrintable(QStringLiteral("no key gives %1").arg(symbol, 0, 16)));
    xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
}

// `symbol`'s key pressed and released while the Control key is held.
void keyWithControl(quint32 symbol)
{
    xcb_connection_t* c = connection();
    const xcb_keycode_t control = keyOf(c, 0xffe3);
    QVERIFY2(control, "no Control key");
    xcb_test_fake_input(c, XCB_KEY_PRESS, control, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    key(symbol);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, control, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
}

// Lower-case letters typed one after another.
void type(const QString& letters)
{
    for (QChar l : letters)
        key(l.unicode());
}

// Whether `holds` comes to hold and goes on holding for `forMs` on end,
// within `withinMs`: the window manager's answer once it has settled
// (marco moves the keyboard on once or twice before it does).
template <typename Check> bool settlesTo(Check holds, int forMs, int withinMs)
{
    QElapsedTimer total;
    total.start();
    QElapsedTimer held;
    while (total.elapsed() < withinMs) {
        if (!holds())
            held.invalidate();
        else if (!held.isValid())
            held.start();
        else if (held.elapsed() >= forMs)
            return true;
        QTest::qWait(50);
    }
    return false;
}

// How long after letting go of a window dragged by its title bar the
// person types.
const int afterDragMs = 150;

const quint32 returnKey = 0xff0d;
const quint32 escapeKey = 0xff1b;

#endif
} // namespace

// Starts the X server and a window manager, and the child under them.
// Declared before the child's class: the build registers the functions of
// the first private slots it finds, each as a test of its own.
class TestMonitorStacking : public QObject
{
    Q_OBJECT
private slots:
    void underOpenbox() { runUnder(desktopManagers::openbox); }
    void underMetacity() { runUnder(desktopManagers::metacity); }
    void underMutter() { runUnder(desktopManagers::mutter); }
    void underKwin() { runUnder(desktopManagers::kwin); }
    void underMarco() { runUnder(desktopManagers::marco); }
    void underXfwm4() { runUnder(desktopManagers::xfwm4); }
    void underIcewm() { runUnder(desktopManagers::icewm); }

private:
    void runUnder(const WindowManagerRun& run);
};

// The stacking wanted, once the window manager has answered, and still a
// moment later.
#define STANDS(below, above)                                                                                           \
    do {                                                                                                               \
        QTRY_VERIFY2_WITH_TIMEOUT(                                                                                     \
            standsAbove(below, above).isEmpty(), qPrintable(standsAbove(below, above)), answerMs);                     \
        QTest::qWait(settleMs);                                                                                        \
        QVERIFY2(standsAbove(below, above).isEmpty(), qPrintable(standsAbove(below, above)));                          \
    } while (false)

// Runs under the X server and window manager the test started.
class StackingChild : public QObject
{
    Q_OBJECT
private slots:
    void monitorsAboveEveryWindow();
    void monitorsBackAfterMinimise();
    void focusBackAfterBox_data();
    void focusBackAfterBox();
    void monitorsLeaveBarsInReach();
    void keysStayInField_data();
    void keysStayInField();
    void keysAfterStop_data();
    void keysAfterStop();
    void titleBarClickRaises();
    void keysAfterPressOnMonitor_data();
    void keysAfterPressOnMonitor();
};

#ifdef ZR_STACKING_X11
namespace {

// Answers the box the program shows as a person does, once the window
// manager has given it the keyboard: notes whether the monitoring windows
// given are in sight while it is up, then presses `answer`. A box that
// never gets the keyboard is closed after a while, so that the test fails
// instead of hanging.
class BoxAnswer : public QObject
{
public:
    BoxAnswer(quint32 answer, const QList<const QWidget*>& monitors)
        : answer(answer)
        , monitors(monitors)
        , saved(&prompt())
    {
        setPrompt(nullptr);
        connect(&poll, &QTimer::timeout, this, &BoxAnswer::look);
        poll.start(20);
    }
    ~BoxAnswer() override { setPrompt(saved); }

    QString fault; // empty when the box was answered and the monitors stood in sight
    bool answered = false;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == done)
            return;
        if (!since.isValid())
            since.start();
        const bool focused = QGuiApplication::focusWindow() == box->windowHandle();
        if (!focused && since.elapsed() > answerMs) {
            fault = QStringLiteral("the box never got the keyboard");
            done = box;
            box->done(-1);
            return;
        }
        if (!focused)
            return;
        if (!focusedSince.isValid())
            focusedSince.start();
        // KWin hides the utility windows it means to hide 200 ms after a
        // change of the active window.
        if (focusedSince.elapsed() < settleMs)
            return;
        for (const QWidget* m : monitors)
            if (!shown(idOf(m)))
                fault += m->windowTitle() + QStringLiteral(" hidden while the box is up; ");
        done = box;
        answered = true;
        key(answer);
    }

    quint32 answer;
    QList<const QWidget*> monitors;
    Prompt* saved;
    QTimer poll;
    QPointer<QMessageBox> done;
    QElapsedTimer since;
    QElapsedTimer focusedSince;
};

// The keys that reach `field` (pressed while it has the keyboard), as text,
// Return written as a backslash and an r, a letter typed with Control as a
// caret and the letter.
class KeysIn : public QObject
{
public:
    explicit KeysIn(QWidget* field) { field->installEventFilter(this); }
    QString typed;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            if (press->key() == Qt::Key_Control)
                return false;
            if (press->modifiers() & Qt::ControlModifier)
                typed += QLatin1Char('^') + QKeySequence(press->key()).toString().toLower();
            else
                typed += press->key() == Qt::Key_Return ? QStringLiteral("\\r") : press->text();
        }
        return false;
    }
};

// Chooses `entry` of `menu` in the menu bar of `window` as a person does:
// a click on the menu's title, then on the entry once the menu is shown.
void chooseFromMenu(QMainWindow* window, QMenu* menu, QAction* entry)
{
    QMenuBar* bar = window->menuBar();
    const QRect title = bar->actionGeometry(menu->menuAction());
    click(bar->mapToGlobal(title.center()));
    QTRY_VERIFY_WITH_TIMEOUT(menu->isVisible() && !menu->actionGeometry(entry).isEmpty(), answerMs);
    QTest::qWait(200);
    click(menu->mapToGlobal(menu->actionGeometry(entry).center()));
}

// Whether `part` is `field` or lies in it (a spin box's line edit).
bool holds(const QWidget* field, const QWidget* part) { return part && (part == field || field->isAncestorOf(part)); }

// Clicks into `field` of the shown `window` as a person does, once it is
// scrolled into sight (as a person scrolls the page to it) and the window
// manager has placed and sized the window, and waits for the keyboard in it.
void clickInto(const QWidget* window, QWidget* field)
{
    // Marco fits the window to the screen after showing it: the point
    // clicked is worked out from where Qt knows the window to be.
    auto fieldInSight = [&] {
        for (QWidget* p = field->parentWidget(); p; p = p->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(p))
                scroll->ensureWidgetVisible(field);
        return window->geometry() == screenRect(idOf(window))
            && field->visibleRegion().boundingRect().height() == field->height()
            && holds(field, QApplication::widgetAt(uncoveredPoint(field)));
    };
    QTRY_VERIFY_WITH_TIMEOUT(fieldInSight(), answerMs);
    QTest::qWait(settleMs);
    QTRY_VERIFY_WITH_TIMEOUT(fieldInSight(), answerMs);
    const QPoint onField = uncoveredPoint(field);
    click(onField);
    auto focusText = [&] {
        const QWidget* f = QApplication::focusWidget();
        return QStringLiteral("clicked at %1,%2 on the field at %3,%4 %5x%6; the keyboard in %7 of %8")
                   .arg(onField.x())
                   .arg(onField.y())
                   .arg(field->mapToGlobal(QPoint(0, 0)).x())
                   .arg(field->mapToGlobal(QPoint(0, 0)).y())
                   .arg(field->width())
                   .arg(field->height())
                   .arg(f ? QString::fromLatin1(f->metaObject()->className()) : QStringLiteral("nothing"))
                   .arg(f ? f->window()->windowTitle() : QString())
            + QStringLiteral("; visible %1,%2 %3x%4; at the point: %5")
                  .arg(field->visibleRegion().boundingRect().x())
                  .arg(field->visibleRegion().boundingRect().y())
                  .arg(field->visibleRegion().boundingRect().width())
                  .arg(field->visibleRegion().boundingRect().height())
                  .arg(QApplication::widgetAt(onField)
                          ? QString::fromLatin1(QApplication::widgetAt(onField)->metaObject()->className())
                          : QStringLiteral("none"))
            + QStringLiteral("; the main window at %1,%2 %3x%4 on the screen")
                  .arg(screenRect(idOf(window)).x())
                  .arg(screenRect(idOf(window)).y())
                  .arg(screenRect(idOf(window)).width())
                  .arg(screenRect(idOf(window)).height());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(holds(field, QApplication::focusWidget()), qPrintable(focusText()), answerMs);
}

// The main window shown and given the keyboard, and channel 1's level box
// of the scene shown clicked into as a person does: the box.
QSpinBox* workInChannelBox(WindowBench& b)
{
    b.w->show();
    QSpinBox* field = b.w->sceneEditor->sliderBank->strips[0]->spinBox;
    [&] {
        QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
        QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == b.w->windowHandle(), answerMs);
        clickInto(b.w, field);
    }();
    return field;
}

// A point on the title bar of `window` that a person clicks to move it:
// clear of the buttons at either end and of the windows above it. (-1, -1)
// when it is covered.
QPoint titleBarPoint(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    return uncoveredPointIn(QRect(frame.left() + frame.width() / 4, frame.top() + 2, frame.width() / 3,
                                window->geometry().top() - frame.top() - 4),
        window);
}

// How long xdotool waits between the events it gives in one command (a
// click and the keys typed after it): the pace of keys typed at once after
// a click. Metacity and marco hold the keyboard from a press on a title bar
// until they have seen the button let go; keys given quicker than they
// read them reach nobody, whatever the program does.
const int xdotoolGapMs = 12;

// A press and release of `symbol`'s key at xdotool's pace.
void pacedKey(quint32 symbol)
{
    xcb_connection_t* c = connection();
    const xcb_keycode_t code = keyOf(c, symbol);
    QVERIFY2(code, qPrintable(QStringLiteral("no key gives %1").arg(symbol, 0, 16)));
    xcb_test_fake_input(c, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
    QTest::qWait(xdotoolGapMs);
    xcb_test_fake_input(c, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
    QTest::qWait(xdotoolGapMs);
}

// A click at `at` followed by `letters` and Return, as one xdotool command
// gives them ("click 1 type ... key Return").
void clickAndType(QPoint at, const QString& letters)
{
    xcb_connection_t* c = connection();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(), qint16(at.x()), qint16(at.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
    QTest::qWait(xdotoolGapMs);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
    QTest::qWait(xdotoolGapMs);
    for (QChar l : letters)
        pacedKey(l.unicode());
    pacedKey(returnKey);
}

// The left button pressed at `from`, the pointer moved by `by` in steps
// and the button let go there, as a person drags a window by its title bar.
void drag(QPoint from, QPoint by)
{
    xcb_connection_t* c = connection();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(), qint16(from.x()), qint16(from.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
    const int steps = 5;
    for (int i = 1; i <= steps; ++i) {
        QTest::qWait(30);
        const QPoint at = from + by * i / steps;
        xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(), qint16(at.x()), qint16(at.y()), 0);
        xcb_flush(c);
    }
    QTest::qWait(30);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
}

} // namespace
#endif

void StackingChild::monitorsAboveEveryWindow()
{
#ifdef ZR_STACKING_X11
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // KWin and mutter take seconds to start on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    loadProjectText(*vis_project, rgbProject());
    QVERIFY(vis_project->checkComplete());
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == b.w->windowHandle(), answerMs);
    const QList<const QWidget*> mainOnly { b.w };

    // Opened one after another from the Views menu, each on top as it opens.
    QList<const QWidget*> monitors;
    for (QAction* view : { b.w->viewStatesAction, b.w->viewDmxInAction, b.w->viewInputsAction }) {
        const u16 before = b.box()->shownWindows;
        view->trigger();
        QVERIFY2(b.box()->shownWindows != before, qPrintable(view->text()));
        pokaz* opened = view == b.w->viewStatesAction ? b.box()->statesWindow
            : view == b.w->viewDmxInAction            ? b.box()->dmxInWindow
                                                      : b.box()->inputsWindow;
        QVERIFY(opened);
        QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
        monitors << opened;
        STANDS(mainOnly, monitors);
    }

    // The visualisation window opened maximised over the main window.
    b.w->visModeAction->trigger();
    QPointer<zrVGraph_class> vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(vis);
    QVERIFY(QTest::qWaitForWindowExposed(vis, answerMs));
    QVERIFY(vis->isMaximized());
    const QList<const QWidget*> program { b.w, vis };
    STANDS(mainOnly, QList<const QWidget*> { vis } + monitors);

    // The main window brought to the front by the task bar, then the
    // visualisation window by a click into it.
    activate(b.w);
    STANDS(QList<const QWidget*> { vis }, mainOnly + monitors);
    const QPoint onVis = uncoveredPoint(vis);
    QVERIFY2(onVis.x() >= 0, "no part of the visualisation window in sight");
    click(onVis);
    STANDS(mainOnly, QList<const QWidget*> { vis } + monitors);

    // A click on the lowest one puts it on top of the others.
    const auto* lowest = static_cast<const pokaz*>(monitors[0]);
    const QPoint onLowest = uncoveredPoint(lowest, lowest->pbStop);
    QVERIFY2(onLowest.x() >= 0, qPrintable(lowest->windowTitle() + QStringLiteral(" covered whole")));
    click(onLowest);
    monitors = { monitors[1], monitors[2], monitors[0] };
    STANDS(program, monitors);

    // The live show, started in the visualisation window in front, opens
    // the output window on top.
    activate(vis);
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == vis->windowHandle(), answerMs);
    vis->actLive->trigger();
    QVERIFY(b.box()->dmxOutWindow);
    QVERIFY(QTest::qWaitForWindowExposed(b.box()->dmxOutWindow, answerMs));
    monitors << b.box()->dmxOutWindow;
    STANDS(program, monitors);

    // The visualisation window's closing leaves them as they stand, above
    // the main window.
    vis->actOffline->trigger();
    vis->close();
    QTRY_VERIFY_WITH_TIMEOUT(!vis, answerMs);
    STANDS(mainOnly, monitors);
    activate(b.w);
    STANDS(mainOnly, monitors);
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

// Each program window minimised (as a task bar does) and brought back (as a
// task bar or Alt+Tab does): the minimise hands the keyboard to the other
// program window, never to a monitoring window, and once the window is
// back every monitoring window open before stands in sight above both
// program windows, in its order, its title bar offering what it offered.
void StackingChild::monitorsBackAfterMinimise()
{
#ifdef ZR_STACKING_X11
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    loadProjectText(*vis_project, rgbProject());
    QVERIFY(vis_project->checkComplete());
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == b.w->windowHandle(), answerMs);
    QList<const QWidget*> monitors;
    for (QAction* view : { b.w->viewStatesAction, b.w->viewDmxInAction, b.w->viewInputsAction }) {
        view->trigger();
        pokaz* opened = view == b.w->viewStatesAction ? b.box()->statesWindow
            : view == b.w->viewDmxInAction            ? b.box()->dmxInWindow
                                                      : b.box()->inputsWindow;
        QVERIFY2(opened, qPrintable(view->text()));
        QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
        monitors << opened;
        STANDS(QList<const QWidget*> { b.w }, monitors);
    }
    b.w->visModeAction->trigger();
    QPointer<zrVGraph_class> vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(vis);
    QVERIFY(QTest::qWaitForWindowExposed(vis, answerMs));
    STANDS(QList<const QWidget*> { b.w }, QList<const QWidget*> { vis } + monitors);
    QList<QStringList> actions;
    for (const QWidget* m : monitors)
        actions << allowedActions(m);

    for (const QWidget* gone : { static_cast<const QWidget*>(b.w), static_cast<const QWidget*>(vis) }) {
        const QWidget* other = gone == b.w ? static_cast<const QWidget*>(vis) : b.w;
        const QString name = gone->windowTitle();
        activate(gone);
        STANDS(QList<const QWidget*> { other }, QList<const QWidget*> { gone } + monitors);
        minimise(gone);
        QTRY_VERIFY2_WITH_TIMEOUT(iconic(gone), qPrintable(name + QStringLiteral(" not minimised")), answerMs);
        auto monitorActive = [&] {
            for (const QWidget* m : monitors)
                if (activeWindow() == idOf(m) || QGuiApplication::focusWindow() == m->windowHandle())
                    return m->windowTitle() + QStringLiteral(" active after ") + name
                        + QStringLiteral(" was minimised");
            return QString();
        };
        // Once the window manager has moved the keyboard away from the
        // window minimised (it does so a moment after the minimise, and
        // marco moves it on once more after that).
        auto movedOn = [&] {
            const xcb_window_t active = activeWindow();
            return active != XCB_WINDOW_NONE && active != idOf(gone) && monitorActive().isEmpty();
        };
        QVERIFY2(settlesTo(movedOn, 2 * settleMs, answerMs), qPrintable(monitorActive()));

        activate(gone);
        STANDS(QList<const QWidget*> { other }, QList<const QWidget*> { gone } + monitors);
        for (qsizetype i = 0; i < monitors.size(); ++i)
            QTRY_VERIFY2_WITH_TIMEOUT(allowedActions(monitors[i]) == actions[i],
                qPrintable(monitors[i]->windowTitle() + QStringLiteral(": its title bar changed after ") + name
                    + QStringLiteral(" came back: ") + allowedActions(monitors[i]).join(QLatin1Char(' '))
                    + QStringLiteral(" for ") + actions[i].join(QLatin1Char(' '))),
                answerMs);
    }
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

void StackingChild::focusBackAfterBox_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<quint32>("answer");
    QTest::newRow("Help > About, OK") << false << returnKey;
    QTest::newRow("changed configuration, Cancel") << true << escapeKey;
}

// The person types into the scene description with a monitoring window
// open: opening the monitoring window leaves the keyboard in the field, the
// monitoring window stays in sight while a box of the program is up, and
// once the box is answered the keys typed land in the field again.
void StackingChild::focusBackAfterBox()
{
#ifdef ZR_STACKING_X11
    QFETCH(bool, question);
    QFETCH(quint32, answer);
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    b.link.object()->takeBaseline();
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == b.w->windowHandle(), answerMs);
    QLineEdit* field = b.w->sceneEditor->descEdit;
    QTRY_VERIFY_WITH_TIMEOUT(field->isVisible(), answerMs);
    clickInto(b.w, field);
    if (QTest::currentTestFailed())
        return;
    type(QStringLiteral("ab"));
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("ab"), answerMs);

    // Opened from the Views menu: the keyboard stays in the field.
    b.w->viewInputsAction->trigger();
    const QWidget* monitor = b.box()->inputsWindow;
    QVERIFY(monitor);
    QVERIFY(QTest::qWaitForWindowExposed(b.box()->inputsWindow, answerMs));
    const QList<const QWidget*> monitors { monitor };
    STANDS(QList<const QWidget*> { b.w }, monitors);
    QCOMPARE(activeWindow(), idOf(b.w));
    type(QStringLiteral("cd"));
    QTRY_COMPARE_WITH_TIMEOUT(field->text(), QStringLiteral("abcd"), answerMs);

    {
        BoxAnswer person(answer, monitors);
        if (question)
            QVERIFY(!b.w->close());
        else
            b.w->aboutAction->trigger();
        QVERIFY2(person.answered, qPrintable(person.fault));
        QVERIFY2(person.fault.isEmpty(), qPrintable(person.fault));
    }
    QVERIFY(b.w->isVisible());
    // Typed once the person sees the box gone and the window in front.
    auto inField = [&] {
        return activeWindow() == idOf(b.w) && QGuiApplication::focusWindow() == b.w->windowHandle()
            && QApplication::focusWidget() == field;
    };
    // Marco moves the keyboard on once more a moment after the box went.
    auto where = [&] {
        return QStringLiteral("the keyboard not in the field: the active window is %1 (the main window %2)")
            .arg(activeWindow(), 0, 16)
            .arg(idOf(b.w), 0, 16);
    };
    QVERIFY2(settlesTo(inField, 2 * settleMs, answerMs), qPrintable(where()));
    type(QStringLiteral("ef"));
    QTRY_VERIFY2_WITH_TIMEOUT(field->text() == QStringLiteral("abcdef"),
        qPrintable(QStringLiteral("the field holds \"%1\"; the active window is %2 (the main window %3)")
                       .arg(field->text())
                       .arg(activeWindow(), 0, 16)
                       .arg(idOf(b.w), 0, 16)),
        answerMs);
    QVERIFY2(settlesTo(inField, settleMs, answerMs), qPrintable(where()));
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

// The main window fitted to the screen as the program fits it, the
// internal states' window and then the inputs' window opened from the Views
// menu, and then the visualisation window maximised, each framed as the
// window manager frames it: no monitoring window stands over the bar the
// form scrolls by, no title bar lies under another monitoring window's
// frame either way round, and none covers the visualisation window's title
// bar with its buttons.
void StackingChild::monitorsLeaveBarsInReach()
{
#ifdef ZR_STACKING_X11
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    loadProjectText(*vis_project, rgbProject());
    QVERIFY(vis_project->checkComplete());
    fitMainWindow(b.w, b.w->scrollArea);
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == b.w->windowHandle(), answerMs);
    // Framed, and fitted to the frame given.
    const auto framed = [](const QWidget* w) { return w->frameGeometry().top() < w->geometry().top(); };
    QTRY_VERIFY_WITH_TIMEOUT(framed(b.w), answerMs);
    QTest::qWait(settleMs);
    const QScrollBar* bar = b.w->scrollArea->verticalScrollBar();
    QVERIFY(bar->isVisible());
    const QRect barPart(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    const auto titleBar = [](const QWidget* w) {
        return QRect(w->frameGeometry().topLeft(), QPoint(w->frameGeometry().right(), w->geometry().top() - 1));
    };

    QList<const QWidget*> monitors;
    for (QAction* view : { b.w->viewStatesAction, b.w->viewInputsAction }) {
        view->trigger();
        QWidget* opened = view == b.w->viewStatesAction ? b.box()->statesWindow.data() : b.box()->inputsWindow.data();
        QVERIFY2(opened, qPrintable(view->text()));
        QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
        QTRY_VERIFY_WITH_TIMEOUT(framed(opened), answerMs);
        monitors << opened;
        for (const QWidget* m : std::as_const(monitors)) {
            const QString name = m->windowTitle() + QLatin1Char(' ') + rectText(m->frameGeometry());
            QVERIFY2(!m->frameGeometry().intersects(barPart),
                qPrintable(name + QStringLiteral(" over the scroll bar ") + rectText(barPart)));
            for (const QWidget* other : std::as_const(monitors))
                QVERIFY2(other == m || !other->frameGeometry().intersects(titleBar(m)),
                    qPrintable(other->windowTitle() + QLatin1Char(' ') + rectText(other->frameGeometry())
                        + QStringLiteral(" over the title bar of ") + name));
        }
    }

    b.w->visModeAction->trigger();
    QPointer<zrVGraph_class> vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(vis);
    QVERIFY(QTest::qWaitForWindowExposed(vis, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(vis->isMaximized() && framed(vis), answerMs);
    QTest::qWait(settleMs);
    for (const QWidget* m : std::as_const(monitors))
        QVERIFY2(!m->frameGeometry().intersects(titleBar(vis)),
            qPrintable(m->windowTitle() + QLatin1Char(' ') + rectText(m->frameGeometry())
                + QStringLiteral(" over the visualisation window's title bar ") + rectText(titleBar(vis))));
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

void StackingChild::keysStayInField_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("Views > DMX output") << int(shDmxOut);
    QTest::newRow("Views > States") << int(shStates);
}

// The person types a level into a scene's channel box with a monitoring
// window open, chooses a Views entry and types on at once: every key lands
// in the box, whichever moment it comes as the window opens; after a click
// on the new window's "Stop monitoring" the keys land there again, not in
// the monitoring window still open.
void StackingChild::keysStayInField()
{
#ifdef ZR_STACKING_X11
    QFETCH(int, kind);
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == b.w->windowHandle(), answerMs);
    b.w->viewInputsAction->trigger();
    QVERIFY(b.box()->inputsWindow);
    QVERIFY(QTest::qWaitForWindowExposed(b.box()->inputsWindow, answerMs));
    STANDS(QList<const QWidget*> { b.w }, QList<const QWidget*> { b.box()->inputsWindow });

    QSpinBox* field = b.w->sceneEditor->sliderBank->strips[0]->spinBox;
    clickInto(b.w, field);
    if (QTest::currentTestFailed())
        return;
    field->selectAll();
    const KeysIn keys(field);
    auto where = [&] {
        return QStringLiteral("the box got \"%1\"; the active window is %2 (the main window %3)")
            .arg(keys.typed)
            .arg(activeWindow(), 0, 16)
            .arg(idOf(b.w), 0, 16);
    };

    // One key as the entry is chosen, the others as the window shows.
    QAction* view = kind == shDmxOut ? b.w->viewDmxOutAction : b.w->viewStatesAction;
    view->trigger();
    key('7');
    const QPointer<pokaz> opened = kind == shDmxOut ? b.box()->dmxOutWindow : b.box()->statesWindow;
    QVERIFY(opened);
    QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
    key('7');
    key(returnKey);
    QTRY_VERIFY2_WITH_TIMEOUT(keys.typed == QStringLiteral("77\\r"), qPrintable(where()), answerMs);
    QCOMPARE(field->value(), 77);
    STANDS(QList<const QWidget*> { b.w }, (QList<const QWidget*> { b.box()->inputsWindow, opened }));

    // The output levels' table scrolls with the wheel turned over it.
    if (kind == shDmxOut) {
        const QScrollBar* rows = opened->table->verticalScrollBar();
        QCOMPARE(rows->value(), 0);
        const QPoint onTable = uncoveredPoint(opened->table);
        QVERIFY2(onTable.x() >= 0, "the table covered");
        click(onTable, wheelDown);
        QTRY_VERIFY_WITH_TIMEOUT(rows->value() > 0, answerMs);
    }

    // Stopped by its button, the next keys typed at once: they land in the
    // box, and the keyboard is back in the main window, in the box, and
    // stays there (KWin gave it to the monitoring window left open).
    const QPoint onStop = uncoveredPoint(opened->pbStop);
    QVERIFY2(onStop.x() >= 0, "the stop button covered");
    click(onStop);
    // Return left the level selected.
    type(QStringLiteral("60"));
    key(returnKey);
    QTRY_VERIFY_WITH_TIMEOUT(!opened, answerMs);
    const auto inBox = [&] { return activeWindow() == idOf(b.w) && holds(field, QApplication::focusWidget()); };
    QVERIFY2(settlesTo(inBox, settleMs, answerMs), qPrintable(where()));
    QTRY_VERIFY2_WITH_TIMEOUT(keys.typed == QStringLiteral("77\\r60\\r"), qPrintable(where()), answerMs);
    QCOMPARE(field->value(), 60);
    QVERIFY2(inBox(), qPrintable(where()));
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

void StackingChild::keysAfterStop_data()
{
    QTest::addColumn<bool>("byButton"); // or by the window manager's close button
    // The keys sent as the program takes the stop (from the button's click,
    // which the close button clicks too), or at once, as the X server has
    // the click or the close.
    QTest::addColumn<bool>("asTaken");
    // The internal states' and the inputs' windows open as well, and stay.
    QTest::addColumn<bool>("othersOpen");
    QTest::newRow("Stop monitoring, at once") << true << false << false;
    QTest::newRow("Stop monitoring, as taken") << true << true << false;
    QTest::newRow("close button, at once") << false << false << false;
    QTest::newRow("close button, as taken") << false << true << false;
    QTest::newRow("Stop monitoring, at once, two others open") << true << false << true;
}

// The person selects the level in a scene's channel box, opens the output
// levels from the Views menu, stops them by their "Stop monitoring" (or the
// window manager's close button) and types a new level with no pause after
// the click: every key lands in the box, the old level selected as it was,
// and the level typed is stored, with other monitoring windows left open
// too (a window manager may give the keyboard to one of them). Twice over,
// as a person tries again.
void StackingChild::keysAfterStop()
{
#ifdef ZR_STACKING_X11
    QFETCH(bool, byButton);
    QFETCH(bool, asTaken);
    QFETCH(bool, othersOpen);
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    QSpinBox* field = workInChannelBox(b);
    if (QTest::currentTestFailed())
        return;
    const QLineEdit* edit = field->findChild<QLineEdit*>();
    QVERIFY(edit);
    const u8* stored = b.link.object()->confData + img::sceneLevel(0, 0);
    const KeysIn keys(field);
    auto where = [&] {
        return QStringLiteral("the box shows \"%1\" (\"%2\" selected), %3 stored; it got \"%4\"; the active "
                              "window is %5 (the main window %6)")
            .arg(field->text(), edit->selectedText())
            .arg(*stored)
            .arg(keys.typed)
            .arg(activeWindow(), 0, 16)
            .arg(idOf(b.w), 0, 16);
    };
    QString typed = QStringLiteral("61\\r");
    type(QStringLiteral("61"));
    key(returnKey);
    QTRY_VERIFY2_WITH_TIMEOUT(keys.typed == typed && *stored == 61, qPrintable(where()), answerMs);
    // Opened once the box is clicked into: they may stand over it.
    QList<const QWidget*> others;
    if (othersOpen) {
        for (QAction* view : { b.w->viewStatesAction, b.w->viewInputsAction }) {
            view->trigger();
            QWidget* opened
                = view == b.w->viewStatesAction ? b.box()->statesWindow.data() : b.box()->inputsWindow.data();
            QVERIFY2(opened, qPrintable(view->text()));
            QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
            others << opened;
            STANDS(QList<const QWidget*> { b.w }, others);
        }
    }

    for (const int level : { 51, 42 }) {
        keyWithControl('a');
        typed += QStringLiteral("^a");
        QTRY_VERIFY2_WITH_TIMEOUT(keys.typed == typed, qPrintable(where()), answerMs);
        QCOMPARE(edit->selectedText(), field->text());
        chooseFromMenu(b.w, b.w->viewsMenu, b.w->viewDmxOutAction);
        QTRY_VERIFY_WITH_TIMEOUT(b.box()->dmxOutWindow, answerMs);
        const QPointer<pokaz> opened = b.box()->dmxOutWindow;
        QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
        STANDS(QList<const QWidget*> { b.w }, others + QList<const QWidget*> { opened });
        const QString levelKeys = QString::number(level);
        const auto typeLevel = [&] {
            type(levelKeys);
            key(returnKey);
        };
        if (asTaken)
            connect(opened->pbStop, &QPushButton::clicked, this, typeLevel, Qt::SingleShotConnection);
        if (byButton) {
            const QPoint onStop = uncoveredPoint(opened->pbStop);
            QVERIFY2(onStop.x() >= 0, "the stop button covered");
            click(onStop);
        } else {
            askWindowManager(opened, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
        }
        if (!asTaken)
            typeLevel();
        typed += levelKeys + QStringLiteral("\\r");
        QTRY_VERIFY_WITH_TIMEOUT(!opened && !(b.box()->shownWindows & shDmxOut), answerMs);
        QTRY_VERIFY2_WITH_TIMEOUT(keys.typed == typed && *stored == level, qPrintable(where()), answerMs);
        QCOMPARE(field->value(), level);
    }
    if (othersOpen)
        QVERIFY2(settlesTo([&] { return activeWindow() == idOf(b.w) && holds(field, QApplication::focusWidget()); },
                     settleMs, answerMs),
            qPrintable(where()));
#else
    QFAIL("built without xcb");
#endif
}

// Three monitoring windows open, one after another: a click on the title
// bar of the lowest, which lies partly under the others, puts it on top of
// them, as a click into it does.
void StackingChild::titleBarClickRaises()
{
#ifdef ZR_STACKING_X11
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w, answerMs));
    QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::focusWindow() == b.w->windowHandle(), answerMs);
    QList<const QWidget*> monitors;
    for (QAction* view : { b.w->viewStatesAction, b.w->viewDmxInAction, b.w->viewInputsAction }) {
        view->trigger();
        QWidget* opened = view == b.w->viewStatesAction ? b.box()->statesWindow.data()
            : view == b.w->viewDmxInAction              ? b.box()->dmxInWindow.data()
                                                        : b.box()->inputsWindow.data();
        QVERIFY2(opened, qPrintable(view->text()));
        QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
        monitors << opened;
        STANDS(QList<const QWidget*> { b.w }, monitors);
    }
    const QWidget* lowest = monitors[0];
    QTRY_VERIFY_WITH_TIMEOUT(lowest->frameGeometry().top() < lowest->geometry().top(), answerMs);
    const QPoint onTitle = titleBarPoint(lowest);
    QVERIFY2(onTitle.x() >= 0, qPrintable(lowest->windowTitle() + QStringLiteral("'s title bar covered")));
    click(onTitle);
    monitors = { monitors[1], monitors[2], monitors[0] };
    STANDS(QList<const QWidget*> { b.w }, monitors);
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

void StackingChild::keysAfterPressOnMonitor_data()
{
    QTest::addColumn<QString>("press"); // "title bar", "drag" (by the title bar) or "table"
    QTest::newRow("title bar") << "title bar";
    QTest::newRow("title bar, dragged") << "drag";
    QTest::newRow("table") << "table";
    QTest::newRow("title bar, the keyboard held after") << "held";
}

// Another client takes the keyboard while it lives, as a window manager
// does a moment after a click on a title bar (longer on a loaded machine):
// the keys typed meanwhile go to it.
class KeyboardHeld
{
public:
    KeyboardHeld()
        : c(xcb_connect(qgetenv("DISPLAY").constData(), nullptr))
    {
        // The window manager may hold it itself a moment after the click
        // (marco): then it is taken as soon as it lets go.
        QElapsedTimer waited;
        waited.start();
        while (!held && waited.elapsed() < answerMs) {
            xcb_grab_keyboard_reply_t* grab = xcb_grab_keyboard_reply(c,
                xcb_grab_keyboard(c, 0, rootWindow(), XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                nullptr);
            held = grab && grab->status == XCB_GRAB_STATUS_SUCCESS;
            const bool takenElsewhere = grab && grab->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
            std::free(grab);
            if (!held && !takenElsewhere)
                break;
            if (!held)
                QTest::qWait(10);
        }
    }
    ~KeyboardHeld()
    {
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
        xcb_disconnect(c);
    }
    KeyboardHeld(const KeyboardHeld&) = delete;
    KeyboardHeld& operator=(const KeyboardHeld&) = delete;

    bool held = false;

private:
    xcb_connection_t* c;
};

// Waits until the X server has done what this program asked of it.
void serverDone() { std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr)); }

// The person clicks into a scene's channel box, opens Views > States, then
// clicks the new window's title bar (or into its table) and types a level
// in the same xdotool command as the click, or drags the window by its
// title bar and types a moment after letting go, or types while the window
// manager still holds the keyboard after the click: every key lands in the
// box and the level is stored, and the keyboard stays in the main window,
// in the box, for keys typed later too.
void StackingChild::keysAfterPressOnMonitor()
{
#ifdef ZR_STACKING_X11
    QFETCH(QString, press);
    QTRY_VERIFY_WITH_TIMEOUT(windowManagerRunning(), 3 * answerMs);
    WindowBench b;
    QSpinBox* field = workInChannelBox(b);
    if (QTest::currentTestFailed())
        return;
    const u8* stored = b.link.object()->confData + img::sceneLevel(0, 0);
    const KeysIn keys(field);
    auto where = [&] {
        return QStringLiteral("the box shows \"%1\", %2 stored; it got \"%3\"; the active window is %4 (the main "
                              "window %5), the keyboard in %6")
            .arg(field->text())
            .arg(*stored)
            .arg(keys.typed)
            .arg(activeWindow(), 0, 16)
            .arg(idOf(b.w), 0, 16)
            .arg(QGuiApplication::focusWindow() ? QGuiApplication::focusWindow()->title() : QStringLiteral("none"));
    };
    chooseFromMenu(b.w, b.w->viewsMenu, b.w->viewStatesAction);
    QTRY_VERIFY_WITH_TIMEOUT(b.box()->statesWindow, answerMs);
    const QPointer<pokaz> opened = b.box()->statesWindow;
    QVERIFY(QTest::qWaitForWindowExposed(opened, answerMs));
    STANDS(QList<const QWidget*> { b.w }, QList<const QWidget*> { opened });
    QTRY_VERIFY_WITH_TIMEOUT(opened->frameGeometry().top() < opened->geometry().top(), answerMs);
    QTest::qWait(settleMs);
    QString typed;
    for (const int level : { 60, 35 }) {
        keyWithControl('a');
        typed += QStringLiteral("^a");
        QTRY_VERIFY2_WITH_TIMEOUT(keys.typed == typed, qPrintable(where()), answerMs);
        const QPoint at = press == QLatin1String("table") ? uncoveredPoint(opened->table) : titleBarPoint(opened);
        QVERIFY2(at.x() >= 0, qPrintable(opened->windowTitle() + QStringLiteral(": where it is pressed covered")));
        if (press == QLatin1String("drag")) {
            drag(at, QPoint(-40, 30));
            // The window manager holds the keyboard while it moves a
            // window, until it has seen the button let go: a person types
            // a moment after.
            QTest::qWait(afterDragMs);
            type(QString::number(level));
            key(returnKey);
        } else if (press == QLatin1String("held")) {
            // The first digit typed while another client holds the
            // keyboard, the rest at once after it lets go.
            const QString digits = QString::number(level);
            click(at);
            serverDone();
            {
                const KeyboardHeld other;
                QVERIFY2(other.held, "the keyboard could not be taken");
                key(digits.at(0).unicode());
                serverDone();
            }
            type(digits.mid(1));
            key(returnKey);
        } else {
            clickAndType(at, QString::number(level));
        }
        typed += QString::number(level) + QStringLiteral("\\r");
        QTRY_VERIFY2_WITH_TIMEOUT(keys.typed == typed && *stored == level, qPrintable(where()), answerMs);
        QCOMPARE(field->value(), level);
        // Where the keys typed later go.
        const auto inBox = [&] { return activeWindow() == idOf(b.w) && holds(field, QApplication::focusWidget()); };
        QVERIFY2(settlesTo(inBox, 2 * settleMs, answerMs), qPrintable(where()));
    }
    QVERIFY(opened);
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

void TestMonitorStacking::runUnder(const WindowManagerRun& run)
{
#ifndef ZR_STACKING_X11
    Q_UNUSED(run);
    QSKIP("built without xcb: the monitoring windows' stacking on X11 is not checked");
#else
    const QString failure = runChildUnderWindowManager(run, childVariable);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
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
