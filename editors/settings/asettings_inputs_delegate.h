#pragma once
// Edits the inputs settings table straight in the configuration: the
// contact type in a combo box, the description in a line edit of at most
// 100 characters. GUI thread only.

#include <QItemDelegate>

class asettings_inputs_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit asettings_inputs_delegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
