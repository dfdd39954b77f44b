// The main window kept in step with the configuration: which page a refresh
// reloads, what a file read redoes beyond a controller read, the controls
// that follow the model after either read, the jump from a program step to
// its scene, the "Normal" button after a connection change, the first window
// after a start-up read and after a language switch, and the clear dialog's
// reload.

#include "app/gui_class.h"
#include "app/language_rec.h"
#include "app/program_run.h"
#include "app/reload_step.h"
#include "app/shown_page.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/event_row_colours.h"
#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/programs/aseq_conf_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "editors/settings/asettings_ired_tab.h"
#include "link/panel/right_panel_widget.h"
#include "model/clear_flags.h"
#include "seams/run_hooks.h"
#include "tests/app/main_window_test.h"
#include "tests/app/window_loop_driver.h"
#include "tests/support/group_box_click.h"
#include "visual/project/v_project.h"
#include "widgets/my_time_edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>


namespace {
// A configuration file holding the given channel limit and events range.
QString writeConfig(const QTemporaryDir& dir, int outCount, int genFrom, int genTo)
{
    zr733_controller_class source;
    put16(source.confData, img::dmxOutCount, u16(outCount));
    put16(source.confData, img::evGenFrom, u16(genFrom));
    put16(source.confData, img::evGenTo, u16(genTo));
    const QString path = dir.filePath(QStringLiteral("show.cfg733"));
    if (!source.write_confDataToFile(path, false))
        return QString();
    return path;
}

QSpinBox* channelLimit(const gui_class* w) { return w->dmxOutSettings->setWidget->spinChnlMax; }

// The user's click on a tab of a shown tab widget.
void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// Descriptions and levels that differ with `salt`: some items described
// (a few too wide for the list), some set.
void describeItems(zr733_controller_class& c, const scene_mask_kind& k, int salt)
{
    for (int i = 0; i < k.itemCount; ++i) {
        const int n = i + salt;
        k.description(&c, i) = n % 3 == 0 ? QString()
            : n % 97 == 0                 ? QStringLiteral("A description far wider than the list column %1").arg(n)
                                          : QStringLiteral("D%1").arg(n);
        std::memset(c.confData + k.level(i, 0), k.clearedLevel(i), img::channelCount);
        if (n % 5 == 0)
            c.confData[k.level(i, n % img::channelCount)] = u8(k.clearedLevel(i) ^ 0x40);
    }
    if (!k.scenes)
        return;
    for (int p = 0; p < img::programCount; ++p) {
        c.programDesc[size_t(p)] = (p + salt) % 4 == 0 ? QString() : QStringLiteral("P%1/%2").arg(p).arg(salt);
        c.programList.setStepCount(unsigned(p), (p + salt) % 6 == 0 ? 2 : 0);
    }
}

// Where the item list of an editor differs from the model (empty: nowhere):
// every row's text is its item's description or "no description", whole
// or elided to the column; with `backgrounds`, every row's colour says
// whether its item is set.
QString listMismatch(const ascene_mask_editor* e, const zr733_controller_class& c, bool backgrounds)
{
    const scene_mask_kind& k = e->kind;
    const QTableWidget* list = e->sceneList;
    const QFontMetrics metrics = list->fontMetrics();
    const QColor base = QApplication::palette().brush(QPalette::Base).color();
    for (int i = 0; i < k.itemCount; ++i) {
        const QString desc = k.description(const_cast<zr733_controller_class*>(&c), i);
        const QString whole = desc.isEmpty() ? QStringLiteral("no description") : desc;
        const QString text = list->model()->data(list->model()->index(i, 0)).toString();
        if (text != whole && text != metrics.elidedText(whole, Qt::ElideRight, list->columnWidth(0)))
            return QStringLiteral("row %1 shows \"%2\" for \"%3\"").arg(i).arg(text, whole);
        if (!backgrounds)
            continue;
        const QColor unset = k.unsetColour(i).isValid() ? k.unsetColour(i) : base;
        const QColor expected = k.itemSet(c.confData, i) ? itemSetColour() : unset;
        if (list->item(i, 0)->background().color() != expected)
            return QStringLiteral("row %1 has the wrong colour").arg(i);
    }
    return QString();
}

// The same for the program list: descriptions, and the colour of programs
// with steps.
QString programListMismatch(const aprogram_settings_widget* e, const zr733_controller_class& c)
{
    const QTableWidget* list = e->programTable;
    const QFontMetrics metrics = list->fontMetrics();
    const QColor base = QApplication::palette().brush(QPalette::Base).color();
    for (int p = 0; p < e->programCount; ++p) {
        const QString& desc = c.programDesc[size_t(p)];
        const QString whole = desc.isEmpty() ? QStringLiteral("no description") : desc;
        const QString text = list->item(p, 0)->text();
        if (text != whole && text != metrics.elidedText(whole, Qt::ElideRight, list->columnWidth(0)))
            return QStringLiteral("program %1 shows \"%2\" for \"%3\"").arg(p).arg(text, whole);
        const QColor expected = c.programList.stepCount(p) > 0 ? QColor(230, 255, 230) : base;
        if (list->item(p, 0)->background().color() != expected)
            return QStringLiteral("program %1 has the wrong colour").arg(p);
    }
    return QString();
}
} // namespace

