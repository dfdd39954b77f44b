#pragma once
// The editor of one event's action list, embedded by every events page and
// the sequences editor: the action table, and buttons that add, insert,
// delete, copy and paste whole actions. Every change goes straight into the
// configuration object's action table; the clipboard is the one of the
// whole program. GUI thread only.

#include "model/action_rec.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QPushButton;
class aevents_tableview_widget;

class aevents_conf_widget : public QWidget
{
    Q_OBJECT
public:
    aevents_conf_widget(int kind, QWidget* parent);

    // The event whose actions are edited (0..4975; 0xFFFF for none).
    void setEvent(int event);

    int paneKind;
    int currentEvent = 0;
    aevents_tableview_widget* table;
    QPushButton* pushButton_add;
    QPushButton* pushButton_ins;
    QPushButton* pushButton_del;
    QPushButton* pushButton_copy;
    QPushButton* pushButton_paste;
    QCheckBox* checkBox_before;

signals:
    // The list of started delays changed.
    void forceRefresh();

public slots:
    // The table from the model; "Paste" while the clipboard holds actions.
    void refresh();
    void pushButton_addClicked(bool checked);
    void pushButton_insClicked(bool checked);
    void pushButton_delClicked(bool checked);
    void copyActions();
    void pasteActions();
    // The table's Delete key deletes, its Insert key appends.
    void deletePressed();
    void insertPressed();

private:
    bool validEvent() const;
    // Whether a clipboard action may go into this event; warns when not,
    // or keeps an Enabling action refused for its place in `misplaced`.
    bool mayPaste(const action_rec& a);
    // One box naming the actions a paste left out for their place, and why.
    void tellMisplaced();

    QList<action_rec> misplaced;
};
