// Saving and opening a configuration file. The full shows have every scene
// and mask level set, 512 programs, 8000 actions, all descriptions filled
// and a visual project of 200 fixtures; the small show has 64 scenes, a few
// programs and actions. Beside each save stands its floor, the compression
// of the same image alone, and the size zlib's level 9 would give it.

#include "app/gui_class.h"
#include "bench/full_show.h"
#include "bench/shown_window.h"
#include "model/config_file_format.h"
#include "model/deflate_block.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

void everyShow(benchmark::internal::Benchmark* b)
{
    for (ShowImage image : { ShowImage::Noise, ShowImage::Runs8, ShowImage::FewLevels, ShowImage::SmallShow })
        b->Arg(int(image));
}

// A show as the run's configuration, with its visual project, saved to
// `path` in a directory of its own.
struct SavedShow
{
    explicit SavedShow(ShowImage image)
    {
        vis_project = &project;
        loadProjectText(project, projectText());
        zr733_controller = &c;
        fillConfiguration(c, image);
    }
    ~SavedShow()
    {
        zr733_controller = nullptr;
        vis_project = nullptr;
    }
    FakePrompt fake;
    QTemporaryDir dir;
    v_project project;
    zr733_controller_class c;
    const QString path = dir.filePath("show.cfg733");
};

} // namespace

static void BM_SaveConfiguration(benchmark::State& state)
{
    SavedShow show(ShowImage(state.range(0)));
    zr733_controller_class& c = show.c;
    FakePrompt& fake = show.fake;
    const QString& path = show.path;
    for (auto _ : state) {
        if (!c.write_confDataToFile(path, false))
            state.SkipWithError("save failed");
        fake.clear();
    }
    state.counters["file_bytes"] = double(QFileInfo(path).size());
}
// The image compresses on a second thread: wall time is what counts.
BENCHMARK(BM_SaveConfiguration)->Apply(everyShow)->UseRealTime()->Unit(benchmark::kMillisecond);

// The floor of a save: the same image, packed as a save packs it, only
// compressed. The counters give the compressed size and, for comparison,
// the size zlib's own level 9 makes of it.
static void BM_SaveFloor(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    zr733_controller_class c;
    fillConfiguration(c, ShowImage(state.range(0)));
    if (!c.write_confDataToFile(dir.filePath("show.cfg733"), false))
        state.SkipWithError("save failed");
    const QByteArrayView image(reinterpret_cast<const char*>(c.confData), qsizetype(img::imageSize));
    qsizetype packed = 0;
    for (auto _ : state) {
        packed = cfgfile::deflateBlock(image).size();
        benchmark::DoNotOptimize(packed);
    }
    state.counters["image_bytes"] = double(packed);
    state.counters["zlib9_bytes"] = double(zlibLevel9Size(image));
}
BENCHMARK(BM_SaveFloor)->Apply(everyShow)->UseRealTime()->Unit(benchmark::kMillisecond);

