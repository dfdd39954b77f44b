#pragma once
// The program's one main window: the tabbed form filled with an editor on
// every page, the operation panel, the Other and Visual Project pages, wired
// to the configuration object. Reached everywhere through `mainWindow`; its
// members are public on purpose. GUI thread only.

#include "app/reload_step.h"
#include "widgets/lazy_part.h"
#include "model/image_layout.h" // u32 of the clear flags
#include "seams/project_field_values.h"
#include "ui_mainwindow.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTime>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSignalMapper;
class QSpinBox;
class QTimer;
class MyTimeEdit;
class ascene_settings_widget;
class amask_settings_widget;
class aprogram_settings_widget;
class aseq_settings_widget;
class right_panel_widget;
class asettings_inputs_widget;
class aevents_inputs_widget;
class aevents_vkeys_widget;
class aevents_ired_widget;
class aevents_clock_widget;
class aevents_dlyd_widget;
class aevents_dmx_widget;
class aevents_dmxout_widget;
class asettings_dmx_widget;
class asettings_dmx_in_widget;
class asettings_clock_widget;
class asettings_descs_widget;
class as_conf_widget;
class as_edit_widget;
class ctrl_monitor;
class main_window_hooks;
class main_window_vis_host;
class pending_edit;
class xml_node;
class zr733_controller_class;

class gui_class : public QMainWindow, public Ui::MainWindow
{
    Q_OBJECT
public:
    gui_class(zr733_controller_class* controller, QWidget* parent);
    ~gui_class() override;

    // The project's field as the Visual Project page shows it, for the
    // configuration file writer.
    project_field_values fieldValues() const;
    // True once the idle window has made every lazy part and warmed up every
    // page not shown.
    bool idleWorkDone() const { return nextIdleWork >= idleWork.size(); }
    // True once every lazy part is made (the warm-ups may follow).
    bool everyPartMade() const { return nextIdleWork >= warmUpsFrom; }

    zr733_controller_class* controller; // not owned
    QTimer* clockTimer = nullptr;
    QSignalMapper* languageMapper = nullptr;
    QScrollArea* scrollArea = nullptr;

    // Pages, each on its tab (the scene, mask and program editors are
    // parentless editor objects, deleted by this window). Those of tabs not
    // shown at start are made lazily (see lazy_part.h).
    ascene_settings_widget* sceneEditor = nullptr;
    lazy_page<amask_settings_widget> maskEditor;
    lazy_page<aprogram_settings_widget> programEditor;
    lazy_page<aseq_settings_widget> sequenceEditor;
    right_panel_widget* rightPanel = nullptr;
    lazy_page<asettings_inputs_widget> inputsSettings;
    lazy_page<aevents_inputs_widget> inputEventsPage;
    lazy_page<aevents_vkeys_widget> internalEventsPage;
    lazy_page<aevents_ired_widget> rcEventsPage;
    lazy_page<aevents_clock_widget> clockEventsPage;
    lazy_page<aevents_dlyd_widget> delayedEventsPage;
    lazy_page<aevents_dmx_widget> dmxInEventsPage;
    lazy_page<aevents_dmxout_widget> dmxOutEventsPage;
    lazy_page<asettings_dmx_widget> dmxOutSettings;
    lazy_page<asettings_dmx_in_widget> dmxInSettings;
    lazy_page<asettings_descs_widget> descriptionsPage;
    lazy_page<as_conf_widget> activeScenesConf;
    lazy_page<as_edit_widget> activeScenesEdit;
    // The active-scenes settings' box for the page while it is not made: the
    // image does not hold it. Checked as the window found the image, and
    // unchecked by a clear of the active scenes since, as the page's box
    // would be; what else the page shows it reads when it is made.
    bool activeScenesChecked = false;
    ctrl_monitor* ctrlMonitor = nullptr; // the monitoring box on the Other page
    // The rest of the Other page, made lazily (see makeOtherPage).
    lazy_part otherPage;
    lazy_widget<asettings_clock_widget> clockSettings{ otherPage };

