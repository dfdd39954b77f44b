// What one notch of the mouse wheel costs as the user waits, on the shown
// main window as short as a laptop's screen leaves it (1028 x 620, so that
// its form scrolls), on the Scenes page with its 512 channels:
// - BM_WheelNotchOverChannelSlider: the pointer resting over channel 1's
//   slider, which the person has not clicked (the keyboard in the scene
//   list), one notch down and one up by turns: the form scrolls under the
//   pointer, until its paint; the slider is not touched.
// - BM_WheelNotchOverSceneList: the same notches over the scene list, which
//   scrolls, for comparison.
//
// Offscreen by default; with the real window system under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x720x24" env QT_QPA_PLATFORM=xcb build/bench/bench_form_wheel

#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "resources/init_resources.h"
#include "shown_window.h"
#include "tests/app/window_bench.h"
#include "tests/support/wheel_notch.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTableWidget>
#include <benchmark/benchmark.h>

namespace {

// Turns the wheel over the middle of `over` by notches, down and up by
// turns, each until it was painted.
void notchesOver(benchmark::State& state, QWidget* (*over)(gui_class*))
{
    initResources();
    WindowBench b;
    b.w->resize(1028, 620);
    if (!showExposed(b.w, state))
        return;
    QWidget* target = over(b.w);
    QScrollArea* view = b.w->scrollArea;
    if (view->verticalScrollBar()->maximum() < 60) {
        state.SkipWithError("the form does not scroll a notch");
        return;
    }
    // The keyboard in the scene list, as a person who chose a scene; the
    // channel halfway up, so that a slider taking the wheel would move
    // either way.
    b.w->sceneEditor->sceneList->setFocus(Qt::MouseFocusReason);
    b.w->sceneEditor->sliderBank->sCh(0, 128);
    paintPending();
    // The pointer rests; a notch down and the next up bring the form back.
    const QPoint at = target->mapTo(b.w, target->rect().center());
    PaintCount paints;
    SlowestAction slowest(state);
    bool down = true;
    for (auto _ : state) {
        state.PauseTiming();
        const int before = paints.count();
        state.ResumeTiming();
        slowest.start();
        wheelNotch(b.w, at, down);
        if (!waitPainted(paints, before)) {
            state.SkipWithError("the notch was not painted");
            break;
        }
        slowest.stop();
        down = !down;
    }
}

QWidget* channelSlider(gui_class* w) { return w->sceneEditor->sliderBank->strips[0]->slider; }
QWidget* sceneList(gui_class* w) { return w->sceneEditor->sceneList; }

void BM_WheelNotchOverChannelSlider(benchmark::State& state) { notchesOver(state, channelSlider); }
BENCHMARK(BM_WheelNotchOverChannelSlider)->Unit(benchmark::kMillisecond);

void BM_WheelNotchOverSceneList(benchmark::State& state) { notchesOver(state, sceneList); }
BENCHMARK(BM_WheelNotchOverSceneList)->Unit(benchmark::kMillisecond);

} // namespace
