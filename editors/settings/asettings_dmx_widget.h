#pragma once
// The DMX output settings page.
// Placeholder until the real DMX output settings arrive: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class asettings_dmx_set_widget;

class asettings_dmx_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_dmx_widget(QWidget* parent);

    asettings_dmx_set_widget* setWidget = nullptr; // the per-channel form

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
