#pragma once
// The monitoring windows' flags: in the box's shownWindows, in stopSh and
// refreshSh, in clrMenu and as a window's kind.

#include <QtGlobal>

enum monitorWindows : quint16 {
    shInputs = 1,
    shDmxIn = 2,
    shDmxOut = 4,
    shStates = 8,
    shAll = 0xFFFF,
};
