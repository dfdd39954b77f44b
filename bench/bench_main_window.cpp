// The main window as the user waits for it, each figure beside a bare Qt
// main window of the same size started the same way, in turns, so that a
// machine busy with other work slows both alike (`ratio` is the program's
// median over the bare window's):
// - BM_StartUp: the program started as a process until X maps its main
//   window, with no file (0) and with "-c" and a full show (1), the bare
//   window given the same "-c" (it reads the file and reports it in a box
//   first, as the program does); needs an X display (xcb, Xvfb will do),
//   with or without a window manager;
// - BM_MainWindow: the window over a full show, the reload a file read at
//   start brings, shown, exposed and painted; then every page and tab
//   reached in turn, each switch waited for until painted: at once
//   (`PagesVisitedAtOnce`: `all_shown_ms` is the time from the start until
//   the last page was painted), or once the window finished its idle work
//   (`PagesVisitedAfterIdle`: `made_ms` is the time from the start until
//   every page was made, `ready_ms` until the idle work was done, and `longest_turn_ms` the longest turn of the event loop
//   meanwhile, what a click could wait for); both report the slowest single
//   switch as `slowest_switch_ms`; all are medians of the runs;
// - BM_SwitchPage: one switch to each page of the shown window over the
//   full show, its reload and paint (`max_ms` the slowest, `first_ms` the
//   first), the first switch after the window idled for a user's reaction
//   time (300 ms) and finished its idle work; a click during that work is
//   `PagesVisitedAtOnce`;
// - BM_FocusField: a field taking the focus in a window shorter than its
//   form, until painted, with the form staying or scrolling to show it.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "bench/full_show.h"
#include "bench/shown_window.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "widgets/my_time_edit.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstring>
#include <chrono>
#include <memory>
#include <vector>

#ifdef ZR_XCB
#include <poll.h>
#include <xcb/xcb.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;
double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The times of the program and of the bare window, reported as counters.
struct Turns
{
    std::vector<double> program;
    std::vector<double> bare;
    void report(benchmark::State& state) const
    {
        state.counters["median_ms"] = median(program);
        state.counters["max_ms"] = program.empty() ? 0 : *std::max_element(program.begin(), program.end());
        state.counters["bare_ms"] = median(bare);
        state.counters["ratio"] = median(bare) > 0 ? median(program) / median(bare) : 0;
    }
};

// The run's configuration: the full show and its visual project.
struct FullShowRig
{
    // Without the visual project, whose fixtures have no models in a
    // library: the window would report them at its start.
    explicit FullShowRig(bool withProject = true)
    {
        vis_project = &project;
        zr733_controller = &c;
        fillFullShow(c, project);
        if (!withProject)
            project.resetProjectDesc();
    }
    ~FullShowRig()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zr733_controller = nullptr;
        vis_project = nullptr;
    }
    FakePrompt fake;
    v_project project;
    zr733_controller_class c;
};

// The pages reached from the Scenes page: main tab and inner tab (-1: none).
// For an inner tab the window shows its tab widget already, on another of its
// tabs, and the inner tab is switched; with inner -1 the main tab is.
struct PageSwitch
{
    const char* name;
    int mainTab;
    int inner;
};
const PageSwitch pages[] = {
    { "Events", mtEvents, -1 },
    { "Programs", mtPrograms, -1 },
    { "Sequences", mtSequences, -1 },
    { "Masks", mtMasks, -1 },
    { "VisualProject", mtVisual, -1 },
    { "ActiveScenes", mtActives, -1 },
    { "Settings", mtSettings, -1 },
    { "Scenes", mtScenes, -1 },
    { "Events/Inputs", mtEvents, 0 },
    { "Events/DmxInput", mtEvents, 1 },
    { "Events/Clock", mtEvents, 2 },
    { "Events/Internal", mtEvents, 3 },
    { "Events/Delayed", mtEvents, 4 },
    { "Events/RemoteControl", mtEvents, 5 },
    { "Events/DmxOutput", mtEvents, 6 },
    { "ActiveScenes/Settings", mtActives, 0 },
    { "ActiveScenes/Compound", mtActives, 1 },
    { "Settings/Inputs", mtSettings, 0 },
    { "Settings/DmxOutput", mtSettings, 1 },
    { "Settings/DmxInput", mtSettings, 2 },
    { "Settings/RemoteControl", mtSettings, 3 },
    { "Settings/Descriptions", mtSettings, 4 },
    { "Settings/Other", mtSettings, 5 },
};

