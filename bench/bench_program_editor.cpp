// The program editor page at full size: building it, choosing a program of
// 999 steps (the step table filled and the running time summed), and one
// cell edit, one insert and one paste of 100 steps into a program of 900
// steps, each with the table re-rendered; copies of programs as large as
// the controller's memory takes, within the configuration and from a file. The sequences page with all 128
// sequences built from the 512 delays, one of them 384 steps long: building
// it, choosing a sequence, and one step more or less, inserted or deleted.
// The pages are shown and every action is followed by its paint.

#include "bench/shown_window.h"
#include "editors/programs/aprogram_conf_delegate.h"
#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/programs/aseq_conf_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct Page
{
    FakePrompt fake;
    zr733_controller_class c;
    QWidget page;
    std::unique_ptr<aprogram_settings_widget> ed;

    Page()
    {
        zr733_controller = &c;
        page.resize(845, 675);
        for (int p = 0; p < 512; ++p)
            c.programDesc[size_t(p)] = QStringLiteral("Program number %1 of the show").arg(p + 1);
    }
    ~Page()
    {
        ed.reset();
        zr733_controller = nullptr;
    }
    void program(int p, int steps)
    {
        c.programList.setStepCount(unsigned(p), steps);
        for (int i = 0; i < steps; ++i) {
            c.programList.setScene(p, i, u16(i % img::sceneCount));
            c.programList.setRiseTime(p, i, QTime(0, 0, i % 60, 100 * (i % 10)));
            c.programList.setLastTime(p, i, QTime(0, 0, 1 + i % 50));
            c.programList.setEvent(p, i, u16(i % 3 ? 0xFFFF : 1024 + i));
        }
    }
    void build() { ed = std::make_unique<aprogram_settings_widget>(&c, &page); }
    bool show(benchmark::State& state) { return showExposed(&page, state); }
    aprogram_conf_widget* table() { return ed->stepTable; }
};

// The page built on a window already shown, and painted with the first
// program's 999 steps.
void BM_BuildProgramEditor(benchmark::State& state)
{
    Page p;
    p.program(0, 999);
    buildShownPages(state, [&](QWidget* frame) { return std::make_unique<aprogram_settings_widget>(&p.c, frame); });
}
BENCHMARK(BM_BuildProgramEditor)->Unit(benchmark::kMillisecond);

void BM_ChooseProgramOf999Steps(benchmark::State& state)
{
    Page p;
    p.program(0, 999);
    p.program(1, 999);
    p.build();
    if (!p.show(state))
        return;
    int next = 1;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        p.ed->programTable->setCurrentCell(next, 0);
        paintPending();
        slowest.stop();
        next = 1 - next;
    }
    if (p.table()->model()->rowCount() != 999)
        state.SkipWithError("the step table must hold the program's 999 steps");
}
BENCHMARK(BM_ChooseProgramOf999Steps)->Unit(benchmark::kMillisecond);

void BM_StepCellEditIn900(benchmark::State& state)
{
    Page p;
    p.program(0, 900);
    p.build();
    if (!p.show(state))
        return;
    aprogram_conf_widget* t = p.table();
    t->scrollTo(t->model()->index(450, 0));
    const QModelIndex index = t->model()->index(450, aprogram_conf_widget::colScene);
    int scene = 1;
    for (auto _ : state) {
        QWidget* editor = t->delegate->createEditor(t->viewport(), QStyleOptionViewItem(), index);
        t->delegate->setEditorData(editor, index);
        static_cast<QSpinBox*>(editor)->setValue(scene = scene % 3000 + 1);
        t->delegate->setModelData(editor, t->model(), index);
        delete editor;
        paintPending();
    }
}
BENCHMARK(BM_StepCellEditIn900)->Unit(benchmark::kMillisecond);

