// The light control dialog: its rows, labels, title and colour buttons
// from the library, one row's slider and spin box, values written into the
// shown scene or level set for every fixture of a group (and sent live in
// live design), the colour chooser, the editors' refresh, and the guards:
// channels past the 512 values, level sets never prepared as scenes, the
// high byte of a double channel, fixtures taken out of the project.

#include "tests/visual/light_bench.h"
#include "visual/dialogs/ctrl_effects.h"
#include "visual/dialogs/design_chnls.h"
#include "visual/dialogs/light_dialog_place.h"

#include <QColorDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <array>

namespace {

// Models by number: 2 dimmer + red (described), green, blue; 3 red and
// green only; 4 a dimmer with its high byte on channel 2; 5 no control
// channel at all.
QString models()
{
    // The green channel of model 2 has a colour without a name, the blue one has a named colour
    // and the red one a description as well. These are the cases the row labels tell apart in
    // rows().
    return "  <item nr=\"2\">\n   <provider>Q</provider>\n   <model>Wash</model>\n"
           "   <geometry shape=\"circle\">\n    <diameter>80</diameter>\n   </geometry>\n"
           "   <dmx>\n    <range>4</range>\n"
           "    <channel nr=\"1\">\n     <function>dimmer</function>\n    </channel>\n"
           "    <channel nr=\"2\">\n     <function>brightness</function>\n     <color name=\"R\">255,0,0</color>\n"
           "     <description>\n      <en>Red</en>\n     </description>\n    </channel>\n"
           "    <channel nr=\"3\">\n     <function>brightness</function>\n     <color>0,255,0</color>\n"
           "    </channel>\n"
           "    <channel nr=\"4\">\n     <function>brightness</function>\n     <color name=\"B\">0,0,255</color>\n"
           "    </channel>\n   </dmx>\n  </item>\n"
           "  <item nr=\"3\">\n   <provider>Q</provider>\n   <model>RG</model>\n"
           "   <geometry shape=\"circle\">\n    <diameter>80</diameter>\n   </geometry>\n"
           "   <dmx>\n    <range>2</range>\n"
           "    <channel nr=\"1\">\n     <function>brightness</function>\n     <color>255,0,0</color>\n    </channel>\n"
           "    <channel nr=\"2\">\n     <function>brightness</function>\n     <color>0,255,0</color>\n    </channel>\n"
           "   </dmx>\n  </item>\n"
           "  <item nr=\"4\">\n   <provider>Q</provider>\n   <model>Fine</model>\n"
           "   <geometry shape=\"circle\">\n    <diameter>80</diameter>\n   </geometry>\n"
           "   <dmx>\n    <range>2</range>\n"
           "    <channel nr=\"1\">\n     <function>dimmer</function>\n     <double>2</double>\n    </channel>\n"
           "    <channel nr=\"2\">\n     <function>fine</function>\n    </channel>\n"
           "   </dmx>\n  </item>\n"
           "  <item nr=\"5\">\n   <provider>Q</provider>\n   <model>Pan</model>\n"
           "   <geometry shape=\"circle\">\n    <diameter>80</diameter>\n   </geometry>\n"
           "   <dmx>\n    <range>1</range>\n"
           "    <channel nr=\"1\">\n     <function>pan</function>\n    </channel>\n"
           "   </dmx>\n  </item>\n";
}

// Fixtures 1..3 of the bench's RGB model on channels 1, 5, 9, then one
// fixture per extra model: number, model, first channel (from 1).
QString project(const QList<std::array<int, 3>>& extra)
{
    // Both insertions go in front of a closing tag, so the additions end up inside the bench's own
    // sections. The leading blank in the search text matters: the closing tag in
    // <library>2</library> follows a digit directly and so does not match.
    QString text = rgbProject();
    text.replace(" </library>", models() + " </library>");
    QString devices;
    // The arguments fill the placeholders by number and not by position in the text: { 7, 2, 20 }
    // gives device 7 with <dmx>20</dmx> and <library>2</library>.
    for (const auto& d : extra)
        devices += QString("  <device nr=\"%1\">\n   <geometry>\n    <x>500</x>\n    <y>500</y>\n   </geometry>\n"
                           "   <dmx>%3</dmx>\n   <library>%2</library>\n  </device>\n")
                       .arg(d[0])
                       .arg(d[1])
                       .arg(d[2]);
    text.replace(" </devices>", devices + " </devices>");
    return text;
}

QStringList labels(const ctrlEffects& d)
{
    QStringList out;
    for (int r = 0; r < d.rowCount(); ++r)
        out << d.row(r)->lbChannel->text();
    return out;
}

QList<bool> colourButtons(const ctrlEffects& d)
{
    // Asks for the button's own hidden flag, because isVisible() would be false for every button
    // as long as the dialog itself is not shown.
    QList<bool> out;
    for (int r = 0; r < d.rowCount(); ++r)
        out << !d.row(r)->pbColors->isHidden();
    return out;
}

} // namespace

