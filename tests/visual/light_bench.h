#pragma once
// What the light-mode, scene-choice and light-control tests share: the
// configuration object (over a simulated controller with its monitoring box
// when the test is live), the scene editor's and the compound scenes
// editor's slider banks standing in for the main window's editors, a
// project of three fixtures with red, green, blue and dimmer channels (on
// DMX channels 1, 5 and 9), and the presentation window over it.

#include "editors/scenes/admx512_sliders_widget.h"
#include "model/zr733_controller_class.h"
#include "resources/init_resources.h"
#include "tests/link/monitor_fixture.h"
#include "tests/visual/project_text.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/vis_window_host.h"
#include "visual/window/zr_vgraph_class.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QWidget>

#include <memory>

// The main window as the visualisation sees it.
class BenchHost : public vis_window_host
{
public:
    BenchHost() { setVisWindowHost(this); }
    ~BenchHost() override { setVisWindowHost(nullptr); }

    ctrl_monitor* monitorBox() override { return box; }
    QWidget* dmxOutMonitor() override { return box ? box->dmxOutWindow.data() : nullptr; }
    bool hideMonitorWindow() override { return hideMonitor; }
    // What the operation panel's live switch does to the controller.
    void startLiveWorking() override
    {
        ++liveStarts;
        if (zr733_controller)
            zr733_controller->ch_mode(2);
    }
    QObject* sliderBank(vis_editor e) override { return bank(e); }
    bool followSliderBank(vis_editor e, QObject* receiver, std::function<void(int, int)> slot) override
    {
        if (!bank(e))
            return false;
        QObject::connect(bank(e), &admx512_sliders_widget::liveNewValue, receiver, std::move(slot));
        return true;
    }
    vis_bank_view bankView(vis_editor e) override
    {
        vis_bank_view v;
        if (admx512_sliders_widget* b = bank(e)) {
            v.pageShown = e == vis_editor::scenes ? scenePageShown : levelPageShown;
            v.currentItem = b->currentItem;
            v.firstChannel = b->firstChannel;
        }
        return v;
    }
    void refreshEditor(vis_editor e) override { refreshes << e; }
    void showLevelSet(int range, int set) override { levelSetsShown << qMakePair(range, set); }

    admx512_sliders_widget* bank(vis_editor e) const { return e == vis_editor::scenes ? sceneBank : levelBank; }

    ctrl_monitor* box = nullptr;
    bool hideMonitor = false;
    int liveStarts = 0;
    admx512_sliders_widget* sceneBank = nullptr;
    admx512_sliders_widget* levelBank = nullptr;
    bool scenePageShown = true;
    bool levelPageShown = true;
    QList<vis_editor> refreshes;
    QList<QPair<int, int>> levelSetsShown;
};

// Three fixtures of one model: channel 1 red, 2 green, 3 blue brightness,
// 4 dimmer; fixture n starts at DMX channel 4n - 3.
inline QString rgbProject(int fixtures = 3)
{
    QString text = "<project>\n <library>\n"
                   "  <item nr=\"1\">\n   <provider>P</provider>\n   <model>RGB</model>\n"
                   "   <variant>4ch</variant>\n"
                   "   <geometry shape=\"circle\">\n    <diameter>80</diameter>\n   </geometry>\n"
                   "   <dmx>\n    <range>4</range>\n"
                   "    <channel nr=\"1\">\n     <function>brightness</function>\n"
                   "     <color name=\"R\">255,0,0</color>\n    </channel>\n"
                   "    <channel nr=\"2\">\n     <function>brightness</function>\n"
                   "     <color name=\"G\">0,255,0</color>\n    </channel>\n"
                   "    <channel nr=\"3\">\n     <function>brightness</function>\n"
                   "     <color name=\"B\">0,0,255</color>\n    </channel>\n"
                   "    <channel nr=\"4\">\n     <function>dimmer</function>\n    </channel>\n"
                   "   </dmx>\n  </item>\n"
                   " </library>\n <devices>\n";
    for (int i = 1; i <= fixtures; ++i)
        text += QString("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>300</y>\n   </geometry>\n"
                        "   <dmx>%3</dmx>\n   <library>1</library>\n  </device>\n")
                    .arg(i)
                    .arg(200 * i)
                    .arg(4 * i - 3);
    return text + " </devices>\n</project>\n";
}

// The colour an RGB + dimmer fixture gets from four levels at `v`.
inline QColor rgbColour(const quint8* v)
{
    const int d = v[3];
    return QColor(v[0] * d / 255, v[1] * d / 255, v[2] * d / 255, 255);
}

// Program p gets steps playing the scenes given.
inline void makeProgram(zr733_controller_class* c, int p, const QList<int>& scenes)
{
    c->programList.setStepCount(unsigned(p), int(scenes.size()));
    for (int i = 0; i < scenes.size(); ++i)
        c->programList.setScene(p, i, u16(scenes.at(i)));
}

class LightBench
{
public:
    // Live: a simulated controller, connected, with the monitoring box.
    explicit LightBench(bool live = false)
    {
        initResources();
        if (live) {
            monitor = std::make_unique<MonitorFixture>();
            controller = monitor->o();
            prompts = &monitor->f.prompts;
            sim = monitor->sim;
            host.box = monitor->box.get();
        } else {
            link = std::make_unique<LinkFixture>();
            controller = link->object();
            prompts = &link->prompts;
        }
        page = std::make_unique<QWidget>();
        sceneBank.reset(new admx512_sliders_widget(controller, 512, page.get(), 0));
        levelBank.reset(new admx512_sliders_widget(controller, 512, page.get(), 2));
        host.sceneBank = sceneBank.get();
        host.levelBank = levelBank.get();
        vis_project = new v_project;
        loadProjectText(*vis_project, rgbProject());
    }
    ~LightBench()
    {
        if (auto* w = qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()))
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete vis_project;
        vis_project = nullptr;
        sceneBank.reset();
        levelBank.reset();
        page.reset();
        if (monitor)
            monitor->clock.release();
        monitor.reset();
        link.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The presentation window, shown with every fixture on.
    zrVGraph_class* window()
    {
        auto* w = new zrVGraph_class(nullptr, false);
        vis_project->visWindow = w;
        w->setupBackground();
        w->show();
        return w;
    }
    zrVGraph_class* shown() const { return qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()); }

    u8* scene(int n) { return controller->confData + img::sceneLevel(n, 0); }
    lightEffect* fixture(int number) const { return fixtureNr(*vis_project, number); }
    // Fixture n's expected colour from the values at `v`.
    QColor expected(const quint8* v, int number) const { return rgbColour(v + 4 * number - 4); }

    // Scene n gets a colour per fixture: red, green and blue at full, the
    // dimmer at `dim`, spread by n so that scenes differ.
    void paintScene(int n, int dim = 255)
    {
        u8* v = scene(n);
        for (int f = 0; f < 3; ++f) {
            v[4 * f] = u8((40 * f + n) % 256);
            v[4 * f + 1] = u8((90 + 30 * f + 2 * n) % 256);
            v[4 * f + 2] = u8((200 - 50 * f + 3 * n) % 256);
            v[4 * f + 3] = u8(dim);
        }
    }

    BenchHost host;
    std::unique_ptr<MonitorFixture> monitor;
    std::unique_ptr<LinkFixture> link;
    zr733_controller_class* controller = nullptr;
    FakePrompt* prompts = nullptr;
    SimController* sim = nullptr;
    std::unique_ptr<QWidget> page;
    std::unique_ptr<admx512_sliders_widget> sceneBank;
    std::unique_ptr<admx512_sliders_widget> levelBank;
};
