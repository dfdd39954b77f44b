#include "widgets/focus_in_view.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// The part of `w` that its parents up to `form` leave to be seen, in the
// form's coordinates; empty where they hide it whole.
QRect shownPartOn(const QWidget* w, const QWidget* form)
{
    QRect part(w->mapTo(form, QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
        part &= QRect(p->mapTo(form, QPoint(0, 0)), p->size());
    return part;
}

// Brings the focused widget of one view's form into sight; a child of the
// view, in the GUI thread.
class FocusWatch : public QObject
{
public:
    explicit FocusWatch(QScrollArea* view)
        : QObject(view)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The last button up ends the press (the filter sees the release
        // before the widget does: the form scrolls after it).
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton) {
            qApp->removeEventFilter(this);
            waiting = false;
            QMetaObject::invokeMethod(
                this, [this] { showFocus(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // The view, while it is one: the focus moves as its window closes in
    // its destruction, once it is no more than a QWidget.
    QScrollArea* view() const { return qobject_cast<QScrollArea*>(parent()); }

    void focusMoved(QWidget* now)
    {
        const QScrollArea* v = view();
        const QWidget* form = v ? v->widget() : nullptr;
        if (!now || !form || !form->isAncestorOf(now))
            return;
        // A field taken with the mouse scrolls once the press is over; a
        // press is seen only while it lasts, so this costs nothing else.
        if (QGuiApplication::mouseButtons() != Qt::NoButton) {
            if (!waiting)
                qApp->installEventFilter(this);
            waiting = true;
            return;
        }
        if (!waiting)
            showFocus();
    }

    // Scrolls the form to show the widget that has the focus now, if it
    // is on the form.
    void showFocus()
    {
        QScrollArea* v = view();
        const QWidget* form = v ? v->widget() : nullptr;
        const QWidget* focus = QApplication::focusWidget();
        if (!form || !focus || !form->isAncestorOf(focus) || !focus->isVisible())
            return;
        const QRect part = shownPartOn(focus, form);
        if (part.isEmpty())
            return;
        const QRect shown(-form->pos(), v->viewport()->size());
        const QRect wanted = shownWith(part, shown);
        QScrollBar* across = v->horizontalScrollBar();
        QScrollBar* down = v->verticalScrollBar();
        across->setValue(across->value() + wanted.left() - shown.left());
        down->setValue(down->value() + wanted.top() - shown.top());
    }

    bool waiting = false; // a field was taken with a button down
};
} // namespace

int scrolledToShow(int first, int last, int shownFirst, int shownLength)
{
    const int shownLast = shownFirst + shownLength - 1;
    if (last - first + 1 <= shownLength) {
        if (first < shownFirst)
            return first;
        if (last > shownLast)
            return last - shownLength + 1;
        return shownFirst;
    }
    // Longer than the view: it fills the view, from the end nearer it.
    if (first > shownFirst)
        return first;
    if (last < shownLast)
        return last - shownLength + 1;
    return shownFirst;
}

QRect shownWith(const QRect& part, const QRect& shown)
{
    return QRect(QPoint(scrolledToShow(part.left(), part.right(), shown.left(), shown.width()),
                     scrolledToShow(part.top(), part.bottom(), shown.top(), shown.height())),
        shown.size());
}

void keepFocusInView(QScrollArea* view) { new FocusWatch(view); }
