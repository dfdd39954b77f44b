#pragma once
// The actions of one event, one row per action in the order of the event's
// list: type, target, operation, daytime and state limits decoded from the
// model on every refresh. In the sequences editor the links of the shown
// sequence are left out; the table keeps the one mapping from its rows to
// the actions they show, which the pane and the cell editors use.
// GUI thread only.

#include <QModelIndex>
#include <QTableWidget>
#include <QVector>

class aevents_tableview_delegate;

class aevents_tableview_widget : public QTableWidget
{
    Q_OBJECT
public:
    enum Column { colType, colNumber, colAction, colDaytime, colStates, actionColumns };

    aevents_tableview_widget(int kind, QWidget* parent);

    // Shows another event's actions (the delegate keeps only 0..4975); an
    // editor still open is finished first, into its own action.
    void setEvent(int event);
    // Before the rows change under an open editor: a cell editor commits
    // into the action it was opened for, the state limits window is
    // cancelled; both close.
    void finishEditing();
    // The type of the current row read back from its "Type" text; -1 with no
    // current row or an unknown text.
    int currentRowType() const;

    // The index in the event's list of the action shown in `row`; -1 for a
    // row that does not exist.
    int actionOfRow(int row) const;
    // Where an action goes that is put before every shown one: after the
    // hidden links that lead the list.
    int firstShownPosition() const;
    // The sequence whose links the table hides: in the sequences editor, the
    // sequence of a sequence-start event, or the first sequence whose chain
    // holds the delay of a delay-end event; -1 otherwise.
    int shownSequence() const;

    int event = 0;
    int paneKind;
    aevents_tableview_delegate* delegate;

signals:
    void deletePressed();
    void insertPressed();
    // The selected action's type and target (0-based; -1 none), for the
    // page's target description.
    void actionChgd(int type, int number);

public slots:
    void slotTypeChgd(int type);
    void slotNoChgd(int value);
    void rowChgd(const QModelIndex& current, const QModelIndex& previous);
    // Rebuilds every row from the model.
    void refresh();
    // Commits and closes a pop-up editor the mouse has left.
    void stopEditing(QWidget* editor);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    // Another page or tab shown: the open editor is finished.
    void hideEvent(QHideEvent* e) override;

private:
    void setCell(int row, int column, const QString& text, const QBrush& background);

    QVector<int> rowActions; // action index shown in each row
    int actionsInList = 0; // the event's actions, hidden links included
};
