#pragma once
// A spin box that reports its value when the keypad's Enter key is pressed
// and whenever it loses the focus. GUI thread only.

#include <QSpinBox>

class guardedSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit guardedSpinBox(QWidget* parent = nullptr);

signals:
    void valueAccepted(int val);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};