// Each test builds its own LightBench, and most then call open() to swap in a project with further
// fixtures. The project is the global vis_project, so bench, window and dialogs all work on the
// same one. A slot ending in _data fills the table for the slot of the same name, which Qt Test
// runs once per row.
class TestLightControl : public QObject
{
    Q_OBJECT
private slots:
    // Runs after every test function and data row. Objects given to deleteLater() wait for an
    // event loop, which these tests do not run, so without this call they would live on into the
    // next test.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void rows_data();
    void rows();
    void titleAndFixtures();
    void noControlChannels();
    void rowFollowsItself();
    void offlineWritesTheScene();
    void groupInLiveDesign();
    void colourChooser_data();
    void colourChooser();
    void editorRefresh_data();
    void editorRefresh();
    void compoundNeverPreparesAScene();
    void channelsPastTheUniverse();
    void doubleChannel();
    void fixtureRemoved();
    void placement_data();
    void placement();

private:
    // The bench with the extra fixtures, shown offline on scene 4.
    void open(LightBench& b, const QList<std::array<int, 3>>& extra, QAction*(zrVGraph_class::*mode) = nullptr)
    {
        // The project has to be replaced before b.window() is called, and scNo set before the mode
        // is triggered, since the mode shows the scene it finds there. Scene numbers count from 0,
        // so 4 is the scene titled 5. A null mode stands for offline.
        delete vis_project;
        vis_project = new v_project;
        loadProjectText(*vis_project, project(extra));
        vis_project->scNo = 4;
        zrVGraph_class* w = b.window();
        (mode ? w->*mode : w->actOffline)->trigger();
    }
};

void TestLightControl::rows_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<bool>>("buttons");
    // The rows holding red, green and blue in that order, with -1 for a colour the fixture lacks.
    QTest::addColumn<QList<int>>("colorRows");
    QTest::newRow("dimmer and red, green, blue")
        << 2
        << QStringList({ "Channel 1: ", "Channel 2: Red", "Channel 3: brightness:0,255,0", "Channel 4: brightness:B" })
        << QList<bool>({ false, true, true, true }) << QList<int>({ 1, 2, 3 });
    // Without blue the third entry of colorRows is -1, and then neither of the two rows offers a
    // colour button. The chooser needs all three colours to write its result.
    QTest::newRow("red and green only") << 3
                                        << QStringList(
                                               { "Channel 1: brightness:255,0,0", "Channel 2: brightness:0,255,0" })
                                        << QList<bool>({ false, false }) << QList<int>({ 0, 1, -1 });
    QTest::newRow("the bench's red, green, blue and dimmer")
        << 1
        << QStringList(
               { "Channel 1: brightness:R", "Channel 2: brightness:G", "Channel 3: brightness:B", "Channel 4: " })
        << QList<bool>({ true, true, true, false }) << QList<int>({ 0, 1, 2 });
}

