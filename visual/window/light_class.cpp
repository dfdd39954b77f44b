#include "visual/window/light_class.h"

#include "visual/project/light_effect.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
const QColor water(0xC7, 0xE5, 0xE1);
} // namespace

light_class::light_class(lightEffect* fx, QObject* parent)
    : canvas_item(fx, parent)
{
    setObjectName(QStringLiteral("Light_%1").arg(fx->number));
    // Until its figure is first drawn the light covers nothing.
}

void light_class::showFigure(bool isEllipse, const QRect& box, const QTransform& map, const QColor& c)
{
    if (box.isEmpty()) {
        // A figure without width or height covers nothing.
        update();
        kind = none;
        setGeometry(box);
        return;
    }
    if (kind == figureShape && ellipse == isEllipse && geometry() == box && toCanvas == map) {
        if (colour != c) {
            // The same shape in another colour: only the tint changes.
            colour = c;
            tinted = false;
            update();
        }
        return;
    }
    update();
    kind = figureShape;
    ellipse = isEllipse;
    toCanvas = map;
    colour = c;
    centre = toCanvas.map(QPointF(50, 50));
    // The axes' linear part, inverted: canvas offsets from the centre to
    // the unit circle. A figure thinner than a pixel stays invertible by
    // the half pixel its placement keeps.
    const QTransform axes(toCanvas.m11() * 50, toCanvas.m12() * 50, toCanvas.m21() * 50, toCanvas.m22() * 50, 0, 0);
    toUnitCircle = axes.inverted();
    // The shortest half axis: the smaller singular value of the axes.
    const double squares
        = axes.m11() * axes.m11() + axes.m12() * axes.m12() + axes.m21() * axes.m21() + axes.m22() * axes.m22();
    const double det = axes.determinant();
    shortestAxis
        = std::sqrt(std::max(0.0, (squares - std::sqrt(std::max(0.0, squares * squares - 4 * det * det))) / 2));
    const QPointF unit[4] = { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 0, 100 } };
    for (int i = 0; i < 4; ++i)
        corner[i] = toCanvas.map(unit[i]);
    for (int i = 0; i < 4; ++i) {
        const QPointF edge = corner[(i + 1) % 4] - corner[i];
        const double length = std::hypot(edge.x(), edge.y());
        QPointF n = length > 0 ? QPointF(edge.y() / length, -edge.x() / length) : QPointF();
        // Outward: away from the centre.
        if (QPointF::dotProduct(n, centre - corner[i]) > 0)
            n = -n;
        normal[i] = n;
    }
    fillShare.clear();
    outlineCover.clear();
    picture = QImage();
    setGeometry(box);
    update();
}

void light_class::showFountain(const QPoint& at, const QSize& wh, int lvl, const QColor& c)
{
    const QRect box(at, wh + QSize(1, 1));
    if (kind == fountain && geometry() == box && level == lvl && colour == c)
        return;
    update();
    kind = fountain;
    level = lvl;
    colour = c;
    fillShare.clear();
    outlineCover.clear();
    picture = QImage();
    setGeometry(box);
    update();
}

QRect light_class::paintRect() const
{
    // The outline's antialiased edge may reach a pixel beyond the box.
    return kind == figureShape ? geometry().adjusted(-1, -1, 1, 1) : geometry();
}

