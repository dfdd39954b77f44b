// Cost of the visualisation window at its largest, as the user waits for
// it: building it over 512 fixtures on a 1920 x 1080 field, a new set of
// DMX values on one channel, one live frame (512 new output values
// recoloured through the channel map, as at every monitoring tick), one
// zoom step, one scroll step at 200% and dragging one fixture in design
// mode. The window is shown and exposed, and every measured action
// includes the paint the event loop runs after it.
//
// Offscreen by default; under Xvfb with the real window system:
//   scripts/bench_visual_xvfb.sh   (QT_QPA_PLATFORM=xcb on a display of its own)

#include "resources/init_resources.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/vis_window_host.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextStream>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <benchmark/benchmark.h>

#include <array>

namespace {

class BenchHost : public vis_window_host
{
public:
    explicit BenchHost(const QString& picture)
        : file(picture)
    {
        setVisWindowHost(this);
    }
    ~BenchHost() override { setVisWindowHost(nullptr); }
    vis_background background(bool) override { return { 4, file, 1920, 1080 }; }
    QString file;
};

// 512 fixtures of four channels (red, green, blue, dimmer), circles and
// turned lines by turns, spread over the field.
QString largeProject()
{
    QString text = "<project>\n <library>\n";
    for (const char* shape : { "circle", "line" })
        text += QString("  <item nr=\"%1\">\n   <provider>P</provider>\n   <model>%2</model>\n"
                        "   <geometry shape=\"%2\">\n    <width>60</width>\n    <height>30</height>\n"
                        "   </geometry>\n   <dmx>\n    <range>4</range>\n"
                        "    <channel nr=\"1\">\n     <function>brightness</function>\n"
                        "     <color>255,0,0</color>\n    </channel>\n"
                        "    <channel nr=\"2\">\n     <function>brightness</function>\n"
                        "     <color>0,255,0</color>\n    </channel>\n"
                        "    <channel nr=\"3\">\n     <function>brightness</function>\n"
                        "     <color>0,0,255</color>\n    </channel>\n"
                        "    <channel nr=\"4\">\n     <function>dimmer</function>\n    </channel>\n"
                        "   </dmx>\n  </item>\n")
                    .arg(shape == QLatin1String("circle") ? 1 : 2)
                    .arg(shape);
    text += " </library>\n <devices>\n";
    for (int i = 0; i < 512; ++i)
        text += QString("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>%3</y>\n"
                        "    <rotate>%4</rotate>\n   </geometry>\n   <dmx>%5</dmx>\n   <library>%6</library>\n"
                        "  </device>\n")
                    .arg(i + 1)
                    .arg(40 + (i % 32) * 58)
                    .arg(40 + (i / 32) * 62)
                    .arg((i * 15) % 180)
                    .arg(1 + (i % 128) * 4)
                    .arg(1 + i % 2);
    return text + " </devices>\n</project>\n";
}

// Notes the paints of the canvas and anything on it, so that an action's
// measure ends after the paint it caused.
class PaintWatch : public QObject
{
public:
    QWidget* canvas = nullptr;
    bool painted = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && canvas && o->isWidgetType()
            && (o == canvas || canvas->isAncestorOf(static_cast<QWidget*>(o))))
            painted = true;
        return false;
    }
};

