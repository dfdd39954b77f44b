// The visualisation window's light modes: where the values that colour the
// fixtures come from in presentation (nowhere, a scene or program step of
// the configuration, the controller's output, an active-scene level set),
// the choice of the shown item, and the recolouring when values change.

#include "visual/window/zr_vgraph_class.h"

#include "link/monitor/ctrl_monitor.h"
#include "link/monitor/pokaz.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "visual/dialogs/sc_no_dlg.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/light_placement.h"
#include "visual/window/shown_item.h"
#include "visual/window/vis_window_host.h"

#include <QDebug>
#include <QMenu>
#include <QSet>

namespace {

// The 512 values the project shows for a scene or a level set.
quint8* sceneValues(int scene) { return zr733_controller->confData + img::sceneLevel(scene, 0); }

} // namespace

// Qt checks a checkable action before it emits triggered, so each slot here starts with its own
// menu entry already marked; a slot that cannot enter its mode has to call refuseMode() to move
// the mark back.
void zrVGraph_class::connectLightModes()
{
    connect(actOffline, &QAction::triggered, this, &zrVGraph_class::changeLightModeOffline);
    connect(actLive, &QAction::triggered, this, &zrVGraph_class::changeLightModeLive);
    connect(actLiveDesign, &QAction::triggered, this, &zrVGraph_class::changeLightModeDesign);
    connect(actCompound, &QAction::triggered, this, &zrVGraph_class::changeToCompoundAS);
    connect(actChooseScene, &QAction::triggered, this, &zrVGraph_class::chooseScene);
}

// A null signal and a null slot match every connection from the bank to this window, so the lambda
// made by followBank() goes without its handle being kept.
void zrVGraph_class::dropSceneBank()
{
    if (QObject* bank = visWindowHost().sliderBank(vis_editor::scenes))
        disconnect(bank, nullptr, this, nullptr);
}

// Cuts what feeds the window from the scene bank, the monitor box and the DMX monitor. The last
// one includes the link from closed to deleteLater, so closing the monitor after leaving live show
// no longer takes this window with it.
void zrVGraph_class::dropModeConnections()
{
    vis_window_host& host = visWindowHost();
    dropSceneBank();
    if (QObject* box = host.monitorBox())
        disconnect(box, nullptr, this, nullptr);
    if (QObject* monitor = host.dmxOutMonitor())
        disconnect(monitor, nullptr, this, nullptr);
}

void zrVGraph_class::followBank(vis_editor editor)
{
    // One connection per bank, however often the mode is entered.
    if (QObject* bank = visWindowHost().sliderBank(editor))
        disconnect(bank, nullptr, this, nullptr);
    visWindowHost().followSliderBank(editor, this, [this](int sc, int ch) { chnlChanged(sc, ch); });
}

// Marks the entry of the mode still in force. lightMode serves as an index into the menu's
// actions, so the menu order and the mode numbers must agree. setChecked() does not emit
// triggered, so the mode is not entered again.
void zrVGraph_class::refuseMode()
{
    const QList<QAction*> modes = lightMenu->actions();
    if (lightMode >= 0 && lightMode < modes.size())
        modes.at(lightMode)->setChecked(true);
}

// Tries to connect once and then asks for the state again, so a failed attempt and an absent
// controller both end in the same message and false.
bool zrVGraph_class::controllerReady()
{
    zr733_controller_class* c = zr733_controller;
    if (c && !c->isConnected())
        c->setConnection(true);
    if (c && c->isConnected())
        return true;
    prompt().information(this, tr("Controller error"), tr("Not connected!"));
    return false;
}

// Points dmxValues at the levels of the item the project names and returns its title text. The
// pointer leads into the controller's confData, not to a copy. On false, dmxValues and itemText
// are untouched.
bool zrVGraph_class::takeShownScene(QString& itemText)
{
    v_project* p = vis_project;
    if (!p || !zr733_controller)
        return false;
    // These modes show scenes, so a level set left over from the compound mode falls back to scene
    // 0. With a program still set, the step's own scene replaces that 0 below.
    if (shown_item::isLevelSet(p->scNo))
        p->scNo = 0;
    if (p->scNo < 0 || p->scNo > shown_item::lastLevelSet || p->pgmNo > 511)
        return false;
    // A negative program number means a plain scene, so stepNo is not looked at.
    if (p->pgmNo < 0) {
        p->dmxValues = sceneValues(p->scNo);
        itemText = shown_item::text(p->scNo, -1, -1);
        return true;
    }
    const program_list& programs = zr733_controller->programList;
    const int steps = programs.stepCount(p->pgmNo);
    // With 4 steps, 0 to 3 pass; a program without steps is refused for every stepNo.
    if (p->stepNo < 0 || p->stepNo >= steps)
        return false;
    const int sc = programs.scene(p->pgmNo, p->stepNo);
    if (sc < 0 || sc > shown_item::lastScene)
        return false;
    p->dmxValues = sceneValues(sc);
    // scNo follows the step's scene, because chnlChanged() compares against it and the live design
    // mode sends it to the controller.
    p->scNo = sc;
    itemText = shown_item::text(sc, p->pgmNo, p->stepNo);
    return true;
}

