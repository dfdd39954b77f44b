// The controller clock against a simulated controller through the real USB
// transport: BCD conversions, the clock text and its once-a-minute reads,
// setting the clock and its calibration. The simulator's clock follows the
// virtual clock's date and time.

#include "link/protocol/controller_protocol.h"
#include "link_fixture.h"
#include "seams/run_hooks.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {
const QString dashes = QStringLiteral("------,  --.--.----  --:--:--");

// Without a translation the interface is English, whatever the system's language.
QString textFor(int dayOfWeek, const QDateTime& t)
{
    return QLocale(QLocale::English).dayName(dayOfWeek, QLocale::ShortFormat)
        + t.toString(QStringLiteral(", dd.MM.yyyy  hh:mm:ss"));
}

QByteArray bytes(const char* hex) { return QByteArray::fromHex(hex); }

// A translation that names its language, as each of the program's does
// through the configuration object's "en".
class LanguageCode : public QTranslator
{
public:
    explicit LanguageCode(const QString& code)
        : code(code)
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QByteArray(context) == "zr733_controller_class" && QByteArray(source) == "en" ? code : QString();
    }

private:
    QString code;
};

// Records what a reading hands to the clock settings page.
class ClockHooks : public RunHooks
{
public:
    ClockHooks() { setRunHooks(this); }
    ~ClockHooks() override { setRunHooks(nullptr); }
    void controllerClockRead(bool dst, int calibration) override { shown << qMakePair(dst, calibration); }
    QList<QPair<bool, int>> shown;
};

struct ClockSetup
{
    LinkFixture f;
    SimController* sim;
    zr733_controller_class* o;
    ClockSetup()
    {
        f.clock.setDateTime(QDateTime(QDate(2026, 6, 15), QTime(12, 0, 0)));
        sim = f.add(serials::a);
        o = f.object();
        o->setConnection(true);
    }
    // The next call one second later.
    QString tick(qint64 ms = 1000)
    {
        f.clock.advance(ms);
        return o->readClockText();
    }
};
} // namespace

class TestControllerClock : public QObject
{
    Q_OBJECT
private slots:
    void fromBcd_data();
    void fromBcd();
    void toBcd_data();
    void toBcd();
    void reading_data();
    void reading();
    void dayNameInTheInterfaceLanguage_data();
    void dayNameInTheInterfaceLanguage();
    void readOnceAMinute();
    void busyController();
    void unreadableClock_data();
    void unreadableClock();
    void noReadingWithoutLink();
    void setClock_data();
    void setClock();
    void setClockRefused_data();
    void setClockRefused();
    void calibration_data();
    void calibration();
    void calibrationOutOfRange();
};

void TestControllerClock::fromBcd_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("value");
    QTest::newRow("0x00") << 0x00 << 0;
    QTest::newRow("0x59") << 0x59 << 59;
    QTest::newRow("0x99") << 0x99 << 99;
    QTest::newRow("0x5A reads as 60") << 0x5A << 60;
    QTest::newRow("0x0A reads as 10") << 0x0A << 10;
    QTest::newRow("0x9A becomes 0xA0") << 0x9A << -1;
    QTest::newRow("0x3C") << 0x3C << -1;
    QTest::newRow("0xA0") << 0xA0 << -1;
    QTest::newRow("0xFF") << 0xFF << -1;
}

void TestControllerClock::fromBcd()
{
    QFETCH(int, byte);
    QFETCH(int, value);
    QCOMPARE(zr733_controller_class::fromBcd(u8(byte)), value);
}

void TestControllerClock::toBcd_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("byte");
    QTest::newRow("0") << 0 << 0x00;
    QTest::newRow("7") << 7 << 0x07;
    QTest::newRow("45") << 45 << 0x45;
    QTest::newRow("99") << 99 << 0x99;
    QTest::newRow("100") << 100 << 0xFF;
    QTest::newRow("-1") << -1 << 0xFF;
}

void TestControllerClock::toBcd()
{
    QFETCH(int, value);
    QFETCH(int, byte);
    QCOMPARE(int(zr733_controller_class::toBcd(value)), byte);
}

