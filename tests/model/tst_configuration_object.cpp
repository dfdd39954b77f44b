// The configuration image layout, the time unit and a fresh configuration
// object: its defaults, its cleared image and its small operations.

#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QtTest>

// Checks the time conversions, the offsets of the configuration image and the state of a
// controller object right after construction. Qt Test runs the private slots as tests, and a slot
// ending in _data fills the rows that the slot of the same name then fetches one at a time. Tests
// that need a controller declare a FakePrompt before it, so the prompt outlives the controller.
// Both are local to one run, so no row sees the values another row stored in them. The last test
// also points the global zr733_controller at a local object and clears it at its end.
class TestConfigurationObject : public QObject
{
    Q_OBJECT
private slots:
    void timeToTenths_data();
    void timeToTenths();
    void tenthsToTime_data();
    void tenthsToTime();
    void layout();
    void freshObject();
    void fullClearImage();
    void getDescription_data();
    void getDescription();
    void firmware_data();
    void firmware();
    void primaryAndTemporary();
};

void TestConfigurationObject::timeToTenths_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("tenths");
    // 1:02:03.456 is 37234.56 tenths; the fraction is dropped, not rounded up to 37235.
    QTest::newRow("ms truncated") << QTime(1, 2, 3, 456) << 37234;
    QTest::newRow("zero") << QTime(0, 0) << 0;
    // Rounding would give 864000 here, a value that tenthsToTime turns into an invalid time.
    QTest::newRow("last tenth of the day") << QTime(23, 59, 59, 999) << 863999;
}

void TestConfigurationObject::timeToTenths()
{
    QFETCH(QTime, time);
    QFETCH(int, tenths);
    // The leading :: is needed because the slot of the same name hides the free function inside
    // the class.
    QCOMPARE(::timeToTenths(time), tenths);
}

void TestConfigurationObject::tenthsToTime_data()
{
    QTest::addColumn<uint>("tenths");
    QTest::addColumn<QTime>("time");
    // The u suffix makes the value a uint, since Qt Test expects the streamed type to be the type
    // of the column.
    QTest::newRow("37234") << 37234u << QTime(1, 2, 3, 400);
    // 65535 tenths are 6553.5 seconds, which is 1 h 49 min 13.5 s.
    QTest::newRow("0xFFFF") << 0xFFFFu << QTime(1, 49, 13, 500);
    QTest::newRow("0xFFFE") << 0xFFFEu << QTime(1, 49, 13, 400);
    QTest::newRow("863999") << 863999u << QTime(23, 59, 59, 900);
    // A day has 24 * 36000 = 864000 tenths, so the count does not wrap to midnight but gives an
    // invalid QTime.
    QTest::newRow("864000 invalid") << 864000u << QTime();
}

void TestConfigurationObject::tenthsToTime()
{
    QFETCH(uint, tenths);
    QFETCH(QTime, time);
    const QTime got = ::tenthsToTime(tenths);
    // Validity is compared first; for a row that expects an invalid time this is the whole check.
    QCOMPARE(got.isValid(), time.isValid());
    if (time.isValid())
        QCOMPARE(got, time);
}

void TestConfigurationObject::layout()
{
    // 8 * 8191 is 0xFFF8, which fixes stepBaseAddress at 0x621A0000.
    QCOMPARE(img::stepBaseAddress + 8u * 8191u, 0x621AFFF8u);
    // The end of the last record must be the start of the next area. A changed record size or
    // count in one area breaks such an equation, here and in the lines below.
    QCOMPARE(img::stepRec(8191) + 8u, img::actionRecs);
    QCOMPARE(img::actionRec(0), 0x1B0000u);
    QCOMPARE(img::asSector(23) + 4u, img::timers);
    QCOMPARE(img::sceneLevel(3071, 511) + 1u, img::sceneRecs);
    QCOMPARE(img::sunRec(380) + 4u, u32(img::timeZone));
    QCOMPARE(evCount, evInput + 48);
}