class TestReload : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dispatch_data();
    void dispatch();
    void fileReadDoesMoreThanDeviceRead();
    void readsShowTheModel_data();
    void readsShowTheModel();
    void unsetRangeAndClampedLimit();
    void fileReadOnFile();
    void deviceReadOnController();
    void dmxOutEventsFollowGeneration();
    void switchToScene_data();
    void switchToScene();
    void normalAfterConnection_data();
    void normalAfterConnection();
    void windowLoopReloads();
    void clearReloadsAfterCancel();
    void sequencesAndDelaysFollowTheModel();
    void panesAndLinesAfterAClear();
    void rebuiltWindowShowsTheRemoteControl();
    void itemListsShowTheModel_data();
    void itemListsShowTheModel();
    void eventRowsOnceShown_data();
    void eventRowsOnceShown();
    void activeScenesSwitchedOff_data();
    void activeScenesSwitchedOff();

private:
};

void TestReload::init() { openBench(); }

void TestReload::cleanup() { closeBench(); }

// Every outer tab with each of its inner tabs: the page whose refresh runs.
void TestReload::dispatch_data()
{
    const QMap<QPair<int, int>, QString> inner {
        { { mtEvents, etInputs }, QStringLiteral("tab_events_inputs") },
        { { mtEvents, etDmxIn }, QStringLiteral("tab_events_dmx") },
        { { mtEvents, etClock }, QStringLiteral("tab_events_clock") },
        { { mtEvents, etInternal }, QStringLiteral("tab_events_vkeys") },
        { { mtEvents, etDelayed }, QStringLiteral("tab_events_delays") },
        { { mtEvents, etRemote }, QStringLiteral("tab_events_ired") },
        { { mtEvents, etDmxOut }, QStringLiteral("tab_events_dmxout") },
        { { mtActives, atSettings }, QStringLiteral("tab_as_settngs") },
        { { mtActives, atCompound }, QStringLiteral("tab_as_edit") },
        { { mtSettings, stInputs }, QStringLiteral("tab_settings_Inputs") },
        { { mtSettings, stDmxOut }, QStringLiteral("tab_settings_dmx") },
        { { mtSettings, stDmxIn }, QStringLiteral("tab_settings_dmxin") },
        { { mtSettings, stRemote }, QStringLiteral("tab_settings_ired") },
        { { mtSettings, stDescriptions }, QStringLiteral("tab_settings_descs") },
        { { mtSettings, stOther }, QStringLiteral("tab_settings_other") },
    };
    // Pages without inner tabs of the window's, whatever their own tabs
    // show; the Visual Project page has nothing to reload.
    const QMap<int, QString> plain { { mtScenes, QStringLiteral("tab_scenes") },
        { mtPrograms, QStringLiteral("tab_programs") }, { mtSequences, QStringLiteral("tab_seqs") },
        { mtMasks, QStringLiteral("tab_masks") }, { mtVisual, QString() } };

    QTest::addColumn<int>("outer");
    QTest::addColumn<int>("innerIndex");
    QTest::addColumn<QString>("page");
    for (int outer = mtEvents; outer <= mtSettings; ++outer) {
        if (plain.contains(outer)) {
            QTest::addRow("%d", outer) << outer << -1 << plain.value(outer);
            continue;
        }
        for (int in = 0; inner.contains(qMakePair(outer, in)); ++in)
            QTest::addRow("%d/%d", outer, in) << outer << in << inner.value(qMakePair(outer, in));
    }
}

