#include "gui_class.h"

#include "app/clearconf_dialog.h"
#include "app/main_window_hooks.h"
#include "app/main_window_vis_host.h"
#include "app/shown_page.h"
#include "app/timerescale_dlg.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/asettings_clock_widget.h"
#include "editors/settings/asettings_descs_widget.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "editors/settings/asettings_inputs_widget.h"
#include "editors/settings/asettings_ired_tab.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/panel/right_panel_widget.h"
#include "model/zr733_controller_class.h"
#include "seams/aux_window_place.h"
#include "seams/prompt.h"
#include "visual/project/v_project.h"
#include "widgets/focus_in_view.h"
#include "widgets/guarded_spin_box.h"
#include "widgets/pending_edit.h"
#include "widgets/wheel_on_form.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>

gui_class* mainWindow = nullptr;

namespace {
QGroupBox* makeGroup(const QString& title, QWidget* page, const QRect& geometry)
{
    auto* group = new QGroupBox(title, page);
    group->setGeometry(geometry);
    return group;
}
} // namespace

gui_class::gui_class(zr733_controller_class* controllerArg, QWidget* parent)
    : QMainWindow(parent)
    , controller(nullptr)
{
    // Only what the window shows at start is made now; the other pages are
    // lazy parts (see addLazyParts).
    setupUi(this);
    // Pages reach the window through this while they are being built.
    mainWindow = this;
    controller = controllerArg;
    hooks = std::make_unique<main_window_hooks>(this);
    pendingEdit = std::make_unique<pending_edit>(this);
    // The file the configuration came from stays named across a rebuild.
    setWindowTitle(controller->windowTitleText());

    // The fixed-size form scrolls when the window is made smaller.
    scrollArea = new QScrollArea(this);
    scrollArea->setWidget(centralwidget);
    centralwidget->resize(1024, 703);
    setCentralWidget(scrollArea);
    resize(maximumSize());
    // On a short screen the form scrolls: whatever field takes the focus
    // comes whole into sight, so that a person sees what they type.
    keepFocusInView(scrollArea);
    // A wheel turned to scroll the form scrolls it over the sliders, value
    // boxes and combo boxes that the form brings under the pointer: only
    // one clicked or tabbed into takes it.
    keepWheelOnForm(scrollArea);

    sceneEditor = new ascene_settings_widget(controller, tab_scenes);
    rightPanel = new right_panel_widget(controller, centralwidget);
    // The controller is worked from the panel, the program from the menus
    // and the page tabs: a monitoring window that must overlap the main
    // window covers the page instead. The panel before all: where no place
    // leaves everything, a window goes over the page or over another
    // window's body, never over the panel.
    keepInReach(rightPanel, InReach::first);
    keepInReach(menubar);
    keepInReach(tabWidget_main->tabBar());
    // On a short screen the form is scrolled by its bar at the window's
    // right edge, where a window beside would stand over it.
    keepInReach(scrollArea->verticalScrollBar(), InReach::whereRoom);
    // Controller monitoring: the box on the Other page, which the operation
    // panel and the Views menu reach from the start.
    ctrlMonitor = new ctrl_monitor(tab_settings_other);
    ctrlMonitor->setGeometry(30, 20, 260, 220);
    buildVisualProjectGroups();
    addLazyParts();

    connect(tabWidget_main, &QTabWidget::currentChanged, this, &gui_class::tabChange);
    connect(tabWidget_settings, &QTabWidget::currentChanged, this, &gui_class::tabSettingsChange);
    connect(tabWidget_events, &QTabWidget::currentChanged, this, &gui_class::tabEventsChange);
    connect(this, &gui_class::currentTabChanged, sceneEditor, &ascene_settings_widget::sceneLiveOn);
    connect(rightPanel, &right_panel_widget::turnOnSceneLive, this, &gui_class::turnOnLiveButton);
    // Reload: after the panel's and the monitoring box's own handlers.
    connect(controller, &zr733_controller_class::setConnectionStatus, this, &gui_class::connectionStatusChange);
    // A delayed-events page not made yet shows the delays as they are when it is.
    connect(this, &gui_class::refreshDldEvents, this, [this] {
        if (aevents_dlyd_widget* page = delayedEventsPage.made())
            page->refresh();
    });
    // Controller monitoring: a monitor window closed unchecks its View action,
    // then the page shown is refreshed.
    connect(ctrlMonitor, &ctrl_monitor::clrMenu, this, &gui_class::vMenuClr);
    connect(ctrlMonitor, &ctrl_monitor::forceRefresh, this, &gui_class::refresh);
    // Taking scenes from the DMX input reads the output window, and any
    // closing of that window ends the controller's temporary transparency.
    sceneEditor->setMonitorBox(ctrlMonitor);

    // Menus, the Language menu and the clock timer.
    buildMenus();

    // Reload: runReload, which a clear runs as well, also reloads every
    // events page made.
    connect(controller, &zr733_controller_class::readZr733Finished, this, &gui_class::deviceRead);
    connect(controller, &zr733_controller_class::readFileFinished, this, &gui_class::fileRead);

    // The editors are made for 512 channels; a window made anew (after a
    // language change, say) brings them to the configuration's count at
    // once rather than at the next change of the DMX output channel limit.
    // Making the window writes nothing into the configuration.
    limitEditors(shownChannelLimit());

    // The Visual Project page's controls, then the files of the command line.
    buildVisualProjectControls();

    // Reload: the panel's "Clear config" button.
    connect(rightPanel->clearConfButton, &QPushButton::clicked, this, qOverload<bool>(&gui_class::ClearConfig));
    // The page shows the project's state; its details are edited only
    // while no visualisation window is open.
    connect(vis_project, &v_project::validated, this, &gui_class::vprValidated);
    connect(vis_project, &v_project::detailsState, projectDetailsGroup, &QWidget::setEnabled);
    // The Views menu's ticks say which window is open: none once it is gone.
    // (Tied to the action: a window going with this one finds it gone.)
    connect(vis_project, &v_project::detailsState, designModeAction, [this] { showVisTicks(); });

    // The remote-control settings: new key codes reach the events page, and
    // a system address makes its tab usable.
    connect(tab_settings_ired, &asettings_ired_tab::keyCodesReloaded, this, [this] {
        if (aevents_ired_widget* page = rcEventsPage.made())
            page->afterReload();
    });
    connect(tab_settings_ired, &asettings_ired_tab::rcEventsEnabled, this,
        [this](bool on) { tabWidget_events->setTabEnabled(etRemote, on); });

    // Quietly: the read that brought the project has warned (a window
    // rebuilt for another language reads nothing).
    vis_project->announce();

    // The active scenes' pages are lazy (see addLazyParts). A file read
    // reaches the settings page last of the window's handlers, making it if
    // need be: it checks the box when the file has a control channel and
    // composes the level sets from the file's scenes.
    activeScenesChecked = as_conf_widget::stateOf(controller->confData).checked;
    connect(controller, &zr733_controller_class::readFileFinished, this, [this] { activeScenesConf->configRead(); });
    // A window rebuilt for another language (or over a file named at start)
    // opens the tabs the configuration's settings open.
    showSettingsTies();
    connect(tabWidget_actives, &QTabWidget::currentChanged, this, &gui_class::tabAScenesChange);

    refresh();

    // The link's texts were made in the language of the window that read
    // them; this window shows them in its own.
    controller->retranslateLinkTexts();
    // Built while the link is up (a language change rebuilt the window): the
    // panel shows the controller as the window that connected it did.
    if (controller->isConnected()) {
        rightPanel->showLinkState();
        displaySN();
    }
}

