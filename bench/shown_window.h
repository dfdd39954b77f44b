#pragma once
// Pages measured as the user sees them: on a window of their own, shown and
// exposed before the measured code runs, and each action followed by what
// the event loop then runs (posted layout requests, the update timer and
// the paint). The update timer fires at once in the benchmarks (the entry
// sets it to 0 ms), so that the figures hold the work and not Qt's idle
// wait before a paint.

#include <QCoreApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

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
