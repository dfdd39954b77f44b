/*
 * Answers the visualisation window by reading the main window's controls and editors at each call,
 * so nothing but the window pointer is kept here. The questions about an editor's sliders go
 * through bank(), which gives null when that editor or its bank is absent; its callers turn that
 * into null, false or a default view. In the other direction refreshEditor() and showLevelSet()
 * make the editors follow the visualisation.
 */
#include "app/main_window_vis_host.h"

#include "app/gui_class.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/monitor/pokaz.h"
#include "link/panel/right_panel_widget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

main_window_vis_host::main_window_vis_host(gui_class* w)
    : window(w)
{
    setVisWindowHost(this);
}

main_window_vis_host::~main_window_vis_host()
{
    // Compared by address, so that a host installed since this one stays installed.
    if (&visWindowHost() == this)
        setVisWindowHost(nullptr);
}

vis_background main_window_vis_host::background(bool designMode)
{
    vis_background b;
    const QComboBox* combo = designMode ? window->sketchBrightenCombo : window->bkDarkenCombo;
    // The divisor is the item's data, not its text; with no item current it comes out as 0.
    b.divisor = combo->currentData().toInt();
    b.imageFile = (designMode ? window->sketchImageEdit : window->bkImageEdit)->text();
    b.fieldWidth = window->areaWidthSpin->value();
    b.fieldHeight = window->areaHeightSpin->value();
    return b;
}

bool main_window_vis_host::hideMonitorWindow() { return window->hideMonitorBox->isChecked(); }

QWidget* main_window_vis_host::dmxOutMonitor()
{
    return window->ctrlMonitor ? window->ctrlMonitor->dmxOutWindow.data() : nullptr;
}

ctrl_monitor* main_window_vis_host::monitorBox() { return window->ctrlMonitor; }

void main_window_vis_host::saveProject() { window->rightPanel->saveConfToFileClick(); }

QAbstractButton* main_window_vis_host::liveButton() { return window->rightPanel->liveButton; }

// Runs the panel's handler directly; the button's checked state is not set here.
void main_window_vis_host::startLiveWorking() { window->rightPanel->liveModeChecked(true); }

admx512_sliders_widget* main_window_vis_host::bank(vis_editor editor) const
{
    if (editor == vis_editor::scenes)
        return window->sceneEditor ? window->sceneEditor->sliderBank : nullptr;
    // Taken by the holder's conversion, unlike refreshEditor(), whose made() passes over a page
    // not made yet.
    as_edit_widget* page = window->activeScenesEdit;
    return page ? page->sliderBank : nullptr;
}

QObject* main_window_vis_host::sliderBank(vis_editor editor) { return bank(editor); }

bool main_window_vis_host::followSliderBank(vis_editor editor, QObject* receiver, std::function<void(int, int)> slot)
{
    admx512_sliders_widget* b = bank(editor);
    if (!b)
        return false;
    // With `receiver` as context the connection ends when either object goes. Each call adds a
    // connection: two calls for one bank run the slot twice per change.
    QObject::connect(b, &admx512_sliders_widget::liveNewValue, receiver, std::move(slot));
    return true;
}

vis_bank_view main_window_vis_host::bankView(vis_editor editor)
{
    vis_bank_view view;
    // A bank found for the scenes proves sceneEditor non-null, so the tab test below uses it
    // unchecked.
    admx512_sliders_widget* b = bank(editor);
    if (!b)
        return view;
    // The scene editor's bank sits on its single-channel tab; the compound
    // scenes editor is page 1 of the active scenes tab.
    if (editor == vis_editor::scenes)
        view.pageShown = window->sceneEditor->sceneTabs && window->sceneEditor->sceneTabs->currentIndex() == 0;
    else
        view.pageShown = window->tabWidget_actives && window->tabWidget_actives->currentIndex() == 1;
    // Filled in even while the page is hidden; pageShown alone tells the two cases apart.
    view.currentItem = b->currentItem;
    view.firstChannel = b->firstChannel;
    return view;
}

void main_window_vis_host::refreshEditor(vis_editor editor)
{
    if (editor == vis_editor::scenes) {
        if (window->sceneEditor)
            window->sceneEditor->refresh();
    } else if (as_edit_widget* page = window->activeScenesEdit.made()) {
        // One not made yet shows the level sets as they are when it is.
        page->refresh();
    }
}

void main_window_vis_host::showLevelSet(int range, int set)
{
    if (as_edit_widget* page = window->activeScenesEdit)
        page->rangeChanged(range, set);
}

QWidget* main_window_vis_host::iconHome() { return window; }

void main_window_vis_host::showFixtureCount(int count) { window->fixturesCountLabel->setText(QString::number(count)); }
