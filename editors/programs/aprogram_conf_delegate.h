#pragma once
// Cell editors of the program step table: which editor each column gets,
// filled from the program model and written back into it, and the program
// time editor that moves the boundary between two steps. GUI thread only.

#include "editors/events/open_cell_editor.h"

#include <QItemDelegate>

class aprogram_conf_widget;

class aprogram_conf_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    // The parent is the step table.
    explicit aprogram_conf_delegate(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The program time editor's bounds for step `row` ending at `end`: false
    // when the boundary cannot move (undetermined or wrapping past midnight,
    // or no room).
    bool boundaryRange(int row, const QTime& end, QTime* lower, QTime* upper) const;

    int programModeRepeat = 0; // recurrences of the shown program, 0 endless
    int programNumber = 0;
    aprogram_conf_widget* table = nullptr;
    // The editor open now, if any.
    open_cell_editor openEditor;

signals:
    // 1-based scene of the scene editor, while it changes and when committed.
    void changeDesc(int scene);
    void changeEvent(int event);

public slots:
    void setProgramRunMode(int programModeRepeat);
    void setProgramNumber(int programNumber);
};
