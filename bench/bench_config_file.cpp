// Saving and opening a full configuration file: every scene and mask level
// set, all descriptions filled. Reports the file size with the times.

#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void fillConfiguration(zr733_controller_class& c)
{
    QRandomGenerator rng(1);
    u8* d = c.confData;
    // Levels as a show holds them: runs of equal values, not noise.
    for (u32 i = img::sceneLevels; i < img::sceneRecs; i += 8)
        std::memset(d + i, int(rng.bounded(256)), 8);
    for (u32 i = img::maskLevels; i < img::imageSize; i += 8)
        std::memset(d + i, int(rng.bounded(256)), 8);
    for (int s = 0; s < img::sceneCount; ++s) {
        put16(d, img::sceneRec(s) + img::recRise, u16(rng.bounded(600)));
        put16(d, img::sceneRec(s) + img::recLast, u16(rng.bounded(600)));
        c.sceneDesc[size_t(s)] = QStringLiteral("Scene %1 <stage> & wings").arg(s + 1);
    }
    for (int m = 0; m < img::maskCount; ++m)
        c.maskDesc[size_t(m)] = QStringLiteral("Mask %1").arg(m + 1);
    for (int p = 0; p < img::programCount; ++p)
        c.programDesc[size_t(p)] = QStringLiteral("Program %1").arg(p + 1);
    for (int e = 0; e < evCount; ++e)
        c.eventDesc[size_t(e)] = QStringLiteral("Event %1").arg(e);
    for (auto& s : c.stateDesc)
        s = QStringLiteral("State");
    for (auto& s : c.inputDesc)
        s = QStringLiteral("Input");
    for (auto& s : c.rcKeyDesc)
        s = QStringLiteral("Key");
    for (auto& s : c.panelDesc)
        s = QStringLiteral("Panel");
}

} // namespace

static void BM_SaveConfiguration(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    zr733_controller_class c;
    fillConfiguration(c);
    const QString path = dir.filePath("show.cfg733");
    for (auto _ : state) {
        if (!c.write_confDataToFile(path, false))
            state.SkipWithError("save failed");
        fake.clear();
    }
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveConfiguration)->Unit(benchmark::kMillisecond);

static void BM_OpenConfiguration(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    const QString path = dir.filePath("show.cfg733");
    {
        zr733_controller_class source;
        fillConfiguration(source);
        source.write_confDataToFile(path, false);
    }
    zr733_controller_class c;
    zr733_controller = &c;
    for (auto _ : state) {
        if (c.read_confDataFromFile(path) != ConfigReadResult::Loaded)
            state.SkipWithError("open failed");
        fake.clear();
    }
    zr733_controller = nullptr;
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_OpenConfiguration)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
