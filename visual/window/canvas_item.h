#pragma once
// One figure drawn by the visualisation canvas (a fixture's icon, light or
// selection cross): a rectangle on the canvas, shown or hidden, which the
// canvas paints and hit-tests itself instead of a child widget per figure,
// so that 512 fixtures cost one paint. Its parent is the canvas that draws
// it (or any object keeping it while no canvas does). GUI thread (a light's
// figure, drawn on a pool thread during a paint, reads its rectangle).

#include <QObject>
#include <QRect>

class QPainter;
class QWidget;
class lightEffect;
class vis_canvas;

class canvas_item : public QObject
{
    Q_OBJECT
public:
    canvas_item(lightEffect* fixture, QObject* parent);
    // A figure that goes (its fixture removed, its window closed) leaves
    // its place to be painted again.
    ~canvas_item() override;

    lightEffect* const fixture; // the fixture owns this figure

    QRect geometry() const { return box; }
    QPoint pos() const { return box.topLeft(); }
    QSize size() const { return box.size(); }
    // Moving or showing marks what changes on the canvas for its next paint.
    void move(const QPoint& to);
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool isHidden() const { return !shown; }
    // Shown on a canvas that is itself visible.
    bool isVisible() const;
    // Another holder (the canvas of a new window, or the main window).
    void setParent(QObject* parent);
    QWidget* parentWidget() const;
    // The canvas paints the figure again (at its next paint, not at once).
    void update();
    void repaint() { update(); }

    // Whether the canvas point (a pixel) lies on the figure.
    virtual bool contains(const QPoint& canvasPoint) const;
    // Draws the figure in canvas coordinates.
    virtual void paint(QPainter& painter) = 0;
    // What its painting may touch: its rectangle unless it reaches beyond.
    virtual QRect paintRect() const { return box; }

protected:
    vis_canvas* canvas() const;
    // A new rectangle, the canvas marked where the figure was and will be.
    void setGeometry(const QRect& r);

private:
    QRect box;
    bool shown = false;
};
