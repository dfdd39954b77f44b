// Packing and unpacking a full action table: 8190 ordinary actions spread
// over the events, the most the image's action records can hold.

#include "model/action_table.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

void fill(action_table& t)
{
    for (int k = 0; k < 8190; ++k) {
        // The remainder keeps the event index within 0 to evCount - 1 however large k grows.
        const int event = (k * 7) % evCount;
        const int i = t.appendAction(event);
        t.setNumber(event, i, k % 3072);
        // Type 2 is never stored: k = 13 leaves remainder 2 and gets 0, so the types used are 0, 1
        // and 3 to 10.
        t.setType(event, i, k % 11 == 2 ? 0 : k % 11);
    }
}

void packActions(benchmark::State& state)
{
    action_table t;
    fill(t);
    std::vector<u8> image(img::imageSize);
    writeFullClearImage(image.data());
    for (auto _ : state) {
        benchmark::DoNotOptimize(t.packActions(image.data()));
        // Makes the compiler treat the image bytes as read, so the writes into them cannot be
        // dropped.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(packActions)->Unit(benchmark::kMicrosecond);

void unpackActions(benchmark::State& state)
{
    action_table t;
    fill(t);
    std::vector<u8> image(img::imageSize);
    writeFullClearImage(image.data());
    t.packActions(image.data());
    // One table serves every pass, so from the second on unpacking meets a table already filled.
    action_table back;
    for (auto _ : state) {
        back.unpackActions(image.data());
        benchmark::DoNotOptimize(back.count(0));
    }
}
BENCHMARK(unpackActions)->Unit(benchmark::kMicrosecond);

} // namespace
