#include "visual/window/light_placement.h"

#include "visual/project/channel_functions.h"
#include "visual/project/light_effect.h"
#include "visual/window/canvas_scale.h"
#include "visual/window/light_class.h"
#include "visual/window/sel_cross.h"

#include <QDebug>
#include <QTransform>

#include <algorithm>

namespace {

// The corner of the figure that sits on the fixture's position, as a
// vector from the figure's centre doubled.
QPointF anchorVector(const lightEffect& fx)
{
    const double w = fx.lightWidth;
    const double h = fx.lightHeight;
    switch (fx.anchor) {
    case anchorLeftUp:
        return { w, h };
    case anchorLeftDown:
        return { w, -h };
    case anchorRightUp:
        return { -w, h };
    case anchorRightDown:
        return { -w, -h };
    default:
        return { 0, 0 };
    }
}

// The 100 x 100 square turned and scaled as the figure, lying in the box
// at its place: the box keeps the figure's size in whole pixels, and the
// square's outline runs along the box's outer pixels' centres (half a pixel
// apart at least, so that a figure thinner than a pixel still shows).
void drawFigure(lightEffect* fx, light_class* light, double s)
{
    QTransform t;
    t.rotate(fx->rotation);
    const QPointF anchor = t.map(anchorVector(*fx));
    t.scale(fx->lightWidth * 0.01 * s, fx->lightHeight * 0.01 * s);
    const QRect size = t.mapRect(QRect(0, 0, 100, 100));
    const QPoint offset(
        roundHalfUp(anchor.x() * s * 0.5) - size.width() / 2, roundHalfUp(anchor.y() * s * 0.5) - size.height() / 2);
    const QRect box(
        QPoint(roundHalfUp(fx->posX * s + offset.x()), roundHalfUp(fx->posY * s + offset.y())), size.size());
    const QRectF turned = t.mapRect(QRectF(0, 0, 100, 100));
    const double kx = std::max(box.width() - 1.0, 0.5) / std::max(turned.width(), 1e-6);
    const double ky = std::max(box.height() - 1.0, 0.5) / std::max(turned.height(), 1e-6);
    const QTransform toCanvas = t * QTransform::fromTranslate(-turned.left(), -turned.top())
        * QTransform::fromScale(kx, ky) * QTransform::fromTranslate(box.left() + 0.5, box.top() + 0.5);
    light->showFigure(fx->shape == shapeCircle, box, toCanvas, fx->color);
}

} // namespace

QSize fountainSize(const lightEffect& fx, double s)
{
    return { std::max(int(fx.lightWidth * s), 28), std::max(int(fx.lightHeight * s), 84) };
}

void placeLight(lightEffect* fx, const canvas_scale& scale)
{
    auto* light = qobject_cast<light_class*>(fx->light.data());
    if (!light) {
        qDebug() << "no light!";
        return;
    }
    const double s = scale.pixelsPerMm();
    if (fx->shape == shapeFountain) {
        const QSize size = fountainSize(*fx, s);
        // The basin's foot lies just below the icon's centre.
        light->showFountain(
            scale.fieldToCanvas(fx->posX, fx->posY) + QPoint(9 - size.width() / 2, 10 + (-15 * size.height()) / 16),
            size, fx->fountainLevel(), fx->color);
    } else if (fx->color.isValid()) {
        drawFigure(fx, light, s);
    }
    light->show();
    if (auto* cross = qobject_cast<sel_cross*>(fx->cross.data())) {
        cross->move(scale.fieldToCanvas(fx->posX, fx->posY));
        cross->setVisible(fx->selected);
    }
}
