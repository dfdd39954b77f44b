// A fixture drawn on the canvas: its colour from the DMX values shown, the
// fountain's water level, the icon picture for its state, the light's size
// and place for a scale, and the drawn pixels of a line, a circle, a
// fountain and the selection cross.

#include "resources/init_resources.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/window/canvas_scale.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/light_class.h"
#include "visual/window/light_placement.h"
#include "visual/window/sel_cross.h"
#include "visual/window/vis_canvas.h"

#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <QtTest>

#include <array>

namespace {

// One item with the given geometry and "dmx" body; one device at (x, y)
// with DMX address `dmx` (from 1) and the given extra device leaves.
QString fixtureProject(
    const QString& geometry, const QString& dmxBody, int x, int y, int dmx = 1, const QString& deviceExtra = QString())
{
    return QString("<project>\n <library>\n  <item nr=\"1\">\n   <provider>P</provider>\n   <model>M</model>\n"
                   "%1   <dmx>\n    <range>8</range>\n%2   </dmx>\n  </item>\n </library>\n"
                   " <devices>\n  <device nr=\"7\">\n   <geometry>\n    <x>%3</x>\n    <y>%4</y>\n   </geometry>\n"
                   "   <dmx>%5</dmx>\n   <library>1</library>\n%6  </device>\n </devices>\n</project>\n")
        .arg(geometry, dmxBody)
        .arg(x)
        .arg(y)
        .arg(dmx)
        .arg(deviceExtra);
}

QString geometry(const QString& shape, int w, int h, const QString& anchor = QString())
{
    QString g = QString("   <geometry shape=\"%1\">\n    <width>%2</width>\n    <height>%3</height>\n")
                    .arg(shape)
                    .arg(w)
                    .arg(h);
    if (!anchor.isEmpty())
        g += QString("    <anchor>%1</anchor>\n").arg(anchor);
    return g + "   </geometry>\n";
}

// "nr:function[:colour]" entries separated by blanks; a colour "-" gives a
// colour leaf with a name only.
QString channels(const QString& spec)
{
    QString out;
    for (const QString& entry : spec.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList f = entry.split(u':');
        out += QString("    <channel nr=\"%1\">\n     <function>%2</function>\n").arg(f.at(0), f.at(1));
        if (f.size() > 2)
            out += f.at(2) == "-" ? QString("     <color name=\"R\"></color>\n")
                                  : QString("     <color>%1</color>\n").arg(f.at(2));
        out += "    </channel>\n";
    }
    return out;
}

QString colourText(const QColor& c)
{
    return c.isValid() ? QString("%1,%2,%3,%4").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha())
                       : QString("invalid");
}

// Shown values: channel i (from 1) of the list at DMX index first + i - 1.
std::array<quint8, 512> valuesAt(int first, const QList<int>& levels)
{
    std::array<quint8, 512> v {};
    for (int i = 0; i < levels.size(); ++i)
        v[size_t(first + i)] = quint8(levels.at(i));
    return v;
}

// What a figure draws, over a transparent ground the size of what it may
// touch, its top left at the figure's paint rectangle's.
QImage drawnPixels(canvas_item* item)
{
    const QRect r = item->paintRect();
    QImage img(r.size(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(-r.topLeft());
    item->paint(p);
    return img;
}

// The light the window would give a fixture.
light_class* giveLight(lightEffect* fx, QObject* canvas)
{
    auto* light = new light_class(fx, canvas);
    fx->light = light;
    return light;
}

// One fixture of the given figure at (x, y) mm with the light widget the
// window would give it, on a canvas of its own.
struct PlacedFixture
{
    PlacedFixture(const QString& shape, int w, int h, int x, int y)
    {
        loadProjectText(project, fixtureProject(geometry(shape, w, h), channels("1:dimmer"), x, y));
        fx = fixtureNr(project, 7);
        light = giveLight(fx, &canvas);
    }
    // The light's picture after placing it at scale 1 in that colour.
    QImage drawn(const QColor& colour)
    {
        fx->color = colour;
        placeLight(fx, canvas_scale { 1.0, 1.0, true });
        return light->figure().convertToFormat(QImage::Format_ARGB32);
    }

    FakePrompt fake;
    v_project project;
    QWidget canvas;
    lightEffect* fx = nullptr;
    light_class* light = nullptr;
};

// Counts the mouse moves that reach a widget.
class MoveCounter : public QObject
{
public:
    int moves = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::MouseMove)
            ++moves;
        return false;
    }
};

} // namespace

