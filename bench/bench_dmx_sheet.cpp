// DMX value sheets at their largest: writing, saving and reading back all
// 3072 scenes (a sheet of about 6 MB), and 255 scenes, the most a
// spreadsheet shows; applying a read sheet to the configuration.

#include "model/dmx_sheet_reader.h"
#include "model/dmx_sheet_writer.h"
#include "model/zr733_controller_class.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Shared setup for the three benchmarks, run before their timed loops, so that every scene has
// levels, a rise time and a description to process.
void fillScenes(zr733_controller_class& c)
{
    // The fixed seed repeats the same pseudo-random sequence on each call, so runs and scene
    // counts are compared on the same data.
    QRandomGenerator rng(3);
    for (int s = 0; s < img::sceneCount; ++s) {
        for (int ch = 0; ch < img::channelCount; ++ch)
            c.confData[img::sceneLevel(s, ch)] = u8(rng.bounded(256));
        // The bound is exclusive: values run from 0 to 65535 and fit the u16 without being cut.
        put16(c.confData, img::sceneRec(s) + img::recRise, u16(rng.bounded(65536)));
        c.sceneDesc[size_t(s)] = QStringLiteral("Scene %1; front wash").arg(s + 1);
    }
}

void BM_DmxSheetSave(benchmark::State& state)
{
    zr733_controller_class c;
    fillScenes(c);
    // Declared outside the loop because its destructor deletes the directory and the sheet in it.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scenes.dmx"));
    const dmx_sheet_writer writer(DmxSheetKind::Scenes, c);
    // Scene numbers count from 1, so an argument of 255 saves scenes 1 to 255; every iteration
    // writes to the same path.
    for (auto _ : state)
        benchmark::DoNotOptimize(writer.save(path, 1, int(state.range(0))));
}
BENCHMARK(BM_DmxSheetSave)->Arg(255)->Arg(3072)->Unit(benchmark::kMillisecond);

void BM_DmxSheetRead(benchmark::State& state)
{
    zr733_controller_class c;
    fillScenes(c);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scenes.dmx"));
    // The sheet is written once, untimed; the loop then measures only reading it back, with one
    // reader used throughout.
    dmx_sheet_writer(DmxSheetKind::Scenes, c).save(path, 1, int(state.range(0)));
    dmx_sheet_reader reader(DmxSheetKind::Scenes);
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(path));
}
BENCHMARK(BM_DmxSheetRead)->Arg(255)->Arg(3072)->Unit(benchmark::kMillisecond);

void BM_DmxSheetApply(benchmark::State& state)
{
    zr733_controller_class c;
    fillScenes(c);
    dmx_sheet_reader reader(DmxSheetKind::Scenes);
    // The sheet goes from writer to reader in memory, so no file is needed here.
    reader.readBytes(dmx_sheet_writer(DmxSheetKind::Scenes, c).sheet(1, img::sceneCount));
    // One iteration applies the whole sheet to the configuration it was made from. Record numbers
    // count from 1 and the target index from 0: number 1 goes to index 0, number 3072 to 3071.
    for (auto _ : state)
        for (const dmx_sheet_rec& r : reader.records())
            reader.apply(c, r, r.number - 1);
}
BENCHMARK(BM_DmxSheetApply)->Unit(benchmark::kMillisecond);

} // namespace