void TestReload::dispatch()
{
    QFETCH(int, outer);
    QFETCH(int, innerIndex);
    QFETCH(QString, page);
    build();
    w->tabWidget_main->setCurrentIndex(outer);
    if (innerIndex >= 0) {
        auto* tabs = w->tabWidget_main->currentWidget()->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(tabs);
        tabs->setTabEnabled(innerIndex, true);
        tabs->setCurrentIndex(innerIndex);
    }
    QCOMPARE(w->shownPage() ? w->shownPage()->objectName() : QString(), page);
    // The inner tabs of the Scenes, Programs and Masks pages are the page's own.
    if (outer == mtScenes) {
        w->sceneEditor->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCopying);
        QCOMPARE(w->shownPage()->objectName(), page);
    }
    w->refresh();
}

// A file brings its own descriptions, extra entries and sequences; the
// controller's memory does not, so its read leaves those views alone.
void TestReload::fileReadDoesMoreThanDeviceRead()
{
    using s = reload_step;
    QCOMPARE(reloadSteps(reload_source::file),
        (QList<s> { s::relabelScenes, s::programCount, s::relabelPrograms, s::channelLimit, s::delayTimes,
            s::eventGeneration, s::settingsTies, s::eventPages, s::firstSequence, s::stepGrid, s::refresh }));
    QCOMPARE(reloadSteps(reload_source::controller),
        (QList<s> { s::channelLimit, s::delayTimes, s::eventGeneration, s::settingsTies, s::eventPages, s::stepGrid,
            s::refresh }));

    // The program count is a file's alone.
    zr733_controller_class* c = link->object();
    c->extraEntries.append(new extra_entry);
    c->extraEntries.append(new extra_entry);
    build();
    w->programEditor->programCount = 99;
    w->deviceRead();
    QCOMPARE(w->programEditor->programCount, 99);
    w->fileRead();
    QCOMPARE(w->programEditor->programCount, 510);
}

void TestReload::readsShowTheModel_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("file") << true;
    QTest::newRow("controller") << false;
}

// Either read: the channel limit (and with it the level editors), the
// start-up and shut-down delays and the DMX output events range follow the
// image.
void TestReload::readsShowTheModel()
{
    QFETCH(bool, fromFile);
    zr733_controller_class* c = link->object();
    build();
    w->tabWidget_main->setCurrentIndex(mtSettings);
    w->tabWidget_settings->setCurrentIndex(stDmxOut); // the limit is on the page shown
    put16(c->confData, img::dmxOutCount, 100);
    put16(c->confData, img::evGenFrom, 9);
    put16(c->confData, img::evGenTo, 19);
    put16(c->confData, img::startupDelay, 12);
    put16(c->confData, img::shutdownDelay, 0xFFFF);
    if (fromFile)
        emit c->readFileFinished();
    else
        emit c->readZr733Finished();
    QCOMPARE(channelLimit(w)->value(), 100);
    QCOMPARE(dmxChannelCount, 100);
    QCOMPARE(w->dmxOutEventsPage->fromChannel, 10);
    QCOMPARE(w->dmxOutEventsPage->toChannel, 20);
    QCOMPARE(get16(c->confData, img::dmxOutCount), u16(100));
    QCOMPARE(w->startupTimeEdit->time(), QTime(0, 0, 1, 200));
    QCOMPARE(w->shutdownTimeEdit->time(), QTime(1, 49, 13, 500));
    QCOMPARE(get16(c->confData, img::startupDelay), u16(12));
    QCOMPARE(get16(c->confData, img::shutdownDelay), u16(0xFFFF));
}

// Unset words stay unsigned (0xFFFF + 1 is 65536, not 0, so generation is
// off and the events page lists the empty range 513 to 512); a limit the
// box cannot show is replaced in the image by the one it shows.
void TestReload::unsetRangeAndClampedLimit()
{
    zr733_controller_class* c = link->object();
    build();
    put16(c->confData, img::evGenFrom, 0xFFFF);
    put16(c->confData, img::evGenTo, 0xFFFF);
    put16(c->confData, img::dmxOutCount, 600);
    w->fileRead();
    QCOMPARE(w->dmxOutEventsPage->fromChannel, 513);
    QCOMPARE(w->dmxOutEventsPage->toChannel, 512);
    QVERIFY(!w->tabWidget_events->isTabEnabled(etDmxOut));
    QCOMPARE(channelLimit(w)->value(), 512);
    QCOMPARE(get16(c->confData, img::dmxOutCount), u16(512));
}

