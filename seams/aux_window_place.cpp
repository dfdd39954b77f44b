#include "seams/aux_window_place.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

namespace {
// The frame the window manager draws around `w`, as far as it is known.
QMargins frameOf(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
}
} // namespace

QRect availableArea(const QWidget* parent)
{
    const QScreen* screen = parent ? parent->window()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), QSize(1 << 20, 1 << 20));
}

QRect insideArea(QRect frame, const QRect& area)
{
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}

void placeAuxWindow(QWidget* window, const QWidget* parent, std::optional<QPoint> wanted)
{
    const QWidget* parentWindow = parent ? parent->window() : nullptr;
    // Before it is shown a window has no frame yet; the window manager
    // will give it one like its parent's.
    const QMargins margins = window->isVisible() || !parentWindow ? frameOf(window) : frameOf(parentWindow);
    const QRect area = availableArea(parent);
    // Too large for the screen: as small as the area, or as it may get.
    const QSize room = area.size().shrunkBy(margins);
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    QRect frame(QPoint(0, 0), size.grownBy(margins));
    if (wanted)
        frame.moveTopLeft(*wanted);
    else if (parentWindow)
        frame.moveCenter(parentWindow->frameGeometry().center());
    else
        frame.moveCenter(area.center());
    frame = insideArea(frame, area);
    // move() places the frame's corner of a window.
    window->move(frame.topLeft());
}
