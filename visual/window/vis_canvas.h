#pragma once
// The visualisation window's canvas: paints the background picture scaled
// to the zoom and, over it, every fixture's light, icon and selection cross
// (in the project's fixture order, each fixture's figures in that order),
// all in one paint clipped to what needs it, and finds the figure under a
// point by its shape. No child widget per fixture: a fixture's figures are
// small objects that mark what they change. GUI thread; at a paint that
// measures many figures anew, pool threads measure some of them beside the
// GUI thread, which waits for them in the paint (prepareFigures()).

#include <QFrame>
#include <QImage>

class lightEffect;
class canvas_item;

enum class hitKind { nothing, icon, light, cross };

struct canvas_hit
{
    hitKind kind = hitKind::nothing;
    lightEffect* fixture = nullptr;
    canvas_item* item = nullptr;
};

class vis_canvas : public QFrame
{
    Q_OBJECT
public:
    explicit vis_canvas(QWidget* parent = nullptr);

    // The picture shown at the top left, scaled to `size` without
    // smoothing; only the part a paint exposes is scaled then.
    void setPicture(const QImage& picture, const QSize& size);
    QSize pictureSize() const { return shownSize; }
    // The picture at its shown size (for a look at what the canvas shows).
    QPixmap pixmap() const;

    // The topmost figure at a canvas point: the fixture's cross, icon and
    // light in that order, the last fixture of the list first.
    canvas_hit hitAt(const QPoint& canvasPoint) const;
    // A part of the canvas to paint again at the next paint.
    void markDirty(const QRect& r);
    // Draws what lies in `area` (background and figures), as a paint does.
    void render(QPainter& painter, const QRect& area);

    // From how many figures to measure anew at one paint the work is
    // shared with pool threads (32); set beyond any count, the GUI thread
    // draws every figure alone.
    void setSharedFrom(int figures) { sharedFrom = figures; }
    // The pool threads that drew figures beside the GUI thread at the last
    // paint (0: it drew them alone).
    int poolHelpersAtLastShare() const { return helpersAtLastShare; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Over a fixture's icon or light the fixture's description shows in the
    // status bar; the window tracks the mouse too.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Measures and tints the figures in `area` that changed, before
    // painting them.
    void prepareFigures(const QRect& area);

    QImage picture;
    qint64 sourceKey = 0; // the picture given, before its conversion
    QSize shownSize;
    // Figures marked since the last paint: a few rectangles are painted
    // alone, many (a new set of DMX values) as their bounding rectangle.
    int dirtyCount = 0;
    QRect dirtyBounds;
    int sharedFrom = 32;
    int helpersAtLastShare = 0;
};