gui_class::~gui_class()
{
    // The editor objects have no Qt parent; they go with their window, and
    // with them any configuration they read for copying.
    delete sceneEditor;
    delete maskEditor.made();
    delete programEditor.made();
    visHost.reset();
    if (mainWindow == this)
        mainWindow = nullptr;
}

// The limit box reaches the editors after the page's own handler, so that
// the list and the image have the count before the editors follow it.
void gui_class::wireDmxOutSettings(asettings_dmx_widget* page)
{
    asettings_dmx_set_widget* form = page->setWidget;
    // Tied to the scene editor, which goes first when the window does.
    connect(form->spinChnlMax, &QSpinBox::valueChanged, sceneEditor, [this](int count) { limitEditors(count); });
    // The page shows the generation as stored: the tab follows.
    connect(form, &asettings_dmx_set_widget::eventsTabEnabled, this,
        [this](bool on) { tabWidget_events->setTabEnabled(etDmxOut, on); });
    connect(form, &asettings_dmx_set_widget::eventRangeChanged, this, &gui_class::dmxOutEventRange);
    connect(form, &asettings_dmx_set_widget::eventGenSwitched, this, &gui_class::dmxOutEventsSwitched);
}

// The scene editor first.
void gui_class::limitEditors(int count)
{
    sceneEditor->limitChnls(count);
    if (amask_settings_widget* masks = maskEditor.made())
        masks->limitChnls(count);
}

