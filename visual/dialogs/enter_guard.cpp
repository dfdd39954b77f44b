#include "visual/dialogs/enter_guard.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// Enter in a field the user types in means "done": the dialog's default
// button. A line edit that belongs to a combo box or to a cell editor of a
// list is part of that control, not a field of the dialog.
bool entersTheDialog(QWidget* focus, const QDialog* dialog)
{
    bool field = false;
    for (QWidget* w = focus; w && w != dialog; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            return false;
        if (w == focus && (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)))
            field = true;
        if (qobject_cast<QAbstractSpinBox*>(w)) // the line edit inside a spin box
            field = true;
    }
    return field;
}
} // namespace

enter_guard::enter_guard(QDialog* dialogArg)
    : QObject(dialogArg)
    , dialog(dialogArg)
{
}

void enter_guard::install(QDialog* dialog) { dialog->installEventFilter(new enter_guard(dialog)); }

bool enter_guard::eventFilter(QObject* watched, QEvent* event)
{
    // What a control left to the dialog (a combo box, a list, a check box
    // pass Enter on) arrives here before the dialog looks for its default
    // button.
    if (watched == dialog && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && !entersTheDialog(dialog->focusWidget(), dialog)) {
            event->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
