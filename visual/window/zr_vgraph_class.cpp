// The visualisation window: construction, its menus, the fixture widgets,
// switching between design and presentation, and closing.

#include "visual/window/zr_vgraph_class.h"

#include "seams/aux_window_place.h"
#include "seams/prompt.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/light_class.h"
#include "visual/window/light_placement.h"
#include "visual/window/sel_cross.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/vis_window_host.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>

namespace {
// The fixture's widget of that kind, made when it has none, on the canvas.
template <typename W> W* onCanvas(QPointer<QObject>& slot, lightEffect* fx, QObject* canvas)
{
    // A slot that was never filled and one whose widget has been destroyed both read as null,
    // because QPointer clears itself, so either way a new widget is made and stored back.
    auto* widget = qobject_cast<W*>(slot.data());
    if (!widget) {
        widget = new W(fx, canvas);
        slot = widget;
    } else {
        // An icon may have waited in the main window since the last visualisation window closed;
        // taking it back here spares making a second one for the same fixture.
        widget->setParent(canvas);
    }
    return widget;
}

// Returns the list by value, so callers can loop without checking for a project: with none, the
// loop runs zero times.
QList<lightEffect*> projectFixtures() { return vis_project ? vis_project->fixtures : QList<lightEffect*>(); }
} // namespace

// The order matters: the menus and the divisor group come before connectActions(), and the scroll
// area and canvas before the fixture widgets that live on them. No picture is read here; that is
// left to setupBackground(). lightMode keeps its initial lmDesign even for a presentation window,
// and setupBackground() then sends it through its default case to all fixtures on.
zrVGraph_class::zrVGraph_class(QWidget* parent, bool design)
    : QMainWindow(parent)
    , designMode(design)
    , fieldWidth(vis_project ? vis_project->fieldWidth : 1000)
    , fieldHeight(vis_project ? vis_project->fieldHeight : 1000)
{
    setupUi(this);
    setObjectName(QStringLiteral("VisualShowWindow"));
    setAttribute(Qt::WA_DeleteOnClose);

    actionAuto->setCheckable(true);
    actionAuto->setChecked(true);
    divisorGroup = new QActionGroup(menuLighten_image);
    divisorGroup->setExclusive(true);
    // Each action carries its divisor as data, doubling along the list: 1, 2, 4, 8. lighter()
    // reads it back, and setupBackground() checks the largest one not above the page's value, so a
    // page divisor of 5 checks the 4x entry.
    int divisor = 1;
    for (QAction* a : { action1x, action2x, action4x, action8x }) {
        a->setCheckable(true);
        a->setData(divisor);
        divisor *= 2;
        divisorGroup->addAction(a);
    }
    buildMenus();
    // Maximised, the window covers the main window's menus: its own are
    // where the person works, and a monitoring window opened over it leaves
    // them in reach.
    keepInReach(menuBar());
    menuLighten_image->setEnabled(false);
    menuTools->setEnabled(designMode);
    devList->setVisible(false);

    scrollArea = new QScrollArea(centralwidget);
    scrollArea->setBackgroundRole(QPalette::Dark);
    scrollArea->resize(width(), height() - statusBar()->height() - menuBar()->height());
    canvas = new vis_canvas;
    canvas->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    scrollArea->setWidget(canvas);
    // Tracking is set per widget, and without it a move is reported only while a button is held.
    // All four need it for the cursor position to be followed wherever the pointer is.
    for (QWidget* w : { static_cast<QWidget*>(this), centralwidget, static_cast<QWidget*>(scrollArea),
             static_cast<QWidget*>(canvas) })
        w->setMouseTracking(true);

    statusLabel = new QLabel(QStringLiteral(" 0 X 0 "));
    statusBar()->addPermanentWidget(statusLabel);
    // "Auto" starts checked: the zoom steps wait until it is switched off.
    autoZoomChanged();

    connectActions();
    connectEditing();
    setWindowTitle(designMode ? tr("Orvanta733 visualisation: design mode")
                              : tr("Orvanta733 visualisation: all fixtures on (offline)"));
    showFixtureWidgets();
}