// Runs the event loop until the canvas has been painted since the watch
// was last reset before the action (at once when the action painted
// itself), or nothing more comes.
void settle(PaintWatch& watch)
{
    for (int round = 0; round < 200 && !watch.painted; ++round)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Whatever else the paint left posted.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// The canvas, the scroll area's widget.
QWidget* canvasOf(zrVGraph_class* w) { return w->scrollArea->widget(); }

struct Bench
{
    Bench()
        : host(picturePath())
    {
        initResources();
        vis_project = new v_project;
        QString text = largeProject();
        QTextStream s(&text, QIODevice::ReadOnly);
        const auto doc = readXmlDocument(s);
        xml_node* project = doc->findChild("project");
        vis_project->resetProjectDesc();
        vis_project->projectDesc->addChildCopy(*project->findChild("library"));
        vis_project->projectDesc->addChildCopy(*project->findChild("devices"));
        vis_project->activeLibrary = vis_project->projectLibrary();
        vis_project->readDevices();
        for (size_t i = 0; i < values.size(); ++i)
            values[i] = quint8(i * 37);
        vis_project->dmxValues = values.data();
        // Every paint of the application passes the watch.
        QCoreApplication::instance()->installEventFilter(&watch);
    }
    ~Bench()
    {
        QCoreApplication::instance()->removeEventFilter(&watch);
        delete vis_project;
        vis_project = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QString picturePath()
    {
        const QString path = QDir::temp().filePath("bench_visual_background.png");
        QImage img(1920, 1080, QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        img.save(path);
        return path;
    }
    // A window over the whole screen with the zoom under the user's hand,
    // shown, exposed and painted.
    zrVGraph_class* window(bool design)
    {
        auto* w = new zrVGraph_class(nullptr, design);
        vis_project->visWindow = w;
        watch.painted = false;
        watch.canvas = canvasOf(w);
        w->actionAuto->setChecked(false);
        w->autoZoomChanged();
        w->setupBackground();
        w->resize(1920, 1080);
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            qFatal("the visualisation window was never exposed");
        settle(watch);
        return w;
    }

    FakePrompt fake;
    BenchHost host;
    std::array<quint8, 512> values {};
    PaintWatch watch;
};

void BM_BuildWindow(benchmark::State& state)
{
    Bench b;
    for (auto _ : state) {
        b.watch.painted = false;
        zrVGraph_class* w = b.window(state.range(0) != 0);
        state.PauseTiming();
        b.watch.canvas = nullptr;
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One value changes (a slider moved, a step with one new level): every
// fixture coloured from the values again and placed, and what changed
// painted.
void BM_RepaintAllFixtures(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(false);
    int step = 0;
    for (auto _ : state) {
        b.watch.painted = false;
        b.values[size_t(step++ % 512)] ^= 0x55;
        for (lightEffect* fx : vis_project->fixtures)
            fx->mixColor();
        w->placeFixtures();
        settle(b.watch);
    }
    w->close();
}
BENCHMARK(BM_RepaintAllFixtures)->Unit(benchmark::kMillisecond);

// One frame of the live show: every one of the 512 values changes, each
// fixture is recoloured once from the channel map and the canvas painted.
void BM_LiveFrame(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(false);
    int frame = 0;
    for (auto _ : state) {
        b.watch.painted = false;
        ++frame;
        for (size_t i = 0; i < b.values.size(); ++i)
            b.values[i] = quint8(i * 37 + frame * 11);
        w->sceneChanged();
        settle(b.watch);
    }
    w->close();
}
BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMillisecond);

// One zoom step, in or out by turns, with the canvas and fixtures painted:
// design or presentation, from the fitted 100% or from 200%.
void BM_ZoomStep(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(state.range(0) != 0);
    if (state.range(1) != 0) {
        b.watch.painted = false;
        w->zoom200();
        settle(b.watch);
    }
    bool in = true;
    for (auto _ : state) {
        b.watch.painted = false;
        if (in)
            w->zoomIn();
        else
            w->zoomOut();
        in = !in;
        settle(b.watch);
    }
    w->close();
}
BENCHMARK(BM_ZoomStep)->Args({ 1, 0 })->Args({ 0, 0 })->Args({ 1, 1 })->Args({ 0, 1 })->Unit(benchmark::kMillisecond);

// One turn of the mouse wheel over the canvas at 200%, down and up by turns
// (presentation, every fixture lit).
void BM_ScrollStep(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(false);
    b.watch.painted = false;
    w->zoom200();
    settle(b.watch);
    QWidget* viewport = w->scrollArea->viewport();
    b.watch.painted = false;
    w->scrollArea->verticalScrollBar()->setValue(w->scrollArea->verticalScrollBar()->maximum() / 2);
    settle(b.watch);
    const QPointF at(viewport->width() / 2, viewport->height() / 2);
    bool down = true;
    for (auto _ : state) {
        b.watch.painted = false;
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, down ? -120 : 120), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(viewport, &wheel);
        down = !down;
        settle(b.watch);
    }
    w->close();
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMillisecond);

// One fixture dragged in design mode: the press on its icon, a move of the
// mouse and the release that stores the new place and redraws its light;
// the painting that follows included.
void BM_DragFixture(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(true);
    lightEffect* fx = vis_project->fixtures.at(200);
    int step = 0;
    for (auto _ : state) {
        b.watch.painted = false;
        const QPoint from = w->fieldToCanvas(fx->posX, fx->posY) + QPoint(11, 11);
        const QPoint to = from + QPoint(step % 2 ? -7 : 7, 3 - 6 * (step % 2));
        ++step;
        QTest::mousePress(canvasOf(w), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvasOf(w), to);
        QTest::mouseRelease(canvasOf(w), Qt::LeftButton, Qt::NoModifier, to);
        settle(b.watch);
    }
    w->close();
}
BENCHMARK(BM_DragFixture)->Unit(benchmark::kMillisecond);

} // namespace
