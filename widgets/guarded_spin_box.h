#pragma once
// A spin box that reports its value when the keypad's Enter key is pressed
// and whenever it loses the focus. GUI thread only.

#include <QSpinBox>

class guardedSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit guardedSpinBox(QWidget* parent = nullptr);

    // The box's range becomes 1..`last`. A box that showed its last value
    // shows the new last one: a range box left at "up to the last channel"
    // goes on meaning every channel, however the channel count moved.
    void setRangeToLast(int last);

signals:
    void valueAccepted(int val);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};
