// The visualisation window's fixture editing: adding, pasting, copying,
// removing, editing and describing fixtures from the context menus of
// design mode, and letting go of a fixture the project deletes.

#include "visual/window/zr_vgraph_class.h"

#include "seams/prompt.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/ctrl_group.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/fixture_info.h"
#include "visual/window/light_class.h"
#include "visual/window/light_placement.h"
#include "visual/window/sel_cross.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/vis_window_host.h"
#include "xml/xml_node.h"

#include <QAction>
#include <QLabel>
#include <QPointer>

#include <cmath>

void zrVGraph_class::connectEditing()
{
    connect(actShowDetails, &QAction::triggered, this, &zrVGraph_class::infoFixture);
    connect(actEditFixture, &QAction::triggered, this, &zrVGraph_class::modiFixture);
    connect(actCopy, &QAction::triggered, this, &zrVGraph_class::copyFixture);
    connect(actRemove, &QAction::triggered, this, &zrVGraph_class::deleteFixture);
    connect(actInvertFixt, &QAction::triggered, this, &zrVGraph_class::invertFixt);
    connect(actAddFixture, &QAction::triggered, this, &zrVGraph_class::newFixture);
    connect(actPaste, &QAction::triggered, this, &zrVGraph_class::pasteFixture);
    connect(actionSelect_all, &QAction::triggered, this, &zrVGraph_class::selectAll);
    connect(actionDeselect_all, &QAction::triggered, this, &zrVGraph_class::deselectAll);
    connect(actionInvert_selection, &QAction::triggered, this, &zrVGraph_class::invertSel);
    connect(devList, &QAction::triggered, this, &zrVGraph_class::showDeviceList);
    if (vis_project)
        connect(vis_project, &v_project::fixtureRemoved, this, &zrVGraph_class::forgetFixture);
    connectGroups();
}

void zrVGraph_class::forgetFixture(lightEffect* fixture)
{
    if (contextFixture == fixture)
        contextFixture = nullptr;
    if (clipboardFixture == fixture)
        clipboardFixture = nullptr;
    if (dragFixture == fixture)
        dragFixture = nullptr;
    if (!vis_project)
        return;
    // The light-control dialogs let go of it themselves.
    for (ctrlGroup* g : std::as_const(vis_project->ctrlGroups))
        if (g)
            g->fixtures.removeAll(fixture);
}

void zrVGraph_class::addFixtureWidgets(lightEffect* fx, const QPoint& iconAt)
{
    auto* light = new light_class(fx, canvas);
    fx->light = light;
    auto* cross = new sel_cross(fx, canvas);
    fx->cross = cross;
    cross->hide();
    auto* icon = new fixture_icon(fx, canvas);
    fx->icon = icon;
    icon->move(iconAt);
    icon->updateIcon();
    icon->show();
    light->show();
}

namespace {

// The project's "devices" element, added when missing; null without a
// project description.
xml_node* devicesNode()
{
    if (!vis_project || !vis_project->projectDesc)
        return nullptr;
    xml_node* devices = vis_project->projectDesc->findChild(QStringLiteral("devices"));
    return devices ? devices : vis_project->projectDesc->addChild(QStringLiteral("devices"));
}

bool hasDevices()
{
    return vis_project && vis_project->projectDesc
        && vis_project->projectDesc->findChild(QStringLiteral("devices")) != nullptr;
}

} // namespace

lightEffect* zrVGraph_class::placeNewFixture(const xml_node* deviceToCopy)
{
    const QPoint at = windowToCanvas(QPoint(pressX, pressY));
    const QPointF field = canvasToField(at);
    xml_node* devices = devicesNode();
    if (!devices)
        return nullptr;
    const int n = vis_project->firstFreeNumber();
    auto* fx = new lightEffect(n, int(std::trunc(field.x())), int(std::trunc(field.y())));
    fx->deviceNode = deviceToCopy ? devices->addChildCopy(*deviceToCopy) : devices->addChild(QStringLiteral("device"));
    fx->deviceNode->setAttribute(QStringLiteral("nr"), QString::number(n));
    // Where the right click was, not turned.
    fx->storeGeometry();
    fx->firstChannel = -1;
    fx->color = QColor(255, 255, 255, 255);
    addFixtureWidgets(fx, at - QPoint(10, 10));
    return fx;
}

