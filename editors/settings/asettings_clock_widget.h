#pragma once
// The controller clock settings inside the Other page's "Date and Time"
// group: sets the connected controller's clock from the computer or from a
// typed date and time, switches daylight saving time in the configuration
// and adjusts the clock's calibration. GUI thread only.

#include <QWidget>

class QCheckBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

class asettings_clock_widget : public QWidget
{
    Q_OBJECT
public:
    explicit asettings_clock_widget(QWidget* parent);

    // The firmware core letter that first takes a calibration.
    static constexpr char calibrationCore = 'G';

    QDateTimeEdit* dateTimeEdit = nullptr;
    QCheckBox* systemTimeBox = nullptr;
    QCheckBox* dstEnableBox = nullptr;
    // The controller's summer-time flag: shown while daylight saving is off,
    // sent with the clock while it is on.
    QCheckBox* dstBox = nullptr;
    QPushButton* setClockButton = nullptr;
    QGroupBox* calibrationGroup = nullptr;
    QSpinBox* calibrationSpin = nullptr;
    QPushButton* setCalibrationButton = nullptr;
    QLabel* adjustmentLabel = nullptr;

    // The last calibration the page knows to be in the controller.
    int calibrationCopy() const { return calibration; }

public slots:
    // Reloads the frame from the configuration and the clock reading.
    void refreshPage();
    // Shows a calibration read back from the controller clock, unless the
    // user is editing it.
    void showCalibration(int value);
    void daylightsSavingEnable(int state);
    void calibEnable(bool on);
    void setCalibration(bool);
    void setClockClicked(bool);

private:
    int calibration = 0;
};