QTabWidget* innerTabs(gui_class* w, int mainTab)
{
    switch (mainTab) {
    case mtEvents:
        return w->tabWidget_events;
    case mtActives:
        return w->tabWidget_actives;
    case mtSettings:
        return w->tabWidget_settings;
    default:
        return nullptr;
    }
}

// Every tab usable: remote control events by an address, DMX output events
// by a generation range.
void everyTabUsable(zr733_controller_class& c)
{
    c.rcAddress = 3;
    put16(c.confData, img::evGenFrom, 0);
    put16(c.confData, img::evGenTo, 511);
}

void enableEveryTab(gui_class* w)
{
    for (int i = 0; i < w->tabWidget_events->count(); ++i)
        w->tabWidget_events->setTabEnabled(i, true);
    w->tabWidget_actives->setTabEnabled(1, true);
}

// Reaches every page of the shown window in turn, as clicks on the tabs
// do, each switch waited for until painted; the slowest switch in ms, or -1
// when a switch painted nothing.
double visitEveryPage(gui_class* w, const PaintCount& paints)
{
    double slowest = 0;
    const auto timedSwitch = [&](QTabWidget* tabs, int index) {
        const auto t0 = Clock::now();
        const bool painted = switchTab(tabs, index, paints);
        slowest = std::max(slowest, ms(Clock::now() - t0));
        return painted;
    };
    for (const PageSwitch& page : pages) {
        if (!timedSwitch(w->tabWidget_main, page.mainTab))
            return -1;
        if (page.inner >= 0 && !timedSwitch(innerTabs(w, page.mainTab), page.inner))
            return -1;
    }
    return slowest;
}

// A bare main window of the program's size, shown until painted.
double bareWindowShown(benchmark::State& state, const PaintCount& paints)
{
    const auto t0 = Clock::now();
    QMainWindow bare;
    bare.resize(1028, 752);
    showPainted(&bare, paints, state);
    return ms(Clock::now() - t0);
}

void BM_MainWindow(benchmark::State& state, bool idleFirst)
{
    FullShowRig rig;
    everyTabUsable(rig.c);
    PaintCount paints;
    Turns turns;
    std::vector<double> allShown;
    std::vector<double> slowestSwitches;
    std::vector<double> longestTurns;
    std::vector<double> ready;
    std::vector<double> made;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto w = std::make_unique<gui_class>(&rig.c, nullptr);
        // As after "-c": the pages hear of the file read before the window.
        emit rig.c.readFileFinished();
        enableEveryTab(w.get());
        if (!showPainted(w.get(), paints, state))
            break;
        const double shown = ms(Clock::now() - t0);
        state.SetIterationTime(shown / 1000);
        turns.program.push_back(shown);
        if (idleFirst) {
            double longestTurn = 0;
            double madeAt = -1;
            while (!w->idleWorkDone() && ms(Clock::now() - t0) < 5000) {
                const auto turn = Clock::now();
                QCoreApplication::processEvents();
                longestTurn = std::max(longestTurn, ms(Clock::now() - turn));
                if (madeAt < 0 && w->everyPartMade())
                    madeAt = ms(Clock::now() - t0);
            }
            made.push_back(madeAt);
            ready.push_back(ms(Clock::now() - t0));
            longestTurns.push_back(longestTurn);
        }
        const double slowest = visitEveryPage(w.get(), paints);
        if (slowest < 0) {
            state.SkipWithError("a page switch painted nothing");
            break;
        }
        slowestSwitches.push_back(slowest);
        allShown.push_back(ms(Clock::now() - t0));
        w.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        turns.bare.push_back(bareWindowShown(state, paints));
    }
    turns.report(state);
    state.counters["slowest_switch_ms"] = median(slowestSwitches);
    if (idleFirst) {
        state.counters["ready_ms"] = median(ready);
        state.counters["made_ms"] = median(made);
        state.counters["longest_turn_ms"] = median(longestTurns);
    } else {
        state.counters["all_shown_ms"] = median(allShown);
    }
}
BENCHMARK_CAPTURE(BM_MainWindow, PagesVisitedAtOnce, false)
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MainWindow, PagesVisitedAfterIdle, true)
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