void TestConfigurationObject::freshObject()
{
    FakePrompt fake;
    zr733_controller_class c;
    QCOMPARE(c.getSerialText(), QStringLiteral("S/N ----"));
    QVERIFY(c.getFirmwareText().isEmpty());
    QCOMPARE(c.userMode, 0);
    QCOMPARE(c.getWorkingMode(), 0);
    QCOMPARE(c.connected, 0);
    QCOMPARE(c.clockRetries, 10);
    QCOMPARE(c.clockValid, 0);
    QCOMPARE(c.clockCalibration, 0);
    // Both members must point back to this very object, as several controllers can exist at once.
    QCOMPARE(c.programList.owner, &c);
    QCOMPARE(c.actionTable.owner, &c);
    QCOMPARE(c.actionTable.enablingSource, -1);
    QCOMPARE(c.rcAddress, u8(0xFF));
    for (u8 k : c.rcKeyCodes)
        QCOMPARE(k, u8(0xFF));
    for (int r = 0; r < 16; ++r)
        for (int col = 0; col < 2; ++col)
            for (int ch = 0; ch < 512; ++ch)
                QCOMPARE(c.activeSceneLevels[r][col][ch], u8(0));
    QVERIFY(c.getUsbDev() != nullptr);
    QVERIFY(!c.getUsbDev()->isOpen());
    QVERIFY(c.getUsbDev()->connect() < 0); // no controller behind a test's transport
    QVERIFY(fake.shown.isEmpty()); // nothing pops up by itself
    QVERIFY(FakeProgressWindow::last && !FakeProgressWindow::last->visible);
    // The setter must write through to the image, not only to a member.
    c.setDmxInLimit(100);
    QCOMPARE(get16(c.confData, img::dmxInLimit), u16(100));
}