void zrVGraph_class::buildMenus()
{
    lightMenu = menuBar()->addMenu(tr("Light presentation"));
    actAllOn = lightMenu->addAction(tr("All fixt. on"));
    actOffline = lightMenu->addAction(tr("Show channels offline"));
    actLive = lightMenu->addAction(tr("Show channels live"));
    actLiveDesign = lightMenu->addAction(tr("Live design"));
    actCompound = lightMenu->addAction(tr("Active scenes (compound)"));
    actAllOff = lightMenu->addAction(tr("All fixt. off"));
    lightModeGroup = new QActionGroup(lightMenu);
    lightModeGroup->setExclusive(true);
    for (QAction* a : { actAllOn, actOffline, actLive, actLiveDesign, actAllOff, actCompound }) {
        a->setCheckable(true);
        lightModeGroup->addAction(a);
    }
    // setChecked() does not emit triggered(), so marking the entry does not enter a light mode.
    actAllOn->setChecked(true);
    actChooseScene = menuBar()->addAction(tr("Choose scene no. (1)"));
    actChooseScene->setVisible(false);
    groupControlMenu = menuBar()->addMenu(QString());
    groupControlMenu->setEnabled(false);
    actGroupManagement = menuBar()->addAction(tr("Group management"));

    fixtureMenu = new QMenu(this);
    actShowDetails = fixtureMenu->addAction(tr("Show details"));
    actEditFixture = fixtureMenu->addAction(tr("Edit fixture"));
    actCopy = fixtureMenu->addAction(tr("Copy to clipboard"));
    actRemove = fixtureMenu->addAction(tr("Remove fixture"));
    actInvertFixt = fixtureMenu->addAction(tr("Invert selection"));
    actSelectThisOnly = fixtureMenu->addAction(tr("Select this only"));
    actGroupMembership = fixtureMenu->addAction(tr("Group membership"));
    canvasMenu = new QMenu(this);
    actAddFixture = canvasMenu->addAction(tr("Add fixture"));
    actPaste = canvasMenu->addAction(tr("Paste from clipboard"));
}

void zrVGraph_class::connectActions()
{
    connect(actionSwitch_mode, &QAction::triggered, this, &zrVGraph_class::switchMode);
    connect(actionClose, &QAction::triggered, this, &zrVGraph_class::close);
    connect(actionAuto, &QAction::triggered, this, &zrVGraph_class::autoZoomChanged);
    connect(actionZoom_In, &QAction::triggered, this, &zrVGraph_class::zoomIn);
    connect(actionZoom_Out, &QAction::triggered, this, &zrVGraph_class::zoomOut);
    connect(action400, &QAction::triggered, this, &zrVGraph_class::zoom400);
    connect(action200, &QAction::triggered, this, &zrVGraph_class::zoom200);
    connect(action150, &QAction::triggered, this, &zrVGraph_class::zoom150);
    connect(action100, &QAction::triggered, this, &zrVGraph_class::zoom100);
    connect(action75, &QAction::triggered, this, &zrVGraph_class::zoom75);
    connect(action50, &QAction::triggered, this, &zrVGraph_class::zoom50);
    connect(action25, &QAction::triggered, this, &zrVGraph_class::zoom25);
    connect(action10, &QAction::triggered, this, &zrVGraph_class::zoom10);
    connect(actionAdjust, &QAction::triggered, this, &zrVGraph_class::autoRescale);
    connect(actionSave_project, &QAction::triggered, this, [] { visWindowHost().saveProject(); });
    // The group reports only choices made by the user. The setChecked() calls in setupBackground()
    // do not arrive at lighter(), so marking the current divisor does not read the picture again.
    connect(divisorGroup, &QActionGroup::triggered, this, &zrVGraph_class::lighter);
    connect(actSelectThisOnly, &QAction::triggered, this, &zrVGraph_class::singleSel);
    connect(actAllOn, &QAction::triggered, this, &zrVGraph_class::changeLightModeOn);
    connect(actAllOff, &QAction::triggered, this, &zrVGraph_class::changeLightModeOff);
    connect(scrollArea->horizontalScrollBar(), &QScrollBar::valueChanged, this, &zrVGraph_class::hScrollVal);
    connect(scrollArea->verticalScrollBar(), &QScrollBar::valueChanged, this, &zrVGraph_class::vScrollVal);
    // destroyed() is emitted by the QObject base destructor, so the project hears of the window's
    // end whether it was closed or deleted with its parent.
    if (vis_project)
        connect(this, &QObject::destroyed, vis_project, &v_project::enableDetails);
    if (QAbstractButton* live = visWindowHost().liveButton())
        connect(this, &zrVGraph_class::setLiveMode, live, &QAbstractButton::click);
    connectLightModes();
}

