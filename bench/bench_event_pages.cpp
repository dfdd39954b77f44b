// The events pages at their largest: every event described and holding
// actions. Building each page, and choosing an event (its row list rebuilt
// and its action table filled), which must stay well inside a frame. The
// pages are shown and every action is followed by its paint; a page built
// is built on a window already shown and timed until it is painted.

#include "bench/shown_window.h"
#include "editors/events/aevents_clock_set_widget.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/events/stl_widget.h"
#include "model/zr733_controller_class.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
// A page on a window of its own at the size the main window gives it.
bool showPage(QWidget& page, benchmark::State& state)
{
    page.resize(845, 675);
    return showExposed(&page, state);
}

constexpr int busyActions = 200; // actions of the events the benchmarks choose

// The run's configuration with every event described, two actions on each
// and many on the events chosen; built once.
zr733_controller_class* fullConfiguration()
{
    static std::unique_ptr<zr733_controller_class> object;
    if (object)
        return object.get();
    object = std::make_unique<zr733_controller_class>();
    zr733_controller = object.get();
    action_table& t = object->actionTable;
    for (int e = 0; e < evCount; ++e) {
        object->eventDesc[size_t(e)] = QStringLiteral("Event %1 described at the length a long description has").arg(e);
        const int actions = (e % 16 == 0) ? busyActions : 2;
        for (int k = 0; k < actions; ++k) {
            const int i = t.appendAction(e);
            t.setType(e, i, k % 10);
            t.setOperation(e, i, 4);
            t.setNumber(e, i, k % 68);
            t.setDayLimits(e, i, 48, 120);
            const u32 words[4] = { 0xFFFFFFF2u, 0xFFFFFFFFu, 0x8FFFFFFFu, 0xFFFFFFFFu };
            t.setStateLimits(e, i, 0xF8, words);
        }
    }
    for (int i = 0; i < img::inputCount; ++i)
        object->inputDesc[size_t(i)] = QStringLiteral("Input %1").arg(i);
    for (int k = 0; k < img::rcKeyCount; ++k)
        object->rcKeyCodes[k] = u8(k);
    // Every timer set, the sun events on, a control channel and phase channels.
    for (int k = 2; k < img::timerCount; ++k)
        object->timers[size_t(k)] = timer_rec { u16(evTimer + k), 0x26, 0x12, 0x24, 5, 0x18, 0x30 };
    put16(object->confData, img::sunDelays, 0x0302);
    put16(object->confData, img::asControlChannel, 7);
    put32(object->confData, img::dmxInMask, 0xFFFF0000u);
    // Every delay timed and started, every other one owned by a sequence.
    for (int d = 0; d < img::delayCount; ++d) {
        put32(object->confData, img::delayRec(d), (d % 2 ? 0xFFFu : u32(d % 128)) << 20 | u32(10 * d + 1));
        object->startedDelays.append(u16(d));
    }
    return object.get();
}

