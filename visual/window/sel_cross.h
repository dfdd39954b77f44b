#pragma once
// The cross drawn over a selected fixture's icon: two pixels wide, yellow
// and blue, so that it shows on a light and on a dark background. Only the
// cross's own pixels catch the mouse. GUI thread.

#include "visual/window/canvas_item.h"

class sel_cross : public canvas_item
{
    Q_OBJECT
public:
    sel_cross(lightEffect* fixture, QObject* parent);

    bool contains(const QPoint& canvasPoint) const override;
    void paint(QPainter& painter) override;
};
