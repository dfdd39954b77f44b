// The main window's auxiliary windows: the Views menu's monitoring windows
// with their check marks, the close that takes every auxiliary window along,
// the editors' configurations read for copying, and quitting.

#include "app/gui_class.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "link/monitor/ctrl_monitor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>

namespace {
using opening = void (ctrl_monitor::*)();

// The box's show slot toggles: it opens the window, or closes it when the
// box's own button had opened it, and reports its own failures. The check
// mark then follows what the box really shows.
void viewMonitor(ctrl_monitor* box, QAction* action, u16 flag, opening open, bool on)
{
    if (!box)
        return;
    if (!on) {
        box->stopSh(flag);
        return;
    }
    (box->*open)();
    if (!(box->shownWindows & flag) && action)
        action->setChecked(false);
}
} // namespace

void gui_class::vInputs(bool on)
{
    viewMonitor(ctrlMonitor, viewInputsAction, shInputs, &ctrl_monitor::shInputsClicked, on);
}

void gui_class::vStates(bool on)
{
    viewMonitor(ctrlMonitor, viewStatesAction, shStates, &ctrl_monitor::shStatesClicked, on);
}

void gui_class::vDmxOut(bool on)
{
    viewMonitor(ctrlMonitor, viewDmxOutAction, shDmxOut, &ctrl_monitor::shDmxOutClicked, on);
}

void gui_class::vDmxIn(bool on)
{
    viewMonitor(ctrlMonitor, viewDmxInAction, shDmxIn, &ctrl_monitor::shDmxInClicked, on);
}

// setChecked emits no triggered(), so nothing is opened or closed from here.
// The box may close windows while the window is still being built.
void gui_class::vMenuClr(u16 flags)
{
    const std::pair<QAction*, u16> views[] = {
        { viewInputsAction, shInputs },
        { viewStatesAction, shStates },
        { viewDmxOutAction, shDmxOut },
        { viewDmxInAction, shDmxIn },
    };
    for (const auto& [action, flag] : views)
        if (action && action->isChecked() && (flags & flag))
            action->setChecked(false);
}

void gui_class::closeEvent(QCloseEvent* event)
{
    vCloseAll();
    QMainWindow::closeEvent(event);
}

// Each configuration read for copying holds a whole image: at most one may live.
void gui_class::destTmpDev()
{
    if (sceneEditor && sceneEditor->tmpDev)
        sceneEditor->destTmpDev();
    if (maskEditor.made() && maskEditor->tmpDev)
        maskEditor->destTmpDev();
    if (programEditor.made() && programEditor->tmpDev)
        programEditor->destTmpDev();
}

void gui_class::readSettings(xml_node*) { }

// This window's own close then closes the auxiliary windows before it goes.
void gui_class::slotMenuFileQuit() { QApplication::closeAllWindows(); }
