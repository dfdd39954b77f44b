// The main window's auxiliary windows against a simulated controller: the
// Views menu's monitoring windows and their check marks, the monitoring box
// closing windows behind the menu's back, closing everything with the main
// window or "&Exit", the editors' configurations read for copying, the
// configuration file's "settings" element reaching the window, and the
// View entry of an output window kept hidden for its levels, which shows it.

#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "tests/support/file_bytes.h"
#include "tests/visual/light_bench.h"
#include "visual/window/zr_vgraph_class.h"
#include "window_bench.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Row of the flags' table: inputs, states, output DMX, input DMX.
const QList<u16> flags { shInputs, shStates, shDmxOut, shDmxIn };

QPointer<pokaz> windowOf(const ctrl_monitor* box, u16 flag)
{
    switch (flag) {
    case shInputs:
        return box->inputsWindow;
    case shStates:
        return box->statesWindow;
    case shDmxOut:
        return box->dmxOutWindow;
    default:
        return box->dmxInWindow;
    }
}
} // namespace

class TestAuxWindows : public QObject
{
    Q_OBJECT
private slots:
    void viewNotConnected_data();
    void viewNotConnected();
    void statesNeedNewerFirmware();
    void uncheckClosesOnlyItsWindow_data();
    void uncheckClosesOnlyItsWindow();
    void viewAfterBoxButtonCloses();
    void ownStopButtonUnchecks();
    void menuClearOpensAndClosesNothing();
    void closeAuxWithNothingOpen();
    void closingMainWindowClosesAll();
    void exitClosesEveryWindow();
    void releaseTmpDev_data();
    void releaseTmpDev();
    void releasedEditorTakesNewOne();
    void settingsElement_data();
    void settingsElement();
    void viewShowsHiddenOutputWindow_data();
    void viewShowsHiddenOutputWindow();
};

void TestAuxWindows::viewNotConnected_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("inputs") << 0;
    QTest::newRow("states") << 1;
    QTest::newRow("dmx output") << 2;
    QTest::newRow("dmx input") << 3;
}

// The box says why and opens nothing; the mark the trigger set goes again.
void TestAuxWindows::viewNotConnected()
{
    QFETCH(int, row);
    WindowBench b(false);
    QAction* action = b.viewActions()[row];
    action->trigger();
    QCOMPARE(b.link.prompts.titles(), QStringList { "Controller error" });
    QCOMPARE(b.link.prompts.texts(), QStringList { "Not connected!" });
    QVERIFY(!action->isChecked());
    QCOMPARE(b.box()->shownWindows, u16(0));
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
}

void TestAuxWindows::statesNeedNewerFirmware()
{
    WindowBench b(true, 3, 0, 3);
    b.w->viewInputsAction->trigger();
    QVERIFY(b.w->viewInputsAction->isChecked());
    b.w->viewStatesAction->trigger();
    QCOMPARE(b.link.prompts.texts(), QStringList { "This feature requests firmware version 3.00.0004 or higher!" });
    QVERIFY(!b.w->viewStatesAction->isChecked());
    QCOMPARE(b.box()->shownWindows, u16(shInputs));
    QVERIFY(b.w->viewInputsAction->isChecked());
}

void TestAuxWindows::uncheckClosesOnlyItsWindow_data() { viewNotConnected_data(); }

void TestAuxWindows::uncheckClosesOnlyItsWindow()
{
    QFETCH(int, row);
    WindowBench b;
    for (QAction* a : b.viewActions())
        a->trigger();
    QCOMPARE(b.box()->shownWindows, u16(0xF));
    QCOMPARE(b.checkMarks(), (QList<bool> { true, true, true, true }));
    QVERIFY(b.link.prompts.shown.isEmpty());

    b.viewActions()[row]->trigger();
    QList<bool> marks { true, true, true, true };
    marks[row] = false;
    QCOMPARE(b.checkMarks(), marks);
    QCOMPARE(b.box()->shownWindows, u16(0xF & ~flags[row]));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(!windowOf(b.box(), flags[i]).isNull(), i != row);
    QCOMPARE(WindowBench::openMonitorWindows(), 3);
}

