#pragma once
// The DMX output events page (events 3072 to 4095): the On and Off threshold
// events of the DMX output channels that generate events, the range set on
// the DMX output settings page, with their actions. GUI thread only.

#include "aevents_page_frame.h"

class aevents_dmxout_widget : public aevents_page_frame
{
    Q_OBJECT
public:
    explicit aevents_dmxout_widget(QWidget* parent);

    // Lists the channels fromChannel..toChannel (at least one row; never a
    // channel outside 1..512), then rebuilds the page as the frame does.
    void refreshPage() override;

    // Listed DMX output channels, 1-based, as set after a read and by the
    // DMX output settings: kept as given, bounded only when listed.
    int fromChannel = 512;
    int toChannel = 512;
    // The range the configuration's events generation gives, none while it
    // is switched off, shown at the next refresh.
    void takeStoredRange();

public slots:
    void dmxEventChange(const QModelIndex& current, const QModelIndex& previous);
    // A new range, shown at the next refresh.
    void setChannels(int from, int to);

protected:
    void connectSelection() override;
    QString rowText(int row) const override;
    QString titleText(int row) const override;

private:
    bool resizing = false;
};
