// Packing and unpacking a full program model: 512 programs of 16 steps,
// 8192 steps in all (the image's whole step area).

#include "model/program_list.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <benchmark/benchmark.h>

namespace {

// Values depend only on the program and step numbers, so both benchmarks work on identical data.
void fill(program_list& l)
{
    l.clear();
    for (int p = 0; p < img::programCount; ++p) {
        l.setStepCount(unsigned(p), 16);
        l.setRecurrences(p, p % 101);
        for (int i = 0; i < 16; ++i) {
            // Numbering runs on across programs and wraps at img::sceneCount: program 2, step 3
            // gets 35.
            l.setScene(p, i, u16((p * 16 + i) % img::sceneCount));
            l.setEvent(p, i, u16(i % 3 ? 0xFFFF : 1024 + i));
            // The remainder keeps the milliseconds at 900 or less; QTime is invalid from 1000 on.
            l.setRiseTime(p, i, QTime(0, 0, i % 60, 100 * (p % 10)));
            l.setLastTime(p, i, QTime(0, i % 60, 1));
        }
    }
}

void BM_PackPrograms(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    fill(c.programList);
    for (auto _ : state) {
        const int r = c.programList.packPrograms(c.confData);
        benchmark::DoNotOptimize(r);
        // Makes the compiler treat the writes to confData as observed; keeping r alone would not.
        benchmark::ClobberMemory();
    }
    // Checked after the loop, so the test adds nothing to the timing.
    if (!fake.shown.isEmpty())
        state.SkipWithError("the full step area must pack without a warning");
}
BENCHMARK(BM_PackPrograms)->Unit(benchmark::kMillisecond);

void BM_UnpackPrograms(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    fill(c.programList);
    // Packed once, untimed, to give every iteration the same image to unpack.
    c.programList.packPrograms(c.confData);
    for (auto _ : state) {
        c.programList.unpackPrograms(c.confData);
        benchmark::DoNotOptimize(c.programList.count());
    }
    // Indexes start at 0, so 511 is the last program.
    if (c.programList.stepCount(511) != 16)
        state.SkipWithError("unpack lost steps");
}
BENCHMARK(BM_UnpackPrograms)->Unit(benchmark::kMillisecond);

} // namespace
