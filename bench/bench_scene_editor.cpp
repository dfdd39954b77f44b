// The scene and mask editors' costs: building a slider bank and scrolling it
// across all 512 channels one step at a time (every step reloads ten strips);
// building the scene page and choosing a scene or mask at full size; one
// step of the group value over 512 ticked channels in live mode; taking a
// scene from the DMX input of a simulated controller. The pages are shown
// and every action is followed by its paint; a page built is built on a
// window already shown and timed until it is painted.

#include "bench/shown_window.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "model/clear_flags.h"
#include "model/dmx_sheet_writer.h"
#include "link/protocol/controller_protocol.h"
#include "model/zr733_controller_class.h"
#include "sim/sim_live.h"
#include "tests/link/link_fixture.h"
#include "tests/link/monitor_fixture.h"
#include "tests/support/fake_prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void BM_BuildSliderBank(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    zr733_controller = &c;
    buildShownPages(state, [&](QWidget* frame) { return std::make_unique<admx512_sliders_widget>(&c, 512, frame, 0); });
    zr733_controller = nullptr;
}
BENCHMARK(BM_BuildSliderBank)->Unit(benchmark::kMillisecond);

// One iteration is one scroll step; the bank runs 0..502 and back again.
void BM_ScrollSliderBankOneStep(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    zr733_controller = &c;
    for (int s = 0; s < img::sceneCount; ++s)
        for (int ch = 0; ch < img::channelCount; ++ch)
            c.confData[img::sceneLevel(s, ch)] = u8(s + ch);
    PageWindow page;
    admx512_sliders_widget bank(&c, 512, &page.window, 0);
    bank.setSceneNumber(100);
    if (!showExposed(&page.window, state))
        return;
    int p = 0;
    int step = 1;
    for (auto _ : state) {
        if (p + step < 0 || p + step > 502)
            step = -step;
        p += step;
        bank.scrollBar->setValue(p);
        paintPending();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_ScrollSliderBankOneStep)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A configuration where every scene holds levels and a 100-character
// description, the heaviest list the scene page shows.
void fillAll(zr733_controller_class& c)
{
    for (int s = 0; s < img::sceneCount; ++s) {
        for (int ch = 0; ch < img::channelCount; ++ch)
            c.confData[img::sceneLevel(s, ch)] = u8(s + ch + 1);
        c.sceneDesc[size_t(s)] = QStringLiteral("Scene %1 ").arg(s + 1).leftJustified(100, QLatin1Char('.'));
        put16(c.confData, img::sceneRec(s), 10);
        put16(c.confData, img::sceneRec(s) + 2, u16(20 + s % 50));
    }
}

void BM_BuildScenePage(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    fillAll(c);
    buildShownPages(state, [&](QWidget* frame) { return std::make_unique<ascene_settings_widget>(&c, frame); });
    zr733_controller = nullptr;
}
BENCHMARK(BM_BuildScenePage)->Unit(benchmark::kMillisecond);

// Choosing a scene: levels, times, description and every row's text and colour.
void BM_ChooseScene(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    fillAll(c);
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    if (!showExposed(&page.window, state))
        return;
    int s = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        s = (s + 37) % img::sceneCount;
        slowest.start();
        editor.sceneList->setCurrentCell(s, 0);
        paintPending();
        slowest.stop();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_ChooseScene)->Unit(benchmark::kMillisecond);

// The relabel after a program copy or a file read, with every description
// changed since the last one (changed untimed).
void BM_RelabelScenes(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    fillAll(c);
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    if (!showExposed(&page.window, state))
        return;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int s = 0; s < img::sceneCount; ++s)
            c.sceneDesc[size_t(s)] = QStringLiteral("Scene %1, round %2 ").arg(s + 1).arg(round).leftJustified(100, QLatin1Char('.'));
        state.ResumeTiming();
        editor.relabel();
        paintPending();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_RelabelScenes)->Unit(benchmark::kMillisecond);

void BM_ChooseMask(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    for (int m = 0; m < img::maskCount; ++m)
        c.maskDesc[size_t(m)] = QString(100, QLatin1Char('m'));
    PageWindow page;
    amask_settings_widget editor(&c, &page.window);
    if (!showExposed(&page.window, state))
        return;
    int m = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        m = (m + 37) % img::maskCount;
        slowest.start();
        editor.sceneList->setCurrentCell(m, 0);
        paintPending();
        slowest.stop();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_ChooseMask)->Unit(benchmark::kMillisecond);

