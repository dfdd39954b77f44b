#pragma once
// The remote-control events page (events 4736 to 4927).
// Placeholder until the real remote-control events page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aevents_ired_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aevents_ired_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
    // The key codes were read anew (from a file or the controller): the
    // current key's actions are shown again.
    void afterReload();
};
