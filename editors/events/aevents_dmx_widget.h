#pragma once
// The DMX input events page (events 0 to 1023).
// Placeholder until the real DMX input events page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aevents_dmx_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aevents_dmx_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
