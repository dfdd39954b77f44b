// The clock settings page against a simulated controller: its controls, the
// firmware gate of the calibration, editing, sending and discarding a
// calibration, daylight saving in the image, the refresh, and setting the
// controller's clock from the computer or from the edit.

#include "editors/settings/asettings_clock_widget.h"
#include "link/protocol/controller_protocol.h"
#include "tests/link/link_fixture.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

const QDateTime start(QDate(2026, 6, 15), QTime(12, 0, 0));

// A page on a configuration object with a simulated controller of the given
// firmware, connected when asked.
struct ClockPage
{
    LinkFixture f;
    SimController* sim;
    zr733_controller_class* o;
    QWidget host;
    asettings_clock_widget* page;

    explicit ClockPage(bool connect = true, qint8 major = 2, char core = 'H', int calibration = 0)
    {
        f.clock.setDateTime(start);
        sim = f.add(serials::a);
        sim->setFirmwareVersion(major, 1, qint16(core));
        o = f.object();
        o->clockCalibration = calibration;
        if (connect)
            o->setConnection(true);
        host.resize(500, 180);
        page = new asettings_clock_widget(&host);
        host.show();
    }
    u16 dstEnable() const { return get16(o->confData, img::dstEnable); }
};

QString captionOf(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* e = qobject_cast<QDateTimeEdit*>(w))
        return e->displayFormat();
    return QString();
}

} // namespace

class TestClockSettings : public QObject
{
    Q_OBJECT
private slots:
    void controls_data();
    void controls();
    void firmwareGate_data();
    void firmwareGate();
    void calibrationShown();
    void calibrationSent();
    void calibrationRefused();
    void daylightSaving_data();
    void daylightSaving();
    void refresh();
    void setClock_data();
    void setClock();
    void dayNamesInTheInterfaceLanguage();
};

void TestClockSettings::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // The calibration controls are usable only while their group is checked.
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("buttonFont");
    const QString page;
    const QString group = QStringLiteral("calibrationGroup");
    QTest::newRow("date-time edit") << "dateTimeEdit" << page << "dddd, dd.MM.yyyy hh:mm:ss" << QRect(28, 25, 270, 20)
                                    << true << false;
    QTest::newRow("system time") << "systemTimeBox" << page << "Use system date and time" << QRect(28, 60, 250, 20)
                                 << true << false;
    QTest::newRow("daylight saving") << "dstEnableBox" << page << "Enable Daylight Saving Time"
                                     << QRect(28, 90, 350, 20) << true << false;
    QTest::newRow("DST") << "dstBox" << page << "DST" << QRect(310, 25, 70, 20) << false << false;
    QTest::newRow("set clock") << "setClockButton" << page << "Set" << QRect(380, 35, 80, 30) << true << true;
    QTest::newRow("calibration") << "calibrationGroup" << page << "Calibration" << QRect(20, 120, 460, 50) << true
                                 << false;
    QTest::newRow("calibration value") << "calibrationSpin" << group << "" << QRect(190, 20, 50, 20) << false << false;
    QTest::newRow("set calibration") << "setCalibrationButton" << group << "Set" << QRect(270, 18, 70, 24) << false
                                     << true;
    QTest::newRow("adjustment") << "adjustmentLabel" << group << "Adjustment:" << QRect(30, 20, 100, 20) << false
                                << false;
}

void TestClockSettings::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, parentName);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, enabled);
    QFETCH(bool, buttonFont);
    ClockPage t;
    auto* w = t.page->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parentName);
    QCOMPARE(captionOf(w), caption);
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->isEnabled(), enabled);
    if (buttonFont) {
        QCOMPARE(w->font().family(), QStringLiteral("MS Shell Dlg"));
        QCOMPARE(w->font().pointSize(), 10);
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        QVERIFY(!b->isChecked());
    QVERIFY(t.page->calibrationGroup->isCheckable());
    QVERIFY(!t.page->calibrationGroup->isChecked());
    QCOMPARE(t.page->calibrationSpin->minimum(), -31);
    QCOMPARE(t.page->calibrationSpin->maximum(), 31);
    // The controller's clock holds years 2000 to 2099 only.
    QCOMPARE(t.page->dateTimeEdit->minimumDate(), QDate(2000, 1, 1));
    QCOMPARE(t.page->dateTimeEdit->maximumDate(), QDate(2099, 12, 31));
}

