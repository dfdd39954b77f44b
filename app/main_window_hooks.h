#pragma once
// What the configuration model may do to the main window, done to a
// `gui_class`: installed while the window lives. GUI thread only.

#include "seams/run_hooks.h"

#include <QObject>
#include <QPointer>

class gui_class;
class QWindow;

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
    bool mayReplaceImage() override;
    // Action editors: the events tab shown, and the delayed-events page's
    // reload after an action edit.
    int shownEventsPage() override;
    void actionsEdited() override;
    // Copying from another file: the window releases every editor's.
    void releaseTemporaryConfigs() override;

private:
    // The focus went to `focus`: when it is the main window or the
    // visualisation window, that is now the one the person works in.
    void noteWorkWindow(QWindow* focus);

    gui_class* window;
    // The program window last given the focus: boxes go to it while no
    // window has the focus.
    QPointer<QWidget> workWindow;
    // The focus changes are heard through this, gone first with the hooks.
    QObject focusWatch;
};
