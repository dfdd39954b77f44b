// The main window's auxiliary windows: the Views menu's monitoring windows
// with their check marks, the close that takes every auxiliary window along,
// the editors' configurations read for copying, and quitting (after the
// question that keeps a changed configuration from being lost).

#include "app/gui_class.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/panel/right_panel_widget.h"
#include "model/zr733_controller_class.h"
#include "seams/busy_wait.h"
#include "seams/prompt.h"
#include "widgets/pending_edit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>

namespace {
using opening = void (ctrl_monitor::*)();

// The box's show slot toggles: it opens the window, or closes it when the
// box's own button had opened it, and reports its own failures. The check
// mark then follows what the box really shows. A window open but kept
// hidden for its levels (by the live show or the transparency) is shown:
// the person asked to see it, and what keeps it goes on.
void viewMonitor(ctrl_monitor* box, QAction* action, u16 flag, opening open, bool on)
{
    if (!box)
        return;
    if (!on) {
        box->stopSh(flag);
        return;
    }
    if (box->showHidden(flag))
        return;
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
    // The window manager's close (Alt+F4, the title bar's button) comes
    // through even while a send or a read holds the controller, before its
    // progress window makes this window wait: closed under it, the window
    // would take its tools along, and the program would live on with no
    // window once the transfer ends. The person closes it after.
    if (BusyWait::running()) {
        event->ignore();
        return;
    }
    if (!mayLeaveConfiguration()) {
        event->ignore();
        return;
    }
    vCloseAll();
    QMainWindow::closeEvent(event);
}

bool gui_class::mayLeaveConfiguration() { return askToSaveWhile(&zr733_controller_class::differsFromBaseline); }

bool gui_class::mayReplaceImage() { return askToSaveWhile(&zr733_controller_class::imageDiffersFromBaseline); }

bool gui_class::askToSaveWhile(bool (zr733_controller_class::*differs)() const)
{
    // Neither the window's close button nor a command takes the focus: what
    // is typed in the field with the focus is finished first, so that it
    // counts as a change.
    pendingEdit->finish();
    if (!(controller->*differs)())
        return true;
    const QMessageBox::StandardButton answer = prompt().box(Prompt::Question, this, QStringLiteral("Orvanta733"),
        tr("The configuration has been changed.\nDo you want to save the changes?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
    if (answer == QMessageBox::Discard)
        return true;
    if (answer != QMessageBox::Save)
        return false;
    // The save dialog cancelled, or a save that failed, leaves the
    // configuration as it differs: nothing goes on.
    rightPanel->saveConfToFileClick();
    return !(controller->*differs)();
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

// This window's own close asks first and closes the auxiliary windows; the
// windows left over go only once it has closed.
void gui_class::slotMenuFileQuit()
{
    if (close())
        QApplication::closeAllWindows();
}
