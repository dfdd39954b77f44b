#include "seams/aux_window_place.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <tuple>

namespace {
// The frame the window manager has drawn around `w`; none when it has not.
QMargins givenFrame(const QWidget* w)
{
    const QRect frame = w->frameGeometry();
    const QRect inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
        frame.bottom() - inner.bottom());
}

// The share of `b` that a frame at `a` covers, in millionths.
qint64 covered(const QRect& a, const QRect& b)
{
    const QRect both = a.intersected(b);
    if (both.isEmpty())
        return 0;
    return qint64(both.width()) * both.height() * 1000000 / (qint64(b.width()) * b.height());
}

// The positions along one axis where how much a frame of `length` covers,
// or how far it stands from another frame, can change: one of its edges
// meets an edge of a frame in `spans`, or of the area; all kept inside
// low..high.
QList<int> breakpoints(int length, const QList<std::pair<int, int>>& spans, int low, int high)
{
    QList<int> out { low, high - length + 1 };
    for (const auto& [first, last] : spans)
        out << first - length << first << last + 1 << last + 1 - length;
    for (int& v : out)
        v = std::max(low, std::min(v, high - length + 1));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// The parts marked to keep in reach, for as long as they live, each with
// how firmly.
QList<std::pair<QPointer<QWidget>, InReach>>& partsInReach()
{
    static QList<std::pair<QPointer<QWidget>, InReach>> parts;
    return parts;
}

// The strip of `top`'s frame above its contents: its title bar, where the
// window manager draws one.
QRect titleBar(const QWidget* top)
{
    const QRect frame = top->frameGeometry();
    const int height = top->geometry().top() - frame.top();
    return height > 0 ? QRect(frame.left(), frame.top(), frame.width(), height) : QRect();
}

// The windows open beside `parentWindow` now (every visible top-level
// window of the program but those two, menus and tips) with what a person
// must keep reaching of them and of the parent.
struct OpenWindows
{
    QList<QRect> frames;
    QList<QRect> firstInReach;
    QList<QRect> inReach;
    // What is left in reach where the screen has room for it, and the
    // frames of the windows of the same type as the window placed (the
    // monitoring windows among themselves), which a click on one stacks
    // over the others in any order.
    RoomFor roomFor;
};

// The part of `part` that shows, in global coordinates; none when it is
// hidden. Only what shows of it: a part may be scrolled partly out of view.
QRect shownPart(const QWidget* part)
{
    const QRect shown = part->visibleRegion().boundingRect();
    return shown.isEmpty() ? QRect() : shown.translated(part->mapToGlobal(QPoint(0, 0)));
}

// The span `first`..`last` of a part in a view scrolled by `bar`, swept
// over the bar's whole range: scrolled on, what the view shows moves back
// (forth where `reversed`, as a right-to-left view's horizontal bar).
std::pair<int, int> swept(int first, int last, const QScrollBar* bar, bool reversed)
{
    const int back = bar->value() - bar->minimum();
    const int on = bar->maximum() - bar->value();
    return reversed ? std::pair(first - back, last + on) : std::pair(first - on, last + back);
}

// Where `part` stands for a person to reach, in global coordinates; none
// when it is hidden. In a view that scrolls it, wherever the view is
// scrolled to: a part scrolled out of sight is reached by scrolling it
// back, where it then stands, so what the view passes it through counts,
// not only what shows of it now.
QRect reachedPart(const QWidget* part)
{
    if (!part->isVisible())
        return QRect();
    QRect reached(part->mapToGlobal(QPoint(0, 0)), part->size());
    for (const QWidget* w = part->parentWidget(); w && !reached.isEmpty(); w = w->parentWidget()) {
        const auto* view = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
        if (view && view->viewport() == w) {
            const auto [top, bottom] = swept(reached.top(), reached.bottom(), view->verticalScrollBar(), false);
            const auto [left, right]
                = swept(reached.left(), reached.right(), view->horizontalScrollBar(), view->isRightToLeft());
            reached.setCoords(left, top, right, bottom);
        }
        reached &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
        if (w->isWindow())
            break;
    }
    return reached;
}

// `part`, and where it is the tab bar of pages, the tab bars of the page it
// shows, at every depth: a person goes from page to page by those as well.
QList<const QWidget*> withPageTabs(const QWidget* part)
{
    QList<const QWidget*> parts { part };
    const auto* pages = qobject_cast<const QTabWidget*>(part->parentWidget());
    if (pages && pages->tabBar() == part && pages->currentWidget())
        for (const QTabBar* tabs : pages->currentWidget()->findChildren<QTabBar*>())
            if (tabs->isVisible())
                parts << tabs;
    return parts;
}

OpenWindows openWindows(const QWidget* window, const QWidget* parentWindow)
{
    OpenWindows open;
    QList<const QWidget*> reached;
    if (parentWindow)
        reached << parentWindow;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top == window || top == parentWindow || !top->isVisible() || top->isMinimized())
            continue;
        const Qt::WindowType type = top->windowType();
        if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop)
            continue;
        open.frames << top->frameGeometry();
        if (type == window->windowType())
            open.roomFor.peers << top->frameGeometry();
        reached << top;
    }
    // Each window's title bar, down over the parts always kept along the top
    // of its contents (the menus, a stop button): one strip across its
    // frame, the frame's edges beside those parts with it.
    QList<QRect> tops;
    for (const QWidget* top : reached) {
        const QRect bar = titleBar(top);
        tops << (bar.isEmpty() ? QRect(top->frameGeometry().topLeft(), QSize(top->frameGeometry().width(), 0)) : bar);
    }
    auto& parts = partsInReach();
    parts.removeIf([](const auto& p) { return p.first.isNull(); });
    for (const auto& [part, how] : std::as_const(parts)) {
        const QWidget* top = part->window();
        if (!reached.contains(top))
            continue;
        for (const QWidget* kept : withPageTabs(part)) {
            const QRect where = reachedPart(kept);
            if (where.isEmpty())
                continue;
            if (how == InReach::whereRoom) {
                open.roomFor.parts << where;
                continue;
            }
            (how == InReach::first ? open.firstInReach : open.inReach) << where;
            QRect& strip = tops[reached.indexOf(top)];
            if (where.top() == top->geometry().top())
                strip.setBottom(std::max(strip.bottom(), where.bottom()));
        }
    }
    for (const QRect& strip : std::as_const(tops))
        if (!strip.isEmpty())
            open.inReach << strip;
    return open;
}

