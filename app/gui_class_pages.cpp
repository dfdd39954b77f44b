// The lazy parts of the window: the pages of tabs not shown at start and
// the tabs of pages made lazily, made when code first reaches them, when
// they are first shown, or one per turn of the event loop once the window
// is on screen, so that the window comes up quickly and a user's first
// switch finds the page ready.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "widgets/guarded_spin_box.h"
#include "widgets/page_fill.h"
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
#include "editors/scenes/ascene_groups_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "editors/settings/asettings_descs_widget.h"
#include "editors/settings/asettings_dmx_in_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "editors/settings/asettings_inputs_widget.h"
#include "editors/settings/asettings_ired_tab.h"
#include "model/zr733_controller_class.h"

#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

namespace {
// The event pages that hear of a read themselves: the window tells them in
// its own order instead (see the constructor).
void stopOwnReloadHandlers(QObject* page)
{
    if (zr733_controller)
        QObject::disconnect(zr733_controller, nullptr, page, nullptr);
}
} // namespace

template <class T, class Make, class Refresh>
void gui_class::addLazyPage(
    lazy_page<T>& page, QWidget* tab, Make make, Refresh refreshPage,
    std::function<void(typename lazy_page<T>::page_type*)> wire)
{
    onRefresh(tab, [&page, refreshPage] { refreshPage(page.get()); });
    page.setMaker(make, tab, std::move(wire));
    idleWork.push_back([&page] { return page.make(); });
    warmUps.push_back(tab);
}

