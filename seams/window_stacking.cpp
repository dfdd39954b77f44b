#include "window_stacking.h"

#include "window_manager_mark.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#if defined(ZR_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#define ZR_X11_STACKING 1
#endif

#ifdef ZR_X11_STACKING
namespace {

xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

xcb_atom_t atom(const char* name)
{
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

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

// Asks the window manager to give `window` the keyboard on the person's
// behalf (source 2, the current time), as a task bar does. Qt's own request
// carries the last time Qt heard from the X server: on a busy machine that
// is older than the person's last action the window manager counts, and
// marco then refuses it as focus stealing, however often it is asked.
void activateForPerson(const QWindow* window)
{
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2;
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection(), 0, rootWindow(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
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
bool underKWin()
{
    const QByteArray check = property(rootWindow(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() < 4)
        return false;
    xcb_window_t wm = 0;
    memcpy(&wm, check.constData(), sizeof wm);
    return property(wm, atom("_NET_WM_NAME"), atom("UTF8_STRING")) == "KWin";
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
// clicked (given the focus) goes on top of it.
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
        link(tools.size() - 1);
    }

private:
    explicit ToolChain(QObject* parent)
        : QObject(parent)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ToolChain::focused);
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

    void focused(QWindow* w)
    {
        tools.removeAll(nullptr);
        if (isProgramWindow(w) && w != front()) {
            // Brought to the front: the chain follows it, in sight again
            // when it was minimised with the window it stood on.
            setFront(w);
            relinkAndShow();
            return;
        }
        const qsizetype at = tools.indexOf(w);
        if (at < 0 || at == tools.size() - 1)
            return;
        // A tool clicked: on top of the chain. The one above it takes its
        // place first, so that the chain never loops.
        tools.removeAt(at);
        link(at);
        tools << w;
        link(tools.size() - 1);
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

namespace {

// Keeps the keyboard with the program windows: a monitoring window takes it
// only when the person clicks into it. Window managers hand it to the
// window on top, a monitoring window, on their own: metacity and marco on a
// minimise (a key then reaches nothing, and Alt+Tab takes two steps back),
// marco when a box closes, a moment after the program gave the keyboard
// back, icewm and xfwm4 to a window as it opens. GUI thread.
class KeyboardKeeper : public QObject
{
public:
    static KeyboardKeeper& instance()
    {
        static auto* keeper = new KeyboardKeeper(qGuiApp);
        return *keeper;
    }

    void watch(QWindow* tool)
    {
        tools.removeAll(nullptr);
        if (tools.contains(tool))
            return;
        tools << tool;
        tool->installEventFilter(this);
    }

    // For a moment the keyboard goes back to `window` and `field` when the
    // window manager gives it to a monitoring window on its own.
    bool guard(QWidget* window, QWidget* field)
    {
        if (!window || !window->isVisible() || window->isMinimized())
            return false;
        keptWindow = window;
        keptField = field;
        clicked.clear();
        sinceGuard.start();
        // The window manager's choice may reach Qt late, or only as the
        // window it names active: looked at a few times while the guard
        // lasts.
        for (int at = clickMs; at < guardMs; at *= 2)
            QTimer::singleShot(at, this, &KeyboardKeeper::guardCheck);
        return true;
    }

    void giveBack(QWidget* window, QWidget* field)
    {
        if (guard(window, field))
            restore();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            clicked = qobject_cast<QWindow*>(watched);
        return false;
    }

private:
    explicit KeyboardKeeper(QObject* parent)
        : QObject(parent)
    {
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &KeyboardKeeper::focused);
        if (QWindow* w = QGuiApplication::focusWindow())
            focused(w);
    }

    static bool isProgramWindow(const QWindow* w) { return w && w->isTopLevel() && w->type() == Qt::Window; }

    // Whether a monitoring window has the keyboard: as Qt was told, or as
    // the window manager names it (marco names it active before Qt is
    // told, or without Qt being told).
    bool toolActive() const
    {
        if (tools.contains(QGuiApplication::focusWindow()))
            return true;
#ifdef ZR_X11_STACKING
        if (QGuiApplication::platformName() == QLatin1String("xcb") && connection()) {
            const QByteArray active = ::property(rootWindow(), atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
            xcb_window_t id = 0;
            if (active.size() >= 4)
                memcpy(&id, active.constData(), sizeof id);
            for (const QPointer<QWindow>& tool : tools)
                if (id && tool && tool->handle() && xcb_window_t(tool->winId()) == id)
                    return true;
        }
#endif
        return false;
    }
    static bool inSight(const QWindow* w) { return w && w->isVisible() && !(w->windowStates() & Qt::WindowMinimized); }

    // Whether the window the keyboard is kept for is minimised: the person
    // moved away from it (a task bar's minimise), and the window manager
    // rightly hands the keyboard on. Asking to activate it then would bring
    // it back. Read from the X server too: the window manager names a
    // monitoring window active before Qt learns of the minimise.
    bool keptMinimised() const
    {
        return !keptWindow || keptWindow->isMinimized() || markedIconic(keptWindow->windowHandle());
    }

    void restore()
    {
        if (!keptWindow || !keptWindow->isVisible())
            return;
        if (keptMinimised()) {
            // The guard ends: where the keyboard goes now is for check().
            sinceGuard.invalidate();
            return;
        }
        // Asked even when Qt still counts the window active: the window
        // manager may not have given the keyboard anywhere yet.
        keptWindow->activateWindow();
        if (keptField && keptField->window() == keptWindow && keptField->isVisible() && keptField->isEnabled())
            keptField->setFocus(Qt::ActiveWindowFocusReason);
    }

    void focused(QWindow* w)
    {
        if (isProgramWindow(w)) {
            worked.removeAll(nullptr);
            worked.removeAll(w);
            worked << w;
            connect(w, &QWindow::windowStateChanged, this, &KeyboardKeeper::checkSoon, Qt::UniqueConnection);
            connect(w, &QWindow::visibleChanged, this, &KeyboardKeeper::checkSoon, Qt::UniqueConnection);
            return;
        }
        if (!tools.contains(w))
            return;
        clicked.clear();
        checkSoon();
        // A click gives the window the keyboard before Qt is told of the
        // press: whether it was one is known a moment later.
        if (sinceGuard.isValid() && sinceGuard.elapsed() < guardMs)
            QTimer::singleShot(clickMs, this, &KeyboardKeeper::guardCheck);
    }

    // While the guard lasts, a monitoring window that has the keyboard
    // without a click into it gives it back.
    void guardCheck()
    {
        if (sinceGuard.isValid() && sinceGuard.elapsed() < guardMs + clickMs && !clicked && toolActive())
            restore();
    }

    // Now and once more a moment later: Qt learns of the minimise and of
    // the window manager's choice in either order.
    void checkSoon()
    {
        retries = 0;
        check();
        QTimer::singleShot(clickMs, this, &KeyboardKeeper::check);
    }

    // The window manager's choice, told in either order: the focus moved
    // to a monitoring window, the window worked in minimised or hidden.
    void check()
    {
        worked.removeAll(nullptr);
        if (worked.isEmpty() || inSight(worked.last()) || !toolActive())
            return;
        QWindow* other = nullptr;
        for (qsizetype i = worked.size() - 2; i >= 0 && !other; --i)
            if (inSight(worked[i]))
                other = worked[i];
        const QWindowList all = QGuiApplication::topLevelWindows();
        for (QWindow* w : all)
            if (!other && isProgramWindow(w) && inSight(w))
                other = w;
        if (!other)
            return;
#ifdef ZR_X11_STACKING
        if (QGuiApplication::platformName() == QLatin1String("xcb") && connection() && other->handle())
            activateForPerson(other);
        else
#endif
            other->requestActivate();
        // Asked again while the window manager has not done it, a few times.
        if (++retries <= maxRetries)
            QTimer::singleShot(retryMs, this, &KeyboardKeeper::check);
    }

    // How long after a box or a monitoring window's showing the keyboard
    // is kept from the window manager's own choice, and how long a click
    // may take to reach Qt.
    static constexpr int guardMs = 3000;
    static constexpr int clickMs = 250;
    static constexpr int retryMs = 500;
    static constexpr int maxRetries = 10;
    int retries = 0;

    QList<QPointer<QWindow>> tools;
    // The program windows the person worked in, the last one now.
    QList<QPointer<QWindow>> worked;
    QPointer<QWindow> clicked;
    QPointer<QWidget> keptWindow;
    QPointer<QWidget> keptField;
    QElapsedTimer sinceGuard;
};

} // namespace

void giveKeyboardBack(QWidget* window, QWidget* field) { KeyboardKeeper::instance().giveBack(window, field); }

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

void standAboveProgram(QWidget* window)
{
    if (window && window->windowHandle()) {
        KeyboardKeeper::instance().watch(window->windowHandle());
        // Shown while the person works in another window of the program:
        // the keyboard stays there (icewm and xfwm4 give it to the new
        // window; a window shown not to be activated, with a user time of
        // 0, has KWin mark it as demanding attention instead).
        if (QApplication::activeWindow() != window)
            KeyboardKeeper::instance().guard(QApplication::activeWindow(), QApplication::focusWidget());
    }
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
        setTransientFor(handle, rootWindow());
    }
    RaiseWhenShown::watch(handle);
#else
    (void)window;
#endif
}
