// Keeping the main window in step with the configuration: the reload of the
// page shown, the reloads after a file or the controller was read, the jump
// from a program step to its scene and the panel's connection labels.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "widgets/my_time_edit.h"
#include "widgets/pending_edit.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "editors/settings/asettings_clock_widget.h"
#include "editors/settings/asettings_descs_widget.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "editors/settings/asettings_inputs_widget.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/remote_control_protocol.h"
#include "model/zr733_controller_class.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

void gui_class::refresh()
{
    pendingEdit->finish();
    if (QWidget* page = shownPage())
        pageRefreshes.value(page)();
}

// Down the tabs shown until one whose page answers a refresh: the Events,
// Active scenes and Settings pages are tabs of pages.
QWidget* gui_class::shownPage() const
{
    QWidget* tab = tabWidget_main->currentWidget();
    while (tab && !pageRefreshes.contains(tab)) {
        auto* inner = tab->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        tab = inner ? inner->currentWidget() : nullptr;
    }
    return tab;
}

void gui_class::onRefresh(QWidget* tab, std::function<void()> refreshPage)
{
    pageRefreshes.insert(tab, std::move(refreshPage));
}

void gui_class::fileRead() { runReload(reload_source::file); }

void gui_class::deviceRead() { runReload(reload_source::controller); }

// A lazy page not made yet reads all this when it is made.
void gui_class::runReload(reload_source source)
{
    // The configuration was replaced: an edit still pending was typed over
    // the one before and is not finished into this one. (The button, dialog
    // or menu a read or a clear is asked with has finished it before.)
    pendingEdit->drop();
    for (const reload_step step : reloadSteps(source)) {
        switch (step) {
        case reload_step::eventPages:
            reloadEventPages();
            break;
        case reload_step::relabelScenes:
            sceneEditor->relabel();
            // The source lines of both "Copying" tabs name items that may
            // have changed.
            sceneEditor->showCopySource();
            if (amask_settings_widget* page = maskEditor.made())
                page->showCopySource();
            break;
        case reload_step::programCount:
            if (aprogram_settings_widget* page = programEditor.made())
                page->programCount = 512 - int(controller->extraEntries.size());
            break;
        case reload_step::relabelPrograms:
            if (aprogram_settings_widget* page = programEditor.made())
                page->relabel();
            break;
        case reload_step::channelLimit:
            showChannelLimit();
            break;
        case reload_step::delayTimes:
            showDelayTimes();
            break;
        case reload_step::eventGeneration:
            showEventGeneration();
            break;
        case reload_step::settingsTies:
            showSettingsTies();
            break;
        case reload_step::firstSequence:
            if (aseq_settings_widget* page = sequenceEditor.made())
                page->seqNumberChange(0, 0, 0, 0);
            break;
        case reload_step::stepGrid:
            if (aprogram_settings_widget* page = programEditor.made()) {
                const int program = qMax(0, page->currentProgram);
                page->sceneCountChange(qMax(0, controller->programList.stepCount(program)), true);
            }
            break;
        case reload_step::refresh:
            refresh();
            break;
        }
    }
}

// Every events page made, shown or not: a page shown later is only
// refreshed, which keeps the action selected in its pane and the line
// describing that action's target, both of the show that is gone.
void gui_class::reloadEventPages()
{
    aevents_page_frame* const pages[] = { inputEventsPage.made(), dmxInEventsPage.made(), clockEventsPage.made(),
        internalEventsPage.made(), delayedEventsPage.made(), rcEventsPage.made(), dmxOutEventsPage.made() };
    for (aevents_page_frame* page : pages)
        if (page)
            page->afterReload();
}

// A count the box cannot show is replaced in the image by the one it
// shows, so that the configuration says what the user sees.
int gui_class::shownChannelLimit() const
{
    const int stored = get16(controller->confData, img::dmxOutCount);
    return qBound(asettings_dmx_set_widget::fewestChannels, stored, img::channelCount);
}

