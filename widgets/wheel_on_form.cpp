#include "widgets/wheel_on_form.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

namespace {
bool holdsValue(const QWidget* w)
{
    if (qobject_cast<const QAbstractSlider*>(w))
        return !qobject_cast<const QScrollBar*>(w);
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// Sends `wheel`, turned at `at` on `value`, to the parents of `value` in
// turn until one takes it, as the toolkit does with a wheel that a widget
// ignores: up to the window, or to a widget that keeps the mouse's events
// from its parents.
void passToParents(QWidget* value, QPointF at, const QWheelEvent* wheel)
{
    for (QWidget* w = value; !w->isWindow() && !w->testAttribute(Qt::WA_NoMousePropagation);) {
        at += w->pos();
        w = w->parentWidget();
        QWheelEvent passed(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
            wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
        passed.setTimestamp(wheel->timestamp());
        passed.ignore();
        QCoreApplication::sendEvent(w, &passed);
        if (passed.isAccepted())
            return;
    }
}

// Sends the wheel past the values of one view's form that the person only
// points at; a child of the view, in the GUI thread.
class WheelWatch : public QObject
{
public:
    explicit WheelWatch(QScrollArea* view)
        : QObject(view)
    {
        qApp->installEventFilter(this);
    }

protected:
    // The wheel is seen twice: at the window, before the toolkit finds the
    // widget under the pointer and gives a box that takes the focus from
    // the wheel (a spin box, a combo box) the focus, and at a widget, where
    // it arrives without the window's part (a wheel sent to the widget
    // itself, or a scroll's later steps sent on to where its first went).
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        const QScrollArea* v = qobject_cast<const QScrollArea*>(parent());
        const QWidget* form = v ? v->widget() : nullptr;
        if (!form)
            return false;
        QWidget* target = nullptr;
        QPointF at = wheel->position();
        if (receiver->isWidgetType()) {
            target = static_cast<QWidget*>(receiver);
        } else if (receiver == v->window()->windowHandle() && !QApplication::activePopupWidget()) {
            QWidget* top = v->window();
            target = top->childAt(at.toPoint());
            if (target)
                at = target->mapFrom(top, at);
        }
        QWidget* value = target ? valueUnderWheel(target) : nullptr;
        if (!value || value->hasFocus() || !form->isAncestorOf(value))
            return false;
        // Where the wheel goes, its place on the value.
        passToParents(value, target == value ? at : target->mapTo(value, at), wheel);
        wheel->accept();
        return true;
    }
};
} // namespace

QWidget* valueUnderWheel(QWidget* w)
{
    if (holdsValue(w))
        return w;
    // A spin box's or combo box's text is a line edit of its own, which
    // leaves the wheel to the box.
    QWidget* box = w->parentWidget();
    if (box && (qobject_cast<QAbstractSpinBox*>(box) || qobject_cast<QComboBox*>(box)) && !w->isWindow())
        return box;
    return nullptr;
}

void keepWheelOnForm(QScrollArea* view) { new WheelWatch(view); }
