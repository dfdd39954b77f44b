#pragma once
// How the window manager stacks a program's windows, read from the X server
// in a test child on the xcb platform, and a person's pointer and task bar
// given through the X server: clicks through its test extension, activation
// and minimise requests as a task bar sends them. Where the build has X's
// client library; the test links libxcb-xtest. GUI thread.

#include "seams/window_stacking.h"
#include "x_windows.h"

#ifdef ZR_X_WINDOWS
#include <QRegion>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <xcb/xtest.h>

namespace xwin {

inline xcb_window_t idOf(const QWidget* w) { return xcb_window_t(w->winId()); }

// Whether the window manager shows `window`: neither iconic nor hidden.
inline bool shown(xcb_window_t window)
{
    const QList<quint32> state = valuesIn(window, atom("WM_STATE"));
    return state.value(0) == 1 && !valuesIn(window, atom("_NET_WM_STATE")).contains(atom("_NET_WM_STATE_HIDDEN"));
}

// The child of the root that holds `window`: the window manager's frame
// around it, or the window itself.
inline xcb_window_t topLevelOf(xcb_window_t window) { return x11FrameOf(window); }

// The managed windows, bottom to top, as the X server stacks their frames:
// not as the window manager announces it (icewm lists its stacking top
// first).
inline QList<quint32> stacking()
{
    xcb_connection_t* c = connection();
    QList<quint32> frames;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, rootWindow()), nullptr);
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            frames << children[i];
    }
    std::free(tree);
    QList<quint32> managed = valuesIn(rootWindow(), atom("_NET_CLIENT_LIST"));
    std::sort(managed.begin(), managed.end(),
        [&](quint32 l, quint32 r) { return frames.indexOf(topLevelOf(l)) < frames.indexOf(topLevelOf(r)); });
    return managed;
}

// A point of `free` (screen pixels, in the window manager's frame of
// `window`) that no other window stands over: the middle of the largest
// such piece. (-1, -1) when there is none.
inline QPoint uncoveredPointIn(QRegion free, const QWidget* window)
{
    const QList<quint32> order = stacking();
    // Not under a panel (icewm's task bar): within the work area.
    const QList<quint32> area = valuesIn(rootWindow(), atom("_NET_WORKAREA"));
    if (area.size() >= 4)
        free &= QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3]));
    for (qsizetype i = order.indexOf(idOf(window->window())) + 1; i > 0 && i < order.size(); ++i)
        free -= screenRect(topLevelOf(order[i]));
    QRect best;
    for (const QRect& r : free)
        if (r.width() * r.height() > best.width() * best.height())
            best = r;
    return best.isEmpty() ? QPoint(-1, -1) : best.center();
}

// A point of `widget` (a window or a widget in one) that no other window
// stands over, away from `avoid` (a stop button): the middle of the
// largest such piece.
inline QPoint uncoveredPoint(const QWidget* widget, const QWidget* avoid = nullptr)
{
    QRegion free(widget->isWindow()
            ? screenRect(idOf(widget))
            : widget->visibleRegion().boundingRect().translated(widget->mapToGlobal(QPoint(0, 0))));
    if (avoid)
        free -= QRect(avoid->mapToGlobal(QPoint(0, 0)), avoid->size());
    return uncoveredPointIn(free, widget);
}

// The wheel turned one notch down, as X gives it: a click of button 5.
const quint8 wheelDown = 5;

// A press and release of `button` (the left one unless given) at `at`, as
// a mouse gives it.
inline void click(QPoint at, quint8 button = 1)
{
    xcb_connection_t* c = connection();
    xcb_test_fake_input(c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, rootWindow(), qint16(at.x()), qint16(at.y()), 0);
    xcb_test_fake_input(c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_test_fake_input(c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
    xcb_flush(c);
}

// A request about `window` to the window manager, as a task bar sends it:
// a client message of `type` with its first two values.
inline void askWindowManager(const QWidget* window, const char* type, quint32 first, quint32 second = 0)
{
    x11::askWindowManager(idOf(window), atom(type), first, second);
}

// Activates `window` for the person (source 2): it activates and raises it.
inline void activate(const QWidget* window) { askWindowManager(window, "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME); }

// Minimises `window` (WM_CHANGE_STATE to IconicState).
inline void minimise(const QWidget* window) { askWindowManager(window, "WM_CHANGE_STATE", 3); }

inline bool iconic(const QWidget* window) { return valuesIn(idOf(window), atom("WM_STATE")).value(0) == 3; }

// The window the window manager names active.
inline xcb_window_t activeWindow() { return valuesIn(rootWindow(), atom("_NET_ACTIVE_WINDOW")).value(0); }

inline QString stackingText(const QList<quint32>& list, const QList<const QWidget*>& named)
{
    QStringList names;
    for (quint32 id : list) {
        QString name = QString::number(id, 16);
        for (const QWidget* w : named)
            if (idOf(w) == id)
                name = w->windowTitle() + (shown(id) ? QString() : QStringLiteral(" (hidden)"));
        names << name;
    }
    return names.join(QStringLiteral(" < "));
}

// Empty when every window of `above` stands above every window of `below`
// in the window manager's stacking, in the order given (bottom to top),
// each of `above` shown; otherwise what stands wrong, with the stacking.
inline QString standsAbove(const QList<const QWidget*>& below, const QList<const QWidget*>& above)
{
    const QList<quint32> list = stacking();
    const QString said = QStringLiteral(": ") + stackingText(list, below + above);
    auto place = [&](const QWidget* w) { return list.indexOf(idOf(w)); };
    qsizetype last = -1;
    for (const QWidget* w : above) {
        const qsizetype at = place(w);
        if (at < 0 || at <= last)
            return w->windowTitle() + QStringLiteral(" out of order") + said;
        if (!shown(idOf(w)))
            return w->windowTitle() + QStringLiteral(" hidden") + said;
        last = at;
        for (const QWidget* b : below)
            if (place(b) < 0 || place(b) > at)
                return w->windowTitle() + QStringLiteral(" below ") + b->windowTitle() + said;
    }
    return QString();
}

} // namespace xwin

#endif