// The road of a real file: the reader's finished signal reaches the window.
void TestReload::fileReadOnFile()
{
    QTemporaryDir dir;
    const QString path = writeConfig(dir, 64, 2, 3);
    QVERIFY(!path.isEmpty());
    build();
    w->programEditor->programCount = 99;
    QCOMPARE(link->object()->read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(channelLimit(w)->value(), 64);
    QCOMPARE(w->dmxOutEventsPage->fromChannel, 3);
    QCOMPARE(w->dmxOutEventsPage->toChannel, 4);
    QCOMPARE(w->programEditor->programCount, 512);
}

// The road of a controller read from the simulator.
void TestReload::deviceReadOnController()
{
    link->add(serials::a);
    zr733_controller_class* c = link->object();
    put16(c->confData, img::dmxOutCount, 200);
    put16(c->confData, img::evGenFrom, 31);
    put16(c->confData, img::evGenTo, 40);
    put16(c->confData, img::startupDelay, 600);
    c->setConnection(true);
    c->send_alldata(); // the controller now holds these values
    c->setConnection(false);
    put16(c->confData, img::dmxOutCount, 512);
    put16(c->confData, img::evGenFrom, 0xFFFF);
    put16(c->confData, img::startupDelay, 0);
    build();
    w->programEditor->programCount = 99;
    QCOMPARE(channelLimit(w)->value(), 512);
    c->setConnection(true);
    c->read_alldata();
    QCOMPARE(get16(c->confData, img::dmxOutCount), u16(200));
    QCOMPARE(channelLimit(w)->value(), 200);
    QCOMPARE(dmxChannelCount, 200);
    QCOMPARE(w->dmxOutEventsPage->fromChannel, 32);
    QCOMPARE(w->dmxOutEventsPage->toChannel, 41);
    QCOMPARE(w->startupTimeEdit->time(), QTime(0, 1, 0, 0));
    QCOMPARE(w->programEditor->programCount, 99);
}

// The DMX output settings reach the DMX output events page: a range is
// listed at once when generation is switched on, otherwise when the tab is
// next shown; switched off, the tab is out of reach.
void TestReload::dmxOutEventsFollowGeneration()
{
    build();
    asettings_dmx_set_widget* settings = w->dmxOutSettings->setWidget;
    aevents_dmxout_widget* page = w->dmxOutEventsPage;
    emit settings->eventRangeChanged(5, 7);
    emit settings->eventGenSwitched(true);
    QVERIFY(w->tabWidget_events->isTabEnabled(etDmxOut));
    QCOMPARE(page->eventList->rowCount(), 6);
    QCOMPARE(page->eventList->item(0, 0)->text(), QStringLiteral("Dmx Ch. 5 (On) - no description"));

    emit settings->eventRangeChanged(8, 9);
    QCOMPARE(page->fromChannel, 8);
    QCOMPARE(page->eventList->rowCount(), 6);
    w->tabWidget_main->setCurrentIndex(mtEvents);
    w->tabWidget_events->setCurrentIndex(etDmxOut);
    QCOMPARE(page->eventList->rowCount(), 4);
    QCOMPARE(page->currentEvent, 3072 + 14);

    w->tabWidget_events->setCurrentIndex(etInputs);
    emit settings->eventRangeChanged(513, 512);
    emit settings->eventGenSwitched(false);
    QVERIFY(!w->tabWidget_events->isTabEnabled(etDmxOut));
    QCOMPARE(page->eventList->rowCount(), 4);
}

void TestReload::switchToScene_data()
{
    QTest::addColumn<int>("row"); // step row made current, -1 none
    QTest::addColumn<int>("program"); // the editor's current program
    QTest::addColumn<int>("tab"); // main tab afterwards
    QTest::addColumn<int>("sceneRow"); // scene list's current row afterwards
    // Without a scene to go to, the scene list stays on the scene it was
    // built on, the first.
    QTest::newRow("no row") << -1 << 4 << int(mtPrograms) << 0;
    QTest::newRow("program without steps") << 1 << 5 << int(mtPrograms) << 0;
    QTest::newRow("step with a scene") << 1 << 4 << int(mtScenes) << 77;
    QTest::newRow("first step") << 0 << 4 << int(mtScenes) << 12;
}

void TestReload::switchToScene()
{
    QFETCH(int, row);
    QFETCH(int, program);
    QFETCH(int, tab);
    QFETCH(int, sceneRow);
    zr733_controller_class* c = link->object();
    c->programList.setStepCount(4, 2);
    c->programList.setScene(4, 0, 12);
    c->programList.setScene(4, 1, 77);
    build();
    w->programEditor->currentProgram = 4;
    w->fileRead(); // the step table gets the current program's two rows
    w->programEditor->currentProgram = program;
    w->tabWidget_main->setCurrentIndex(mtPrograms);
    QTableView* steps = w->programEditor->stepTable;
    if (row >= 0)
        steps->setCurrentIndex(steps->model()->index(row, 0));
    w->programEditor->editSceneButton->click();
    QCOMPARE(w->tabWidget_main->currentIndex(), tab);
    QCOMPARE(w->sceneEditor->sceneList->currentRow(), sceneRow);
}

void TestReload::normalAfterConnection_data()
{
    QTest::addColumn<bool>("blank"); // no firmware: the controller stays in its loader
    QTest::addColumn<bool>("normal");
    QTest::newRow("normal working mode") << false << true;
    QTest::newRow("firmware loader") << true << false;
}

void TestReload::normalAfterConnection()
{
    QFETCH(bool, blank);
    QFETCH(bool, normal);
    SimController* s = link->add(serials::a);
    if (blank)
        s->makeBlank();
    zr733_controller_class* c = link->object();
    build();
    QVERIFY(!w->rightPanel->normalButton->isChecked());
    c->setConnection(true);
    QVERIFY(c->isConnected());
    QCOMPARE(c->workingMode == 1, normal);
    QCOMPARE(w->rightPanel->normalButton->isChecked(), normal);
    QCOMPARE(w->rightPanel->serialLabel->text(), c->serialText);
    QCOMPARE(w->rightPanel->firmwareLabel->text(), c->firmwareText);
    QVERIFY(c->serialText.endsWith(blank ? serials::factory.mid(2) : serials::a.mid(2)));

    // Gone again: the labels say so and "Normal" is not checked anew.
    c->setConnection(false);
    QVERIFY(!w->rightPanel->normalButton->isChecked());
    QCOMPARE(w->rightPanel->serialLabel->text(), QStringLiteral("S/N ----"));
    QCOMPARE(w->rightPanel->firmwareLabel->text(), QStringLiteral("F/W ----"));
}

// A configuration read with "-c" before any window, and one changed while a
// window stood, both show in the next window without another read.
void TestReload::windowLoopReloads()
{
    delete vis_project; // the loop's own model is used here
    vis_project = nullptr;
    QTemporaryDir dir;
    const QString path = writeConfig(dir, 48, 0xFFFF, 0xFFFF);
    QVERIFY(!path.isEmpty());
    languageList = { language_rec { QStringLiteral("English"), QStringLiteral("en"), nullptr, nullptr } };
    requestedLanguage = 0;
    installedLanguage = -1;
    startModel();
    applyCommandLine({ command_option { 'c', path } });
    QCOMPARE(get16(zr733_controller->confData, img::dmxOutCount), u16(48));

    QList<int> shown;
    driveWindowLoop([&](int) {
        shown << channelLimit(mainWindow)->value();
        if (shown.size() == 1) {
            // Changed behind the window's back, then the language switch.
            put16(zr733_controller->confData, img::dmxOutCount, 300);
            requestedLanguage = 0;
            QCoreApplication::exit(0);
        } else {
            // A change since the file was read: closing asks about it first.
            link->prompts.answers << int(QMessageBox::Discard);
            mainWindow->close();
        }
    });
    tearDownModel();

    QCOMPARE(shown, (QList<int> { 48, 300 }));
    QVERIFY(link->prompts.answers.isEmpty()); // the close asked
}

// The image changed under the window (as a clear would); the dialog, left
// with "Cancel", still ends in a reload. The panel's button goes that way.
void TestReload::clearReloadsAfterCancel()
{
    zr733_controller_class* c = link->object();
    build();
    put16(c->confData, img::dmxOutCount, 150);
    link->prompts.answers.enqueue(int(QDialog::Rejected));
    w->rightPanel->clearConfButton->click();
    QCOMPARE(link->prompts.count("exec"), 1);
    QCOMPARE(link->prompts.shown.last().title, QStringLiteral("Clear configuration"));
    QCOMPARE(channelLimit(w)->value(), 150);
    QCOMPARE(get16(c->confData, img::dmxOutCount), u16(150)); // nothing cleared
}

// A file read brings sequence 1 back on the sequences page; the delays page
// shows the delays whenever it is shown; a clear of the delays empties both.
void TestReload::sequencesAndDelaysFollowTheModel()
{
    zr733_controller_class* c = link->object();
    build();
    w->sequenceEditor->sequenceList->setCurrentCell(5, 0);
    put32(c->confData, img::delayRec(4), 50); // owned by sequence 1
    const int i = c->actionTable.appendAction(evSequence);
    c->actionTable.setType(evSequence, i, 5); // Delay Start 4
    c->actionTable.setOperation(evSequence, i, 0);
    c->actionTable.setNumber(evSequence, i, 4);
    c->actionTable.packActions(c->confData); // as a read leaves the image
    c->rebuildSequenceLists();
    emit c->readFileFinished();
    QCOMPARE(w->sequenceEditor->currentSequence, 0);
    QCOMPARE(w->sequenceEditor->sequenceList->currentRow(), 0);
    QCOMPARE(w->sequenceEditor->stepTable->stepCount(), 1);
    QCOMPARE(w->sequenceEditor->stepCountBox->value(), 1);

    w->tabWidget_main->setCurrentIndex(mtEvents);
    w->tabWidget_events->setCurrentIndex(etDelayed);
    QTableWidget* delays = w->delayedEventsPage->eventList;
    QCOMPARE(delays->item(4, 1)->text(), QStringLiteral("0h 0m 5.0s"));
    QCOMPARE(delays->item(4, 1)->background(), unusableBrush());
    QCOMPARE(delays->item(4, 0)->background(), inUseBrush());

    w->ClearExec(clrDelays);
    QCOMPARE(delays->item(4, 1)->text(), QStringLiteral("not set"));
    QCOMPARE(delays->item(4, 0)->background(), plainBrush());
    QCOMPARE(w->sequenceEditor->stepTable->stepCount(), 0);
    QCOMPARE(w->sequenceEditor->stepCountBox->value(), 0);

    // An action edit anywhere re-reads the delays.
    c->startedDelays.append(4);
    runHooks().actionsEdited();
    QCOMPARE(delays->item(4, 0)->background(), inUseBrush());
}

// Pages shown while the configuration is cleared (Clear, All): the inputs
// page's action pane of a formerly unused input is usable at once, and the
// masks' "Copying" tab names the cleared source.
void TestReload::panesAndLinesAfterAClear()
{
    zr733_controller_class* c = link->object();
    puti32(c->confData, img::inputTypes, -1);
    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickTab(w->tabWidget_main, mtEvents);
    clickTab(w->tabWidget_events, etInputs);
    QCOMPARE(w->inputEventsPage->eventList->currentRow(), 0);
    QVERIFY(!w->inputEventsPage->actionPane->isEnabled());
    w->ClearExec(clrAll);
    QVERIFY(w->inputEventsPage->actionPane->isEnabled());

    c->maskDesc[0] = QStringLiteral("Mask: dim front truss");
    clickTab(w->tabWidget_main, mtMasks);
    clickTab(w->maskEditor->sceneTabs, ascene_mask_editor::tabCopying);
    QCOMPARE(w->maskEditor->sourceDescEdit->text(), QStringLiteral("Mask: dim front truss"));
    w->ClearExec(clrAll);
    QCOMPARE(w->maskEditor->sourceDescEdit->text(), QString());
}

// A window built while a remote-control address is set (as after a
// language change): the "Remote Control" events tab is usable, and the
// settings page shows the address forced rather than "Do not use RCU".
void TestReload::rebuiltWindowShowsTheRemoteControl()
{
    zr733_controller_class* c = link->object();
    c->rcAddress = 5;
    build();
    QVERIFY(w->tabWidget_events->isTabEnabled(etRemote));
    // The settings page is made when it is first shown.
    w->tabWidget_main->setCurrentIndex(mtSettings);
    w->tabWidget_settings->setCurrentIndex(stRemote);
    QVERIFY(!w->tab_settings_ired->noRcuCheck->isChecked());
    QCOMPARE(w->tab_settings_ired->addressSpin->value(), 5);
    QVERIFY(w->tab_settings_ired->addressSpin->isEnabled());
    // "Set" keeps it.
    w->tab_settings_ired->setAddrButton->click();
    QCOMPARE(c->rcAddress, u8(5));

    delete w;
    c->rcAddress = 0xFF;
    build();
    QVERIFY(!w->tabWidget_events->isTabEnabled(etRemote));
    w->tabWidget_main->setCurrentIndex(mtSettings);
    w->tabWidget_settings->setCurrentIndex(stRemote);
    QVERIFY(w->tab_settings_ired->noRcuCheck->isChecked());
}

void TestReload::activeScenesSwitchedOff_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("controller read") << "controller read";
    QTest::newRow("file read without a control channel") << "file read";
    QTest::newRow("clear of the scenes") << "clear scenes";
    QTest::newRow("clear of the active scenes") << "clear active scenes";
}

