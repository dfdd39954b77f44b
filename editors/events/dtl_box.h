#pragma once
// The time box of the daytime limits editor: a time of day in steps of ten
// minutes, held as a value 0..144 (144 is the end of the day, shown 23:59).
// One step of the minute arrow moves ten minutes; typed minutes off the grid
// are rounded in the direction of the change. GUI thread only.

#include "model/image_layout.h"

#include <QTimeEdit>

class DTL_Box : public QTimeEdit
{
    Q_OBJECT
public:
    explicit DTL_Box(QWidget* parent);

    // Stores v and shows it: v / 6 hours and (v mod 6) x 10 minutes, 23:59
    // for 144 and above.
    void setValue(u8 v);

    u8 value = 255; // 10-minute units; 255 until the first setValue

public slots:
    // The time the user edited, turned into a value.
    void updateValue(const QTime& t);

private:
    // Shows `value` without taking it for an edit.
    void showValue();

    bool showing = false;
};
