// Cost of clearing a configuration (all flags, and descriptions only, each
// with packing and unpacking a full program model), computing the sun table
// and rescaling every time.

#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <benchmark/benchmark.h>

namespace {

// 512 programs of 16 steps: all 8192 step records in use.
void fillPrograms(zr733_controller_class& c)
{
    for (int p = 0; p < 512; ++p)
        c.programList.setStepCount(unsigned(p), 16);
}

void BM_ClearConfig(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    const u32 flags = u32(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        fillPrograms(c);
        state.ResumeTiming();
        c.ClearConfig(flags);
        benchmark::DoNotOptimize(c.confData);
    }
}
BENCHMARK(BM_ClearConfig)->Arg(0xFFFFF)->Arg(0x8)->Unit(benchmark::kMillisecond);

void BM_CalculateSunEvents(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    for (auto _ : state)
        c.calculateSunEvents(50, 20);
}
BENCHMARK(BM_CalculateSunEvents)->Unit(benchmark::kMillisecond);

void BM_RescaleTimes(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    fillPrograms(c);
    float factor = 2.0f;
    for (auto _ : state) {
        c.rescaleTimes(factor);
        factor = 1.0f / factor;
    }
}
BENCHMARK(BM_RescaleTimes)->Unit(benchmark::kMillisecond);

} // namespace
