#pragma once
// The inputs events page (events 4928 to 4975): the On and Off event of each
// of the 24 inputs with their actions; an input set "Unused" never fires.
// GUI thread only.

#include "aevents_page_frame.h"

class aevents_inputs_widget : public aevents_page_frame
{
    Q_OBJECT
public:
    explicit aevents_inputs_widget(QWidget* parent);

    // The frame's refresh, and the pane usable as the selected input's
    // type now says.
    void refreshPage() override;

protected:
    QString rowText(int row) const override;
    QString titleText(int row) const override;
    bool rowUnusable(int row) const override;
    QString descFallback(int row) const override;
};