void TestLightControl::rows()
{
    QFETCH(int, model);
    QFETCH(QStringList, labels);
    LightBench b;
    // Fixture 7 gets model 2 from channel 20 and fixture 8 model 3 from channel 30. The row for
    // model 1 uses the bench's own fixture 1.
    open(b, { { 7, 2, 20 }, { 8, 3, 30 } });
    lightEffect* fx = model == 1 ? b.fixture(1) : b.fixture(model == 2 ? 7 : 8);
    auto* d = new ctrlEffects(fx, b.shown());
    // The local variable fetched above hides the helper function of the same name, hence the
    // leading colons.
    QCOMPARE(::labels(*d), labels);
    QTEST(colourButtons(*d), "buttons");
    QTEST(QList<int>({ d->colorRows[0], d->colorRows[1], d->colorRows[2] }), "colorRows");
    // 50 pixels for each row and 36 for the rest: four rows make a height of 236, two rows 136.
    QCOMPARE(d->size(), QSize(312, 50 * int(labels.size()) + 36));
    QCOMPARE(d->twChnls->rowHeight(0), 50);
    QVERIFY(d->twChnls->horizontalHeader()->isHidden());
    QVERIFY(!d->noChannels);
    QVERIFY(vis_project->ctrlDialogs.contains(d));
    d->show();
    // The rows and the Close button stand inside the dialog.
    QVERIFY(d->rect().contains(d->pbQuit->geometry()));
    QVERIFY(d->pbQuit->geometry().top() >= d->twChnls->geometry().bottom());
    // Deleted by hand here to check that a dialog, which entered itself in ctrlDialogs when built,
    // also leaves the list when it is destroyed.
    delete d;
    QVERIFY(vis_project->ctrlDialogs.isEmpty());
}

void TestLightControl::titleAndFixtures()
{
    LightBench b;
    open(b, {});
    ctrlEffects one(b.fixture(2), b.shown());
    QCOMPARE(one.windowTitle(), QString("Fixture 2: Light control: P: RGB: 4ch"));
    // Fixture number with its first channel in brackets: fixture 2 starts at channel 5.
    QCOMPARE(one.objectName(), QString("2 (5)"));
    QCOMPARE(one.lbListaFx->text(), QString("Fixtures: 2 (5)"));
    QCOMPARE(one.pbQuit->text(), QString("Close"));
    ctrlEffects group({ b.fixture(3), b.fixture(1) }, "Balcony wash, left side", b.shown());
    // The fixtures stay in the order they were handed over, 3 before 1, and are not sorted.
    QCOMPARE(group.objectName(), QString("3 (9),1 (1)"));
    // Cut at the right to 225 pixels in the dialog's font, as the fixtures
    // line: the name the user gave the group stays whole at its start.
    const QString whole("Balcony wash, left side: Light control: P: RGB: 4ch");
    const QFontMetrics metrics(group.font());
    // Makes sure there is something to cut. If the whole title fitted into 225 pixels,
    // elidedText() would return it unchanged and the comparison below would prove nothing.
    QVERIFY(metrics.horizontalAdvance(whole) > 225);
    QCOMPARE(group.windowTitle(), metrics.elidedText(whole, Qt::ElideRight, 225));
    QVERIFY(group.windowTitle().startsWith("Balcony wash, left side: Light"));
    QCOMPARE(vis_project->ctrlDialogs.size(), 2);
}

void TestLightControl::noControlChannels()
{
    LightBench b;
    // Model 5 has only a pan channel, which is not a light control channel, so the dialog has no
    // row to offer.
    open(b, { { 9, 5, 40 } });
    auto* d = new ctrlEffects(b.fixture(9), b.shown());
    QVERIFY(d->noChannels);
    QCOMPARE(d->windowTitle(), QString("No light control channels!"));
    QVERIFY(d->twChnls->isHidden());
    // A dialog without rows does not enter itself in the project's list, unlike those in rows().
    QVERIFY(vis_project->ctrlDialogs.isEmpty());
    d->close();
}