void TestControllerClock::reading_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<int>("dayOfWeek");
    QTest::addColumn<bool>("dst");
    QTest::addColumn<int>("calibration");
    const QDateTime june(QDate(2024, 6, 15), QTime(12, 30, 0));
    // Day 3 is shown whatever weekday the date falls on.
    QTest::newRow("calibration +5") << bytes("0030120315062425") << june << 3 << false << 5;
    QTest::newRow("calibration -5") << bytes("0030120315062405") << june << 3 << false << -5;
    QTest::newRow("summer time") << bytes("0030120315262420") << june << 3 << true << 0;
    QTest::newRow("masked high bits") << bytes("D9D9E30FC1E99920") << QDateTime(QDate(2099, 9, 1), QTime(23, 59, 59))
                                      << 7 << true << 0;
}

void TestControllerClock::reading()
{
    QFETCH(QByteArray, record);
    QFETCH(QDateTime, time);
    QFETCH(int, dayOfWeek);
    QFETCH(bool, dst);
    QFETCH(int, calibration);
    ClockHooks hooks;
    ClockSetup t;
    t.sim->clock().pinRecord(record);
    QCOMPARE(t.o->readClockText(), textFor(dayOfWeek, time));
    QCOMPARE(t.o->dstFlag, dst);
    QCOMPARE(t.o->clockCalibration, calibration);
    QCOMPARE(t.o->clockValid, 1);
    QCOMPARE(t.o->clockRetries, 0);
    QCOMPARE(hooks.shown, (QList<QPair<bool, int>>() << qMakePair(dst, calibration)));
}

void TestControllerClock::dayNameInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("code"); // empty: no translation installed
    QTest::addColumn<QString>("shown");
    // A Sunday, as the controller counts it (day 7).
    QTest::newRow("English") << QString() << "Sun, 13.12.2026  12:30:00";
    QTest::newRow("Polish") << "pl" << "niedz., 13.12.2026  12:30:00";
    QTest::newRow("German") << "de" << "So., 13.12.2026  12:30:00";
    QTest::newRow("Russian") << "ru" << QString::fromUtf8("вс, 13.12.2026  12:30:00");
}

// The panel's clock names the day in the language the user chose, not in
// the system's: the same date as the Other page shows it.
void TestControllerClock::dayNameInTheInterfaceLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, shown);
    LanguageCode language(code);
    if (!code.isEmpty())
        QVERIFY(QCoreApplication::installTranslator(&language));
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&language); });
    ClockSetup t;
    t.sim->clock().pinRecord(bytes("0030120713122625"));
    QCOMPARE(t.o->readClockText(), shown);
    // The day the panel makes room for is named in the same language.
    QCOMPARE(zr733_controller_class::clockLocale().dayName(7, QLocale::ShortFormat), shown.section(u',', 0, 0));
}

void TestControllerClock::readOnceAMinute()
{
    ClockSetup t;
    // The controller runs two hours ahead; the text follows it, read once and
    // then run on by the program's own timer for a minute.
    QVERIFY(t.sim->clock().setRecord(bytes("0000140215062400")));
    const QDateTime set(QDate(2024, 6, 15), QTime(14, 0, 0));
    QCOMPARE(t.o->readClockText(), textFor(2, set));
    QCOMPARE(t.sim->count(reqReadClock), 1);
    for (int s = 1; s <= 60; ++s)
        QCOMPARE(t.tick(), textFor(2, set.addSecs(s)));
    QCOMPARE(t.sim->count(reqReadClock), 1);
    // Past the minute the controller is read again: a clock that went its
    // own way shows at once.
    QVERIFY(t.sim->clock().setRecord(bytes("0000200216062400")));
    QCOMPARE(t.tick(), textFor(2, QDateTime(QDate(2024, 6, 16), QTime(20, 0, 1))));
    QCOMPARE(t.sim->count(reqReadClock), 2);
}

void TestControllerClock::busyController()
{
    ClockSetup t;
    const QDateTime start = t.f.clock.currentDateTime();
    const int dow = start.date().dayOfWeek();
    QCOMPARE(t.o->readClockText(), textFor(dow, start));
    t.f.clock.advance(60000);
    // A busy controller at the next read: the last reading runs on.
    t.sim->faults().busyForReads(1);
    QCOMPARE(t.tick(), textFor(dow, start.addSecs(61)));
    QCOMPARE(t.o->clockValid, 0);
    QCOMPARE(t.sim->count(reqReadClock), 1);
    // ... and the read comes at the following call.
    QCOMPARE(t.tick(), textFor(dow, start.addSecs(62)));
    QCOMPARE(t.sim->count(reqReadClock), 2);
    QCOMPARE(t.o->clockValid, 1);
}

