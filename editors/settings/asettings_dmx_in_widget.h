#pragma once
// The DMX input settings page.
// Placeholder until the real DMX input settings page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class asettings_dmx_in_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_dmx_in_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refreshPage();
};
