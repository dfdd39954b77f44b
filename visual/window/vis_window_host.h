#pragma once
// What the visualisation window takes from the main window: the field and
// picture the Visual Project page shows, the "Hide monitor window" choice,
// the monitoring box and its DMX output window, the operation panel's
// saving, "Live" button and live working, the slider banks of the scene
// editor and of the compound scenes editor, and the window that keeps the
// fixture icons while no visualisation window is open. The main window installs itself while it
// lives; with none (tests, start-up) every answer is the page's default.
// GUI thread only.

#include <QString>

#include <functional>

class QAbstractButton;
class QObject;
class QWidget;
class ctrl_monitor;

// The editors whose slider banks the window follows and whose pages its
// light-control dialogs refresh: the scene editor (scenes 0..3071) and the
// compound scenes editor (level sets 0..31, item 2 x range + set).
enum class vis_editor { scenes, levelSets };

// What an editor's slider bank shows now.
struct vis_bank_view
{
    bool pageShown = false; // the page holding the bank is the one up
    int currentItem = -1; // scene, or level set, the bank edits
    int firstChannel = 0; // 0-based channel of its first strip (ten strips)
};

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
    virtual ctrl_monitor* monitorBox() { return nullptr; }
    // Saves the configuration, the visual project with it, through the
    // operation panel's file dialog.
    virtual void saveProject() { }
    // The operation panel's "Live" button; null when there is none.
    virtual QAbstractButton* liveButton() { return nullptr; }
    // The operation panel switches the controller to live working, as its
    // "Live" button does when checked.
    virtual void startLiveWorking() { }
    // The editor's slider bank (null when there is none): the sender whose
    // connections to the window a light mode drops.
    virtual QObject* sliderBank(vis_editor) { return nullptr; }
    // Connects the bank's liveNewValue(item, channel) to `slot`, which lives
    // as long as `receiver`; false when there is no bank.
    virtual bool followSliderBank(vis_editor, QObject* /*receiver*/, std::function<void(int, int)> /*slot*/)
    {
        return false;
    }
    virtual vis_bank_view bankView(vis_editor) { return vis_bank_view(); }
    // Reloads the editor's page from the model.
    virtual void refreshEditor(vis_editor) { }
    // The compound scenes editor shows level set (range 0..15, set 0
    // static, 1 in motion), as the visualisation does.
    virtual void showLevelSet(int /*range*/, int /*set*/) { }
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
