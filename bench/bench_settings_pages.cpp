// Cost of the controller settings pages at their largest, as the user waits
// for it: each page built and coming into sight on a shown window, its
// refresh from a changed configuration while it is shown, and its slowest
// single edit (for the descriptions browser: choosing the 3072 scenes), each
// followed by its paint. The benchmarks whose names end in "ModelOnly" time
// the work on the configuration alone, with no page shown.

#include "bench/shown_window.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/settings/active_scene_generator.h"
#include "editors/settings/as_conf_delegate.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "editors/settings/asettings_clock_widget.h"
#include "editors/settings/asettings_descs_widget.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "editors/settings/asettings_inputs_widget.h"
#include "editors/settings/asettings_ired_tab.h"
#include "editors/settings/rcu_settings_file.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The run's configuration object with every button used and described at
// full length, so that every description cell is elided.
class full_remote_control
{
public:
    full_remote_control()
    {
        zr733_controller = &c;
        c.rcAddress = 7;
        for (int k = 0; k < 64; ++k) {
            c.rcKeyCodes[k] = u8(k);
            c.rcKeyDesc[size_t(k)] = QStringLiteral("Button %1 ").arg(k).repeated(10).left(100);
        }
    }
    ~full_remote_control() { zr733_controller = nullptr; }
    FakePrompt fake;
    zr733_controller_class c;
};

void BM_RcPageBuild(benchmark::State& state)
{
    full_remote_control rc;
    buildShownPages(state, [](QWidget* frame) { return filling(frame, std::make_unique<asettings_ired_tab>(frame)); });
}
BENCHMARK(BM_RcPageBuild)->Unit(benchmark::kMillisecond);

// Every button's description changed (untimed), then the shown page
// refreshed and painted, as after a file read.
void BM_RcPageRefresh(benchmark::State& state)
{
    full_remote_control rc;
    PageWindow tab;
    asettings_ired_tab page(&tab.window);
    page.resize(tab.window.size());
    refreshShown(
        state, &tab.window,
        [&](int round) {
            for (int k = 0; k < 64; ++k)
                rc.c.rcKeyDesc[size_t(k)]
                    = QStringLiteral("Button %1 round %2 ").arg(k).arg(round).repeated(6).left(100);
        },
        [&] { page.refreshPage(); });
}
BENCHMARK(BM_RcPageRefresh)->Unit(benchmark::kMillisecond);

// "Set" of the selected button: the store and the whole table redrawn.
void BM_RcSetCode(benchmark::State& state)
{
    full_remote_control rc;
    asettings_ired_tab page;
    page.table->setCurrentIndex(page.model->index(40, 0));
    page.resize(845, 675);
    if (!showExposed(&page, state))
        return;
    for (auto _ : state) {
        page.setCodeButton->click();
        paintPending();
    }
}
BENCHMARK(BM_RcSetCode)->Unit(benchmark::kMillisecond);

// A settings file with all 64 buttons written and read back.
void BM_RcuFileWriteRead(benchmark::State& state)
{
    full_remote_control rc;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.rcu"));
    rcu_settings settings;
    settings.address = rc.c.rcAddress;
    std::copy(std::begin(rc.c.rcKeyCodes), std::end(rc.c.rcKeyCodes), settings.codes.begin());
    settings.descriptions = rc.c.rcKeyDesc;
    for (auto _ : state) {
        writeRcuFile(path, settings);
        rcu_settings back;
        readRcuFile(path, back, nullptr);
        benchmark::DoNotOptimize(back.codes.data());
    }
}
BENCHMARK(BM_RcuFileWriteRead)->Unit(benchmark::kMillisecond);

// Active scenes at their largest: all 24 sectors set, 768 scenes and 2624
// actions generated.
class full_active_scenes
{
public:
    full_active_scenes()
    {
        zr733_controller = &c;
        put16(c.confData, img::asFirstScene, 0);
        put16(c.confData, img::asFirstEvent, 5);
        put16(c.confData, img::asControlChannel, 3);
        // Fade times given, as Apply asks for them.
        put16(c.confData, img::asFadeUp, 10);
        put16(c.confData, img::asFadeDown, 20);
        for (int s = 0; s < 24; ++s) {
            put16(c.confData, img::asSector(s), u16(21 * s));
            put16(c.confData, img::asSector(s) + 2, u16(21 * s + 20));
        }
    }
    ~full_active_scenes() { zr733_controller = nullptr; }
    FakePrompt fake;
    zr733_controller_class c;
};

