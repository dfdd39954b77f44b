#pragma once
// The compound-scenes editing page of the active scenes.
// Placeholder until the real compound-scenes editor arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class as_edit_widget : public QWidget
{
    Q_OBJECT
public:
    explicit as_edit_widget(QWidget* parent);

    // Sector s has a span (kept up to date by the settings page's bound edits).
    bool sectorSet[24] = {};

public slots:
    // Reloads the page from the configuration.
    void refresh();
};
