// Fixture editing on the visualisation canvas: the hit test and the
// context menus, adding, pasting, copying and removing fixtures (nothing
// keeps a removed one), dragging, the coordinate text, the information box
// and the selection operations.

#include "resources/init_resources.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "tests/visual/sketch_host.h"
#include "visual/dialogs/ctrl_effects.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/window/ctrl_group.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/fixture_info.h"
#include "visual/window/light_class.h"
#include "visual/window/sel_cross.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/vis_window_host.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTranslator>
#include <QtTest>

namespace {
// Item 1: a 4-channel bar (R, G, B, dimmer) of provider "P", variant "v4",
// described in English; item 2: a one-channel par without variant.
// Fixtures 1, 2 and 4, all complete; fixture 2 turned and relocated.
const char* const projectText = R"(<project>
 <library>
  <item nr="1">
   <provider>P</provider>
   <model>Bar</model>
   <variant>v4</variant>
   <description>
    <en>Four colours</en>
   </description>
   <geometry shape="line">
    <width>100</width>
    <height>20</height>
   </geometry>
   <dmx>
    <range>4</range>
    <channel nr="1">
     <function>brightness</function>
     <color>255,0,0</color>
    </channel>
    <channel nr="2">
     <function>brightness</function>
     <color>0,255,0</color>
    </channel>
    <channel nr="3">
     <function>brightness</function>
     <color>0,0,255</color>
    </channel>
    <channel nr="4">
     <function>dimmer</function>
    </channel>
   </dmx>
  </item>
  <item nr="2">
   <provider>P</provider>
   <model>Par</model>
   <geometry shape="circle">
    <diameter>40</diameter>
   </geometry>
   <dmx>
    <range>1</range>
    <channel nr="1">
     <function>dimmer</function>
    </channel>
   </dmx>
  </item>
 </library>
 <devices>
  <device nr="1">
   <geometry>
    <x>100</x>
    <y>100</y>
   </geometry>
   <dmx>1</dmx>
   <library>2</library>
  </device>
  <device nr="2">
   <geometry>
    <x>300</x>
    <y>200</y>
    <rotate>30</rotate>
   </geometry>
   <dmx>10</dmx>
   <library>1</library>
   <label>Front</label>
   <reloc>
    <channel nr="3">5</channel>
   </reloc>
  </device>
  <device nr="4">
   <geometry>
    <x>500</x>
    <y>400</y>
   </geometry>
   <dmx>20</dmx>
   <library>2</library>
  </device>
 </devices>
 <groups>
  <group name="front">
   <dev nr="2"></dev>
   <dev nr="4"></dev>
  </group>
 </groups>
</project>
)";

QString leaf(xml_node* node, const char* name)
{
    const QString* v = node ? node->elementValue(QLatin1String(name)) : nullptr;
    return v ? *v : QStringLiteral("<none>");
}

QStringList numbers(const QList<lightEffect*>& list)
{
    QStringList out;
    for (const lightEffect* fx : list)
        out << QString::number(fx->number);
    return out;
}

} // namespace

class TestFixtureEditing : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void canvasMenuAndClipboard();
    void addFixture();
    void pasteRotatedFixture();
    void removeFixture();
    void removeLetsEveryHolderGo();
    void dragAndClick();
    void statusCoordinates();
    void infoLines_data();
    void infoLines();
    void infoBox();
    void infoInTheUsersLanguage();
    void selection();
    void selectionByMouse();
    void clicksOnTheCross();
    void selectThisOnly();
    void selectGroup();
    void showDeviceList();

