#pragma once
// A fixture's light on the visualisation canvas: its line or circle in the
// fixture's colour, turned and sized to the field, with a thin black
// outline so that a pale figure shows on a pale picture; or, for a
// fountain, the tube, basin and water column. How much of each pixel the
// turned figure and its outline cover is worked out once per place, size
// and turn; a new colour only tints that into the picture the canvas
// paints, and the mouse finds the figure by the same shape. GUI thread, but
// for figure(), which the canvas may run on pool threads at a paint.

#include "visual/window/canvas_item.h"

#include <QColor>
#include <QImage>
#include <QTransform>

#include <utility>
#include <vector>

class light_class : public canvas_item
{
    Q_OBJECT
public:
    light_class(lightEffect* fixture, QObject* parent);
    // Its whole paint rectangle, outline's edge included, painted again.
    ~light_class() override { update(); }

    // A line (rectangle) or circle (ellipse): the 100 x 100 square mapped
    // by `toCanvas` onto the canvas, lying within `box`.
    void showFigure(bool ellipse, const QRect& box, const QTransform& toCanvas, const QColor& colour);
    // A fountain covering (0, 0) to (w, h) from `at`, its water at `level`.
    void showFountain(const QPoint& at, const QSize& wh, int level, const QColor& colour);

    // The drawn figure, covering paintRect() (null for a fountain or
    // before the first figure). Touches this light only, no widget and
    // nothing shared: at a paint the canvas draws several figures at once,
    // on pool threads beside the GUI thread, which waits for them there.
    QImage figure();
    // A changed figure whose picture is not drawn yet.
    bool needsDrawing() const { return kind == figureShape && (!tinted || picture.isNull()); }
    // A figure of a new shape, place or size: its pixels not yet measured.
    bool needsMeasuring() const { return kind == figureShape && fillShare.empty(); }
    bool isFountain() const { return kind == fountain; }
    int shownLevel() const { return level; }

    bool contains(const QPoint& canvasPoint) const override;
    void paint(QPainter& painter) override;
    QRect paintRect() const override;

    // Distance in pixels from a canvas point to the figure's edge: below 0
    // inside, above 0 outside.
    double edgeDistance(const QPointF& p) const;

private:
    // The x span of the row at y where edgeDistance() may lie below
    // `level` (exactly that for a parallelogram; for an ellipse a span
    // holding it); empty when the first exceeds the second.
    std::pair<double, double> nearerThan(double level, double y) const;
    void paintFountain(QPainter& painter) const;
    void measureCoverage();

    enum { none, figureShape, fountain } kind = none;
    bool ellipse = false;
    QTransform toCanvas;
    QColor colour;
    int level = 0;
    // The figure on the canvas: a parallelogram's corners and outward edge
    // normals, or an ellipse's centre and the inverse of its axes.
    QPointF corner[4];
    QPointF normal[4];
    QPointF centre;
    QTransform toUnitCircle;
    double shortestAxis = 0;
    // Per pixel of paintRect(): the share the figure's colour shows
    // through and the outline's cover, 0..255; empty until first painted.
    std::vector<quint8> fillShare;
    std::vector<quint8> outlineCover;
    QImage picture; // null until painted after a change of shape
    bool tinted = false; // the picture has the colour
};
