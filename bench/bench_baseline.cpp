// What keeping a changed show from being lost costs the user, on a full
// show (every level, 512 programs, 8000 actions, every description and a
// visual project of 200 fixtures) as the run's configuration: the baseline
// taken after every save, open, controller read and send, and the
// comparison with it when the window closes or a file or the controller's
// configuration is read over the show.

#include "bench/full_show.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <benchmark/benchmark.h>

namespace {

struct RunShow
{
    RunShow()
    {
        vis_project = &project;
        zr733_controller = &c;
        fillFullShow(c, project);
        c.takeBaseline();
    }
    ~RunShow()
    {
        zr733_controller = nullptr;
        vis_project = nullptr;
    }
    FakePrompt fake;
    v_project project;
    zr733_controller_class c;
};

} // namespace

static void BM_TakeBaseline(benchmark::State& state)
{
    RunShow show;
    for (auto _ : state)
        show.c.takeBaseline();
}
BENCHMARK(BM_TakeBaseline)->Unit(benchmark::kMillisecond);

// An unchanged show: the image and the text part are both compared, as
// whenever nothing is asked.
static void BM_CompareWithBaseline(benchmark::State& state)
{
    RunShow show;
    bool differs = false;
    for (auto _ : state) {
        differs = show.c.differsFromBaseline();
        benchmark::DoNotOptimize(differs);
    }
    if (differs)
        state.SkipWithError("the unchanged show differs from its baseline");
}
BENCHMARK(BM_CompareWithBaseline)->Unit(benchmark::kMillisecond);