void TestControllerClock::unreadableClock_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("refused") << QStringLiteral("refuse");
    QTest::newRow("7 bytes") << QStringLiteral("short");
    QTest::newRow("not BCD") << QStringLiteral("bcd");
    QTest::newRow("no such date") << QStringLiteral("date");
}

void TestControllerClock::unreadableClock()
{
    QFETCH(QString, fault);
    ClockSetup t;
    const QDateTime start = t.f.clock.currentDateTime();
    const int dow = start.date().dayOfWeek();
    QCOMPARE(t.o->readClockText(), textFor(dow, start));
    if (fault == QLatin1String("refuse"))
        t.sim->faults().refuse(reqReadClock, -1);
    else if (fault == QLatin1String("short"))
        t.sim->faults().shortAnswer(reqReadClock, 7, -1);
    else if (fault == QLatin1String("bcd"))
        t.sim->clock().pinRecord(bytes("3B30120315062425"));
    else
        t.sim->clock().pinRecord(bytes("0030120331022425")); // 31 February
    // From the next read on every call tries 10 times; ten failing calls
    // show the reading running on, the eleventh the dashes.
    t.f.clock.advance(60000);
    for (int call = 1; call <= 10; ++call) {
        QCOMPARE(t.tick(), textFor(dow, start.addSecs(60 + call)));
        QCOMPARE(t.sim->count(reqReadClock), 1 + 10 * call);
        QCOMPARE(t.o->clockRetries, call);
    }
    QCOMPARE(t.tick(), dashes);
    QCOMPARE(t.o->clockRetries, 10);
    QCOMPARE(t.o->clockValid, 0);
    // The link stays; a readable clock shows again at the next call.
    QVERIFY(t.o->isConnected());
    t.sim->faults().clear();
    t.sim->clock().pinRecord(QByteArray());
    QCOMPARE(t.tick(), textFor(dow, start.addSecs(72)));
}

void TestControllerClock::noReadingWithoutLink()
{
    {
        // Right after a connect a failing read shows the dashes at once.
        ClockSetup t;
        t.sim->faults().refuse(reqReadClock, -1);
        QCOMPARE(t.o->readClockText(), dashes);
    }
    {
        // A busy controller right after a connect: nothing read yet to show.
        ClockSetup t;
        t.sim->faults().busyForReads(1);
        QCOMPARE(t.o->readClockText(), dashes);
    }
    {
        // Not connected: no request at all.
        LinkFixture f;
        SimController* sim = f.add(serials::a);
        f.object()->clockValid = 1;
        QCOMPARE(f.object()->readClockText(), dashes);
        QCOMPARE(f.object()->clockValid, 0);
        QCOMPARE(sim->requests.size(), 0);
    }
    {
        // The controller in its loader.
        LinkFixture f;
        SimController* sim = f.add(serials::factory);
        sim->makeBlank();
        f.object()->setConnection(true);
        QCOMPARE(f.object()->getWorkingMode(), int(wmLoader));
        const int requests = int(sim->requests.size());
        QCOMPARE(f.object()->readClockText(), dashes);
        QCOMPARE(int(sim->requests.size()), requests);
    }
}

void TestControllerClock::setClock_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<bool>("dst");
    QTest::addColumn<int>("calibration");
    QTest::addColumn<QByteArray>("record");
    // Byte 7 carries the calibration code we know.
    QTest::newRow("Friday, winter") << QDateTime(QDate(2024, 1, 5), QTime(8, 7, 6)) << false << 0
                                    << bytes("0607080505012420");
    QTest::newRow("summer time") << QDateTime(QDate(2024, 7, 5), QTime(8, 7, 6)) << true << -3
                                 << bytes("0607080505E72403");
    QTest::newRow("last second of 2099") << QDateTime(QDate(2099, 12, 31), QTime(23, 59, 59)) << false << 31
                                         << bytes("595923043112993F");
    QTest::newRow("first of 2000") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << false << 0
                                   << bytes("0000000601010020");
}

