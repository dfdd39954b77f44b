#include "visual/window/sel_cross.h"

#include <QPainter>

sel_cross::sel_cross(lightEffect* fx, QObject* parent)
    : canvas_item(fx, parent)
{
    // (0, 0) to (21, 21): 22 x 22 pixels.
    setGeometry(QRect(QPoint(0, 0), QPoint(21, 21)));
}

bool sel_cross::contains(const QPoint& p) const
{
    if (!geometry().contains(p))
        return false;
    // Columns 10 and 11 and rows 10 and 11 across the square.
    const QPoint at = p - pos();
    return at.x() == 10 || at.x() == 11 || at.y() == 10 || at.y() == 11;
}

void sel_cross::paint(QPainter& painter)
{
    const QRect r = geometry();
    const int x = r.x();
    const int y = r.y();
    // Whole pixels: the lines stay two crisp colours.
    painter.fillRect(x + 10, y, 1, 22, Qt::yellow);
    painter.fillRect(x, y + 10, 22, 1, Qt::yellow);
    painter.fillRect(x + 11, y, 1, 22, Qt::blue);
    painter.fillRect(x, y + 11, 22, 1, Qt::blue);
}