void BM_SwitchPage(benchmark::State& state)
{
    const PageSwitch& page = pages[state.range(0)];
    state.SetLabel(page.name);
    FullShowRig rig;
    everyTabUsable(rig.c);
    auto w = std::make_unique<gui_class>(&rig.c, nullptr);
    emit rig.c.readFileFinished();
    enableEveryTab(w.get());
    if (!showExposed(w.get(), state))
        return;
    // A user's reaction time: the window idles before the first switch.
    QTest::qWait(300);
    QElapsedTimer idle;
    idle.start();
    while (!w->idleWorkDone() && idle.elapsed() < 5000)
        QCoreApplication::processEvents();
    QTabWidget* inner = page.inner >= 0 ? innerTabs(w.get(), page.mainTab) : nullptr;
    const int away = page.inner == 0 ? 1 : 0;
    std::vector<double> times;
    for (auto _ : state) {
        // Away from the page first, untimed.
        if (inner) {
            w->tabWidget_main->setCurrentIndex(page.mainTab);
            inner->setCurrentIndex(away);
        } else {
            w->tabWidget_main->setCurrentIndex(page.mainTab == mtScenes ? mtPrograms : mtScenes);
        }
        paintPending();
        const auto t0 = Clock::now();
        if (inner)
            inner->setCurrentIndex(page.inner);
        else
            w->tabWidget_main->setCurrentIndex(page.mainTab);
        paintPending();
        const double t = ms(Clock::now() - t0);
        state.SetIterationTime(t / 1000);
        times.push_back(t);
    }
    state.counters["max_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    state.counters["first_ms"] = times.empty() ? 0 : times.front();
    w.reset();
}
BENCHMARK(BM_SwitchPage)
    ->DenseRange(0, int(std::size(pages)) - 1)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A field of the Scenes page taking the focus in a window shorter than its
// form, until painted: the Fade Down time from the Fade Up time, both in
// sight (0: the form stays), or the description, below the view (1: the
// form scrolls to show it).
void BM_FocusField(benchmark::State& state)
{
    const bool below = state.range(0) == 1;
    state.SetLabel(below ? "Below" : "InSight");
    FullShowRig rig;
    auto w = std::make_unique<gui_class>(&rig.c, nullptr);
    emit rig.c.readFileFinished();
    // A short screen's window: the form scrolls up and down.
    w->resize(w->maximumWidth(), 600);
    if (!showExposed(w.get(), state))
        return;
    // Only the active window's fields take the focus.
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) {
        state.SkipWithError("the window was not activated");
        return;
    }
    QWidget* from = w->sceneEditor->riseTimeEdit;
    QWidget* to = below ? static_cast<QWidget*>(w->sceneEditor->descEdit) : w->sceneEditor->fallTimeEdit;
    std::vector<double> times;
    for (auto _ : state) {
        // From the top of the form, untimed.
        from->setFocus(Qt::OtherFocusReason);
        w->scrollArea->verticalScrollBar()->setValue(0);
        paintPending();
        const auto t0 = Clock::now();
        to->setFocus(Qt::OtherFocusReason);
        paintPending();
        const double t = ms(Clock::now() - t0);
        state.SetIterationTime(t / 1000);
        times.push_back(t);
    }
    state.counters["median_ms"] = median(times);
    state.counters["max_ms"] = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    if (below && w->scrollArea->verticalScrollBar()->value() == 0)
        state.SkipWithError("the form did not scroll");
    w.reset();
}
BENCHMARK(BM_FocusField)->Arg(0)->Arg(1)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