void TestControllerClock::setClock()
{
    QFETCH(QDateTime, time);
    QFETCH(bool, dst);
    QFETCH(int, calibration);
    QFETCH(QByteArray, record);
    ClockSetup t;
    QCOMPARE(t.o->readClockText().isEmpty(), false);
    t.o->clockCalibration = calibration;
    const int reads = t.sim->count(reqReadClock);
    QCOMPARE(t.o->setClock(time, dst), 0);
    QCOMPARE(t.sim->count(reqSetClock), 1);
    SimRequest sent;
    for (const SimRequest& r : t.sim->requests)
        if (r.code == reqSetClock)
            sent = r;
    QCOMPARE(sent.data.toHex(), record.toHex());
    QCOMPARE(t.sim->clock().now(), time);
    QCOMPARE(t.sim->clock().summerTime(), dst);
    QCOMPARE(t.o->clockValid, 0);
    QCOMPARE(t.o->clockRetries, 10);
    // The next text reads the controller afresh, well within the minute.
    QCOMPARE(t.tick(0), textFor(time.date().dayOfWeek(), time));
    QCOMPARE(t.sim->count(reqReadClock), reads + 1);
    QCOMPARE(t.o->dstFlag, dst);
}

void TestControllerClock::setClockRefused_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<bool>("sent");
    QTest::addColumn<bool>("stays");
    const QDateTime good(QDate(2024, 1, 5), QTime(8, 7, 6));
    QTest::newRow("request refused: link stays") << QStringLiteral("refuse") << good << true << true;
    QTest::newRow("busy: link dropped") << QStringLiteral("busy") << good << false << false;
    QTest::newRow("not connected") << QStringLiteral("offline") << good << false << false;
    QTest::newRow("year 2100") << QString() << QDateTime(QDate(2100, 1, 1), QTime(0, 0)) << false << true;
    QTest::newRow("year 1999") << QString() << QDateTime(QDate(1999, 12, 31), QTime(23, 0)) << false << true;
    QTest::newRow("no date") << QString() << QDateTime() << false << true;
}

void TestControllerClock::setClockRefused()
{
    QFETCH(QString, fault);
    QFETCH(QDateTime, time);
    QFETCH(bool, sent);
    QFETCH(bool, stays);
    ClockSetup t;
    if (fault == QLatin1String("refuse"))
        t.sim->faults().refuse(reqSetClock);
    else if (fault == QLatin1String("busy"))
        t.sim->faults().busyForReads(-1);
    else if (fault == QLatin1String("offline"))
        t.o->setConnection(false);
    if (fault.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("clock not set: .*2000 to 2099")));
    QCOMPARE(t.o->setClock(time, false), -1);
    QCOMPARE(t.sim->count(reqSetClock), sent ? 1 : 0);
    // An unset controller clock still follows the machine's.
    QCOMPARE(t.sim->clock().now(), t.f.clock.currentDateTime());
    QCOMPARE(t.o->isConnected(), stays);
}

void TestControllerClock::calibration_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("code");
    QTest::newRow("-31") << -31 << 31;
    QTest::newRow("-1") << -1 << 1;
    QTest::newRow("0") << 0 << 32;
    QTest::newRow("1") << 1 << 33;
    QTest::newRow("31") << 31 << 63;
}

void TestControllerClock::calibration()
{
    QFETCH(int, value);
    QFETCH(int, code);
    ClockSetup t;
    QCOMPARE(zr733_controller_class::clockCalibrationCode(value), code);
    QCOMPARE(t.o->sendClockCalibration(value), 0);
    QCOMPARE(t.o->clockCalibration, value);
    QCOMPARE(t.o->lastRequest, int(reqClockCalibration));
    QCOMPARE(t.sim->requests.last().code, int(reqClockCalibration));
    QCOMPARE(t.sim->requests.last().value, code << 8);
    QCOMPARE(t.sim->clock().calibrationCode(), code);
    // The controller reports it back in the clock record.
    t.o->clockCalibration = 99;
    t.o->readClockText();
    QCOMPARE(t.o->clockCalibration, value);

    t.sim->faults().refuse(reqClockCalibration);
    QCOMPARE(t.o->sendClockCalibration(-value), -1);
    QVERIFY(t.o->isConnected());
}

void TestControllerClock::calibrationOutOfRange()
{
    ClockSetup t;
    t.o->clockCalibration = 4;
    for (int a : { 32, -32, 40 }) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("calibration .* not sent")));
        QCOMPARE(t.o->sendClockCalibration(a), -1);
    }
    QCOMPARE(t.sim->count(reqClockCalibration), 0);
    QCOMPARE(t.o->clockCalibration, 4);
}

QTEST_MAIN(TestControllerClock)
#include "tst_controller_clock.moc"
