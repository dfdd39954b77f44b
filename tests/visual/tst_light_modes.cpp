// The visualisation window's light modes: the colours each mode gives from
// known values, the shown scene or program step and its texts, refusals,
// stepping with + and - (and copying with Ctrl), slider moves, live design
// and the live show against the simulator, closing the DMX output monitor
// while live, and the main window's editors and monitor wired in.

#include "app/gui_class.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "tests/visual/light_bench.h"

#include <QActionGroup>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

namespace {
// The placeholder takes the scene or program step as the user reads it, counted from 1, while
// scNo, pgmNo and stepNo count from 0.
const QString offlineTitle = QStringLiteral("Orvanta733 visualisation: %1 offline");

QColor colourOf(const LightBench& b, int number) { return b.fixture(number)->color; }
} // namespace

// Most tests follow one pattern: fill values in the controller's data, set scNo or pgmNo and
// stepNo in the shared vis_project, then get the window and trigger a mode. The order matters,
// because a mode reads those numbers when it is triggered. A bench built with true has a
// controller on the bus, which live design and the live show need.
class TestLightModes : public QObject
{
    Q_OBJECT
private slots:
    // Carries out pending deleteLater() calls after each test and data row, so that no window or
    // monitor reaches into the next one.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void modeColours_data();
    void modeColours();
    void offlineFromLevelSet();
    void programStepTexts();
    void refusals_data();
    void refusals();
    void compoundItems_data();
    void compoundItems();
    void stepping_data();
    void stepping();
    void programStepping_data();
    void programStepping();
    void copyWithCtrl_data();
    void copyWithCtrl();
    void keysOutsideSteppingModes();
    void slidersRecolourOffline();
    void liveDesign();
    void liveDesignNotConnected();
    void liveShow();
    void liveShowAlreadyLive();
    void closingMonitorWhileLive();
    void monitorGoneAfterModeChange();
    void compoundFromLiveShow();
    void liveShowWithoutMonitor();
    void mainWindowWiring();
    void controlGroupsInEveryLightMode_data();
    void controlGroupsInEveryLightMode();
};

void TestLightModes::modeColours_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("all on") << int(lmAllOn);
    QTest::newRow("offline") << int(lmOffline);
    QTest::newRow("compound") << int(lmCompound);
    QTest::newRow("all off") << int(lmAllOff);
}

void TestLightModes::modeColours()
{
    QFETCH(int, mode);
    LightBench b;
    b.paintScene(5, 200);
    // Level set range 2, in motion: item 3072 + 5.
    quint8* set = b.controller->activeSceneLevels[2][1];
    // Twelve different values for the three fixtures of four channels, from 7 to 227, so none
    // overflows a byte and a wrong offset gives a wrong colour.
    for (int i = 0; i < 12; ++i)
        set[i] = quint8(20 * i + 7);
    vis_project->scNo = mode == lmCompound ? 3077 : 5;
    zrVGraph_class* w = b.window();
    QCOMPARE(w->lightMode, int(lmAllOn));
    // The mode constants are also the positions in the menu, so the order of the menu and the
    // constants must be changed together.
    w->lightMenu->actions().at(mode)->trigger();
    QCOMPARE(w->lightMode, mode);
    QVERIFY(w->lightMenu->actions().at(mode)->isChecked());
    for (int n = 1; n <= 3; ++n) {
        QColor want;
        if (mode == lmAllOn)
            want = QColor(255, 255, 255, 255);
        else if (mode == lmAllOff)
            want = QColor(0, 0, 0, 0);
        else if (mode == lmOffline)
            want = b.expected(b.scene(5), n);
        else
            want = b.expected(set, n);
        QCOMPARE(colourOf(b, n), want);
    }
    // Only the modes that show a chosen item offer to choose another one.
    QCOMPARE(w->actChooseScene->isVisible(), mode == lmOffline || mode == lmCompound);
    if (mode == lmCompound) {
        QCOMPARE(w->windowTitle(), QString("Orvanta733 visualisation: Active compound scene (range 3, in motion) "));
        QCOMPARE(w->actChooseScene->text(), QString("Choose range and mode (3 in motion)"));
        // This compares addresses: dmxValues points at the controller's own level set and is not a
        // copy, so later changes to the set are seen at the next recolouring.
        QCOMPARE(vis_project->dmxValues, set);
    }
}

