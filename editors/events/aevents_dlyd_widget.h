#pragma once
// The delayed events page (events 4096 to 4607): the 512 delays with their
// times, which of them actions start and which belong to a sequence; the
// time of a delay of no sequence is edited in a pop-up, and the actions of
// the delay's end in the pane. GUI thread only.

#include "aevents_page_frame.h"
#include "model/image_layout.h"

class aevents_dlyd_delegate;

class aevents_dlyd_widget : public aevents_page_frame
{
    Q_OBJECT
public:
    explicit aevents_dlyd_widget(QWidget* parent);

    // "1h 2m 3.4s" for 1..864000 tenths, "not set" for anything else.
    static QString delayTimeText(u32 tenths);

    aevents_dlyd_delegate* delegate;

public slots:
    // The one reload: rows, colours, title, pane and description. The
    // window's relay of edited actions and every close of the time editor
    // reach it.
    void refresh();
    void refresh(QWidget* source);
    // Selection: the pane follows the delay's end event.
    void delayChange(const QModelIndex& current, const QModelIndex& previous);

protected:
    QString rowText(int row) const override;
    QString titleText(int row) const override;
    void refreshRows() override;
};
