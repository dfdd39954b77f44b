#pragma once
// The progress window of long controller transfers. The configuration object
// holds one; the real one is a QProgressDialog made only when a transfer
// needs it, so an idle object never pops a window up: a window-modal dialog
// of the window the transfer was started from (the run hooks' dialog
// parent), above every window of the program, that cannot be closed: a
// transfer always runs to its end or its failure. GUI thread only.
//
// `show()` says a transfer has begun. The real window comes up only once the
// transfer has lasted `progressShowAfterMs` (on the pacer's clock), at the
// first value set after that: a quick transfer shows nothing at all. Once up,
// it stays until the window manager has put it on screen, however soon the
// transfer ends: a window withdrawn while the window manager is still taking
// it on can be left on screen, empty, by some of them.

#include <QString>

// How long a transfer runs before its progress window comes up.
constexpr int progressShowAfterMs = 500;

class ProgressWindow
{
public:
    virtual ~ProgressWindow() = default;
    virtual void setLabelText(const QString& text) = 0;
    virtual void setRange(int minimum, int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual int value() const = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    // The window's icon, from a resource path (":/name.png").
    virtual void setWindowIcon(const QString& resource) = 0;
};

// A progress window of the kind in force (real, or the test prompt's).
ProgressWindow* newProgressWindow();
// Tests replace the maker; null goes back to the real one.
using ProgressWindowMaker = ProgressWindow* (*)();
void setProgressWindowMaker(ProgressWindowMaker maker);
