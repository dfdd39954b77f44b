// The visualisation window's way into the light control: a right click on
// a light opens (or raises) the dialog of that fixture, Alt with it and an
// entry of "Light control by groups" the dialog of a group of like
// fixtures. One dialog per set of fixtures.

#include "visual/window/zr_vgraph_class.h"

#include "seams/aux_window_place.h"
#include "visual/dialogs/ctrl_effects.h"
#include "visual/dialogs/light_dialog_place.h"
#include "visual/project/ef_group.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"

#include <QThread>

namespace {

// The same fixtures, whatever their order.
bool sameSet(const QList<lightEffect*>& a, const QList<lightEffect*>& b)
{
    if (a.size() != b.size())
        return false;
    for (lightEffect* fx : a)
        if (!b.contains(fx))
            return false;
    for (lightEffect* fx : b)
        if (!a.contains(fx))
            return false;
    return true;
}

// The open dialog driving exactly these fixtures, raised; false when none.
bool raiseDialogOf(const QList<lightEffect*>& fixtures)
{
    if (!vis_project)
        return false;
    for (QObject* o : std::as_const(vis_project->ctrlDialogs)) {
        auto* d = qobject_cast<ctrlEffects*>(o);
        if (d && sameSet(d->fixtures, fixtures)) {
            d->show();
            d->raise();
            d->activateWindow();
            return true;
        }
    }
    return false;
}

} // namespace

void zrVGraph_class::showLightDialog(QDialog* dialog, bool noChannels)
{
    // The first at the central widget's lower right corner, the next ones
    // beside those open, so that none hides another.
    const QWidget* central = centralWidget();
    const QPoint corner = central->mapToGlobal(QPoint(central->width() - 1, central->height() - 1));
    QList<QRect> open;
    if (vis_project)
        for (QObject* o : std::as_const(vis_project->ctrlDialogs)) {
            auto* other = qobject_cast<QWidget*>(o);
            if (other && other != dialog && other->isVisible())
                open << other->frameGeometry();
        }
    placeAuxWindow(dialog, this, lightDialogPlace(corner, open, dialog->frameGeometry().size(), availableArea(this)));
    dialog->show();
    if (noChannels) {
        // Long enough to read "No light control channels!"; nothing else
        // happens meanwhile.
        QThread::msleep(1500);
        dialog->close();
    }
}

void zrVGraph_class::designFxt(lightEffect* fixture)
{
    if (!fixture || (lightMode != lmOffline && lightMode != lmLiveDesign))
        return;
    if (raiseDialogOf({ fixture }))
        return;
    auto* dialog = new ctrlEffects(fixture, this);
    showLightDialog(dialog, dialog->noChannels);
}

void zrVGraph_class::controlByGroup(efGroup* group)
{
    if (!group || group->members.isEmpty() || raiseDialogOf(group->members))
        return;
    // Titled by the name the user gave the group; the model follows it.
    auto* dialog = new ctrlEffects(group->members, group->name, this);
    showLightDialog(dialog, dialog->noChannels);
}
