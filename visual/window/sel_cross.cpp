#include "visual/window/sel_cross.h"

#include <QPainter>
#include <QRegion>

sel_cross::sel_cross(lightEffect* fx, QWidget* parent)
    : QLabel(parent)
    , fixture(fx)
{
    setGeometry(QRect(QPoint(0, 0), QPoint(21, 21)));
    // Only the cross itself covers what lies below.
    const QRegion columns(10, 0, 2, 22);
    const QRegion rows(0, 10, 22, 2);
    setMask(columns.united(rows));
}

void sel_cross::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::transparent);
    painter.setPen(Qt::yellow);
    painter.drawLine(10, 0, 10, 22);
    painter.drawLine(0, 10, 22, 10);
    painter.setPen(Qt::blue);
    painter.drawLine(11, 0, 11, 22);
    painter.drawLine(0, 11, 22, 11);
}