void zrVGraph_class::newFixture()
{
    clipboardFixture = nullptr;
    const bool hadDevices = hasDevices();
    lightEffect* fx = placeNewFixture(nullptr);
    if (!fx)
        return;
    fx->channelCount = 0;
    vis_project->fixtures.append(fx);
    visWindowHost().showFixtureCount(int(vis_project->fixtures.size()));
    contextFixture = fx;
    runFixtureDialog(hadDevices ? NewFixture::Made : NewFixture::MadeWithDevices);
}

void zrVGraph_class::pasteFixture()
{
    lightEffect* source = clipboardFixture;
    if (!source)
        return;
    // The copy takes the source's element as it stands now: address,
    // library, label, comment, power and relocation.
    const bool hadDevices = hasDevices();
    lightEffect* fx = placeNewFixture(source->deviceNode);
    if (!fx)
        return;
    fx->libItem = source->libItem;
    fx->reloc = source->reloc;
    // Unknown until the fixture dialog saves it or the devices are read
    // again; every loop over its channels runs zero times meanwhile.
    fx->channelCount = -1;
    vis_project->fixtures.append(fx);
    visWindowHost().showFixtureCount(int(vis_project->fixtures.size()));
    contextFixture = fx;
    QPointer<lightEffect> pasted(fx);
    runFixtureDialog(hadDevices ? NewFixture::Made : NewFixture::MadeWithDevices);
    if (pasted)
        placeLight(pasted, canvasScale());
}

void zrVGraph_class::copyFixture() { clipboardFixture = contextFixture; }

void zrVGraph_class::deleteFixture()
{
    lightEffect* fx = contextFixture;
    if (!fx || !vis_project)
        return;
    removeFixture(fx);
}

void zrVGraph_class::removeFixture(lightEffect* fx)
{
    if (vis_project->projectDesc)
        if (xml_node* devices = vis_project->projectDesc->findChild(QStringLiteral("devices")))
            devices->removeChild(fx->deviceNode);
    fx->deviceNode = nullptr;
    // The project announces the removal (this window, its dialogs and
    // control groups let go) and takes it out of list, groups and map.
    vis_project->deleteFixture(fx);
    visWindowHost().showFixtureCount(int(vis_project->fixtures.size()));
    // The one incomplete fixture gone, the page shows the project valid.
    vis_project->announce();
}

void zrVGraph_class::modiFixture() { runFixtureDialog(NewFixture::No); }

void zrVGraph_class::runFixtureDialog(NewFixture made)
{
    QPointer<lightEffect> fx(contextFixture);
    if (!fx)
        return;
    int result = QDialog::Rejected;
    {
        ModiFxt_class dialog(this);
        result = prompt().exec(&dialog);
    }
    // A fixture added or pasted for the dialog goes again when the dialog
    // is cancelled: the project is left as it was before, with no fixture,
    // no channel and no device element more.
    if (result != QDialog::Accepted && made != NewFixture::No && fx && vis_project) {
        removeFixture(fx);
        if (made == NewFixture::MadeWithDevices && vis_project->projectDesc)
            if (xml_node* devices = vis_project->projectDesc->findChild(QStringLiteral("devices"));
                devices && devices->children.empty() && devices->elements.empty())
                vis_project->projectDesc->removeChild(devices);
    }
    canvas->update();
    if (fx)
        placeLight(fx, canvasScale());
    // In design mode the state shows on the icon and the page, without a
    // box: the person did not ask for a presentation.
    if (vis_project)
        vis_project->announce();
}

void zrVGraph_class::infoFixture()
{
    if (!contextFixture)
        return;
    prompt().box(Prompt::Information, this, tr("About this fixture..."), fixture_info::text(*contextFixture));
}

void zrVGraph_class::showDeviceList()
{
    // Not translated: the list was never made.
    prompt().box(Prompt::Information, this, QStringLiteral("I'm sorry..."),
        QStringLiteral("This feature will work in future :-("));
}