void TestLightModes::offlineFromLevelSet()
{
    LightBench b;
    b.paintScene(0);
    // A level set number left over from compound mode. Offline shows scenes only, so it starts
    // again at scene 0 and stores that number in the project.
    vis_project->scNo = 3085;
    zrVGraph_class* w = b.window();
    w->actOffline->trigger();
    QCOMPARE(vis_project->scNo, 0);
    QCOMPARE(w->windowTitle(), offlineTitle.arg("Scene 1"));
    QCOMPARE(w->actChooseScene->text(), QString("Choose scene no. (1)"));
    QVERIFY(w->actChooseScene->isVisible());
    QCOMPARE(vis_project->dmxValues, b.scene(0));
    QCOMPARE(colourOf(b, 2), b.expected(b.scene(0), 2));
}

void TestLightModes::programStepTexts()
{
    LightBench b;
    // The step decides the scene: step 1 of the list plays scene 16, and the 99 put into scNo
    // below is overwritten by it. The texts count all three from 1: program 3, step 2, scene 17.
    makeProgram(b.controller, 2, { 3, 16, 40 });
    b.paintScene(16);
    vis_project->pgmNo = 2;
    vis_project->stepNo = 1;
    vis_project->scNo = 99;
    zrVGraph_class* w = b.window();
    w->actOffline->trigger();
    QCOMPARE(w->lightMode, int(lmOffline));
    QCOMPARE(vis_project->scNo, 16);
    QCOMPARE(w->windowTitle(), offlineTitle.arg("Program 3, step 2 (scene 17)"));
    QCOMPARE(w->actChooseScene->text(), QString("Choose scene no. (3/2)"));
    QCOMPARE(colourOf(b, 1), b.expected(b.scene(16), 1));
}

void TestLightModes::refusals_data()
{
    QTest::addColumn<int>("scNo");
    QTest::addColumn<int>("pgmNo");
    QTest::addColumn<int>("stepNo");
    // There are 16 ranges with two sets each, so the last item is 3072 + 31 = 3103 and 3104 is the
    // first number past them.
    QTest::newRow("scene above the level sets") << 3104 << -1 << -1;
    QTest::newRow("negative scene") << -2 << -1 << -1;
    QTest::newRow("program 512") << 0 << 512 << 0;
    // Program 1 gets three steps in the test, numbered 0 to 2, so step 3 is the first one past its
    // end.
    QTest::newRow("step past the program") << 0 << 1 << 3;
    QTest::newRow("negative step") << 0 << 1 << -1;
    QTest::newRow("program without steps") << 0 << 7 << 0;
    // Step 2 of that program holds 3072. Scenes end at 3071, so there is nothing to show for it.
    QTest::newRow("step playing no scene") << 0 << 1 << 2;
}

void TestLightModes::refusals()
{
    QFETCH(int, scNo);
    QFETCH(int, pgmNo);
    QFETCH(int, stepNo);
    LightBench b;
    makeProgram(b.controller, 1, { 4, 5, 3072 });
    zrVGraph_class* w = b.window();
    // Starts from all off and not from the all on mode of a new window, so that a refusal which
    // fell back to the starting mode would be noticed.
    w->actAllOff->trigger();
    vis_project->scNo = scNo;
    vis_project->pgmNo = pgmNo;
    vis_project->stepNo = stepNo;
    const QString title = w->windowTitle();
    w->actOffline->trigger();
    QCOMPARE(w->lightMode, int(lmAllOff));
    // After a refusal the check mark has to stand on the mode still in use, not on the one asked
    // for.
    QVERIFY(w->actAllOff->isChecked());
    QVERIFY(!w->actOffline->isChecked());
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(!w->actChooseScene->isVisible());
    // The colours must stay as well, so the numbers are checked before anything is redrawn.
    QCOMPARE(colourOf(b, 1), QColor(0, 0, 0, 0));
}

void TestLightModes::compoundItems_data()
{
    QTest::addColumn<int>("scNo");
    QTest::addColumn<int>("shown"); // -1: refused
    // A scene number is not an error here but leads to the first level set, the counterpart of
    // going offline with a level set number. Only numbers below 0 or above 3103 are refused.
    QTest::newRow("scene 5 becomes the first level set") << 5 << 3072;
    QTest::newRow("last level set") << 3103 << 3103;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("past the level sets") << 3104 << -1;
}

