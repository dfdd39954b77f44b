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
#include <benchmark/benchmark.h>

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
