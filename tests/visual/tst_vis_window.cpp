// The visualisation window: its scale and canvas, zoom, the background
// picture and its divisor, the blank picture, switching modes, the fixture
// widgets each mode shows, and closing (also during the live show).

#include "resources/init_resources.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/light_class.h"
#include "visual/window/sel_cross.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/vis_window_host.h"
#include "visual/window/zr_vgraph_class.h"

#include <QActionGroup>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The page and the main window as the tests set them.
class FakeHost : public vis_window_host
{
public:
    // Registers itself for its own lifetime. The destructor clears the registration without
    // looking at who holds it, so two hosts must not overlap.
    FakeHost() { setVisWindowHost(this); }
    ~FakeHost() override { setVisWindowHost(nullptr); }
    // Reads the member afresh at each call, so a test can fill the page at any time before
    // setupBackground() asks for it.
    vis_background background(bool designMode) override { return designMode ? design : presentation; }
    bool hideMonitorWindow() override { return hideMonitor; }
    QWidget* dmxOutMonitor() override { return monitor; }
    QWidget* iconHome() override { return home; }

    // Filled in the order divisor, picture file, field width, field height. An empty file name
    // means a page without a picture.
    vis_background design;
    vis_background presentation;
    bool hideMonitor = false;
    // Both widgets are borrowed: closing() points them at widgets on its own stack, and the host
    // deletes neither.
    QWidget* monitor = nullptr;
    QWidget* home = nullptr;
};

// Two complete fixtures (a line and a circle) and, when asked, one without
// a place.
QString project(bool withIncomplete)
{
    QString devices = "  <device nr=\"1\">\n   <geometry>\n    <x>100</x>\n    <y>100</y>\n   </geometry>\n"
                      "   <dmx>1</dmx>\n   <library>1</library>\n  </device>\n"
                      "  <device nr=\"2\">\n   <geometry>\n    <x>300</x>\n    <y>200</y>\n   </geometry>\n"
                      "   <dmx>5</dmx>\n   <library>2</library>\n  </device>\n";
    // Fixture 3 has a channel and a library item but no geometry element. That is what makes it
    // incomplete and what switchMode() needs to have its first switch refused.
    if (withIncomplete)
        devices += "  <device nr=\"3\">\n   <dmx>9</dmx>\n   <library>1</library>\n  </device>\n";
    return "<project>\n <library>\n"
           "  <item nr=\"1\">\n   <provider>P</provider>\n   <model>Bar</model>\n"
           "   <geometry shape=\"line\">\n    <width>100</width>\n    <height>20</height>\n   </geometry>\n"
           "   <dmx>\n    <range>1</range>\n    <channel nr=\"1\">\n     <function>dimmer</function>\n"
           "    </channel>\n   </dmx>\n  </item>\n"
           "  <item nr=\"2\">\n   <provider>P</provider>\n   <model>Par</model>\n"
           "   <geometry shape=\"circle\">\n    <diameter>80</diameter>\n   </geometry>\n"
           "   <dmx>\n    <range>1</range>\n    <channel nr=\"1\">\n     <function>dimmer</function>\n"
           "    </channel>\n   </dmx>\n  </item>\n"
           " </library>\n <devices>\n"
        + devices + " </devices>\n</project>\n";
}

// Returns the full path for use in a vis_background. A second call with the same name replaces the
// file, which divisorReloadsOnlyOnChange() relies on. Callers use a .png name because PNG keeps
// pixels exactly, and the tests compare single pixels.
QString writePicture(const QTemporaryDir& dir, const QString& name, const QSize& size, QRgb fill)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(fill);
    const QString path = dir.filePath(name);
    img.save(path);
    return path;
}