void TestLightControl::rowFollowsItself()
{
    // The second argument is the row of the high byte or -1 for a single channel, and the third is
    // the starting value. With -1 the range ends at 255, with a second channel at 65535.
    designChnls row(0, -1, 10, 4, "Channel 1: ", nullptr);
    QCOMPARE(row.hsSlider->maximum(), 255);
    QCOMPARE(row.hsSlider->tickInterval(), 4);
    QVERIFY(row.pbColors->isHidden());
    QSignalSpy sends(&row, &designChnls::sendVal);
    row.hsSlider->setValue(11);
    row.hsSlider->setValue(12);
    // Slider and spin box set each other, yet every change is sent once. The echo ends by itself
    // because setting a value that is already there emits no signal in Qt. From 10, the steps to
    // 11 and 12 make two sends.
    QCOMPARE(sends.size(), 2);
    QCOMPARE(row.sbValue->value(), 12);
    row.sbValue->setValue(200);
    QCOMPARE(sends.size(), 3);
    QCOMPARE(row.hsSlider->value(), 200);
    // The same value again changes nothing, so the count stays at 3.
    row.sbValue->setValue(200);
    QCOMPARE(sends.size(), 3);
    designChnls wide(0, 1, 300, 4, "Channel 1:2 : ", nullptr);
    // Two bytes together: 255 * 256 + 255 = 65535.
    QCOMPARE(wide.sbValue->maximum(), 65535);
    QCOMPARE(wide.hsSlider->value(), 300);
}

void TestLightControl::offlineWritesTheScene()
{
    LightBench b;
    open(b, {});
    // With the dimmer at 0 the mixed colour would be black whatever the green level. At 255 the
    // green value 99 reaches the colour unscaled.
    b.scene(4)[7] = 255; // fixture 2's dimmer
    ctrlEffects d(b.fixture(2), b.shown());
    QSignalSpy live(&d, &ctrlEffects::liveNewValue);
    d.row(1)->sbValue->setValue(99); // green
    // Fixture 2 starts at channel 5, which is index 4, so its second row, green, is index 5.
    QCOMPARE(int(b.scene(4)[5]), 99);
    QCOMPARE(b.fixture(2)->color, QColor(0, 99, 0));
    // Offline the value goes into the scene and the drawing only, and nothing is announced for the
    // controller.
    QCOMPARE(live.size(), 0);
    QVERIFY(b.prompts->shown.isEmpty());
}

void TestLightControl::groupInLiveDesign()
{
    LightBench b(true);
    open(b, {}, &zrVGraph_class::actLiveDesign);
    QCOMPARE(b.shown()->lightMode, int(lmLiveDesign));
    ctrlEffects d({ b.fixture(1), b.fixture(2), b.fixture(3) }, "g:RGB-D------", b.shown());
    QSignalSpy live(&d, &ctrlEffects::liveNewValue);
    // The rows belong to the first fixture's model, and a move is written to each fixture of the
    // group at its own address. The fixtures start at indexes 0, 4 and 8, so blue is at 2, 6 and
    // 10.
    d.row(2)->hsSlider->setValue(140); // blue of all three
    for (int f = 0; f < 3; ++f)
        QCOMPARE(int(b.scene(4)[4 * f + 2]), 140);
    QCOMPARE(live.size(), 3);
    // The signal carries the scene and the index of the value, once per fixture and in the order
    // of the group.
    QCOMPARE(live.at(0), QList<QVariant>({ 4, 2 }));
    QCOMPARE(live.at(1), QList<QVariant>({ 4, 6 }));
    QCOMPARE(live.at(2), QList<QVariant>({ 4, 10 }));
    const QByteArray out = b.sim->live().liveLevels();
    // QByteArray holds plain char, which is signed on many platforms. There 140 would read as
    // -116, so both sides are compared as quint8.
    QCOMPARE(quint8(out.at(2)), quint8(140));
    QCOMPARE(quint8(out.at(6)), quint8(140));
    QCOMPARE(quint8(out.at(10)), quint8(140));
    QVERIFY(b.prompts->shown.isEmpty());
}

