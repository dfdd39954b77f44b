#pragma once
// The active-scenes settings page: the group "Enable active scenes".
// Placeholder until the real active-scenes settings arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QGroupBox>

class as_conf_widget : public QGroupBox
{
    Q_OBJECT
public:
    explicit as_conf_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refresh();
};