void gui_class::addLazyParts()
{
    onRefresh(tab_scenes, [this] { sceneEditor->refresh(); });
    // The Scenes page's other tabs first: the page is on screen.
    idleWork.push_back([this] { return sceneEditor->groupTab.make(); });
    idleWork.push_back([this] { return sceneEditor->channelBoxes.make(); });
    idleWork.push_back([this] { return sceneEditor->copyTab.make(); });
    addLazyPage(
        programEditor, tab_programs, [this] { return new aprogram_settings_widget(controller, tab_programs); },
        [](aprogram_settings_widget* page) { page->refresh(); },
        [this](aprogram_settings_widget* page) {
            connect(page, &aprogram_settings_widget::relabelScenes, sceneEditor, &ascene_settings_widget::relabel);
            // Reload: from a program step to its scene.
            connect(page->editSceneButton, &QPushButton::clicked, this, &gui_class::switchToScene);
        });
    // The program editor's "Groupped Steps" boxes, in a turn of their own.
    idleWork.push_back([this] { return programEditor->stepBoxesPart.make(); });
    addLazyPage(
        maskEditor, tab_masks, [this] { return new amask_settings_widget(controller, tab_masks); },
        [](amask_settings_widget* page) { page->refresh(); },
        [this](amask_settings_widget* page) {
            // The channels in use, which `limitEditors` keeps it following.
            page->limitChnls(get16(controller->confData, img::dmxOutCount));
        });
    idleWork.push_back([this] { return maskEditor->groupTab.make(); });
    idleWork.push_back([this] { return maskEditor->channelBoxes.make(); });
    idleWork.push_back([this] { return maskEditor->copyTab.make(); });
    addLazyPage(
        sequenceEditor, tab_seqs, [this] { return new aseq_settings_widget(tab_seqs); },
        [](aseq_settings_widget* page) { page->refresh(); });
    addLazyPage(
        activeScenesConf, tab_as_settngs,
        [this] {
            auto* page = new as_conf_widget(tab_as_settngs, activeScenesChecked);
            page->setGeometry(10, 20, 821, 611);
            return page;
        },
        [](as_conf_widget* page) { page->refresh(); },
        [this](as_conf_widget* page) {
            // File reads reach it through the window, in its place among the
            // window's handlers (see the constructor).
            stopOwnReloadHandlers(page);
            // It keeps the level-set editor's sector flags, opens that tab
            // while everything is set, and has the shown page redrawn after
            // it rebuilt the level sets.
            page->editPage = activeScenesEdit.made();
            connect(page, &as_conf_widget::compoundEditEnabled, this,
                [this](bool on) { tabWidget_actives->setTabEnabled(atCompound, on); });
            connect(page, &as_conf_widget::levelSetsComposed, this, &gui_class::refresh);
        });
    addLazyPage(
        activeScenesEdit, tab_as_edit,
        [this] {
            auto* page = new as_edit_widget(tab_as_edit);
            page->setGeometry(0, 0, 841, 641);
            return page;
        },
        [](as_edit_widget* page) { page->refresh(); },
        [this](as_edit_widget* page) {
            connect(page, &as_edit_widget::startVisMode, this, qOverload<>(&gui_class::startVisMode));
            if (as_conf_widget* settings = activeScenesConf.made())
                settings->editPage = page;
        });
    addLazyPage(
        inputEventsPage, tab_events_inputs, [this] { return new aevents_inputs_widget(tab_events_inputs); },
        [](aevents_inputs_widget* page) { page->refreshPage(); },
        [](aevents_inputs_widget* page) { stopOwnReloadHandlers(page); });
    addLazyPage(
        dmxInEventsPage, tab_events_dmx, [this] { return new aevents_dmx_widget(tab_events_dmx); },
        [](aevents_dmx_widget* page) { page->refreshPage(); },
        [](aevents_dmx_widget* page) { stopOwnReloadHandlers(page); });
    addLazyPage(
        clockEventsPage, tab_events_clock, [this] { return new aevents_clock_widget(tab_events_clock); },
        [](aevents_clock_widget* page) { page->refreshPage(); });
    addLazyPage(
        internalEventsPage, tab_events_vkeys, [this] { return new aevents_vkeys_widget(tab_events_vkeys); },
        [](aevents_vkeys_widget* page) { page->refreshPage(); });
    addLazyPage(
        delayedEventsPage, tab_events_delays, [this] { return new aevents_dlyd_widget(tab_events_delays); },
        [](aevents_dlyd_widget* page) { page->refresh(nullptr); });
    addLazyPage(
        rcEventsPage, tab_events_ired, [this] { return new aevents_ired_widget(tab_events_ired); },
        [](aevents_ired_widget* page) { page->refreshPage(); });
    addLazyPage(
        dmxOutEventsPage, tab_events_dmxout, [this] { return new aevents_dmxout_widget(tab_events_dmxout); },
        [](aevents_dmxout_widget* page) { page->refreshPage(); });
    addLazyPage(
        inputsSettings, tab_settings_Inputs, [this] { return new asettings_inputs_widget(tab_settings_Inputs); },
        [](asettings_inputs_widget* page) { page->refreshPage(); });
    addLazyPage(
        dmxOutSettings, tab_settings_dmx, [this] { return new asettings_dmx_widget(tab_settings_dmx); },
        [](asettings_dmx_widget* page) { page->refreshPage(); },
        [this](asettings_dmx_widget* page) { wireDmxOutSettings(page); });
    addLazyPage(
        dmxInSettings, tab_settings_dmxin, [this] { return new asettings_dmx_in_widget(tab_settings_dmxin); },
        [](asettings_dmx_in_widget* page) { page->refreshPage(); },
        [this](asettings_dmx_in_widget* page) {
            // The control channel is one of the DMX input channels in use:
            // a new limit may move it at once, so the active scenes'
            // settings page is made for it if need be.
            connect(page, &asettings_dmx_in_widget::inputLimitChanged, this,
                [this](int limit) { activeScenesConf->setControlChannelMax(limit); });
        });
    onRefresh(tab_settings_ired, [this] { tab_settings_ired->refreshPage(); });
    idleWork.push_back([this] { return tab_settings_ired->controls.make(); });
    onRefresh(tab_settings_other, [this] { refreshOtherPage(); });
    otherPage.setMaker([this] { makeOtherPage(); }, tab_settings_other);
    idleWork.push_back([this] { return otherPage.make(); });
    // The Scenes page's "Coupled Scenes" tab.
    idleWork.push_back([this] { return sceneEditor->groupsWidget->controls.make(); });
    addLazyPage(
        descriptionsPage, tab_settings_descs, [this] { return new asettings_descs_widget(tab_settings_descs); },
        [](asettings_descs_widget* page) { page->fillTable(); });
    // Then the first showing of every page not shown, those made with the
    // window too, after the lazy parts: a page not made costs a user more.
    for (QWidget* tab : { static_cast<QWidget*>(tab_settings_ired), tab_settings_other, tab_settings_visual })
        warmUps.push_back(tab);
    warmUpsFrom = idleWork.size();
    for (QWidget* tab : warmUps)
        idleWork.push_back([tab] { return preShowPage(tab); });
    // Then a first paint of each, unseen, a page a turn.
    for (QWidget* tab : warmUps)
        idleWork.push_back([tab] { return paintPageUnseen(tab); });
}

void gui_class::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The idle work starts after the window's first paint, not before it.
    if (!idleTimer && windowHandle()) {
        idleTimer = new QTimer(this);
        idleTimer->setInterval(0);
        connect(idleTimer, &QTimer::timeout, this, &gui_class::idleStep);
        windowHandle()->installEventFilter(this);
    }
}

bool gui_class::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        // Posted: the exposed window paints first.
        idleTimer->start();
    }
    return QMainWindow::eventFilter(watched, event);
}

void gui_class::idleStep()
{
    while (nextIdleWork < idleWork.size())
        if (idleWork[nextIdleWork++]())
            return;
    idleTimer->stop();
}
