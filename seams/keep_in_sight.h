#pragma once
// Keeps a window the person has to watch to its end (a transfer's progress
// window) in sight while it is up, whatever the window manager does to it.
// GUI thread.

class QWidget;

// From now until `window` is hidden: a minimise, hide or shade the window
// manager applies to the shown window `window` (from its own title-bar
// buttons or on another program's request) is undone at once, and with it
// the minimise some window managers apply to the window it belongs to as
// well (openbox minimises a dialog's whole family). A minimise asked for
// the window it belongs to itself (a task bar's) is left alone: the person
// put the program away, and it all comes back with that window. Once
// `window` is hidden, the window it belongs to is brought back if it is
// still minimised: the box that follows stands over it. Only on X11 with a
// window manager; elsewhere nothing is done.
void keepInSight(QWidget* window);