#ifdef ZR_XCB
// Watches the X server for the windows of a process being mapped. Without a
// window manager a window is mapped as a child of the root; a reparenting
// window manager (openbox, metacity, a desktop's) moves it into a frame of
// its own and maps both, the frame as a child of the root or (icewm) inside
// a window of its own. So every window made on the root is followed
// wherever it goes, and a window counts as mapped once it is viewable,
// frame and all, as without a window manager. The process's windows are
// told by the process id Qt gives each (_NET_WM_PID): neither a frame nor
// the window manager's own windows are taken for the program's.
class MapWatch
{
public:
    MapWatch()
    {
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection))
            return;
        root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        watch(root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
        xcb_flush(connection);
        pidProperty = atom("_NET_WM_PID");
        windowType = atom("_NET_WM_WINDOW_TYPE");
        ok = true;
    }
    ~MapWatch() { xcb_disconnect(connection); }
    bool usable() const { return ok; }
    // Drops what was seen so far.
    void clear()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection))
            free(e);
        waiting.clear();
        reported.clear();
    }
    // A window of the process and when it was seen mapped.
    struct Mapped
    {
        xcb_window_t window = 0;
        Clock::time_point at;
    };
    // Waits up to `timeoutMs` for a window of process `pid` to be mapped,
    // one not told before; a window 0 when none was.
    Mapped waitMapped(qint64 pid, int timeoutMs)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
        pollfd fd { xcb_get_file_descriptor(connection), POLLIN, 0 };
        for (;;) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection)) {
                const Clock::time_point at = Clock::now();
                const xcb_window_t window = madeViewableBy(e, pid);
                free(e);
                if (window) {
                    reported.push_back(window);
                    return { window, at };
                }
            }
            const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
            if (left <= 0 || xcb_connection_has_error(connection))
                return {};
            // A window seen mapped is looked at again now and then: had it
            // been mapped before the watch followed it, no event would tell.
            if (poll(&fd, 1, waiting.empty() ? left : std::min(left, 20)) > 0)
                continue;
            if (const xcb_window_t window = firstViewable()) {
                reported.push_back(window);
                return { window, Clock::now() };
            }
        }
    }
    // A main window is a normal window, a message box a dialog: Qt names
    // the type before it maps the window, the one meant first (a dialog's
    // list goes on with the normal type, for window managers that know no
    // other). (Not told by its width: with no window manager the size is
    // the program's, but a screen smaller than the window makes Qt shrink
    // it.)
    bool isMainWindow(xcb_window_t window)
    {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, windowType, XCB_ATOM_ATOM, 0, 16), nullptr);
        const bool normal = r && r->format == 32 && xcb_get_property_value_length(r) >= int(sizeof(xcb_atom_t))
            && *static_cast<const xcb_atom_t*>(xcb_get_property_value(r)) == atom("_NET_WM_WINDOW_TYPE_NORMAL");
        free(r);
        return normal;
    }
    // Asks `window` to close, as a user closing a message box does (its one
    // button answers it). Sent to the program's window itself, never to a
    // frame: the window manager would take it for its own.
    void closeWindow(xcb_window_t window)
    {
        xcb_client_message_event_t e {};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = window;
        e.type = atom("WM_PROTOCOLS");
        e.data.data32[0] = atom("WM_DELETE_WINDOW");
        e.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e));
        xcb_flush(connection);
    }

private:
    // The window of process `pid` that event `e` made viewable, or 0.
    xcb_window_t madeViewableBy(const xcb_generic_event_t* e, qint64 pid)
    {
        switch (e->response_type & 0x7F) {
        case XCB_CREATE_NOTIFY:
            // Followed before it is mapped: a window manager maps it only
            // once it has moved it into a frame.
            watch(reinterpret_cast<const xcb_create_notify_event_t*>(e)->window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
            return 0;
        case XCB_MAP_NOTIFY: {
            // The process's window itself, or the frame holding it (which
            // icewm makes override-redirect).
            const auto* mapped = reinterpret_cast<const xcb_map_notify_event_t*>(e);
            const xcb_window_t window = windowOf(mapped->window, pid);
            // Popups and tooltips (override-redirect) are neither the main
            // window nor a box that waits for an answer.
            if (window && !isReported(window) && std::find(waiting.begin(), waiting.end(), window) == waiting.end()
                && !state(window).overrideRedirect) {
                // Until it is viewable every window above it is followed:
                // a frame may be mapped after the window in it.
                waiting.push_back(window);
                watchAncestors(window);
            }
            return firstViewable();
        }
        default:
            return 0;
        }
    }

    // The waiting window now viewable, taken off the list; 0 when none is.
    xcb_window_t firstViewable()
    {
        for (auto w = waiting.begin(); w != waiting.end(); ++w) {
            if (state(*w).viewable) {
                const xcb_window_t window = *w;
                waiting.erase(w);
                return window;
            }
        }
        return 0;
    }

    bool isReported(xcb_window_t window) const
    {
        return std::find(reported.begin(), reported.end(), window) != reported.end();
    }

    // `window` or the first window below it, a few levels down, made by
    // process `pid`; 0 when there is none.
    xcb_window_t windowOf(xcb_window_t window, qint64 pid, int depth = 0)
    {
        if (madeBy(window, pid))
            return window;
        if (depth == 3)
            return 0;
        const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &free);
        if (!tree)
            return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            if (const xcb_window_t found = windowOf(children[i], pid, depth + 1))
                return found;
        }
        return 0;
    }

    bool madeBy(xcb_window_t window, qint64 pid)
    {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, pidProperty, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        const bool made = r && r->format == 32 && xcb_get_property_value_length(r) == 4
            && *static_cast<const uint32_t*>(xcb_get_property_value(r)) == uint32_t(pid);
        free(r);
        return made;
    }

    // Follows the windows between `window` and the root, whose mapping
    // makes it viewable.
    void watchAncestors(xcb_window_t window)
    {
        for (int depth = 0; depth < 8; ++depth) {
            const std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
                xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &free);
            if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE)
                break;
            window = tree->parent;
            watch(window, XCB_EVENT_MASK_STRUCTURE_NOTIFY);
        }
        xcb_flush(connection);
    }

    void watch(xcb_window_t window, uint32_t mask)
    {
        xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, &mask);
    }

    struct WindowState
    {
        bool viewable = false;
        bool overrideRedirect = false;
    };
    WindowState state(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* r
            = xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
        const WindowState s { r && r->map_state == XCB_MAP_STATE_VIEWABLE, r && r->override_redirect };
        free(r);
        return s;
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    xcb_atom_t pidProperty = XCB_ATOM_NONE;
    xcb_atom_t windowType = XCB_ATOM_NONE;
    // The process's windows seen mapped, not yet viewable.
    std::vector<xcb_window_t> waiting;
    // Those told already, not told again.
    std::vector<xcb_window_t> reported;
    bool ok = false;
};

