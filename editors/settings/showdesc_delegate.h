#pragma once
// Edits a description of the descriptions browser: a line edit without a
// length limit in the "Description" column, storing the text exactly as
// typed. GUI thread only.

#include <QItemDelegate>

class showDesc_class;

class showDesc_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit showDesc_delegate(showDesc_class* table);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    showDesc_class* table;
};
