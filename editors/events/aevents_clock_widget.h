#pragma once
// The clock events page (events 2048 to 3071).
// Placeholder until the real clock events page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aevents_clock_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aevents_clock_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