// The user unticks "Enable active scenes" on the page shown; whatever the
// window reloads afterwards, every control in the box stays disabled and
// the level-set tab closed.
void TestReload::activeScenesSwitchedOff()
{
    QFETCH(QString, change);
    zr733_controller_class* c = link->object();
    put16(c->confData, img::asFirstScene, 0);
    put16(c->confData, img::asFirstEvent, 5);
    put16(c->confData, img::asControlChannel, 3);
    put16(c->confData, img::asSector(0), 0);
    put16(c->confData, img::asSector(0) + 2, 9);
    link->add(serials::a);
    c->setConnection(true);
    c->send_alldata(); // the controller holds these settings
    c->setConnection(false);
    build();
    w->resize(1100, 760);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickTab(w->tabWidget_main, mtActives);
    clickTab(w->tabWidget_actives, atSettings);
    as_conf_widget* page = w->activeScenesConf;
    QVERIFY(page->isChecked());
    QVERIFY(page->applyButton->isEnabled());
    clickGroupBoxCheck(page);
    QVERIFY(!page->isChecked());
    QCOMPARE(enabledControls(page), QStringList());

    link->prompts.clear();
    if (change == QLatin1String("controller read")) {
        c->setConnection(true);
        c->read_alldata();
        QCOMPARE(get16(c->confData, img::asControlChannel), u16(3));
    } else if (change == QLatin1String("file read")) {
        QTemporaryDir dir;
        zr733_controller_class source;
        put16(source.confData, img::asFirstScene, 48);
        put16(source.confData, img::asFirstEvent, 5);
        const QString path = dir.filePath(QStringLiteral("show.cfg733"));
        QVERIFY(source.write_confDataToFile(path, false));
        QCOMPARE(c->read_confDataFromFile(path), ConfigReadResult::Loaded);
        QCOMPARE(page->sceneSpin->value(), 49);
    } else if (change == QLatin1String("clear scenes")) {
        w->ClearExec(clrScenes);
    } else {
        w->ClearExec(clrAScenes);
    }
    QVERIFY(!page->isChecked());
    QCOMPARE(enabledControls(page), QStringList());
    QVERIFY(!w->tabWidget_actives->isTabEnabled(atCompound));
}

