#pragma once
// Edits the two bound columns of the active-scene sector table straight in
// the configuration image: a spin box 0..512 whose 0 clears the sector, and
// bounds that pull each other so that the first never passes the last.
// GUI thread only.

#include <QItemDelegate>

class as_conf_widget;

class as_conf_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    // `parent` is the sector table; its parent is the page that owns it.
    explicit as_conf_delegate(QObject* parent);

    as_conf_widget* owner = nullptr;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    // The image changed: the page shows it again.
    void forceRefresh() const;
};