void BM_AsPageBuild(benchmark::State& state)
{
    full_active_scenes as;
    buildShownPages(state, [](QWidget* frame) { return filling(frame, std::make_unique<as_conf_widget>(frame)); });
}
BENCHMARK(BM_AsPageBuild)->Unit(benchmark::kMillisecond);

// Every sector's bounds moved by one (untimed), then the shown page
// refreshed and painted.
void BM_AsPageRefresh(benchmark::State& state)
{
    full_active_scenes as;
    PageWindow tab;
    as_conf_widget page(&tab.window);
    page.resize(tab.window.size());
    refreshShown(
        state, &tab.window,
        [&](int round) {
            for (int s = 0; s < 24; ++s) {
                put16(as.c.confData, img::asSector(s), u16(21 * s + round % 2));
                put16(as.c.confData, img::asSector(s) + 2, u16(21 * s + 20 - round % 2));
            }
        },
        [&] { page.refresh(); });
}
BENCHMARK(BM_AsPageRefresh)->Unit(benchmark::kMillisecond);

// One bound typed into the sector table of the shown page: the cell's
// editor opened and given the number (untimed), then Enter: the bound
// stored, the editor closed and the page redrawn.
void BM_AsBoundEdit(benchmark::State& state)
{
    full_active_scenes as;
    PageWindow tab;
    as_conf_widget page(&tab.window);
    page.resize(tab.window.size());
    PaintCount paints;
    if (!showPainted(&tab.window, paints, state))
        return;
    const QModelIndex index = page.sectorTable->model()->index(23, 2);
    int v = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        state.PauseTiming();
        page.sectorTable->setCurrentIndex(index);
        page.sectorTable->edit(index);
        auto* box = page.sectorTable->viewport()->findChild<QSpinBox*>();
        if (!box) {
            state.SkipWithError("the cell's editor did not open");
            break;
        }
        box->setValue(500 + (v++ % 12));
        paintPending();
        state.ResumeTiming();
        slowest.start();
        const int before = paints.count();
        QTest::keyClick(box, Qt::Key_Return);
        if (!waitPainted(paints, before)) {
            state.SkipWithError("the page was not painted");
            break;
        }
        slowest.stop();
    }
}
BENCHMARK(BM_AsBoundEdit)->Unit(benchmark::kMillisecond);

// "Apply" on the shown page with every sector set, over lists it filled
// before, and what the event loop then runs.
void BM_AsApply(benchmark::State& state)
{
    full_active_scenes as;
    PageWindow tab;
    as_conf_widget page(&tab.window);
    page.resize(tab.window.size());
    page.setChecked(true);
    if (!showExposed(&tab.window, state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        page.applyActiveScenes();
        paintPending();
        slowest.stop();
    }
}
BENCHMARK(BM_AsApply)->Unit(benchmark::kMillisecond);

// The level sets composed from the scenes, work no page shows by itself.
void BM_AsCompose_Unshown(benchmark::State& state)
{
    full_active_scenes as;
    as_conf_widget page(nullptr);
    for (auto _ : state)
        page.composeCompoundScens();
}
BENCHMARK(BM_AsCompose_Unshown)->Unit(benchmark::kMillisecond);

// The compound scenes editor with every sector set: building it, choosing
// another level set, one level edited, one step of the bank's scroll bar.
void BM_AsEditBuild(benchmark::State& state)
{
    full_active_scenes as;
    buildShownPages(state, [](QWidget* frame) { return std::make_unique<as_edit_widget>(frame); });
}
BENCHMARK(BM_AsEditBuild)->Unit(benchmark::kMillisecond);

void BM_AsEditChooseRange(benchmark::State& state)
{
    full_active_scenes as;
    PageWindow tab;
    as_edit_widget page(&tab.window);
    if (!showExposed(&tab.window, state))
        return;
    int k = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        page.rangeTable->setCurrentCell(k % 16, (k / 16) % 2);
        paintPending();
        slowest.stop();
        ++k;
    }
}
BENCHMARK(BM_AsEditChooseRange)->Unit(benchmark::kMillisecond);

void BM_AsEditOneLevel(benchmark::State& state)
{
    full_active_scenes as;
    PageWindow tab;
    as_edit_widget page(&tab.window);
    page.rangeChanged(15, 1);
    if (!showExposed(&tab.window, state))
        return;
    int v = 0;
    for (auto _ : state) {
        page.sliderBank->strips[4]->slider->setValue(++v % 256);
        paintPending();
    }
}
BENCHMARK(BM_AsEditOneLevel)->Unit(benchmark::kMillisecond);