// The box's own button opened the window and left the menu alone; the View
// action then closes it, as the box's show slot does, and ends unchecked.
void TestAuxWindows::viewAfterBoxButtonCloses()
{
    WindowBench b;
    b.box()->inputsButton->click();
    QCOMPARE(b.box()->shownWindows, u16(shInputs));
    QVERIFY(!b.w->viewInputsAction->isChecked());
    b.w->viewInputsAction->trigger();
    QCOMPARE(b.box()->shownWindows, u16(0));
    QVERIFY(!b.w->viewInputsAction->isChecked());
    QVERIFY(b.link.prompts.shown.isEmpty());
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
}

void TestAuxWindows::ownStopButtonUnchecks()
{
    WindowBench b;
    b.w->viewInputsAction->trigger();
    b.w->viewDmxOutAction->trigger();
    QCOMPARE(b.box()->shownWindows, u16(shInputs | shDmxOut));
    b.box()->inputsWindow->pbStop->click();
    WindowBench::settle();
    QVERIFY(!b.w->viewInputsAction->isChecked());
    QVERIFY(b.w->viewDmxOutAction->isChecked());
    QCOMPARE(b.box()->shownWindows, u16(shDmxOut));
    QVERIFY(b.box()->dmxOutWindow);
    QCOMPARE(WindowBench::openMonitorWindows(), 1);
}

// Only marks change: no window opens or closes, no action is triggered.
void TestAuxWindows::menuClearOpensAndClosesNothing()
{
    WindowBench b;
    b.w->viewInputsAction->trigger();
    b.w->viewDmxInAction->trigger();
    QList<QSignalSpy*> spies;
    for (QAction* a : b.viewActions())
        spies << new QSignalSpy(a, &QAction::triggered);
    b.w->vMenuClr(shDmxOut | shStates); // neither is checked
    QCOMPARE(b.checkMarks(), (QList<bool> { true, false, false, true }));
    b.w->vMenuClr(0xFFFF);
    QCOMPARE(b.checkMarks(), (QList<bool> { false, false, false, false }));
    QCOMPARE(b.box()->shownWindows, u16(shInputs | shDmxIn));
    QCOMPARE(WindowBench::openMonitorWindows(), 2);
    for (QSignalSpy* s : spies)
        QCOMPARE(s->size(), 0);
    qDeleteAll(spies);
    QVERIFY(b.link.prompts.shown.isEmpty());
}

// Nothing to close: the box still asks the window to refresh its page and
// clears every mark.
void TestAuxWindows::closeAuxWithNothingOpen()
{
    WindowBench b;
    b.box()->dmxOutButton->click(); // open, but not through the menu
    b.box()->stopSh(shDmxOut);
    QSignalSpy refreshed(b.box(), &ctrl_monitor::forceRefresh);
    QSignalSpy cleared(b.box(), &ctrl_monitor::clrMenu);
    b.w->closeAuxAction->trigger();
    QCOMPARE(refreshed.size(), 1);
    QCOMPARE(cleared.size(), 1);
    QCOMPARE(cleared.at(0).at(0).value<u16>(), u16(0xFFFF));
    QCOMPARE(b.checkMarks(), (QList<bool> { false, false, false, false }));
    // The refresh request reaches the window's refresh (and only once).
    QVERIFY(QObject::disconnect(b.box(), &ctrl_monitor::forceRefresh, b.w, &gui_class::refresh));
    QVERIFY(!QObject::disconnect(b.box(), &ctrl_monitor::forceRefresh, b.w, &gui_class::refresh));
    QVERIFY(QObject::disconnect(b.box(), &ctrl_monitor::clrMenu, b.w, &gui_class::vMenuClr));
    QVERIFY(b.link.prompts.shown.isEmpty());
}

