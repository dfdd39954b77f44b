#pragma once
// How field millimetres map to canvas pixels in the visualisation window:
// the zoom and the base scale (millimetres per picture pixel). The window
// hands it to the fixture drawing, which thus needs no window to be tried.

#include <QPoint>

#include <cmath>

// Halves go upward, also below zero (qRound would take -2.5 to -3).
inline int roundHalfUp(double v) { return int(std::floor(v + 0.5)); }

struct canvas_scale
{
    double zoom = 1.0;
    double baseScale = 1.0;
    // Only a window on screen places icons; hidden, every point is (0, 0).
    bool visible = true;

    // Canvas pixels per millimetre.
    double pixelsPerMm() const { return zoom / baseScale; }
    // A length of v millimetres on the canvas.
    int length(double v) const { return roundHalfUp(v * zoom / baseScale); }
    // Top-left corner of a 21 x 21 fixture icon centred on field point (x, y).
    QPoint fieldToCanvas(int x, int y) const { return visible ? QPoint(length(x) - 11, length(y) - 11) : QPoint(0, 0); }
};
