#pragma once
// One notch of the mouse wheel, for the tests and benchmarks of what the
// wheel does over a window's widgets: either as the window system hands it
// to the program (at the window, which finds the widget under the pointer,
// gives it the focus where it takes the focus from the wheel, and sends
// the wheel on to its parents while none takes it), or sent straight to
// the widget under the pointer.

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

enum class WheelPath { window, widget };

// One notch turned at `at` in `window`'s coordinates: down (towards the
// person) for `down`, else up.
inline void wheelNotch(QWidget* window, QPoint at, bool down, WheelPath path = WheelPath::window)
{
    const QPoint angle(0, down ? -120 : 120);
    if (path == WheelPath::window) {
        QWheelEvent wheel(QPointF(at), QPointF(window->mapToGlobal(at)), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        // As QTest sends its keys and clicks: sendEvent would take the
        // mark off.
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        qApp->notify(window->windowHandle(), &wheel);
        return;
    }
    QWidget* under = window->childAt(at);
    if (!under)
        under = window;
    QWheelEvent wheel(QPointF(under->mapFrom(window, at)), QPointF(window->mapToGlobal(at)), QPoint(), angle,
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(under, &wheel);
}

// What a slider, spin or time box or combo box shows, to tell whether the
// wheel changed it.
inline QString shownValue(const QWidget* w)
{
    if (const auto* slider = qobject_cast<const QAbstractSlider*>(w))
        return QString::number(slider->value());
    if (const auto* box = qobject_cast<const QAbstractSpinBox*>(w))
        return box->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return QStringLiteral("%1 %2").arg(combo->currentIndex()).arg(combo->currentText());
    return {};
}
