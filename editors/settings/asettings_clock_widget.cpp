/*
 * Builds the clock frame and carries its buttons and boxes over to the controller object, which is
 * looked up anew in each slot and may be null. The daylight saving switch is written straight into
 * the configuration image, while the time and the calibration are sent to the controller and
 * answered with a message. The member calibration holds the last value known to be in the
 * controller; the spin box may differ from it only while the user edits. Unchecking the
 * calibration group puts the spin box back to that member, so code that accepts a new value must
 * store it before unchecking.
 */
#include "asettings_clock_widget.h"

#include "model/zr733_controller_class.h"
#include "seams/pacer.h"
#include "seams/prompt.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLocale>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Stored in the image's daylight saving field to mean off. Any other value is read as on, and this
// page writes 0 for it.
constexpr u16 dstDisabled = 0xFFFF;

QFont buttonFont() { return QFont(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false); }

} // namespace

asettings_clock_widget::asettings_clock_widget(QWidget* parent)
    : QWidget(parent)
{
    dateTimeEdit = new QDateTimeEdit(this);
    dateTimeEdit->setObjectName(QStringLiteral("dateTimeEdit"));
    dateTimeEdit->setGeometry(28, 25, 270, 20);
    dateTimeEdit->setDisplayFormat(QStringLiteral("dddd, dd.MM.yyyy hh:mm:ss"));
    // Day names in the interface language: each translation gives "en" as
    // its own language code, as the fixtures library's descriptions use it.
    dateTimeEdit->setLocale(QLocale(tr("en")));
    // The controller keeps two year digits: other centuries cannot be set.
    dateTimeEdit->setDateTimeRange(
        QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)));

    systemTimeBox = new QCheckBox(tr("Use system date and time"), this);
    systemTimeBox->setObjectName(QStringLiteral("systemTimeBox"));
    systemTimeBox->setGeometry(28, 60, 250, 20);

    dstEnableBox = new QCheckBox(tr("Enable Daylight Saving Time"), this);
    dstEnableBox->setObjectName(QStringLiteral("dstEnableBox"));
    dstEnableBox->setGeometry(28, 90, 350, 20);

    dstBox = new QCheckBox(tr("DST"), this);
    dstBox->setObjectName(QStringLiteral("dstBox"));
    dstBox->setGeometry(310, 25, 70, 20);
    // Matches the daylight saving box, which starts unchecked; daylightsSavingEnable switches the
    // two together from then on.
    dstBox->setEnabled(false);

    setClockButton = new QPushButton(tr("Set"), this);
    setClockButton->setObjectName(QStringLiteral("setClockButton"));
    setClockButton->setGeometry(380, 35, 80, 30);
    setClockButton->setFont(buttonFont());

    calibrationGroup = new QGroupBox(tr("Calibration"), this);
    calibrationGroup->setObjectName(QStringLiteral("calibrationGroup"));
    calibrationGroup->setGeometry(20, 120, 460, 50);
    calibrationGroup->setCheckable(true);
    calibrationGroup->setChecked(false);

    calibrationSpin = new QSpinBox(calibrationGroup);
    calibrationSpin->setObjectName(QStringLiteral("calibrationSpin"));
    calibrationSpin->setGeometry(190, 20, 50, 20);
    calibrationSpin->setRange(-31, 31);

    setCalibrationButton = new QPushButton(tr("Set"), calibrationGroup);
    setCalibrationButton->setObjectName(QStringLiteral("setCalibrationButton"));
    setCalibrationButton->setGeometry(270, 18, 70, 24);
    setCalibrationButton->setFont(buttonFont());

    adjustmentLabel = new QLabel(tr("Adjustment:"), calibrationGroup);
    adjustmentLabel->setObjectName(QStringLiteral("adjustmentLabel"));
    adjustmentLabel->setGeometry(30, 20, 100, 20);

    if (zr733_controller)
        calibration = zr733_controller->clockCalibration;
    calibrationSpin->setValue(calibration);

    // Connected after the widgets have their first values, so that setting them up runs none of
    // these slots.
    connect(setClockButton, &QPushButton::clicked, this, &asettings_clock_widget::setClockClicked);
    // The clicked signal carries the new check state, so ticking the box disables the typed date
    // and time and unticking it enables them again.
    connect(systemTimeBox, &QCheckBox::clicked, dateTimeEdit, &QWidget::setDisabled);
    // Unlike clicked, toggled also comes when code changes the check mark. The setChecked(false)
    // calls below rely on this to reset the spin box.
    connect(calibrationGroup, &QGroupBox::toggled, this, &asettings_clock_widget::calibEnable);
    connect(setCalibrationButton, &QPushButton::clicked, this, &asettings_clock_widget::setCalibration);
    connect(dstEnableBox, &QCheckBox::stateChanged, this, &asettings_clock_widget::daylightsSavingEnable);
}