// One step of the group value with all 512 channels ticked, on a scene the
// controller plays live (a simulated one, its pauses on the virtual clock,
// so that the figure is the program's own time). The counters give the
// requests each step sends and the bytes of its bulk packets.
void BM_GroupValueLiveStep(benchmark::State& state)
{
    LinkFixture link;
    SimController* sim = link.add(serials::a);
    zr733_controller_class& c = *link.object();
    fillAll(c);
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    if (!showExposed(&page.window, state))
        return;
    c.setConnection(true);
    c.ch_mode(umLive);
    editor.sceneList->setCurrentCell(5, 0);
    editor.selectRadio->setChecked(true);
    editor.executeButton->click();
    editor.sliderEnableBox->setChecked(true);
    editor.groupSlider->spinBox->setValue(100);
    paintPending();
    const qsizetype requestsBefore = sim->requests.size();
    const int scenesBefore = sim->live().scenesTaken;
    bool up = true;
    for (auto _ : state) {
        if (up)
            editor.groupSlider->spinBox->stepUp();
        else
            editor.groupSlider->spinBox->stepDown();
        up = !up;
        paintPending();
    }
    const double n = double(state.iterations());
    state.counters["requests"] = double(sim->requests.size() - requestsBefore) / n;
    state.counters["live_values"] = double(sim->count(reqLiveValue)) / n;
    state.counters["live_scenes"] = double(sim->live().scenesTaken - scenesBefore) / n;
    if (!c.isConnected() || sim->live().output() != QByteArray(reinterpret_cast<const char*>(c.confData + img::sceneLevel(5, 0)), 512))
        state.SkipWithError("the controller does not play the levels set");
    zr733_controller = nullptr;
}
BENCHMARK(BM_GroupValueLiveStep)->Unit(benchmark::kMillisecond);

