#pragma once
// The "Compound scenes edition" page of the active scenes: the 32 level
// sets (a "Static" and an "In motion" set for each of the 16 ranges) from
// which Apply builds the active scenes, edited channel by channel on a
// slider bank that never reaches the controller. Channels of no set sector
// are disabled, the others tinted with their sector's colour. GUI thread only.

#include <QWidget>

class QPushButton;
class QTableWidget;
class admx512_sliders_widget;

class as_edit_widget : public QWidget
{
    Q_OBJECT
public:
    explicit as_edit_widget(QWidget* parent);
    ~as_edit_widget() override;

    // Row r is range r, column 0 "Static" and 1 "In motion".
    QTableWidget* rangeTable = nullptr;
    QPushButton* visualDesignButton = nullptr;
    // Sector s has a span (kept up to date by the settings page's bound edits,
    // recomputed by every refresh).
    bool sectorSet[24] = {};
    // The level-set slider bank (kind 2): item 2 x range + set.
    admx512_sliders_widget* sliderBank = nullptr;

signals:
    // The main window opens the visualisation window when the visual
    // project is complete.
    void startVisMode();

public slots:
    // The bank was scrolled: the channels now shown are tinted anew.
    void scrolled(int);
    // Reloads the page from the configuration.
    void refresh();
    void selectionChanged();
    // Shows the level set of the current cell in the visualisation window.
    void goToVisualDesign();
    // Shows level set (range 0..15, set 0 static, 1 in motion).
    void rangeChanged(int range, int set);

private:
    // The level set of the current cell, -1 with none.
    int currentSet() const;
};
