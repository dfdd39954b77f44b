#include "widgets/focus_in_view.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>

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

// Whether `w` takes typed text: a line edit, a text box, a spin or time
// box or an editable combo box, none of them read-only. (An item view takes
// an input method's text too where its current cell may be edited, but a
// click on it chooses a row.)
bool takesText(const QWidget* w)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(w))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
        return !spin->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
        return !text->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
        return combo->isEditable();
    return false;
}

// An editor that an item view shows on one of its cells: one opened to edit
// it, or a widget the program put there (a check box in a grid).
struct CellEditor
{
    QAbstractItemView* table = nullptr;
    QWidget* editor = nullptr;
    QModelIndex cell;
};

// The cell editor that holds `w` (the editor itself or a part of it, as
// the time box of a time with an "infinite" box); none where `w` is in no
// such editor.
CellEditor cellEditorOf(QWidget* w)
{
    for (QWidget* editor = w; editor && !editor->isWindow(); editor = editor->parentWidget()) {
        QWidget* viewport = editor->parentWidget();
        auto* table = viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
        if (!table || table->viewport() != viewport)
            continue;
        QModelIndex cell = table->indexAt(editor->geometry().center());
        if (table->indexWidget(cell) != editor)
            cell = table->currentIndex();
        if (table->indexWidget(cell) != editor)
            return {};
        return { table, editor, cell };
    }
    return {};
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
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // A click gives the focus before its press reaches the widget
        // under the pointer, so the filter, put in then, sees where it
        // goes; it sees the last button up before the widget does: the
        // form scrolls after the release, if at all.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (!pressed && receiver->isWidgetType())
                pressed = static_cast<QWidget*>(receiver);
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<const QMouseEvent*>(event)->buttons() == Qt::NoButton) {
                qApp->removeEventFilter(this);
                waiting = false;
                QMetaObject::invokeMethod(
                    this,
                    [this, on = pressed] {
                        // A cell editor opened by a double click comes
                        // into sight as a field clicked to type does: the
                        // table's own scroll to a clicked row waits to see
                        // whether a second click comes, and a double click
                        // calls it off.
                        if ((on && clickedToType(on)) || openedByClick(on))
                            showFocus();
                    },
                    Qt::QueuedConnection);
                pressed = nullptr;
            }
            break;
        default:
            break;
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
        // A click decides once the press is over whether the form
        // scrolls; a press is seen only while it lasts, so this costs
        // nothing else.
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
        QWidget* focus = QApplication::focusWidget();
        if (!form || !focus || !form->isAncestorOf(focus) || !focus->isVisible())
            return;
        // A cell editor shows whole in its table first, then the form
        // scrolls to show the whole editor, not only its part with the
        // keyboard.
        const CellEditor cell = cellEditorOf(focus);
        if (cell.editor) {
            cell.table->scrollTo(cell.cell);
            focus = cell.editor;
        }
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

    // Whether the focus is in an editor that a table opened on one of its
    // cells when a click on it ended (a double click), not in a widget of a
    // cell that the click went to itself (a check box in a grid): a press
    // that opens an editor goes to the table, and the filter, put in as
    // the editor took the focus, sees no press at all.
    static bool openedByClick(const QWidget* pressed)
    {
        QWidget* focus = QApplication::focusWidget();
        const CellEditor cell = focus ? cellEditorOf(focus) : CellEditor();
        return cell.editor && !(pressed && (pressed == cell.editor || cell.editor->isAncestorOf(pressed)));
    }

    // Whether the focus is on a field that a person types into and that
    // took it from a click on `pressed` (the field itself or a part of it,
    // as a spin box's line). A field that the program chose while a press
    // on something else went on does not count.
    static bool clickedToType(const QWidget* pressed)
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus && takesText(focus) && (focus == pressed || focus->isAncestorOf(pressed));
    }

    bool waiting = false; // the focus moved with a button down
    QPointer<QWidget> pressed; // what the press went to, while one is watched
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
