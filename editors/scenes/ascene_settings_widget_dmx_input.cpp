// Taking a scene or a mask from the controller's DMX input: while the group
// "Transparently from DMX input" is checked the controller passes its input
// to its output, the output DMX values window shows those levels, and "Save"
// stores them into an item of the configuration.

#include "ascene_settings_widget.h"

#include "admx512_sliders_widget.h"
#include "dmx_level_combination.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/monitor/pokaz.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
// Temporary transparency came with this firmware (3.01.000).
constexpr u32 transparencyFirmware = 0x03010000u;
constexpr int dmxChannels = 512;
} // namespace

void ascene_settings_widget::setMonitorBox(ctrl_monitor* box)
{
    if (monitorBox)
        disconnect(monitorBox, &ctrl_monitor::dmxOutWindowOpened, this, &ascene_settings_widget::followOutputWindow);
    monitorBox = box;
    if (!box)
        return;
    connect(box, &ctrl_monitor::dmxOutWindowOpened, this, &ascene_settings_widget::followOutputWindow);
    if (box->dmxOutWindow)
        followOutputWindow(box->dmxOutWindow);
}

void ascene_settings_widget::followOutputWindow(pokaz* window)
{
    connect(window, &pokaz::closed, this, &ascene_settings_widget::setTransparency, Qt::UniqueConnection);
}

// The window whose levels "Save" takes. A window being destroyed has already
// given up its buffer: it counts as gone.
pokaz* ascene_settings_widget::outputWindow() const
{
    pokaz* w = monitorBox ? monitorBox->dmxOutWindow.data() : nullptr;
    return w && w->valueBuffer && w->bufferSize() >= dmxChannels ? w : nullptr;
}

QWidget* ascene_settings_widget::messageParent() const { return sceneList->window(); }

void ascene_settings_widget::setTransparency(bool on)
{
    // Every output window that goes says "off": with the group not in use
    // there is nothing to end (and its tab need not be made for it).
    if (!on && !transparencyOn)
        return;
    // The slot checks and unchecks the group itself; its own toggled() must
    // not come back here meanwhile. A window closing during the switch can
    // call in again: only the outermost call restores the connection.
    if (transparencyDepth++ == 0)
        disconnect(dmxInputBox, &QGroupBox::toggled, this, &ascene_settings_widget::setTransparency);
    switchTransparency(on);
    if (--transparencyDepth == 0)
        connect(dmxInputBox, &QGroupBox::toggled, this, &ascene_settings_widget::setTransparency, Qt::UniqueConnection);
}

void ascene_settings_widget::switchTransparency(bool on)
{
    // Every output window that goes says "off"; with the group not in use
    // there is nothing to end and nothing to complain about.
    if (!on && !transparencyOn)
        return;
    if (!zr733_controller || !zr733_controller->isConnected()) {
        prompt().information(messageParent(), tr("Controller error"), tr("Not connected!"));
        endTransparency();
        return;
    }
    if (!on) {
        const bool accepted = zr733_controller->sendTransparency(false);
        // A hidden window was only kept for its levels; one the user looks
        // at stays.
        if (pokaz* w = outputWindow(); w && w->isHidden())
            monitorBox->stopSh(shDmxOut);
        endTransparency();
        // Refused, the controller may still pass its input on: say so.
        if (!accepted)
            prompt().information(messageParent(), tr("Controller error"), tr("Action failed!"));
        return;
    }

    if (!zr733_controller->firmwareAtLeast(transparencyFirmware)) {
        // The user may have made the controller transparent by hand: the
        // group stays usable, only no request goes out.
        prompt().information(messageParent(), tr("Improper firmware!"),
            tr("To use the temporary transparency feature\nfirmware version 3.01.000 or higher is required.\n"
               "Please upgrade!\nOr set transparency manually for programming time."));
    } else if (!zr733_controller->sendTransparency(true)) {
        prompt().information(messageParent(), tr("Controller error"), tr("Action failed!"));
        endTransparency();
        return;
    }
    transparencyOn = true;
    dmxInputBox->setChecked(true);
    // Opened from the group: the window leaves it and its save controls
    // in reach.
    if (monitorBox && !monitorBox->dmxOutWindow)
        monitorBox->showWindow(shDmxOut, dmxInputBox);
    hideMonitorBox->setChecked(false);
    connect(hideMonitorBox, &QCheckBox::stateChanged, this, &ascene_settings_widget::hideMonitor, Qt::UniqueConnection);
}

// The group goes back to rest: the box no longer hides the window, both
// boxes unchecked.
void ascene_settings_widget::endTransparency()
{
    transparencyOn = false;
    disconnect(hideMonitorBox, &QCheckBox::stateChanged, this, &ascene_settings_widget::hideMonitor);
    hideMonitorBox->setChecked(false);
    dmxInputBox->setChecked(false);
}

void ascene_settings_widget::hideMonitor(int state)
{
    pokaz* w = monitorBox ? monitorBox->dmxOutWindow.data() : nullptr;
    if (!w) {
        setTransparency(false);
        return;
    }
    if (state == Qt::Checked)
        w->hide();
    else
        w->show();
}

void ascene_settings_widget::saveFromDmx()
{
    pokaz* window = outputWindow();
    if (!window) {
        setTransparency(false);
        // Without a window there are no levels to take.
        prompt().information(messageParent(), tr("Output DMX values"), tr("Data was not saved!"));
        return;
    }
    const bool scene = saveSceneRadio->isChecked();
    const scene_mask_kind& dest = scene ? scene_mask_kind::sceneKind() : scene_mask_kind::maskKind();
    const int item = saveAsItem->value() - 1;
    if (item < 0 || item >= dest.itemCount)
        return;
    const QVariant code = combineCombo->currentData();
    u8* levels = zr733_controller->confData + dest.level(item, 0);
    if (!code.isValid() || !dmxCombineLevels(code.toInt(), levels, window->valueBuffer, dmxChannels)) {
        prompt().information(messageParent(), tr("Bad choise!"), tr("Data was not saved!"));
        return;
    }
    // The scene on show gets its new levels on its strips at once; nothing
    // goes to the controller.
    if (scene && item == currentScene)
        sliderBank->setSliders(sliderBank->firstChannel);
}
