// The main window as built: where every page went, the pages it opens on,
// its fixed frame, the groups of the Other and Visual Project pages, the
// relays it wires and what it leaves behind when destroyed.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/panel/right_panel_widget.h"
#include "seams/run_hooks.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

// Builds a whole gui_class around a fresh controller and project, then checks it from outside
// through its public members, its signals and the globals other code reaches it by. Qt Test runs
// init() and cleanup() around each test function and, for the data-driven ones, around each row,
// so no window carries over from one check to the next. The _data() functions supply rows that
// name a widget; the matching test resolves the name and compares what it finds. Tests that delete
// the window themselves must also null w, because cleanup() deletes it too.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frame();
    void openingPages();
    void pageParents_data();
    void pageParents();
    void groups_data();
    void groups();
    void liveRelay();
    void projectDetailsFollowVisualisation();
    void channelLimitReachesEditors();
    void runHooksFollowTheWindow();
    void eventPagesFollowTheWindow();
    void panelClosesMonitorWindows();
    void destructionTakesTheEditors();

private:
    // Supplies queued replies from `answers` and keeps the boxes raised in `shown`, so a test can
    // check that none appeared.
    FakePrompt* fake = nullptr;
    zr733_controller_class* controller = nullptr;
    // Null once a test has destroyed the window itself; the delete in cleanup() is then a no-op.
    gui_class* w = nullptr;
};

// The window comes last: both globals, zr733_controller and vis_project, are set before its
// constructor runs, and projectDetailsFollowVisualisation() relies on the window listening to the
// very project made here.
void TestMainWindow::init()
{
    fake = new FakePrompt;
    controller = new zr733_controller_class;
    zr733_controller = controller;
    vis_project = new v_project;
    w = new gui_class(controller, nullptr);
}

// Tears down in the reverse order of init(): the window goes while the project and controller it
// was built over still exist. Each global is nulled here so that it does not point at a freed
// object between tests; controller and fake are simply overwritten by the next init().
void TestMainWindow::cleanup()
{
    delete w;
    w = nullptr;
    delete vis_project;
    vis_project = nullptr;
    zr733_controller = nullptr;
    delete controller;
    delete fake;
}

void TestMainWindow::frame()
{
    QCOMPARE(mainWindow, w);
    QCOMPARE(w->controller, controller);
    QCOMPARE(w->windowTitle(), QStringLiteral("Orvanta733"));
    // The scroll area has taken the place of the form's own central widget, which now lives inside
    // it. Editors that place themselves by centralwidget therefore still work, but centralWidget()
    // no longer returns it.
    QCOMPARE(w->centralWidget(), static_cast<QWidget*>(w->scrollArea));
    QCOMPARE(w->scrollArea->widget(), w->centralwidget);
    // QMainWindow schedules a replaced central widget with deleteLater(), and processEvents()
    // alone does not deliver deferred deletions when no event loop is running. They are sent
    // explicitly here so that a pending one takes effect now instead of after the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<QWidget> central = w->centralwidget;
    QCoreApplication::processEvents();
    QVERIFY(central); // the form's central widget survives the swap
    QCOMPARE(w->centralwidget->size(), QSize(1024, 703));
    QCOMPARE(w->size(), QSize(1028, 752));
    // Size and maximum are equal, so the window opens as large as it can get. The bare form is
    // smaller, 1024 x 749 in tst_main_window_form.cpp.
    QCOMPARE(w->maximumSize(), QSize(1028, 752));
    QCOMPARE(w->rightPanel->parentWidget(), w->centralwidget);
    QVERIFY(fake->shown.isEmpty());
}

void TestMainWindow::openingPages()
{
    QCOMPARE(w->tabWidget_main->currentWidget(), w->tab_scenes);
    QCOMPARE(w->tabWidget_events->currentWidget(), w->tab_events_inputs);
    QCOMPARE(w->tabWidget_actives->currentWidget(), w->tab_as_settngs);
    QCOMPARE(w->tabWidget_settings->currentWidget(), w->tab_settings_Inputs);
    // The form puts Remote Control at index 5 and DMX Output at 6, so tabs 0 to 4 must be enabled
    // and the last two disabled.
    for (int i = 0; i < w->tabWidget_events->count(); ++i)
        QCOMPARE(w->tabWidget_events->isTabEnabled(i), i != etRemote && i != etDmxOut);
}

