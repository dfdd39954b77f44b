#pragma once
// What the visualisation window takes from the main window, taken from a
// `gui_class`: the Visual Project page's field, the monitoring box and its
// DMX output window, the operation panel, the scene editor and the compound
// scenes editor. Installed while the window lives. GUI thread only.

#include "visual/window/vis_window_host.h"

class admx512_sliders_widget;
class gui_class;

class main_window_vis_host : public vis_window_host
{
public:
    explicit main_window_vis_host(gui_class* window);
    ~main_window_vis_host() override; // uninstalls itself if still installed

    vis_background background(bool designMode) override;
    bool hideMonitorWindow() override;
    QWidget* dmxOutMonitor() override;
    ctrl_monitor* monitorBox() override;
    void saveProject() override;
    QAbstractButton* liveButton() override;
    void startLiveWorking() override;
    QObject* sliderBank(vis_editor editor) override;
    bool followSliderBank(vis_editor editor, QObject* receiver, std::function<void(int, int)> slot) override;
    vis_bank_view bankView(vis_editor editor) override;
    void refreshEditor(vis_editor editor) override;
    void showLevelSet(int range, int set) override;
    QWidget* iconHome() override;
    void showFixtureCount(int count) override;

private:
    admx512_sliders_widget* bank(vis_editor editor) const;

    gui_class* window;
};
