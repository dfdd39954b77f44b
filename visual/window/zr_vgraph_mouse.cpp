// The visualisation window's mouse: finding the fixture under the cursor,
// the coordinate text, dragging icons, the context menus of design mode,
// selecting by double click and the light control of presentation.

#include "visual/window/zr_vgraph_class.h"

#include "visual/project/ef_group.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/light_class.h"
#include "visual/window/light_placement.h"
#include "visual/window/sel_cross.h"
#include "visual/window/vis_canvas.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include <cmath>

namespace {

// The figure under the point. A selected fixture's cross lies over the
// centre of its icon: there it stands for the icon while the icon shows
// (design mode) and for the light otherwise, so that every button reaches
// the fixture there as anywhere else on it.
canvas_hit hitAt(const vis_canvas* canvas, const QPoint& canvasPoint)
{
    canvas_hit h = canvas->hitAt(canvasPoint);
    if (h.kind != hitKind::cross)
        return h;
    auto* icon = qobject_cast<fixture_icon*>(h.fixture->icon.data());
    if (icon && !icon->isHidden() && icon->parent() == canvas)
        return { hitKind::icon, h.fixture, icon };
    return { hitKind::light, h.fixture, qobject_cast<light_class*>(h.fixture->light.data()) };
}

// Stored positions drop the fraction toward zero.
int truncated(double v) { return int(std::trunc(v)); }

} // namespace

QPoint zrVGraph_class::windowToCanvas(const QPoint& p) const
{
    return { p.x() + hScroll, p.y() + vScroll - menuBar()->height() };
}

QPointF zrVGraph_class::canvasToField(const QPoint& p) const
{
    const double perPixel = baseScale / zoom;
    return { p.x() * perPixel, p.y() * perPixel };
}

void zrVGraph_class::mousePressEvent(QMouseEvent* event)
{
    contextFixture = nullptr;
    const QPoint windowPoint = event->position().toPoint();
    const canvas_hit h = hitAt(canvas, windowToCanvas(windowPoint));
    if (event->button() == Qt::LeftButton) {
        if (h.kind == hitKind::icon) {
            auto* icon = static_cast<fixture_icon*>(h.item);
            icon->updateIcon();
            icon->repaint();
            dragFixture = h.fixture;
        } else if (h.kind == hitKind::light) {
            contextFixture = h.fixture;
            if (event->modifiers() & Qt::ControlModifier) {
                invertFixt();
                placeLight(h.fixture, canvasScale());
                buildControlGroups();
            } else {
                infoFixture();
            }
        }
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    if (designMode) {
        pressX = windowPoint.x();
        pressY = windowPoint.y();
        if (h.kind == hitKind::icon || h.kind == hitKind::light)
            contextFixture = h.fixture;
        if (contextFixture) {
            fixtureMenu->popup(QCursor::pos());
        } else {
            actPaste->setEnabled(clipboardFixture != nullptr);
            canvasMenu->popup(QCursor::pos());
        }
        return;
    }
    if (h.kind != hitKind::light || !vis_project)
        return;
    lightEffect* fixture = nullptr;
    for (lightEffect* fx : std::as_const(vis_project->fixtures))
        if (h.item && fx->light.data() == h.item) {
            fixture = fx;
            break;
        }
    if (!fixture)
        return;
    if (!(event->modifiers() & Qt::AltModifier)) {
        designFxt(fixture);
        return;
    }
    // Every named group holding the fixture, cut down to the fixtures of its
    // channel layout, then the selection the same way.
    for (const efGroup* g : std::as_const(vis_project->groups)) {
        if (!g || !g->contains(fixture))
            continue;
        efGroup like(g->name);
        for (lightEffect* member : g->members)
            if (member->functions == fixture->functions)
                like.members.append(member);
        if (!like.members.isEmpty())
            controlByGroup(&like);
    }
    if (fixture->selected) {
        efGroup like(tr("selected"));
        for (lightEffect* fx : std::as_const(vis_project->fixtures))
            if (fx->selected && fx->functions == fixture->functions)
                like.members.append(fx);
        controlByGroup(&like);
    }
}

void zrVGraph_class::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint canvasPoint = windowToCanvas(event->position().toPoint());
    const QPointF field = canvasToField(canvasPoint);
    statusLabel->setText(
        QStringLiteral(" %1 X %2 ").arg(roundHalfUp(field.x())).arg(roundHalfUp(field.y())) + zoomText);
    if (dragFixture)
        if (auto* icon = qobject_cast<fixture_icon*>(dragFixture->icon.data()))
            icon->move(canvasPoint - QPoint(10, 10));
    event->accept();
}

void zrVGraph_class::mouseReleaseEvent(QMouseEvent* event)
{
    lightEffect* fx = dragFixture;
    dragFixture = nullptr;
    if (!fx || !designMode)
        return;
    if (auto* icon = qobject_cast<fixture_icon*>(fx->icon.data()))
        icon->updateIcon();
    const QPointF field = canvasToField(windowToCanvas(event->position().toPoint()));
    fx->posX = truncated(field.x());
    fx->posY = truncated(field.y());
    fx->storeGeometry();
    placeLight(fx, canvasScale());
}

void zrVGraph_class::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!designMode || !vis_project)
        return;
    const canvas_hit h = hitAt(canvas, windowToCanvas(event->position().toPoint()));
    if (h.kind != hitKind::icon)
        return;
    lightEffect* fx = h.fixture;
    fx->selected = !fx->selected;
    QList<lightEffect*>& selection = vis_project->defaultGroup.members;
    if (selection.contains(fx))
        selection.removeOne(fx);
    else
        selection.append(fx);
    // The icon's picture, and the cross shown or hidden with the new state.
    refreshFixture(fx);
}
