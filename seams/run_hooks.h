#pragma once
// What the configuration model does to the main window, reached without the
// model knowing the window: the window installs itself while it lives, and
// with no window (start-up, tests) every hook does nothing. GUI thread only.

#include "seams/project_field_values.h"

#include <QString>

class QWidget;
class xml_node;

class RunHooks
{
public:
    virtual ~RunHooks() = default;
    // Parent for message boxes; null while no main window exists.
    virtual QWidget* dialogParent() { return nullptr; }
    // Main window title.
    virtual void setWindowTitle(const QString&) {}
    // The Visual Project page shows the project's field (null resets it).
    virtual void setProjectField(xml_node*) {}
    // Configuration files: the Visual Project page's field for the writer,
    // and the file's "settings" node for the window (which ignores it).
    virtual project_field_values projectField() { return project_field_values(); }
    virtual void readSettings(xml_node*) {}
    // Controller clock: a reading of the controller clock brought its
    // summer-time flag and calibration (for the clock settings page).
    virtual void controllerClockRead(bool /*dst*/, int /*calibration*/) {}
    // Operation panel: before the panel closes the link itself (Disconnect,
    // a restart), what the program switched on at the controller is switched
    // off while the link still works: every monitoring window closes and the
    // scene editor's temporary transparency ends. Reading a configuration
    // file first closes every auxiliary window (monitoring windows and the
    // visualisation).
    virtual void releaseController() {}
    virtual void closeAuxWindows() {}
    // Reading a configuration file over the one in the program: true when
    // it may go on (the window asks about a changed configuration, and may
    // save it first).
    virtual bool mayLeaveConfiguration() { return true; }
    // Reading the controller's configuration over the image: the same, asked
    // only when the image differs, since the read keeps everything else.
    virtual bool mayReplaceImage() { return true; }
    // Action editors: the events page shown (0..6, the index of the events
    // tab) while the Events page is up, -1 on any other page or with no
    // window; an action was edited, so the delayed-events page re-reads its
    // delays.
    virtual int shownEventsPage() { return -1; }
    virtual void actionsEdited() {}
    // Copying from another file: every editor's configuration read for
    // copying goes, so that an editor about to read one holds the only one.
    virtual void releaseTemporaryConfigs() {}
};

RunHooks& runHooks();
// Installs hooks (not owned); null goes back to the do-nothing ones.
void setRunHooks(RunHooks* hooks);