    // Group boxes of the Other page.
    lazy_widget<QGroupBox> dateTimeGroup{ otherPage };
    lazy_widget<QGroupBox> sunEventsGroup{ otherPage };
    lazy_widget<QGroupBox> delayTimesGroup{ otherPage };
    lazy_widget<QGroupBox> miscGroup{ otherPage };
    lazy_widget<QGroupBox> eventsGeneratorGroup{ otherPage };
    lazy_widget<QGroupBox> timeScaleGroup{ otherPage };
    // Controls of the Other page; each writes its setting into the image at once.
    lazy_widget<QCheckBox> extPanelsCheck{ otherPage };
    lazy_widget<QLabel> startupLabel{ otherPage }; // "Start-up Time"
    lazy_widget<QLabel> shutdownLabel{ otherPage }; // "Shut-down Time"
    lazy_widget<MyTimeEdit> startupTimeEdit{ otherPage };
    lazy_widget<MyTimeEdit> shutdownTimeEdit{ otherPage };
    lazy_widget<QLabel> latitudeLabel{ otherPage }; // "Location latitude:"
    lazy_widget<QLabel> longitudeLabel{ otherPage }; // "Location longitude:"
    lazy_widget<QLabel> timeZoneLabel{ otherPage }; // "Time zone:"
    lazy_widget<QSpinBox> evNumberSpin{ otherPage };
    lazy_widget<QSpinBox> latitudeSpin{ otherPage };
    lazy_widget<QSpinBox> longitudeSpin{ otherPage };
    lazy_widget<QSpinBox> timeZoneSpin{ otherPage };
    lazy_widget<QPushButton> generateButton{ otherPage };
    lazy_widget<QPushButton> calculateButton{ otherPage };
    lazy_widget<QPushButton> readSunButton{ otherPage };
    lazy_widget<QPushButton> saveSunButton{ otherPage };
    lazy_widget<QPushButton> pbRescale{ otherPage }; // in the hidden "Time scale" group
    lazy_widget<QLabel> chooseEventLabel{ otherPage }; // "Choose event:"
    lazy_widget<QComboBox> evTypeCombo{ otherPage };
    lazy_widget<QComboBox> evModeCombo{ otherPage };
    // Group boxes of the Visual Project page.
    QGroupBox* libraryGroup = nullptr;
    QGroupBox* projectDetailsGroup = nullptr;
    QGroupBox* oldProjectGroup = nullptr;
    // Controls of the Visual Project page: the external fixtures library,
    // the hidden old-style project, the pictures and area of the project's
    // field (read by the visualisation window and the configuration file
    // writer), the project's counts and state, and the two modes.
    QLabel* libraryStatusLabel = nullptr;
    QLineEdit* libraryFileEdit = nullptr;
    QPushButton* libraryReadButton = nullptr;
    QPushButton* libraryBrowseButton = nullptr;
    QPushButton* libraryReleaseButton = nullptr;
    QLabel* oldProjectStatusLabel = nullptr;
    QLineEdit* oldProjectFileEdit = nullptr;
    QPushButton* oldProjectBrowseButton = nullptr;
    QPushButton* oldProjectReadButton = nullptr;
    QCheckBox* hideMonitorBox = nullptr;
    QComboBox* bkDarkenCombo = nullptr;
    QComboBox* sketchBrightenCombo = nullptr;
    QLineEdit* sketchImageEdit = nullptr;
    QLineEdit* bkImageEdit = nullptr;
    QPushButton* sketchNoneButton = nullptr;
    QPushButton* sketchBrowseButton = nullptr;
    QPushButton* bkBrowseButton = nullptr;
    QPushButton* bkNoneButton = nullptr;
    QSpinBox* areaHeightSpin = nullptr;
    QSpinBox* areaWidthSpin = nullptr;
    QPushButton* refreshFixturesButton = nullptr;
    QLabel* groupsCountLabel = nullptr;
    QLabel* fixturesCountLabel = nullptr;
    QLabel* projectStatusLabel = nullptr;
    QPushButton* designModeButton = nullptr;
    QPushButton* visModeButton = nullptr;

