#pragma once
// Pages measured as the user sees them: on a window of their own, shown and
// exposed before the measured code runs, and each action followed by what
// the event loop then runs (posted layout requests, the update timer and
// the paint). The update timer fires at once in the benchmarks (the entry
// sets it to 0 ms), so that the figures hold the work and not Qt's idle
// wait before a paint.

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

// Runs what the event loop does after an action, the paint included.
inline void paintPending()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Shows the window of `w`, waits until it is exposed and painted; a window
// that does not come up ends the benchmark with an error.
inline bool showExposed(QWidget* w, benchmark::State& state)
{
    QWidget* top = w->window();
    top->show();
    if (!QTest::qWaitForWindowExposed(top)) {
        state.SkipWithError("the window was not exposed");
        return false;
    }
    paintPending();
    return true;
}

// A top-level window of a page's size, for a page built on it.
struct PageWindow
{
    explicit PageWindow(int width = 845, int height = 675) { window.resize(width, height); }
    QWidget window;
};

// The slowest action of a benchmark, reported as the counter `max_ms`: a
// user feels the slowest choice, not the mean. Each action is timed from
// start() to stop(), its paint included.
class SlowestAction
{
public:
    explicit SlowestAction(benchmark::State& state)
        : state(state)
    {
    }
    ~SlowestAction() { state.counters["max_ms"] = slowest; }
    SlowestAction(const SlowestAction&) = delete;
    SlowestAction& operator=(const SlowestAction&) = delete;
    void start() { began = std::chrono::steady_clock::now(); }
    void stop()
    {
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - began;
        slowest = std::max(slowest, took.count());
    }

private:
    benchmark::State& state;
    std::chrono::steady_clock::time_point began;
    double slowest = 0;
};

// Counts the paint events any widget receives while it lives: an action
// timed "with its paint" is timed until a paint came after it.
class PaintCount : public QObject
{
public:
    PaintCount() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintCount() override { QCoreApplication::instance()->removeEventFilter(this); }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;
    int count() const { return paints; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++paints;
        return false;
    }

private:
    int paints = 0;
};

// Runs the event loop until `done` holds, waking at least every
// millisecond; false when it still does not after `timeoutMs`.
template <class Done> bool waitUntil(Done done, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    QTimer wake;
    wake.start(1);
    QCoreApplication::processEvents();
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Runs the event loop until something was painted after `before` paints had
// been counted, then what that turn left posted (layouts, further paints).
// False when nothing was painted within five seconds: the action the caller
// timed showed the user nothing.
inline bool waitPainted(const PaintCount& paints, int before)
{
    if (!waitUntil([&] { return paints.count() > before; }))
        return false;
    paintPending();
    return true;
}

// Shows the top-level window `w` and waits until the window system exposed
// it and it was painted (under X, mapping a new window takes its turns); a
// window that does not come up ends the benchmark with an error.
inline bool showPainted(QWidget* w, const PaintCount& paints, benchmark::State& state)
{
    const int before = paints.count();
    w->show();
    if (!waitUntil([w] { return w->windowHandle() && w->windowHandle()->isExposed(); })
        || !waitPainted(paints, before)) {
        state.SkipWithError("the window was not exposed and painted");
        return false;
    }
    return true;
}

// Switches `tabs` to `index` as a click on the tab does and waits for the
// paint; a tab already current asks for nothing and gets no wait.
inline bool switchTab(QTabWidget* tabs, int index, const PaintCount& paints)
{
    if (tabs->currentIndex() == index)
        return true;
    const int before = paints.count();
    tabs->setCurrentIndex(index);
    return waitPainted(paints, before);
}

// A page given the whole of its frame, as its tab gives it.
template <class Page> std::unique_ptr<Page> filling(QWidget* frame, std::unique_ptr<Page> page)
{
    page->resize(frame->size());
    return page;
}

// A page coming into sight for the first time, as a user waits for it: on a
// window already shown and exposed, the page's frame (a tab's page) gets
// the page built by `make` into it, is shown and painted. Each iteration
// builds one page; the page and its frame go afterwards, untimed. `make`
// takes the frame and returns what owns the page (deleted before the frame).
template <class Make> void buildShownPages(benchmark::State& state, Make make, int width = 845, int height = 675)
{
    PageWindow host(width, height);
    PaintCount paints;
    if (!showPainted(&host.window, paints, state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        auto frame = std::make_unique<QWidget>(&host.window);
        frame->resize(width, height);
        auto page = make(frame.get());
        const int before = paints.count();
        frame->show();
        if (!waitPainted(paints, before)) {
            state.SkipWithError("the page was not painted");
            break;
        }
        slowest.stop();
        state.PauseTiming();
        page.reset();
        frame.reset();
        paintPending();
        state.ResumeTiming();
    }
}

// A shown page refreshed after the configuration changed, as the window
// refreshes the page in sight after a file read: `window` shown and
// painted first; each iteration `change(round)` alters what the page shows
// (untimed, a different round each time, so that the refresh has something
// to show), then `refresh()` runs and the paint after it is waited for.
template <class Change, class Refresh>
void refreshShown(benchmark::State& state, QWidget* window, Change change, Refresh refresh)
{
    PaintCount paints;
    if (!showPainted(window, paints, state))
        return;
    int round = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        state.PauseTiming();
        change(++round);
        state.ResumeTiming();
        slowest.start();
        const int before = paints.count();
        refresh();
        if (!waitPainted(paints, before)) {
            state.SkipWithError("the refresh painted nothing");
            break;
        }
        slowest.stop();
    }
}
