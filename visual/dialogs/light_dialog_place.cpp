#include "visual/dialogs/light_dialog_place.h"

#include "seams/aux_window_place.h"

#include <QtGlobal>

#include <algorithm>

namespace {
constexpr int gap = 4; // pixels between two dialogs
constexpr int cascade = 24; // the step when the screen is full

QPoint onScreen(QPoint at, QSize size, const QRect& screen) { return insideArea(QRect(at, size), screen).topLeft(); }

// The steps from `from` along one axis: away from the corner first (to
// smaller numbers), then the other way, as long as the dialog stays within
// low..high.
QList<int> steps(int from, int length, int low, int high)
{
    QList<int> out;
    for (int v = from; v >= low; v -= length + gap)
        out << v;
    for (int v = from + length + gap; v + length - 1 <= high; v += length + gap)
        out << v;
    return out;
}
} // namespace

QPoint lightDialogPlace(QPoint corner, const QList<QRect>& open, QSize size, const QRect& screen)
{
    const QPoint first = onScreen(corner - QPoint(size.width() - 1, size.height() - 1), size, screen);
    const auto free = [&](QPoint at) {
        const QRect frame(at, size);
        return std::none_of(open.begin(), open.end(), [&](const QRect& r) { return r.intersects(frame); });
    };
    // Row by row from the corner's, each row from the corner outwards.
    for (const int y : steps(first.y(), size.height(), screen.top(), screen.bottom()))
        for (const int x : steps(first.x(), size.width(), screen.left(), screen.right()))
            if (free(QPoint(x, y)))
                return QPoint(x, y);
    // No room left: a step down and right from the one opened last.
    if (open.isEmpty())
        return first;
    return onScreen(open.last().topLeft() + QPoint(cascade, cascade), size, screen);
}
