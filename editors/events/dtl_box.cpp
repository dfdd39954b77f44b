/*
 * Turns a change of the displayed time into a 10-minute value and writes the rounded time back,
 * with a flag that keeps this write-back from being read as another edit.
 */
#include "dtl_box.h"

namespace {
constexpr int dayEnd = 144; // 24:00 in 10-minute units
}

DTL_Box::DTL_Box(QWidget* parent)
    : QTimeEdit(parent)
{
    setTimeRange(QTime(0, 0), QTime(23, 59));
    setKeyboardTracking(false);
    connect(this, &QTimeEdit::timeChanged, this, &DTL_Box::updateValue);
}

void DTL_Box::setValue(u8 v)
{
    value = v;
    showValue();
}

void DTL_Box::showValue()
{
    const QTime shown = value >= dayEnd ? QTime(23, 59) : QTime(value / 6, (value % 6) * 10);
    showing = true;
    setTime(shown);
    showing = false;
}

void DTL_Box::updateValue(const QTime& t)
{
    if (showing)
        return;
    if (!t.isValid()) {
        showValue();
        return;
    }
    const int m = t.hour() * 60 + t.minute();
    // At 144, shown as 23:59, the arrow down gives 23:58: d = 1438 - 1440 = -2, b = (1438 - 5) /
    // 10 = 143, and 23:50 is shown.
    const int d = m - 10 * value;
    int b;
    if (d == 1)
        b = value + 1; // the minute arrow: one step is ten minutes
    else if (d == -1)
        b = value - 1;
    else if (m % 10 == 0)
        b = m / 10;
    else
        b = (m + (d > 0 ? 5 : -5)) / 10; // off the grid: rounded the way the time moved
    if (b == dayEnd)
        value = dayEnd;
    else if (b >= 0 && b < dayEnd)
        value = u8(b);
    showValue();
}
