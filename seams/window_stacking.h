#pragma once
// How the program's tool windows stand among its other windows (above all
// of them at once, whichever is in front); the keyboard kept out of their
// way by the keeper of the keyboard. GUI thread.

#include "keyboard_keeper.h"

#include <QtGlobal>

class QWidget;

// The child of the X root window that holds the X window `window`: the
// window manager's frame around it, or the window itself. Only where the
// program talks to X itself.
quint32 x11FrameOf(quint32 window);

// Makes the shown tool window `window` stand above every window of the
// program (the main window and the visualisation window alike), whichever
// of them the person brings to the front and however, while the window
// manager keeps such windows in their own order among themselves (the last
// opened or clicked on top). Nothing is hidden or shown again for it.
// On X11 the window is raised once the window manager shows it, and made
// transient for the program's whole window group (its WM_TRANSIENT_FOR
// names the root window), which window managers keep above every window of
// the group; under KWin, which does not, the tools stand as a chain of
// transients above the program window in front instead. Qt writes
// WM_TRANSIENT_FOR itself whenever it shows the window, so this is called
// after each show. Elsewhere the window keeps the transient parent Qt gave
// it (the main window).
void standAboveProgram(QWidget* window);

// Whether the program runs natively on Wayland ("wayland", or a variant
// named after it: "wayland-egl"), where the compositor places and stacks
// its windows and Qt draws their title bars.
bool onWayland();

// Makes `window`, kept above the others (a transfer's progress window),
// stand above the program's tools too until the program hides it; called
// before it is shown. Metacity, mutter and marco lift a window transient
// for the whole group to the group's highest layer, that of a window kept
// above, where it would come over it: there, meanwhile, the tools stand
// transient for the program window in front (at first the one `window`
// belongs to), and go back to the whole group after. The other window
// managers keep a window kept above over the group's transients, and
// nothing is done.
void standAboveTools(QWidget* window);

// Makes `window`, a top-level window with a parent widget, a window of its
// own on Wayland as it is on X: there the transient parent Qt gives such a
// window makes it the parent's child (xdg_toplevel.set_parent), which the
// compositor keeps in front of the parent, so that the parent could never
// be brought in front of it. On X, where Qt names a transient parent only
// for dialogs and tool windows, nothing is done. Called before the window
// is first shown.
void standAlone(QWidget* window);
