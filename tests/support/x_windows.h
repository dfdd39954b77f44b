#pragma once
// What the X server says of a program's windows, read in a test child that
// runs on the xcb platform: atoms, properties, the windows a window manager
// shows (viewable, WM_STATE Normal) and their descriptions. Only where the
// build has X's client library (ZR_XCB). GUI thread.

#if defined(ZR_XCB)
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QString>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>

#if QT_CONFIG(xcb)
#define ZR_X_WINDOWS 1

#include "seams/x11_calls.h"

namespace xwin {

// The program's own calls: the connection Qt holds, its root window, atoms.
using x11::atom;
using x11::connection;
using x11::rootWindow;

// The 32-bit values that `property` of `window` holds, of any type.
inline QList<quint32> valuesIn(xcb_window_t window, xcb_atom_t property)
{
    xcb_connection_t* c = connection();
    QList<quint32> values;
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, 4096), nullptr);
    if (reply && reply->format == 32) {
        const auto* v = static_cast<const quint32*>(xcb_get_property_value(reply));
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            values << v[i];
    }
    std::free(reply);
    return values;
}

// The text `property` of `window` holds (UTF-8 or Latin-1).
inline QString textIn(xcb_window_t window, xcb_atom_t property)
{
    xcb_connection_t* c = connection();
    QString text;
    xcb_get_property_reply_t* reply
        = xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ANY, 0, 1024), nullptr);
    if (reply && reply->format == 8)
        text = QString::fromUtf8(
            static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    std::free(reply);
    return text;
}

inline bool windowManagerRunning() { return !valuesIn(rootWindow(), atom("_NET_SUPPORTING_WM_CHECK")).isEmpty(); }

inline bool viewable(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    xcb_get_window_attributes_reply_t* a
        = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    const bool result = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(a);
    return result;
}

// Shown by the window manager: on screen and in the Normal state.
inline bool shownByWindowManager(xcb_window_t window)
{
    return valuesIn(window, atom("WM_STATE")).value(0) == 1 && viewable(window);
}

// The client windows (those with WM_STATE) on screen, wherever the window
// manager's frames hold them.
inline QList<quint32> viewableClients(xcb_window_t under = XCB_WINDOW_NONE)
{
    xcb_connection_t* c = connection();
    if (under == XCB_WINDOW_NONE)
        under = rootWindow();
    QList<quint32> found;
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, under), nullptr);
    if (!tree)
        return found;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    QList<xcb_window_t> list(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
    for (xcb_window_t w : list) {
        if (!viewable(w))
            continue;
        if (!valuesIn(w, atom("WM_STATE")).isEmpty())
            found << w;
        else
            found << viewableClients(w);
    }
    return found;
}

// Where `window` covers the screen, in the root's coordinates.
inline QRect screenRect(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    xcb_translate_coordinates_reply_t* t
        = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, window, rootWindow(), 0, 0), nullptr);
    QRect r;
    if (g && t)
        r = QRect(t->dst_x, t->dst_y, g->width, g->height);
    std::free(g);
    std::free(t);
    return r;
}

// A window as a person reporting it would: title, size, type, state.
inline QString describe(xcb_window_t window)
{
    QString type;
    const QList<quint32> types = valuesIn(window, atom("_NET_WM_WINDOW_TYPE"));
    if (types.contains(atom("_NET_WM_WINDOW_TYPE_DIALOG")))
        type = QStringLiteral("dialog");
    else if (types.contains(atom("_NET_WM_WINDOW_TYPE_NORMAL")))
        type = QStringLiteral("normal");
    else
        type = QStringLiteral("other type");
    const QRect r = screenRect(window);
    return QStringLiteral("0x%1 \"%2\" %3x%4 %5, WM_STATE %6, transient for 0x%7")
        .arg(window, 0, 16)
        .arg(textIn(window, atom("_NET_WM_NAME")))
        .arg(r.width())
        .arg(r.height())
        .arg(type)
        .arg(valuesIn(window, atom("WM_STATE")).value(0))
        .arg(valuesIn(window, XCB_ATOM_WM_TRANSIENT_FOR).value(0), 0, 16);
}

// The key of the X server of `c` that gives `symbol` unshifted; 0: none.
inline xcb_keycode_t keyOf(xcb_connection_t* c, quint32 symbol)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    xcb_get_keyboard_mapping_reply_t* map
        = xcb_get_keyboard_mapping_reply(c, xcb_get_keyboard_mapping(c, setup->min_keycode, quint8(count)), nullptr);
    xcb_keycode_t code = 0;
    if (map) {
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(map);
        for (int k = 0; k < count && !code; ++k)
            if (symbols[k * map->keysyms_per_keycode] == symbol)
                code = xcb_keycode_t(setup->min_keycode + k);
    }
    std::free(map);
    return code;
}

} // namespace xwin

#endif
#endif
