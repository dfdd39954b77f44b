// The visualisation canvas without its window: which fixture figure the
// mouse finds at a point (a turned line, a circle, a fountain, an icon, a
// selection cross, and overlapping fixtures, the later one on top), and
// the picture one paint gives of a small scene (colours, turn, fountain
// level, cross), and many figures measured at one paint, shared with pool
// threads, drawn as the GUI thread draws them alone.

#include "resources/init_resources.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/window/canvas_scale.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/light_class.h"
#include "visual/window/light_placement.h"
#include "visual/window/sel_cross.h"
#include "visual/window/vis_canvas.h"

#include <QThreadPool>
#include <QtTest>

#include <array>
#include <climits>

namespace {

// Item 1 a 100 x 20 line lit red by channel 1; item 2 a 60 mm circle lit
// blue; item 3 a 40 x 160 fountain, spring on channel 1 and green on 2.
// Fixture 1 the line turned by 30 degrees at (200, 100); fixture 2 the
// circle at (400, 100); fixture 3 the fountain at (600, 250); fixture 4 a
// circle at (440, 100), over fixture 2's right part.
const char* const sceneText = R"(<project>
 <library>
  <item nr="1">
   <model>Bar</model>
   <geometry shape="line">
    <width>100</width>
    <height>20</height>
   </geometry>
   <dmx>
    <range>1</range>
    <channel nr="1">
     <function>brightness</function>
     <color>255,0,0</color>
    </channel>
   </dmx>
  </item>
  <item nr="2">
   <model>Par</model>
   <geometry shape="circle">
    <width>60</width>
    <height>60</height>
   </geometry>
   <dmx>
    <range>1</range>
    <channel nr="1">
     <function>brightness</function>
     <color>0,0,255</color>
    </channel>
   </dmx>
  </item>
  <item nr="3">
   <model>Fountain</model>
   <geometry shape="fountain">
    <width>40</width>
    <height>160</height>
   </geometry>
   <dmx>
    <range>2</range>
    <channel nr="1">
     <function>spring</function>
    </channel>
    <channel nr="2">
     <function>brightness</function>
     <color>0,255,0</color>
    </channel>
   </dmx>
  </item>
 </library>
 <devices>
  <device nr="1">
   <geometry>
    <x>200</x>
    <y>100</y>
    <rotate>30</rotate>
   </geometry>
   <dmx>1</dmx>
   <library>1</library>
  </device>
  <device nr="2">
   <geometry>
    <x>400</x>
    <y>100</y>
   </geometry>
   <dmx>2</dmx>
   <library>2</library>
  </device>
  <device nr="3">
   <geometry>
    <x>600</x>
    <y>250</y>
   </geometry>
   <dmx>3</dmx>
   <library>3</library>
  </device>
  <device nr="4">
   <geometry>
    <x>440</x>
    <y>100</y>
   </geometry>
   <dmx>5</dmx>
   <library>2</library>
  </device>
 </devices>
</project>
)";

// The scene on an 800 x 400 canvas at one pixel a millimetre, on black:
// every fixture's light placed in its colour from the values, its icon
// shown (as in design mode), fixture 2 selected.
struct Scene
{
    Scene()
    {
        loadProjectText(project, sceneText);
        vis_project = &project;
        // Line red, circle 2 blue, fountain at half level and green,
        // circle 4 dark blue.
        values[0] = 255;
        values[1] = 255;
        values[2] = 128;
        values[3] = 255;
        values[4] = 100;
        project.dmxValues = values.data();
        QImage black(800, 400, QImage::Format_RGB32);
        black.fill(Qt::black);
        canvas.resize(800, 400);
        canvas.setPicture(black, QSize(800, 400));
        const canvas_scale scale { 1.0, 1.0, true };
        for (lightEffect* fx : project.fixtures) {
            fx->selected = fx->number == 2;
            fx->light = new light_class(fx, &canvas);
            fx->cross = new sel_cross(fx, &canvas);
            auto* icon = new fixture_icon(fx, &canvas);
            fx->icon = icon;
            icon->updateIcon();
            icon->move(scale.fieldToCanvas(fx->posX, fx->posY));
            icon->show();
            fx->mixColor();
            placeLight(fx, scale);
        }
    }
    ~Scene() { vis_project = nullptr; }

    FakePrompt fake;
    v_project project;
    std::array<quint8, 512> values {};
    vis_canvas canvas;
};