    // Menus and their actions (the menus belong to the menu bar).
    QMenu* fileMenu = nullptr;
    QMenu* upgradeMenu = nullptr;
    QMenu* languageMenu = nullptr;
    QMenu* helpMenu = nullptr;
    QMenu* viewsMenu = nullptr;
    QAction* exitAction = nullptr;
    QAction* openAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* clearAction = nullptr;
    QAction* checkUpgradesAction = nullptr;
    QAction* upgradeAction = nullptr;
    QAction* verifyAction = nullptr;
    QAction* helpAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* viewInputsAction = nullptr;
    QAction* viewStatesAction = nullptr;
    QAction* viewDmxOutAction = nullptr;
    QAction* viewDmxInAction = nullptr;
    QAction* designModeAction = nullptr;
    QAction* visModeAction = nullptr;
    QAction* closeAuxAction = nullptr;

signals:
    // The Scenes page is shown while live mode was switched on.
    void currentTabChanged();
    // An action changed somewhere: the delayed-events page re-reads its delays.
    void refreshDldEvents();

public:
    // The tab whose page `refresh` reloads: the one shown, the inner one
    // where the page shown holds tabs; null where no page answers (the
    // Visual Project page).
    QWidget* shownPage() const;

public slots:
    // Refreshes the page shown, and only that one: the refresh its page
    // answers (see onRefresh). The focused field's pending edit is finished
    // first, as the focus leaving it would, whatever asked for the refresh
    // (a tab, the link lost, a monitoring window closed, another page).
    void refresh();
    void tabChange(int index);
    void tabSettingsChange(int index);
    void tabEventsChange(int index);
    void tabAScenesChange(int index);
    // Live mode was switched on at the panel.
    void turnOnLiveButton();
    // Clearing and time rescaling, each through its dialog. ClearConfig runs
    // the clear dialog (the bool of a button's click is ignored) and reloads
    // the views whatever the answer; ClearExec clears by a flag word directly.
    void ClearConfig(bool checked);
    void ClearConfig();
    void ClearExec(u32 flags);
    // The active scenes' box, "Enable active scenes", whether its page is
    // made or not: a clear of the active scenes unticks it, and a window
    // rebuilt for another language takes the state of the one it replaces.
    bool activeScenesOn() const;
    void setActiveScenesOn(bool on);
    void prjTimeRescale();

    // Menus, clock and interface language.
    // Puts the controller's clock text on the operation panel (every second).
    void timerTimeUpdate();
    // Extra entries into programs on (Qt::Checked) or off; nothing in the
    // window is connected to it.
    void entriesEnable(int state);
    // Closes the auxiliary windows: every monitoring window, then the
    // visualisation window when open.
    void vCloseAll();
    // Closes the visualisation window at once, not at the next turn of the
    // event loop: before the fixtures it shows are deleted.
    void closeVisualisation();

    // Auxiliary windows: the Views menu opens (true) or closes (false) one
    // monitoring window; an action whose window did not open ends unchecked.
    void vInputs(bool on);
    void vStates(bool on);
    void vDmxOut(bool on);
    void vDmxIn(bool on);
    // Unchecks the View actions of the monitoring windows in `flags` that
    // the monitoring box closed, without opening or closing anything.
    void vMenuClr(u16 flags);
    // Releases the one configuration an editor read for copying, so that a
    // second editor can read its own.
    void destTmpDev();
    // The "settings" element of a configuration file: nothing in it is used.
    void readSettings(xml_node* settings);
    // "&Exit": closes this window, which may be refused (closeEvent), then
    // every other top-level window.
    void slotMenuFileQuit();
    // Before the configuration is left (the window closed or a file opened
    // over it): when it differs from what it was last kept as (the
    // baseline: the image as last saved, opened, read or sent, what only a
    // file keeps as last saved or opened), asks whether to save it first.
    // True when the caller may go on: nothing changed, the save succeeded,
    // or the user let the changes go.
    bool mayLeaveConfiguration();
    // Before the controller's configuration is read over the image: the
    // same question, asked only when the image (the model packed into it)
    // differs from the baseline's. The read replaces nothing else, so a
    // description typed since still counts as a change afterwards.
    bool mayReplaceImage();