void asettings_clock_widget::refreshPage()
{
    zr733_controller_class* c = zr733_controller;
    if (!c)
        return;
    calibration = c->clockCalibration;
    // Read once for both fields, so that the date and the time cannot come from two sides of
    // midnight.
    const QDateTime now = pacer().currentDateTime();
    dateTimeEdit->setTime(now.time());
    dateTimeEdit->setDate(now.date());
    // When this changes the check mark, daylightsSavingEnable runs at once and sets whether the
    // DST box is enabled. The line after it then shows the controller's flag in either case.
    dstEnableBox->setCheckState(get16(c->confData, img::dstEnable) != dstDisabled ? Qt::Checked : Qt::Unchecked);
    dstBox->setChecked(c->dstFlag);
    setVisible(true);
}

void asettings_clock_widget::showCalibration(int value)
{
    // A checked group means that the user is editing, and a value read back must not replace the
    // one being typed.
    if (calibrationGroup->isChecked() || value == calibration)
        return;
    calibration = value;
    calibrationSpin->setValue(value);
}

void asettings_clock_widget::daylightsSavingEnable(int state)
{
    zr733_controller_class* c = zr733_controller;
    if (!c)
        return;
    // Switching on keeps the DST mark as it is and lets the user change it. Switching off drops
    // the user's choice and shows the controller's flag again.
    if (state == Qt::Checked) {
        put16(c->confData, img::dstEnable, 0);
        dstBox->setEnabled(true);
    } else if (state == Qt::Unchecked) {
        put16(c->confData, img::dstEnable, dstDisabled);
        dstBox->setChecked(c->dstFlag);
        dstBox->setEnabled(false);
    }
}

void asettings_clock_widget::calibEnable(bool on)
{
    // Reached when the user unchecks the group and also from the setChecked(false) calls in this
    // class: a value not sent is dropped for the last known one.
    if (!on) {
        calibrationSpin->setValue(calibration);
        return;
    }
    zr733_controller_class* c = zr733_controller;
    if (!c || !c->isConnected()) {
        // Unchecking calls this slot again with false, which restores the spin box before the
        // message opens.
        calibrationGroup->setChecked(false);
        prompt().critical(this, tr("USB Interface"), tr("Not connected!"));
        return;
    }
    // The test is for strictly newer, so the letter before is passed: newer than "F" lets "G"
    // itself through.
    if (!c->firmwareNewerThan(calibrationCore - 1)) {
        calibrationGroup->setChecked(false);
        prompt().critical(this, tr("Overdue firmware version!"), tr("Required core \"G\" or newer!"));
    }
}

void asettings_clock_widget::setCalibration(bool)
{
    zr733_controller_class* c = zr733_controller;
    if (!c)
        return;
    const int value = calibrationSpin->value();
    // Kept from before the call, so that a failed send can be undone in the controller object.
    const int before = c->clockCalibration;
    if (c->sendClockCalibration(value) < 0) {
        // The controller keeps its own calibration: so do the page and the
        // configuration object, which sends it with every clock setting.
        c->clockCalibration = before;
        calibrationGroup->setChecked(false);
        prompt().critical(this, QStringLiteral("Orvanta733"), tr("Clock calibration setting\nerror!"));
        return;
    }
    // Must come before the group is unchecked, because that makes calibEnable reload the spin box
    // from this member. With 3 known and 5 just sent, the other order would show 3 again.
    calibration = value;
    calibrationGroup->setChecked(false);
    prompt().information(this, QStringLiteral("Orvanta733"), tr("Clock calibration setting\nsuccessful!"));
}

void asettings_clock_widget::setClockClicked(bool)
{
    zr733_controller_class* c = zr733_controller;
    if (!c)
        return;
    // With the box ticked the time is read at the click, not taken from the edit, which holds the
    // time of the last refresh.
    const QDateTime when = systemTimeBox->isChecked() ? pacer().currentDateTime() : dateTimeEdit->dateTime();
    const QString title = QStringLiteral("Orvanta733");
    if (c->setClock(when, dstBox->isChecked()) < 0)
        prompt().critical(this, title, tr("Date and time setting\nerror!"));
    else
        prompt().information(this, title, tr("Date and time setting\nsuccessful!"));
}
