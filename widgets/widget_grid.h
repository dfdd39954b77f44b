#pragma once
// A table whose cells hold nothing but widgets (a grid of check boxes, one
// per channel or step). Showing, resizing or scrolling a table lays out and
// paints every cell through its delegate and the style; with hundreds of
// widgets that is most of what showing their page costs. This table places
// each widget where the standard delegate would, worked out through the
// style once per cell size, and paints under the widgets what a table of
// empty cells shows: its base colour and the grid lines (the standard
// painting, with the current cell's focus frame, while it has the focus).
//
// It fills its own background: a viewport that fills it itself is opaque,
// and when the page is switched to, the window draws an opaque viewport
// with all its widgets on its own and then once more under the widgets,
// which the switch marks for painting as well. GUI thread only.

#include <QTableWidget>

class widget_grid : public QTableWidget
{
public:
    widget_grid(int rows, int columns, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