// A window with automatic zoom off, so that the canvas takes the picture's size.
std::unique_ptr<zrVGraph_class> fixedZoomWindow(bool design)
{
    // The window deletes itself on close, so a caller must not close it and let deferred deletes
    // run while this pointer still owns it. closing() and closeAnnouncesDetails() use a plain new
    // for that reason.
    auto w = std::make_unique<zrVGraph_class>(nullptr, design);
    // setChecked() does not emit triggered() as a click would, so the handler is called by hand to
    // make the window take over the new state.
    w->actionAuto->setChecked(false);
    w->autoZoomChanged();
    return w;
}

} // namespace

class TestVisWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void construction_data();
    void construction();
    void scaleAndCanvas_data();
    void scaleAndCanvas();
    void blankPicture_data();
    void blankPicture();
    void zoomSteps();
    void autoZoom();
    void divisor_data();
    void divisor();
    void divisorReloadsOnlyOnChange();
    void divisorChecksFromPage_data();
    void divisorChecksFromPage();
    void invalidImage_data();
    void invalidImage();
    void switchMode();
    void fixtureWidgetsByMode();
    void closing_data();
    void closing();
    void closeAnnouncesDetails();

private:
    std::unique_ptr<FakePrompt> fake;
    std::unique_ptr<FakeHost> host;
    std::unique_ptr<QTemporaryDir> dir;
};

// Runs before each data row as well as each plain test, so every row starts with an empty project,
// an empty prompt record and a fresh directory. The tests may therefore expect exactly one prompt
// title.
void TestVisWindow::init()
{
    fake = std::make_unique<FakePrompt>();
    host = std::make_unique<FakeHost>();
    dir = std::make_unique<QTemporaryDir>();
    vis_project = new v_project;
}

void TestVisWindow::cleanup()
{
    // The project goes first. Deletions still pending are then carried out while the host is
    // registered and the picture directory exists; only afterwards are those two taken away.
    delete vis_project;
    vis_project = nullptr;
    // No event loop runs between tests, so objects handed to deleteLater() would otherwise outlive
    // the row that made them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host.reset();
    fake.reset();
    dir.reset();
}

void TestVisWindow::construction_data()
{
    QTest::addColumn<bool>("design");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lightTitle");
    QTest::addColumn<QString>("divisorTitle");
    QTest::newRow("design") << true << "Orvanta733 visualisation: design mode"
                            << ""
                            << "Lighten background";
    QTest::newRow("presentation") << false << "Orvanta733 visualisation: all fixtures on (offline)"
                                  << "Light presentation"
                                  << "Dimm background";
}

void TestVisWindow::construction()
{
    QFETCH(bool, design);
    zrVGraph_class w(nullptr, design);
    QCOMPARE(w.objectName(), QString("VisualShowWindow"));
    QVERIFY(w.testAttribute(Qt::WA_DeleteOnClose));
    QTEST(w.windowTitle(), "title");
    QTEST(w.lightMenu->title(), "lightTitle");
    QTEST(w.menuLighten_image->title(), "divisorTitle");
    // Holds for the presentation row too: its title and checked action already say all on, but the
    // mode is still lmDesign straight after construction.
    QCOMPARE(w.lightMode, int(lmDesign));
    // No background has been set up yet, so there is no picture to divide.
    QVERIFY(!w.menuLighten_image->isEnabled());
    QCOMPARE(w.menuTools->isEnabled(), design);
    QCOMPARE(w.statusLabel->text(), QString(" 0 X 0 "));
    // The mode actions stand in the order of the modes.
    const QList<QAction*> modes = w.lightMenu->actions();
    // The size is checked first because at() needs a valid index. The mode values serve as
    // positions in the menu, so moving an action or renumbering a mode breaks the lines below.
    QCOMPARE(modes.size(), 6);
    QCOMPARE(modes.at(lmAllOn), w.actAllOn);
    QCOMPARE(modes.at(lmOffline), w.actOffline);
    QCOMPARE(modes.at(lmLiveShow), w.actLive);
    QCOMPARE(modes.at(lmLiveDesign), w.actLiveDesign);
    QCOMPARE(modes.at(lmCompound), w.actCompound);
    QCOMPARE(modes.at(lmAllOff), w.actAllOff);
    QVERIFY(w.actAllOn->isChecked());
    QVERIFY(w.actionAuto->isChecked());
    QStringList divisors;
    // Each action carries its divisor as data, apart from its label; divisor() finds the action to
    // trigger by that number.
    for (QAction* a : w.divisorGroup->actions())
        divisors << QString("%1=%2").arg(a->text()).arg(a->data().toInt());
    QCOMPARE(divisors, QStringList({ "1x=1", "2x=2", "4x=4", "8x=8" }));
    QCOMPARE(w.actGroupManagement->isVisible(), design);
}

