#pragma once
// The remote-control events page (events 4736 to 4927): the pressed,
// repeated and released event of each of the 64 keys with their actions; a
// key without a learned code never fires. GUI thread only.

#include "aevents_page_frame.h"

class aevents_ired_widget : public aevents_page_frame
{
    Q_OBJECT
public:
    explicit aevents_ired_widget(QWidget* parent);

protected:
    QString rowText(int row) const override;
    QString editedRowText(int row) const override;
    QString titleText(int row) const override;
    bool rowUnusable(int row) const override;
    QString descFallback(int row) const override;

private:
    QString shownDescription(int row) const;
};