// The row label is the window's member, the "member" column the editor's class name, and "page"
// the object name of the widget that must be its direct parent. The clock row is the exception:
// its parent is a group box without an object name, so "dateTimeGroup" stands for the window's
// member instead.
void TestMainWindow::pageParents_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("page");
    QTest::newRow("sequenceEditor") << "aseq_settings_widget" << "tab_seqs";
    QTest::newRow("inputsSettings") << "asettings_inputs_widget" << "tab_settings_Inputs";
    QTest::newRow("dmxOutSettings") << "asettings_dmx_widget" << "tab_settings_dmx";
    QTest::newRow("dmxInSettings") << "asettings_dmx_in_widget" << "tab_settings_dmxin";
    QTest::newRow("descriptionsPage") << "asettings_descs_widget" << "tab_settings_descs";
    QTest::newRow("clockSettings") << "asettings_clock_widget" << "dateTimeGroup";
    QTest::newRow("inputEventsPage") << "aevents_inputs_widget" << "tab_events_inputs";
    QTest::newRow("internalEventsPage") << "aevents_vkeys_widget" << "tab_events_vkeys";
    QTest::newRow("rcEventsPage") << "aevents_ired_widget" << "tab_events_ired";
    QTest::newRow("dmxInEventsPage") << "aevents_dmx_widget" << "tab_events_dmx";
    QTest::newRow("dmxOutEventsPage") << "aevents_dmxout_widget" << "tab_events_dmxout";
    QTest::newRow("clockEventsPage") << "aevents_clock_widget" << "tab_events_clock";
    QTest::newRow("delayedEventsPage") << "aevents_dlyd_widget" << "tab_events_delays";
    QTest::newRow("activeScenesConf") << "as_conf_widget" << "tab_as_settngs";
    QTest::newRow("activeScenesEdit") << "as_edit_widget" << "tab_as_edit";
}

void TestMainWindow::pageParents()
{
    QFETCH(QString, member);
    QFETCH(QString, page);
    // Matches the exact run-time class name, so a subclass of the wanted editor would not count.
    // Returns null while the editor does not exist yet, which lets the caller poll with it; with
    // several matches the last one wins.
    const auto find = [this, &member] {
        QWidget* found = nullptr;
        for (QWidget* child : w->findChildren<QWidget*>())
            if (QString::fromLatin1(child->metaObject()->className()) == member)
                found = child;
        return found;
    };
    // The pages of tabs not shown at start come while the shown window idles.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Calls find() again on each try while events are processed, for five seconds by default, and
    // prints the class name if the editor never appears. The search has to be repeated because the
    // page may be built between two tries.
    QTRY_VERIFY2(find(), qPrintable(member));
    QWidget* found = find();
    const QWidget* parent = found->parentWidget();
    QVERIFY(parent);
    // An unnamed parent is accepted for the clock row alone: any other row landing here fails on
    // the page comparison, so a lost object name cannot pass unnoticed.
    if (parent->objectName().isEmpty()) { // a group box of the page, known by its member
        QCOMPARE(page, QStringLiteral("dateTimeGroup"));
        QCOMPARE(parent, static_cast<QWidget*>(w->dateTimeGroup));
    } else {
        QCOMPARE(parent->objectName(), page);
    }
}

void TestMainWindow::groups_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("dateTimeGroup") << "dateTimeGroup" << "Date and Time" << "tab_settings_other"
                                   << QRect(320, 20, 500, 180) << false << false << true;
    QTest::newRow("delayTimesGroup") << "delayTimesGroup" << "Enable / Disable Delay Times" << "tab_settings_other"
                                     << QRect(30, 500, 350, 110) << false << false << true;
    // Shares its top left corner, (320, 370), with the events generator group below and would
    // cover the left 120 pixels of it. Just one of the two may show, hence hidden here and not
    // hidden there.
    QTest::newRow("timeScaleGroup") << "timeScaleGroup" << "Time scale" << "tab_settings_other"
                                    << QRect(320, 370, 120, 110) << true << true << true;
    QTest::newRow("eventsGeneratorGroup") << "eventsGeneratorGroup" << "Events Generator" << "tab_settings_other"
                                          << QRect(320, 370, 500, 110) << false << false << true;
    QTest::newRow("miscGroup") << "miscGroup" << "Miscellaneous" << "tab_settings_other" << QRect(30, 260, 260, 220)
                               << false << false << true;
    QTest::newRow("sunEventsGroup") << "sunEventsGroup" << "Enable Sunrise / Sunset Events" << "tab_settings_other"
                                    << QRect(320, 220, 500, 130) << true << false << true;
    QTest::newRow("ctrlMonitor") << "ctrlMonitor" << "Controller Monitoring" << "tab_settings_other"
                                 << QRect(30, 20, 260, 220) << false << false << true;
    QTest::newRow("projectDetailsGroup") << "projectDetailsGroup" << "Project details" << "tab_settings_visual"
                                         << QRect(40, 40, 741, 331) << false << false << true;
    QTest::newRow("libraryGroup") << "libraryGroup" << "External fixtures library" << "tab_settings_visual"
                                  << QRect(40, 390, 741, 91) << false << false << true;
    // Shown but disabled, the one row with enabled false.
    QTest::newRow("oldProjectGroup") << "oldProjectGroup" << "Old style project definition file"
                                     << "tab_settings_visual" << QRect(40, 500, 741, 91) << false << true << false;
}

