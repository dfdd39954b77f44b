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
enum class Mark { NoWindowManager, Unmarked, Normal, Iconic };

Mark x11Mark(xcb_connection_t* c, xcb_window_t window)
{
    // A window manager is the one client that redirects the root's
    // children.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_window_attributes_reply_t* a
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    const bool managed = a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    std::free(a);
    if (!managed)
        return Mark::NoWindowManager;

    static const char name[] = "WM_STATE";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, sizeof name - 1, name), nullptr);
    const xcb_atom_t wmState = atom ? atom->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(atom);
    if (wmState == XCB_ATOM_NONE)
        return Mark::Unmarked;
    xcb_get_property_reply_t* p
        = xcb_get_property_reply(c, xcb_get_property(c, 0, window, wmState, wmState, 0, 1), nullptr);
    quint32 state = 0; // Withdrawn
    if (p && p->format == 32 && xcb_get_property_value_length(p) >= 4)
        state = *static_cast<const quint32*>(xcb_get_property_value(p));
    std::free(p);
    return state == 1 ? Mark::Normal : state == 3 ? Mark::Iconic : Mark::Unmarked;
}
#endif
} // namespace

bool takenOnByWindowManager(QWindow* window)
{
    if (!window)
        return true;
#ifdef ZR_MARK_X11
    if (QGuiApplication::platformName() == QLatin1String("xcb") && window->handle()) {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && x11->connection()) {
            const Mark m = x11Mark(x11->connection(), xcb_window_t(window->winId()));
            // A window kept iconic is never exposed.
            if (m == Mark::Iconic)
                return true;
            if (m != Mark::NoWindowManager)
                return m == Mark::Normal && window->isExposed();
        }
    }
#endif
    return window->isExposed();
}