void gui_class::showChannelLimit()
{
    const int count = shownChannelLimit();
    if (count != get16(controller->confData, img::dmxOutCount))
        put16(controller->confData, img::dmxOutCount, u16(count));
    limitEditors(count);
    if (asettings_dmx_widget* page = dmxOutSettings.made())
        page->showChannelLimit();
}

// The DMX output events page gets its range first, so that switching
// generation on lists the right channels. Switched off, the first word is
// cleared, as the settings form does; the form itself shows the stored
// generation at its next refresh.
void gui_class::showEventGeneration()
{
    const bool on = get16(controller->confData, img::evGenFrom) <= 511;
    if (!on)
        put16(controller->confData, img::evGenFrom, 0xFFFF);
    if (aevents_dmxout_widget* page = dmxOutEventsPage.made())
        page->takeStoredRange();
    dmxOutEventsSwitched(on);
}

// Set here, not by the deciding pages' refreshes: those run only while
// their page is shown, and a read, a clear or a language change may come
// while any page is.
void gui_class::showSettingsTies()
{
    const u8* d = controller->confData;
    tabWidget_events->setTabEnabled(etRemote, controller->rcAddress <= rc::maxAddress);
    tabWidget_events->setTabEnabled(etDmxOut, get16(d, img::evGenFrom) < img::channelCount);
    as_conf_widget* activeScenes = activeScenesConf.made();
    tabWidget_actives->setTabEnabled(atCompound, as_conf_widget::compoundEditable(d, activeScenesOn()));
    if (activeScenes)
        activeScenes->limitControlChannel(get16(d, img::dmxInLimit));
}

// A change reaches the edits' slots, which store the same tenths again. A
// page not made yet shows the configuration's times as it is made.
void gui_class::showDelayTimes()
{
    if (!startupTimeEdit.made() || !shutdownTimeEdit.made())
        return;
    startupTimeEdit->setTime(tenthsToTime(get16(controller->confData, img::startupDelay)));
    shutdownTimeEdit->setTime(tenthsToTime(get16(controller->confData, img::shutdownDelay)));
}

void gui_class::refreshOtherPage()
{
    clockSettings->refreshPage();
    // Controller monitoring: every open monitor window redrawn from its values.
    ctrlMonitor->refreshSh(shAll);
    extPanelsCheck->setChecked(get16(controller->confData, img::extPanels) == 0);
    sunEventsGroup->setChecked(get16(controller->confData, img::sunDelays) != 0xFFFF);
    showSunLocation(latitudeSpin, img::latitude, 50);
    showSunLocation(longitudeSpin, img::longitude, 20);
    showSunLocation(timeZoneSpin, img::timeZone, 1);
}

// A value the box cannot show is shown as its default, and the default is
// stored: when the box already showed it, setting it again emits nothing and
// the image would keep a value the page does not show.
void gui_class::showSunLocation(QSpinBox* spin, u32 offset, int fallback)
{
    const i32 stored = geti32(controller->confData, offset);
    const bool fits = stored >= spin->minimum() && stored <= spin->maximum();
    spin->setValue(fits ? int(stored) : fallback);
    if (!fits)
        puti32(controller->confData, offset, spin->value());
}

void gui_class::switchToScene()
{
    const int row = programEditor->stepTable->currentIndex().row();
    if (row < 0)
        return;
    const int scene = controller->programList.scene(programEditor->currentProgram, row);
    if (scene < 0)
        return;
    sceneEditor->sceneList->setCurrentCell(scene, 0);
    if (sceneEditor->sceneTabs)
        sceneEditor->sceneTabs->setCurrentIndex(0);
    tabWidget_main->setCurrentIndex(mtScenes);
    refresh();
}

void gui_class::displaySN()
{
    rightPanel->serialLabel->setText(controller->serialText);
    rightPanel->firmwareLabel->setText(controller->firmwareText);
}

void gui_class::connectionStatusChange(bool)
{
    displaySN();
    // Checking it again makes the panel ask for normal mode once more.
    if (controller->workingMode == 1)
        rightPanel->normalButton->setChecked(true);
}