// Shared by the all-on and all-off modes: the colour is written straight into the fixtures without
// mixColor(), so dmxValues plays no part. The value sources are disconnected first, or a later
// tick or slider move could mix over the fixed colour.
void zrVGraph_class::enterPlainMode(int mode, const QColor& colour, const QString& title)
{
    dropModeConnections();
    closeLightDialogs(false);
    if (vis_project)
        for (lightEffect* fx : std::as_const(vis_project->fixtures))
            fx->color = colour;
    placeFixtures();
    lightMode = mode;
    actChooseScene->setVisible(false);
    groupControlMenu->setTitle(QString());
    groupControlMenu->setEnabled(false);
    setWindowTitle(title);
}

void zrVGraph_class::changeLightModeOn()
{
    enterPlainMode(lmAllOn, QColor(255, 255, 255, 255), tr("Orvanta733 visualisation: all fixtures on (offline)"));
}

void zrVGraph_class::changeLightModeOff()
{
    enterPlainMode(lmAllOff, QColor(0, 0, 0, 0), tr("Orvanta733 visualisation: all fixtures off (offline)"));
}

void zrVGraph_class::changeLightModeOffline()
{
    QString item;
    if (!takeShownScene(item)) {
        refuseMode();
        return;
    }
    lightMode = lmOffline;
    setWindowTitle(tr("Orvanta733 visualisation: %1 offline").arg(item));
    dropModeConnections();
    followBank(vis_editor::scenes);
    actChooseScene->setText(shown_item::chooseText(vis_project->scNo, vis_project->pgmNo, vis_project->stepNo));
    actChooseScene->setVisible(true);
    buildControlGroups();
    sceneChanged();
}

void zrVGraph_class::changeLightModeDesign()
{
    QString item;
    // The connection is checked first: without one, takeShownScene() does not run and the
    // project's scene number stays as it was.
    if (!controllerReady() || !takeShownScene(item)) {
        refuseMode();
        return;
    }
    visWindowHost().startLiveWorking();
    dropModeConnections();
    followBank(vis_editor::scenes);
    setWindowTitle(tr("Orvanta733 visualisation: %1 live design").arg(item));
    lightMode = lmLiveDesign;
    actChooseScene->setText(shown_item::chooseText(vis_project->scNo, vis_project->pgmNo, vis_project->stepNo));
    actChooseScene->setVisible(true);
    buildControlGroups();
    sceneChanged();
    zr733_controller->send_sc_prep(vis_project->scNo);
}

void zrVGraph_class::changeLightModeLive()
{
    if (!vis_project || !controllerReady()) {
        refuseMode();
        return;
    }
    if (zr733_controller->userMode == 2)
        emit setLiveMode();
    vis_window_host& host = visWindowHost();
    ctrl_monitor* box = host.monitorBox();
    // With no DMX monitor present, the box's own click handler is asked to start one; the host is
    // then queried again, since the monitor may still be missing.
    if (!host.dmxOutMonitor() && box)
        box->shDmxOutClicked();
    auto* monitor = qobject_cast<pokaz*>(host.dmxOutMonitor());
    if (!monitor || !monitor->valueBuffer) {
        prompt().warning(this, tr("Warning!"), tr("Cannot start DMX monitor!"));
        refuseMode();
        return;
    }
    closeLightDialogs(false);
    vis_project->dmxValues = monitor->valueBuffer;
    // The project must never keep the buffer of a monitor window that has
    // gone: whatever mode shows then, and whether or not this window is
    // still there.
    const quint8* buffer = monitor->valueBuffer;
    // The project is the context object, so this link outlives the window and
    // dropModeConnections(), and ends with the project. Comparing with the captured address leaves
    // dmxValues alone once another mode has pointed it elsewhere.
    connect(monitor, &QObject::destroyed, vis_project, [buffer] {
        if (vis_project && vis_project->dmxValues == buffer)
            vis_project->dmxValues = nullptr;
    });
    if (host.hideMonitorWindow())
        monitor->hide();
    lightMode = lmLiveShow;
    actChooseScene->setVisible(false);
    groupControlMenu->setTitle(QString());
    groupControlMenu->setEnabled(false);
    dropSceneBank();
    // Entering live show again would otherwise add a second link and recolour everything twice per
    // tick.
    if (box)
        connect(box, &ctrl_monitor::countTick, this, &zrVGraph_class::sceneChanged, Qt::UniqueConnection);
    connect(monitor, &pokaz::closed, this, &QObject::deleteLater, Qt::UniqueConnection);
    setWindowTitle(tr("Orvanta733 visualisation: live show"));
    sceneChanged();
}