class TestFixtureLight : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void colour_data();
    void colour();
    void colourUnchangedWithoutValues();
    void fountainLevel_data();
    void fountainLevel();
    void icon_data();
    void icon();
    void placement_data();
    void placement();
    void invalidColourKeepsPicture();
    void drawnLine();
    void drawnCircle();
    void drawnFountain();
    void cross();
    void descriptionInStatusBar();
};

void TestFixtureLight::colour_data()
{
    QTest::addColumn<QString>("channels");
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("deviceExtra");
    QTest::addColumn<QString>("colour");

    QTest::newRow("red at 255") << channels("1:brightness:255,0,0") << QList<int> { 255 } << ""
                                << "255,0,0,255";
    QTest::newRow("red at 128") << channels("1:brightness:255,0,0") << QList<int> { 128 } << ""
                                << "128,0,0,255";
    QTest::newRow("red and blue") << channels("1:brightness:255,0,0 2:brightness:0,0,255") << QList<int> { 255, 255 }
                                  << ""
                                  << "255,0,255,255";
    QTest::newRow("two reds capped") << channels("1:brightness:255,0,0 2:brightness:255,0,0") << QList<int> { 255, 255 }
                                     << ""
                                     << "255,0,0,255";
    QTest::newRow("dimmer alone") << channels("1:dimmer") << QList<int> { 128 } << ""
                                  << "128,128,128,255";
    QTest::newRow("two dimmers") << channels("1:dimmer 2:dimmer") << QList<int> { 128, 128 } << ""
                                 << "64,64,64,255";
    QTest::newRow("dimmer full leaves white") << channels("1:dimmer") << QList<int> { 255 } << ""
                                              << "255,255,255,255";
    QTest::newRow("white through red filter at 255")
        << channels("1:brightness:255,255,255 2:filter:255,0,0") << QList<int> { 255, 255 } << ""
        << "255,0,0,255";
    QTest::newRow("white through red filter at 0")
        << channels("1:brightness:255,255,255 2:filter:255,0,0") << QList<int> { 255, 0 } << ""
        << "255,255,255,255";
    QTest::newRow("filter alone") << channels("1:filter:0,255,0") << QList<int> { 255 } << ""
                                  << "0,255,0,255";
    QTest::newRow("filter half way") << channels("1:filter:0,0,0") << QList<int> { 128 } << ""
                                     << "127,127,127,255";
    QTest::newRow("springs only: invalid") << channels("1:spring 2:spring-switch") << QList<int> { 255, 255 } << ""
                                           << "invalid";
    QTest::newRow("name-only colour starts black")
        << channels("1:brightness:- 2:filter:255,0,0") << QList<int> { 255, 0 } << ""
        << "0,0,0,255";
    QTest::newRow("component out of range is black")
        << channels("1:brightness:300,0,0 2:brightness:0,0,255") << QList<int> { 255, 255 } << ""
        << "0,0,255,255";
    QTest::newRow("unreadable part counts 0") << channels("1:brightness:255,x,40") << QList<int> { 255 } << ""
                                              << "255,0,40,255";
    QTest::newRow("everything at once") << channels(
        "1:brightness:255,128,0 2:brightness:0,0,200 3:filter:128,255,255 4:dimmer")
                                        << QList<int> { 200, 100, 255, 51 } << ""
                                        << "20,20,15,255";
    // Channel 1 moved by 2: the value comes from the third DMX channel.
    QTest::newRow("relocated channel") << channels("1:brightness:255,0,0") << QList<int> { 0, 0, 200 }
                                       << "   <reloc>\n    <channel nr=\"1\">2</channel>\n   </reloc>\n"
                                       << "200,0,0,255";
    // Relocated past channel 512: the value counts as 0.
    QTest::newRow("beyond the last channel") << channels("1:dimmer") << QList<int> { 255 }
                                             << "   <reloc>\n    <channel nr=\"1\">600</channel>\n   </reloc>\n"
                                             << "0,0,0,255";
}

