/*
 * Hands out the installed host, or a static default without one; a host must be uninstalled before
 * it is destroyed.
 */
#include "visual/window/vis_window_host.h"

namespace {
vis_window_host defaultHost;
vis_window_host* installed = nullptr;
} // namespace

vis_background vis_window_host::background(bool) { return vis_background(); }

vis_window_host& visWindowHost() { return installed ? *installed : defaultHost; }

void setVisWindowHost(vis_window_host* host) { installed = host; }
