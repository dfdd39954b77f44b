/*
 * Edits a delay's time in a pop-up rather than inside the cell. The view gets the editor from
 * createEditor() and fills it through setEditorData(), which also makes it a pop-up. "O.K." leads
 * through commitData to setModelData(), which writes the configuration and then the cell's text.
 */
#include "aevents_dlyd_delegate.h"

#include "aevents_dlyd_widget.h"
#include "delay_time_edit.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"
#include "seams/aux_window_place.h"
#include "seams/run_hooks.h"

aevents_dlyd_delegate::aevents_dlyd_delegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QWidget* aevents_dlyd_delegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    // A sequence's delays get their times in the sequences editor.
    if (index.column() != timeColumn || delayOwner(zr733_controller->confData, index.row()) <= 127)
        return nullptr;
    QWidget* host = runHooks().dialogParent();
    auto* editor = new delayTimeEdit(host ? host : parent->window());
    // This method is const, but the signals sent later through the delegate are not.
    auto* self = const_cast<aevents_dlyd_delegate*>(this);
    connect(editor, &delayTimeEdit::abort, self, [self](QWidget* e) { emit self->closeEditor(e); });
    // "O.K." stores the time and closes the pop-up, which has done its work.
    connect(editor, &delayTimeEdit::save, self, [self](QWidget* e) {
        // Committed before closing: the view answers this signal with setModelData(), which still
        // needs the editor.
        emit self->commitData(e);
        emit self->closeEditor(e);
    });
    editor->installEventFilter(self);
    return editor;
}

void aevents_dlyd_delegate::placePopup(QWidget* editor) const
{
    const QWidget* host = runHooks().dialogParent();
    if (!host)
        host = editor->parentWidget() ? editor->parentWidget()->window() : editor;
    editor->resize(230, 72);
    placeAuxWindow(editor, host, host->pos() + QPoint(520, 110));
}

void aevents_dlyd_delegate::setEditorData(QWidget* w, const QModelIndex& index) const
{
    auto* editor = qobject_cast<delayTimeEdit*>(w);
    if (!editor || index.column() != timeColumn)
        return;
    // Made a window of its own before it is placed, so that its position counts on the screen and
    // not inside a parent.
    editor->setWindowFlags(Qt::Popup);
    placePopup(editor);
    editor->setValue(delayTime(zr733_controller->confData, index.row()));
}

void aevents_dlyd_delegate::setModelData(QWidget* w, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* editor = qobject_cast<delayTimeEdit*>(w);
    if (!editor || index.column() != timeColumn)
        return;
    const u32 v = editor->value();
    // Undefined (all ones) stores "not set"; the owner bits stay.
    setDelayTime(zr733_controller->confData, index.row(), v & delayTimeMask);
    // The cell gets its text from the unmasked value, so "undefined" can still be told apart.
    model->setData(index, aevents_dlyd_widget::delayTimeText(v));
}

void aevents_dlyd_delegate::updateEditorGeometry(
    QWidget* w, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The pop-up ignores the cell's rectangle and keeps its place relative to the host window.
    if (qobject_cast<delayTimeEdit*>(w))
        placePopup(w);
    else
        QItemDelegate::updateEditorGeometry(w, option, index);
}
