#pragma once
// The backgrounds the event pages and the action table share: light green
// for an item in use, beige for one that cannot be used from here (an event
// whose source cannot fire, a delay owned by a sequence), the palette's Base
// otherwise.

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QPalette>

inline QBrush inUseBrush() { return QBrush(QColor(230, 255, 230)); }
inline QBrush unusableBrush() { return QBrush(QColor(243, 228, 186)); }
// An action that links to a delay of a sequence.
inline QBrush sequenceLinkColour() { return unusableBrush(); }
inline QBrush plainBrush() { return QApplication::palette().brush(QPalette::Base); }
