#include "window_stacking.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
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
    }

    void focused(QWindow* w)
    {
        tools.removeAll(nullptr);
        if (isProgramWindow(w) && w != front()) {
            // Brought to the front: the chain follows it.
            setFront(w);
            if (!tools.isEmpty())
                link(0);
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
        setTransientFor(handle, rootWindow());
    }
    RaiseWhenShown::watch(handle);
#else
    (void)window;
#endif
}