void TestLightModes::compoundItems()
{
    QFETCH(int, scNo);
    QFETCH(int, shown);
    LightBench b;
    zrVGraph_class* w = b.window();
    vis_project->scNo = scNo;
    w->actCompound->trigger();
    if (shown < 0) {
        // The window opens in all on, so a refused switch leaves it there.
        QCOMPARE(w->lightMode, int(lmAllOn));
        QVERIFY(w->actAllOn->isChecked());
        return;
    }
    QCOMPARE(w->lightMode, int(lmCompound));
    QCOMPARE(vis_project->scNo, shown);
    // For 3103 this is 31 / 2 = 15 and 31 % 2 = 1, the last range in motion. The pointers must be
    // equal, not just the values.
    QCOMPARE(vis_project->dmxValues, b.controller->activeSceneLevels[(shown - 3072) / 2][(shown - 3072) % 2]);
}

void TestLightModes::stepping_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("title");
    // Scenes and level sets are two separate rings. Without the wrap, 3071 + 1 would give 3072,
    // which is the first level set and no scene.
    QTest::newRow("+ on the last scene") << int(lmOffline) << 3071 << int(Qt::Key_Plus) << 0
                                         << offlineTitle.arg("Scene 1");
    QTest::newRow("- on the first scene")
        << int(lmOffline) << 0 << int(Qt::Key_Minus) << 3071 << offlineTitle.arg("Scene 3072");
    QTest::newRow("+ in the middle") << int(lmOffline) << 41 << int(Qt::Key_Plus) << 42 << offlineTitle.arg("Scene 43");
    // The same at the other end: after 3103 comes 3072 again and not scene 0.
    QTest::newRow("+ on the last level set") << int(lmCompound) << 3103 << int(Qt::Key_Plus) << 3072
                                             << "Orvanta733 visualisation: Active compound scene (range 1, static)";
    QTest::newRow("- on the first level set")
        << int(lmCompound) << 3072 << int(Qt::Key_Minus) << 3103
        << "Orvanta733 visualisation: Active compound scene (range 16, in motion)";
}

void TestLightModes::stepping()
{
    QFETCH(int, mode);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    LightBench b;
    b.paintScene(0);
    b.paintScene(3071);
    vis_project->scNo = from;
    zrVGraph_class* w = b.window();
    w->lightMenu->actions().at(mode)->trigger();
    QTest::keyClick(w, Qt::Key(key));
    QCOMPARE(vis_project->scNo, to);
    // Stepping through scenes must not turn into stepping through a program, which -1 rules out.
    QCOMPARE(vis_project->pgmNo, -1);
    QTEST(w->windowTitle(), "title");
    // Only numbers below 3072 are scenes whose values b.scene() can give.
    if (to < 3072)
        QCOMPARE(colourOf(b, 3), b.expected(b.scene(to), 3));
    // Without Ctrl nothing is copied, so nothing is asked.
    QCOMPARE(b.prompts->shown.size(), 0);
}

void TestLightModes::programStepping_data()
{
    QTest::addColumn<int>("fromStep");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("toStep");
    QTest::newRow("+ on the last step returns to the first") << 2 << int(Qt::Key_Plus) << 0;
    QTest::newRow("- on the first step goes to the last") << 0 << int(Qt::Key_Minus) << 2;
    QTest::newRow("+ in the middle") << 0 << int(Qt::Key_Plus) << 1;
    // In a program Ctrl makes no difference: the key moves on a step and copies nothing, which the
    // check for no questions at the end of the test confirms.
    QTest::newRow("Ctrl + also steps the program") << 1 << int(Qt::Key_Plus) << 2;
}

