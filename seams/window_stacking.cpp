#include "window_stacking.h"

#include "keyboard_keeper.h"
#include "window_manager_mark.h"
#include "x11_calls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#ifdef ZR_X11_CALLS
#include <cstring>
#define ZR_X11_STACKING 1
#endif

#ifdef ZR_X11_STACKING
namespace {

using namespace x11;

// Asks the window manager to show `window` again when it keeps it
// minimised (iconic): mapping an iconic window asks for its normal state.
void showIfIconic(const QWindow* window)
{
    if (markedIconic(window)) {
        xcb_map_window(connection(), xcb_window_t(window->winId()));
        xcb_flush(connection());
    }
}

void setTransientFor(const QWindow* window, xcb_window_t parent)
{
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), XCB_ATOM_WM_TRANSIENT_FOR,
        XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(connection());
}

// KWin keeps a window transient for the whole group above only the group's
// windows mapped before it (the visualisation window, opened later, stands
// above it and hides it while active), never above a group transient
// mapped after it (a click does not raise it), and reorders the siblings
// transient for one window whenever one of them is raised (it raises that
// window first): under KWin the tools stand as a chain instead.
// The name the running window manager gives itself; empty: none.
QByteArray windowManagerName()
{
    const QByteArray check = property(rootWindow(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < 4)
        return QByteArray();
    xcb_window_t wm = 0;
    memcpy(&wm, check.constData(), sizeof wm);
    return property(wm, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
}

bool underKWin() { return windowManagerName() == "KWin"; }

// Metacity, marco ("Metacity (Marco)"), mutter and GNOME Shell: they lift
// a window transient for the whole group to the highest layer of any
// window in the group.
bool liftsGroupTransients()
{
    const QByteArray name = windowManagerName();
    return name.startsWith("Metacity") || name == "Mutter" || name.startsWith("GNOME Shell");
}

// Raises a tool window once the window manager shows it: metacity, mutter
// and marco put a utility window they do not give the focus just below the
// focused window, beneath the tools open before it, but honour a raise
// asked for while a window of the program has the focus.
class RaiseWhenShown : public QObject
{
public:
    static void watch(QWindow* window)
    {
        static auto* raiser = new RaiseWhenShown(qGuiApp);
        window->installEventFilter(raiser);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWindow*>(watched);
        if (window && event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            window->raise();
        }
        return false;
    }

private:
    using QObject::QObject;
};

// The tools under KWin: one chain of transients above the program window
// in front, the lowest tool transient for that window, each other one for
// the tool just below it. KWin keeps each above the window it is transient
// for, so the chain stands in its order whatever KWin raises, and shows a
// utility window while the window it belongs to (by transiency) is active.
// The chain follows the program window brought to the front, and a tool
// clicked (into it, or on its title bar or border) goes on top of it: KWin
// raises a tool whose title bar is clicked, but keeps the tools transient
// for it above it.
class ToolChain : public QObject
{
public:
    static ToolChain& instance()
    {
        static auto* chain = new ToolChain(qGuiApp);
        return *chain;
    }

    // A tool shown: on top of the chain.
    void add(QWindow* tool, QWidget* opener)
    {
        if (!front()) {
            // The first tool: the program window the person acts in, or
            // the one the tool was opened from.
            QWindow* focused = QGuiApplication::focusWindow();
            setFront(isProgramWindow(focused) ? focused : opener ? opener->window()->windowHandle() : nullptr);
        }
        remove(tool);
        tools << tool;
        connect(tool, &QWindow::visibleChanged, this, &ToolChain::toolHidden, Qt::UniqueConnection);
        tool->removeEventFilter(this);
        tool->installEventFilter(this);
        link(tools.size() - 1);
    }

protected:
    // A tool clicked (it takes no keyboard, so only its press tells): on
    // top of the chain.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            toTop(qobject_cast<QWindow*>(watched));
        return false;
    }

private:
    explicit ToolChain(QObject* parent)
        : QObject(parent)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ToolChain::focused);
        // A press on a tool's title bar or border, which KWin keeps to
        // itself: the keeper of the keyboard hears of every press.
        connect(&KeyboardKeeper::instance(), &KeyboardKeeper::framePressed, this, &ToolChain::framePressed);
    }

    void framePressed(QWindow* window)
    {
        if (tools.contains(window))
            toTop(window);
    }

    // `tool` on top of the chain. The one above it takes its place first,
    // so that the chain never loops.
    void toTop(QWindow* tool)
    {
        tools.removeAll(nullptr);
        const qsizetype at = tools.indexOf(tool);
        if (at >= 0 && at < tools.size() - 1) {
            tools.removeAt(at);
            link(at);
            tools << tool;
            link(tools.size() - 1);
        }
    }

    // The main window and the visualisation window: neither tools, dialogs
    // nor menus.
    static bool isProgramWindow(const QWindow* w)
    {
        return w && w->isTopLevel() && w->type() == Qt::Window && w->isVisible();
    }

    QWindow* front() const { return fronts.isEmpty() ? nullptr : fronts.last().data(); }

    void setFront(QWindow* w)
    {
        if (!w)
            return;
        fronts.removeAll(nullptr);
        fronts.removeAll(w);
        fronts << w;
        // Told before it is unmapped, so that no tool stands transient for
        // a window that is gone.
        connect(w, &QWindow::visibleChanged, this, &ToolChain::frontHidden, Qt::UniqueConnection);
        connect(w, &QWindow::windowStateChanged, this, &ToolChain::frontMinimised, Qt::UniqueConnection);
    }

    // KWin minimises a window's transients with it, the chain whole, and
    // brings back only those still transient for it when it comes back:
    // the chain, moved meanwhile to the other program window, would stay
    // minimised. So the chain leaves a window as it is minimised, for the
    // program window still in sight, and is shown again there.
    void frontMinimised(Qt::WindowState state)
    {
        auto* w = qobject_cast<QWindow*>(sender());
        if (!w || !(state & Qt::WindowMinimized) || w != front())
            return;
        for (qsizetype i = fronts.size() - 2; i >= 0; --i) {
            QWindow* other = fronts[i];
            if (isProgramWindow(other) && !(other->windowStates() & Qt::WindowMinimized)) {
                setFront(other);
                relinkAndShow();
                return;
            }
        }
    }

    // The chain on the program window in front, each tool in sight.
    void relinkAndShow()
    {
        tools.removeAll(nullptr);
        if (tools.isEmpty())
            return;
        link(0);
        // Shown once KWin has made the new window active and, 200 ms after,
        // let the utility windows of the active one be seen: a tool shown
        // while the one below it is still hidden keeps a minimise button
        // that does nothing.
        QTimer::singleShot(showAfterMs, this, [this] {
            tools.removeAll(nullptr);
            for (const QPointer<QWindow>& tool : std::as_const(tools))
                showIfIconic(tool);
        });
    }

    static constexpr int showAfterMs = 400;

    // A program window brought to the front: the chain follows it, in
    // sight again when it was minimised with the window it stood on.
    void focused(QWindow* w)
    {
        tools.removeAll(nullptr);
        if (isProgramWindow(w) && w != front()) {
            setFront(w);
            relinkAndShow();
        }
    }

    void frontHidden(bool visible)
    {
        auto* w = qobject_cast<QWindow*>(sender());
        if (visible || !w)
            return;
        const bool wasFront = w == front();
        fronts.removeAll(w);
        fronts.removeAll(nullptr);
        if (wasFront && !tools.isEmpty())
            link(0);
    }

    void toolHidden(bool visible)
    {
        auto* w = qobject_cast<QWindow*>(sender());
        if (!visible && w)
            remove(w);
    }

    void remove(QWindow* w)
    {
        tools.removeAll(nullptr);
        const qsizetype at = tools.indexOf(w);
        if (at < 0)
            return;
        tools.removeAt(at);
        if (at < tools.size())
            link(at);
    }

    // Makes tools[i] transient for the window just below it in the chain.
    void link(qsizetype i)
    {
        QWindow* tool = tools.value(i);
        QWindow* below = i > 0 ? tools.value(i - 1).data() : front();
        if (tool && below && tool->handle())
            setTransientFor(tool, xcb_window_t(below->winId()));
    }

    // Bottom to top.
    QList<QPointer<QWindow>> tools;
    // The program windows that were in front, the last one now.
    QList<QPointer<QWindow>> fronts;
};

} // namespace
#endif

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void standAlone(QWidget* window)
{
    if (!window || !window->isWindow() || !onWayland())
        return;
    // The native window exists from here on, with the transient parent Qt
    // gave it; its Wayland surface is made only when it is shown, and asks
    // for the parent it then finds.
    window->winId();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(nullptr);
}

