#pragma once
// The relocation table's editor: a spin box 1..512 over a row's DMX
// channel, writing into the relocation dialog's channels. GUI thread.

#include <QItemDelegate>

class dmxReloc_class;

class dmxReloc_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    // The parent must be the relocation dialog.
    explicit dmxReloc_delegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    dmxReloc_class* dialog;
};