void TestFixtureLight::colour()
{
    QFETCH(QString, channels);
    QFETCH(QList<int>, levels);
    QFETCH(QString, deviceExtra);
    FakePrompt fake;
    v_project p;
    loadProjectText(p, fixtureProject(geometry("line", 10, 10), channels, 5, 5, 3, deviceExtra));
    lightEffect* fx = fixtureNr(p, 7);
    QVERIFY(fx);
    auto values = valuesAt(2, levels);
    fx->color = Qt::green; // a colour from before
    fx->mixColor(values.data());
    QTEST(colourText(fx->color), "colour");
    // The project's shown values give the same.
    const QColor direct = fx->color;
    p.dmxValues = values.data();
    vis_project = &p;
    fx->mixColor();
    vis_project = nullptr;
    QCOMPARE(colourText(fx->color), colourText(direct));
}

void TestFixtureLight::colourUnchangedWithoutValues()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, fixtureProject(geometry("line", 10, 10), channels("1:dimmer"), 5, 5));
    lightEffect* fx = fixtureNr(p, 7);
    fx->color = QColor(1, 2, 3);
    fx->mixColor(nullptr);
    QCOMPARE(colourText(fx->color), QString("1,2,3,255"));
}

void TestFixtureLight::fountainLevel_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("mode");
    // Pairs of (spring, switch) values in turn, and the level after each.
    QTest::addColumn<QList<int>>("springs");
    QTest::addColumn<QList<int>>("switches");
    QTest::addColumn<QList<int>>("levels");

    const QString thresholds = "<mode lvllo=\"50\" lvlhi=\"200\"></mode>";
    QTest::newRow("switch hysteresis") << "fountain" << thresholds << QList<int> { 180, 180, 180, 180, 180, 180 }
                                       << QList<int> { 100, 49, 50, 200, 201, 200 }
                                       << QList<int> { 180, 0, 0, 0, 180, 180 };
    // 306 and 511 are 50 and 255 in 8 bits.
    QTest::newRow("thresholds kept to 8 bits")
        << "fountain"
        << "<mode lvllo=\"306\" lvlhi=\"511\"></mode>" << QList<int> { 90, 90, 90 } << QList<int> { 255, 50, 49 }
        << QList<int> { 90, 90, 0 };
    QTest::newRow("no mode: 0 and 255") << "fountain"
                                        << "" << QList<int> { 70, 70 } << QList<int> { 0, 255 }
                                        << QList<int> { 70, 70 };
    QTest::newRow("malformed thresholds")
        << "fountain"
        << "<mode lvllo=\"x\"></mode>" << QList<int> { 70 } << QList<int> { 0 } << QList<int> { 70 };
    QTest::newRow("not a fountain") << "circle" << thresholds << QList<int> { 180 } << QList<int> { 255 }
                                    << QList<int> { 0 };
}

void TestFixtureLight::fountainLevel()
{
    QFETCH(QString, shape);
    QFETCH(QString, mode);
    QFETCH(QList<int>, springs);
    QFETCH(QList<int>, switches);
    QFETCH(QList<int>, levels);
    FakePrompt fake;
    v_project p;
    const QString body = QString("    <channel nr=\"1\">\n     <function>spring</function>\n    </channel>\n"
                                 "    <channel nr=\"2\">\n     <function>spring-switch</function>\n     %1\n"
                                 "    </channel>\n")
                             .arg(mode);
    loadProjectText(p, fixtureProject(geometry(shape, 10, 10), body, 5, 5, 4));
    lightEffect* fx = fixtureNr(p, 7);
    QVERIFY(fx);
    QCOMPARE(fx->fountainLevel(nullptr), 0);
    for (int i = 0; i < springs.size(); ++i) {
        auto values = valuesAt(3, { springs.at(i), switches.at(i) });
        QCOMPARE(fx->fountainLevel(values.data()), levels.at(i));
    }
}

void TestFixtureLight::icon_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("resource");
    QTest::newRow("complete, selected") << true << true << ":/LE-zr.png";
    QTest::newRow("complete") << true << false << ":/LE-zs.png";
    QTest::newRow("incomplete, selected") << false << true << ":/LE-cr.png";
    QTest::newRow("incomplete") << false << false << ":/LE-cs.png";
}

