#pragma once
// Where a window opens: the main window inside the part of its screen that
// windows may use, and an auxiliary window (a monitoring window, the
// visualisation window, a dialog or pop-up the program places itself)
// inside that part of the screen its parent window is on. GUI thread.

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QAbstractScrollArea;
class QWidget;

// The available geometry of the screen that `parent`'s window is on (the
// primary screen without a parent).
QRect availableArea(const QWidget* parent);

// `frame` moved as little as it takes to lie inside `area`; a frame larger
// than the area keeps its top left corner in it.
QRect insideArea(QRect frame, const QRect& area);

// The frame the window manager draws around `window`: the one it has
// given, or before that an estimate from the style's title bar.
QMargins windowFrame(const QWidget* window);

// `size` made as small as it takes for a frame of `margins` around it to
// fit `area`, and no smaller than `minimum`.
QSize sizeInArea(QSize size, QSize minimum, const QMargins& margins, const QRect& area);

// How firmly a part is kept in reach.
enum class InReach {
    // Before all else: covered only where the screen has no place at all
    // that leaves it, whatever a window must cover instead (the page, the
    // other windows' title bars): what a person works the controller with.
    first,
    // As every window's title bar: covered only where no place leaves all
    // of them.
    always,
    // Then, among the places that leave as much of those: a part a person
    // reaches now and then, such as the bar the form scrolls by.
    whereRoom,
};

// Marks `part` of a window as one a person must keep reaching while other
// windows stand beside it: a window placed beside (AuxPlace::beside) leaves
// it uncovered where the screen has room, as it leaves every window's title
// bar. The mark goes with the part; on the tab bar of pages it goes with
// the tab bars of the page shown, at every depth, as well.
void keepInReach(QWidget* part, InReach how = InReach::always);

// What a window placed beside leaves in reach after what it always does,
// where the screen has room: `parts`, and its own title bar, the top
// `titleHeight` pixels of its frame, clear of the frames `peers` of the
// windows that stand among it in any order (a click on one stacks it on
// top), so that every title bar shows whole whichever is clicked.
struct RoomFor
{
    QList<QRect> parts;
    int titleHeight = 0;
    QList<QRect> peers;
};

// The place for a new window's frame of `size` in `area` beside its parent
// window's frame `parentFrame`. First, it covers as little as it can of the
// rectangles `firstInReach` (the main window's operation panel), then of
// `inReach` (title bars, and the parts marked to keep in reach of the parent
// and of the windows open: a monitoring window's stop button, the main
// window's menus and page tabs), each counted by the share of it that is
// covered, then of `opener`, the group of the control it is opened with (none:
// null), and then of what `roomFor` keeps; where a frame no shorter than
// `shortest` (its whole height: it keeps it) covers less of them than the
// whole one, the frame is made as little shorter as it takes. Then it covers
// as little of the parent and of the frames `others` of the windows already
// open, each counted the same way (a corner of a small window weighs as much
// as the same share of the large main window, and no window is hidden whole
// where another place would do); where the screen has room, that is beside the
// parent and clear of the others. Among places that cover as much, the ones
// against one of the others (or over it), so that they stand together, or
// without others against the parent (or over it); of those the highest, then
// the one further right. Pure geometry, so that it can be checked for any
// screen.
QRect besidePlace(QSize size, const QRect& parentFrame, const QList<QRect>& others, const QList<QRect>& inReach,
    const QRect& opener, const QRect& area, int shortest, const RoomFor& roomFor = {},
    const QList<QRect>& firstInReach = {});

// How a window without a place of its own opens.
enum class AuxPlace {
    // Beside its parent window, clear of the other windows open where the
    // screen has room (besidePlace): a window kept open beside the work,
    // such as a monitoring window or the visualisation window.
    beside,
    // Centred over its parent window: a pop-up that edits what is shown there.
    over,
};

// Moves `window` so that its frame stands as `place` says, and then as
// little as it takes to keep its frame inside availableArea(parent). A
// window larger than the area is made smaller as far as its minimum size
// allows; one placed beside is made shorter, down to half its height (no
// less than its minimum, nor than its minimum size hint, the height that
// shows its contents whole), where that leaves more in reach. The parts
// marked to keep in reach count where they stand for a person to reach
// them: in a view that scrolls them, wherever it is scrolled to. A window not
// shown yet is given the frame of its parent window.
// `opener` is the control the person opened the window with, where there
// is one (a button, a check box; not a menu, whose bar is kept in reach
// anyway): a window placed beside leaves it, and the group box it sits in
// with the controls that go with it, uncovered where the screen has room,
// as it leaves the parts marked to keep in reach.
void placeAuxWindow(
    QWidget* window, const QWidget* parent, AuxPlace place = AuxPlace::beside, const QWidget* opener = nullptr);
// The same with its frame's top left corner wanted at `wanted` (global
// coordinates).
void placeAuxWindow(QWidget* window, const QWidget* parent, QPoint wanted);

// The size of a main window whose form shows whole at `wanted` and scrolls
// in a view inside it: `wanted` made as small as it takes for a frame of
// `margins` around it to fit `area`, and no smaller than `minimum`. Where
// that cuts its height, the form scrolls up and down, and the view's
// vertical scroll bar, `bar` pixels wide, would take that width from the
// form and bring a horizontal bar too: the window is made wider by that
// width, as far as the area has room, so that only the vertical bar
// appears. Pure geometry, so that it can be checked for any screen.
QSize mainWindowSize(QSize wanted, QSize minimum, int bar, const QMargins& margins, const QRect& area);

// Makes the main window `window`, about to be shown for the first time, as
// small as it takes for its frame to fit the available area of its screen,
// its form scrolling inside `view` (mainWindowSize); the window manager
// places it. Until the window manager has given it a frame an estimate
// stands in; once it has, the window is fitted again to the frame given,
// and moved into the area if that frame reaches out of it.
void fitMainWindow(QWidget* window, const QAbstractScrollArea* view);