// 96 fixtures on a 12 x 8 grid of 100 mm cells, each on a channel of its
// own: a 70 mm circle, a 50 x 30 ellipse, a 110 x 16 line (reaching into
// the next cells) and a 24 x 6 line, by turns, each turned its own way.
QString crowdText()
{
    QString text = "<project>\n <library>\n";
    const struct
    {
        const char* shape;
        int w, h;
    } items[] = { { "circle", 70, 70 }, { "circle", 50, 30 }, { "line", 110, 16 }, { "line", 24, 6 } };
    for (int k = 0; k < 4; ++k)
        text += QString("  <item nr=\"%1\">\n   <model>M%1</model>\n   <geometry shape=\"%2\">\n"
                        "    <width>%3</width>\n    <height>%4</height>\n   </geometry>\n"
                        "   <dmx>\n    <range>1</range>\n    <channel nr=\"1\">\n"
                        "     <function>brightness</function>\n     <color>%5</color>\n    </channel>\n"
                        "   </dmx>\n  </item>\n")
                    .arg(k + 1)
                    .arg(items[k].shape)
                    .arg(items[k].w)
                    .arg(items[k].h)
                    .arg(k % 2 ? "255,160,40" : "60,200,255");
    text += " </library>\n <devices>\n";
    for (int i = 0; i < 96; ++i)
        text += QString("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>%3</y>\n"
                        "    <rotate>%4</rotate>\n   </geometry>\n   <dmx>%1</dmx>\n   <library>%5</library>\n"
                        "  </device>\n")
                    .arg(i + 1)
                    .arg(50 + (i % 12) * 100)
                    .arg(50 + (i / 12) * 100)
                    .arg((i * 37) % 360)
                    .arg(1 + i % 4);
    return text + " </devices>\n</project>\n";
}

// The crowd on a 1200 x 800 grey canvas, every channel at its own level.
struct Crowd
{
    Crowd()
    {
        loadProjectText(project, crowdText());
        vis_project = &project;
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = quint8(40 + i * 53 % 216);
        project.dmxValues = values.data();
        QImage grey(1200, 800, QImage::Format_RGB32);
        grey.fill(QColor(90, 90, 90));
        canvas.resize(2400, 1600);
        canvas.setPicture(grey, QSize(2400, 1600));
    }
    ~Crowd() { vis_project = nullptr; }

    // Every fixture given a new light, so that every figure is measured
    // anew, placed at `zoom` and drawn by one paint.
    QImage drawn(double zoom, QSize size)
    {
        const canvas_scale scale { zoom, 1.0, true };
        for (lightEffect* fx : project.fixtures) {
            delete fx->light.data();
            fx->light = new light_class(fx, &canvas);
            fx->mixColor();
            placeLight(fx, scale);
        }
        return canvas.grab(QRect(QPoint(0, 0), size)).toImage().convertToFormat(QImage::Format_RGB32);
    }

    FakePrompt fake;
    v_project project;
    std::array<quint8, 512> values {};
    vis_canvas canvas;
};

QString hitText(const canvas_hit& h)
{
    static const char* const kinds[] = { "nothing", "icon", "light", "cross" };
    const QString kind = QLatin1String(kinds[int(h.kind)]);
    return h.fixture ? QString("%1 %2").arg(kind).arg(h.fixture->number) : kind;
}

} // namespace

class TestVisCanvas : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void hitTest_data();
    void hitTest();
    void picture();
    void sharedFigures_data();
    void sharedFigures();
};

void TestVisCanvas::hitTest_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("hit");
    // The line's axis runs at 30 degrees: (0.87, 0.5) along, (-0.5, 0.87)
    // across; it is 100 long and 20 wide.
    QTest::newRow("turned line, 40 along its axis") << QPoint(234, 120) << "light 1";
    QTest::newRow("turned line, 8 across") << QPoint(221, 121) << "light 1";
    QTest::newRow("turned line, 12 across: beside it") << QPoint(219, 125) << "nothing";
    QTest::newRow("where the line would lie unturned") << QPoint(240, 95) << "nothing";
    QTest::newRow("turned line, beyond its end") << QPoint(246, 127) << "nothing";
    // Circle 2: radius 30 about (400, 100).
    QTest::newRow("circle, 27 from its centre") << QPoint(380, 80) << "light 2";
    QTest::newRow("circle, 33 from its centre") << QPoint(376, 76) << "nothing";
    QTest::newRow("circle, its box's corner") << QPoint(372, 72) << "nothing";
    // Fountain: (578, 99) to (618, 259), the whole rectangle.
    QTest::newRow("fountain, beside its tube") << QPoint(580, 101) << "light 3";
    QTest::newRow("fountain, left of it") << QPoint(577, 150) << "nothing";
    QTest::newRow("fountain, below it") << QPoint(600, 260) << "nothing";
    QTest::newRow("fountain's icon") << QPoint(600, 250) << "icon 3";
    // Icons: 21 x 21 about the position, over their own light.
    QTest::newRow("icon over its line") << QPoint(190, 90) << "icon 1";
    QTest::newRow("just above icon 4: its light") << QPoint(440, 88) << "light 4";
    // Fixture 2's cross: columns 399, 400 and rows 99, 100 of its icon.
    QTest::newRow("cross, its column") << QPoint(399, 92) << "cross 2";
    QTest::newRow("cross, its row") << QPoint(392, 100) << "cross 2";
    QTest::newRow("icon beside the cross") << QPoint(396, 92) << "icon 2";
    // Circles 2 and 4 overlap from 410 to 430: the later fixture is on top.
    QTest::newRow("overlap: the one on top") << QPoint(420, 110) << "light 4";
    QTest::newRow("circle 2 left of the overlap") << QPoint(375, 100) << "light 2";
    QTest::newRow("bare canvas") << QPoint(700, 20) << "nothing";
}