void TestLightControl::colourChooser_data()
{
    QTest::addColumn<QVariant>("chosen"); // invalid: cancelled
    QTest::addColumn<QList<int>>("levels");
    // Counts the rows whose value really changes. Green going from 20 to 21 is one send, while
    // choosing the colour already shown sends nothing.
    QTest::addColumn<int>("sends");
    QTest::newRow("cancelled") << QVariant() << QList<int>({ 10, 20, 30 }) << 0;
    QTest::newRow("pure red") << QVariant(QColor(255, 0, 0)) << QList<int>({ 255, 0, 0 }) << 3;
    QTest::newRow("the colour shown") << QVariant(QColor(10, 20, 30)) << QList<int>({ 10, 20, 30 }) << 0;
    QTest::newRow("only green differs") << QVariant(QColor(10, 21, 30)) << QList<int>({ 10, 21, 30 }) << 1;
}

void TestLightControl::colourChooser()
{
    QFETCH(QVariant, chosen);
    QFETCH(QList<int>, levels);
    QFETCH(int, sends);
    LightBench b;
    b.paintScene(4);
    // Set before the dialog is built, because the rows take their starting values from the scene
    // at that time. Replacing the project in open() leaves the scene as it is.
    b.scene(4)[0] = 10;
    b.scene(4)[1] = 20;
    b.scene(4)[2] = 30;
    open(b, {});
    ctrlEffects d(b.fixture(1), b.shown());
    QColor offered;
    // Takes the place of the user while the chooser is open, so the test does not wait for a
    // click.
    b.prompts->onExec = [&](QDialog* dialog) {
        auto* chooser = qobject_cast<QColorDialog*>(dialog);
        // QVERIFY leaves only this lambda when it fails. The test is still stopped further down,
        // since offered then stays an invalid colour and differs from 10, 20, 30.
        QVERIFY(chooser);
        // Read before setCurrentColor() below replaces it: this is the colour the dialog opened
        // with.
        offered = chooser->currentColor();
        if (chosen.isValid()) {
            chooser->setCurrentColor(chosen.value<QColor>());
            chooser->accept();
        } else {
            chooser->reject();
        }
    };
    // Collects which row sent and when, so that the number of sends and their order can be checked
    // together.
    QStringList order;
    for (int r = 0; r < 3; ++r)
        connect(d.row(r), &designChnls::sendVal, &d, [&order, r] { order << QString::number(r); });
    d.row(0)->pbColors->click();
    QCOMPARE(offered, QColor(10, 20, 30));
    QCOMPARE(QList<int>({ b.scene(4)[0], b.scene(4)[1], b.scene(4)[2] }), levels);
    QCOMPARE(int(order.size()), sends);
    if (sends == 3)
        QCOMPARE(order, QStringList({ "0", "1", "2" }));
}

void TestLightControl::editorRefresh_data()
{
    QTest::addColumn<bool>("pageShown");
    QTest::addColumn<int>("bankScene");
    // Index of the first channel the editor's sliders show. The test moves index 4, the red of
    // fixture 2, which is in view from 0 but not from 20.
    QTest::addColumn<int>("bankFirst");
    QTest::addColumn<bool>("refreshed");
    QTest::newRow("same scene, channel shown") << true << 4 << 0 << true;
    QTest::newRow("same scene, channel scrolled away") << true << 4 << 20 << false;
    QTest::newRow("another scene") << true << 5 << 0 << false;
    QTest::newRow("another tab") << false << 4 << 0 << false;
}

void TestLightControl::editorRefresh()
{
    QFETCH(bool, pageShown);
    QFETCH(int, bankScene);
    QFETCH(int, bankFirst);
    LightBench b(true);
    open(b, {}, &zrVGraph_class::actLiveDesign);
    b.host.scenePageShown = pageShown;
    b.sceneBank->setSceneNumber(bankScene);
    b.sceneBank->setSliders(bankFirst);
    // Entering live design has already sent a scene, so only the difference from here on counts.
    const int taken = b.sim->live().scenesTaken;
    ctrlEffects d(b.fixture(2), b.shown());
    d.row(0)->sbValue->setValue(33);
    QFETCH(bool, refreshed);
    // A refresh needs all three: the scenes tab in front, the same scene in the editor and the
    // channel in view. Sending the scene again needs only the first two, so the row scrolled away
    // to channel 20 has no refresh but still one scene taken.
    QCOMPARE(b.host.refreshes, refreshed ? QList<vis_editor>({ vis_editor::scenes }) : QList<vis_editor>());
    // The whole scene goes live again only with the editor on it.
    QCOMPARE(b.sim->live().scenesTaken - taken, pageShown && bankScene == 4 ? 1 : 0);
}

