#include "window_stacking.h"

#include "stray_keys.h"
#include "window_manager_mark.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if defined(ZR_XCB) && QT_CONFIG(xcb)
#include "x11_link.h"
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#define ZR_X11_STACKING 1
#endif

#ifdef ZR_X11_STACKING
namespace {

using x11link::atom;
using x11link::connection;
using x11link::rootWindow;

QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(connection(), xcb_get_property(connection(), 0, window, name, type, 0, 1024), nullptr);
    QByteArray value;
    if (reply)
        value
            = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return value;
}

// Asks the window manager to show `window` again when it keeps it
// minimised (iconic): mapping an iconic window asks for its normal state.
void showIfIconic(const QWindow* window)
{
    if (markedIconic(window)) {
        xcb_map_window(connection(), xcb_window_t(window->winId()));
        xcb_flush(connection());
    }
}

// Takes WM_TAKE_FOCUS out of the protocols Qt announces for `window`:
// with its input hint false the window is then one that never takes the
// keyboard. A window that offers WM_TAKE_FOCUS says it takes the keyboard
// itself when asked, so window managers still ask it and name it active,
// and the keyboard leaves the window the person types in.
void refuseTakeFocus(xcb_window_t window)
{
    const xcb_atom_t protocols = atom("WM_PROTOCOLS");
    const xcb_atom_t takeFocus = atom("WM_TAKE_FOCUS");
    const QByteArray value = property(window, protocols, XCB_ATOM_ATOM);
    QList<xcb_atom_t> kept;
    for (qsizetype at = 0; at + qsizetype(sizeof(xcb_atom_t)) <= value.size(); at += sizeof(xcb_atom_t)) {
        xcb_atom_t a = XCB_ATOM_NONE;
        memcpy(&a, value.constData() + at, sizeof a);
        if (a != takeFocus)
            kept << a;
    }
    if (qsizetype(kept.size() * sizeof(xcb_atom_t)) == value.size())
        return;
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, protocols, XCB_ATOM_ATOM, 32, quint32(kept.size()),
        kept.constData());
    xcb_flush(connection());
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
class ToolChain : public QObject, public QAbstractNativeEventFilter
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

    // A press on a tool's title bar or border, which KWin keeps to itself:
    // the X server tells every client that asks of each press (a raw
    // press of its input extension), and the pointer's place says whose
    // frame it came on.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || tools.isEmpty() || !inputExtension)
            return false;
        const auto* event = static_cast<const xcb_ge_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC || event->extension != inputExtension
            || event->event_type != rawButtonPress)
            return false;
        xcb_query_pointer_reply_t* pointer
            = xcb_query_pointer_reply(connection(), xcb_query_pointer(connection(), rootWindow()), nullptr);
        if (!pointer)
            return false;
        const QPoint at(pointer->root_x, pointer->root_y);
        const xcb_window_t frame = pointer->child;
        std::free(pointer);
        tools.removeAll(nullptr);
        for (const QPointer<QWindow>& tool : std::as_const(tools)) {
            // A press inside the tool itself is told by Qt.
            if (x11FrameOf(xcb_window_t(tool->winId())) == frame && !tool->geometry().contains(at)) {
                toTop(tool);
                break;
            }
        }
        return false;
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
        watchFramePresses();
    }

    // The X input extension's raw button press (XI 2.1), asked for on the
    // root window for every master device.
    static constexpr quint16 rawButtonPress = 15;

    void watchFramePresses()
    {
        static xcb_extension_t extension = { "XInputExtension", 0 };
        const xcb_query_extension_reply_t* data = xcb_get_extension_data(connection(), &extension);
        if (!data || !data->present)
            return;
        inputExtension = data->major_opcode;
        // XISelectEvents: the root, one mask for all master devices (1),
        // one word long, with the raw press's bit. Qt has agreed on a
        // version of the extension (2.2 or later) for this connection.
        // xcb fills in the opcodes and the length.
        struct
        {
            quint8 major = 0;
            quint8 minor = 0;
            quint16 length = 0;
            xcb_window_t window = 0;
            quint16 maskCount = 1;
            quint16 pad = 0;
            quint16 device = 1;
            quint16 maskWords = 1;
            quint32 mask = 1u << rawButtonPress;
        } select;
        select.window = rootWindow();
        iovec parts[3] = { { nullptr, 0 }, { nullptr, 0 }, { &select, sizeof select } };
        const xcb_protocol_request_t request = { 1, &extension, 46, 1 };
        xcb_send_request(connection(), 0, parts + 2, &request);
        xcb_flush(connection());
        qGuiApp->installNativeEventFilter(this);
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
    // The X input extension's number in this connection's events; 0: none.
    quint8 inputExtension = 0;
    // The program windows that were in front, the last one now.
    QList<QPointer<QWindow>> fronts;
};

// Whether the X server's keyboard focus is in `window`.
bool holdsKeyboard(const QWidget* window)
{
    xcb_get_input_focus_reply_t* focus
        = xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr);
    const bool held = focus && window && window->windowHandle() && focus->focus == xcb_window_t(window->winId());
    std::free(focus);
    return held;
}

