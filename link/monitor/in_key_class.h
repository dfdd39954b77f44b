#pragma once
// One input's tile in the inputs' window: On (green, sunken), Off (red,
// raised) or "Undef." (grey) for an unused input. A press shows the input's
// description. GUI thread only.

#include "model/image_layout.h"

#include <QLabel>

class inKey_class : public QLabel
{
    Q_OBJECT
public:
    inKey_class(int index, QWidget* parent);

    // `type`: -1 unused, 1 normally closed, anything else normally open.
    void setInputState(u8 bit, int type);
    static bool isOn(u8 bit, int type) { return type == 1 ? bit == 0 : bit != 0; }

    int index;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