double light_class::edgeDistance(const QPointF& p) const
{
    const double px = p.x();
    const double py = p.y();
    if (ellipse) {
        const double dx = px - centre.x();
        const double dy = py - centre.y();
        // On the unit circle's plane (QTransform maps rows: x' = m11 x + m21 y).
        const double qx = toUnitCircle.m11() * dx + toUnitCircle.m21() * dy;
        const double qy = toUnitCircle.m12() * dx + toUnitCircle.m22() * dy;
        const double r = std::sqrt(qx * qx + qy * qy);
        if (r < 1e-9)
            return -1e9;
        // The circle's distance carried back to the canvas by the length of
        // the gradient there.
        const double gx = toUnitCircle.m11() * qx + toUnitCircle.m12() * qy;
        const double gy = toUnitCircle.m21() * qx + toUnitCircle.m22() * qy;
        const double gradient = std::sqrt(gx * gx + gy * gy) / r;
        return gradient > 0 ? (r - 1) / gradient : -1e9;
    }
    // Inside, the nearest edge's distance; outside, the farthest edge
    // line's (a corner's own distance is rounder, the pixels the same).
    double d = -1e9;
    for (int i = 0; i < 4; ++i)
        d = std::max(d, normal[i].x() * (px - corner[i].x()) + normal[i].y() * (py - corner[i].y()));
    return d;
}

std::pair<double, double> light_class::nearerThan(double level, double y) const
{
    constexpr double none = std::numeric_limits<double>::infinity();
    if (ellipse) {
        // The distance is at least |r - 1| times the shortest half axis, r
        // the radius on the unit circle's plane: r <= 1 + level / axis there,
        // a quadratic in x along the row.
        const double k = 1 + level / shortestAxis;
        if (k <= 0)
            return { none, -none };
        const double dy = y - centre.y();
        const double m11 = toUnitCircle.m11(), m12 = toUnitCircle.m12();
        const double m21 = toUnitCircle.m21(), m22 = toUnitCircle.m22();
        const double a = m11 * m11 + m12 * m12;
        const double b = 2 * (m11 * m21 + m12 * m22) * dy;
        const double c = (m21 * m21 + m22 * m22) * dy * dy - k * k;
        const double disc = b * b - 4 * a * c;
        if (a <= 0 || disc < 0)
            return { none, -none };
        const double root = std::sqrt(disc);
        return { centre.x() + (-b - root) / (2 * a), centre.x() + (-b + root) / (2 * a) };
    }
    // Below `level` for every edge's line: an interval of x.
    double lo = -none;
    double hi = none;
    for (int i = 0; i < 4; ++i) {
        const double ax = normal[i].x();
        const double rest = normal[i].y() * (y - corner[i].y()) - ax * corner[i].x();
        if (ax > 1e-12)
            hi = std::min(hi, (level - rest) / ax);
        else if (ax < -1e-12)
            lo = std::max(lo, (level - rest) / ax);
        else if (rest > level)
            return { none, -none };
    }
    return { lo, hi };
}

void light_class::measureCoverage()
{
    const QRect r = paintRect();
    const size_t n = size_t(r.width()) * size_t(r.height());
    fillShare.assign(n, 0);
    outlineCover.assign(n, 0);
    // Pixel x of a row whose centre lies at x + 0.5 within [lo, hi], kept
    // within the row.
    const auto pixels = [&r](std::pair<double, double> span) {
        const double first = std::max(std::ceil(span.first - 0.5), double(r.left()));
        const double last = std::min(std::floor(span.second - 0.5), double(r.right()));
        return first <= last ? std::pair<int, int>(int(first), int(last)) : std::pair<int, int>(1, 0);
    };
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const size_t row = size_t(y - r.top()) * size_t(r.width());
        // Only pixels within a pixel of the edge are measured; those deeper
        // inside are wholly the figure's, those further out untouched.
        const auto [from, to] = pixels(nearerThan(1, y + 0.5));
        const auto [innerFrom, innerTo] = pixels(nearerThan(-1, y + 0.5));
        for (int x = from; x <= to; ++x) {
            const size_t i = row + size_t(x - r.left());
            if (x >= innerFrom && x <= innerTo) {
                fillShare[i] = 255;
                continue;
            }
            const double d = edgeDistance(QPointF(x + 0.5, y + 0.5));
            // A pixel's share of the inside, and of a one-pixel line along
            // the edge drawn over it.
            const double inside = std::clamp(0.5 - d, 0.0, 1.0);
            const double line = std::clamp(1.0 - std::abs(d), 0.0, 1.0);
            const int cover = int(255 * line + 0.5);
            outlineCover[i] = quint8(cover);
            fillShare[i] = quint8(std::min(int(255 * inside * (1 - line) + 0.5), 255 - cover));
        }
    }
}