void TestConfigurationObject::fullClearImage()
{
    FakePrompt fake;
    zr733_controller_class c;
    const u8* d = c.confData;
    using namespace img;
    // A stretch is half open: its byte at s.to is no longer part of it. On failure the message
    // gives the offset in hex, which the bare condition would not show.
    for (const Stretch& s : unusedStretches)
        for (u32 i = s.from; i < s.to; ++i)
            QVERIFY2(d[i] == 0xFF, qPrintable(QString::number(i, 16)));
    for (u32 i = asSettings; i < timers; ++i)
        QCOMPARE(d[i], u8(0xFF));
    for (u32 i = timers; i < dmxOut; ++i)
        QCOMPARE(d[i], u8(0xFF));
    // The low byte of each record is cleared to 0 and the other three bytes to 0xFF.
    for (int ch = 0; ch < 512; ++ch)
        QCOMPARE(get32(d, dmxOutRec(ch)), 0xFFFFFF00u);
    for (int i = 0; i < inputCount; ++i)
        QCOMPARE(geti32(d, inputTypes + 4u * u32(i)), 0);
    // Indexed by word, not by byte: entry 13, the value 10, lies at settings + 26. A cleared word
    // is therefore not simply 0xFFFF; words 0, 1, 6 and 9 are 0, and words 2 and 7 are 512.
    const u16 settingsAfterClear[16] = {0, 0, 512, 0xFFFF, 0xFFFF, 0xFFFF, 0, 512,
                                        0xFFFF, 0, 0xFFFF, 0xFFFF, 0xFFFF, 10, 0xFFFF, 0xFFFF};
    for (int w = 0; w < 16; ++w)
        QCOMPARE(get16(d, settings + 2u * u32(w)), settingsAfterClear[w]);
    for (u32 i = dmxInMask; i < sunTable; ++i) // mask and both coupling tables
        QCOMPARE(d[i], u8(0xFF));
    // The check starts at sunDays, so it says nothing about the entries below that index.
    for (int e = sunDays; e < sunEntries; ++e)
        QCOMPARE(get32(d, sunRec(e)), 0xFFFFFFFFu);
    QCOMPARE(geti32(d, img::timeZone), 1);
    QCOMPARE(geti32(d, img::longitude), 20);
    QCOMPARE(geti32(d, img::latitude), 50);
    // The first 192 masks are cleared to full level and the rest to zero: mask 191 holds 0xFF,
    // mask 192 holds 0x00. Only the first and last channel of each mask are sampled.
    for (int m = 0; m < maskCount; ++m) {
        QCOMPARE(get16(d, maskRec(m) + recRise), u16(0));
        QCOMPARE(get16(d, maskRec(m) + recLast), u16(0xFFFF));
        QCOMPARE(get16(d, maskRec(m) + recFall), u16(0));
        QCOMPARE(get16(d, maskRec(m) + recReserved), u16(0xFFFF));
        QCOMPARE(d[maskLevel(m, 0)], u8(m < 192 ? 0xFF : 0x00));
        QCOMPARE(d[maskLevel(m, 511)], u8(m < 192 ? 0xFF : 0x00));
    }
    for (u32 i = delays; i < delays + 4u * delayCount; ++i)
        QCOMPARE(d[i], u8(0xFF));
    // Samples the large level area instead of reading all of it. 509 shares no factor with 512,
    // the number of levels in a scene, so the samples do not stay on one channel.
    for (u32 i = sceneLevels; i < sceneRecs; i += 509)
        QCOMPARE(d[i], u8(0));
    // Compares the eight bytes of a scene record at once: 00 00 FF FF 00 00 00 00. The quint64
    // conversion comes before the shift because 0xFFFF << 16 does not fit into an int.
    for (int s = 0; s < sceneCount; ++s)
        QCOMPARE(qFromLittleEndian<quint64>(d + sceneRec(s)), quint64(0x000000000000FFFF) << 16);
    for (int p = 0; p < programCount; ++p) {
        QCOMPARE(get32(d, programStart + 4u * u32(p)), 0xFFFFFFFFu);
        QCOMPARE(get16(d, programLength + 2u * u32(p)), u16(0));
        QCOMPARE(get16(d, programChain + 2u * u32(p)), u16(0xFFFF));
        // A cleared program repeats once, while its length is 0 and its start is free.
        QCOMPARE(get16(d, programRepeat + 2u * u32(p)), u16(1));
        QCOMPARE(get32(d, programAlias + 4u * u32(p)), 0xFFFFFFFFu);
        QCOMPARE(get16(d, programBreakFade + 2u * u32(p)), u16(0xFFFF));
    }
    for (int i = 0; i < img::stepCount; ++i) {
        QCOMPARE(get16(d, stepEvents + 2u * u32(i)), u16(0xFFFF));
        QCOMPARE(get16(d, stepRec(i) + stepScene), u16(0xFFFF));
        QCOMPARE(get16(d, stepRec(i) + stepRise), u16(0));
        // Unlike a mask, whose cleared value here is 0xFFFF, a cleared step gets 10.
        QCOMPARE(get16(d, stepRec(i) + stepLast), u16(10));
        QCOMPARE(get16(d, stepRec(i) + stepFall), u16(0));
    }
    // Bytes 0 to 23 of each action are covered: four of 0xFF, then 0x40, then nineteen of 0xFF.
    for (int i = 0; i < img::actionCount; ++i) {
        const u32 a = actionRec(i);
        QCOMPARE(get32(d, a), 0xFFFFFFFFu);
        QCOMPARE(d[a + 4], u8(0x40));
        for (u32 k = 5; k < 24; ++k)
            QCOMPARE(d[a + k], u8(0xFF));
    }
    // These are the object's own timer entries, not the packed records in the image checked above.
    for (int t = 0; t < 1024; ++t)
        QCOMPARE(c.timers[size_t(t)].event, u16(0xFFFF));
}

