#pragma once
// Keeps the mouse wheel from changing a value on a scrolled form that the
// person only points at: a slider, a spin or time box or a combo box takes
// the wheel once it has the keyboard focus (clicked or tabbed into), and
// otherwise passes it on as a widget passes on what it does not take, so
// that the form (or a list holding it) scrolls instead. GUI thread only.

class QScrollArea;
class QWidget;

// Whether the wheel turned over `w` changes a value there: `w` is a
// slider or a dial (not a scroll bar), a spin, time or date box, a combo
// box, or the text line of such a box; returns that slider or box, else
// null.
QWidget* valueUnderWheel(QWidget* w);

// From now on, a wheel turned over a value on `view`'s form (as
// valueUnderWheel finds it) that does not have the keyboard focus neither
// changes it nor gives it the focus: it goes to the value's parents in
// turn, the first that takes it scrolling, as the toolkit sends on a wheel
// a widget ignores: a list or table holding the value, else the form. A
// value with the focus takes the wheel as before; lists, tables, scroll
// bars and anything else on the form take it as before. A turn of the
// wheel (notches close together in time, the pointer resting, no button or
// key pressed between them) that began by scrolling goes on scrolling: no
// value its scrolling brings under the pointer takes its later notches,
// not even one with the focus, as the editor open in a table's cell. The
// turn's time is the pacer's clock. The watch goes with the view.
void keepWheelOnForm(QScrollArea* view);
