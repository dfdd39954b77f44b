#include "visual/window/light_placement.h"

#include "visual/project/channel_functions.h"
#include "visual/project/light_effect.h"
#include "visual/window/canvas_scale.h"
#include "visual/window/light_class.h"

#include <QBitmap>
#include <QDebug>
#include <QPainter>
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

void drawFigure(lightEffect* fx, light_class* light, double s)
{
    QPixmap picture(100, 100);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(fx->color);
        const QRect figure(QPoint(-1, -1), QPoint(99, 99));
        if (fx->shape == shapeCircle)
            painter.drawEllipse(figure);
        else
            painter.drawRect(figure);
    }
    QTransform t;
    t.rotate(fx->rotation);
    const QPointF anchor = t.map(anchorVector(*fx));
    t.scale(fx->lightWidth * 0.01 * s, fx->lightHeight * 0.01 * s);
    const QRect box = t.mapRect(QRect(0, 0, 100, 100));
    const QPoint offset(
        roundHalfUp(anchor.x() * s * 0.5) - box.width() / 2, roundHalfUp(anchor.y() * s * 0.5) - box.height() / 2);
    light->hide();
    light->setGeometry(box);
    light->setPixmap(picture.transformed(t, Qt::FastTransformation));
    light->move(roundHalfUp(fx->posX * s + offset.x()), roundHalfUp(fx->posY * s + offset.y()));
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
        light->hide();
        const QSize size = fountainSize(*fx, s);
        // The fountain paints itself: no picture, nothing masked.
        light->clear();
        light->clearMask();
        light->setGeometry(0, 0, size.width() + 1, size.height() + 1);
        light->move(
            scale.fieldToCanvas(fx->posX, fx->posY) + QPoint(9 - size.width() / 2, 10 + (-15 * size.height()) / 16));
    } else if (fx->color.isValid()) {
        drawFigure(fx, light, s);
    }
    // Transparent parts neither cover the canvas nor catch the mouse.
    const QPixmap picture = light->pixmap();
    if (!picture.isNull())
        light->setMask(picture.mask());
    light->show();
    if (auto* cross = qobject_cast<QWidget*>(fx->cross.data())) {
        cross->move(scale.fieldToCanvas(fx->posX, fx->posY));
        cross->setVisible(fx->selected);
    }
}