void TestVisWindow::scaleAndCanvas_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("field");
    QTest::addColumn<double>("baseScale");
    QTest::addColumn<QSize>("canvas");
    // baseScale is field units per picture pixel, the larger of the two ratios, so that the whole
    // field fits. Here 1000 / 2000 = 0.5 beats 500 / 2000 = 0.25, and the canvas is 1000 / 0.5 by
    // 500 / 0.5, leaving the lower half of the picture out.
    QTest::newRow("field 1000 x 500 on 2000 x 2000 pixels")
        << QSize(2000, 2000) << QSize(1000, 500) << 0.5 << QSize(2000, 1000);
    // 2000 / 400 = 5 beats 600 / 300 = 2, so the canvas is 2000 / 5 = 400 by 600 / 5 = 120.
    QTest::newRow("field wider than the picture") << QSize(400, 300) << QSize(2000, 600) << 5.0 << QSize(400, 120);
}

void TestVisWindow::scaleAndCanvas()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, field);
    host->presentation = { 0, writePicture(*dir, "bk.png", picture, 0xFF336699), field.width(), field.height() };
    // With automatic zoom off the zoom stays 1, so the canvas size depends on the field and
    // baseScale alone, not on the size of the window.
    auto w = fixedZoomWindow(false);
    w->setupBackground();
    QTEST(w->baseScale, "baseScale");
    QTEST(w->canvas->size(), "canvas");
    QTEST(w->canvas->pixmap().size(), "canvas");
    QVERIFY(w->menuLighten_image->isEnabled());
    QCOMPARE(w->zoomText, QString("( 100% )"));
}

void TestVisWindow::blankPicture_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("field");
    QTest::addColumn<QSize>("picture");
    // 700/1000 > 1000/2000: the width fits.
    QTest::newRow("field 2000 x 1000 in 1000 x 700") << QSize(1000, 700) << QSize(2000, 1000) << QSize(1000, 500);
    // 700 / 2000 = 0.35 is smaller than 1000 / 1000 = 1, so the height takes the full 700 and the
    // width becomes 1000 * 0.35 = 350.
    QTest::newRow("tall field: the height fits") << QSize(1000, 700) << QSize(1000, 2000) << QSize(350, 700);
    // The width fits at a factor of 0.5, and 1001 * 0.5 = 500.5 is rounded up to 501.
    QTest::newRow("odd field height") << QSize(1000, 700) << QSize(2000, 1001) << QSize(1000, 501);
}

void TestVisWindow::blankPicture()
{
    QFETCH(QSize, room);
    QFETCH(QSize, field);
    QTEST(zrVGraph_class::blankPictureSize(room.width(), room.height(), field.width(), field.height()), "picture");
    // A window without a picture uses one of these for the field, so that
    // the whole picture shows the field.
    host->design = { 0, QString(), field.width(), field.height() };
    auto w = fixedZoomWindow(true);
    w->setupBackground();
    QVERIFY(!w->bkImage.isNull());
    // The room for the blank picture comes from the window, so its size is not known here. The
    // expected scale is worked out from the picture that was made, by the same larger-ratio rule
    // as for a loaded one.
    QCOMPARE(
        w->baseScale, qMax(double(field.width()) / w->bkImage.width(), double(field.height()) / w->bkImage.height()));
    QCOMPARE(w->bkImage.pixel(0, 0), 0xFFF0F0F0u);
    QVERIFY(!w->menuLighten_image->isEnabled());
}

