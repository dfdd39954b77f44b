// What the monitoring windows cost as the user waits for them, on the
// shown main window over a simulated controller:
// - BM_OpenMonitorBesideOthers/n: one monitoring window opened from the
//   Views menu while n others stand open (its place found beside the main
//   window, clear of what a person keeps reaching, its first read and its
//   paint); it is closed again out of the measure.
// - BM_OpenVisualisationOverMonitors/n: the visualisation window over 512
//   fixtures opened from the Views menu while n monitoring windows stand
//   open, until it and what it uncovers are painted; it is closed again
//   out of the measure. The monitoring windows stand above every window of
//   the program as they are (nothing is done to them), so n = 0 beside
//   n = 4 shows only what painting beside four windows adds.
//
// Offscreen by default; with the real window system under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env QT_QPA_PLATFORM=xcb build/bench/bench_aux_windows

#include "resources/init_resources.h"
#include "shown_window.h"
#include "tests/app/window_bench.h"
#include "tests/visual/project_text.h"
#include "visual/window/zr_vgraph_class.h"

#include <QAction>
#include <QPointer>
#include <benchmark/benchmark.h>

namespace {

// 512 fixtures of one four-channel model on a grid: the largest project.
QString largeProject()
{
    QString text = QStringLiteral(
        "<project>\n <library>\n  <item nr=\"1\">\n   <provider>P</provider>\n   <model>RGB</model>\n"
        "   <geometry shape=\"circle\">\n    <diameter>40</diameter>\n   </geometry>\n"
        "   <dmx>\n    <range>4</range>\n"
        "    <channel nr=\"1\">\n     <function>brightness</function>\n     <color>255,0,0</color>\n    </channel>\n"
        "    <channel nr=\"2\">\n     <function>brightness</function>\n     <color>0,255,0</color>\n    </channel>\n"
        "    <channel nr=\"3\">\n     <function>brightness</function>\n     <color>0,0,255</color>\n    </channel>\n"
        "    <channel nr=\"4\">\n     <function>dimmer</function>\n    </channel>\n"
        "   </dmx>\n  </item>\n </library>\n <devices>\n");
    for (int i = 0; i < 512; ++i)
        text += QStringLiteral("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>%3</y>\n   </geometry>\n"
                               "   <dmx>%4</dmx>\n   <library>1</library>\n  </device>\n")
                    .arg(i + 1)
                    .arg(20 + (i % 32) * 30)
                    .arg(20 + (i / 32) * 60)
                    .arg(1 + (i % 128) * 4);
    return text + QStringLiteral(" </devices>\n</project>\n");
}

// Opens the first `n` monitoring windows of the Views menu; false when one
// did not open.
bool openMonitors(WindowBench& b, int n)
{
    for (int i = 0; i < n; ++i) {
        b.viewActions()[i]->trigger();
        paintPending();
    }
    return WindowBench::openMonitorWindows() == n;
}

void BM_OpenMonitorBesideOthers(benchmark::State& state)
{
    initResources();
    const int others = int(state.range(0));
    WindowBench b;
    if (!showExposed(b.w, state))
        return;
    if (!openMonitors(b, others)) {
        state.SkipWithError("a monitoring window did not open");
        return;
    }
    QAction* last = b.viewActions()[3];
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        last->trigger();
        pokaz* opened = b.box()->dmxInWindow;
        if (!opened || !QTest::qWaitForWindowExposed(opened)) {
            state.SkipWithError("the window did not open");
            break;
        }
        paintPending();
        slowest.stop();
        state.PauseTiming();
        b.box()->stopSh(shDmxIn);
        WindowBench::settle();
        state.ResumeTiming();
    }
    b.w->vCloseAll();
}
BENCHMARK(BM_OpenMonitorBesideOthers)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_OpenVisualisationOverMonitors(benchmark::State& state)
{
    initResources();
    const int monitors = int(state.range(0));
    WindowBench b;
    loadProjectText(*vis_project, largeProject());
    if (!vis_project->checkComplete()) {
        state.SkipWithError("the project is not complete");
        return;
    }
    if (!showExposed(b.w, state))
        return;
    if (!openMonitors(b, monitors)) {
        state.SkipWithError("a monitoring window did not open");
        return;
    }
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        b.w->visModeAction->trigger();
        QPointer<QWidget> vis = qobject_cast<QWidget*>(vis_project->visWindow.data());
        if (!vis || !QTest::qWaitForWindowExposed(vis)) {
            state.SkipWithError("the visualisation window did not open");
            break;
        }
        // Painted, with whatever its mapping leaves to paint.
        paintPending();
        slowest.stop();
        state.PauseTiming();
        vis->close();
        WindowBench::settle();
        state.ResumeTiming();
    }
    b.w->vCloseAll();
}
BENCHMARK(BM_OpenVisualisationOverMonitors)->Arg(0)->Arg(4)->Unit(benchmark::kMillisecond);

} // namespace
