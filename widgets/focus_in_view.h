#pragma once
// Keeps the field that has the keyboard focus in sight in a scroll area
// whose form is larger than the room its window has (a short screen under a
// title bar and a panel): the form scrolls as little as it takes to show
// the field whole, but never away from under a click. GUI thread only.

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

// From now on, whenever a widget on `view`'s form takes the focus from Tab
// or the program's own choice, the form scrolls to show it whole, or as
// much of it as its parents let show. A click never moves what is under the
// pointer, with one exception: a field that takes typed text (a line edit,
// a text box, a spin or time box), clicked where only a few lines of it
// show, comes whole into sight once the mouse button is released, so that
// a person sees what they type; a drag begun on it goes on over it until
// then. A click on a list row, a check box, a button, a slider or a tab
// leaves the form where it is. An editor that a table on the form opens on
// a cell (a double click, F2, a key typed) comes whole into sight with its
// row: the table scrolls to show the row whole, then the form to show the
// editor whole; one opened by a double click once the button is up. A
// widget the program put in a cell (a check box in a grid) that takes the
// focus from Tab comes into sight the same way. The watch goes with the
// view.
void keepFocusInView(QScrollArea* view);