#ifdef ZR_X11_STACKING
namespace {
// The tools transient for the whole group, and the window kept above that
// they stand below meanwhile (see standAboveTools).
class ToolsBelow : public QObject
{
public:
    static ToolsBelow& instance()
    {
        static auto* tools = new ToolsBelow(qGuiApp);
        return *tools;
    }

    // What a tool shown now is transient for.
    xcb_window_t parentFor(QWindow* tool)
    {
        shown.removeAll(nullptr);
        if (!shown.contains(tool))
            shown << tool;
        return parent();
    }

    void hold(QWidget* window)
    {
        release();
        above = window;
        owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
        front = owner;
        window->installEventFilter(this);
        relink();
        following.start(followEveryMs);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the program's own hide: a minimise the window manager undoes
        // comes spontaneous.
        if (watched == above && event->type() == QEvent::Hide && !event->spontaneous())
            release();
        return false;
    }

private:
    explicit ToolsBelow(QObject* parent)
        : QObject(parent)
    {
        connect(&following, &QTimer::timeout, this, &ToolsBelow::followFront);
    }

    xcb_window_t parent() const
    {
        return owner && front && front->windowHandle() ? xcb_window_t(front->winId()) : rootWindow();
    }

    // Meanwhile the tools stand on the program window in front (the main
    // or the visualisation window), above it whichever the person clicks.
    // Read from the X server's stacking: marco does not always give a
    // window clicked meanwhile the keyboard, so the program may not hear
    // of it.
    void followFront()
    {
        if (!owner)
            return;
        xcb_query_tree_reply_t* tree
            = xcb_query_tree_reply(connection(), xcb_query_tree(connection(), rootWindow()), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        const QList<xcb_window_t> order(children, children + xcb_query_tree_children_length(tree));
        std::free(tree);
        QWidget* top = nullptr;
        qsizetype topAt = -1;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->windowType() != Qt::Window || !w->isVisible() || !w->windowHandle() || !w->internalWinId())
                continue;
            const qsizetype at = order.indexOf(x11FrameOf(quint32(w->internalWinId())));
            if (at > topAt) {
                topAt = at;
                top = w;
            }
        }
        // Relinked at most every half second: a window manager that restacks
        // the program's windows as it answers must not be kept at it.
        if (top && top != front && (!relinked.isValid() || relinked.hasExpired(relinkEveryMs))) {
            front = top;
            relinked.start();
            relink();
        }
    }