void TestFixtureLight::icon()
{
    QFETCH(bool, complete);
    QFETCH(bool, selected);
    QFETCH(QString, resource);
    lightEffect fx(12, 0, 0);
    fx.complete = complete;
    fx.selected = selected;
    fixture_icon icon(&fx, nullptr);
    QCOMPARE(icon.objectName(), QString("Efekt_12"));
    QCOMPARE(icon.geometry(), QRect(0, 0, 21, 21));
    QCOMPARE(icon.size(), QSize(21, 21));
    icon.updateIcon();
    // Both through a pixmap: it keeps premultiplied colours, whose rounding
    // at half-transparent edges differs from the picture read as it is.
    const QImage expected = QPixmap(resource).toImage();
    QVERIFY(!expected.isNull());
    QCOMPARE(icon.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
        expected.convertToFormat(QImage::Format_ARGB32));
    // The four pictures differ, so the state shows.
    for (const char* other : { ":/LE-zr.png", ":/LE-zs.png", ":/LE-cr.png", ":/LE-cs.png" })
        if (resource != QLatin1String(other))
            QVERIFY(QImage(other).convertToFormat(QImage::Format_ARGB32)
                != expected.convertToFormat(QImage::Format_ARGB32));
}

void TestFixtureLight::placement_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("baseScale");
    QTest::addColumn<QRect>("geometry");

    // 100 mm at 0.5 pixels per mm: 50 pixels, centred on (200, 100) mm.
    QTest::newRow("circle 100 mm, zoom 1, base 2")
        << "circle" << 100 << 100 << "" << 0 << QPoint(200, 100) << 1.0 << 2.0 << QRect(75, 25, 50, 50);
    QTest::newRow("line 40 x 20 at zoom 2")
        << "line" << 40 << 20 << "" << 0 << QPoint(100, 50) << 2.0 << 1.0 << QRect(160, 80, 80, 40);
    QTest::newRow("left_up corner on the position")
        << "line" << 40 << 20 << "left_up" << 0 << QPoint(100, 50) << 1.0 << 1.0 << QRect(100, 50, 40, 20);
    // The anchor's half vector is -2.5 pixels: halves go up, to -2, not -3.
    QTest::newRow("right_down at a half pixel")
        << "line" << 10 << 10 << "right_down" << 0 << QPoint(100, 100) << 1.0 << 2.0 << QRect(46, 46, 5, 5);
    QTest::newRow("turned a quarter") << "line" << 40 << 10 << "" << 90 << QPoint(100, 100) << 1.0 << 1.0
                                      << QRect(95, 80, 10, 40);
    // Turned by 90 the left_up vector (40, 10) points to (-10, 40).
    QTest::newRow("turned with anchor") << "line" << 40 << 10 << "left_up" << 90 << QPoint(100, 100) << 1.0 << 1.0
                                        << QRect(90, 100, 10, 40);
    QTest::newRow("fountain at its least size")
        << "fountain" << 10 << 10 << "" << 0 << QPoint(100, 200) << 1.0 << 1.0 << QRect(84, 121, 29, 85);
    QTest::newRow("large fountain") << "fountain" << 60 << 160 << "" << 0 << QPoint(100, 200) << 1.0 << 1.0
                                    << QRect(68, 49, 61, 161);
}

void TestFixtureLight::placement()
{
    QFETCH(QString, shape);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, anchor);
    QFETCH(int, rotation);
    QFETCH(QPoint, position);
    QFETCH(double, zoom);
    QFETCH(double, baseScale);
    FakePrompt fake;
    v_project p;
    loadProjectText(
        p, fixtureProject(geometry(shape, width, height, anchor), channels("1:dimmer"), position.x(), position.y()));
    lightEffect* fx = fixtureNr(p, 7);
    fx->rotation = rotation;
    fx->color = Qt::red;
    fx->selected = true;
    QWidget canvas;
    light_class* light = giveLight(fx, &canvas);
    auto* cross = new sel_cross(fx, &canvas);
    fx->cross = cross;
    placeLight(fx, canvas_scale { zoom, baseScale, true });
    QTEST(light->geometry(), "geometry");
    QVERIFY(!light->isHidden());
    const double s = zoom / baseScale;
    QCOMPARE(cross->pos(), QPoint(roundHalfUp(position.x() * s) - 11, roundHalfUp(position.y() * s) - 11));
    QVERIFY(!cross->isHidden());
    fx->selected = false;
    placeLight(fx, canvas_scale { zoom, baseScale, true });
    QVERIFY(cross->isHidden());
}

