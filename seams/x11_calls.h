#pragma once
// The few calls to the X server that the program's window code makes itself,
// through the connection Qt holds: only where the build has X's client
// library and Qt's xcb platform (ZR_X11_CALLS then defined). GUI thread.

#include <QtGui/qtguiglobal.h>

#if defined(ZR_XCB) && QT_CONFIG(xcb)
#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QList>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#define ZR_X11_CALLS 1

namespace x11 {

// Null when the program does not run on X.
inline xcb_connection_t* connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

inline xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

// Each name asked of the server once: some are read at every change of a
// window's properties.
inline xcb_atom_t atom(const char* name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    if (const auto it = known.constFind(QByteArray(name)); it != known.cend())
        return *it;
    xcb_intern_atom_reply_t* reply
        = xcb_intern_atom_reply(connection(), xcb_intern_atom(connection(), 0, quint16(qstrlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (a != XCB_ATOM_NONE)
        known.insert(QByteArray(name), a);
    return a;
}

inline QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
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

// The atoms a property of `window` lists (_NET_WM_STATE, WM_PROTOCOLS).
inline QList<xcb_atom_t> atomsIn(xcb_window_t window, xcb_atom_t name)
{
    const QByteArray value = property(window, name, XCB_ATOM_ATOM);
    QList<xcb_atom_t> atoms(value.size() / qsizetype(sizeof(xcb_atom_t)));
    memcpy(atoms.data(), value.constData(), size_t(atoms.size()) * sizeof(xcb_atom_t));
    return atoms;
}

// The window the window manager names active.
inline xcb_window_t activeWindow()
{
    const QByteArray value = property(rootWindow(), atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    xcb_window_t active = XCB_WINDOW_NONE;
    if (value.size() >= qsizetype(sizeof active))
        memcpy(&active, value.constData(), sizeof active);
    return active;
}

// Asks the window manager something about `window` as a pager or task bar
// does: a client message of `type` with up to four values, to the root.
inline void askWindowManager(
    xcb_window_t window, xcb_atom_t type, quint32 first, quint32 second = 0, quint32 third = 0, quint32 fourth = 0)
{
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = type;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    event.data.data32[2] = third;
    event.data.data32[3] = fourth;
    xcb_send_event(connection(), 0, rootWindow(),
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char*>(&event));
    xcb_flush(connection());
}

} // namespace x11

#endif
