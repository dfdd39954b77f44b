#include "widgets/pending_edit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {
// The table whose cell editor `w` is (or is part of): editors sit on a
// table's viewport.
QAbstractItemView* cellTable(QWidget* w)
{
    for (; w && !w->isWindow(); w = w->parentWidget()) {
        QWidget* parent = w->parentWidget();
        auto* table = parent ? qobject_cast<QAbstractItemView*>(parent->parentWidget()) : nullptr;
        if (table && table->viewport() == parent)
            return table;
    }
    return nullptr;
}

// The widgets whose edit the focus leaving them finishes.
bool isField(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return !line->isReadOnly();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return !spin->isReadOnly();
    return cellTable(w) != nullptr;
}

// The line of text `w` is typed in: a line edit's own, a spin box's or a
// time edit's; null for other fields.
QLineEdit* textLine(QWidget* w)
{
    if (auto* line = qobject_cast<QLineEdit*>(w))
        return line;
    if (qobject_cast<QAbstractSpinBox*>(w))
        return w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

// Where the cursor and the selection stand in a line of text (none for no
// line).
struct TextPlace
{
    explicit TextPlace(const QLineEdit* line)
    {
        if (!line)
            return;
        text = line->text();
        cursor = line->cursorPosition();
        start = line->selectionStart();
        length = line->selectionLength();
    }

    // Puts them back where the text is still the same.
    void restore(QLineEdit* line) const
    {
        if (!line || cursor < 0 || line->text() != text)
            return;
        if (length <= 0)
            line->setCursorPosition(cursor);
        else if (cursor == start)
            line->setSelection(start + length, -length);
        else
            line->setSelection(start, length);
    }

    QString text;
    int cursor = -1;
    int start = -1;
    int length = 0;
};

bool isEnter(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

pending_edit::pending_edit(QWidget* w)
    : window(w)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

void pending_edit::focusMoved(QWidget* now)
{
    // Whatever the field held, the focus leaving it finished it.
    if (field) {
        field->removeEventFilter(this);
        for (QWidget* part : field->findChildren<QWidget*>())
            part->removeEventFilter(this);
    }
    edited = false;
    field = now && now->window() == window && isField(now) ? now : nullptr;
    if (!field)
        return;
    // A spin box's text is a line edit of its own, which takes the mouse.
    field->installEventFilter(this);
    for (QWidget* part : field->findChildren<QWidget*>())
        part->installEventFilter(this);
}

bool pending_edit::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
    case QEvent::Drop:
        // Enter is the field's own finish.
        edited = !isEnter(event);
        break;
    default:
        break;
    }
    return false;
}

void pending_edit::finish()
{
    if (finishing || !edited || !field || !field->hasFocus())
        return;
    const QScopedValueRollback<bool> busy(finishing, true);
    const QPointer<QWidget> left = field;
    const QPointer<QAbstractItemView> table = cellTable(field);
    // The focus leaving and coming back is the finish's own doing: the
    // person's selection and cursor stay where they were, so that the keys
    // typed on go where they would have gone (a selected level is typed
    // over, not added to).
    const QPointer<QLineEdit> line = textLine(field);
    const TextPlace place(line);
    left->clearFocus();
    // A cell editor is closed by now: its table takes the focus back.
    QWidget* back = left && left->isVisible() ? left.data() : table.data();
    const QWidget* now = QApplication::focusWidget();
    if (back && back->isVisible() && back->isEnabled() && (!now || now->window() == window))
        back->setFocus(Qt::OtherFocusReason);
    if (back == left && left->hasFocus())
        place.restore(line);
}

void pending_edit::drop() { edited = false; }
