#pragma once
// The item delegate of an action table: one editor per cell (type, target,
// operation, daytime limits, state limits window), filled from the action
// the row shows, and the rules by which a committed edit is written back
// into the configuration's action lists (one enabling source, delays of
// sequences not started twice, the started delays kept, operations the rule
// table allows). GUI thread only.

#include "model/action_rec.h"
#include "open_cell_editor.h"

#include <QItemDelegate>

class aevents_tableview_widget;
class QComboBox;

class aevents_tableview_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    // The parent is the action table.
    aevents_tableview_delegate(int kind, QObject* parent);

    // Kept only for an event number 0..4975.
    void setEvent(int event);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The index of the action an editor was opened for; -1 when that
    // action belongs to an event no longer shown.
    int actionOfEditor(const QWidget* editor, const QModelIndex& index) const;

    int event = 0;
    int paneKind;
    // The editor open now, if any.
    open_cell_editor openEditor;
    // Number, type and operation of the action whose editor opened last:
    // the rules compare the committed value with these.
    action_rec editedAction;

signals:
    void actionTypeChgd(int type);
    // The number editor's value while it is open (0 = All).
    void actionNoChgd(int number);
    // An edit was written into the model (or dropped): the table re-reads it
    // and the delayed-events page its delays.
    void forceRefresh();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* makeEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // The index in the event's list of the action shown in the row.
    int actionOfRow(int row) const;

    // The rules of each column; false when the edit was dropped.
    bool commitType(QComboBox* editor, int i);
    bool commitNumber(QWidget* editor, int i);
    bool commitOperation(QWidget* editor, int i);
    // An edit that leaves the action a Delay Start of delay n (the number
    // it will hold once the edit is written): the number to write, n or the
    // free delay the user repaired it to; -1 when the edit is dropped.
    int delayStartRule(int n);
    // Asks to move a Start off delay `blocked` to the lowest free delay;
    // that delay, or -1 when there is none or the user cancelled.
    int repairedDelay(int blocked);
    // Falls back to "Off" when the rule table refuses the action as it now
    // stands.
    void checkOperation(int i);
    // startedDelays follows the action as it now stands: one entry per
    // Delay Start, whatever the rules did to its operation.
    void keepStartedDelays(const action_rec& before, int i);

    aevents_tableview_widget* table;
};