// The group a control sits in: the nearest group box holding it (or the
// control itself when it is one), whose other controls go with it; a
// control in none stands alone.
const QWidget* groupOf(const QWidget* control)
{
    for (const QWidget* w = control; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QGroupBox*>(w))
            return w;
    return control;
}

// The main window as it was built, and the view its form scrolls in.
struct MainFit
{
    QSize wanted; // the size at which the form shows whole
    QSize maximum; // the window's as built
    QPointer<const QAbstractScrollArea> view;
};

// The width the view's vertical scroll bar takes from what it shows.
int verticalBarRoom(const QAbstractScrollArea* view)
{
    int room = view->verticalScrollBar()->sizeHint().width();
    // Some styles draw the frame between the view and its bars, a space apart.
    if (view->style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, view))
        room += view->style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, view);
    return room;
}

// The main window at its built size or as it fits, so that with its frame
// it fits the available area. Where the window manager puts it is its own
// choice; only a window that would stand out of the area is put inside it.
void fitInArea(QWidget* window, const MainFit& fit, const QMargins& margins)
{
    const QRect area = availableArea(window);
    const int bar = fit.view ? verticalBarRoom(fit.view) : 0;
    const QSize size = mainWindowSize(fit.wanted, window->minimumSize(), bar, margins, area);
    // Wider than built only by the scroll bar, while the form scrolls.
    QSize maximum(std::max(fit.maximum.width(), size.width()), fit.maximum.height());
    // A Wayland compositor holds the window, with the frame Qt draws on it
    // itself, to the maximum size the window names, which Qt gives as its
    // contents' (mutter does: the window came that much narrower than its
    // form, which scrolled sideways): the frame is added.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        maximum = maximum.grownBy(margins);
    window->setMaximumSize(maximum);
    if (size != window->size())
        window->resize(size);
    const QRect frame(window->pos(), size.grownBy(margins));
    if (!area.contains(frame))
        window->move(insideArea(frame, area).topLeft());
}

// Keeps the main window inside the available area once the window manager
// has given it its frame, which the first fitting could only estimate.
class FrameWatch : public QObject
{
public:
    FrameWatch(QWidget* window, const MainFit& fit)
        : QObject(window)
        , window(window)
        , fit(fit)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A window manager frames the window after it is shown and then
        // moves it; a window system that frames it at once has done so by
        // the time it shows.
        const QEvent::Type type = event->type();
        if (watched != window || (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
            || !window->isVisible())
            return false;
        const QMargins margins = givenFrame(window);
        if (margins.isNull())
            return false; // not framed yet (or never: no window manager)
        // Once only: whatever the user does with the window later is theirs.
        window->removeEventFilter(this);
        deleteLater();
        if (!window->isMaximized() && !window->isFullScreen())
            fitInArea(window, fit, margins);
        return false;
    }

private:
    QWidget* window;
    MainFit fit;
};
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