// The scene page beside a monitoring box on a simulated controller whose
// DMX input carries a ramp.
struct dmx_input_rig
{
    dmx_input_rig()
        : m(3, 1, 0)
    {
        fillAll(*m.o());
        QByteArray input(512, '\0');
        for (int ch = 0; ch < 512; ++ch)
            input[ch] = char(ch * 7);
        m.sim->live().setInput(input);
        editor = std::make_unique<ascene_settings_widget>(m.o(), &page.window);
        editor->setMonitorBox(m.box.get());
    }
    ~dmx_input_rig()
    {
        editor.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    MonitorFixture m;
    PageWindow page;
    std::unique_ptr<ascene_settings_widget> editor;
};

// The output DMX values window of the rig's box, once it is on screen.
bool outputWindowUp(const dmx_input_rig& r)
{
    const pokaz* w = r.m.box->dmxOutWindow;
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

// Checks "Transparently from DMX input" on the shown "Copying" tab and
// waits for the output window it opens; false when none came up.
bool transparencyOn(dmx_input_rig& r)
{
    r.editor->dmxInputBox->setChecked(true);
    if (!waitUntil([&] { return outputWindowUp(r); }))
        return false;
    paintPending();
    return true;
}

// Hides the output window with "Hide monitor window".
void hideOutputWindow(dmx_input_rig& r)
{
    r.editor->hideMonitorBox->setChecked(true);
    paintPending();
}

// Unchecks the group and waits for its paint; false unless the hidden
// window was closed and deleted.
bool transparencyOff(dmx_input_rig& r, const PaintCount& paints)
{
    const int before = paints.count();
    r.editor->dmxInputBox->setChecked(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return waitPainted(paints, before) && !r.m.box->dmxOutWindow && !r.editor->transparencyActive()
        && openMonitorWindows() == 0;
}

// The transparency switched on the shown "Copying" tab, one switch per
// iteration and the way back untimed: on (the request, the output window
// built, its first levels read, the window shown, exposed and painted) or
// off with the window hidden by "Hide monitor window" (the request, the
// window closed and gone, the group painted unchecked).
void BM_DmxInputTransparency(benchmark::State& state, bool on)
{
    dmx_input_rig r;
    PaintCount paints;
    if (!showPainted(&r.page.window, paints, state)
        || !switchTab(r.editor->sceneTabs, r.editor->sceneTabs->indexOf(r.editor->copyPage), paints))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        bool done = false;
        if (on) {
            slowest.start();
            done = transparencyOn(r);
            slowest.stop();
            state.PauseTiming();
            if (done) {
                hideOutputWindow(r);
                done = transparencyOff(r, paints);
            }
            state.ResumeTiming();
        } else {
            state.PauseTiming();
            done = transparencyOn(r);
            hideOutputWindow(r);
            state.ResumeTiming();
            if (done) {
                slowest.start();
                done = transparencyOff(r, paints);
                slowest.stop();
            }
        }
        if (!done) {
            state.SkipWithError("the output window did not come up or did not go");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_DmxInputTransparency, On, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DmxInputTransparency, OffHidden, false)->Unit(benchmark::kMillisecond);

// "Save" of the window's 512 levels into scene 3072, bigger level winning.
void BM_DmxInputSaveScene(benchmark::State& state)
{
    dmx_input_rig r;
    r.editor->dmxInputBox->setChecked(true);
    r.editor->saveAsItem->setValue(img::sceneCount);
    r.editor->combineCombo->setCurrentIndex(1);
    if (!showExposed(&r.page.window, state))
        return;
    for (auto _ : state) {
        r.editor->saveDmxButton->click();
        paintPending();
    }
    benchmark::DoNotOptimize(r.m.o()->confData[img::sceneLevel(img::sceneCount - 1, 511)]);
}
BENCHMARK(BM_DmxInputSaveScene)->Unit(benchmark::kMicrosecond);

} // namespace

// Copying and value sheets on the shown "Copying" tab at their largest:
// every scene copied one place up (the range overlaps its destination),
// every scene copied from a configuration read from another file, and all
// 3072 scenes exported to a value sheet, read from it and imported; each
// followed by what the event loop then runs, the paint included.
namespace {

// Shows the page's window on its "Copying" tab.
bool showCopyingTab(PageWindow& page, ascene_mask_editor& editor, benchmark::State& state)
{
    PaintCount paints;
    if (!showPainted(&page.window, paints, state))
        return false;
    if (!switchTab(editor.sceneTabs, editor.sceneTabs->indexOf(editor.copyPage), paints)) {
        state.SkipWithError("the tab was not painted");
        return false;
    }
    return true;
}

// Another show's configuration file with every scene filled.
QString writeFullShow(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("other.cfg733"));
    zr733_controller_class other;
    fillAll(other);
    other.write_confDataToFile(path, false);
    return path;
}

void BM_CopyAllScenesWithin(benchmark::State& state)
{
    FakePrompt fake;
    zr733_controller_class c;
    fillAll(c);
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    editor.sceneList->setCurrentCell(1, 0);
    editor.copyFrom->setValue(1);
    editor.copyTo->setValue(img::sceneCount);
    if (!showCopyingTab(page, editor, state))
        return;
    int round = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        // Every row's text changes with each copy, as on a first copy.
        state.PauseTiming();
        c.sceneDesc[0] = QStringLiteral("Round %1").arg(++round);
        state.ResumeTiming();
        slowest.start();
        editor.copyScene();
        paintPending();
        slowest.stop();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_CopyAllScenesWithin)->Unit(benchmark::kMillisecond);

void BM_CopyAllScenesFromFile(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    const QString path = writeFullShow(dir);
    zr733_controller_class c;
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    editor.altFileEdit->setText(path);
    editor.readFile();
    editor.altCopyFrom->setValue(1);
    editor.altCopyTo->setValue(img::sceneCount);
    if (!showCopyingTab(page, editor, state))
        return;
    int round = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        // Every row's text and colour changes with each copy.
        state.PauseTiming();
        c.ClearConfig(clrScenes);
        for (QString& d : c.sceneDesc)
            d = QStringLiteral("Round %1").arg(++round);
        editor.refresh();
        paintPending();
        state.ResumeTiming();
        slowest.start();
        editor.copyAltScene();
        paintPending();
        slowest.stop();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_CopyAllScenesFromFile)->Unit(benchmark::kMillisecond);

// Opening another configuration file: the temporary configuration is built
// once and refilled by each read.
void BM_OpenOtherFile(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    const QString path = writeFullShow(dir);
    zr733_controller_class c;
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    editor.altFileEdit->setText(path);
    if (!showCopyingTab(page, editor, state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        editor.readFile();
        paintPending();
        slowest.stop();
        fake.clear();
    }
    if (!editor.tmpDev)
        state.SkipWithError("the file did not load");
    zr733_controller = nullptr;
}
BENCHMARK(BM_OpenOtherFile)->Unit(benchmark::kMillisecond);

void BM_ExportSheet3072(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    zr733_controller_class c;
    fillAll(c);
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    editor.exportRadio->click();
    editor.impExpFileEdit->setText(dir.filePath(QStringLiteral("all.dmx")));
    editor.chooseFile();
    editor.impExpFrom->setValue(1);
    editor.impExpTo->setValue(img::sceneCount);
    if (!showCopyingTab(page, editor, state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        fake.answers << 0; // "Yes!"
        slowest.start();
        editor.migrate();
        paintPending();
        slowest.stop();
        fake.clear();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_ExportSheet3072)->Unit(benchmark::kMillisecond);

void BM_ChooseAndImportSheet3072(benchmark::State& state)
{
    FakePrompt fake;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.dmx"));
    {
        zr733_controller_class other;
        fillAll(other);
        dmx_sheet_writer(DmxSheetKind::Scenes, other).save(path, 1, img::sceneCount);
    }
    zr733_controller_class c;
    PageWindow page;
    ascene_settings_widget editor(&c, &page.window);
    editor.impExpFileEdit->setText(path);
    if (!showCopyingTab(page, editor, state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        editor.chooseFile();
        editor.migrate();
        paintPending();
        slowest.stop();
        fake.clear();
    }
    zr733_controller = nullptr;
}
BENCHMARK(BM_ChooseAndImportSheet3072)->Unit(benchmark::kMillisecond);

} // namespace
