#pragma once
// Cell editors of the extra-entries table: the source program and the step
// it is entered at; the entry's own program number is not edited. GUI
// thread only.

#include <QItemDelegate>

class aprogram_settings_widget;

class aprogram_entry_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    // The parent is the program editor page.
    explicit aprogram_entry_delegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    aprogram_settings_widget* editor = nullptr;

signals:
    // 1-based source program while the source editor changes.
    void changeDesc(int program);
};