void zrVGraph_class::changeToCompoundAS()
{
    v_project* p = vis_project;
    if (!p || !zr733_controller || p->scNo < 0 || p->scNo > shown_item::lastLevelSet) {
        refuseMode();
        return;
    }
    // A plain scene number is raised to the first level set. pgmNo and stepNo are kept, so going
    // back to a scene mode can resume the program step.
    if (p->scNo < shown_item::firstLevelSet)
        p->scNo = shown_item::firstLevelSet;
    const int n = p->scNo;
    const QString item = shown_item::text(n, -1, -1);
    lightMode = lmCompound;
    p->dmxValues = shown_item::levelSetValues(*zr733_controller, n);
    setWindowTitle(tr("Orvanta733 visualisation: %1 ").arg(item));
    actChooseScene->setText(shown_item::chooseText(n, -1, -1));
    actChooseScene->setVisible(true);
    followBank(vis_editor::levelSets);
    actCompound->setChecked(true);
    buildControlGroups();
    sceneChanged();
}

void zrVGraph_class::recolour(lightEffect* fixture)
{
    fixture->mixColor();
    placeLight(fixture, canvasScale());
}

// Recolours the fixtures found in the channel map. A fixture may own several entries, so the set
// limits it to one pass, and the scale is computed once for all of them.
void zrVGraph_class::sceneChanged()
{
    if (!vis_project)
        return;
    const canvas_scale scale = canvasScale();
    QSet<const lightEffect*> done;
    done.reserve(vis_project->fixtures.size());
    for (const chnlMapEntry& e : std::as_const(vis_project->chnlMap)) {
        if (!e.fixture || done.contains(e.fixture))
            continue;
        done.insert(e.fixture);
        e.fixture->mixColor();
        placeLight(e.fixture, scale);
    }
}

void zrVGraph_class::chnlChanged(int sc, int ch)
{
    if (lightMode != lmOffline || !vis_project || sc != vis_project->scNo)
        return;
    QSet<const lightEffect*> done;
    for (const chnlMapEntry& e : std::as_const(vis_project->chnlMap)) {
        lightEffect* fx = e.fixture;
        // An entry with channel 10 and a channelCount of 3 lets ch 9 to 13 through. A fixture is
        // marked done only after a match, so its later entries still get their chance.
        if (!fx || done.contains(fx) || ch < e.channel - 1 || ch > e.channel + fx->channelCount)
            continue;
        done.insert(fx);
        recolour(fx);
    }
}

void zrVGraph_class::chooseScene()
{
    if (!vis_project)
        return;
    qDebug() << "scNo" << vis_project->scNo;
    scNoDlg dialog(vis_project->scNo, this);
    prompt().exec(&dialog);
}

// Switches the shown item without leaving the mode; other modes ignore the call. Out-of-range
// scenes return before the project is changed. Program and step are stored unchecked, so the
// caller must pass a scene that belongs to them.
void zrVGraph_class::changeScNo(int scene, int program, int step)
{
    v_project* p = vis_project;
    if (!p || !zr733_controller)
        return;
    if (lightMode != lmOffline && lightMode != lmLiveDesign && lightMode != lmCompound)
        return;
    QString item;
    if (lightMode == lmCompound) {
        if (scene < shown_item::firstLevelSet)
            scene = shown_item::firstLevelSet;
        if (scene > shown_item::lastLevelSet)
            return;
        // A level set belongs to no program, so both numbers are cleared and the project forgets
        // the step shown before.
        program = step = -1;
        item = shown_item::text(scene, -1, -1);
        p->dmxValues = shown_item::levelSetValues(*zr733_controller, scene);
        setWindowTitle(tr("Orvanta733 visualisation: %1").arg(item));
    } else {
        if (scene < 0 || scene > shown_item::lastScene)
            return;
        item = shown_item::text(scene, program, step);
        p->dmxValues = sceneValues(scene);
        if (lightMode == lmOffline)
            setWindowTitle(tr("Orvanta733 visualisation: %1 offline").arg(item));
        else
            setWindowTitle(tr("Orvanta733 visualisation: %1 live design").arg(item));
    }
    actChooseScene->setText(shown_item::chooseText(scene, program, step));
    p->scNo = scene;
    p->pgmNo = program;
    p->stepNo = step;
    // Runs after dmxValues and scNo are set, so the colours are mixed from the new item. It goes
    // through the fixture list, not the channel map, and so reaches fixtures without a map entry
    // too.
    for (lightEffect* fx : std::as_const(p->fixtures))
        recolour(fx);
    // The controller plays the scene the window shows: without this, every
    // value sent from here on would change the new scene in the window and
    // the old one at the output.
    if (lightMode == lmLiveDesign)
        zr733_controller->send_sc_prep(scene);
}
