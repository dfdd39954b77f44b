#pragma once
// The descriptions page: every description of the configuration by category.
// Placeholder until the real descriptions browser arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class asettings_descs_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_descs_widget(QWidget* parent);

public slots:
    // Reloads the table of the current category.
    void fillTable();
};
