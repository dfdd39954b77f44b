#pragma once
// The inputs settings page: the 24 inputs with their type and description.
// Placeholder until the real inputs settings page arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class asettings_inputs_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_inputs_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refresh();
};