private:
    // The window point over a canvas point.
    QPoint at(int cx, int cy) const { return { cx - w->hScroll, cy - w->vScroll + w->menuBar()->height() }; }
    // The mouse on the shown canvas at the window point: the canvas passes
    // what it does not take on to the window, as for a person's mouse.
    QPoint onCanvas(const QPoint& p) const { return w->canvas->mapFrom(w.data(), p); }
    void press(const QPoint& p, Qt::MouseButton b, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::mousePress(w->canvas, b, m, onCanvas(p));
    }
    void release(const QPoint& p, Qt::MouseButton b) { QTest::mouseRelease(w->canvas, b, Qt::NoModifier, onCanvas(p)); }
    void doubleClick(const QPoint& p, Qt::MouseButton b)
    {
        QTest::mouseDClick(w->canvas, b, Qt::NoModifier, onCanvas(p));
    }
    void move(const QPoint& p)
    {
        const QPoint c = onCanvas(p);
        QMouseEvent e(QEvent::MouseMove, QPointF(c), QPointF(w->canvas->mapToGlobal(c)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(w->canvas, &e);
    }
    void makeWindow(bool design);

    std::unique_ptr<FakePrompt> fake;
    std::unique_ptr<SketchHost> host;
    QPointer<zrVGraph_class> w;
};

void TestFixtureEditing::init()
{
    fake = std::make_unique<FakePrompt>();
    host = std::make_unique<SketchHost>();
    vis_project = new v_project;
    loadProjectText(*vis_project, projectText);
    for (lightEffect* fx : vis_project->fixtures)
        fx->color = Qt::white;
}

void TestFixtureEditing::makeWindow(bool design)
{
    w = new zrVGraph_class(nullptr, design);
    vis_project->visWindow = w.data();
    w->actionAuto->setChecked(false);
    w->autoZoomChanged();
    w->setupBackground();
    w->resize(700, 600);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    w->zoom100();
    QCOMPARE(w->baseScale, 1.0);
    fake->clear();
}

void TestFixtureEditing::cleanup()
{
    if (w)
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete vis_project;
    vis_project = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.reset();
    fake.reset();
}

void TestFixtureEditing::canvasMenuAndClipboard()
{
    // A fixture whose light was never drawn (no colour yet) covers nothing.
    fixtureNr(*vis_project, 4)->color = QColor();
    makeWindow(true);
    press(at(5, 5), Qt::RightButton);
    QVERIFY(w->canvasMenu->isVisible());
    QCOMPARE(w->contextFixture, nullptr);
    w->canvasMenu->hide();
    // Empty canvas, empty clipboard: the canvas menu with "Paste" disabled.
    press(at(700 - 100, 20), Qt::RightButton);
    QVERIFY(w->canvasMenu->isVisible());
    QVERIFY(!w->actPaste->isEnabled());
    QCOMPARE(w->pressX, at(600, 20).x());
    QCOMPARE(w->pressY, at(600, 20).y());
    w->canvasMenu->hide();
    // A right click on an icon opens the fixture menu for that fixture.
    press(at(300, 200), Qt::RightButton);
    QVERIFY(w->fixtureMenu->isVisible());
    QCOMPARE(w->contextFixture, fixtureNr(*vis_project, 2));
    w->actCopy->trigger();
    w->fixtureMenu->hide();
    QCOMPARE(w->clipboardFixture, fixtureNr(*vis_project, 2));
    press(at(20, 20), Qt::RightButton);
    QVERIFY(w->canvasMenu->isVisible());
    QVERIFY(w->actPaste->isEnabled());
    QCOMPARE(w->contextFixture, nullptr);
    w->canvasMenu->hide();
    // "Add fixture" empties the clipboard.
    w->actAddFixture->trigger();
    QCOMPARE(w->clipboardFixture, nullptr);
    press(at(600, 500), Qt::RightButton);
    QVERIFY(w->canvasMenu->isVisible());
    QVERIFY(!w->actPaste->isEnabled());
    w->canvasMenu->hide();
    // A right click on a light (off the icon, along the turned line) names
    // its fixture too.
    press(at(330, 217), Qt::RightButton);
    QCOMPARE(w->contextFixture, fixtureNr(*vis_project, 2));
    w->fixtureMenu->hide();
}

void TestFixtureEditing::addFixture()
{
    makeWindow(true);
    xml_node* devices = vis_project->projectDesc->findChild("devices");
    press(at(250, 120), Qt::RightButton);
    w->canvasMenu->hide();
    // The new fixture as the fixture dialog finds it; the dialog cancelled.
    int runs = 0;
    fake->onExec = [&](QDialog* d) {
        ++runs;
        QVERIFY(qobject_cast<ModiFxt_class*>(d));
        QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1", "2", "4", "3" }));
        lightEffect* fx = vis_project->fixtures.last();
        QCOMPARE(w->contextFixture, fx);
        QCOMPARE(fx->number, 3);
        QCOMPARE(fx->posX, 250);
        QCOMPARE(fx->posY, 120);
        QCOMPARE(fx->deviceNode, devices->children.back().get());
        QCOMPARE(fx->deviceNode->name, QString("device"));
        QCOMPARE(*fx->deviceNode->attribute("nr"), QString("3"));
        xml_node* geometry = fx->deviceNode->findChild("geometry");
        QCOMPARE(leaf(geometry, "x"), QString("250"));
        QCOMPARE(leaf(geometry, "y"), QString("120"));
        QCOMPARE(leaf(geometry, "rotate"), QString("0"));
        QCOMPARE(fx->libItem, nullptr);
        QCOMPARE(fx->firstChannel, -1);
        QCOMPARE(fx->channelCount, 0);
        QCOMPARE(fx->color, QColor(255, 255, 255, 255));
        QVERIFY(!fx->complete);
        // Its icon sits 10 pixels up and left of the click, on the canvas.
        auto* icon = qobject_cast<fixture_icon*>(fx->icon.data());
        QVERIFY(icon && icon->isVisible());
        QCOMPARE(icon->parentWidget(), w->canvas);
        QCOMPARE(icon->pos(), QPoint(240, 110));
        QVERIFY(qobject_cast<light_class*>(fx->light.data()));
        QVERIFY(qobject_cast<sel_cross*>(fx->cross.data()));
        QCOMPARE(host->counts, QList<int>({ 4 }));
        d->reject();
    };
    const size_t deviceCount = devices->children.size();
    w->actAddFixture->trigger();
    QCOMPARE(runs, 1);
    QCOMPARE(fake->count("exec"), 1);
    QCOMPARE(fake->shown.first().title, QString("Fixture No. 3"));
    // Cancelled, it is gone again, and the count shown with it; the project
    // stays complete.
    QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1", "2", "4" }));
    QCOMPARE(devices->children.size(), deviceCount);
    QCOMPARE(host->counts, QList<int>({ 4, 3 }));
    QCOMPARE(w->contextFixture, nullptr);
    QVERIFY(!fake->titles().contains("Incomplete fixture(s) found!"));

    // Saved, it stays, incomplete without a model; the next free number
    // follows the gaps.
    fake->onExec = [](QDialog* d) { qobject_cast<ModiFxt_class*>(d)->okButton->click(); };
    w->actAddFixture->trigger();
    QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1", "2", "4", "3" }));
    QVERIFY(!fixtureNr(*vis_project, 3)->complete);
    int number = 0;
    fake->onExec = [&number](QDialog* d) {
        number = qobject_cast<ModiFxt_class*>(d)->fixture->number;
        d->reject();
    };
    w->actAddFixture->trigger();
    QCOMPARE(number, 5);
    QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1", "2", "3", "4" }));
}

void TestFixtureEditing::pasteRotatedFixture()
{
    makeWindow(true);
    lightEffect* source = fixtureNr(*vis_project, 2);
    press(at(300, 200), Qt::RightButton);
    w->fixtureMenu->hide();
    w->actCopy->trigger();
    press(at(640, 333), Qt::RightButton);
    w->canvasMenu->hide();
    // The copy as the fixture dialog sees it before anything else happens;
    // the dialog cancelled.
    QString dialogDmx;
    lightEffect* copy = nullptr;
    fake->onExec = [&](QDialog* d) {
        auto* f = qobject_cast<ModiFxt_class*>(d);
        QVERIFY(f);
        dialogDmx = QString::number(f->sbDmx->value());
        copy = vis_project->fixtures.last();
        QCOMPARE(f->fixture, copy);
        QCOMPARE(copy->number, 3);
        QCOMPARE(copy->posX, 640);
        QCOMPARE(copy->posY, 333);
        QCOMPARE(copy->rotation, 0);
        xml_node* geometry = copy->deviceNode->findChild("geometry");
        QCOMPARE(leaf(geometry, "x"), QString("640"));
        QCOMPARE(leaf(geometry, "rotate"), QString("0"));
        QCOMPARE(leaf(source->deviceNode->findChild("geometry"), "rotate"), QString("30"));
        QCOMPARE(*copy->deviceNode->attribute("nr"), QString("3"));
        QCOMPARE(leaf(copy->deviceNode, "dmx"), QString("10"));
        QCOMPARE(leaf(copy->deviceNode, "library"), QString("1"));
        QCOMPARE(leaf(copy->deviceNode, "label"), QString("Front"));
        QCOMPARE(leaf(copy->deviceNode->findChild("reloc"), "channel"), QString("5"));
        QCOMPARE(copy->libItem, source->libItem);
        QCOMPARE(copy->reloc, source->reloc);
        QCOMPARE(copy->channelCount, -1);
        QCOMPARE(copy->firstChannel, -1);
        QVERIFY(!copy->selected);
        QVERIFY(!copy->complete);
        QCOMPARE(copy->deviceNode->findChild("geometry") != source->deviceNode->findChild("geometry"), true);
        QCOMPARE(host->counts, QList<int>({ 4 }));
        // A fixture of unknown channel count in the information box and a
        // range group: no channel loop runs away.
        QVERIFY(fixture_info::text(*copy).contains("DMX channels: 10, 11, 17, 13"));
        efGroup range("Range_x");
        vis_project->addRangeGroup(&range, 0, 511);
        QVERIFY(!range.members.contains(copy));
        vis_project->groups.removeAll(&range);
        d->reject();
    };
    const QString map = mapText(*vis_project);
    w->actPaste->trigger();
    QCOMPARE(dialogDmx, QString("10"));
    QVERIFY(copy);
    // Cancelled, the copy is gone: no fixture, device or channel more.
    QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1", "2", "4" }));
    QCOMPARE(vis_project->projectDesc->findChild("devices")->children.size(), size_t(3));
    QCOMPARE(mapText(*vis_project), map);
    QCOMPARE(host->counts, QList<int>({ 4, 3 }));
    // The source is untouched and stays on the clipboard: pasting again,
    // and saving, makes a copy that stays.
    QCOMPARE(source->rotation, 30);
    QCOMPARE(w->clipboardFixture, source);
    fake->onExec = [](QDialog* d) { qobject_cast<ModiFxt_class*>(d)->okButton->click(); };
    w->actPaste->trigger();
    QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1", "2", "4", "3" }));
    lightEffect* kept = fixtureNr(*vis_project, 3);
    QCOMPARE(kept->rotation, 0);
    QCOMPARE(kept->channelCount, 4);
    QCOMPARE(kept->reloc, source->reloc);
    QCOMPARE(mapText(*vis_project), QString("1:1 10:2 10:3 11:2 11:3 13:2 13:3 17:2 17:3 20:4"));
}

void TestFixtureEditing::removeFixture()
{
    makeWindow(true);
    lightEffect* fx = fixtureNr(*vis_project, 2);
    xml_node* devices = vis_project->projectDesc->findChild("devices");
    const size_t deviceCount = devices->children.size();
    efGroup* front = vis_project->groups.first();
    w->contextFixture = fx;
    w->selectAll();
    QCOMPARE(mapText(*vis_project), QString("1:1 10:2 11:2 13:2 17:2 20:4"));

    press(at(300, 200), Qt::RightButton);
    w->fixtureMenu->hide();
    w->actCopy->trigger();
    w->actRemove->trigger();

    QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1", "4" }));
    QCOMPARE(devices->children.size(), deviceCount - 1);
    for (const auto& d : devices->children)
        QVERIFY(*d->attribute("nr") != "2");
    QCOMPARE(numbers(front->members), QStringList({ "4" }));
    QCOMPARE(numbers(vis_project->defaultGroup.members), QStringList({ "1", "4" }));
    QCOMPARE(mapText(*vis_project), QString("1:1 20:4"));
    QCOMPARE(w->contextFixture, nullptr);
    QCOMPARE(w->clipboardFixture, nullptr);
    QCOMPARE(host->counts, QList<int>({ 2 }));

    // A group emptied by removals stays.
    w->contextFixture = fixtureNr(*vis_project, 4);
    w->deleteFixture();
    QCOMPARE(vis_project->groups.size(), 1);
    QVERIFY(front->members.isEmpty());
    // Later use finds nothing of them.
    press(at(20, 20), Qt::RightButton);
    w->canvasMenu->hide();
    QVERIFY(!w->actPaste->isEnabled());
    w->pasteFixture();
    w->invertSel();
    w->deselectAll();
    QCOMPARE(numbers(vis_project->fixtures), QStringList({ "1" }));
    QVERIFY(vis_project->projectDesc->findChild("groups") != nullptr);
    QVERIFY(vis_project->writeGroups().contains("<group name=\"front\">\n  </group>"));
    // Nothing to remove: nothing happens.
    w->deleteFixture();
    QCOMPARE(vis_project->fixtures.size(), 1);
}

void TestFixtureEditing::removeLetsEveryHolderGo()
{
    makeWindow(true);
    lightEffect* fx = fixtureNr(*vis_project, 2);
    // Light-control dialogs of it alone and of it with another, and a
    // control group drive it; it is on the clipboard and being dragged.
    QPointer<ctrlEffects> alone = new ctrlEffects(fx, w);
    QPointer<ctrlEffects> pair = new ctrlEffects({ fixtureNr(*vis_project, 1), fx }, "pair", w);
    alone->show();
    pair->show();
    QCOMPARE(vis_project->ctrlDialogs.size(), 2);
    ctrlGroup group;
    group.fixtures = { fixtureNr(*vis_project, 1), fx };
    vis_project->ctrlGroups.append(&group);
    w->clipboardFixture = fx;
    press(at(300, 200), Qt::LeftButton);
    QCOMPARE(w->dragFixture, fx);
    w->contextFixture = fx;
    w->deleteFixture();

    QCOMPARE(w->dragFixture, nullptr);
    QCOMPARE(w->clipboardFixture, nullptr);
    QCOMPARE(numbers(group.fixtures), QStringList({ "1" }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alone);
    QVERIFY(pair);
    QCOMPARE(pair->fixtures, QList<lightEffect*>({ fixtureNr(*vis_project, 1) }));
    QCOMPARE(vis_project->ctrlDialogs, QList<QObject*>({ pair.data() }));
    // The drag's release and more moves touch nothing that went.
    move(at(310, 210));
    release(at(310, 210), Qt::LeftButton);
    vis_project->ctrlGroups.clear();

    // Reading the project again replaces every fixture: the window lets the
    // old ones go too.
    w->contextFixture = fixtureNr(*vis_project, 1);
    w->clipboardFixture = fixtureNr(*vis_project, 4);
    vis_project->readDevices();
    QCOMPARE(w->contextFixture, nullptr);
    QCOMPARE(w->clipboardFixture, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!pair);
    QVERIFY(vis_project->ctrlDialogs.isEmpty());
    w->pasteFixture();
    w->infoFixture();
    QCOMPARE(fake->count("information"), 0);
}

void TestFixtureEditing::dragAndClick()
{
    makeWindow(true);
    w->zoom200();
    lightEffect* fx = fixtureNr(*vis_project, 1);
    auto* icon = qobject_cast<fixture_icon*>(fx->icon.data());
    // Icon of field point (100, 100) at zoom 2: canvas 189..209.
    press(at(200, 200), Qt::LeftButton);
    QCOMPARE(w->dragFixture, fx);
    QCOMPARE(w->contextFixture, nullptr);
    move(at(401, 251));
    QCOMPARE(icon->pos(), QPoint(391, 241));
    QCOMPARE(fx->posX, 100); // stored only on release
    release(at(401, 251), Qt::LeftButton);
    QCOMPARE(w->dragFixture, nullptr);
    // 200.5 and 125.5 millimetres, truncated.
    QCOMPARE(fx->posX, 200);
    QCOMPARE(fx->posY, 125);
    QCOMPARE(leaf(fx->deviceNode->findChild("geometry"), "x"), QString("200"));
    QCOMPARE(leaf(fx->deviceNode->findChild("geometry"), "y"), QString("125"));
    QVERIFY(!fx->selected);
    // A click without moving stores the clicked point.
    press(at(405, 255), Qt::LeftButton);
    release(at(405, 255), Qt::LeftButton);
    QCOMPARE(fx->posX, 202);
    QCOMPARE(fx->posY, 127);
    // A click on nothing drags nothing.
    press(at(10, 10), Qt::LeftButton);
    QCOMPARE(w->dragFixture, nullptr);
    release(at(10, 10), Qt::LeftButton);
    QCOMPARE(fx->posX, 202);
}

void TestFixtureEditing::statusCoordinates()
{
    makeWindow(true);
    w->zoom200();
    move(at(300, 100));
    QCOMPARE(w->statusLabel->text(), QString(" 150 X 50 ( 200% )"));
    // Halves round up.
    move(at(301, 3));
    QCOMPARE(w->statusLabel->text(), QString(" 151 X 2 ( 200% )"));
    // The cursor away from the canvas: a zoom change keeps the coordinates.
    QCursor::setPos(w->mapToGlobal(QPoint(-500, -500)));
    w->zoom50();
    QCOMPARE(w->statusLabel->text(), QString(" 151 X 2 ( 50% )"));
}

void TestFixtureEditing::infoLines_data()
{
    QTest::addColumn<QString>("dmx");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QList<int>>("offsets");
    QTest::addColumn<QString>("line");
    QTest::newRow("range 4") << "10"
                             << "4" << QList<int>() << "DMX channels from 10 to 13";
    QTest::newRow("range 1") << "10"
                             << "1" << QList<int>() << "DMX channels: 10";
    QTest::newRow("offsets 0, 5, 0") << "10"
                                     << "3" << QList<int>({ 0, 5, 0 }) << "DMX channels: 10, 16, 12";
    QTest::newRow("offsets shorter than the range") << "10"
                                                    << "3" << QList<int>({ 0, 2 }) << "DMX channels: 10, 13, 12";
    QTest::newRow("no range") << "10"
                              << "" << QList<int>() << "DMX channels from 10";
    QTest::newRow("range not a number") << "7"
                                        << "x" << QList<int>() << "DMX channels from 7";
    QTest::newRow("dmx not a number") << "abc"
                                      << "4" << QList<int>() << "DMX channels from 1 to 4";
    QTest::newRow("no dmx leaf") << "-"
                                 << "4" << QList<int>() << "";
    QTest::newRow("a huge range lists no more than 512")
        << "1"
        << "100000000" << QList<int>({ 0, 1 }) << "DMX channels: 1, 3, 3, ";
}

void TestFixtureEditing::infoLines()
{
    QFETCH(QString, dmx);
    QFETCH(QString, range);
    QFETCH(QList<int>, offsets);
    QFETCH(QString, line);
    xml_node item;
    item.name = "item";
    item.setElement("provider", "P");
    item.setElement("model", "M");
    xml_node* dmxNode = item.addChild("dmx");
    if (!range.isEmpty())
        dmxNode->setElement("range", range);
    xml_node device;
    if (dmx != "-")
        device.setElement("dmx", dmx);
    lightEffect fx(7, 12, 34);
    fx.libItem = &item;
    fx.deviceNode = &device;
    fx.reloc.assign(offsets.begin(), offsets.end());
    const QStringList lines = fixture_info::text(fx).split("\r\n");
    QCOMPARE(lines.mid(0, 4), QStringList({ "Fixture No. 7", "Position: 12 X 34", "Provider: P", "Model: M" }));
    if (line.isEmpty())
        QCOMPARE(lines.size(), 5);
    else if (line.endsWith(", "))
        QVERIFY(lines.last().startsWith(line) && lines.last().count(", ") == 511);
    else
        QCOMPARE(lines.last(), line);
}

void TestFixtureEditing::infoBox()
{
    makeWindow(true);
    // No library item: "undefined!", no variant line, no description.
    lightEffect bare(9, 1, 2);
    xml_node device;
    device.setElement("dmx", "5");
    bare.deviceNode = &device;
    QCOMPARE(fixture_info::text(bare),
        QString("Fixture No. 9\r\nPosition: 1 X 2\r\nProvider: undefined!\r\nModel: undefined!\r\n"
                "No description!\r\nDMX channels from 5"));
    // A left click on a light shows its fixture's box.
    press(at(330, 217), Qt::LeftButton);
    QCOMPARE(w->contextFixture, fixtureNr(*vis_project, 2));
    QCOMPARE(fake->count("information"), 1);
    QCOMPARE(fake->shown.last().title, QString("About this fixture..."));
    QCOMPARE(fake->shown.last().text,
        QString("Fixture No. 2\r\nPosition: 300 X 200\r\nProvider: P\r\nModel: Bar\r\nVariant: v4\r\n"
                "Four colours\r\nLabel: \"Front\"\r\nDMX channels: 10, 11, 17, 13"));
    // Without a context fixture the entry shows nothing.
    w->contextFixture = nullptr;
    w->actShowDetails->trigger();
    QCOMPARE(fake->count("information"), 1);
}

// The box in the user's language: its lines translated, and the library's
// description in the language whose code the translation of "en" names.
void TestFixtureEditing::infoInTheUsersLanguage()
{
    class Polish : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QByteArray(context) != "fixture_info")
                return QString();
            const QByteArray s(source);
            if (s == "en")
                return QStringLiteral("pl");
            if (s == "Fixture No. %1")
                return QStringLiteral("Urz\u0105dzenie nr %1");
            return QString();
        }
        bool isEmpty() const override { return false; }
    } polish;
    xml_node item;
    item.name = "item";
    item.setElement("provider", "P");
    item.setElement("model", "M");
    xml_node* description = item.addChild("description");
    description->setElement("en", "Red");
    description->setElement("pl", "Czerwony");
    xml_node device;
    device.setElement("dmx", "5");
    lightEffect fx(7, 12, 34);
    fx.libItem = &item;
    fx.deviceNode = &device;
    QVERIFY(QCoreApplication::installTranslator(&polish));
    const QStringList lines = fixture_info::text(fx).split("\r\n");
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(lines.first(), QStringLiteral("Urz\u0105dzenie nr 7"));
    QVERIFY(lines.contains(QStringLiteral("Czerwony")));
    QVERIFY(!lines.contains(QStringLiteral("Red")));
}

