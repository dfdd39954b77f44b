#pragma once
// A fixture's 21 x 21 icon on the visualisation canvas: its picture tells
// whether the fixture is complete and whether it is selected. The canvas
// draws it and shows the fixture's description while the mouse is over it.
// GUI thread.

#include "visual/window/canvas_item.h"

#include <QPixmap>

class fixture_icon : public canvas_item
{
    Q_OBJECT
public:
    fixture_icon(lightEffect* fixture, QObject* parent);

    // The picture from `complete` and `selected`.
    void updateIcon();
    // The resource of the picture for that state.
    static QString iconResource(bool complete, bool selected);
    QPixmap pixmap() const { return picture; }

    void paint(QPainter& painter) override;

private:
    QPixmap picture;
};

// Shows the text in the status bar of the main window holding `over` for
// 8 seconds (nothing when there is none).
void showFixtureDescription(QWidget* over, const QString& text);
