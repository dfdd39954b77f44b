#pragma once
// Whether the window manager has taken a shown window on. A window withdrawn
// while the window manager is still taking it on can be left on screen by
// some of them, empty, after the program has hidden it. GUI thread only.

class QWindow;

// On X11 with a window manager running: it has marked the window Normal or
// Iconic (WM_STATE). Elsewhere, or with none running: the window is exposed.
bool takenOnByWindowManager(QWindow* window);
