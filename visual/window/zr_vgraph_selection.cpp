// The visualisation window's selection: each fixture's `selected` flag and
// the project's group "default", which keeps the selected fixtures in the
// order they were chosen, changed together.

#include "visual/window/zr_vgraph_class.h"

#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/light_placement.h"

#include <QAction>

namespace {

// A member loses its first occurrence; a stranger is appended.
void toggleMembership(QList<lightEffect*>& selection, lightEffect* fx)
{
    if (selection.contains(fx))
        selection.removeOne(fx);
    else
        selection.append(fx);
}

void repaintIcon(lightEffect* fx)
{
    // The cast gives null where the fixture has no icon or one of another type, and then nothing
    // is repainted.
    if (auto* icon = qobject_cast<fixture_icon*>(fx->icon.data())) {
        icon->updateIcon();
        icon->repaint();
    }
}

} // namespace

void zrVGraph_class::rebuildAfterSelection()
{
    // In other light modes the control groups are left as they stand.
    if (lightMode == lmOffline || lightMode == lmLiveDesign)
        buildControlGroups();
}

void zrVGraph_class::refreshFixture(lightEffect* fx)
{
    if (designMode)
        repaintIcon(fx);
    // The light is placed again in both modes; only the icon's repaint depends on design mode.
    placeLight(fx, canvasScale());
}

void zrVGraph_class::invertFixt()
{
    lightEffect* fx = contextFixture;
    if (!fx || !vis_project)
        return;
    fx->selected = !fx->selected;
    repaintIcon(fx);
    // The list is brought into line with the new flag instead of being toggled, so a fixture
    // already listed is not appended twice.
    QList<lightEffect*>& selection = vis_project->defaultGroup.members;
    if (fx->selected && !selection.contains(fx))
        selection.append(fx);
    else if (!fx->selected)
        selection.removeOne(fx);
    rebuildAfterSelection();
}

void zrVGraph_class::invertSel()
{
    if (!vis_project || vis_project->fixtures.isEmpty())
        return;
    for (lightEffect* fx : std::as_const(vis_project->fixtures)) {
        fx->selected = !fx->selected;
        refreshFixture(fx);
        // Flag and membership flip together, so they must agree beforehand. With fixtures A, B, C
        // and members C, A, the loop removes A, appends B and removes C, leaving B alone.
        toggleMembership(vis_project->defaultGroup.members, fx);
    }
    rebuildAfterSelection();
}

void zrVGraph_class::selectAll()
{
    // Equal counts are taken to mean that everything is selected, which holds only while the group
    // has no duplicates.
    if (!vis_project || vis_project->fixtures.isEmpty()
        || vis_project->defaultGroup.members.size() == vis_project->fixtures.size())
        return;
    for (lightEffect* fx : std::as_const(vis_project->fixtures)) {
        if (fx->selected)
            continue;
        fx->selected = true;
        refreshFixture(fx);
        vis_project->defaultGroup.addMember(fx);
    }
    rebuildAfterSelection();
}

void zrVGraph_class::deselectAll()
{
    if (!vis_project || vis_project->fixtures.isEmpty())
        return;
    for (lightEffect* fx : std::as_const(vis_project->fixtures)) {
        if (!fx->selected)
            continue;
        fx->selected = false;
        refreshFixture(fx);
    }
    // Emptied in one go, which also drops a member whose flag was already clear.
    vis_project->defaultGroup.members.clear();
    rebuildAfterSelection();
}

void zrVGraph_class::selectGroup()
{
    // The group's index travels in the data of the action that sent the signal; on a direct call
    // there is no sender and the selection stays.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !vis_project)
        return;
    bool ok = false;
    // Data that is no number also converts to 0, so `ok` keeps it from choosing the first group.
    const int index = action->data().toInt(&ok);
    if (!ok || index < 0 || index >= vis_project->groups.size())
        return;
    const efGroup* group = vis_project->groups.at(index);
    vis_project->defaultGroup.members.clear();
    for (lightEffect* fx : std::as_const(vis_project->fixtures)) {
        // A null group entry deselects every fixture. The members are refilled in the project's
        // fixture order, not the group's own.
        fx->selected = group && group->contains(fx);
        refreshFixture(fx);
        if (fx->selected)
            vis_project->defaultGroup.members.append(fx);
    }
    rebuildAfterSelection();
}
