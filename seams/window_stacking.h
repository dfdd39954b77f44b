#pragma once
// How the program's tool windows stand among its other windows: above all
// of them at once, not above one chosen window. GUI thread.

class QWidget;

// Makes the shown tool window `window` stand above every window of the
// program (the main window and the visualisation window alike), whichever
// of them the person brings to the front and however, while the window
// manager keeps such windows in their own order among themselves (the last
// opened or clicked on top). Nothing is hidden or shown again for it.
// On X11 the window is made transient for its whole window group (its
// WM_TRANSIENT_FOR names the root window; Qt puts every window of the
// program in one group), which window managers keep above each window of
// the group. Qt writes WM_TRANSIENT_FOR itself whenever it shows the
// window, so this is called after each show. Elsewhere the window keeps
// the transient parent Qt gave it (the main window).
void standAboveProgram(QWidget* window);