void TestLightModes::programStepping()
{
    QFETCH(int, fromStep);
    QFETCH(int, key);
    QFETCH(int, toStep);
    LightBench b;
    const QList<int> scenes { 10, 20, 30 };
    makeProgram(b.controller, 4, scenes);
    for (int sc : scenes)
        b.paintScene(sc);
    // With a program number set, + and - move stepNo inside the program, and scNo follows with the
    // scene of that step.
    vis_project->pgmNo = 4;
    vis_project->stepNo = fromStep;
    zrVGraph_class* w = b.window();
    w->actOffline->trigger();
    // The modifier is chosen by the name of the data row, so renaming that row in one place only
    // would silently test the key without Ctrl.
    QTest::keyClick(w, Qt::Key(key),
        QTest::currentDataTag() == QString("Ctrl + also steps the program") ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(vis_project->stepNo, toStep);
    // The scene is the one the step plays and not the next number: from step 0 with scene 10, +
    // leads to scene 20.
    QCOMPARE(vis_project->scNo, scenes.at(toStep));
    QCOMPARE(vis_project->pgmNo, 4);
    QCOMPARE(w->windowTitle(),
        offlineTitle.arg(QString("Program 5, step %1 (scene %2)").arg(toStep + 1).arg(scenes.at(toStep) + 1)));
    QCOMPARE(w->actChooseScene->text(), QString("Choose scene no. (5/%1)").arg(toStep + 1));
    QCOMPARE(colourOf(b, 1), b.expected(b.scene(scenes.at(toStep)), 1));
    QCOMPARE(b.prompts->shown.size(), 0);
}

void TestLightModes::copyWithCtrl_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("question");
    // The number of the pressed button: 0 is Cancel, 1 is the yes button and -1 is closing with
    // Escape.
    QTest::addColumn<int>("answer");
    // The question names the target first and counts from 1: copying item 5 to item 6 asks about
    // replacing #7 with #6.
    const QString scenes("Do you really want to replace scene #7\nwith scene #6 ?");
    // Level sets are counted from their own first one: 3075 is number 4 and 3074 is number 3.
    const QString sets("Do you really want to replace compound scene #3\nwith compound scene #4 ?");
    QTest::newRow("scene, yes") << int(lmOffline) << 5 << int(Qt::Key_Plus) << 6 << scenes << 1;
    QTest::newRow("scene, cancel") << int(lmOffline) << 5 << int(Qt::Key_Plus) << 6 << scenes << 0;
    QTest::newRow("scene, escape") << int(lmOffline) << 5 << int(Qt::Key_Plus) << 6 << scenes << -1;
    QTest::newRow("level set, yes") << int(lmCompound) << 3075 << int(Qt::Key_Minus) << 3074 << sets << 1;
    QTest::newRow("level set, cancel") << int(lmCompound) << 3075 << int(Qt::Key_Minus) << 3074 << sets << 0;
    // The copy follows the same ring as plain stepping, so + on the last scene replaces the first
    // one.
    QTest::newRow("wrapping over the last scene") << int(lmOffline) << 3071 << int(Qt::Key_Plus) << 0
                                                  << "Do you really want to replace scene #1\nwith scene #3072 ?" << 1;
}

void TestLightModes::copyWithCtrl()
{
    QFETCH(int, mode);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, target);
    QFETCH(int, answer);
    LightBench b;
    // Finds the values of an item in either kind of store, so the rest of the test is the same for
    // scenes and level sets.
    auto values = [&](int item) -> quint8* {
        return item >= 3072 ? b.controller->activeSceneLevels[(item - 3072) / 2][(item - 3072) % 2] : b.scene(item);
    };
    // The two patterns differ in every channel: the difference is 4 * ch + 1, which is odd and so
    // cannot wrap to 0 in a byte. A copy that stops short is therefore noticed wherever it stops.
    for (int ch = 0; ch < 512; ++ch) {
        values(from)[ch] = quint8(ch * 7 + 1);
        values(target)[ch] = quint8(ch * 3);
    }
    // QByteArray makes its own copy of the 512 bytes here, which is needed because the key press
    // may overwrite the live values.
    const QByteArray source(reinterpret_cast<const char*>(values(from)), 512);
    const QByteArray before(reinterpret_cast<const char*>(values(target)), 512);
    vis_project->scNo = from;
    zrVGraph_class* w = b.window();
    w->lightMenu->actions().at(mode)->trigger();
    // The answer has to be waiting before the key is pressed, since the question is asked while
    // the key is being handled.
    b.prompts->answers.enqueue(answer);
    QTest::keyClick(w, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(b.prompts->shown.size(), 1);
    QCOMPARE(b.prompts->shown.at(0).title, QString("Attention!"));
    QTEST(b.prompts->shown.at(0).text, "question");
    QCOMPARE(b.prompts->shown.at(0).buttons, QStringList({ "Cancel", "Yes, I do!" }));
    const QByteArray after(reinterpret_cast<const char*>(values(target)), 512);
    if (answer == 1) {
        // A copy also moves the window on to the target, so the user sees what was written.
        QCOMPARE(after, source);
        QCOMPARE(vis_project->scNo, target);
        QCOMPARE(vis_project->dmxValues, values(target));
    } else {
        // Any answer but yes changes nothing: the target keeps its values and the window stays on
        // the source.
        QCOMPARE(after, before);
        QCOMPARE(vis_project->scNo, from);
    }
    // Checked for every answer, because a copy in the wrong direction would destroy the source.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(values(from)), 512), source);
}

