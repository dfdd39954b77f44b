// Cost of making a configuration object: the 2 MB image allocated and
// brought to its cleared state.

#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <benchmark/benchmark.h>

static void BM_ConstructConfigurationObject(benchmark::State& state)
{
    FakePrompt fake;
    for (auto _ : state) {
        zr733_controller_class c;
        benchmark::DoNotOptimize(c.confData);
    }
}
BENCHMARK(BM_ConstructConfigurationObject)->Unit(benchmark::kMillisecond);