void TestFixtureLight::invalidColourKeepsPicture()
{
    PlacedFixture f("circle", 100, 100, 200, 200);
    lightEffect* fx = f.fx;
    light_class* light = f.light;
    f.drawn(Qt::blue);
    const QRect before = light->geometry();
    const QImage picture = light->figure();
    fx->color = QColor();
    fx->posX = 500;
    fx->rotation = 45;
    placeLight(fx, canvas_scale { 2.0, 1.0, true });
    QCOMPARE(light->geometry(), before);
    QCOMPARE(light->figure(), picture);
    QVERIFY(!light->isHidden());
}

void TestFixtureLight::drawnLine()
{
    PlacedFixture f("line", 200, 100, 300, 300);
    light_class* light = f.light;
    const QImage img = f.drawn(QColor(10, 200, 30));
    // The figure's 200 x 100 pixels and one around for the outline's edge.
    QCOMPARE(light->geometry(), QRect(200, 250, 200, 100));
    QCOMPARE(img.size(), QSize(202, 102));
    // Solid inside, a crisp black outline on the figure's outer pixels,
    // nothing beyond.
    for (const QPoint& at : { QPoint(2, 2), QPoint(101, 51), QPoint(199, 99), QPoint(199, 2) })
        QCOMPARE(img.pixelColor(at), QColor(10, 200, 30));
    for (const QPoint& at : { QPoint(1, 1), QPoint(1, 50), QPoint(200, 50), QPoint(100, 100), QPoint(200, 100) })
        QCOMPARE(img.pixelColor(at), QColor(Qt::black));
    for (const QPoint& at : { QPoint(0, 0), QPoint(0, 50), QPoint(201, 50), QPoint(100, 101) })
        QCOMPARE(img.pixelColor(at).alpha(), 0);
    // The mouse finds it on all of it and nowhere beyond.
    QVERIFY(light->contains(QPoint(200, 250)));
    QVERIFY(light->contains(QPoint(399, 349)));
    QVERIFY(!light->contains(QPoint(199, 300)));
    QVERIFY(!light->contains(QPoint(300, 351)));
}

void TestFixtureLight::drawnCircle()
{
    PlacedFixture f("circle", 100, 100, 300, 300);
    light_class* light = f.light;
    const QImage img = f.drawn(QColor(250, 0, 0));
    QCOMPARE(img.pixelColor(51, 51), QColor(250, 0, 0));
    // The corners lie outside the circle: transparent, and not the light's.
    QCOMPARE(img.pixelColor(2, 2).alpha(), 0);
    QVERIFY(!light->contains(QPoint(251, 251)));
    QVERIFY(light->contains(QPoint(300, 300)));
    // A thin dark outline: in every row away from the middle, transparent,
    // then a pixel or two of the outline, then the light's colour.
    for (int y : { 10, 25, 75, 90 }) {
        int x = 0;
        while (x < 100 && img.pixelColor(x, y).alpha() < 40)
            ++x;
        int outline = 0;
        while (x < 100 && img.pixelColor(x, y).red() < 200) {
            ++x;
            ++outline;
        }
        QVERIFY2(outline >= 1 && outline <= 3, qPrintable(QString::number(outline)));
        QCOMPARE(img.pixelColor(x + 1, y), QColor(250, 0, 0));
    }
}

