#pragma once
// What the configuration model may do to the main window, done to a
// `gui_class`: installed while the window lives. GUI thread only.

#include "seams/run_hooks.h"

class gui_class;

class main_window_hooks : public RunHooks
{
public:
    explicit main_window_hooks(gui_class* window);
    ~main_window_hooks() override; // uninstalls itself if still installed

    QWidget* dialogParent() override;
    void setWindowTitle(const QString& title) override;
    // Controller clock: the clock settings page shows what was read.
    void controllerClockRead(bool dst, int calibration) override;
    // Configuration files: the file's "settings" element goes to the
    // window; the Visual Project page shows and gives the project's field.
    void readSettings(xml_node* settings) override;
    void setProjectField(xml_node* node) override;
    project_field_values projectField() override;
    // Operation panel: the scene editor ends its transparency and the
    // monitoring box closes its windows; the auxiliary windows are the
    // monitoring windows and the visualisation.
    void releaseController() override;
    void closeAuxWindows() override;
    // Reading over the configuration: the window's question about changes.
    bool mayLeaveConfiguration() override;
    // Action editors: the events tab shown, and the delayed-events page's
    // reload after an action edit.
    int shownEventsPage() override;
    void actionsEdited() override;
    // Copying from another file: the window releases every editor's.
    void releaseTemporaryConfigs() override;

private:
    gui_class* window;
};