zrVGraph_class::~zrVGraph_class()
{
    // What close() does, for a window deleted without being closed (its
    // main window going first); after close() nothing is left to do.
    if (!designMode && vis_project)
        vis_project->dmxValues = nullptr;
    // The light-control dialogs are children of this window. They have to leave the project's list
    // before the base destructor deletes them, or the list would keep dangling pointers.
    closeLightDialogs(true);
    dropControlGroups();
    // This must happen in the destructor's body: afterwards the base class deletes the canvas with
    // all its children, and an icon still parented to it would go too.
    releaseFixtureWidgets();
}

QPoint zrVGraph_class::fieldToCanvas(int x, int y) const { return canvasScale().fieldToCanvas(x, y); }

// A snapshot of the zoom, the base scale and the visibility at this moment. Take a new one after
// any of them changes instead of keeping it.
canvas_scale zrVGraph_class::canvasScale() const { return canvas_scale { zoom, baseScale, isVisible() }; }

void zrVGraph_class::placeFixtures()
{
    // While the window is hidden every field point maps to (0, 0), so placing now would pile all
    // the icons into the corner.
    if (!isVisible())
        return;
    // Only what moves or changes is painted again.
    const canvas_scale scale = canvasScale();
    for (lightEffect* fx : projectFixtures()) {
        auto* icon = qobject_cast<fixture_icon*>(fx->icon.data());
        // Hidden icons are moved as well, so they already stand right when design mode shows them
        // again.
        if (icon)
            icon->move(scale.fieldToCanvas(fx->posX, fx->posY));
        placeLight(fx, scale);
        if (icon)
            icon->setVisible(designMode);
    }
}

void zrVGraph_class::showFixtureWidgets()
{
    for (lightEffect* fx : projectFixtures()) {
        auto* light = onCanvas<light_class>(fx->light, fx, canvas);
        auto* cross = onCanvas<sel_cross>(fx->cross, fx, canvas);
        // Only looked up here. Presentation makes no icon for a fixture without one, it just hides
        // an existing one; design mode makes what is missing.
        auto* icon = qobject_cast<fixture_icon*>(fx->icon.data());
        if (designMode) {
            icon = onCanvas<fixture_icon>(fx->icon, fx, canvas);
            icon->updateIcon();
            icon->show();
            cross->hide();
        } else if (icon) {
            icon->hide();
        }
        light->show();
    }
    // The same menus serve both modes and this runs again at every switch, so whatever one branch
    // changes and the other mode needs, the other branch has to set back.
    if (designMode) {
        menuLighten_image->setTitle(tr("Lighten background"));
        actionSwitch_mode->setIcon(QIcon(QStringLiteral(":/lupka.png")));
        actGroupManagement->setVisible(true);
        lightMenu->setTitle(QString());
        groupControlMenu->setTitle(QString());
    } else {
        menuLighten_image->setTitle(tr("Dimm background"));
        actionSwitch_mode->setIcon(QIcon(QStringLiteral(":/LE-zs.png")));
        actGroupManagement->setVisible(false);
        lightMenu->setTitle(tr("Light presentation"));
    }
    updateStatus();
    placeFixtures();
    canvas->update();
}