void TestLightModes::keysOutsideSteppingModes()
{
    LightBench b;
    vis_project->scNo = 9;
    zrVGraph_class* w = b.window();
    // All on and all off show no scene, so there is nothing to step through or copy. The second
    // key has Ctrl to prove that no question comes up either.
    for (QAction* a : { w->actAllOn, w->actAllOff }) {
        a->trigger();
        QTest::keyClick(w, Qt::Key_Plus);
        QTest::keyClick(w, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(vis_project->scNo, 9);
    }
    QCOMPARE(b.prompts->shown.size(), 0);
    // F5 redraws whatever the mode.
    const double zoom = w->zoom;
    QTest::keyClick(w, Qt::Key_F5);
    QCOMPARE(w->zoom, zoom);
}

void TestLightModes::slidersRecolourOffline()
{
    LightBench b;
    b.paintScene(3);
    vis_project->scNo = 3;
    zrVGraph_class* w = b.window();
    w->actOffline->trigger();
    // The editor has to be on the scene the window shows, because the window follows the editor's
    // changes only for that scene.
    b.sceneBank->setSceneNumber(3);
    // Fixture 2's red (DMX channel 5, index 4) moves in the scene editor.
    b.sceneBank->sCh(4, 17);
    QCOMPARE(int(b.scene(3)[4]), 17);
    QCOMPARE(colourOf(b, 2), b.expected(b.scene(3), 2));
    QCOMPARE(colourOf(b, 2).red(), 17);
    // Fixture 3 has channels 9..12: untouched, so not recoloured.
    b.fixture(3)->color = Qt::magenta;
    // Index 5 is the green of fixture 2. Magenta serves as a mark on fixture 3: any recolouring
    // would replace it, so finding it unchanged proves the fixture was left alone.
    b.sceneBank->sCh(5, 90);
    QCOMPARE(colourOf(b, 3), QColor(Qt::magenta));
    // Another scene in the editor: the window's scene stays as drawn.
    b.sceneBank->setSceneNumber(8);
    b.fixture(2)->color = Qt::magenta;
    // This goes into scene 8. The channel is one of fixture 2, so only the scene number keeps the
    // colour from changing.
    b.sceneBank->sCh(4, 99);
    QCOMPARE(colourOf(b, 2), QColor(Qt::magenta));
    // In all-on mode the bank no longer reaches the window.
    w->actAllOn->trigger();
    // Back on the shown scene, so that the mode alone is what keeps the change away from the
    // window.
    b.sceneBank->setSceneNumber(3);
    b.fixture(2)->color = Qt::magenta;
    b.sceneBank->sCh(4, 5);
    QCOMPARE(colourOf(b, 2), QColor(Qt::magenta));
}

void TestLightModes::liveDesign()
{
    LightBench b(true);
    b.paintScene(12);
    b.paintScene(13);
    vis_project->scNo = 12;
    zrVGraph_class* w = b.window();
    w->actLiveDesign->trigger();
    QCOMPARE(w->lightMode, int(lmLiveDesign));
    // The mode asks its host to switch the controller to live working, and does so once.
    QCOMPARE(b.host.liveStarts, 1);
    QCOMPARE(w->windowTitle(), QString("Orvanta733 visualisation: Scene 13 live design"));
    QCOMPARE(colourOf(b, 1), b.expected(b.scene(12), 1));
    // Taking the whole scene on entry puts the controller's output and the window on the same
    // values from the start.
    QCOMPARE(b.sim->live().scenesTaken, 1);
    QCOMPARE(b.sim->live().liveLevels(), QByteArray(reinterpret_cast<const char*>(b.scene(12)), 512));
    // A slider move goes live through the editor, and does not recolour
    // here (only offline does).
    b.sceneBank->setSceneNumber(12);
    b.fixture(1)->color = Qt::magenta;
    // The editor sends the single value itself: index 0 goes out as 77 while the mark on fixture 1
    // stays.
    b.sceneBank->sCh(0, 77);
    QCOMPARE(colourOf(b, 1), QColor(Qt::magenta));
    QCOMPARE(quint8(b.sim->live().liveLevels().at(0)), quint8(77));
    // Stepping prepares the new scene at the controller too, so that its
    // output and the window show the same scene.
    QTest::keyClick(w, Qt::Key_Plus);
    QCOMPARE(vis_project->scNo, 13);
    QCOMPARE(w->windowTitle(), QString("Orvanta733 visualisation: Scene 14 live design"));
    // All 512 values are compared, because anything left from scene 12 would mean that only part
    // of the new scene was sent.
    QCOMPARE(b.sim->live().liveLevels(), QByteArray(reinterpret_cast<const char*>(b.scene(13)), 512));
    QCOMPARE(b.prompts->shown.size(), 0);
}

void TestLightModes::liveDesignNotConnected()
{
    LightBench b; // no controller on the bus
    zrVGraph_class* w = b.window();
    w->actOffline->trigger();
    // Removes whatever going offline may have shown, so the messages found below belong to live
    // design.
    b.prompts->clear();
    w->actLiveDesign->trigger();
    // Without a controller the window stays in the mode it had, with the check mark there too, and
    // the host is not asked to start live working.
    QCOMPARE(w->lightMode, int(lmOffline));
    QVERIFY(w->actOffline->isChecked());
    QVERIFY(b.prompts->titles().contains("Controller error"));
    QVERIFY(b.prompts->texts().contains("Not connected!"));
    QCOMPARE(b.host.liveStarts, 0);
    // Cleared again, so that the live show has to bring its own message and cannot pass on the
    // first one.
    b.prompts->clear();
    w->actLive->trigger();
    QCOMPARE(w->lightMode, int(lmOffline));
    QVERIFY(b.prompts->texts().contains("Not connected!"));
}

void TestLightModes::liveShow()
{
    LightBench b(true);
    // Each channel gets its own value, so a fixture reading the wrong place shows a wrong colour.
    // Fixture 2 has indexes 4 to 7 and gets 45, 55, 65 and the dimmer 75.
    for (int ch = 0; ch < 12; ++ch)
        b.monitor->mon->setDmxOut(ch, 10 * ch + 5);
    zrVGraph_class* w = b.window();
    w->actOffline->trigger();
    w->actLive->trigger();
    QCOMPARE(w->lightMode, int(lmLiveShow));
    QCOMPARE(w->windowTitle(), QString("Orvanta733 visualisation: live show"));
    QVERIFY(!w->actChooseScene->isVisible());
    pokaz* monitor = b.monitor->box->dmxOutWindow;
    QVERIFY(monitor);
    QVERIFY(monitor->isVisible());
    // The project points straight at the monitor's buffer, so what the monitor reads is what the
    // fixtures mix from, without a copy in between. It also means the pointer must go when the
    // monitor does.
    QCOMPARE(vis_project->dmxValues, monitor->valueBuffer);
    QCOMPARE(colourOf(b, 2), b.expected(monitor->valueBuffer, 2));
    // The dimmer scales each colour in whole numbers: 45 * 75 / 255 = 13, 55 * 75 / 255 = 16 and
    // 65 * 75 / 255 = 19.
    QCOMPARE(colourOf(b, 2), QColor(45 * 75 / 255, 55 * 75 / 255, 65 * 75 / 255));
    // The next monitoring read recolours.
    b.monitor->mon->setDmxOut(4, 255);
    // With the dimmer at 255 the colours pass unscaled, which gives 255, 55, 65 below.
    b.monitor->mon->setDmxOut(7, 255);
    QSignalSpy ticks(b.monitor->box.get(), &ctrl_monitor::countTick);
    // The new values reach the buffer only with this read. The tick that follows tells the window
    // to mix its colours again.
    b.monitor->box->reload();
    QCOMPARE(ticks.size(), 1);
    QCOMPARE(colourOf(b, 2), QColor(255, 55, 65));
    // The scene editor's bank no longer reaches the window.
    b.fixture(1)->color = Qt::magenta;
    b.sceneBank->sCh(0, 1);
    QCOMPARE(colourOf(b, 1), QColor(Qt::magenta));
}

void TestLightModes::liveShowAlreadyLive()
{
    LightBench b(true);
    // Working mode 2 is live and 1 is normal. The signal checked here depends on which of them the
    // controller is in when the live show starts.
    b.controller->ch_mode(2);
    b.host.hideMonitor = true;
    zrVGraph_class* w = b.window();
    // setLiveMode comes before the monitor opens.
    bool monitorOpenAtSignal = true;
    // Looks at the monitor at the moment of the signal, since afterwards it is open in any case.
    connect(w, &zrVGraph_class::setLiveMode, w, [&] { monitorOpenAtSignal = b.monitor->box->dmxOutWindow; });
    QSignalSpy live(w, &zrVGraph_class::setLiveMode);
    w->actLive->trigger();
    QCOMPARE(live.size(), 1);
    QVERIFY(!monitorOpenAtSignal);
    QVERIFY(b.monitor->box->dmxOutWindow);
    // A hidden monitor is enough: the window needs its buffer and its ticks, not the sight of it.
    QVERIFY(!b.monitor->box->dmxOutWindow->isVisible());
    // In normal working mode it is not emitted.
    w->actAllOn->trigger();
    b.controller->ch_mode(1);
    w->actLive->trigger();
    // Still the one signal from before, as the controller is now in normal mode.
    QCOMPARE(live.size(), 1);
}

void TestLightModes::closingMonitorWhileLive()
{
    LightBench b(true);
    // The window is expected to delete itself, and QPointer shows that without reading freed
    // memory.
    QPointer<zrVGraph_class> w = b.window();
    w->actLive->trigger();
    QVERIFY(vis_project->dmxValues);
    b.monitor->box->stopSh(shDmxOut);
    // The first pass removes the monitor, which clears dmxValues. The window's own deletion is
    // asked for only then, so it takes the second pass below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b.monitor->box->dmxOutWindow);
    // The buffer dmxValues pointed at belonged to the monitor, so it has to be null before
    // anything mixes a colour again.
    QVERIFY(!vis_project->dmxValues);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    QVERIFY(!vis_project->visWindow);
}

void TestLightModes::monitorGoneAfterModeChange()
{
    LightBench b(true);
    QPointer<zrVGraph_class> w = b.window();
    w->actLive->trigger();
    // All on leaves the shown values alone, and drops the monitor's
    // connections: the monitor closing must still not leave them dangling.
    w->actAllOn->trigger();
    // The precondition for this test: in all on the project still points into the monitor's
    // buffer.
    QCOMPARE(vis_project->dmxValues, b.monitor->box->dmxOutWindow->valueBuffer);
    b.monitor->box->stopSh(shDmxOut);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Outside the live show the window outlives the monitor, unlike in the test above, and only
    // the pointer is cleared.
    QVERIFY(w);
    QVERIFY(!vis_project->dmxValues);
    // mixColor() has to cope with null values. The white from all on stays as it was.
    b.fixture(1)->mixColor(); // nothing to read: the colour stays
    QCOMPARE(colourOf(b, 1), QColor(255, 255, 255));
}

void TestLightModes::compoundFromLiveShow()
{
    LightBench b(true);
    quint8* set = b.controller->activeSceneLevels[0][0];
    for (int i = 0; i < 12; ++i)
        set[i] = quint8(100 + i);
    zrVGraph_class* w = b.window();
    w->actLive->trigger();
    // Compound mode takes its colours from the level set and no longer from the monitor's buffer,
    // but keeps the monitor's tick as the signal to look again.
    w->actCompound->trigger();
    QCOMPARE(w->lightMode, int(lmCompound));
    QCOMPARE(colourOf(b, 3), b.expected(set, 3));
    // The level set changes; the next monitor tick recolours it.
    set[8] = 0;
    b.monitor->box->reload();
    QCOMPARE(colourOf(b, 3), b.expected(set, 3));
    QCOMPARE(colourOf(b, 3).red(), 0);
}

void TestLightModes::liveShowWithoutMonitor()
{
    LightBench b(true);
    b.host.box = nullptr; // no monitoring box to open the window
    zrVGraph_class* w = b.window();
    w->actLive->trigger();
    // The mode is given up before anything changes: one message, and the window stays in all on.
    QCOMPARE(w->lightMode, int(lmAllOn));
    QVERIFY(w->actAllOn->isChecked());
    QCOMPARE(b.prompts->titles(), QStringList({ "Warning!" }));
    QCOMPARE(b.prompts->texts(), QStringList({ "Cannot start DMX monitor!" }));
}

// The real main window hands the window its scene editor's bank, its
// monitoring box and its operation panel.
void TestLightModes::mainWindowWiring()
{
    initResources();
    // This test builds the simulator link, the project and the main window itself and does not use
    // LightBench, so it also has to take them apart itself at the end.
    auto link = std::make_unique<LinkFixture>();
    SimController* sim = link->add(serials::a);
    sim->setFirmwareVersion(3, 0, 4);
    vis_project = new v_project;
    loadProjectText(*vis_project, rgbProject());
    auto main = std::make_unique<gui_class>(link->object(), nullptr);
    // Drops whatever came up while the main window was being built.
    link->prompts.clear();
    main->startVisMode();
    QPointer<zrVGraph_class> w = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data());
    QVERIFY(w);
    QCOMPARE(w->lightMode, int(lmAllOn));
    w->actOffline->trigger();
    QCOMPARE(w->lightMode, int(lmOffline));
    // The editor counts as showing the scene only with its tab in front, and the single channels
    // tab is the one with the slider bank.
    main->sceneEditor->sceneTabs->setCurrentIndex(ascene_mask_editor::tabSingleChannels);
    admx512_sliders_widget* bank = main->sceneEditor->sliderBank;
    bank->setSceneNumber(0);
    bank->strips[1]->slider->setValue(200); // fixture 1's green
    QCOMPARE(int(link->object()->confData[img::sceneLevel(0, 1)]), 200);
    // The level is stored as 200, but the dimmer is still 0 and 200 * 0 / 255 leaves no green.
    // Raising the dimmer to 255 then gives the full 200.
    QCOMPARE(vis_project->fixtures.at(0)->color.green(), 0); // dimmer at 0
    bank->strips[3]->slider->setValue(255);
    QCOMPARE(vis_project->fixtures.at(0)->color, QColor(0, 200, 0));
    // Live design switches the controller to live working through the panel.
    w->actLiveDesign->trigger();
    QCOMPARE(w->lightMode, int(lmLiveDesign));
    QCOMPARE(link->object()->userMode, 2);
    // The value set offline arrives at the controller because entering live design sends the whole
    // scene.
    QCOMPARE(quint8(sim->live().liveLevels().at(1)), quint8(200));
    // The live show opens the main window's DMX output monitor.
    w->actLive->trigger();
    QCOMPARE(w->lightMode, int(lmLiveShow));
    QVERIFY(main->ctrlMonitor->dmxOutWindow);
    // Ends all of the box's displays, including the one the live show is reading from.
    main->ctrlMonitor->stopSh(shAll);
    // The monitor goes at the next deferred deletion, the window after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!vis_project->dmxValues);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
    // The order counts: the main window uses both the project and the link's controller object, so
    // it goes first and the link last.
    main.reset();
    delete vis_project;
    // The global must not keep the address of the deleted project for whatever runs next.
    vis_project = nullptr;
    link.reset();
}

