#include "visual/window/light_class.h"

#include "visual/project/channel_functions.h"
#include "visual/project/light_effect.h"
#include "visual/window/fixture_icon.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor water(0xC7, 0xE5, 0xE1);
} // namespace

light_class::light_class(lightEffect* fx, QWidget* parent)
    : QLabel(parent)
    , fixture(fx)
{
    setObjectName(QStringLiteral("Light_%1").arg(fx->number));
    // Until its figure is first drawn the light covers nothing: a label's
    // default size would catch the mouse at the canvas's top left corner.
    setGeometry(0, 0, 0, 0);
}

void light_class::mouseMoveEvent(QMouseEvent* event)
{
    showFixtureDescription(this, fixture->description);
    event->ignore();
}

void light_class::paintEvent(QPaintEvent* event)
{
    if (fixture->shape != shapeFountain) {
        QLabel::paintEvent(event);
        event->ignore();
        return;
    }
    // The placement sized the widget to cover (0, 0) .. (w, h).
    const int w = width() - 1;
    const int h = height() - 1;
    const int q = w / 4;
    const int e = h / 8;
    const int r = w - q;
    const int b = h - e;
    QPainter painter(this);
    painter.setPen(Qt::yellow);
    painter.drawLine(q, 0, r, 0);
    painter.drawLine(q, 0, q, b);
    painter.drawLine(r, 0, r, b);
    painter.drawLine(0, b, w, b);
    painter.drawLine(0, b, 0, h);
    painter.drawLine(0, h, w, h);
    painter.drawLine(w, b, w, h);
    painter.setPen(Qt::blue);
    painter.drawLine(q + 1, 1, r - 1, 1);
    painter.drawLine(q + 1, 1, q + 1, b - 1);
    painter.drawLine(r - 1, 1, r - 1, b - 1);
    painter.drawLine(1, b + 1, w - 1, b + 1);
    painter.drawLine(1, b + 1, 1, h - 1);
    painter.drawLine(1, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, b + 1, w - 1, h - 1);
    painter.fillRect(QRect(QPoint(2, b + 2), QPoint(w - 2, h - 2)), water);
    const int level = fixture->fountainLevel();
    if (level > 0) {
        const int height = (b - 2) * level / 255;
        const int top = 2 + (b - 2) * (255 - level) / 255;
        const QRect column(QPoint(q + 2, top), QPoint(q - 1 + (w - w / 2), top + height - 1));
        if (!fixture->color.isValid()) {
            painter.fillRect(column, water);
        } else {
            QLinearGradient gradient(0, 0, w / 2, 0);
            gradient.setColorAt(0.14, water);
            QColor c = fixture->color;
            c.setAlpha(255);
            gradient.setColorAt(1, c);
            painter.fillRect(column, gradient);
        }
    }
    event->accept();
}
