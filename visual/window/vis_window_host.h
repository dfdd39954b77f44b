#pragma once
// What the visualisation window takes from the main window: the field and
// picture the Visual Project page shows, the "Hide monitor window" choice,
// the DMX output monitor window, the operation panel's saving and "Live"
// button, and the window that keeps the fixture icons while no
// visualisation window is open. The main window installs itself while it
// lives; with none (tests, start-up) every answer is the page's default.
// GUI thread only.

#include <QString>

class QAbstractButton;
class QObject;
class QWidget;

// The background of one mode as the page sets it.
struct vis_background
{
    int divisor = 0; // item data of the divisor combo: 0 ("---"), 1, 2, 4, 8
    QString imageFile;
    int fieldWidth = 1000; // mm
    int fieldHeight = 1000; // mm
};

class vis_window_host
{
public:
    virtual ~vis_window_host() = default;
    // The sketch and its brightening in design mode, the background picture
    // and its darkening in presentation mode; the area in both.
    virtual vis_background background(bool designMode);
    virtual bool hideMonitorWindow() { return false; }
    // The DMX output values monitor window; null while closed.
    virtual QWidget* dmxOutMonitor() { return nullptr; }
    // The monitoring box, whose ticks the live show follows.
    virtual QObject* monitorBox() { return nullptr; }
    // Saves the configuration, the visual project with it, through the
    // operation panel's file dialog.
    virtual void saveProject() { }
    // The operation panel's "Live" button; null when there is none.
    virtual QAbstractButton* liveButton() { return nullptr; }
    // The main window: the fixture icons wait there, hidden, while no
    // visualisation window shows them. Null: they go with the window.
    virtual QWidget* iconHome() { return nullptr; }
    // The Visual Project page's fixture count after a fixture was added or
    // removed in the window.
    virtual void showFixtureCount(int) { }
};

vis_window_host& visWindowHost();
// Installs a host (not owned); null goes back to the defaults.
void setVisWindowHost(vis_window_host* host);
