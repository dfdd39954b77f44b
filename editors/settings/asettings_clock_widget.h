#pragma once
// The controller clock settings frame inside the Other page's "Date and Time" group.
// Placeholder until the real controller clock settings arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class asettings_clock_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_clock_widget(QWidget* parent);

public slots:
    // Reloads the frame from the controller clock's state.
    void refreshPage();
    // Shows a calibration read back from the controller clock.
    void showCalibration(int calibration);
};
