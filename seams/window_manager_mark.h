#pragma once
// What the window manager has marked a window (its WM_STATE on X11), read
// from the X server itself: Qt learns of it later, or not at all for a
// window it holds hidden. GUI thread only.

class QWindow;

// Whether the window manager has taken a shown window on. A window withdrawn
// while the window manager is still taking it on can be left on screen by
// some of them, empty, after the program has hidden it. On X11 with a
// window manager running: it has marked the window Normal or Iconic.
// Elsewhere, or with none running: the window is exposed.
bool takenOnByWindowManager(QWindow* window);

// Whether the window manager keeps the window minimised (WM_STATE Iconic)
// now. False where there is no X11 window to ask.
bool markedIconic(const QWindow* window);
