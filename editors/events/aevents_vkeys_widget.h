#pragma once
// The internal events page (events 1024 to 2047).
// Placeholder until the real internal events page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aevents_vkeys_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aevents_vkeys_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
