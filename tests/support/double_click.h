#pragma once
// A person's double click, for the tests that give one to a shown window.

#include <QPoint>
#include <QTest>
#include <QWindow>

// Two clicks at `at` within a double click's time, the first one's events
// handled before the second comes. (QTest keeps its clicks far enough apart
// in time to make none; this pair is made one.)
inline void doubleClick(QWindow* window, QPoint at)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    QTest::mouseClick(window, Qt::LeftButton, {}, at);
}