template <class Page> void buildPage(benchmark::State& state)
{
    fullConfiguration();
    buildShownPages(state, [](QWidget* frame) { return filling(frame, std::make_unique<Page>(frame)); });
}
BENCHMARK_TEMPLATE(buildPage, aevents_inputs_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildPage, aevents_vkeys_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildPage, aevents_ired_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildPage, aevents_dmx_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(buildPage, aevents_clock_widget)->Unit(benchmark::kMillisecond);

// The DMX output page listing all 512 channels.
void buildDmxOutPage(benchmark::State& state)
{
    fullConfiguration();
    buildShownPages(state, [](QWidget* frame) {
        auto page = filling(frame, std::make_unique<aevents_dmxout_widget>(frame));
        page->setChannels(1, 512);
        page->refreshPage();
        return page;
    });
}
BENCHMARK(buildDmxOutPage)->Unit(benchmark::kMillisecond);

// Choosing alternately two events of 200 actions each on a page.
template <class Page> void chooseEvent(benchmark::State& state)
{
    fullConfiguration();
    Page page(nullptr);
    if (!showPage(page, state))
        return;
    const int rows[2] = { 16, 32 };
    int k = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        page.eventList->setCurrentCell(rows[k ^= 1], 0);
        paintPending();
        slowest.stop();
    }
    state.counters["actions"] = page.actionPane->table->rowCount();
}
BENCHMARK_TEMPLATE(chooseEvent, aevents_vkeys_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(chooseEvent, aevents_ired_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(chooseEvent, aevents_inputs_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(chooseEvent, aevents_dmx_widget)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(chooseEvent, aevents_clock_widget)->Unit(benchmark::kMillisecond);

void chooseDmxOutEvent(benchmark::State& state)
{
    fullConfiguration();
    aevents_dmxout_widget page(nullptr);
    page.setChannels(1, 512);
    page.refreshPage();
    if (!showPage(page, state))
        return;
    const int rows[2] = { 16, 32 };
    int k = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        page.eventList->setCurrentCell(rows[k ^= 1], 0);
        paintPending();
        slowest.stop();
    }
    state.counters["actions"] = page.actionPane->table->rowCount();
}
BENCHMARK(chooseDmxOutEvent)->Unit(benchmark::kMillisecond);

// The generation range halved under a current row past the new end, and
// restored: the list resized and rebuilt, the last row's event chosen.
void moveDmxOutRange(benchmark::State& state)
{
    fullConfiguration();
    aevents_dmxout_widget page(nullptr);
    page.setChannels(1, 512);
    page.refreshPage();
    if (!showPage(page, state))
        return;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (k ^= 1)
            page.eventList->setCurrentCell(1000, 0);
        paintPending();
        state.ResumeTiming();
        page.setChannels(1, k ? 256 : 512);
        page.refreshPage();
        paintPending();
    }
}
BENCHMARK(moveDmxOutRange)->Unit(benchmark::kMillisecond);

// One pattern edit on a timer: the record written, its row's text redrawn.
void editTimerPattern(benchmark::State& state)
{
    fullConfiguration();
    aevents_clock_widget page(nullptr);
    page.eventList->setCurrentCell(16, 0);
    if (!showPage(page, state))
        return;
    int hour = 0;
    for (auto _ : state) {
        page.patternEditor->spinBoxHour->setValue(hour = (hour + 1) % 24);
        paintPending();
    }
}
BENCHMARK(editTimerPattern)->Unit(benchmark::kMillisecond);

// One sun delay change: stored, and the whole list of 1024 timers refilled.
void editSunDelay(benchmark::State& state)
{
    fullConfiguration();
    aevents_clock_widget page(nullptr);
    if (!showPage(page, state))
        return;
    int minutes = 0;
    for (auto _ : state) {
        page.sunDelayBox->setValue(minutes = (minutes + 5) % 240);
        paintPending();
    }
}
BENCHMARK(editSunDelay)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(chooseEvent, aevents_dlyd_widget)->Unit(benchmark::kMillisecond);

// The delays page alone: building it with its 512 delays, and the reload
// every action edit anywhere asks of it.
void buildDelaysPage(benchmark::State& state)
{
    fullConfiguration();
    buildShownPages(state, [](QWidget* frame) { return filling(frame, std::make_unique<aevents_dlyd_widget>(frame)); });
}
BENCHMARK(buildDelaysPage)->Unit(benchmark::kMillisecond);

void refreshDelaysPage(benchmark::State& state)
{
    fullConfiguration();
    aevents_dlyd_widget delays(nullptr);
    if (!showPage(delays, state))
        return;
    for (auto _ : state) {
        delays.refresh();
        paintPending();
    }
}
BENCHMARK(refreshDelaysPage)->Unit(benchmark::kMillisecond);

// Adding one action to an event of 200 and showing it.
void addAction(benchmark::State& state)
{
    fullConfiguration();
    aevents_conf_widget pane(3, nullptr);
    pane.setEvent(evVirtual + 16);
    if (!showPage(pane, state))
        return;
    for (auto _ : state) {
        pane.pushButton_addClicked(false);
        paintPending();
        state.PauseTiming();
        const int last = zr733_controller->actionTable.count(evVirtual + 16) - 1;
        zr733_controller->actionTable.removeAction(evVirtual + 16, last);
        state.ResumeTiming();
    }
}
BENCHMARK(addAction)->Unit(benchmark::kMillisecond);
// One cell edit on an event of 200 actions: the view opens the cell's
// editor and fills it from the action, the choice is committed through the
// edit rules, the table re-reads the event and the editor closes.
QWidget* openCell(aevents_tableview_widget* t, int row, int column)
{
    QTableWidgetItem* cell = t->item(row, column);
    t->setCurrentItem(cell);
    t->editItem(cell);
    return t->indexWidget(t->model()->index(row, column));
}

void commitCell(aevents_tableview_widget* t, QWidget* editor)
{
    emit t->itemDelegate()->commitData(editor);
    emit t->itemDelegate()->closeEditor(editor);
}

// Choosing another item of a combo box cell: the operation of a scene
// (column 2) or the type (column 0), alternately.
void editCell(benchmark::State& state)
{
    fullConfiguration();
    const int column = int(state.range(0));
    aevents_conf_widget pane(3, nullptr);
    pane.setEvent(evVirtual + 16);
    const int row = 100; // a Scene, Off
    if (!showPage(pane, state))
        return;
    pane.table->scrollTo(pane.table->model()->index(row, 0));
    int k = 0;
    for (auto _ : state) {
        auto* box = qobject_cast<QComboBox*>(openCell(pane.table, row, column));
        box->setCurrentIndex(column == 0 ? (k ^= 1) : 2 + (k ^= 1)); // Scene/Program, Freeze/Unfreeze
        commitCell(pane.table, box);
        paintPending();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["actions"] = pane.table->rowCount();
}
BENCHMARK(editCell)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

// The state limits window: built with its 68 states, loaded, "Set".
void editStateLimits(benchmark::State& state)
{
    fullConfiguration();
    aevents_conf_widget pane(3, nullptr);
    pane.setEvent(evVirtual + 16);
    if (!showPage(pane, state))
        return;
    pane.table->scrollTo(pane.table->model()->index(100, 0));
    for (auto _ : state) {
        auto* window = qobject_cast<StL_widget*>(openCell(pane.table, 100, 4));
        window->pbSet->click();
        paintPending();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(editStateLimits)->Unit(benchmark::kMillisecond);
} // namespace