    // Visual Project page.
    // The project's validity and its fixture and group counts.
    void vprValidated(bool ok);
    // A picture file through a file dialog, stored relative to the
    // program's folder when it lies inside it; "None" empties the path.
    void browseFile(bool sketch);
    void browseBkImage();
    void browseSketch();
    void clearBkImage();
    void clearSketch();
    // The visualisation window in design mode (needs an active fixtures
    // library) or presentation mode (needs a complete project); an open
    // window is shown again in the mode it has.
    void startPrjMode(bool);
    void startPrjMode();
    void startVisMode(bool);
    void startVisMode();
    // A "field" element into the field controls, a "devices" or "groups"
    // element into its count; null resets the page.
    void setProjectField(xml_node* node);
    // The external fixtures library named in the page; a failure releases
    // the library in use.
    void readLibrary();
    void browseLibrary();
    void releaseLibrary();
    // An old-style project (.zrp) as the project description; only with an
    // external library.
    void readProject();
    void browseProject();

    // Reload after a read: the window's own controls and the state that spans pages.
    // After a configuration file was read (and after the clear dialog).
    void fileRead();
    // After the controller's configuration was read: descriptions, program
    // count and the current sequence stay as they are.
    void deviceRead();
    // Shows on the Scenes page the scene of the program editor's current step.
    void switchToScene();
    // The controller's serial number and firmware on the operation panel.
    void displaySN();
    // The link came or went: the panel's labels, and "Normal" checked again
    // while the controller reports its normal working mode.
    void connectionStatusChange(bool connectionStatus);

private slots:
    // Menus, clock and interface language.
    // Stores the language of `languageList` entry `index` and leaves the event
    // loop so that `main` rebuilds the window in it; the language in use does nothing.
    void changeUiLanguage(int index);
    // A menu title under the mouse: its status tip in the status bar.
    void slotMenuHovered(QAction* action);
    // Menu commands: files through the operation panel, the maker's update
    // page, firmware upgrade and verification from a chosen file, and the
    // Help, About and About Qt boxes.
    void slotMenuFileOpen();
    void slotMenuFileSave();
    void slotMenuUpgradeUpgradeSearch();
    void slotMenuUpgradeUpgradeZr733();
    void slotMenuUpgradeVerify();
    void slotMenuHelpHelp();
    void slotMenuHelpAbout();
    void slotMenuHelpAboutQT();

protected:
    // A changed configuration is saved or let go first (or the close is
    // refused); then every auxiliary window goes before the main window.
    void closeEvent(QCloseEvent* event) override;
    // The first show: once the window is on screen, it does its idle work.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    // Other page settings: each writes its image word at once.
    void saveLatit(int lat);
    void saveLongit(int longitude);
    // Also switches the prefix so that a negative zone shows one sign only.
    void saveTZone(int zone);
    // The sunrise and sunset table for the place and zone the page shows.
    void recalculate();
    // The table from and to a CSV sheet, through file dialogs.
    void getSunEventsTimes();
    void saveSunEventsTimes();
    // Off marks the sun events disabled; on keeps delays already set.
    void sunEventsEnable(bool on);
    void extPanelEnable(int state);
    void enableTimeChanged(QTime time);
    void disableTimeChanged(QTime time);

