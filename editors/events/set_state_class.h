#pragma once
// The choice for one state in the state limits window: ignore the state, or
// act only when it is set, or only when it is unset. GUI thread only.

#include <QGroupBox>

class QRadioButton;

class setStateClass : public QGroupBox
{
    Q_OBJECT
public:
    // The state number is not kept: the window knows the row.
    setStateClass(int state, QWidget* parent);

    // The code of the choice checked (3 ignore, 2 when set, 0 when unset);
    // ignore while none is checked.
    int code() const;
    // Checks the choice a stored code stands for (a set low bit ignores).
    void setCode(int code);
    // The width that shows the three choices whole.
    int neededWidth() const;

    QRadioButton* rbIgnore;
    QRadioButton* rbWhenSet;
    QRadioButton* rbWhenUnset;
};