// Save and floor in turns on the same image, so that a machine busy with
// other work slows both alike: `ratio` is the total time of the saves over
// that of their floors. A safe save ends with the disk's sync, whose time
// depends on the disk and on what else is writing to it, not on the save:
// `sync_ms` is a bare QSaveFile write and commit of the same bytes, taken
// in the same turns, and `ratio_unsynced` the ratio with it taken off.
static void BM_SaveOverFloor(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const auto ms = [](clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    SavedShow show(ShowImage(state.range(0)));
    zr733_controller_class& c = show.c;
    const QString& path = show.path;
    if (!c.write_confDataToFile(path, false))
        state.SkipWithError("save failed");
    QByteArray bytes;
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    const QByteArrayView image(reinterpret_cast<const char*>(c.confData), qsizetype(img::imageSize));
    double saves = 0;
    double floors = 0;
    double syncs = 0;
    for (auto _ : state) {
        const auto t0 = clock::now();
        benchmark::DoNotOptimize(cfgfile::deflateBlock(image).size());
        const auto t1 = clock::now();
        if (!c.write_confDataToFile(path, false))
            state.SkipWithError("save failed");
        const auto t2 = clock::now();
        QSaveFile bare(show.dir.filePath("bare.cfg733"));
        if (!bare.open(QIODevice::WriteOnly) || bare.write(bytes) != bytes.size() || !bare.commit())
            state.SkipWithError("bare write failed");
        const auto t3 = clock::now();
        show.fake.clear();
        floors += ms(t1 - t0);
        saves += ms(t2 - t1);
        syncs += ms(t3 - t2);
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floors / n;
    state.counters["save_ms"] = saves / n;
    state.counters["sync_ms"] = syncs / n;
    state.counters["ratio"] = floors > 0 ? saves / floors : 0;
    state.counters["ratio_unsynced"] = floors > 0 ? (saves - syncs) / floors : 0;
}
BENCHMARK(BM_SaveOverFloor)->Apply(everyShow)->UseManualTime()->Unit(benchmark::kMillisecond);

namespace {

// A show saved to a file of its own and a shown, exposed main window over a
// fresh configuration that opens it; `project` is the run's visual project.
// The window has idled until it built every page and did all else it does
// while idle (a user takes longer than that to pick a file), so that each
// open reloads the same window and no idle turn falls among the opens.
struct OpenedShow
{
    explicit OpenedShow(ShowImage image)
    {
        vis_project = &project;
        {
            zr733_controller_class source;
            zr733_controller = &source;
            fillFullShow(source, project, image);
            source.write_confDataToFile(path, false);
        }
        zr733_controller = &c;
        window = std::make_unique<gui_class>(&c, nullptr);
    }
    ~OpenedShow()
    {
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zr733_controller = nullptr;
        vis_project = nullptr;
    }
    // One open with what the event loop runs after it.
    void open(benchmark::State& state)
    {
        if (c.read_confDataFromFile(path) != ConfigReadResult::Loaded)
            state.SkipWithError("open failed");
        paintPending();
        fake.clear();
    }
    // Shows the window and lets it idle until its idle work is done.
    bool show(benchmark::State& state)
    {
        if (!showExposed(window.get(), state))
            return false;
        QElapsedTimer idle;
        idle.start();
        while (!window->idleWorkDone() && idle.elapsed() < 5000)
            QCoreApplication::processEvents();
        paintPending();
        return true;
    }
    void check(benchmark::State& state) const
    {
        if (project.fixtures.size() != 200)
            state.SkipWithError("visual project not read back");
    }

    FakePrompt fake;
    QTemporaryDir dir;
    const QString path = dir.filePath("show.cfg733");
    v_project project;
    zr733_controller_class c;
    std::unique_ptr<gui_class> window;
};

} // namespace

// Opening a file as the user does it: the main window shown, the file read,
// the window's reload of every page that follows, and its paint.
static void BM_OpenConfiguration(benchmark::State& state)
{
    OpenedShow show(ShowImage(state.range(0)));
    if (!show.show(state))
        return;
    for (auto _ : state)
        show.open(state);
    show.check(state);
    state.counters["file_bytes"] = double(QFileInfo(show.path).size());
}
BENCHMARK(BM_OpenConfiguration)->Apply(everyShow)->Unit(benchmark::kMillisecond);

// The open as above beside its floor, in turns so that a machine busy with
// other work slows both alike: the floor is libdeflate's inflate of the same
// file's image and the checksum of its compressed bytes. `ratio` is the
// total time of the opens over that of their floors.
static void BM_OpenOverFloor(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    const auto ms = [](clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
    OpenedShow show(ShowImage(state.range(0)));
    QByteArray bytes;
    {
        QFile f(show.path);
        if (f.open(QIODevice::ReadOnly))
            bytes = f.readAll();
    }
    const config_file_record record = cfgfile::checkCurrent(bytes).record;
    const char* packed = bytes.constData() + record.dataOffset;
    const qint64 packedSize = record.imageBytes;
    if (!show.show(state))
        return;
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
        show.open(state);
        const auto t2 = clock::now();
        floors += ms(t1 - t0);
        opens += ms(t2 - t1);
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    show.check(state);
    const double n = double(state.iterations());
    state.counters["floor_ms"] = floors / n;
    state.counters["open_ms"] = opens / n;
    state.counters["ratio"] = floors > 0 ? opens / floors : 0;
}
BENCHMARK(BM_OpenOverFloor)->Apply(everyShow)->UseManualTime()->Unit(benchmark::kMillisecond);