void TestAuxWindows::closingMainWindowClosesAll()
{
    WindowBench b;
    b.w->show();
    for (QAction* a : b.viewActions())
        a->trigger();
    QWidget visualisation;
    visualisation.show();
    vis_project->visWindow = &visualisation;
    QVERIFY(b.w->close());
    QVERIFY(!b.w->isVisible());
    QVERIFY(!visualisation.isVisible());
    QCOMPARE(b.box()->shownWindows, u16(0));
    QCOMPARE(b.checkMarks(), (QList<bool> { false, false, false, false }));
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
    vis_project->visWindow = nullptr;
}

void TestAuxWindows::exitClosesEveryWindow()
{
    WindowBench b;
    b.w->show();
    b.w->viewStatesAction->trigger();
    b.box()->dmxInButton->click();
    QWidget other;
    other.show();
    b.w->exitAction->trigger();
    QVERIFY(!b.w->isVisible());
    QVERIFY(!other.isVisible());
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
    QCOMPARE(b.box()->shownWindows, u16(0));
    QVERIFY(!b.w->viewStatesAction->isChecked());
}

void TestAuxWindows::releaseTmpDev_data()
{
    QTest::addColumn<QList<int>>("holding"); // 0 scene, 1 mask, 2 program editor
    QTest::newRow("none") << QList<int> {};
    QTest::newRow("scene editor") << QList<int> { 0 };
    QTest::newRow("mask editor") << QList<int> { 1 };
    QTest::newRow("program editor") << QList<int> { 2 };
    // Never more than one in the program, but the order shows with all three.
    QTest::newRow("all three") << QList<int> { 2, 0, 1 };
}

// Each held configuration goes, in the order scene, mask, program editor.
void TestAuxWindows::releaseTmpDev()
{
    QFETCH(QList<int>, holding);
    WindowBench b(false);
    zr733_controller_class** held[]
        = { &b.w->sceneEditor->tmpDev, &b.w->maskEditor->tmpDev, &b.w->programEditor->tmpDev };
    QList<int> gone;
    for (int editor : holding) {
        auto* copy = new zr733_controller_class;
        connect(copy, &QObject::destroyed, this, [&gone, editor] { gone << editor; });
        *held[editor] = copy;
    }
    QCOMPARE(zr733_controller, b.link.object()); // the run's configuration stays primary
    b.w->destTmpDev();
    QList<int> expected = holding;
    std::sort(expected.begin(), expected.end());
    QCOMPARE(gone, expected);
    for (zr733_controller_class** s : held)
        QVERIFY(!*s);
    // Nothing left to release: a second call changes nothing.
    b.w->destTmpDev();
    QCOMPARE(gone, expected);
}

// The mask editor reads after the scene editor had read: the scene editor's
// copy goes, the mask editor's new one stays until the next release.
void TestAuxWindows::releasedEditorTakesNewOne()
{
    WindowBench b(false);
    QPointer<zr733_controller_class> sceneCopy = new zr733_controller_class;
    b.w->sceneEditor->tmpDev = sceneCopy;
    b.w->destTmpDev(); // what the mask editor asks before it reads
    QVERIFY(sceneCopy.isNull());
    QPointer<zr733_controller_class> maskCopy = new zr733_controller_class;
    b.w->maskEditor->tmpDev = maskCopy;
    QVERIFY(maskCopy);
    QVERIFY(!b.w->sceneEditor->tmpDev);
    b.w->destTmpDev();
    QVERIFY(maskCopy.isNull());
    QVERIFY(!b.w->maskEditor->tmpDev);
}

void TestAuxWindows::settingsElement_data()
{
    QTest::addColumn<QByteArray>("settings"); // replaces the written element
    QTest::newRow("as written") << QByteArray("<settings>\n</settings>\n");
    QTest::newRow("with content") << QByteArray("<settings>\n<speed>3</speed>\n<mode a=\"1\">x</mode>\n</settings>\n");
    QTest::newRow("none") << QByteArray();
}