QMargins windowFrame(const QWidget* window)
{
    if (window->isVisible() || window->windowFlags().testFlag(Qt::FramelessWindowHint)
        || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
        return givenFrame(window);
    // Not shown yet: a title bar and borders as the style draws them for
    // a window inside a window, the nearest guess there is.
    const QStyle* style = window->style();
    const int title = style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
    return QMargins(border, title + border, border, border);
}

QSize sizeInArea(QSize size, QSize minimum, const QMargins& margins, const QRect& area)
{
    return size.boundedTo(area.size().shrunkBy(margins)).expandedTo(minimum);
}

void keepInReach(QWidget* part, InReach how)
{
    for (const auto& p : std::as_const(partsInReach()))
        if (p.first == part)
            return;
    partsInReach() << std::pair(QPointer<QWidget>(part), how);
}

QRect besidePlace(QSize size, const QRect& parentFrame, const QList<QRect>& others, const QList<QRect>& inReach,
    const QRect& opener, const QRect& area, int shortest, const RoomFor& roomFor, const QList<QRect>& firstInReach)
{
    const QList<QRect> reached = [&] {
        QList<QRect> all = firstInReach + inReach + roomFor.parts;
        if (!opener.isEmpty())
            all << opener;
        return all;
    }();
    QList<std::pair<int, int>> columns { { parentFrame.left(), parentFrame.right() } };
    QList<std::pair<int, int>> rows { { parentFrame.top(), parentFrame.bottom() } };
    for (const QList<QRect>* rects : { &others, &reached })
        for (const QRect& r : *rects) {
            columns << std::pair(r.left(), r.right());
            rows << std::pair(r.top(), r.bottom());
        }
    // How much a frame covers changes only where one of its edges meets an
    // edge of another frame: the least is found at one of those places.
    const QList<int> xs = breakpoints(size.width(), columns, area.left(), area.right());
    QList<int> ys = breakpoints(size.height(), rows, area.top(), area.bottom());
    // A shorter frame may also stand lower, its bottom on the area's.
    if (shortest < size.height()) {
        ys << breakpoints(shortest, rows, area.top(), area.bottom());
        std::sort(ys.begin(), ys.end());
        ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    }
    using Cost = std::tuple<qint64, qint64, qint64, qint64, int, qint64, qint64, int, int>;
    QRect best;
    Cost bestCost;
    // Weighs `frame` against the best so far; whether it covers any of
    // what is in reach.
    const auto consider = [&](const QRect& frame) {
        // What the person works the controller with goes before any title
        // bar: a window that cannot stand clear of both covers the page or
        // another window's body.
        qint64 first = 0;
        for (const QRect& r : firstInReach)
            first += covered(frame, r);
        qint64 reach = 0;
        for (const QRect& r : inReach)
            reach += covered(frame, r);
        // Then, where there is room (after the opener's group, which the
        // person works with just now): its own title bar clear of its
        // peers' frames (a click on one stacks it over this one) and the
        // parts kept where room is.
        qint64 room = 0;
        for (const QRect& r : roomFor.parts)
            room += covered(frame, r);
        if (roomFor.titleHeight > 0) {
            const QRect title(frame.topLeft(), QSize(frame.width(), roomFor.titleHeight));
            for (const QRect& r : roomFor.peers)
                room += covered(r, title);
        }
        // The opener's group yields to what is always in reach: where there
        // is no place for both, its buttons have done their work.
        const qint64 openerReach = opener.isEmpty() ? 0 : covered(frame, opener);
        qint64 cost = covered(frame, parentFrame);
        for (const QRect& r : others)
            cost += covered(frame, r);
        // Against one of the other windows (or over it), so that they
        // stand together; with none, against the parent or over it. Then
        // as high as it goes: the next window finds the room below, and
        // title bars stand one under the other. Further right at last:
        // beside the main window, its operation panel's side.
        const auto gap = [&frame](const QRect& r) {
            return qint64(std::max({ 0, r.left() - frame.right() - 1, frame.left() - r.right() - 1 })
                + std::max({ 0, r.top() - frame.bottom() - 1, frame.top() - r.bottom() - 1 }));
        };
        qint64 distance = others.isEmpty() ? gap(parentFrame) : gap(others[0]);
        for (const QRect& r : others)
            distance = std::min(distance, gap(r));
        const Cost here(first, reach, openerReach, room, size.height() - frame.height(), cost, distance, frame.top(),
            -frame.left());
        if (best.isNull() || here < bestCost) {
            best = frame;
            bestCost = here;
        }
        return first + reach + room + openerReach > 0;
    };
    for (const int y : std::as_const(ys)) {
        const int tallest = std::min(size.height(), area.bottom() + 1 - y);
        if (tallest < shortest)
            continue;
        for (const int x : xs) {
            const QRect frame(x, y, size.width(), tallest);
            if (!consider(frame))
                continue;
            // Shorter, its bottom just above a part it would cover: what it
            // covers changes only there.
            for (const QRect& r : reached) {
                const int height = r.top() - y;
                if (height >= shortest && height < tallest && frame.intersects(r))
                    consider(QRect(x, y, size.width(), height));
            }
        }
    }
    return best;
}

namespace {
void place(
    QWidget* window, const QWidget* parent, AuxPlace how, std::optional<QPoint> wanted, const QWidget* opener = nullptr)
{
    const QWidget* parentWindow = parent ? parent->window() : nullptr;
    // Before it is shown a window has no frame yet; the window manager
    // will give it one like its parent's.
    const QMargins margins = window->isVisible() || !parentWindow ? windowFrame(window) : windowFrame(parentWindow);
    const QRect area = availableArea(parent);
    // Too large for the screen: as small as the area, or as it may get.
    const QSize size = sizeInArea(window->size(), window->minimumSize(), margins, area);
    if (size != window->size())
        window->resize(size);
    QRect frame(QPoint(0, 0), size.grownBy(margins));
    if (wanted)
        frame.moveTopLeft(*wanted);
    else if (!parentWindow)
        frame.moveCenter(area.center());
    else if (how == AuxPlace::over)
        frame.moveCenter(parentWindow->frameGeometry().center());
    else {
        OpenWindows open = openWindows(window, parentWindow);
        // A window of the program opened maximised (the visualisation
        // window) has its title bar, with its buttons, along the top of the
        // area, and a window open before it stays where it stands as it
        // opens: that strip, as tall as the parent's title bar, is left
        // where there is room.
        if (const int title = parentWindow->geometry().top() - parentWindow->frameGeometry().top(); title > 0)
            open.roomFor.parts << QRect(area.topLeft(), QSize(area.width(), title));
        open.roomFor.titleHeight = margins.top();
        // For this opening only: what the person worked with just now.
        const QRect group = opener ? shownPart(groupOf(opener)) : QRect();
        // Made shorter where that leaves more in reach, as far as it may be
        // and still shows half of what it shows, and its contents whole.
        const int frameHeight = margins.top() + margins.bottom();
        const int shortest = frameHeight
            + std::min(size.height(),
                std::max({ window->minimumHeight(), window->minimumSizeHint().height(), size.height() / 2 }));
        frame = besidePlace(frame.size(), parentWindow->frameGeometry(), open.frames, open.inReach, group, area,
            shortest, open.roomFor, open.firstInReach);
        if (frame.height() != size.height() + frameHeight)
            window->resize(size.width(), frame.height() - frameHeight);
    }
    frame = insideArea(frame, area);
    // move() places the frame's corner of a window.
    window->move(frame.topLeft());
}
} // namespace

void placeAuxWindow(QWidget* window, const QWidget* parent, AuxPlace how, const QWidget* opener)
{
    place(window, parent, how, std::nullopt, opener);
}

void placeAuxWindow(QWidget* window, const QWidget* parent, QPoint wanted)
{
    place(window, parent, AuxPlace::over, wanted);
}

QSize mainWindowSize(QSize wanted, QSize minimum, int bar, const QMargins& margins, const QRect& area)
{
    QSize size = sizeInArea(wanted, minimum, margins, area);
    if (size.height() < wanted.height())
        size.setWidth(sizeInArea(QSize(wanted.width() + bar, size.height()), minimum, margins, area).width());
    return size;
}

void fitMainWindow(QWidget* window, const QAbstractScrollArea* view)
{
    const MainFit fit { window->size(), window->maximumSize(), view };
    fitInArea(window, fit, windowFrame(window));
    new FrameWatch(window, fit);
}