void TestVisCanvas::hitTest()
{
    QFETCH(QPoint, at);
    Scene scene;
    QTEST(hitText(scene.canvas.hitAt(at)), "hit");
}

void TestVisCanvas::picture()
{
    Scene scene;
    const QImage img = scene.canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(img.size(), QSize(800, 400));
    // The line in red along its turned axis; black where it would lie
    // unturned.
    QCOMPARE(img.pixelColor(234, 120), QColor(255, 0, 0));
    QCOMPARE(img.pixelColor(170, 83), QColor(255, 0, 0));
    QCOMPARE(img.pixelColor(240, 95), QColor(Qt::black));
    // Its outline: dark between the red and the black beside it.
    QVERIFY2(img.pixelColor(212, 118).red() < 100, qPrintable(img.pixelColor(212, 118).name()));
    // Circle 2 blue, and where circle 4 lies over it, circle 4's dark blue.
    QCOMPARE(img.pixelColor(380, 100), QColor(0, 0, 255));
    QCOMPARE(img.pixelColor(420, 110), QColor(0, 0, 100));
    QCOMPARE(img.pixelColor(460, 100), QColor(0, 0, 100));
    // The cross over icon 2: yellow, then blue.
    QCOMPARE(img.pixelColor(399, 92), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(400, 92), QColor(Qt::blue));
    // The fountain from (578, 99), 40 x 160: at half level the column
    // (x 12 to 29) fills only the lower half of the tube (from y 70), green
    // from half the width on; the basin holds water.
    QCOMPARE(img.pixelColor(578 + 20, 99 + 0), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(578 + 28, 99 + 100), QColor(0, 255, 0));
    QCOMPARE(img.pixelColor(578 + 28, 99 + 71), QColor(0, 255, 0));
    QCOMPARE(img.pixelColor(578 + 28, 99 + 68), QColor(Qt::black));
    QCOMPARE(img.pixelColor(578 + 4, 99 + 150), QColor(0xC7, 0xE5, 0xE1));
    // Full level: the column reaches the tube's top.
    scene.values[2] = 255;
    placeLight(fixtureNr(scene.project, 3), canvas_scale { 1.0, 1.0, true });
    const QImage full = scene.canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(full.pixelColor(578 + 28, 99 + 3), QColor(0, 255, 0));
}

void TestVisCanvas::sharedFigures_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QSize>("shown"); // the part of the canvas painted
    QTest::newRow("one pixel a millimetre") << 1.0 << QSize(1200, 800);
    QTest::newRow("zoomed out") << 0.37 << QSize(450, 300);
    QTest::newRow("zoomed in") << 2.0 << QSize(2400, 1600);
    // The paint's area holds some of the figures only: those beyond it
    // are left to the paint that shows them.
    QTest::newRow("part of the canvas") << 1.0 << QSize(800, 600);
}

void TestVisCanvas::sharedFigures()
{
    QFETCH(double, zoom);
    QFETCH(QSize, shown);
    // At least one pool thread free to take figures, even on one core.
    QThreadPool* pool = QThreadPool::globalInstance();
    const int poolSize = pool->maxThreadCount();
    pool->setMaxThreadCount(std::max(poolSize, 4));
    Crowd crowd;
    crowd.canvas.setSharedFrom(INT_MAX);
    const QImage alone = crowd.drawn(zoom, shown);
    QCOMPARE(crowd.canvas.poolHelpersAtLastShare(), 0);
    crowd.canvas.setSharedFrom(32);
    const QImage shared = crowd.drawn(zoom, shown);
    const int helpers = crowd.canvas.poolHelpersAtLastShare();
    // A new colour for every fixture: the figures are tinted, not measured.
    for (quint8& v : crowd.values)
        v = quint8(255 - v);
    for (lightEffect* fx : crowd.project.fixtures) {
        fx->mixColor();
        placeLight(fx, canvas_scale { zoom, 1.0, true });
    }
    const QImage retinted = crowd.canvas.grab(QRect(QPoint(0, 0), shown)).toImage().convertToFormat(QImage::Format_RGB32);
    crowd.canvas.setSharedFrom(INT_MAX);
    const QImage retintedAlone = crowd.drawn(zoom, shown);
    pool->setMaxThreadCount(poolSize);

    QVERIFY2(helpers > 0, "the figures were not shared with the pool");
    QCOMPARE(shared.size(), shown);
    QCOMPARE(shared, alone);
    QCOMPARE(retinted, retintedAlone);
    // Figures were drawn at all: the crowd's colours over the grey.
    int coloured = 0;
    for (int y = 0; y < alone.height(); y += 3)
        for (int x = 0; x < alone.width(); x += 3)
            coloured += alone.pixelColor(x, y) != QColor(90, 90, 90) ? 1 : 0;
    QVERIFY2(coloured > alone.width() * alone.height() / 9 / 10, qPrintable(QString::number(coloured)));
}

QTEST_MAIN(TestVisCanvas)
#include "tst_vis_canvas.moc"
