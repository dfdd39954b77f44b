#include "window_stacking.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(ZR_XCB) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <xcb/xcb.h>
#define ZR_GROUP_TRANSIENT 1
#endif

void standAboveProgram(QWidget* window)
{
#ifdef ZR_GROUP_TRANSIENT
    if (!window || !window->isWindow() || !window->isVisible()
        || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto id = xcb_window_t(window->winId());
    // The root of the screen the window is on.
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
    if (!tree)
        return;
    const xcb_window_t root = tree->root;
    std::free(tree);
    // Written after Qt's own (its transient parent), which came with the
    // map request: the window manager takes it when it manages the window,
    // or follows the change on a window it manages already.
    xcb_change_property(
        connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &root);
    xcb_flush(connection);
#else
    (void)window;
#endif
}
