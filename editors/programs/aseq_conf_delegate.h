#pragma once
// The item delegate of the sequence step table: a time edit on the "Delay
// Time" cell of a step that has a delay, writing the delay's time and
// keeping its owner. GUI thread only.

#include "editors/events/open_cell_editor.h"

#include <QItemDelegate>

class aseq_conf_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit aseq_conf_delegate(QObject* parent);

    // Taken only for a sequence 0..127.
    void setSequence(int s);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int currentSequence = 0;
    // The editor open now, if any.
    open_cell_editor openEditor;

private:
    // The delay of step `row`, -1 for the finish row or a step without one.
    int delayOfRow(int row) const;
};
