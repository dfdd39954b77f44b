#pragma once
// The DMX output events page (events 3072 to 4095).
// Placeholder until the real DMX output events page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aevents_dmxout_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aevents_dmxout_widget(QWidget* parent);

    // Listed DMX output channels, 1-based; written from outside after a read
    // and by the DMX output settings (the list itself is the page's later work).
    int fromChannel = 512;
    int toChannel = 512;

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