void zrVGraph_class::switchMode()
{
    // Only the way into presentation is checked: without a project, or with an incomplete one, the
    // window stays in design mode. The way back to design always passes.
    if (designMode && !(vis_project && vis_project->checkComplete()))
        return;
    closeLightDialogs(false);
    designMode = !designMode;
    if (designMode) {
        setWindowTitle(tr("Orvanta733 visualisation: design mode"));
        // Set before setupBackground(), which re-enters the light mode it finds. A live show
        // therefore does not survive a visit to design mode: coming back starts with lmAllOn.
        lightMode = lmDesign;
    } else {
        setWindowTitle(tr("Orvanta733 visualisation: all fixtures on (offline)"));
        lightMode = lmAllOn;
    }
    menuTools->setEnabled(designMode);
    // The background comes first because it renews baseScale for the new mode's picture, and
    // showFixtureWidgets() places the fixtures by that scale.
    setupBackground();
    showFixtureWidgets();
}

void zrVGraph_class::singleSel()
{
    if (!contextFixture || !designMode || !vis_project)
        return;
    // Each icon's picture, and each cross shown or hidden with it.
    for (lightEffect* fx : std::as_const(vis_project->fixtures)) {
        fx->selected = fx == contextFixture;
        refreshFixture(fx);
    }
    // The selection is held twice, as a flag in each fixture and as this group's members; both
    // have to change together.
    vis_project->defaultGroup.members = { contextFixture };
}

void zrVGraph_class::closeLightDialogs(bool reject)
{
    if (!vis_project)
        return;
    // Each dialog is taken off the list before it is ended, and the list is looked at afresh every
    // round, so a dialog that changes the list while closing cannot upset the loop.
    while (!vis_project->ctrlDialogs.isEmpty()) {
        QObject* dialog = vis_project->ctrlDialogs.takeFirst();
        if (auto* d = qobject_cast<QDialog*>(dialog); d && reject)
            d->reject();
        else if (auto* w = qobject_cast<QWidget*>(dialog))
            w->close();
    }
}

void zrVGraph_class::releaseFixtureWidgets()
{
    QWidget* home = visWindowHost().iconHome();
    for (lightEffect* fx : projectFixtures()) {
        if (auto* icon = qobject_cast<fixture_icon*>(fx->icon.data())) {
            icon->hide();
            // The icon outlives the window, waiting in the main window.
            if (icon->parent() == canvas) {
                if (home)
                    icon->setParent(home);
                else
                    icon->deleteLater();
            }
        }
        if (fx->light)
            fx->light->deleteLater();
        if (fx->cross)
            fx->cross->deleteLater();
        // Cleared at once, although deleteLater() acts only later: otherwise onCanvas() could find
        // a widget about to be deleted and use it again.
        fx->light = nullptr;
        fx->cross = nullptr;
    }
}

// Reached directly from the menu's close action and, for the window's own close button, through
// closeEvent(). It never calls QWidget::close(), so no further close event comes from here.
bool zrVGraph_class::close()
{
    if (!designMode && vis_project)
        vis_project->dmxValues = nullptr;
    closeLightDialogs(true);
    // The monitor window the live show kept hidden goes with it; one the
    // person has shown (from the Views menu) stays.
    if (!designMode && lightMode == lmLiveShow && visWindowHost().hideMonitorWindow())
        if (QWidget* monitor = visWindowHost().dmxOutMonitor(); monitor && monitor->isHidden()) {
            // Cut off first, so that nothing the monitor signals while closing reaches this
            // window.
            disconnect(monitor, nullptr, this, nullptr);
            monitor->close();
        }
    releaseFixtureWidgets();
    // Deferred, because the menu action or close event that led here is still running on this
    // object. The destructor later repeats the clean-up and finds the dialog list and the light
    // and cross pointers already empty.
    deleteLater();
    return true;
}

void zrVGraph_class::closeEvent(QCloseEvent* event)
{
    // This is the class's own close(), which does the clean-up, not QWidget::close(), whose
    // closing is already under way here.
    close();
    event->accept();
}