    // Events generator: the modes of a kind, a change of kind, and raising
    // the chosen event on the connected controller.
    void prepEvMode(int modes);
    void evTypeChanged(int index);
    void Wygeneruj();

private:
    // The question of mayLeaveConfiguration, asked while `differs` holds
    // for the configuration object once the edit in progress is finished.
    bool askToSaveWhile(bool (zr733_controller_class::*differs)() const);
    // The lazy parts: how each page is made and wired, and the order in
    // which the idle window makes them.
    void addLazyParts();
    // A lazy page on `tab`: `make` makes it, `refreshPage` (given the page)
    // is the refresh it answers once made, `wire` ties it to the window.
    template <class T, class Make, class Refresh>
    void addLazyPage(lazy_page<T>& page, QWidget* tab, Make make, Refresh refreshPage,
        std::function<void(typename lazy_page<T>::page_type*)> wire = {});
    // What `refresh` runs while the page on `tab` is shown.
    void onRefresh(QWidget* tab, std::function<void()> refreshPage);
    // Does the next step of the idle work; stops when none is left.
    void idleStep();
    void buildMenus();
    void buildLanguageMenu();
    void buildOtherGroups();
    void makeOtherPage();
    void buildVisualProjectGroups();
    void buildVisualProjectControls();
    // The field controls from a "field" element, without the completeness
    // check; and back into the visual project, so that the next window
    // (and a configuration read before any window) keeps them.
    void showField(xml_node* field);
    void keepFieldInProject();
    void openVisWindow(bool designMode);
    // "Design mode" and "Visualisation mode" in the Views menu are ticked
    // exactly while the visualisation window is open in that mode.
    void showVisTicks();
    void buildOtherControls();
    void buildDelayTimes();
    void buildSunSettings();
    void buildEventGenerator();
    void refreshOtherPage();
    void showSunLocation(QSpinBox* spin, u32 offset, int fallback);
    // Reload after a read or a clear.
    void runReload(reload_source source);
    void reloadEventPages();
    // The configuration's output channel count, as the limit box can show
    // it, reaches both level editors and the DMX output settings page.
    void showChannelLimit();
    // The configuration's output channel count as the limit box shows it.
    int shownChannelLimit() const;
    void showEventGeneration();
    // What the settings decide on other pages, from the configuration as it
    // is now, whichever page is shown and whether the deciding page is made
    // or not: the "Remote Control" events tab (a system address is set), the
    // "DMX Output" events tab (an events-generation range is set), the
    // "Compound scenes edition" tab (the active scenes are checked and their
    // three numbers set) and the control channel's range (the DMX input
    // channels in use).
    void showSettingsTies();
    // The DMX output settings page's ties to the rest of the window: its
    // channel limit box bounds the scene and mask editors, its events
    // generation decides the DMX output events tab and page.
    void wireDmxOutSettings(asettings_dmx_widget* page);
    void limitEditors(int count);
    void dmxOutEventRange(int fromChannel, int toChannel);
    void dmxOutEventsSwitched(bool on);
    void showDelayTimes();

    QHash<QWidget*, std::function<void()>> pageRefreshes; // by tab
    std::unique_ptr<main_window_hooks> hooks;
    // What the user typed in the focused field and did not finish: finished
    // before a page is shown anew, a Clear or a language change, so that
    // no refresh writes it over (see refresh).
    std::unique_ptr<pending_edit> pendingEdit;
    // What the window does while it idles, a step a turn of the event loop:
    // each returns false when it had nothing to do.
    std::vector<std::function<bool()>> idleWork;
    std::vector<QWidget*> warmUps; // the pages the idle window warms up
    size_t warmUpsFrom = 0; // where the warm-ups start in `idleWork`
    size_t nextIdleWork = 0;
    QTimer* idleTimer = nullptr;
    std::unique_ptr<main_window_vis_host> visHost;
};

// The main window now alive, or null.
extern gui_class* mainWindow;