void BM_AsEditScroll(benchmark::State& state)
{
    full_active_scenes as;
    PageWindow tab;
    as_edit_widget page(&tab.window);
    if (!showExposed(&tab.window, state))
        return;
    int v = 0;
    for (auto _ : state) {
        page.sliderBank->scrollBar->setValue(++v % 503);
        paintPending();
    }
}
BENCHMARK(BM_AsEditScroll)->Unit(benchmark::kMillisecond);

// A configuration whose 3072 scene descriptions are all set, for the
// descriptions browser and the clock page.
struct Configuration
{
    zr733_controller_class o;
    Configuration()
    {
        zr733_controller = &o;
        for (size_t i = 0; i < o.sceneDesc.size(); ++i)
            o.sceneDesc[i] = QStringLiteral("Scene %1, front wash and back light").arg(i + 1);
    }
    ~Configuration() { zr733_controller = nullptr; }
};

void BM_DescriptionsBuild(benchmark::State& state)
{
    Configuration c;
    buildShownPages(
        state, [](QWidget* frame) { return filling(frame, std::make_unique<asettings_descs_widget>(frame)); });
}
BENCHMARK(BM_DescriptionsBuild)->Unit(benchmark::kMillisecond);

void BM_DescriptionsChooseScenes(benchmark::State& state)
{
    Configuration c;
    PageWindow tab;
    asettings_descs_widget page(&tab.window);
    if (!showExposed(&tab.window, state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        page.categoryCombo->setCurrentIndex(4);
        paintPending();
        slowest.stop();
        state.PauseTiming();
        page.categoryCombo->setCurrentIndex(0);
        paintPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DescriptionsChooseScenes)->Unit(benchmark::kMillisecond);

// The 3072 scenes' descriptions changed (untimed), then the shown list
// filled again and painted.
void BM_DescriptionsFillScenes(benchmark::State& state)
{
    Configuration c;
    PageWindow tab;
    asettings_descs_widget page(&tab.window);
    page.resize(tab.window.size());
    page.categoryCombo->setCurrentIndex(4);
    refreshShown(
        state, &tab.window,
        [&](int round) {
            for (size_t i = 0; i < c.o.sceneDesc.size(); ++i)
                c.o.sceneDesc[i] = QStringLiteral("Scene %1, round %2 of the wash").arg(i + 1).arg(round);
        },
        [&] { page.fillTable(); });
}
BENCHMARK(BM_DescriptionsFillScenes)->Unit(benchmark::kMillisecond);

void BM_ClockPageBuildAndRefresh(benchmark::State& state)
{
    Configuration c;
    buildShownPages(state, [](QWidget* frame) {
        auto page = filling(frame, std::make_unique<asettings_clock_widget>(frame));
        page->refreshPage();
        return page;
    });
}
BENCHMARK(BM_ClockPageBuildAndRefresh)->Unit(benchmark::kMillisecond);

// The DMX input page with a control channel and half the channels allowed.
class dmx_input
{
public:
    dmx_input()
    {
        zr733_controller = &c;
        put16(c.confData, img::asControlChannel, 40);
        for (int w = 0; w < 16; ++w)
            put32(c.confData, img::dmxInMask + 4u * u32(w), 0xAAAAAAAAu);
    }
    ~dmx_input() { zr733_controller = nullptr; }
    FakePrompt fake;
    zr733_controller_class c;
};

void BM_DmxInBuild(benchmark::State& state)
{
    dmx_input in;
    buildShownPages(
        state, [](QWidget* frame) { return filling(frame, std::make_unique<asettings_dmx_in_widget>(frame)); });
}
BENCHMARK(BM_DmxInBuild)->Unit(benchmark::kMillisecond);

// Every channel's box turned over in the configuration (untimed), then the
// shown page refreshed and painted.
void BM_DmxInRefresh(benchmark::State& state)
{
    dmx_input in;
    PageWindow tab;
    asettings_dmx_in_widget page(&tab.window);
    page.resize(tab.window.size());
    refreshShown(
        state, &tab.window,
        [&](int round) {
            for (int w = 0; w < 16; ++w)
                put32(in.c.confData, img::dmxInMask + 4u * u32(w), round % 2 ? 0x55555555u : 0xAAAAAAAAu);
        },
        [&] { page.refreshPage(); });
}
BENCHMARK(BM_DmxInRefresh)->Unit(benchmark::kMillisecond);

// The page coming into sight on its tab: refreshed and painted.
void BM_DmxInShown(benchmark::State& state)
{
    dmx_input in;
    PageWindow tab;
    QWidget* other = new QWidget(&tab.window);
    other->resize(845, 675);
    asettings_dmx_in_widget page(&tab.window);
    page.resize(845, 675);
    if (!showExposed(&tab.window, state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        page.hide();
        paintPending();
        state.ResumeTiming();
        page.refreshPage();
        page.show();
        paintPending();
    }
}
BENCHMARK(BM_DmxInShown)->Unit(benchmark::kMillisecond);

// "Execute!" inverting all 512 boxes, each writing its bit.
void BM_DmxInInvertAll(benchmark::State& state)
{
    dmx_input in;
    PageWindow tab;
    asettings_dmx_in_widget page(&tab.window);
    page.resize(845, 675);
    page.invertRadio->setChecked(true);
    if (!showExposed(&tab.window, state))
        return;
    for (auto _ : state) {
        page.executeButton->click();
        paintPending();
    }
}
BENCHMARK(BM_DmxInInvertAll)->Unit(benchmark::kMillisecond);

void BM_InputsBuildAndRefresh(benchmark::State& state)
{
    dmx_input in;
    buildShownPages(state, [](QWidget* frame) {
        auto page = filling(frame, std::make_unique<asettings_inputs_widget>(frame));
        page->refreshPage();
        return page;
    });
}
BENCHMARK(BM_InputsBuildAndRefresh)->Unit(benchmark::kMillisecond);

// The DMX output settings at 512 channels, every record different.
struct full_dmx_output
{
    full_dmx_output()
    {
        zr733_controller = &c;
        for (int ch = 0; ch < 512; ++ch) {
            u8* r = c.confData + img::dmxOutRec(ch);
            r[0] = u8(ch % 100);
            r[1] = u8(150 + ch % 100);
            r[2] = ch % 3 ? 0xFF : u8(10 + ch % 40);
            r[3] = ch % 3 ? u8(ch % 2) : u8(100 + ch % 100);
        }
        holder.resize(850, 650);
    }
    ~full_dmx_output() { zr733_controller = nullptr; }
    FakePrompt fake;
    zr733_controller_class c;
    QWidget holder;
};

void BM_DmxOutBuild(benchmark::State& state)
{
    full_dmx_output d;
    buildShownPages(
        state, [](QWidget* frame) { return std::make_unique<asettings_dmx_widget>(frame); }, 850, 650);
}
BENCHMARK(BM_DmxOutBuild)->Unit(benchmark::kMillisecond);

// Every channel's record changed (untimed), then the shown page refreshed
// and painted.
void BM_DmxOutRefresh(benchmark::State& state)
{
    full_dmx_output d;
    asettings_dmx_widget page(&d.holder);
    refreshShown(
        state, &d.holder,
        [&](int round) {
            for (int ch = 0; ch < 512; ++ch) {
                u8* r = d.c.confData + img::dmxOutRec(ch);
                r[0] = u8((ch + round) % 100);
                r[1] = u8(150 + (ch + round) % 100);
            }
        },
        [&] { page.refreshPage(); });
}
BENCHMARK(BM_DmxOutRefresh)->Unit(benchmark::kMillisecond);

// Choosing a channel in the list: label, form and its record shown.
void BM_DmxOutChooseChannel(benchmark::State& state)
{
    full_dmx_output d;
    asettings_dmx_widget page(&d.holder);
    if (!showExposed(&d.holder, state))
        return;
    int ch = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        ch = (ch + 37) % 512;
        slowest.start();
        page.channelList->setCurrentIndex(page.model->index(ch, 0));
        paintPending();
        slowest.stop();
    }
}
BENCHMARK(BM_DmxOutChooseChannel)->Unit(benchmark::kMicrosecond);

// One edit of the shown channel: its minimum, stored and its row redrawn.
void BM_DmxOutEditMinimum(benchmark::State& state)
{
    full_dmx_output d;
    asettings_dmx_widget page(&d.holder);
    page.channelList->setCurrentIndex(page.model->index(300, 0));
    if (!showExposed(&d.holder, state))
        return;
    int v = 0;
    for (auto _ : state) {
        v = (v + 1) % 100;
        page.setWidget->spinBoxMin->setValue(v);
        paintPending();
    }
}
BENCHMARK(BM_DmxOutEditMinimum)->Unit(benchmark::kMicrosecond);

// The slowest edit: the channel count, 511 and 512 in turn (rows, image and
// every summary anew).
void BM_DmxOutChannelCount(benchmark::State& state)
{
    full_dmx_output d;
    asettings_dmx_widget page(&d.holder);
    if (!showExposed(&d.holder, state))
        return;
    int n = 512;
    for (auto _ : state) {
        n = n == 512 ? 511 : 512;
        page.setWidget->spinChnlMax->setValue(n);
        paintPending();
    }
}
BENCHMARK(BM_DmxOutChannelCount)->Unit(benchmark::kMillisecond);

} // namespace