// Puts the X server's keyboard focus straight into the program's `window`:
// the keys typed from then on reach it, whenever the window manager gets to
// hear of it. False when the window may not have it (hidden, minimised) or
// the server did not give it.
bool takeKeyboardInto(QWidget* window)
{
    if (!window || !window->isVisible() || window->isMinimized() || markedIconic(window->windowHandle()))
        return false;
    xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_PARENT, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
    return holdsKeyboard(window);
}

// Mutter, metacity and marco give a window that takes no keyboard the
// keyboard all the same when it is clicked (its frame takes it, for their
// own keys): the keys typed next would reach its button, and nothing once
// it closes. The click hands the keyboard straight back to the program
// window the person worked in, as the press comes (the window manager has
// moved it by then) and again as the button comes up; a request to the
// window manager alone leaves the keys typed until it is handled to go
// astray. The keys the X server gave such a window before that (typed as
// the click came, and read maybe only once the window has closed) go to
// the window the person worked in. GUI thread.
class KeyboardAfterClick : public QObject, public QAbstractNativeEventFilter
{
public:
    static KeyboardAfterClick& instance()
    {
        static auto* keeper = new KeyboardAfterClick(qGuiApp);
        return *keeper;
    }

    void watch(QWindow* window)
    {
        window->removeEventFilter(this);
        window->installEventFilter(this);
        // Kept after the window goes: its keys may still be on their way.
        // The X server never hands the number out again to this program.
        noKeyboard.insert(xcb_window_t(window->winId()));
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t" || noKeyboard.isEmpty())
            return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        const quint8 kind = event->response_type & 0x7f;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE)
            return false;
        // A key release has the press's layout.
        auto* key = reinterpret_cast<xcb_key_press_event_t*>(event);
        if (noKeyboard.contains(key->event) && worked && worked->isVisible() && worked->windowHandle())
            key->event = xcb_window_t(worked->winId());
        return false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const bool click = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
        if (click && worked && !holdsKeyboard(worked) && !takeKeyboardInto(worked))
            giveKeyboardBack(worked, worked->focusWidget());
        return false;
    }

private:
    explicit KeyboardAfterClick(QObject* parent)
        : QObject(parent)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
            if (QWidget* active = QApplication::activeWindow())
                worked = active;
        });
        worked = QApplication::activeWindow();
        qGuiApp->installNativeEventFilter(this);
    }

    // The window the person last worked in.
    QPointer<QWidget> worked;
    // The native windows that take no keyboard.
    QSet<xcb_window_t> noKeyboard;
};

} // namespace
#endif

void giveKeyboardBack(QWidget* window, QWidget* field)
{
    // A window the person minimised meanwhile stays where it went.
    if (!window || !window->isVisible() || window->isMinimized() || markedIconic(window->windowHandle()))
        return;
    // Asked even when Qt still counts the window active: the window manager
    // may not have given the keyboard anywhere yet.
    window->activateWindow();
    if (field && field->window() == window && field->isVisible() && field->isEnabled())
        field->setFocus(Qt::ActiveWindowFocusReason);
}

#ifdef ZR_X11_STACKING
namespace {
// Takes WM_TAKE_FOCUS off a window as its native window is made, before it
// is mapped: making the native window any earlier (winId()) would have Qt
// take a position given before the first show as the client's, not the
// frame's, and the placement would miss by the frame.
class NoKeyboardOnCreation : public QObject
{
public:
    static NoKeyboardOnCreation& instance()
    {
        static auto* watch = new NoKeyboardOnCreation(qGuiApp);
        return *watch;
    }

    void apply(QWidget* window)
    {
        refuseTakeFocus(xcb_window_t(window->winId()));
        KeyboardAfterClick::instance().watch(window->windowHandle());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window && event->type() == QEvent::WinIdChange && window->testAttribute(Qt::WA_WState_Created)) {
            window->removeEventFilter(this);
            apply(window);
        }
        return false;
    }

private:
    using QObject::QObject;
};
} // namespace
#endif

void takeNoKeyboard(QWidget* window)
{
    if (!window || !window->isWindow())
        return;
    if (!(window->windowFlags() & Qt::WindowDoesNotAcceptFocus))
        window->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Where it gets the keyboard all the same (a Wayland compositor gives
    // it as the window shows), the keys go where the person works.
    passOnStrayKeys(window);
#ifdef ZR_X11_STACKING
    if (QGuiApplication::platformName() == QLatin1String("xcb") && connection()) {
        if (window->testAttribute(Qt::WA_WState_Created))
            NoKeyboardOnCreation::instance().apply(window);
        else
            window->installEventFilter(&NoKeyboardOnCreation::instance());
    }
#endif
}

void standAlone(QWidget* window)
{
    // "wayland", or a variant named after it ("wayland-egl").
    if (!window || !window->isWindow() || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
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