void TestFixtureEditing::selection()
{
    makeWindow(true);
    lightEffect* f1 = fixtureNr(*vis_project, 1);
    lightEffect* f2 = fixtureNr(*vis_project, 2);
    lightEffect* f4 = fixtureNr(*vis_project, 4);
    QList<lightEffect*>& chosen = vis_project->defaultGroup.members;
    w->contextFixture = f4;
    w->actInvertFixt->trigger();
    QVERIFY(f4->selected);
    QCOMPARE(numbers(chosen), QStringList({ "4" }));
    // The icon shows the selected state.
    const QImage selectedIcon = QPixmap(fixture_icon::iconResource(true, true)).toImage();
    QCOMPARE(qobject_cast<fixture_icon*>(f4->icon.data())->pixmap().toImage(), selectedIcon);
    // Select all keeps the order of choosing, then the list order.
    w->actionSelect_all->trigger();
    QCOMPARE(numbers(chosen), QStringList({ "4", "1", "2" }));
    QVERIFY(f1->selected && f2->selected && f4->selected);
    QVERIFY(qobject_cast<sel_cross*>(f1->cross.data())->isVisible());
    // Everything selected already: nothing changes.
    chosen = { f2, f1, f4 };
    w->selectAll();
    QCOMPARE(numbers(chosen), QStringList({ "2", "1", "4" }));
    // Invert: every flag and every membership turned.
    f1->selected = false;
    chosen = { f2, f4 };
    w->actionInvert_selection->trigger();
    QVERIFY(f1->selected && !f2->selected && !f4->selected);
    QCOMPARE(numbers(chosen), QStringList({ "1" }));
    QVERIFY(!qobject_cast<sel_cross*>(f2->cross.data())->isVisible());
    w->actionDeselect_all->trigger();
    QVERIFY(!f1->selected);
    QVERIFY(chosen.isEmpty());
    // Deselect with nothing selected still empties the list.
    chosen = { f2 };
    w->deselectAll();
    QVERIFY(chosen.isEmpty());
    // The saved selection is the flags.
    w->selectAll();
    QVERIFY(vis_project->writeGroups().contains("<group name=\"default\">\n   <dev nr=\"1\"></dev>\n"
                                                "   <dev nr=\"2\"></dev>\n   <dev nr=\"4\"></dev>"));
}