QImage light_class::figure()
{
    if (kind != figureShape)
        return QImage();
    if (!tinted || picture.isNull()) {
        if (fillShare.empty())
            measureCoverage();
        const QRect r = paintRect();
        // A new colour reuses the picture of the same size.
        if (picture.size() != r.size())
            picture = QImage(r.size(), QImage::Format_ARGB32_Premultiplied);
        tinted = true;
        // The colour premultiplied and tinted by each share, under the
        // outline's black (share and cover never add up beyond 255).
        const uint a = uint(colour.alpha());
        const uint red = uint(colour.red()) * a / 255;
        const uint green = uint(colour.green()) * a / 255;
        const uint blue = uint(colour.blue()) * a / 255;
        QRgb tint[256];
        for (uint w = 0; w < 256; ++w)
            tint[w] = (((a * w + 127) / 255) << 24) | (((red * w + 127) / 255) << 16) | (((green * w + 127) / 255) << 8)
                | ((blue * w + 127) / 255);
        size_t i = 0;
        for (int y = 0; y < r.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < r.width(); ++x, ++i)
                line[x] = tint[fillShare[i]] + (QRgb(outlineCover[i]) << 24);
        }
    }
    return picture;
}

bool light_class::contains(const QPoint& p) const
{
    if (!paintRect().contains(p))
        return false;
    if (kind == fountain)
        return true;
    // The pixel's centre inside the figure or on its outline.
    return kind == figureShape && edgeDistance(QPointF(p) + QPointF(0.5, 0.5)) <= 0.5;
}

void light_class::paint(QPainter& painter)
{
    if (kind == figureShape)
        painter.drawImage(paintRect().topLeft(), figure());
    else if (kind == fountain)
        paintFountain(painter);
}

void light_class::paintFountain(QPainter& painter) const
{
    // The light covers (0, 0) .. (w, h) from its top left corner.
    const int w = geometry().width() - 1;
    const int h = geometry().height() - 1;
    const int q = w / 4;
    const int e = h / 8;
    const int r = w - q;
    const int b = h - e;
    painter.save();
    painter.translate(pos());
    painter.setPen(Qt::yellow);
    painter.drawLine(q, 0, r, 0);
    painter.drawLine(q, 0, q, b);
    painter.drawLine(r, 0, r, b);
    painter.drawLine(0, b, w, b);
    painter.drawLine(0, b, 0, h);
    painter.drawLine(0, h, w, h);
    painter.drawLine(w, b, w, h);
    painter.setPen(Qt::blue);
    painter.drawLine(q + 1, 1, r - 1, 1);
    painter.drawLine(q + 1, 1, q + 1, b - 1);
    painter.drawLine(r - 1, 1, r - 1, b - 1);
    painter.drawLine(1, b + 1, w - 1, b + 1);
    painter.drawLine(1, b + 1, 1, h - 1);
    painter.drawLine(1, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, b + 1, w - 1, h - 1);
    painter.fillRect(QRect(QPoint(2, b + 2), QPoint(w - 2, h - 2)), water);
    if (level > 0) {
        const int height = (b - 2) * level / 255;
        const int top = 2 + (b - 2) * (255 - level) / 255;
        const QRect column(QPoint(q + 2, top), QPoint(q - 1 + (w - w / 2), top + height - 1));
        if (!colour.isValid()) {
            painter.fillRect(column, water);
        } else {
            QLinearGradient gradient(0, 0, w / 2, 0);
            gradient.setColorAt(0.14, water);
            QColor c = colour;
            c.setAlpha(255);
            gradient.setColorAt(1, c);
            painter.fillRect(column, gradient);
        }
    }
    painter.restore();
}
