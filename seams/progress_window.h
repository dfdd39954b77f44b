#pragma once
// The progress window of long controller transfers. The configuration object
// holds one; the real one is a QProgressDialog made only when first shown, so
// an idle object never pops a window up. GUI thread only.

#include <QString>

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
