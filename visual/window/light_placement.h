#pragma once
// Places a fixture's light and selection cross on the canvas for a scale:
// the line or circle drawn in the fixture's colour, turned by its
// rotation, sized to its figure and anchored at its position; a fountain
// sized to its figure (at least 28 x 84 pixels) standing on the icon.

class lightEffect;
struct canvas_scale;

#include <QSize>

void placeLight(lightEffect* fixture, const canvas_scale& scale);

// A fountain's picture size for s pixels per millimetre: the figure cut to
// whole pixels, at least 28 x 84.
QSize fountainSize(const lightEffect& fixture, double s);
