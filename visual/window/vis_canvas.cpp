#include "visual/window/vis_canvas.h"

#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"
#include "visual/window/fixture_icon.h"
#include "visual/window/light_class.h"
#include "visual/window/sel_cross.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// Marked rectangles painted one by one up to this many; beyond, their
// bounding rectangle (cheaper than a region of hundreds of pieces).
constexpr int separateRects = 16;

// Pool threads that measure figures beside the GUI thread: four threads in
// all at most.
constexpr int figureHelpers = 3;

// The figure, when it is shown on this canvas.
template <typename T> T* shownOn(const QPointer<QObject>& slot, const vis_canvas* canvas)
{
    auto* item = qobject_cast<T*>(slot.data());
    return item && !item->isHidden() && item->parent() == canvas ? item : nullptr;
}

const QList<lightEffect*>& fixtures()
{
    static const QList<lightEffect*> none;
    return vis_project ? vis_project->fixtures : none;
}

} // namespace

vis_canvas::vis_canvas(QWidget* parent)
    : QFrame(parent)
{
    // Every pixel is painted here: nothing below needs painting first, and
    // scrolling moves what is already drawn.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void vis_canvas::setPicture(const QImage& p, const QSize& size)
{
    // A format the painter scales straight from, converted once per
    // picture, not at every zoom step.
    if (p.cacheKey() != sourceKey) {
        const QImage::Format f = p.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
        picture = p.format() == f ? p : p.convertToFormat(f);
        sourceKey = p.cacheKey();
    }
    shownSize = size;
    update();
}

QPixmap vis_canvas::pixmap() const
{
    if (picture.isNull())
        return QPixmap();
    return QPixmap::fromImage(picture.scaled(shownSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

canvas_hit vis_canvas::hitAt(const QPoint& p) const
{
    const QList<lightEffect*>& list = fixtures();
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        lightEffect* fx = *it;
        if (auto* cross = shownOn<sel_cross>(fx->cross, this); cross && cross->contains(p))
            return { hitKind::cross, fx, cross };
        if (auto* icon = shownOn<fixture_icon>(fx->icon, this); icon && icon->contains(p))
            return { hitKind::icon, fx, icon };
        if (auto* light = shownOn<light_class>(fx->light, this); light && light->contains(p))
            return { hitKind::light, fx, light };
    }
    return {};
}

void vis_canvas::markDirty(const QRect& r)
{
    if (r.isEmpty() || !isVisible())
        return;
    ++dirtyCount;
    dirtyBounds |= r;
    update(dirtyCount <= separateRects ? r : dirtyBounds);
}

void vis_canvas::prepareFigures(const QRect& area)
{
    // After a zoom step hundreds of figures need measuring anew: each is its
    // own work, shared with threads of Qt's global pool that are free now.
    // A new colour alone is tinted here.
    std::vector<light_class*> stale;
    size_t measuring = 0;
    for (lightEffect* fx : fixtures())
        if (auto* light = shownOn<light_class>(fx->light, this);
            light && light->needsDrawing() && light->paintRect().intersects(area)) {
            stale.push_back(light);
            measuring += light->needsMeasuring() ? 1 : 0;
        }
    helpersAtLastShare = 0;
    if (measuring < size_t(sharedFrom)) {
        for (light_class* light : stale)
            light->figure();
        return;
    }
    // The GUI thread takes figures too, one at a time from `next`, so a pool
    // busy with other work only leaves it more to do. figure() touches its
    // own light alone (no widget, nothing shared); the GUI thread waits
    // here until every helper is done, and nothing else changes the lights
    // meanwhile.
    std::atomic<size_t> next { 0 };
    const auto share = [&stale, &next] {
        for (size_t i = next++; i < stale.size(); i = next++)
            stale[i]->figure();
    };
    QSemaphore done;
    QThreadPool* pool = QThreadPool::globalInstance();
    int helpers = 0;
    while (helpers < figureHelpers && pool->tryStart([&share, &done] {
        share();
        done.release();
    }))
        ++helpers;
    share();
    done.acquire(helpers);
    helpersAtLastShare = helpers;
}

void vis_canvas::render(QPainter& painter, const QRect& area)
{
    prepareFigures(area);
    const QRect shown = QRect(QPoint(0, 0), shownSize) & area;
    if (!picture.isNull() && !shown.isEmpty()) {
        painter.save();
        painter.setClipRect(area, Qt::IntersectClip);
        // The whole picture's mapping, clipped: every part scales the same
        // way whichever piece is painted.
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(shownSize)), picture);
        painter.restore();
    }
    // Beyond the picture the scroll area's dark shows.
    const QColor dark = palette().color(QPalette::Dark);
    if (area.right() >= shownSize.width())
        painter.fillRect(QRect(QPoint(shownSize.width(), area.top()), area.bottomRight()), dark);
    if (area.bottom() >= shownSize.height())
        painter.fillRect(QRect(QPoint(area.left(), shownSize.height()),
                             QPoint(std::min(area.right(), shownSize.width() - 1), area.bottom())),
            dark);
    for (lightEffect* fx : fixtures()) {
        if (auto* light = shownOn<light_class>(fx->light, this); light && light->paintRect().intersects(area))
            light->paint(painter);
        if (auto* icon = shownOn<fixture_icon>(fx->icon, this); icon && icon->paintRect().intersects(area))
            icon->paint(painter);
        if (auto* cross = shownOn<sel_cross>(fx->cross, this); cross && cross->paintRect().intersects(area))
            cross->paint(painter);
    }
}

void vis_canvas::paintEvent(QPaintEvent* event)
{
    dirtyCount = 0;
    dirtyBounds = QRect();
    QPainter painter(this);
    const QRegion& region = event->region();
    if (region.rectCount() == 1) {
        render(painter, region.boundingRect());
        return;
    }
    for (const QRect& r : region) {
        painter.setClipRect(r);
        render(painter, r);
    }
}

void vis_canvas::mouseMoveEvent(QMouseEvent* event)
{
    const canvas_hit h = hitAt(event->position().toPoint());
    if (h.kind != hitKind::nothing)
        showFixtureDescription(this, h.fixture->describeFixture());
    // The window keeps the coordinates and carries a dragged icon.
    event->ignore();
}
