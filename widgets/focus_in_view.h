#pragma once
// Keeps the field that has the keyboard focus in sight in a scroll area
// whose form is larger than the room its window has (a short screen under a
// title bar and a panel): the form scrolls as little as it takes to show
// the field whole, however the focus came there. GUI thread only.

class QRect;
class QScrollArea;

// Where the part of the form that a view of `shownLength` pixels shows
// starts, along one axis, once it shows the span `first`..`last` whole,
// moved as little as it takes from `shownFirst`; a span longer than the
// view fills it, moved as little as it takes.
int scrolledToShow(int first, int last, int shownFirst, int shownLength);

// The part of `shown` (the part of a form a view shows, in the form's
// coordinates) moved as little as it takes to show `part` whole
// (scrolledToShow along either axis).
QRect shownWith(const QRect& part, const QRect& shown);

// From now on, whenever a widget on `view`'s form takes the focus (a click,
// Tab, the program's own choice), the form scrolls to show it whole, or as
// much of it as its parents let show. A click scrolls once the mouse
// button is released, so that what was pressed is still under the pointer
// at the release (a button's click, a slider's drag). The watch goes with
// the view.
void keepFocusInView(QScrollArea* view);
