#pragma once
// While an operation holds the GUI thread on the controller (a transfer, a
// restart and the reconnection after it), the pointer shows the program busy
// over its windows, and at the operation's waits the windows get their
// events (paints, the window manager's answers, timers) so that none stays
// unpainted. What the person clicks or types meanwhile is dropped: kept for
// later, a click would act on a window that has changed since (a second
// send, a page reloaded by a read), and keys would land in the next box. A
// box or dialog shown on the way runs its own loop, takes input as always
// and shows the usual pointer. Whoever waits so holds the controller's link,
// since the timers that fire may want it. Nests; GUI thread only.

class BusyWait
{
public:
    BusyWait();
    // Input that came while busy is dropped before the pointer comes back.
    ~BusyWait();
    BusyWait(const BusyWait&) = delete;
    BusyWait& operator=(const BusyWait&) = delete;

    // At a wait of the operation: the pending events are processed, input
    // dropped. Does nothing outside a busy wait or off the GUI thread.
    static void letEventsThrough();

    // Whether an operation holds the GUI thread so now (a box of it may be
    // up).
    static bool running();
};
