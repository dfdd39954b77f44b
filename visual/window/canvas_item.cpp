/*
 * Turns changes of a figure's place, visibility or holder into repaint marks on its canvas. They
 * all meet in update(), which marks nothing while the figure is hidden or its parent is not a
 * vis_canvas.
 */
#include "visual/window/canvas_item.h"

#include "visual/project/light_effect.h"
#include "visual/window/vis_canvas.h"

canvas_item::canvas_item(lightEffect* fx, QObject* parent)
    : QObject(parent)
    , fixture(fx)
{
}

canvas_item::~canvas_item() { update(); }

vis_canvas* canvas_item::canvas() const { return qobject_cast<vis_canvas*>(parent()); }

QWidget* canvas_item::parentWidget() const { return qobject_cast<QWidget*>(parent()); }

bool canvas_item::isVisible() const
{
    const QWidget* holder = parentWidget();
    return shown && holder && holder->isVisible();
}

void canvas_item::update()
{
    if (shown)
        if (vis_canvas* c = canvas())
            c->markDirty(paintRect());
}

void canvas_item::setGeometry(const QRect& r)
{
    if (r == box)
        return;
    // Marked twice because update() reads the current rectangle: first the place left, then the
    // place taken.
    update();
    box = r;
    update();
}

void canvas_item::move(const QPoint& to) { setGeometry(QRect(to, box.size())); }

void canvas_item::setVisible(bool visible)
{
    if (visible == shown)
        return;
    // Hiding marks before the flag falls and showing after it rises, since update() ignores a
    // hidden figure.
    if (!visible)
        update();
    shown = visible;
    if (visible)
        update();
}

void canvas_item::setParent(QObject* p)
{
    if (p == parent())
        return;
    update();
    QObject::setParent(p);
    update();
}

bool canvas_item::contains(const QPoint& p) const { return box.contains(p); }
