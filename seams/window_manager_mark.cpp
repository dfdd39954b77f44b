/*
 * Reads a window's WM_STATE from the X server to tell whether it has been taken on or is
 * minimised. Both public functions first need a connection, which is null off X11 or before the
 * window has a native handle; without one, the first goes by Qt's exposed state and the second
 * answers false. Nothing is cached, so each call waits for the server's replies.
 */
#include "window_manager_mark.h"

#include <QGuiApplication>
#include <QWindow>

#if defined(ZR_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#define ZR_MARK_X11 1
#endif

namespace {
#ifdef ZR_MARK_X11
xcb_connection_t* x11Connection(const QWindow* window)
{
    // The handle is checked before callers use winId(), which would otherwise create the native
    // window.
    if (!window || !window->handle() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// A window manager is the one client that redirects the root's children.
bool windowManagerRunning(xcb_connection_t* c)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_window_attributes_reply_t* a
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    const bool managed = a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    std::free(a);
    return managed;
}

// The window's WM_STATE: 0 Withdrawn (or none), 1 Normal, 3 Iconic.
quint32 wmState(xcb_connection_t* c, xcb_window_t window)
{
    static const char name[] = "WM_STATE";
    // The 1 asks only for an existing atom: if no client has made WM_STATE yet, the state reads as
    // 0.
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t wmStateAtom = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (wmStateAtom == XCB_ATOM_NONE)
        return 0;
    // Length 1 counts 32-bit units, so only the first 4 bytes, the state, are fetched.
    xcb_get_property_reply_t* p
        = xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmStateAtom, wmStateAtom, 0, 1), nullptr);
    quint32 state = 0;
    if (p && p->format == 32 && xcb_get_property_value_length(p) >= 4)
        state = *static_cast<const quint32*>(xcb_get_property_value(p));
    std::free(p);
    return state;
}
#endif
} // namespace

bool takenOnByWindowManager(QWindow* window)
{
    if (!window)
        return true;
#ifdef ZR_MARK_X11
    if (xcb_connection_t* c = x11Connection(window); c && windowManagerRunning(c)) {
        // State 0 gives false here even if Qt already reports the window exposed.
        const quint32 state = wmState(c, xcb_window_t(window->winId()));
        // A window kept iconic is never exposed.
        return state == 3 || (state == 1 && window->isExposed());
    }
#endif
    return window->isExposed();
}

bool markedIconic(const QWindow* window)
{
#ifdef ZR_MARK_X11
    if (xcb_connection_t* c = x11Connection(window))
        return wmState(c, xcb_window_t(window->winId())) == 3;
#else
    (void)window;
#endif
    return false;
}
