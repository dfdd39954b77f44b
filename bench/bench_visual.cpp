// Cost of the visualisation window at its largest: building it over 512
// fixtures on a 1920 x 1080 field, recolouring and redrawing every fixture
// with the whole canvas (what each new set of DMX values costs), one live
// frame (512 new output values recoloured through the channel map and
// painted, as at every monitoring tick), one zoom step, and dragging one
// fixture in design mode.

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
#include <QTextStream>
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
    }
    ~Bench()
    {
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
    zrVGraph_class* window(bool design)
    {
        auto* w = new zrVGraph_class(nullptr, design);
        vis_project->visWindow = w;
        w->actionAuto->setChecked(false);
        w->autoZoomChanged();
        w->setupBackground();
        w->resize(1920, 1080);
        w->show();
        return w;
    }

    FakePrompt fake;
    BenchHost host;
    std::array<quint8, 512> values {};
};

void BM_BuildWindow(benchmark::State& state)
{
    Bench b;
    for (auto _ : state) {
        zrVGraph_class* w = b.window(state.range(0) != 0);
        QCoreApplication::processEvents();
        state.PauseTiming();
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Every fixture coloured from the values again and the canvas painted.
void BM_RepaintAllFixtures(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(false);
    int step = 0;
    for (auto _ : state) {
        b.values[size_t(step++ % 512)] ^= 0x55;
        for (lightEffect* fx : vis_project->fixtures)
            fx->mixColor();
        w->placeFixtures();
        w->canvas->repaint();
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
        ++frame;
        for (size_t i = 0; i < b.values.size(); ++i)
            b.values[i] = quint8(i * 37 + frame * 11);
        w->sceneChanged();
        w->canvas->repaint();
    }
    w->close();
}
BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMillisecond);

// One zoom step, in or out by turns, with the canvas and fixtures redrawn.
void BM_ZoomStep(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(state.range(0) != 0);
    bool in = true;
    for (auto _ : state) {
        if (in)
            w->zoomIn();
        else
            w->zoomOut();
        in = !in;
        // The paint the step asked for.
        QCoreApplication::processEvents();
    }
    w->close();
}
BENCHMARK(BM_ZoomStep)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One fixture dragged in design mode: the press on its icon, a move of
// the mouse and the release that stores the new place and redraws its
// light; the painting that follows included.
void BM_DragFixture(benchmark::State& state)
{
    Bench b;
    zrVGraph_class* w = b.window(true);
    QCoreApplication::processEvents();
    lightEffect* fx = vis_project->fixtures.at(200);
    const auto windowPoint = [w](const QPoint& canvasPoint) {
        return QPointF(canvasPoint.x() - w->hScroll, canvasPoint.y() - w->vScroll + w->menuBar()->height());
    };
    int step = 0;
    for (auto _ : state) {
        const QPoint from = w->fieldToCanvas(fx->posX, fx->posY) + QPoint(11, 11);
        const QPoint to = from + QPoint(step % 2 ? -7 : 7, 3 - 6 * (step % 2));
        ++step;
        QMouseEvent press(QEvent::MouseButtonPress, windowPoint(from), windowPoint(from), Qt::LeftButton,
            Qt::LeftButton, Qt::NoModifier);
        w->mousePressEvent(&press);
        QMouseEvent move(
            QEvent::MouseMove, windowPoint(to), windowPoint(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        w->mouseMoveEvent(&move);
        QMouseEvent release(
            QEvent::MouseButtonRelease, windowPoint(to), windowPoint(to), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        w->mouseReleaseEvent(&release);
        w->canvas->repaint();
    }
    w->close();
}
BENCHMARK(BM_DragFixture)->Unit(benchmark::kMillisecond);

} // namespace