// Starts `program` in `dir` and times it until its main window is mapped;
// the process is killed afterwards. A message box coming first (the report
// of a file read at start) is closed at once, as its one button would; the
// time from its answer to the window is counted, not the answer. -1 when no
// window came.
double startUntilMapped(MapWatch& watch, const QString& program, const QStringList& args, const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watch.clear();
    auto from = Clock::now();
    double t = 0;
    p.start(program, args);
    bool mapped = false;
    for (int boxes = 0; boxes < 4 && !mapped; ++boxes) {
        const MapWatch::Mapped seen = watch.waitMapped(p.processId(), 20000);
        if (!seen.window)
            break;
        t += ms(seen.at - from);
        mapped = watch.isMainWindow(seen.window);
        if (!mapped) {
            // Answered once it can take the request.
            QThread::msleep(50);
            watch.closeWindow(seen.window);
            from = Clock::now();
        }
    }
    p.kill();
    p.waitForFinished();
    return mapped ? t : -1;
}

void BM_StartUp(benchmark::State& state)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        state.SkipWithError("needs an X display: QT_QPA_PLATFORM=xcb with DISPLAY set");
        return;
    }
    MapWatch watch;
    if (!watch.usable()) {
        state.SkipWithError("no X connection");
        return;
    }
    const QDir here(QCoreApplication::applicationDirPath());
    const QString program = here.filePath(QStringLiteral("../app/Orvanta733"));
    const QString bare = here.filePath(QStringLiteral("zr_bare_window"));
    // A working directory as a user's: the translations beside the show.
    QTemporaryDir dir;
    const QDir appDir(here.filePath(QStringLiteral("../app")));
    for (const QString& qm : appDir.entryList({ QStringLiteral("Orvanta733_*.qm") }, QDir::Files))
        QFile::copy(appDir.filePath(qm), dir.filePath(qm));
    QStringList args;
    if (state.range(0) == 1) {
        FullShowRig rig(false);
        const QString show = dir.filePath(QStringLiteral("show.cfg733"));
        if (!rig.c.write_confDataToFile(show, false)) {
            state.SkipWithError("the show was not written");
            return;
        }
        args << QStringLiteral("-c") << show;
    }
    Turns turns;
    for (auto _ : state) {
        const double t = startUntilMapped(watch, program, args, dir.path());
        const double b = startUntilMapped(watch, bare, args, dir.path());
        if (t < 0 || b < 0) {
            state.SkipWithError("a window was not mapped");
            break;
        }
        state.SetIterationTime(t / 1000);
        turns.program.push_back(t);
        turns.bare.push_back(b);
    }
    turns.report(state);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->UseManualTime()->Iterations(12)->Unit(benchmark::kMillisecond);
#endif

} // namespace