void BM_InsertStepIn900(benchmark::State& state)
{
    Page p;
    p.program(0, 900);
    p.build();
    if (!p.show(state))
        return;
    aprogram_conf_widget* t = p.table();
    t->setCurrentIndex(t->model()->index(10, 0));
    for (auto _ : state) {
        t->insertStep();
        paintPending();
        state.PauseTiming();
        p.c.programList.removeStep(0, 10);
        p.ed->sceneCountChange(900);
        t->setCurrentIndex(t->model()->index(10, 0));
        paintPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertStepIn900)->Unit(benchmark::kMillisecond);

void BM_Paste100StepsInto900(benchmark::State& state)
{
    Page p;
    p.program(0, 900);
    p.build();
    aprogram_conf_widget* t = p.table();
    for (int r = 100; r < 200; ++r)
        t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t->copyStep();
    t->clearSelection();
    if (!p.show(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        t->setCurrentIndex(t->model()->index(5, 0));
        p.fake.answers << 1; // "Yes!": the program holds at most 999 steps
        state.ResumeTiming();
        t->pasteStep();
        paintPending();
        state.PauseTiming();
        for (int k = 0; k < 99; ++k)
            p.c.programList.removeStep(0, 5);
        p.ed->sceneCountChange(900);
        paintPending();
        state.ResumeTiming();
    }
    if (t->stepClipboard.size() != 100)
        state.SkipWithError("the clipboard must hold 100 steps");
}
BENCHMARK(BM_Paste100StepsInto900)->Unit(benchmark::kMillisecond);

// Copying at the most the 8192 step records hold: four programs of 999 steps
// on 999 scenes copied with their scenes into the pool (a second copy of
// each), and 255 programs of 16 steps copied onto the 255 after them.
void BM_CopyFourProgramsOf999Steps(benchmark::State& state)
{
    Page p;
    for (int k = 0; k < 4; ++k)
        p.program(k, 999);
    p.build();
    p.ed->programTable->setCurrentCell(10, 0);
    p.ed->copyToBox->setValue(4);
    p.ed->scenePoolBox->setValue(2001);
    if (!p.show(state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        p.ed->copyPgm();
        paintPending();
        slowest.stop();
    }
    if (p.c.programList.stepCount(13) != 999 || p.c.programList.scene(13, 998) != 2000 + 998)
        state.SkipWithError("the copy did not take place");
}
BENCHMARK(BM_CopyFourProgramsOf999Steps)->Unit(benchmark::kMillisecond);

void BM_Copy255Programs(benchmark::State& state)
{
    Page p;
    for (int k = 0; k < 255; ++k)
        p.program(k, 16);
    p.build();
    p.ed->programTable->setCurrentCell(255, 0);
    p.ed->copyToBox->setValue(255);
    p.ed->noScenesBox->setChecked(true);
    if (!p.show(state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        p.ed->copyPgm();
        paintPending();
        slowest.stop();
    }
    if (p.c.programList.stepCount(509) != 16)
        state.SkipWithError("the copy did not take place");
}
BENCHMARK(BM_Copy255Programs)->Unit(benchmark::kMillisecond);

// Eight programs of 999 steps copied out of another configuration file
// already open, with their scenes.
void BM_CopyEightProgramsFromFile(benchmark::State& state)
{
    Page p;
    QTemporaryDir dir;
    const QString path = dir.filePath("other.cfg733");
    {
        zr733_controller_class other;
        zr733_controller = &other;
        for (int k = 0; k < 8; ++k) {
            other.programList.setStepCount(unsigned(k), 999);
            for (int i = 0; i < 999; ++i)
                other.programList.setScene(k, i, u16((k * 999 + i) % 2000));
        }
        other.write_confDataToFile(path, false);
        zr733_controller = &p.c;
    }
    p.build();
    p.ed->fileEdit->setText(path);
    p.ed->readFile();
    p.ed->altToBox->setValue(8);
    p.ed->programTable->setCurrentCell(100, 0);
    p.ed->scenePoolBox->setValue(1001);
    if (!p.show(state))
        return;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        p.ed->copyAltPgm();
        paintPending();
        slowest.stop();
    }
    if (p.c.programList.stepCount(107) != 999)
        state.SkipWithError("the copy did not take place");
}
BENCHMARK(BM_CopyEightProgramsFromFile)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
constexpr int longSequence = 384;

// 127 sequences of one step and one of 384 steps: 511 of the 512 delays
// taken, every event of the chains carrying a few actions.
struct SequencesPage
{
    FakePrompt fake;
    zr733_controller_class c;
    QWidget window;
    std::unique_ptr<aseq_settings_widget> page;

    SequencesPage()
    {
        zr733_controller = &c;
        window.resize(845, 675);
        page = std::make_unique<aseq_settings_widget>(&window);
        for (int s = 1; s < 128; ++s) {
            c.eventDesc[size_t(evSequence + s)] = QStringLiteral("Sequence %1 of the show").arg(s + 1);
            page->sequenceList->setCurrentCell(s, 0);
            page->stepCountBox->setValue(1);
        }
        page->sequenceList->setCurrentCell(0, 0);
        page->stepCountBox->setValue(longSequence);
        for (int r = 0; r <= longSequence; ++r) {
            const int event = r == 0 ? evSequence : evDelay + c.sequenceDelays[0][r - 1];
            for (int k = 0; k < 4; ++k) {
                const int i = c.actionTable.appendAction(event);
                c.actionTable.setOperation(event, i, 0);
                c.actionTable.setNumber(event, i, r + k);
            }
        }
        page->refresh();
    }
    ~SequencesPage()
    {
        page.reset();
        zr733_controller = nullptr;
    }
};

// A second page over the same sequences, built on a window already shown
// and painted.
void BM_BuildSequencesPage(benchmark::State& state)
{
    SequencesPage p;
    buildShownPages(
        state, [](QWidget* frame) { return filling(frame, std::make_unique<aseq_settings_widget>(frame)); });
}
BENCHMARK(BM_BuildSequencesPage)->Unit(benchmark::kMillisecond);

// Between the long sequence and one of a single step.
void BM_ChooseSequence(benchmark::State& state)
{
    SequencesPage p;
    if (!showExposed(&p.window, state))
        return;
    int k = 0;
    SlowestAction slowest(state);
    for (auto _ : state) {
        slowest.start();
        p.page->sequenceList->setCurrentCell((k ^= 1) ? 5 : 0, 0);
        paintPending();
        slowest.stop();
        benchmark::DoNotOptimize(p.page->stepTable->model()->rowCount());
    }
}
BENCHMARK(BM_ChooseSequence)->Unit(benchmark::kMillisecond);

// The long sequence one step longer or, the next time, one shorter again.
void BM_StepCountUpAndDown(benchmark::State& state)
{
    SequencesPage p;
    if (!showExposed(&p.window, state))
        return;
    bool longer = false;
    for (auto _ : state) {
        p.page->stepCountBox->setValue((longer = !longer) ? longSequence + 1 : longSequence);
        paintPending();
    }
}
BENCHMARK(BM_StepCountUpAndDown)->Unit(benchmark::kMillisecond);

// A step inserted before the first of the long sequence or, the next
// time, deleted again.
void BM_InsertAndDeleteStep(benchmark::State& state)
{
    SequencesPage p;
    if (!showExposed(&p.window, state))
        return;
    aseq_conf_widget* table = p.page->stepTable;
    bool insert = false;
    for (auto _ : state) {
        state.PauseTiming();
        table->setCurrentIndex(table->model()->index(0, 0));
        paintPending();
        state.ResumeTiming();
        ((insert = !insert) ? p.page->insertButton : p.page->deleteButton)->click();
        paintPending();
    }
    state.counters["steps"] = table->stepCount();
}
BENCHMARK(BM_InsertAndDeleteStep)->Unit(benchmark::kMillisecond);
} // namespace
