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
    left->clearFocus();
    // A cell editor is closed by now: its table takes the focus back.
    QWidget* back = left && left->isVisible() ? left.data() : table.data();
    const QWidget* now = QApplication::focusWidget();
    if (back && back->isVisible() && back->isEnabled() && (!now || now->window() == window))
        back->setFocus(Qt::OtherFocusReason);
}

void pending_edit::drop() { edited = false; }