// Entering offline, live design or compound mode builds the "Light control
// by groups" menu at once, and so does coming back to offline after all on.
void TestLightModes::controlGroupsInEveryLightMode_data()
{
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<bool>("live");
    QTest::newRow("offline") << QList<int> { lmOffline } << false;
    QTest::newRow("live design") << QList<int> { lmLiveDesign } << true;
    QTest::newRow("compound") << QList<int> { lmCompound } << false;
    // All on lies in between to check that the menu comes back on a second visit and is not built
    // only once.
    QTest::newRow("offline, all on, offline") << QList<int> { lmOffline, lmAllOn, lmOffline } << false;
}

void TestLightModes::controlGroupsInEveryLightMode()
{
    QFETCH(QList<int>, modes);
    QFETCH(bool, live);
    // Only live design needs a controller on the bus, and the other rows run without one.
    LightBench b(live);
    b.paintScene(0);
    vis_project->scNo = 0;
    zrVGraph_class* w = b.window();
    // In all on, the mode of a new window, there are no values to control, so the menu is disabled
    // at first.
    QVERIFY(!w->groupControlMenu->isEnabled());
    for (const int mode : modes)
        w->lightMenu->actions().at(mode)->trigger();
    // Confirms that every switch was accepted. A refused mode would leave the window in an earlier
    // one and make the menu checks meaningless.
    QCOMPARE(w->lightMode, modes.last());
    QCOMPARE(w->groupControlMenu->title(), QStringLiteral("Light control by groups"));
    QVERIFY(w->groupControlMenu->isEnabled());
    // An enabled menu can still be hidden in the menu bar, so its action is checked as well.
    QVERIFY(w->groupControlMenu->menuAction()->isVisible());
}

QTEST_MAIN(TestLightModes)
#include "tst_light_modes.moc"
