#pragma once
// The X connection Qt holds, its root window and its atoms, for the seams
// that talk to X themselves. Included only where the build has X's client
// library (ZR_XCB) and Qt's xcb platform; asked only while the program runs
// on it. GUI thread.

#include <QByteArray>
#include <QGuiApplication>
#include <QHash>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

namespace x11link {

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

} // namespace x11link
