#pragma once
// The DMX input events page (events 0 to 1023): the On and Off threshold
// event of each of the 512 DMX input channels with their actions. The
// active scenes' control channel and the channels that set phases cannot
// fire events. GUI thread only.

#include "aevents_page_frame.h"

class aevents_dmx_widget : public aevents_page_frame
{
    Q_OBJECT
public:
    explicit aevents_dmx_widget(QWidget* parent);

    // The row's event cannot fire: the channel is the active scenes' control
    // channel, or the row is the Off event of a channel that sets phases.
    bool rowBlocked(int row) const;

public slots:
    void dmxEventChange(const QModelIndex& current, const QModelIndex& previous);

protected:
    void connectSelection() override;
    QString rowText(int row) const override;
    QString titleText(int row) const override;
    bool rowUnusable(int row) const override { return rowBlocked(row); }
};