void TestFixtureEditing::selectionByMouse()
{
    makeWindow(true);
    lightEffect* f1 = fixtureNr(*vis_project, 1);
    lightEffect* f2 = fixtureNr(*vis_project, 2);
    QList<lightEffect*>& chosen = vis_project->defaultGroup.members;
    // Ctrl + left click on a light inverts its fixture.
    press(at(330, 217), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(f2->selected);
    QCOMPARE(numbers(chosen), QStringList({ "2" }));
    QCOMPARE(fake->count("information"), 0);
    // A double click on an icon turns it too.
    doubleClick(at(100, 100), Qt::LeftButton);
    QVERIFY(f1->selected);
    QCOMPARE(numbers(chosen), QStringList({ "2", "1" }));
    doubleClick(at(100, 100), Qt::LeftButton);
    QVERIFY(!f1->selected);
    QCOMPARE(numbers(chosen), QStringList({ "2" }));
    // On the canvas itself nothing happens.
    doubleClick(at(20, 20), Qt::LeftButton);
    QCOMPARE(numbers(chosen), QStringList({ "2" }));
    // The cross of a selected fixture answers a Ctrl click as its light does.
    w->switchMode();
    QVERIFY(!w->designMode);
    auto* cross = qobject_cast<sel_cross*>(f2->cross.data());
    QVERIFY(cross->isVisible());
    press(at(cross->pos().x() + 10, cross->pos().y() + 2), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(!f2->selected);
    QVERIFY(chosen.isEmpty());
    // In presentation a double click changes nothing.
    doubleClick(at(100, 100), Qt::LeftButton);
    QVERIFY(!f1->selected);
    QVERIFY(chosen.isEmpty());
    // Nor does a right click on a light open a menu there.
    press(at(100, 100), Qt::RightButton);
    QVERIFY(!w->fixtureMenu->isVisible());
    QVERIFY(!w->canvasMenu->isVisible());
}

void TestFixtureEditing::clicksOnTheCross()
{
    makeWindow(true);
    lightEffect* f1 = fixtureNr(*vis_project, 1);
    doubleClick(at(100, 100), Qt::LeftButton);
    QVERIFY(f1->selected);
    QVERIFY(qobject_cast<sel_cross*>(f1->cross.data())->isVisible());
    // The centre of a selected fixture is its cross: a right click there
    // opens the fixture's menu, as anywhere else on its icon.
    press(at(100, 100), Qt::RightButton);
    QVERIFY(w->fixtureMenu->isVisible());
    QVERIFY(!w->canvasMenu->isVisible());
    QCOMPARE(w->contextFixture, f1);
    w->fixtureMenu->hide();
    // A left press there takes the icon to drag.
    press(at(100, 100), Qt::LeftButton);
    QCOMPARE(w->dragFixture, f1);
    release(at(100, 100), Qt::LeftButton);
    // In presentation the icon is gone and the cross stands for the light:
    // a right click opens the fixture's light control.
    w->switchMode();
    QVERIFY(!w->designMode);
    w->lightMode = lmOffline;
    QVERIFY(vis_project->ctrlDialogs.isEmpty());
    press(at(100, 100), Qt::RightButton);
    QCOMPARE(vis_project->ctrlDialogs.size(), 1);
    auto* dialog = qobject_cast<ctrlEffects*>(vis_project->ctrlDialogs.first());
    QVERIFY(dialog);
    QCOMPARE(dialog->fixtures, QList<lightEffect*>({ f1 }));
}

void TestFixtureEditing::selectThisOnly()
{
    makeWindow(true);
    lightEffect* f1 = fixtureNr(*vis_project, 1);
    lightEffect* f2 = fixtureNr(*vis_project, 2);
    lightEffect* f4 = fixtureNr(*vis_project, 4);
    w->actionSelect_all->trigger();
    // The fixture menu of fixture 4, opened on its centre (its cross).
    press(at(500, 400), Qt::RightButton);
    QVERIFY(w->fixtureMenu->isVisible());
    QCOMPARE(w->contextFixture, f4);
    w->actSelectThisOnly->trigger();
    w->fixtureMenu->hide();
    QVERIFY(f4->selected && !f1->selected && !f2->selected);
    QCOMPARE(numbers(vis_project->defaultGroup.members), QStringList({ "4" }));
    // The crosses follow at once: only fixture 4 keeps its cross.
    QVERIFY(qobject_cast<sel_cross*>(f4->cross.data())->isVisible());
    QVERIFY(!qobject_cast<sel_cross*>(f1->cross.data())->isVisible());
    QVERIFY(!qobject_cast<sel_cross*>(f2->cross.data())->isVisible());
    const QImage plain = QPixmap(fixture_icon::iconResource(true, false)).toImage();
    QCOMPARE(qobject_cast<fixture_icon*>(f1->icon.data())->pixmap().toImage(), plain);
}

void TestFixtureEditing::selectGroup()
{
    makeWindow(true);
    vis_project->defaultGroup.members = { fixtureNr(*vis_project, 1) };
    fixtureNr(*vis_project, 1)->selected = true;
    QAction entry("front");
    connect(&entry, &QAction::triggered, w, &zrVGraph_class::selectGroup);
    entry.setData(0);
    entry.trigger();
    QCOMPARE(numbers(vis_project->defaultGroup.members), QStringList({ "2", "4" }));
    QVERIFY(!fixtureNr(*vis_project, 1)->selected);
    QVERIFY(fixtureNr(*vis_project, 2)->selected && fixtureNr(*vis_project, 4)->selected);
    // An index past the groups, or no sender at all: nothing.
    entry.setData(1);
    entry.trigger();
    w->selectGroup();
    QCOMPARE(numbers(vis_project->defaultGroup.members), QStringList({ "2", "4" }));
}

void TestFixtureEditing::showDeviceList()
{
    makeWindow(true);
    QVERIFY(!w->devList->isVisible());
    w->devList->trigger();
    QCOMPARE(fake->shown.last().title, QString("I'm sorry..."));
    QCOMPARE(fake->shown.last().text, QString("This feature will work in future :-("));
}

QTEST_MAIN(TestFixtureEditing)
#include "tst_fixture_editing.moc"