void TestFixtureLight::drawnFountain()
{
    FakePrompt fake;
    v_project p;
    const QString body = "    <channel nr=\"1\">\n     <function>spring</function>\n    </channel>\n";
    loadProjectText(p, fixtureProject(geometry("fountain", 40, 160), body, 100, 200));
    lightEffect* fx = fixtureNr(p, 7);
    QObject canvas;
    light_class* light = giveLight(fx, &canvas);
    auto values = valuesAt(0, { 255 });
    p.dmxValues = values.data();
    vis_project = &p;
    fx->color = QColor(255, 0, 0);
    placeLight(fx, canvas_scale { 1.0, 1.0, true });
    QCOMPARE(light->size(), QSize(41, 161));
    const QImage img = drawnPixels(light).convertToFormat(QImage::Format_RGB32);
    vis_project = nullptr;
    // w 40, h 160: tube from x 10 to 30, basin from y 140 down.
    QCOMPARE(img.pixelColor(20, 0), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(20, 1), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(0, 150), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(1, 150), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(20, 150), QColor(0xC7, 0xE5, 0xE1));
    // The water column, full height: from the basin's colour on the left
    // to the light's colour from half the width on.
    QCOMPARE(img.pixelColor(29, 3), QColor(255, 0, 0));
    QCOMPARE(img.pixelColor(20, 80), QColor(255, 0, 0));
    const QColor mixed = img.pixelColor(12, 80);
    QVERIFY2(
        mixed.red() > 0xC7 && mixed.red() < 255 && mixed.green() < 0xE5 && mixed.green() > 0, qPrintable(mixed.name()));
    // Half the level, once placed again with the new values: the column's
    // top half is gone.
    values[0] = 128;
    vis_project = &p;
    placeLight(fx, canvas_scale { 1.0, 1.0, true });
    const QImage half = drawnPixels(light).convertToFormat(QImage::Format_RGB32);
    values[0] = 0;
    placeLight(fx, canvas_scale { 1.0, 1.0, true });
    const QImage none = drawnPixels(light).convertToFormat(QImage::Format_RGB32);
    vis_project = nullptr;
    QVERIFY(half.pixelColor(29, 60) != QColor(255, 0, 0));
    QCOMPARE(half.pixelColor(29, 100), QColor(255, 0, 0));
    QVERIFY(none.pixelColor(29, 100) != QColor(255, 0, 0));
}

void TestFixtureLight::cross()
{
    lightEffect fx(3, 0, 0);
    QObject canvas;
    sel_cross cross(&fx, &canvas);
    QCOMPARE(cross.geometry(), QRect(0, 0, 22, 22));
    QVERIFY(cross.contains(QPoint(10, 0)));
    QVERIFY(cross.contains(QPoint(21, 11)));
    QVERIFY(!cross.contains(QPoint(9, 9)));
    QVERIFY(!cross.contains(QPoint(12, 3)));
    const QImage img = drawnPixels(&cross);
    QCOMPARE(img.pixelColor(10, 3), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(11, 3), QColor(Qt::blue));
    QCOMPARE(img.pixelColor(3, 10), QColor(Qt::yellow));
    QCOMPARE(img.pixelColor(3, 11), QColor(Qt::blue));
}

void TestFixtureLight::descriptionInStatusBar()
{
    FakePrompt fake;
    v_project p;
    auto* fx = new lightEffect(5, 100, 100);
    p.fixtures.append(fx);
    vis_project = &p;
    fx->color = Qt::red;
    QMainWindow window;
    auto* canvas = new vis_canvas;
    canvas->setMouseTracking(true); // as the window's canvas
    window.setCentralWidget(canvas);
    window.setMouseTracking(true); // as the visualisation window
    window.resize(300, 300);
    auto* icon = new fixture_icon(fx, canvas);
    auto* light = new light_class(fx, canvas);
    fx->icon = icon;
    fx->light = light;
    icon->move(QPoint(20, 20));
    icon->show();
    placeLight(fx, canvas_scale { 1.0, 1.0, true });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MoveCounter counter;
    window.installEventFilter(&counter);
    const auto moveTo = [canvas](const QPoint& at) {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(canvas->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    };
    moveTo(icon->pos() + QPoint(3, 3));
    QCOMPARE(window.statusBar()->currentMessage(), QString("Fixture No. 5 : undefined!"));
    // Passed on, so the window tracks the mouse too.
    QCOMPARE(counter.moves, 1);
    window.statusBar()->clearMessage();
    // The text is the fixture's as it is at the moment.
    fx->number = 6;
    moveTo(light->geometry().center());
    QCOMPARE(window.statusBar()->currentMessage(), QString("Fixture No. 6 : undefined!"));
    // Over the bare canvas the message stays as it is.
    window.statusBar()->clearMessage();
    moveTo(QPoint(250, 250));
    QCOMPARE(window.statusBar()->currentMessage(), QString());
    QCOMPARE(counter.moves, 3);
    vis_project = nullptr;
}

QTEST_MAIN(TestFixtureLight)
#include "tst_fixture_light.moc"
