// The controls of the main window's Other page: start-up and shut-down
// delays, the place and zone of the sunrise and sunset table, the hidden
// time-scale button, the events generator and the external panels switch.
// Every value is set before its control is connected, so building the page
// writes nothing into the configuration.

#include "app/event_number.h"
#include "app/gui_class.h"
#include "app/page_font.h"
#include "widgets/my_time_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {
QLabel* makeLabel(const QString& text, QWidget* parent, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

QPushButton* makeButton(const QString& text, QWidget* parent, const QRect& geometry, bool ownFont)
{
    auto* button = new QPushButton(text, parent);
    button->setGeometry(geometry);
    if (ownFont)
        button->setFont(pageFont());
    return button;
}

QSpinBox* makeSpin(QWidget* parent, const QRect& geometry, int lo, int hi)
{
    auto* spin = new QSpinBox(parent);
    spin->setGeometry(geometry);
    spin->setRange(lo, hi);
    return spin;
}

MyTimeEdit* makeDelayEdit(QWidget* parent, const QRect& geometry)
{
    auto* edit = new MyTimeEdit(parent);
    edit->setGeometry(geometry);
    // The word holds tenths in 16 bits: 65535 tenths is the longest delay.
    edit->setMaximumTime(tenthsToTime(0xFFFF));
    edit->setDisplayFormat(QStringLiteral("hh:mm:ss.zzz"));
    return edit;
}
} // namespace

void gui_class::buildOtherControls()
{
    buildDelayTimes();
    buildSunSettings();

    pbRescale = makeButton(tr("Recalculate\nproject\ntimes"), timeScaleGroup, QRect(20, 30, 80, 61), false);
    pbRescale->setObjectName(QStringLiteral("pbRescale"));
    connect(pbRescale, &QPushButton::clicked, this, &gui_class::prjTimeRescale);

    buildEventGenerator();

    extPanelsCheck = new QCheckBox(tr("Enable communication\nwith external panels"), miscGroup);
    extPanelsCheck->setGeometry(30, 40, 220, 44);
    extPanelsCheck->setChecked(false);
    connect(extPanelsCheck, &QCheckBox::stateChanged, this, &gui_class::extPanelEnable);
}

void gui_class::buildDelayTimes()
{
    startupLabel = makeLabel(tr("Start-up Time"), delayTimesGroup, QRect(25, 40, 150, 22));
    shutdownLabel = makeLabel(tr("Shut-down Time"), delayTimesGroup, QRect(25, 70, 150, 22));
    startupTimeEdit = makeDelayEdit(delayTimesGroup, QRect(190, 40, 110, 22));
    shutdownTimeEdit = makeDelayEdit(delayTimesGroup, QRect(190, 70, 110, 22));
    showDelayTimes();
    // The toolkit's own signal: the edit keeps its correction to whole
    // tenths behind this listener, so the last time stored is the one shown.
    connect(startupTimeEdit, &QDateTimeEdit::timeChanged, this, &gui_class::enableTimeChanged);
    connect(shutdownTimeEdit, &QDateTimeEdit::timeChanged, this, &gui_class::disableTimeChanged);
}

void gui_class::buildSunSettings()
{
    QGroupBox* g = sunEventsGroup;
    latitudeLabel = makeLabel(tr("Location latitude:"), g, QRect(30, 30, 180, 20));
    latitudeSpin = makeSpin(g, QRect(220, 28, 70, 24), -60, 60);
    latitudeSpin->setSuffix(QStringLiteral(" °"));
    latitudeSpin->setValue(50);
    longitudeLabel = makeLabel(tr("Location longitude:"), g, QRect(30, 60, 180, 20));
    longitudeSpin = makeSpin(g, QRect(220, 58, 70, 24), -180, 180);
    longitudeSpin->setSuffix(QStringLiteral(" °"));
    longitudeSpin->setValue(20);
    timeZoneLabel = makeLabel(tr("Time zone:"), g, QRect(30, 90, 180, 20));
    timeZoneSpin = makeSpin(g, QRect(200, 88, 90, 24), -12, 12);
    timeZoneSpin->setPrefix(QStringLiteral("GMT +"));
    timeZoneSpin->setValue(1);
    calculateButton = makeButton(tr("Calculate"), g, QRect(330, 26, 120, 26), true);
    readSunButton = makeButton(tr("Read from file"), g, QRect(330, 56, 120, 26), true);
    saveSunButton = makeButton(tr("Save to file"), g, QRect(330, 86, 120, 26), true);

    connect(sunEventsGroup, &QGroupBox::toggled, this, &gui_class::sunEventsEnable);
    connect(calculateButton, &QPushButton::clicked, this, &gui_class::recalculate);
    connect(readSunButton, &QPushButton::clicked, this, &gui_class::getSunEventsTimes);
    connect(saveSunButton, &QPushButton::clicked, this, &gui_class::saveSunEventsTimes);
    connect(latitudeSpin, &QSpinBox::valueChanged, this, &gui_class::saveLatit);
    connect(longitudeSpin, &QSpinBox::valueChanged, this, &gui_class::saveLongit);
    connect(timeZoneSpin, &QSpinBox::valueChanged, this, &gui_class::saveTZone);
}

void gui_class::buildEventGenerator()
{
    QGroupBox* g = eventsGeneratorGroup;
    chooseEventLabel = makeLabel(tr("Choose event:"), g, QRect(60, 30, 150, 22));
    evTypeCombo = new QComboBox(g);
    evTypeCombo->setGeometry(30, 60, 120, 22);
    for (const event_kind& kind : eventKinds)
        evTypeCombo->addItem(tr(kind.text), kind.base);
    evTypeCombo->setCurrentIndex(0);
    evModeCombo = new QComboBox(g);
    evModeCombo->setGeometry(170, 60, 81, 22);
    // The modes of the first kind, "Input"; the type combo is not yet
    // connected, so its change slot does not run here.
    prepEvMode(2);
    evNumberSpin = makeSpin(g, QRect(270, 60, 71, 22), 1, 24);
    generateButton = makeButton(tr("Generate"), g, QRect(360, 60, 91, 22), true);
    connect(evTypeCombo, &QComboBox::currentIndexChanged, this, &gui_class::evTypeChanged);
    connect(generateButton, &QPushButton::clicked, this, &gui_class::Wygeneruj);
}