void TestMainWindow::groups()
{
    QFETCH(QString, member);
    QFETCH(QString, title);
    QFETCH(QString, page);
    QFETCH(QRect, geometry);
    QFETCH(bool, checkable);
    QFETCH(bool, hidden);
    QFETCH(bool, enabled);
    // Maps a row's name to the member itself instead of searching by object name, since
    // dateTimeGroup has none. A name missing from the map yields a null pointer, which the QVERIFY
    // below reports.
    const QHash<QString, QGroupBox*> groups = {
        {"dateTimeGroup", w->dateTimeGroup},       {"delayTimesGroup", w->delayTimesGroup},
        {"timeScaleGroup", w->timeScaleGroup},     {"eventsGeneratorGroup", w->eventsGeneratorGroup},
        {"miscGroup", w->miscGroup},               {"sunEventsGroup", w->sunEventsGroup},
        {"projectDetailsGroup", w->projectDetailsGroup}, {"libraryGroup", w->libraryGroup},
        {"oldProjectGroup", w->oldProjectGroup},      {"ctrlMonitor", w->ctrlMonitor},
    };
    QGroupBox* g = groups.value(member);
    QVERIFY(g);
    QCOMPARE(g->title(), title);
    QCOMPARE(g->parentWidget()->objectName(), page);
    QCOMPARE(g->geometry(), geometry);
    QCOMPARE(g->isCheckable(), checkable);
    // QGroupBox turns its check mark on by default when made checkable, so an unchecked start has
    // to be set by the window on purpose.
    if (checkable)
        QVERIFY(!g->isChecked());
    // isHidden() reports whether the group itself was hidden. isVisible() would be false for all
    // rows, as neither of the two settings pages is the current one.
    QCOMPARE(g->isHidden(), hidden);
    QCOMPARE(g->isEnabled(), enabled);
}

// A request for live mode is passed on as currentTabChanged, but just while the Scenes page is the
// current one.
void TestMainWindow::liveRelay()
{
    QSignalSpy spy(w, &gui_class::currentTabChanged);
    emit w->rightPanel->turnOnSceneLive(); // Scenes shown
    QCOMPARE(spy.count(), 1);
    // Despite its name the signal does not follow tab changes: the count stays at 1 across both
    // this switch and the request made on Programs.
    w->tabWidget_main->setCurrentIndex(mtPrograms);
    emit w->rightPanel->turnOnSceneLive();
    QCOMPARE(spy.count(), 1);
    w->tabWidget_main->setCurrentIndex(mtScenes);
    w->turnOnLiveButton();
    QCOMPARE(spy.count(), 2);
}

void TestMainWindow::projectDetailsFollowVisualisation()
{
    QVERIFY(w->projectDetailsGroup->isEnabled());
    // The group is checked right after the emit, so the window must be connected directly; a
    // queued connection would fail here.
    emit vis_project->detailsState(false);
    QVERIFY(!w->projectDetailsGroup->isEnabled());
    emit vis_project->detailsState(true);
    QVERIFY(w->projectDetailsGroup->isEnabled());
}

void TestMainWindow::channelLimitReachesEditors()
{
    QSpinBox* limit = w->dmxOutSettings->setWidget->spinChnlMax;
    QCOMPARE(limit->minimum(), 24);
    QCOMPARE(limit->maximum(), 512);
    QCOMPARE(limit->value(), 512);
    QCOMPARE(dmxChannelCount, 512);
    // Goes through 100 because a spin box signals nothing when set to the value it already holds,
    // so setting 512 at once would prove nothing. The closing 512 also restores dmxChannelCount, a
    // global that outlives this window.
    limit->setValue(100);
    QCOMPARE(dmxChannelCount, 100);
    limit->setValue(512);
    QCOMPARE(dmxChannelCount, 512);
}