void TestVisWindow::zoomSteps()
{
    // Both ratios are 10 (2000 / 200 and 1000 / 100), so at 100% the canvas is exactly the 200 x
    // 100 picture and each size below is that times the zoom.
    host->presentation = { 0, writePicture(*dir, "bk.png", QSize(200, 100), 0xFF000000), 2000, 1000 };
    auto w = fixedZoomWindow(false);
    w->setupBackground();
    QCOMPARE(w->baseScale, 10.0);
    w->actionZoom_In->trigger();
    QCOMPARE(w->zoom, 1.25);
    QCOMPARE(w->zoomText, QString("( 125% )"));
    QCOMPARE(w->canvas->size(), QSize(250, 125));
    // Back to 1 first: a step out from 1.25 would not show the 0.8 expected below, which is 1 /
    // 1.25 and gives 200 * 0.8 = 160.
    w->zoom100();
    w->actionZoom_Out->trigger();
    QCOMPARE(w->zoom, 0.8);
    QCOMPARE(w->zoomText, QString("( 80% )"));
    QCOMPARE(w->canvas->size(), QSize(160, 80));
    const QList<QPair<QAction*, double>> presets
        = { { w->action400, 4.0 }, { w->action200, 2.0 }, { w->action150, 1.5 }, { w->action100, 1.0 },
              { w->action75, 0.75 }, { w->action50, 0.5 }, { w->action25, 0.25 }, { w->action10, 0.1 } };
    // The 10% preset must stay last, because the status check after the loop expects its text. As
    // an example, 75% gives a pixmap of 150 x 75.
    for (const auto& [action, factor] : presets) {
        action->trigger();
        QCOMPARE(w->zoom, factor);
        QCOMPARE(w->zoomText, QString("( %1% )").arg(qRound(factor * 100)));
        QCOMPARE(w->canvas->pixmap().size(), QSize(qRound(200 * factor), qRound(100 * factor)));
    }
    // The status keeps its coordinates and shows the new zoom.
    QVERIFY(w->statusLabel->text().endsWith("( 10% )"));
}

