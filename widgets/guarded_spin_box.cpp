/*
 * Reports the value before the base class handles the key or focus event.
 */
#include "widgets/guarded_spin_box.h"

#include <QKeyEvent>

guardedSpinBox::guardedSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
}

void guardedSpinBox::setRangeToLast(int last)
{
    // Asked before setRange(), which clamps the value: at 8 of 8, a new last of 12 shows 12.
    const bool atLast = value() == maximum();
    setRange(1, last);
    if (atLast)
        setValue(last);
}

void guardedSpinBox::keyPressEvent(QKeyEvent* e)
{
    // Only the keypad's Enter: Return keeps its usual meaning in dialogs.
    if (e->key() == Qt::Key_Enter)
        emit valueAccepted(value());
    QSpinBox::keyPressEvent(e);
}

void guardedSpinBox::focusOutEvent(QFocusEvent* e)
{
    emit valueAccepted(value());
    QSpinBox::focusOutEvent(e);
}