void TestClockSettings::firmwareGate_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("major");
    QTest::addColumn<char>("core");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString overdue = QStringLiteral("Overdue firmware version!");
    const QString needG = QStringLiteral("Required core \"G\" or newer!");
    QTest::newRow("not connected") << false << 2 << 'H' << "USB Interface"
                                   << "Not connected!";
    QTest::newRow("core F") << true << 2 << 'F' << overdue << needG;
    QTest::newRow("core A") << true << 2 << 'A' << overdue << needG;
    QTest::newRow("core G") << true << 2 << 'G' << QString() << QString();
    QTest::newRow("core K") << true << 2 << 'K' << QString() << QString();
    QTest::newRow("major 3") << true << 3 << 'A' << QString() << QString();
}

// Checking "Calibration" starts an edit only on a connected controller
// with core G or later; otherwise the group unchecks itself and says why.
void TestClockSettings::firmwareGate()
{
    QFETCH(bool, connected);
    QFETCH(int, major);
    QFETCH(char, core);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ClockPage t(connected, qint8(major), core, 5);
    QCOMPARE(t.page->calibrationSpin->value(), 5);
    t.page->calibrationGroup->setChecked(true);
    const bool allowed = title.isEmpty();
    QCOMPARE(t.page->calibrationGroup->isChecked(), allowed);
    QCOMPARE(t.page->calibrationSpin->isEnabled(), allowed);
    QCOMPARE(t.f.prompts.titles(), allowed ? QStringList() : QStringList { title });
    QCOMPARE(t.f.prompts.texts(), allowed ? QStringList() : QStringList { text });
    if (!allowed)
        QCOMPARE(t.f.prompts.shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(t.sim->count(reqClockCalibration), 0);
}

// While the group is off the spin box follows the controller's readings;
// while it is on, only the user changes it; unchecking discards the edit.
void TestClockSettings::calibrationShown()
{
    ClockPage t;
    t.page->showCalibration(-7);
    QCOMPARE(t.page->calibrationSpin->value(), -7);
    QCOMPARE(t.page->calibrationCopy(), -7);

    t.page->calibrationGroup->setChecked(true);
    t.page->calibrationSpin->setValue(12);
    t.page->showCalibration(3);
    QCOMPARE(t.page->calibrationSpin->value(), 12);
    QCOMPARE(t.page->calibrationCopy(), -7);
    t.page->calibrationGroup->setChecked(false);
    QCOMPARE(t.page->calibrationSpin->value(), -7);

    // The same value again leaves a spin box the program moved alone.
    t.page->calibrationSpin->setValue(20);
    t.page->showCalibration(-7);
    QCOMPARE(t.page->calibrationSpin->value(), 20);
}

// "Set" sends the value, keeps it and ends the edit.
void TestClockSettings::calibrationSent()
{
    for (const int value : { -31, 0, 31 }) {
        ClockPage t(true, 2, 'G', 9);
        t.page->calibrationGroup->setChecked(true);
        t.page->calibrationSpin->setValue(value);
        QTest::mouseClick(t.page->setCalibrationButton, Qt::LeftButton);
        QCOMPARE(t.sim->clock().calibrationCode(), zr733_controller_class::clockCalibrationCode(value));
        QCOMPARE(t.o->clockCalibration, value);
        QCOMPARE(t.page->calibrationCopy(), value);
        QVERIFY(!t.page->calibrationGroup->isChecked());
        QCOMPARE(t.page->calibrationSpin->value(), value);
        QCOMPARE(t.f.prompts.texts(), QStringList { QStringLiteral("Clock calibration setting\nsuccessful!") });
        QCOMPARE(t.f.prompts.count("information"), 1);
    }
    ClockPage t;
    for (const int outside : { -32, 32 }) {
        t.page->calibrationSpin->setValue(outside);
        QCOMPARE(t.page->calibrationSpin->value(), outside < 0 ? -31 : 31);
    }
}

// A calibration the controller refuses is reported, and neither the page nor
// the configuration object claims it: the next clock setting carries the old one.
void TestClockSettings::calibrationRefused()
{
    ClockPage t(true, 2, 'H', 6);
    t.sim->faults().refuse(reqClockCalibration);
    t.page->calibrationGroup->setChecked(true);
    t.page->calibrationSpin->setValue(-20);
    QTest::mouseClick(t.page->setCalibrationButton, Qt::LeftButton);
    QCOMPARE(t.f.prompts.titles(), QStringList { QStringLiteral("Orvanta733") });
    QCOMPARE(t.f.prompts.texts(), QStringList { QStringLiteral("Clock calibration setting\nerror!") });
    QCOMPARE(t.o->clockCalibration, 6);
    QCOMPARE(t.page->calibrationCopy(), 6);
    QCOMPARE(t.page->calibrationSpin->value(), 6);
    QVERIFY(!t.page->calibrationGroup->isChecked());
    QCOMPARE(t.sim->clock().calibrationCode(), zr733_controller_class::clockCalibrationCode(0));
}

void TestClockSettings::daylightSaving_data()
{
    QTest::addColumn<u16>("stored");
    QTest::addColumn<bool>("summer");
    QTest::addColumn<bool>("dstChecked");
    QTest::addColumn<u16>("written");
    QTest::addColumn<bool>("dstEnabled");
    QTest::addColumn<bool>("dstShown");
    // Unchecking shows the controller's flag in a disabled box.
    QTest::newRow("off, summer") << u16(0) << true << false << u16(0xFFFF) << false << true;
    QTest::newRow("off, winter") << u16(0) << false << true << u16(0xFFFF) << false << false;
    // Checking enables the box and leaves its state.
    QTest::newRow("on, box checked") << u16(0xFFFF) << false << true << u16(0) << true << true;
    QTest::newRow("on, box unchecked") << u16(0xFFFF) << true << false << u16(0) << true << false;
}

void TestClockSettings::daylightSaving()
{
    QFETCH(u16, stored);
    QFETCH(bool, summer);
    QFETCH(bool, dstChecked);
    QFETCH(u16, written);
    QFETCH(bool, dstEnabled);
    QFETCH(bool, dstShown);
    ClockPage t;
    put16(t.o->confData, img::dstEnable, stored);
    t.page->refreshPage();
    QCOMPARE(t.page->dstEnableBox->isChecked(), stored != 0xFFFF);
    t.o->dstFlag = summer;
    t.page->dstBox->setChecked(dstChecked);
    QTest::mouseClick(t.page->dstEnableBox, Qt::LeftButton);
    QCOMPARE(t.dstEnable(), written);
    QCOMPARE(t.page->dstBox->isEnabled(), dstEnabled);
    QCOMPARE(t.page->dstBox->isChecked(), dstShown);
    // A partly checked state changes nothing.
    put16(t.o->confData, img::dstEnable, 0x1234);
    t.page->daylightsSavingEnable(Qt::PartiallyChecked);
    QCOMPARE(t.dstEnable(), u16(0x1234));
}

// The refresh takes the date and time of the moment, daylight saving from
// the image, the summer-time flag and the calibration copy; it leaves the
// spin box alone.
void TestClockSettings::refresh()
{
    ClockPage t;
    put16(t.o->confData, img::dstEnable, 0x0005); // anything but 0xFFFF is on
    t.o->dstFlag = true;
    t.o->clockCalibration = 8;
    t.f.clock.advance(3600 * 1000 + 1500);
    t.page->hide();
    t.page->refreshPage();
    QVERIFY(t.page->isVisible());
    QCOMPARE(t.page->dateTimeEdit->dateTime().toSecsSinceEpoch(), start.addSecs(3601).toSecsSinceEpoch());
    QVERIFY(t.page->dstEnableBox->isChecked());
    QCOMPARE(t.dstEnable(), u16(0)); // the box's slot stored "on"
    QVERIFY(t.page->dstBox->isEnabled());
    QVERIFY(t.page->dstBox->isChecked());
    QCOMPARE(t.page->calibrationCopy(), 8);
    QCOMPARE(t.page->calibrationSpin->value(), 0);
    // The edit does not run on.
    t.f.clock.advance(60 * 1000);
    QCOMPARE(t.page->dateTimeEdit->dateTime().toSecsSinceEpoch(), start.addSecs(3601).toSecsSinceEpoch());

    put16(t.o->confData, img::dstEnable, 0xFFFF);
    t.o->dstFlag = false;
    t.page->refreshPage();
    QVERIFY(!t.page->dstEnableBox->isChecked());
    QVERIFY(!t.page->dstBox->isEnabled());
    QVERIFY(!t.page->dstBox->isChecked());
}

void TestClockSettings::setClock_data()
{
    QTest::addColumn<bool>("systemTime");
    QTest::addColumn<bool>("summer");
    QTest::addColumn<QString>("fault");
    QTest::newRow("typed, winter") << false << false << QString();
    QTest::newRow("typed, summer") << false << true << QString();
    QTest::newRow("system time") << true << true << QString();
    QTest::newRow("not connected") << false << false << QStringLiteral("offline");
    QTest::newRow("refused") << true << false << QStringLiteral("refuse");
}

// "Set" sends the edit's date and time, or with the system-time box the
// computer's at the moment of the click, with the DST box as summer flag;
// the result is told either way.
void TestClockSettings::setClock()
{
    QFETCH(bool, systemTime);
    QFETCH(bool, summer);
    QFETCH(QString, fault);
    ClockPage t;
    put16(t.o->confData, img::dstEnable, 0);
    t.page->refreshPage();
    const QDateTime typed(QDate(2031, 2, 3), QTime(4, 5, 6));
    t.page->dateTimeEdit->setDateTime(typed);
    if (systemTime) {
        QTest::mouseClick(t.page->systemTimeBox, Qt::LeftButton);
        QVERIFY(!t.page->dateTimeEdit->isEnabled());
    }
    t.page->dstBox->setChecked(summer);
    if (fault == QLatin1String("offline"))
        t.o->setConnection(false);
    else if (fault == QLatin1String("refuse"))
        t.sim->faults().refuse(reqSetClock);
    t.f.clock.advance(90 * 1000);
    const QDateTime pressed = t.f.clock.currentDateTime();
    QTest::mouseClick(t.page->setClockButton, Qt::LeftButton);

    QCOMPARE(t.f.prompts.titles(), QStringList { QStringLiteral("Orvanta733") });
    if (!fault.isEmpty()) {
        QCOMPARE(t.f.prompts.shown[0].kind, QStringLiteral("critical"));
        QCOMPARE(t.f.prompts.texts(), QStringList { QStringLiteral("Date and time setting\nerror!") });
        QCOMPARE(t.sim->clock().sets, 0);
        return;
    }
    QCOMPARE(t.f.prompts.shown[0].kind, QStringLiteral("information"));
    QCOMPARE(t.f.prompts.texts(), QStringList { QStringLiteral("Date and time setting\nsuccessful!") });
    QCOMPARE(t.sim->clock().sets, 1);
    // The controller's clock counts whole seconds.
    QCOMPARE(t.sim->clock().now().toSecsSinceEpoch(), (systemTime ? pressed : typed).toSecsSinceEpoch());
    QCOMPARE(t.sim->clock().summerTime(), summer);
}

// The date's day name follows the interface language, which names itself
// through the translation of "en".
void TestClockSettings::dayNamesInTheInterfaceLanguage()
{
    struct German : QTranslator
    {
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            return QByteArray(context) == "asettings_clock_widget" && QByteArray(source) == "en"
                ? QStringLiteral("de")
                : QString();
        }
    };
    const QDateTime monday(QDate(2026, 12, 14), QTime(10, 0, 0));
    {
        ClockPage english(false);
        english.page->dateTimeEdit->setDateTime(monday);
        QVERIFY(english.page->dateTimeEdit->text().startsWith(QStringLiteral("Monday, 14.12.2026")));
    }
    German german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    ClockPage translated(false);
    translated.page->dateTimeEdit->setDateTime(monday);
    QCoreApplication::removeTranslator(&german);
    QVERIFY(translated.page->dateTimeEdit->text().startsWith(QStringLiteral("Montag, 14.12.2026")));
}

QTEST_MAIN(TestClockSettings)
#include "tst_clock_settings.moc"
