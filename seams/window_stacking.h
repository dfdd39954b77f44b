#pragma once
// How the program's tool windows stand among its other windows: above the
// one of them the person has in front, whichever it is. GUI thread.

class QWidget;

// Makes the shown tool window `window` stand above the program's windows
// (the main window and the visualisation window alike), whichever of them
// the person brings to the front and however, while the window manager
// keeps such windows in their own order among themselves (the last opened
// or clicked on top). Nothing is hidden or shown again for it.
// On X11 the window is made transient for the program window the person
// had in front last (its WM_TRANSIENT_FOR names it) and follows when
// another one comes to the front or that one goes, since window managers
// keep a transient above the window it is transient for; and it is raised
// once the window manager shows it, since some put a new tool window below
// the focused one. Qt writes WM_TRANSIENT_FOR itself whenever it shows the
// window, so this is called after each show. Elsewhere the window keeps
// the transient parent Qt gave it (the main window).
void standAboveProgram(QWidget* window);
