/*
 * Edits a DMX channel cell with a spin box that takes its number from the dialog's dmxChannels,
 * not from the cell's text, and hands the result back through setDmxChannel().
 */
#include "visual/dialogs/dmx_reloc_delegate.h"

#include "visual/dialogs/dmx_reloc_class.h"

#include <QSpinBox>

// The cast works although the dialog is still being constructed: its constructor body makes this
// delegate, when the object already counts as a dmxReloc_class.
dmxReloc_delegate::dmxReloc_delegate(QObject* parent)
    : QItemDelegate(parent)
    , dialog(qobject_cast<dmxReloc_class*>(parent))
{
}

QWidget* dmxReloc_delegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (index.column() != 1)
        return nullptr;
    auto* editor = new QSpinBox(parent);
    editor->setRange(1, 512);
    return editor;
}

void dmxReloc_delegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    const size_t row = size_t(index.row());
    if (index.column() == 1 && spin && dialog && row < dialog->dmxChannels.size())
        spin->setValue(dialog->dmxChannels[row]);
}

void dmxReloc_delegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    if (index.column() != 1 || !spin || !dialog)
        return;
    // Takes in typed text the spin box has not yet turned into its value.
    spin->interpretText();
    dialog->setDmxChannel(index.row(), spin->value());
    model->setData(index, spin->text(), Qt::DisplayRole);
    dialog->repaint();
}

void dmxReloc_delegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
