#pragma once
// The item delegate of an action table: it knows the event and the page kind
// of its table and carries the signals by which cell edits reach the table
// and the page. Cells are not edited in place yet, so it opens no editor.
// GUI thread only.

#include <QItemDelegate>

class aevents_tableview_delegate : public QItemDelegate
{
    Q_OBJECT
public:
    aevents_tableview_delegate(int kind, QObject* parent);

    // Kept only for an event number 0..4975.
    void setEvent(int event);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int event = 0;
    int paneKind;

signals:
    void actionTypeChgd(int type);
    void actionNoChgd(int number);
    // An edit was written into the model: the table re-reads it.
    void forceRefresh();
};