QTEST_MAIN(TestReload)
#include "tst_reload.moc"

void TestReload::itemListsShowTheModel_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("tab"); // the main tab shown while it happens
    for (const char* change : { "file read", "controller read", "clear", "column width", "description typed" })
        for (int tab : { int(mtEvents), int(mtScenes), int(mtMasks) })
            QTest::newRow(qPrintable(QStringLiteral("%1, tab %2").arg(QLatin1String(change)).arg(tab)))
                << QString::fromLatin1(change) << tab;
}

// The scene and mask lists work out their rows when they are painted or
// read: after each way the model or the list changes, with every row read
// (and so kept) before, each row shows its item as the model now holds it,
// at once in the scene list where the change relabels it, and in either
// list once its page is shown.
void TestReload::itemListsShowTheModel()
{
    QFETCH(QString, change);
    QFETCH(int, tab);
    zr733_controller_class* c = link->object();
    const scene_mask_kind& scenes = scene_mask_kind::sceneKind();
    const scene_mask_kind& masks = scene_mask_kind::maskKind();
    describeItems(*c, scenes, 0);
    describeItems(*c, masks, 0);
    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    for (int t : { int(mtScenes), int(mtMasks), int(mtPrograms), tab }) {
        w->tabWidget_main->setCurrentIndex(t);
        QCoreApplication::processEvents();
    }
    QCOMPARE(listMismatch(w->sceneEditor, *c, false), QString());
    QCOMPARE(listMismatch(w->maskEditor, *c, false), QString());

    QTemporaryDir dir;
    bool relabels = true;
    if (change == QLatin1String("file read")) {
        zr733_controller_class source;
        describeItems(source, scenes, 1);
        describeItems(source, masks, 2);
        const QString path = dir.filePath(QStringLiteral("show.cfg733"));
        QVERIFY(source.write_confDataToFile(path, false));
        QCOMPARE(c->read_confDataFromFile(path), ConfigReadResult::Loaded);
    } else if (change == QLatin1String("controller read")) {
        describeItems(*c, scenes, 4);
        describeItems(*c, masks, 5);
        c->programList.packPrograms(c->confData); // as a read leaves the image
        emit c->readZr733Finished();
        relabels = false;
    } else if (change == QLatin1String("clear")) {
        w->ClearExec(clrAll);
    } else if (change == QLatin1String("column width")) {
        w->sceneEditor->sceneList->setColumnWidth(0, 60);
        w->fileRead();
    } else {
        w->tabWidget_main->setCurrentIndex(mtScenes);
        w->sceneEditor->sceneList->setCurrentCell(6, 0);
        QLineEdit* edit = w->sceneEditor->descEdit;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Typed here"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(c->sceneDesc[6], QStringLiteral("Typed here"));
        QCOMPARE(w->sceneEditor->sceneList->item(6, 0)->text(), QStringLiteral("Typed here"));
        w->tabWidget_main->setCurrentIndex(tab);
    }
    QCoreApplication::processEvents();
    if (relabels)
        QCOMPARE(listMismatch(w->sceneEditor, *c, false), QString());
    if (change == QLatin1String("column width") && tab != mtScenes) {
        // The list elides at the width it has now (the scenes page shown
        // writes whole texts after it).
        QCOMPARE(w->sceneEditor->sceneList->item(97, 0)->text(),
            w->sceneEditor->sceneList->fontMetrics().elidedText(c->sceneDesc[97], Qt::ElideRight, 60));
        QVERIFY(w->sceneEditor->sceneList->item(97, 0)->text().size() < c->sceneDesc[97].size());
    }
    w->tabWidget_main->setCurrentIndex(mtScenes);
    QCoreApplication::processEvents();
    QCOMPARE(listMismatch(w->sceneEditor, *c, true), QString());
    w->tabWidget_main->setCurrentIndex(mtMasks);
    QCoreApplication::processEvents();
    QCOMPARE(listMismatch(w->maskEditor, *c, true), QString());
    w->tabWidget_main->setCurrentIndex(mtPrograms);
    QCoreApplication::processEvents();
    QCOMPARE(programListMismatch(w->programEditor, *c), QString());
}