// The events-generation range reaches the DMX output events page.
void gui_class::dmxOutEventRange(int fromChannel, int toChannel)
{
    if (aevents_dmxout_widget* page = dmxOutEventsPage.made())
        page->setChannels(fromChannel, toChannel);
}

// Generation switched on makes the DMX output events tab usable and lists
// the range at once.
void gui_class::dmxOutEventsSwitched(bool on)
{
    tabWidget_events->setTabEnabled(etDmxOut, on);
    if (aevents_dmxout_widget* page = on ? dmxOutEventsPage.made() : nullptr)
        page->refreshPage();
}

void gui_class::buildOtherGroups()
{
    QWidget* page = tab_settings_other;
    dateTimeGroup = makeGroup(tr("Date and Time"), page, QRect(320, 20, 500, 180));
    clockSettings = new asettings_clock_widget(dateTimeGroup);
    delayTimesGroup = makeGroup(tr("Enable / Disable Delay Times"), page, QRect(30, 500, 350, 110));
    // Rescaling the project's times is kept out of sight.
    timeScaleGroup = makeGroup(tr("Time scale"), page, QRect(320, 370, 120, 110));
    timeScaleGroup->setCheckable(true);
    timeScaleGroup->setChecked(false);
    timeScaleGroup->hide();
    eventsGeneratorGroup = makeGroup(tr("Events Generator"), page, QRect(320, 370, 500, 110));
    miscGroup = makeGroup(tr("Miscellaneous"), page, QRect(30, 260, 260, 220));
    sunEventsGroup = new QGroupBox(tr("Enable Sunrise / Sunset Events"), page);
    sunEventsGroup->setCheckable(true);
    sunEventsGroup->setChecked(false);
    sunEventsGroup->setGeometry(320, 220, 500, 130);
}

// The Other page but its monitoring box, a lazy part: the window comes up
// without it. Its controls are connected only once their values are set, so
// making it writes nothing into the configuration; the delay times show the
// configuration's at once, the rest is shown by the page's refresh when it
// is shown.
void gui_class::makeOtherPage()
{
    buildOtherGroups();
    buildOtherControls();
}

void gui_class::buildVisualProjectGroups()
{
    QWidget* page = tab_settings_visual;
    projectDetailsGroup = makeGroup(tr("Project details"), page, QRect(40, 40, 741, 331));
    libraryGroup = makeGroup(tr("External fixtures library"), page, QRect(40, 390, 741, 91));
    // Old-style projects are read only through a library; the group stays hidden.
    oldProjectGroup = makeGroup(tr("Old style project definition file"), page, QRect(40, 500, 741, 91));
    oldProjectGroup->setEnabled(false);
    oldProjectGroup->hide();
}

void gui_class::tabChange(int) { refresh(); }

void gui_class::tabSettingsChange(int) { refresh(); }

void gui_class::tabEventsChange(int) { refresh(); }

void gui_class::tabAScenesChange(int) { refresh(); }

void gui_class::turnOnLiveButton()
{
    if (tabWidget_main->currentIndex() == mtScenes)
        emit currentTabChanged();
}

// Clearing and time rescaling.
void gui_class::ClearConfig(bool) { ClearConfig(); }

void gui_class::ClearConfig()
{
    // What was typed goes into the configuration first, as the dialog
    // taking the focus would: a part the dialog leaves keeps it.
    pendingEdit->finish();
    {
        clearConf_dialog dialog(this);
        prompt().exec(&dialog);
    }
    // Also after Cancel: every view is reloaded either way.
    fileRead();
}

void gui_class::ClearExec(u32 flags)
{
    pendingEdit->finish();
    controller->ClearConfig(flags);
    fileRead();
}

bool gui_class::activeScenesOn() const
{
    const as_conf_widget* page = activeScenesConf.made();
    return page ? page->isChecked() : activeScenesChecked;
}

void gui_class::setActiveScenesOn(bool on)
{
    if (as_conf_widget* page = activeScenesConf.made()) {
        page->setChecked(on);
        return;
    }
    // As the page's own box would: the level-set tab follows it.
    activeScenesChecked = on;
    tabWidget_actives->setTabEnabled(atCompound, as_conf_widget::compoundEditable(controller->confData, on));
}

void gui_class::prjTimeRescale()
{
    {
        timeRescaleDlg dialog(nullptr);
        prompt().exec(&dialog);
    }
    timeScaleGroup->setChecked(false);
    // The page shown may hold times that were just rescaled.
    refresh();
}
