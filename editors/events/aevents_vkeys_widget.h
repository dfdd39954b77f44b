#pragma once
// The internal events page (events 1024 to 2047): "Power On" and the
// internal events that programs and actions fire, each with its actions.
// GUI thread only.

#include "aevents_page_frame.h"

class aevents_vkeys_widget : public aevents_page_frame
{
    Q_OBJECT
public:
    explicit aevents_vkeys_widget(QWidget* parent);

protected:
    QString rowText(int row) const override;
    QString titleText(int row) const override;
};