void TestLightControl::compoundNeverPreparesAScene()
{
    LightBench b(true);
    b.controller->ch_mode(2);
    // Item 3079 is level set 7 counted from 0: 7 / 2 = 3 is the range and 7 % 2 = 1 means in
    // motion, which is activeSceneLevels[3][1] below.
    vis_project->scNo = 3072 + 2 * 3 + 1;
    zrVGraph_class* w = b.window();
    w->actCompound->trigger();
    QCOMPARE(vis_project->scNo, 3079);
    // The level set editor counts from its first set, so item 3079 is number 7 there.
    b.levelBank->setSceneNumber(7);
    ctrlEffects d(b.fixture(1), w);
    QSignalSpy live(&d, &ctrlEffects::liveNewValue);
    // Turns a warning about a live scene into a failure, so that even a refused attempt to prepare
    // the level set as a scene is noticed.
    QTest::failOnWarning(QRegularExpression("Live scene"));
    const int taken = b.sim->live().scenesTaken;
    d.row(0)->sbValue->setValue(250);
    QCOMPARE(int(b.controller->activeSceneLevels[3][1][0]), 250);
    QCOMPARE(b.host.refreshes, QList<vis_editor>({ vis_editor::levelSets }));
    QCOMPARE(b.sim->live().scenesTaken, taken);
    QCOMPARE(live.size(), 0);
}

void TestLightControl::channelsPastTheUniverse()
{
    LightBench b;
    // Fixture 3 of the bench's model starts at DMX channel 511 (value 510):
    // its blue and dimmer would be values 512 and 513.
    delete vis_project;
    vis_project = new v_project;
    QString text = project({});
    // Moves fixture 3 by changing its address in the project text, which is why this test loads
    // the project itself and does not call open().
    text.replace("<dmx>9</dmx>", "<dmx>511</dmx>");
    loadProjectText(*vis_project, text);
    vis_project->scNo = 3072; // range 1 static, followed in memory by range 1 in motion
    zrVGraph_class* w = b.window();
    w->actCompound->trigger();
    // The set in motion lies directly behind the 512 static values, so a write to index 512 or 513
    // would land on next[0] or next[1]. The marks 77 and 78 show whether that happens.
    quint8* next = b.controller->activeSceneLevels[0][1];
    next[0] = 77;
    next[1] = 78;
    ctrlEffects d(b.fixture(3), w);
    QCOMPARE(d.rowCount(), 4);
    // Blue would be 510 + 2 = 512, one past the last index, and is answered with -1. Green is 510
    // + 1 = 511 and still counts.
    QCOMPARE(ctrlEffects::dmxIndex(*b.fixture(3), 2), -1);
    QCOMPARE(d.row(2)->sbValue->value(), 0); // not read from behind the set
    d.row(2)->sbValue->setValue(5);
    d.row(3)->sbValue->setValue(6);
    QCOMPARE(int(next[0]), 77);
    QCOMPARE(int(next[1]), 78);
    d.row(1)->sbValue->setValue(7); // channel 511, the last one
    QCOMPARE(int(b.controller->activeSceneLevels[0][0][511]), 7);
}

void TestLightControl::doubleChannel()
{
    LightBench b;
    open(b, { { 7, 4, 100 }, { 8, 4, 200 } });
    // The first channel holds the low byte and the second the high one: 0x12 * 256 + 0x34 =
    // 0x1234. The pair opens with the value of fixture 7, the first in the list.
    b.scene(4)[99] = 0x34;
    b.scene(4)[100] = 0x12;
    ctrlEffects d({ b.fixture(7), b.fixture(8) }, "pair", b.shown());
    QCOMPARE(labels(d), QStringList({ "Channel 1:2 : " }));
    QCOMPARE(d.row(0)->sbValue->value(), 0x1234);
    d.row(0)->sbValue->setValue(0xABCD);
    QCOMPARE(int(b.scene(4)[99]), 0xCD);
    QCOMPARE(int(b.scene(4)[100]), 0xAB);
    // Fixture 8 starts at channel 200, so the same two bytes go to indexes 199 and 200 in the same
    // order.
    QCOMPARE(int(b.scene(4)[199]), 0xCD);
    QCOMPARE(int(b.scene(4)[200]), 0xAB);
}

