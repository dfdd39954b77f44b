// The scene and mask editors' costs: building a slider bank and scrolling it
// across all 512 channels one step at a time (every step reloads ten strips).

#include "editors/scenes/admx512_sliders_widget.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

void BM_BuildSliderBank(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    zr733_controller = &c;
    for (auto _ : state) {
        QWidget page;
        admx512_sliders_widget bank(&c, 512, &page, 0);
        benchmark::DoNotOptimize(bank.scrollBar);
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_BuildSliderBank)->Unit(benchmark::kMillisecond);

// One iteration is one scroll step; the bank runs 0..502 and back again.
void BM_ScrollSliderBankOneStep(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    zr733_controller = &c;
    for (int s = 0; s < img::sceneCount; ++s)
        for (int ch = 0; ch < img::channelCount; ++ch)
            c.confData[img::sceneLevel(s, ch)] = u8(s + ch);
    QWidget page;
    admx512_sliders_widget bank(&c, 512, &page, 0);
    bank.setSceneNumber(100);
    int p = 0;
    int step = 1;
    for (auto _ : state) {
        if (p + step < 0 || p + step > 502)
            step = -step;
        p += step;
        bank.scrollBar->setValue(p);
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_ScrollSliderBankOneStep)->Unit(benchmark::kMicrosecond);

} // namespace
