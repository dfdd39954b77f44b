/*
 * Edits the source program and start step of an extra entry in place. The table row serves as
 * index into the controller's entry list, so both must keep the same order. Numbers are 0-based in
 * the entry and 1-based in the editors; on commit the entry is written first, then the cell text,
 * and the page is refreshed last.
 */
#include "aprogram_entry_delegate.h"

#include "aprogram_settings_widget.h"
#include "model/zr733_controller_class.h"

#include <QSpinBox>

namespace {

// Gives null for a row without an entry, on which the callers do nothing.
extra_entry* entryAt(int row)
{
    const QList<extra_entry*>& entries = zr733_controller->extraEntries;
    return row >= 0 && row < entries.size() ? entries.at(row) : nullptr;
}

} // namespace

aprogram_entry_delegate::aprogram_entry_delegate(QObject* parent)
    : QItemDelegate(parent)
    , editor(qobject_cast<aprogram_settings_widget*>(parent))
{
}

QWidget* aprogram_entry_delegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const extra_entry* entry = entryAt(index.row());
    if (!entry)
        return nullptr;
    auto* self = const_cast<aprogram_entry_delegate*>(this);
    QSpinBox* box = nullptr;
    if (index.column() == 0) {
        box = new QSpinBox(parent);
        box->setRange(1, qMax(1, editor->programCount));
        box->setPrefix(tr("Program "));
        // Connected after setRange, which lifts the new box from 0 to 1 and would otherwise be
        // reported as a change.
        connect(box, &QSpinBox::valueChanged, self, &aprogram_entry_delegate::changeDesc);
    } else if (index.column() == 1) {
        box = new QSpinBox(parent);
        // An entry at step 1 would be the program itself.
        box->setRange(2, qMax(2, zr733_controller->programList.stepCount(entry->source)));
        box->setPrefix(tr("Step "));
    } else {
        return nullptr;
    }
    box->installEventFilter(self);
    return box;
}

void aprogram_entry_delegate::setEditorData(QWidget* widget, const QModelIndex& index) const
{
    const extra_entry* entry = entryAt(index.row());
    auto* box = qobject_cast<QSpinBox*>(widget);
    if (!entry || !box)
        return;
    box->setValue(index.column() == 0 ? entry->source + 1 : entry->from + 1);
}

void aprogram_entry_delegate::setModelData(QWidget* widget, QAbstractItemModel* model, const QModelIndex& index) const
{
    extra_entry* entry = entryAt(index.row());
    auto* box = qobject_cast<QSpinBox*>(widget);
    if (!entry || !box)
        return;
    const int v = box->value();
    if (index.column() == 0) {
        entry->source = u16(v - 1);
        model->setData(index, tr("Program %1").arg(v));
    } else {
        // "Step 5" is stored as 4.
        entry->from = u16(v - 1);
        model->setData(index, tr("Step %1").arg(v));
    }
    // The table marks an entry whose start step no longer fits its source.
    editor->refresh();
}
