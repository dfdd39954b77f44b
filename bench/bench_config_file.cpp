// Saving and opening a full configuration file: every scene and mask level
// set, 512 programs, 8000 actions, all descriptions filled, a visual project
// of 200 fixtures. Reports the file size with the times.

#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/project/v_project.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Level patterns. The time zlib takes at level 9 depends much on the data:
// noise it gives up on quickly, few distinct levels in runs of varied
// length make it search long match chains.
enum Levels { Noise = 0, Runs8 = 1, FewLevels = 2 };

void fillLevels(u8* d, u32 from, u32 to, Levels kind, QRandomGenerator& rng)
{
    static const u8 common[] = { 0, 255, 128, 64, 200 };
    u32 i = from;
    while (i < to) {
        u32 run = 1;
        u8 v = 0;
        switch (kind) {
        case Noise:
            v = u8(rng.bounded(256));
            break;
        case Runs8:
            v = u8(rng.bounded(256));
            run = 8;
            break;
        case FewLevels:
            v = common[rng.bounded(5)];
            run = 1 + rng.bounded(40);
            break;
        }
        run = std::min(run, to - i);
        std::memset(d + i, v, run);
        i += run;
    }
}

void fillConfiguration(zr733_controller_class& c, Levels kind)
{
    QRandomGenerator rng(1);
    u8* d = c.confData;
    fillLevels(d, img::sceneLevels, img::sceneRecs, kind, rng);
    fillLevels(d, img::maskLevels, img::imageSize, kind, rng);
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
    // 512 programs of 16 steps fill the step records.
    for (unsigned p = 0; p < unsigned(img::programCount); ++p) {
        c.programList.setStepCount(p, 16);
        for (int i = 0; i < 16; ++i)
            c.programList.setScene(int(p), i, u16(rng.bounded(img::sceneCount)));
    }
    for (int a = 0; a < 8000; ++a) {
        const int event = evVirtual + a % 1024;
        const int i = c.actionTable.appendAction(event);
        c.actionTable.setNumber(event, i, int(rng.bounded(img::sceneCount)));
    }
}

// 200 fixtures of four library models on a grid, in ten groups of twenty.
QString projectText()
{
    QString t = QStringLiteral("<project>\n <library>\n");
    for (int m = 0; m < 4; ++m)
        t += QStringLiteral("  <item nr=\"%1\">\n   <provider>Acme</provider>\n   <model>Model %1</model>\n"
                            "  </item>\n")
                 .arg(m + 1);
    t += QStringLiteral(" </library>\n <devices>\n");
    for (int f = 1; f <= 200; ++f)
        t += QStringLiteral("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>%3</y>\n   </geometry>\n"
                            "   <dmx>%4</dmx>\n   <library>%5</library>\n  </device>\n")
                 .arg(f)
                 .arg(100 * (f % 20))
                 .arg(100 * (f / 20))
                 .arg(1 + 2 * ((f - 1) % 256))
                 .arg(1 + f % 4);
    t += QStringLiteral(" </devices>\n <groups>\n");
    for (int g = 0; g < 10; ++g) {
        t += QStringLiteral("  <group name=\"Row %1\">\n").arg(g + 1);
        for (int f = 1 + 20 * g; f <= 20 * (g + 1); ++f)
            t += QStringLiteral("   <dev nr=\"%1\"></dev>\n").arg(f);
        t += QStringLiteral("  </group>\n");
    }
    return t + QStringLiteral(" </groups>\n</project>\n");
}

} // namespace

static void BM_SaveConfiguration(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    v_project project;
    vis_project = &project;
    loadProjectText(project, projectText());
    zr733_controller_class c;
    zr733_controller = &c;
    fillConfiguration(c, Levels(state.range(0)));
    const QString path = dir.filePath("show.cfg733");
    for (auto _ : state) {
        if (!c.write_confDataToFile(path, false))
            state.SkipWithError("save failed");
        fake.clear();
    }
    zr733_controller = nullptr;
    vis_project = nullptr;
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_SaveConfiguration)->Arg(Noise)->Arg(Runs8)->Arg(FewLevels)->Unit(benchmark::kMillisecond);

static void BM_OpenConfiguration(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    const QString path = dir.filePath("show.cfg733");
    v_project project;
    vis_project = &project;
    {
        loadProjectText(project, projectText());
        zr733_controller_class source;
        zr733_controller = &source;
        fillConfiguration(source, Levels(state.range(0)));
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
    vis_project = nullptr;
    if (project.fixtures.size() != 200)
        state.SkipWithError("visual project not read back");
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
BENCHMARK(BM_OpenConfiguration)->Arg(Noise)->Arg(Runs8)->Arg(FewLevels)->Unit(benchmark::kMillisecond);
