#pragma once
// The inputs events page (events 4928 to 4975).
// Placeholder until the real inputs events page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aevents_inputs_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aevents_inputs_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
