// Opening a configuration file as the user waits for it: the file read, its
// image checked and unpacked into the model, the text part's descriptions
// and visual project read, and the shown main window reloaded and painted.
// Beside it, in the same turns, its floor: libdeflate's inflate of the same
// file's image and the checksum of its compressed bytes. Full shows (every
// level set, 512 programs, 8000 actions, every description, 200 fixtures)
// and a small one.

#include "app/gui_class.h"
#include "bench/show_project.h"
#include "model/config_file_format.h"
#include "model/config_file_record.h"
#include "model/deflate_block.h"
#include "model/zr733_controller_class.h"
#include "tests/link/link_fixture.h"
#include "tests/support/show_images.h"
#include "tests/visual/project_text.h"
#include "visual/project/v_project.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>

// `ratio` is the total time of the opens over that of their floors, taken
// in turns so that a machine busy with other work slows both alike.
static void BM_OpenOverFloor(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const auto ms = [](clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    QTemporaryDir dir;
    const QString path = dir.filePath("show.cfg733");
    LinkFixture link;
    vis_project = new v_project;
    zr733_controller_class* c = link.object();
    {
        loadProjectText(*vis_project, showProjectText());
        fillConfiguration(*c, ShowImage(state.range(0)));
        if (!c->write_confDataToFile(path, false))
            state.SkipWithError("save failed");
    }
    QByteArray bytes;
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    const config_file_record record = cfgfile::checkCurrent(bytes).record;
    const char* packed = bytes.constData() + record.dataOffset;
    const qint64 packedSize = record.imageBytes;

    auto* w = new gui_class(c, nullptr);
    w->show();
    if (!QTest::qWaitForWindowExposed(w))
        state.SkipWithError("window not shown");
    QApplication::processEvents();
    link.prompts.clear();

    double floors = 0;
    double opens = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        QByteArray image;
        benchmark::DoNotOptimize(cfgfile::checksum(packed, packedSize));
        if (!cfgfile::inflateBlock(packed, packedSize, img::imageSize, image))
            state.SkipWithError("inflate failed");
        benchmark::DoNotOptimize(image.constData());
        const auto t1 = clock::now();
        if (c->read_confDataFromFile(path) != ConfigReadResult::Loaded)
            state.SkipWithError("open failed");
        QApplication::processEvents();
        const auto t2 = clock::now();
        link.prompts.clear();
        floors += ms(t1 - t0);
        opens += ms(t2 - t1);
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (vis_project->fixtures.size() != 200)
        state.SkipWithError("visual project not read back");
    delete w;
    delete vis_project;
    vis_project = nullptr;
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floors / n;
    state.counters["open_ms"] = opens / n;
    state.counters["ratio"] = floors > 0 ? opens / floors : 0;
    state.counters["file_bytes"] = double(bytes.size());
}
BENCHMARK(BM_OpenOverFloor)
    ->Arg(int(ShowImage::Noise))
    ->Arg(int(ShowImage::Runs8))
    ->Arg(int(ShowImage::FewLevels))
    ->Arg(int(ShowImage::SmallShow))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