void TestReload::eventRowsOnceShown_data()
{
    QTest::addColumn<bool>("fromFile");
    QTest::newRow("file read") << true;
    QTest::newRow("controller read") << false;
}

// The input and DMX input event pages, built and seen, then not shown while
// the configuration is read on a window on screen: reached again by their
// tabs, their rows show the events as read, with the descriptions read and
// the colour of the actions read.
void TestReload::eventRowsOnceShown()
{
    QFETCH(bool, fromFile);
    zr733_controller_class* c = link->object();
    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickTab(w->tabWidget_main, mtEvents);
    clickTab(w->tabWidget_events, etDmxIn);
    clickTab(w->tabWidget_events, etInputs);
    clickTab(w->tabWidget_main, mtScenes);
    aevents_inputs_widget* inputs = w->inputEventsPage.made();
    aevents_dmx_widget* dmx = w->dmxInEventsPage.made();
    QVERIFY(inputs && dmx);
    const auto row = [](const aevents_page_frame* page, int r) { return page->eventList->item(r, 0); };
    QCOMPARE(row(inputs, 2)->text(), QStringLiteral("Input 2 (On) - no description"));
    QCOMPARE(row(dmx, 5)->background(), plainBrush());

    c->eventDesc[evInput + 2] = QStringLiteral("Door open");
    c->eventDesc[evDmxIn + 5] = QStringLiteral("Fader 3 off");
    QCOMPARE(c->actionTable.appendAction(evDmxIn + 5), 0);
    QCOMPARE(c->actionTable.appendAction(evInput + 2), 0);
    tell(fromFile ? Told::fileRead : Told::controllerRead);

    clickTab(w->tabWidget_main, mtEvents);
    QVERIFY(inputs->isVisible());
    QCOMPARE(row(inputs, 2)->text(), QStringLiteral("Input 2 (On) - Door open"));
    QCOMPARE(row(inputs, 2)->background(), inUseBrush());
    QCOMPARE(row(inputs, 3)->text(), QStringLiteral("Input 2 (Off) - no description"));
    clickTab(w->tabWidget_events, etDmxIn);
    QVERIFY(dmx->isVisible());
    QCOMPARE(row(dmx, 5)->text(), QStringLiteral("Dmx Ch. 3 (Off) - Fader 3 off"));
    QCOMPARE(row(dmx, 5)->background(), inUseBrush());
    QCOMPARE(row(dmx, 4)->background(), plainBrush());
}
