#pragma once
// The compound-scenes editing page of the active scenes.
// Placeholder until the real compound-scenes editor arrives: it keeps its final name,
// constructor and the members the main window and the visualisation use, and shows
// nothing yet. GUI thread only.

#include <QWidget>

class admx512_sliders_widget;

class as_edit_widget : public QWidget
{
    Q_OBJECT
public:
    explicit as_edit_widget(QWidget* parent);

    // Sector s has a span (kept up to date by the settings page's bound edits).
    bool sectorSet[24] = {};
    // The level-set slider bank (kind 2); none until the editor is built.
    admx512_sliders_widget* sliderBank = nullptr;

public slots:
    // Reloads the page from the configuration.
    void refresh();
    // Shows level set (range, set) in the bank.
    void rangeChanged(int range, int set);
};