void TestConfigurationObject::getDescription_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("expected");
    // Delays and sequences have no list of their own; they use eventDesc, delays from 4096 and
    // sequences from 4608. Delay 7 is 4096 + 7 = 4103, and sequence 127 is 4608 + 127 = 4735.
    QTest::newRow("delay 7 is event 4103") << 5 << 7 << "ev4103";
    QTest::newRow("type 2 has none") << 2 << 0 << "";
    QTest::newRow("scene 3072 out of range") << 0 << 3072 << "";
    QTest::newRow("negative number") << 0 << -1 << "";
    QTest::newRow("last scene") << 0 << 3071 << "sc3071";
    QTest::newRow("last program") << 1 << 511 << "pg511";
    QTest::newRow("program 512") << 1 << 512 << "";
    QTest::newRow("last state") << 3 << 67 << "st67";
    QTest::newRow("state 68") << 3 << 68 << "";
    QTest::newRow("delay 512") << 5 << 512 << "";
    QTest::newRow("last sequence") << 6 << 127 << "ev4735";
    QTest::newRow("sequence 128") << 6 << 128 << "";
    QTest::newRow("last mask") << 7 << 255 << "mk255";
    QTest::newRow("last panel") << 9 << 13 << "pn13";
    QTest::newRow("panel 14") << 9 << 14 << "";
    QTest::newRow("type 4") << 4 << 0 << "";
}

void TestConfigurationObject::getDescription()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(QString, expected);
    FakePrompt fake;
    zr733_controller_class c;
    c.sceneDesc[3071] = "sc3071";
    // With a text at index 0, types 2 and 4 would show "sc0" if they were treated as scenes.
    c.sceneDesc[0] = "sc0";
    c.programDesc[511] = "pg511";
    c.stateDesc[67] = "st67";
    c.eventDesc[4103] = "ev4103";
    c.eventDesc[4735] = "ev4735";
    c.eventDesc[4608] = "ev4608"; // delay 512 must not reach the first sequence
    c.maskDesc[255] = "mk255";
    c.panelDesc[13] = "pn13";
    QCOMPARE(c.getDescription(type, number), expected);
}

void TestConfigurationObject::firmware_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("newerThanG");
    QTest::addColumn<bool>("newerThanI");
    QTest::addColumn<uint>("version");
    // For major 2 the build is a letter and must be strictly greater: 'H' is newer than 'G' but
    // not than 'I'. The int cast matches the column type.
    QTest::newRow("2.x H") << 2 << 0 << int('H') << true << false << 0x02000048u;
    // Major 3 counts as newer than both letters although its build is 0.
    QTest::newRow("3.01.000") << 3 << 1 << 0 << true << true << 0x03010000u;
    QTest::newRow("2.x G") << 2 << 5 << int('G') << false << false << 0x02050047u;
    // The parts are added, not joined with OR: 0x03010000 plus a sign-extended -1 is 0x0300FFFF,
    // so the borrow lowers the minor byte from 1 to 0.
    QTest::newRow("negative build sign-extends") << 3 << 1 << -1 << true << true << 0x0300FFFFu;
}

void TestConfigurationObject::firmware()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(bool, newerThanG);
    QFETCH(bool, newerThanI);
    QFETCH(uint, version);
    FakePrompt fake;
    zr733_controller_class c;
    c.fwMajor = i8(major);
    c.fwMinor = i8(minor);
    c.fwBuild = i16(build);
    QCOMPARE(c.firmwareNewerThan('G'), newerThanG);
    QCOMPARE(c.firmwareNewerThan('I'), newerThanI);
    QCOMPARE(uint(c.firmwareVersion()), version);
}

void TestConfigurationObject::primaryAndTemporary()
{
    FakePrompt fake;
    zr733_controller_class primary;
    zr733_controller = &primary;
    zr733_controller_class temporary;
    // Being primary depends on the global pointer, so an object that it does not point to is
    // temporary.
    QVERIFY(primary.isPrimary());
    QVERIFY(!temporary.isPrimary());
    // Each object answers from its own descriptions, not the run's.
    primary.sceneDesc[1] = "primary";
    temporary.sceneDesc[1] = "temporary";
    QCOMPARE(temporary.getDescription(0, 1), QStringLiteral("temporary"));
    // Cleared while primary still exists, so that the global does not keep the address of a
    // destroyed local.
    zr733_controller = nullptr;
}

QTEST_MAIN(TestConfigurationObject)
#include "tst_configuration_object.moc"