void TestVisWindow::autoZoom()
{
    host->presentation = { 0, writePicture(*dir, "bk.png", QSize(400, 200), 0xFF000000), 4000, 2000 };
    zrVGraph_class w(nullptr, false);
    w.resize(800, 600);
    w.setupBackground();
    QVERIFY(w.autoZoom);
    // Fitted into the scroll area less its frame.
    const int frame = w.canvas->lineWidth();
    // A field length takes length / baseScale * zoom pixels, so the zoom that fills a room is room
    // * baseScale / length. With baseScale 10, a room of 796 x 596 would give 1.99 across and 2.98
    // down; the smaller is taken so that both directions fit.
    const double fit = qMin((w.scrollArea->width() - 2 * frame) * w.baseScale / 4000,
        (w.scrollArea->height() - 2 * frame) * w.baseScale / 2000);
    QCOMPARE(w.zoom, fit);
    // While the zoom follows the window, the steps and presets are locked; they come back when
    // "Auto" is switched off.
    QVERIFY(!w.actionZoom_In->isEnabled());
    QVERIFY(!w.actionZoom_Out->isEnabled());
    QVERIFY(!w.menuSelect_zoom->isEnabled());
    QCOMPARE(w.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // trigger() toggles the checkable action and emits triggered(), as a click does, so no direct
    // call of the handler is needed here.
    w.actionAuto->trigger();
    QVERIFY(!w.autoZoom);
    QVERIFY(w.actionZoom_In->isEnabled());
    QVERIFY(w.menuSelect_zoom->isEnabled());
    QCOMPARE(w.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    // Setting up the background again keeps the bars off until "Auto" changes.
    w.setupBackground();
    QCOMPARE(w.scrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.scrollArea->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestVisWindow::divisor_data()
{
    QTest::addColumn<bool>("design");
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QColor>("pixel");
    // Presentation divides each channel in whole numbers: 128 / 4 = 32 and 255 / 4 = 63.
    QTest::newRow("presentation 4x darkens") << false << 4 << QColor(0, 32, 63);
    // Design divides the distance to white instead: red 255 - 255 / 4 = 192, green 255 - 127 / 4 =
    // 224, and blue, already 255, stays.
    QTest::newRow("design 4x lightens") << true << 4 << QColor(192, 224, 255);
    QTest::newRow("presentation 2x") << false << 2 << QColor(0, 64, 127);
    QTest::newRow("design 8x") << true << 8 << QColor(224, 240, 255);
    QTest::newRow("1x leaves it") << true << 1 << QColor(0, 128, 255);
}

void TestVisWindow::divisor()
{
    QFETCH(bool, design);
    QFETCH(int, divisor);
    const vis_background page { 0, writePicture(*dir, "bk.png", QSize(20, 10), qRgb(0, 128, 255)), 200, 100 };
    host->design = page;
    host->presentation = page;
    auto w = fixedZoomWindow(design);
    w->setupBackground();
    // The action is triggered rather than setBackgroundDivisor() called, so the row also covers
    // the link from the menu to the picture.
    for (QAction* a : w->divisorGroup->actions())
        if (a->data().toInt() == divisor)
            a->trigger();
    QTEST(w->bkImage.pixelColor(5, 5), "pixel");
    QCOMPARE(w->bkDivisor, divisor);
    // The canvas shows the divided picture.
    QTEST(w->canvas->pixmap().toImage().pixelColor(5, 5), "pixel");
}

void TestVisWindow::divisorReloadsOnlyOnChange()
{
    const QString file = writePicture(*dir, "bk.png", QSize(20, 10), qRgb(0, 128, 255));
    host->presentation = { 0, file, 200, 100 };
    auto w = fixedZoomWindow(false);
    w->setupBackground();
    w->action4x->trigger();
    QCOMPARE(w->bkImage.pixelColor(1, 1), QColor(0, 32, 63));
    // A new picture under the same name shows only when the picture is read again.
    writePicture(*dir, "bk.png", QSize(20, 10), qRgb(200, 200, 200));
    // The divisor is already 4, so the file is not read and the picture made from the old one
    // stays.
    w->action4x->trigger();
    QCOMPARE(w->bkImage.pixelColor(1, 1), QColor(0, 32, 63));
    // A changed divisor reads the file again instead of working on the divided picture, so going
    // back to 1x brings full colours, here those of the replaced file.
    w->action1x->trigger();
    QCOMPARE(w->bkImage.pixelColor(1, 1), QColor(200, 200, 200));
}

void TestVisWindow::divisorChecksFromPage_data()
{
    QTest::addColumn<int>("divisor");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<QColor>("pixel");
    // A page may hold 0 for no choice; it checks 1x and leaves the colours alone.
    QTest::newRow("---") << 0 << "1x" << QColor(0, 128, 255);
    QTest::newRow("1x") << 1 << "1x" << QColor(0, 128, 255);
    QTest::newRow("4x") << 4 << "4x" << QColor(0, 32, 63);
    QTest::newRow("8x") << 8 << "8x" << QColor(0, 16, 31);
}

void TestVisWindow::divisorChecksFromPage()
{
    QFETCH(int, divisor);
    host->presentation = { divisor, writePicture(*dir, "bk.png", QSize(20, 10), qRgb(0, 128, 255)), 200, 100 };
    auto w = fixedZoomWindow(false);
    w->setupBackground();
    QTEST(w->divisorGroup->checkedAction()->text(), "checked");
    QTEST(w->bkImage.pixelColor(3, 3), "pixel");
    // Shown again, the picture is read afresh and divided once, not twice.
    w->setupBackground();
    // Divided twice, the 4x row would read (0, 8, 15) here.
    QTEST(w->bkImage.pixelColor(3, 3), "pixel");
}

void TestVisWindow::invalidImage_data()
{
    QTest::addColumn<bool>("design");
    QTest::addColumn<QRgb>("blank");
    QTest::newRow("presentation: black") << false << QRgb(0xFF000000);
    QTest::newRow("design: light grey") << true << QRgb(0xFFF0F0F0);
}

void TestVisWindow::invalidImage()
{
    QFETCH(bool, design);
    const QString file = dir->filePath("not-a-picture.png");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("no picture here");
    f.close();
    // The page asks for a divisor of 4 although its file cannot be read, so the row also shows
    // that the blank picture is not divided: lightened by 4, the design grey 0xF0 would become
    // 0xFC.
    host->design = host->presentation = { 4, file, 1000, 1000 };
    auto w = fixedZoomWindow(design);
    w->setupBackground();
    QCOMPARE(fake->titles(), QStringList { "Warning!" });
    QCOMPARE(fake->texts(), QStringList { QString("Invalid image file \"%1\"!").arg(file) });
    // The name is dropped, so the window then stands as one without a picture.
    QVERIFY(w->imageFile.isEmpty());
    QTEST(w->bkImage.pixel(0, 0), "blank");
    QVERIFY(!w->menuLighten_image->isEnabled());
    // The divisor then does nothing.
    const QImage before = w->bkImage;
    w->setBackgroundDivisor(8);
    QCOMPARE(w->bkImage, before);
}

void TestVisWindow::switchMode()
{
    loadProjectText(*vis_project, project(true));
    zrVGraph_class w(nullptr, true);
    w.setupBackground();
    // The project still holds fixture 3, so the switch is refused with a prompt and mode and title
    // stay as they were.
    w.actionSwitch_mode->trigger();
    QVERIFY(w.designMode);
    QCOMPARE(w.windowTitle(), QString("Orvanta733 visualisation: design mode"));
    QCOMPARE(fake->titles(), QStringList { "Incomplete fixture(s) found!" });
    // Without the incomplete fixture the switch goes through.
    vis_project->deleteFixture(fixtureNr(*vis_project, 3));
    w.actionSwitch_mode->trigger();
    QVERIFY(!w.designMode);
    QCOMPARE(w.lightMode, int(lmAllOn));
    QCOMPARE(w.windowTitle(), QString("Orvanta733 visualisation: all fixtures on (offline)"));
    QVERIFY(!w.menuTools->isEnabled());
    QCOMPARE(w.menuLighten_image->title(), QString("Dimm background"));
    // All on shows each fixture in plain white, whatever its library item or channel values say.
    for (lightEffect* fx : vis_project->fixtures)
        QCOMPARE(fx->color, QColor(Qt::white));
    w.actionSwitch_mode->trigger();
    QVERIFY(w.designMode);
    QCOMPARE(w.lightMode, int(lmDesign));
    QVERIFY(w.menuTools->isEnabled());
}

void TestVisWindow::fixtureWidgetsByMode()
{
    loadProjectText(*vis_project, project(false));
    // One fixture selected and one not, so the loop below sees a cross shown as well as one
    // hidden.
    vis_project->fixtures.first()->selected = true;
    // Picture and field are both 400 x 300, so baseScale is 1 and field positions can be read as
    // canvas pixels until the zoom changes.
    host->design = host->presentation = { 0, writePicture(*dir, "bk.png", QSize(400, 300), 0xFF000000), 400, 300 };
    auto w = fixedZoomWindow(true);
    w->setupBackground();
    w->show();
    // isVisible() is true only when the parents are shown too, so the window must be up before the
    // widgets are checked.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    for (lightEffect* fx : vis_project->fixtures) {
        auto* icon = qobject_cast<fixture_icon*>(fx->icon.data());
        QVERIFY(icon);
        QCOMPARE(icon->parentWidget(), w->canvas);
        QVERIFY(icon->isVisible());
        // Centred on the fixture's place (baseScale 1, zoom 1).
        QCOMPARE(icon->pos(), QPoint(fx->posX - 11, fx->posY - 11));
        auto* light = qobject_cast<light_class*>(fx->light.data());
        QVERIFY(light && light->isVisible());
        QCOMPARE(light->parentWidget(), w->canvas);
        // The cross must exist for each fixture, selected or not; selection decides only whether
        // it shows.
        QCOMPARE(qobject_cast<sel_cross*>(fx->cross.data())->isVisible(), fx->selected);
    }
    // The grey of design mode, placed: the line of fixture 1 is 100 x 20
    // around (100, 100).
    lightEffect* bar = fixtureNr(*vis_project, 1);
    QCOMPARE(bar->color, QColor(192, 192, 192, 80));
    // The light's box is centred on the position: 100 - 100 / 2 = 50 and 100 - 20 / 2 = 90.
    QCOMPARE(qobject_cast<light_class*>(bar->light.data())->geometry(), QRect(50, 90, 100, 20));
    w->zoom200();
    // The position doubles but the icon keeps its size, so its offset stays 11: 100 * 2 - 11 =
    // 189. The light below doubles in position and size alike.
    QCOMPARE(qobject_cast<fixture_icon*>(bar->icon.data())->pos(), QPoint(189, 189));
    QCOMPARE(qobject_cast<light_class*>(bar->light.data())->geometry(), QRect(100, 180, 200, 40));

    w->zoom100();
    w->actionSwitch_mode->trigger();
    for (lightEffect* fx : vis_project->fixtures) {
        // The icons still exist here, merely hidden: the cast result is used without a null check,
        // so a deleted icon would crash the test.
        QVERIFY(!qobject_cast<fixture_icon*>(fx->icon.data())->isVisible());
        QVERIFY(qobject_cast<light_class*>(fx->light.data())->isVisible());
        QCOMPARE(fx->color, QColor(Qt::white));
    }
    // All off: dark and transparent.
    w->actAllOff->trigger();
    QCOMPARE(w->lightMode, int(lmAllOff));
    QCOMPARE(w->windowTitle(), QString("Orvanta733 visualisation: all fixtures off (offline)"));
    // The alpha is 0 as well, so a fixture that is off lets the background through instead of
    // covering it in black.
    QCOMPARE(bar->color, QColor(0, 0, 0, 0));
    // Set up again, the mode stays.
    w->setupBackground();
    QCOMPARE(w->lightMode, int(lmAllOff));
    QVERIFY(w->actAllOff->isChecked());
}

void TestVisWindow::closing_data()
{
    QTest::addColumn<bool>("design");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("hideMonitor");
    QTest::addColumn<bool>("monitorShown");
    QTest::addColumn<bool>("monitorCloses");
    // "Hide monitor window" ticked: the live show keeps the monitor hidden,
    // and it goes with the window; shown again (from the Views menu), the
    // person looks at it, and it stays.
    QTest::newRow("live show, monitor hidden") << false << int(lmLiveShow) << true << false << true;
    QTest::newRow("live show, hidden monitor shown again") << false << int(lmLiveShow) << true << true << false;
    QTest::newRow("live show, monitor shown") << false << int(lmLiveShow) << false << true << false;
    QTest::newRow("all on, monitor hidden") << false << int(lmAllOn) << true << true << false;
    QTest::newRow("design") << true << int(lmDesign) << true << true << false;
}

void TestVisWindow::closing()
{
    QFETCH(bool, design);
    QFETCH(int, mode);
    QFETCH(bool, hideMonitor);
    QFETCH(bool, monitorShown);
    QFETCH(bool, monitorCloses);
    loadProjectText(*vis_project, project(false));
    QWidget mainWindow;
    QWidget monitor;
    monitor.setVisible(monitorShown);
    // Closed, shown or not: counted by its close events.
    struct CloseCount : QObject
    {
        int closes = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // In the first row the monitor is invisible before and after, so isVisible() could not
            // tell whether it was closed; close() sends its event to a hidden widget too.
            // Returning false lets the event go on to the monitor.
            closes += event->type() == QEvent::Close;
            return false;
        }
    } closes;
    monitor.installEventFilter(&closes);
    host->home = &mainWindow;
    host->monitor = &monitor;
    host->hideMonitor = hideMonitor;
    quint8 values[512] = {};
    // On the heap because the window deletes itself once closed.
    auto* w = new zrVGraph_class(&mainWindow, design);
    vis_project->visWindow = w;
    w->setupBackground();
    w->show();
    // Written straight into the field, without triggering a mode action, so the row tests what
    // closing makes of the mode and nothing a mode switch does.
    w->lightMode = mode;
    // Must be non-null before closing, or the later check could not show that a presentation
    // window clears it and a design window leaves it.
    vis_project->dmxValues = values;
    // A light-control dialog open on the window is rejected.
    auto* dialog = new QDialog(w);
    dialog->show();
    QSignalSpy rejected(dialog, &QDialog::rejected);
    vis_project->ctrlDialogs.append(dialog);
    QVERIFY(w->close());
    QCOMPARE(rejected.size(), 1);
    QVERIFY(vis_project->ctrlDialogs.isEmpty());
    QCOMPARE(closes.closes, monitorCloses ? 1 : 0);
    QCOMPARE(monitor.isVisible(), monitorShown && !monitorCloses);
    QCOMPARE(vis_project->dmxValues == nullptr, !design);
    // close() only posts the deletion. Until this call the window and its canvas still exist, so
    // the checks for null pointers have to come after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(vis_project->visWindow.isNull());
    for (lightEffect* fx : vis_project->fixtures) {
        // Light and cross go with the canvas they sit on. The icons survive because they are moved
        // to the main window before the canvas is destroyed.
        QVERIFY(fx->light.isNull());
        QVERIFY(fx->cross.isNull());
        // Icons wait hidden in the main window (presentation never made any).
        if (auto* icon = qobject_cast<fixture_icon*>(fx->icon.data())) {
            QVERIFY(design);
            QCOMPARE(icon->parentWidget(), &mainWindow);
            // The main window is never shown here, so isVisible() would be false in any case;
            // isHidden() tells that the icon would stay out of sight even if its parent were
            // shown.
            QVERIFY(icon->isHidden());
        } else {
            QVERIFY(!design);
        }
    }
    // A new design window takes them back onto its canvas.
    zrVGraph_class again(&mainWindow, true);
    for (lightEffect* fx : vis_project->fixtures)
        QCOMPARE(qobject_cast<fixture_icon*>(fx->icon.data())->parentWidget(), again.canvas);
}

void TestVisWindow::closeAnnouncesDetails()
{
    QSignalSpy details(vis_project, &v_project::detailsState);
    auto* w = new zrVGraph_class(nullptr, true);
    vis_project->visWindow = w;
    w->show();
    w->actionClose->trigger();
    // Closing alone announces nothing. The signal comes with the destruction of the window, so it
    // is expected only after the deferred delete has run.
    QCOMPARE(details.size(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(vis_project->visWindow.isNull());
    QCOMPARE(details.size(), 1);
    QCOMPARE(details.first().first().toBool(), true);
}

QTEST_MAIN(TestVisWindow)
#include "tst_vis_window.moc"
