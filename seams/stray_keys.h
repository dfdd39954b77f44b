#pragma once
// Keys that reach a window with nothing to type into. A window system may
// give such a window the keyboard all the same: every Wayland compositor
// met does as it shows a new window (Weston, mutter, KWin; no client can
// ask it not to), and mutter on X as one is clicked. The keys typed then
// belong to the window and field the person works in. GUI thread.

class QWidget;

// Passes every key that reaches the top-level window `window` (one marked
// Qt::WindowDoesNotAcceptFocus) to the window the person last worked in, to
// its field with the focus, as if typed there. On Wayland, where the
// compositor gives the window the keyboard as it shows and as it is
// clicked, the first key also asks the keyboard back for the window worked
// in (where the compositor can hand it on: Weston cannot), and the program
// never asks the compositor to activate `window` itself (Qt asks it for
// whichever window holds the keyboard as the focus moves in it). Called
// before the window is first shown.
void passOnStrayKeys(QWidget* window);