void TestMainWindow::runHooksFollowTheWindow()
{
    QCOMPARE(runHooks().dialogParent(), static_cast<QWidget*>(w));
    runHooks().setWindowTitle(QStringLiteral("Orvanta733 - show.cfg733"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Orvanta733 - show.cfg733"));
    // The destructor has to withdraw the window from both mainWindow and the hooks; otherwise
    // later calls would reach a freed object.
    delete w;
    w = nullptr;
    QCOMPARE(mainWindow, nullptr);
    QCOMPARE(runHooks().dialogParent(), nullptr);
    runHooks().setWindowTitle(QStringLiteral("nobody")); // no window: nothing happens
}

// The action editors learn from the window which events page is shown, an
// action edit reaches the delayed-events page, and the page shown reloads
// when it becomes current and after a read.
void TestMainWindow::eventPagesFollowTheWindow()
{
    // -1 stands for no events page being shown, whatever tab the events tab widget itself is on.
    QCOMPARE(runHooks().shownEventsPage(), -1); // the Scenes page is up
    w->tabWidget_main->setCurrentIndex(mtEvents);
    QCOMPARE(runHooks().shownEventsPage(), etInputs);
    // Descriptions of internal events start at 1024, so 1024 + 4 belongs to row 4, which the list
    // labels one-based as "Int. ev. 5". The text is set while Inputs is still shown, so it can
    // reach the list just by the page loading when it becomes current.
    controller->eventDesc[1024 + 4] = QStringLiteral("Curtain");
    w->tabWidget_events->setCurrentWidget(w->tab_events_vkeys);
    QCOMPARE(runHooks().shownEventsPage(), etInternal);
    QCOMPARE(w->internalEventsPage->eventList->item(4, 0)->text(), QStringLiteral("Int. ev. 5 - Curtain"));
    // The page is already current now, so no tab change can reload it: the new text must come from
    // fileRead().
    controller->eventDesc[1024 + 4] = QStringLiteral("Fire alarm");
    w->fileRead();
    QCOMPARE(w->internalEventsPage->eventList->item(4, 0)->text(), QStringLiteral("Int. ev. 5 - Fire alarm"));

    QSignalSpy delays(w, &gui_class::refreshDldEvents);
    runHooks().actionsEdited();
    QCOMPARE(delays.count(), 1);
    w->tabWidget_main->setCurrentIndex(mtPrograms);
    QCOMPARE(runHooks().shownEventsPage(), -1);
}

// The operation panel reaches the monitoring box through the window: a
// restart or Disconnect closes the monitoring windows, opening a file the
// auxiliary ones.
void TestMainWindow::panelClosesMonitorWindows()
{
    runHooks().releaseController(); // no box yet: nothing happens
    runHooks().closeAuxWindows();
    w->ctrlMonitor = new ctrl_monitor(w->tab_settings_other);
    QSignalSpy cleared(w->ctrlMonitor, &ctrl_monitor::clrMenu);
    runHooks().releaseController();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(cleared.last().at(0).value<u16>(), u16(shAll));

    // Opening a file from the panel, even one that cannot be read.
    fake->answers << QStringLiteral("/nonexistent/show.cfg733");
    w->rightPanel->readFileButton->click();
    // Exactly one more emission than after releaseController(), with the same value. The path is
    // remembered in lastFile although nothing could be read from it.
    QCOMPARE(cleared.count(), 2);
    QCOMPARE(cleared.last().at(0).value<u16>(), u16(shAll));
    QCOMPARE(controller->lastFile, QStringLiteral("/nonexistent/show.cfg733"));
}

void TestMainWindow::destructionTakesTheEditors()
{
    // The editor objects have no Qt parent, so the window itself must take them.
    QVERIFY(!w->sceneEditor->parent());
    QVERIFY(!w->maskEditor->parent());
    QVERIFY(!w->programEditor->parent());
    // A QPointer turns null when its object is destroyed. The checks follow the delete directly,
    // so the window must destroy the editors at once and not through deleteLater().
    QPointer<QObject> scene = w->sceneEditor, mask = w->maskEditor.get(), program = w->programEditor.get();
    QPointer<QObject> copySource = new zr733_controller_class;
    zr733_controller = controller; // the temporary one is not the run's
    // Hands the temporary controller to the scene editor. The test never frees it, so copySource
    // turning null shows that it goes together with the editor.
    w->sceneEditor->tmpDev = static_cast<zr733_controller_class*>(copySource.data());
    delete w;
    w = nullptr;
    QVERIFY(!scene);
    QVERIFY(!mask);
    QVERIFY(!program);
    QVERIFY(!copySource);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