// The window takes the element and ignores it: the file reads the same.
void TestAuxWindows::settingsElement()
{
    QFETCH(QByteArray, settings);
    WindowBench b(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.cfg733"));
    QByteArray image;
    {
        zr733_controller_class source;
        put16(source.confData, img::dmxOutCount, 77);
        source.sceneDesc[5] = QStringLiteral("Finale");
        QVERIFY(source.write_confDataToFile(path, false));
        image = imageOf(source);
    }
    QByteArray bytes = readAll(path);
    const QByteArray written("<settings>\n</settings>\n");
    QCOMPARE(bytes.count(written), 1);
    bytes.replace(written, settings);
    writeAll(path, bytes);

    b.link.prompts.clear(); // the save's own report
    QCOMPARE(b.link.object()->read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(imageOf(*b.link.object()), image);
    QCOMPARE(b.link.object()->sceneDesc[5], QStringLiteral("Finale"));
    QCOMPARE(b.link.prompts.texts(), QStringList { "Data read from file\n    successful!" });
}

void TestAuxWindows::viewShowsHiddenOutputWindow_data()
{
    QTest::addColumn<bool>("liveShow");
    QTest::newRow("live show") << true;
    QTest::newRow("scene editor's transparency") << false;
}

// With "Hide monitor window" ticked, the live show (or the scene editor's
// transparency) keeps the output window hidden for its levels, and its View
// entry unchecked. Chosen to see the values, the entry shows the window,
// and the live show (the transparency) goes on; the entry is then checked.
// Once the visualisation window closes, the window shown stays.
void TestAuxWindows::viewShowsHiddenOutputWindow()
{
    QFETCH(bool, liveShow);
    WindowBench b(true, 3, 1, 0); // the transparency's firmware
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    QPointer<zrVGraph_class> vis;
    ascene_settings_widget* editor = b.w->sceneEditor;
    if (liveShow) {
        loadProjectText(*vis_project, rgbProject());
        QVERIFY(vis_project->checkComplete());
        b.w->hideMonitorBox->setChecked(true);
        b.w->visModeAction->trigger();
        vis = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
        QVERIFY(vis);
        QVERIFY(QTest::qWaitForWindowExposed(vis));
        vis->actLive->trigger();
        QCOMPARE(vis->lightMode, int(lmLiveShow));
    } else {
        editor->dmxInputBox->setChecked(true);
        QVERIFY(editor->transparencyActive());
        editor->hideMonitorBox->setChecked(true);
    }
    QPointer<pokaz> monitor = b.box()->dmxOutWindow.data();
    QVERIFY(monitor);
    QVERIFY(monitor->isHidden());
    QVERIFY(!b.w->viewDmxOutAction->isChecked());

    b.w->viewDmxOutAction->trigger();
    WindowBench::settle();
    QVERIFY(monitor);
    QVERIFY(monitor->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(monitor));
    QVERIFY(b.w->viewDmxOutAction->isChecked());
    QCOMPARE(b.box()->shownWindows, u16(shDmxOut));
    QVERIFY(b.link.prompts.shown.isEmpty());
    if (liveShow) {
        QVERIFY(vis);
        QCOMPARE(vis->lightMode, int(lmLiveShow));
        QCOMPARE(vis_project->dmxValues, monitor->valueBuffer);
        vis->close();
        WindowBench::settle();
        QVERIFY(!vis);
        QVERIFY(monitor);
        QVERIFY(monitor->isVisible());
        QVERIFY(b.w->viewDmxOutAction->isChecked());
    } else {
        QVERIFY(editor->transparencyActive());
        QVERIFY(editor->dmxInputBox->isChecked());
    }
    b.w->vCloseAll();
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
}

QTEST_MAIN(TestAuxWindows)
#include "tst_aux_windows.moc"
