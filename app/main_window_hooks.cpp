#include "main_window_hooks.h"

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/asettings_clock_widget.h"
#include "link/monitor/ctrl_monitor.h"
#include "visual/project/v_project.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QWindow>

main_window_hooks::main_window_hooks(gui_class* w)
    : window(w)
    , workWindow(w)
{
    setRunHooks(this);
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, &focusWatch, [this](QWindow* focus) { noteWorkWindow(focus); });
}

main_window_hooks::~main_window_hooks()
{
    if (&runHooks() == this)
        setRunHooks(nullptr);
}

// The window the user is in: a box parented to the main window would bring
// that window in front of the maximised visualisation window, say. Right
// after a dialog or a box closed no window may have the focus yet (the
// window manager gives it back a moment later): then the program window
// the person worked in last, while it is still up.
QWidget* main_window_hooks::dialogParent()
{
    QWidget* active = QApplication::activeWindow();
    if (active && !qobject_cast<QMessageBox*>(active))
        return active;
    if (workWindow && workWindow->isVisible() && !workWindow->isMinimized())
        return workWindow;
    return window;
}

void main_window_hooks::noteWorkWindow(QWindow* focus)
{
    if (!focus)
        return;
    QWidget* shown = vis_project ? qobject_cast<QWidget*>(vis_project->visWindow.data()) : nullptr;
    for (QWidget* candidate : { static_cast<QWidget*>(window), shown })
        if (candidate && candidate->windowHandle() == focus)
            workWindow = candidate;
}

void main_window_hooks::setWindowTitle(const QString& title) { window->setWindowTitle(title); }

// Controller clock: shown on the Other page, made for it if need be.
void main_window_hooks::controllerClockRead(bool dst, int calibration)
{
    window->clockSettings->dstBox->setChecked(dst);
    window->clockSettings->showCalibration(calibration);
}

void main_window_hooks::readSettings(xml_node* settings) { window->readSettings(settings); }

// The page may not be built yet while the window starts.
void main_window_hooks::setProjectField(xml_node* node)
{
    if (window->areaWidthSpin)
        window->setProjectField(node);
}

project_field_values main_window_hooks::projectField()
{
    return window->areaWidthSpin ? window->fieldValues() : project_field_values();
}

// Operation panel: the editor and the box may not be built yet while the
// window starts. The transparency is ended by itself first: the group can be
// on with no output window whose closing would end it.
void main_window_hooks::releaseController()
{
    if (window->sceneEditor)
        window->sceneEditor->setTransparency(false);
    if (window->ctrlMonitor)
        window->ctrlMonitor->stopSh(shAll);
}

// Monitoring windows and the visualisation window alike.
void main_window_hooks::closeAuxWindows() { window->vCloseAll(); }

bool main_window_hooks::mayLeaveConfiguration() { return window->mayLeaveConfiguration(); }

bool main_window_hooks::mayReplaceImage() { return window->mayReplaceImage(); }

int main_window_hooks::shownEventsPage()
{
    if (window->tabWidget_main->currentIndex() != mtEvents)
        return -1;
    return window->tabWidget_events->currentIndex();
}

void main_window_hooks::actionsEdited() { emit window->refreshDldEvents(); }

void main_window_hooks::releaseTemporaryConfigs() { window->destTmpDev(); }
