#include "widgets/wheel_on_form.h"

#include "seams/pacer.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineF>
#include <QMouseEvent>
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

// How long the wheel may rest between two notches of one turn, and how far
// the pointer may wander meanwhile. A finger rolling a wheel gives a notch
// every 20 to 150 ms and comes back for the next roll within a few tenths
// of a second; a person who stops to look at what scrolled takes longer.
// Browsers hold a phase-less wheel's notches together the same way:
// Chromium latches them to one scroller while they come less than 500 ms
// apart within 10 px, Firefox keeps its wheel transaction for 1.5 s but ends
// it at the first pointer move. The shorter pause lets a person who has
// stopped turn the wheel on purpose over a value with the keyboard, which
// then takes it; 10 px is what a hand resting on the mouse moves it while
// the finger turns the wheel.
constexpr qint64 turnPauseMs = 500;
constexpr qreal turnSlop = 10;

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
        switch (event->type()) {
        case QEvent::Wheel:
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            turning = false;
            return false;
        case QEvent::MouseMove:
            if (turning && moved(static_cast<const QMouseEvent*>(event)->globalPosition()))
                turning = false;
            return false;
        default:
            return false;
        }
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
        if (value && !form->isAncestorOf(value))
            value = nullptr;
        notch(wheel->globalPosition(), value && value->hasFocus());
        // A value with the keyboard takes the wheel, unless the turn
        // began by scrolling and brought it under the pointer: a cell
        // editor that a table's scroll moved there, a box the form did.
        if (!value || (value->hasFocus() && !scrolling))
            return false;
        // Where the wheel goes, its place on the value.
        passToParents(value, target == value ? at : target->mapTo(value, at), wheel);
        wheel->accept();
        return true;
    }

private:
    // A notch at `at` (on the screen), over a value with the keyboard for
    // `valueTakes`: it goes on with the turn, or begins one. (The filter
    // sees one notch at the window and at each widget it goes to, all at
    // one time and place.)
    void notch(QPointF at, bool valueTakes)
    {
        const qint64 now = pacer().nowMs();
        if (!turning || now - lastNotchMs > turnPauseMs || moved(at)) {
            turning = true;
            scrolling = !valueTakes;
            turnAt = at;
        }
        lastNotchMs = now;
    }

    // Whether the pointer went further from where the turn began than a
    // hand resting on the mouse moves it while turning the wheel.
    bool moved(QPointF at) const { return QLineF(turnAt, at).length() > turnSlop; }

    // The wheel's turn: notches close together in time, the pointer
    // resting, no button or key pressed between them.
    bool turning = false;
    bool scrolling = false; // the turn began scrolling, not over a value with the keyboard
    qint64 lastNotchMs = 0; // on the pacer's clock
    QPointF turnAt; // where the pointer was at the turn's first notch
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
