#pragma once
// Where an auxiliary window (a monitoring window, the visualisation window,
// a dialog or pop-up the program places itself) opens: inside the part of
// the screen that its parent window is on which windows may use. GUI thread.

#include <QPoint>
#include <QRect>
#include <optional>

class QWidget;

// The available geometry of the screen that `parent`'s window is on (the
// primary screen without a parent).
QRect availableArea(const QWidget* parent);

// `frame` moved as little as it takes to lie inside `area`; a frame larger
// than the area keeps its top left corner in it.
QRect insideArea(QRect frame, const QRect& area);

// Moves `window` so that its frame's top left corner is at `wanted` (global
// coordinates) or, without one, so that it stands centred over `parent`'s
// window, and then as little as it takes to keep its frame inside
// availableArea(parent). A window larger than the area is made smaller as
// far as its minimum size allows. A window not shown yet is given the frame
// of its parent window.
void placeAuxWindow(QWidget* window, const QWidget* parent, std::optional<QPoint> wanted = std::nullopt);