    static constexpr int followEveryMs = 100;
    static constexpr int relinkEveryMs = 500;

    void release()
    {
        if (above)
            above->removeEventFilter(this);
        following.stop();
        const bool held = owner;
        above = nullptr;
        owner = nullptr;
        front = nullptr;
        if (held)
            relink();
    }

    void relink()
    {
        shown.removeAll(nullptr);
        for (const QPointer<QWindow>& tool : std::as_const(shown))
            if (tool->isVisible() && tool->handle())
                setTransientFor(tool, parent());
    }

    QList<QPointer<QWindow>> shown;
    QPointer<QWidget> above;
    QPointer<QWidget> owner;
    // The program window the tools stand on meanwhile.
    QPointer<QWidget> front;
    QTimer following;
    QElapsedTimer relinked;
};
} // namespace
#endif

void standAboveTools(QWidget* window)
{
#ifdef ZR_X11_STACKING
    if (!window || !window->isWindow() || QGuiApplication::platformName() != QLatin1String("xcb") || !connection()
        || !liftsGroupTransients())
        return;
    ToolsBelow::instance().hold(window);
#else
    (void)window;
#endif
}

void standAboveProgram(QWidget* window)
{
#ifdef ZR_X11_STACKING
    if (!window || !window->isWindow() || !window->isVisible() || !window->windowHandle()
        || QGuiApplication::platformName() != QLatin1String("xcb") || !connection())
        return;
    QWindow* handle = window->windowHandle();
    static const bool chain = underKWin();
    if (chain) {
        ToolChain::instance().add(handle, window->parentWidget());
    } else {
        // Transient for the program's whole window group (Qt puts every
        // window of the program in one): the window managers keep it above
        // every window of the group, in their own order among such windows.
        setTransientFor(handle, ToolsBelow::instance().parentFor(handle));
    }
    RaiseWhenShown::watch(handle);
#else
    (void)window;
#endif
}

#ifdef ZR_X11_STACKING
quint32 x11FrameOf(quint32 window)
{
    for (;;) {
        xcb_query_tree_reply_t* tree
            = xcb_query_tree_reply(connection(), xcb_query_tree(connection(), window), nullptr);
        if (!tree)
            return window;
        const xcb_window_t parent = tree->parent;
        const bool top = parent == tree->root;
        std::free(tree);
        if (top || parent == XCB_WINDOW_NONE)
            return window;
        window = parent;
    }
}
#endif
