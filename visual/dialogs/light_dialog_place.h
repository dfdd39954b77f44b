#pragma once
// Where a new light control dialog goes: the first at the lower right
// corner of the visualisation's drawing area, each further one beside those
// open (to their left, then a row higher, then wherever the screen has
// room), always wholly on the screen. Pure geometry, so that it can be
// checked without windows.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// `corner`: the drawing area's lower right corner (global); `open`: the
// frames of the dialogs open now, the one opened last at the end; `size`:
// the new dialog's frame size; `screen`: the screen's available area.
// Returns the new frame's top left corner.
QPoint lightDialogPlace(QPoint corner, const QList<QRect>& open, QSize size, const QRect& screen);
