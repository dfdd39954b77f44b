#pragma once
// What the visualisation window takes from the main window, taken from a
// `gui_class`: the Visual Project page's field, the monitoring box and its
// DMX output window, the operation panel. Installed while the window
// lives. GUI thread only.

#include "visual/window/vis_window_host.h"

class gui_class;

class main_window_vis_host : public vis_window_host
{
public:
    explicit main_window_vis_host(gui_class* window);
    ~main_window_vis_host() override; // uninstalls itself if still installed

    vis_background background(bool designMode) override;
    bool hideMonitorWindow() override;
    QWidget* dmxOutMonitor() override;
    QObject* monitorBox() override;
    void saveProject() override;
    QAbstractButton* liveButton() override;
    QWidget* iconHome() override;
    void showFixtureCount(int count) override;

private:
    gui_class* window;
};