void TestLightControl::fixtureRemoved()
{
    LightBench b;
    open(b, {});
    // QPointer turns null once the dialog is destroyed, so its end can be checked without touching
    // freed memory.
    QPointer<ctrlEffects> one = new ctrlEffects(b.fixture(2), b.shown());
    QPointer<ctrlEffects> group = new ctrlEffects({ b.fixture(2), b.fixture(3) }, "g", b.shown());
    lightEffect* gone = b.fixture(2);
    vis_project->deleteFixture(gone);
    // The dialog left without a fixture goes by deferred deletion, so this pass has to come before
    // the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!one);
    QVERIFY(group);
    QCOMPARE(group->fixtures, QList<lightEffect*>({ b.fixture(3) }));
    // The group must still work after losing a member: fixture 3 starts at channel 9, so its first
    // row writes index 8.
    group->row(0)->sbValue->setValue(12);
    QCOMPARE(int(b.scene(4)[8]), 12);
    delete group;
}

void TestLightControl::placement_data()
{
    QTest::addColumn<QPoint>("corner");
    QTest::addColumn<QList<QRect>>("open");
    QTest::addColumn<QPoint>("placed");
    // All dialogs are 300 by 200 on a screen of 1000 by 800. The corner is the wanted bottom right
    // pixel: 999 - 300 + 1 = 700 and 799 - 200 + 1 = 600.
    const QSize d(300, 200);
    QTest::newRow("first: at the corner") << QPoint(999, 799) << QList<QRect>() << QPoint(700, 600);
    QTest::newRow("second: beside it") << QPoint(999, 799) << QList<QRect> { QRect(QPoint(700, 600), d) }
                                       << QPoint(396, 600);
    // Each step to the left is 300 plus a gap of 4: 700, 396, 92. The next would be -212 and off
    // the screen, so the search starts again on the right one row higher, at 600 - 204 = 396.
    QTest::newRow("row full: a row higher")
        << QPoint(999, 799)
        << QList<QRect> { QRect(QPoint(700, 600), d), QRect(QPoint(396, 600), d), QRect(QPoint(92, 600), d) }
        << QPoint(700, 396);
    QTest::newRow("a closed one's place is taken again")
        << QPoint(999, 799) << QList<QRect> { QRect(QPoint(396, 600), d) } << QPoint(700, 600);
    QTest::newRow("corner off the screen: kept on it") << QPoint(1500, 1200) << QList<QRect>() << QPoint(700, 600);
    // There is no room left of or above 0, 0, so the place to the right is taken: 0 + 300 + 4 =
    // 304.
    QTest::newRow("corner at the top left: to the right")
        << QPoint(10, 10) << QList<QRect> { QRect(QPoint(0, 0), d) } << QPoint(304, 0);
    // With no free place left, overlapping is accepted and the dialog is moved by 24 pixels both
    // ways from the last one, so that both title bars can be reached.
    QTest::newRow("screen full: a step from the last")
        << QPoint(999, 799) << QList<QRect> { QRect(0, 0, 1000, 800), QRect(QPoint(100, 100), d) } << QPoint(124, 124);
}

// Light control dialogs never open on top of one another, and always on the screen.
void TestLightControl::placement()
{
    // The placing is a plain function of rectangles, so neither a bench nor a real screen is
    // needed.
    QFETCH(QPoint, corner);
    QFETCH(QList<QRect>, open);
    QTEST(lightDialogPlace(corner, open, QSize(300, 200), QRect(0, 0, 1000, 800)), "placed");
}

// The include after this line brings in the meta object code that Q_OBJECT needs for a class
// declared in a .cpp file.
QTEST_MAIN(TestLightControl)
#include "tst_light_control.moc"
