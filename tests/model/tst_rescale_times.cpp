// Rescaling every time of the configuration by one factor: the one-field
// rule, the fields that move and those that keep their markers, and the
// programs that the editor sees afterwards.

#include "model/scale_time.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QtTest>

// Checks that one factor rescales the stored times and reports when a limit cut a value.
// scaleOne() tests the arithmetic of scaleTime() alone. wholeConfiguration() writes one raw field
// into the configuration image, runs rescaleTimes() and reads the same field back.
// programsFollow() goes through the program list instead, so it also shows that the model and the
// step records still agree afterwards. The last test covers the refusal, where neither programs
// nor image may change.
class TestRescaleTimes : public QObject
{
    Q_OBJECT
private slots:
    void scaleOne_data();
    void scaleOne();
    void wholeConfiguration_data();
    void wholeConfiguration();
    void programsFollow();
    void stepLimitScalesNothing();
};

void TestRescaleTimes::scaleOne_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("min");
    QTest::addColumn<uint>("max");
    QTest::addColumn<float>("factor");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<bool>("ok");
    // The float lies slightly below one hundredth, so 100 times it is about 0.99999998 and 200
    // times it about 1.99999996. Rounded back to float these products would become exactly 1 and
    // 2; the two rows built on them expect a limited 1 and a truncated 1, so scaleTime() has to
    // multiply in a wider type.
    const float hundredth = 1.0f / 100; // 0.0099999998 as a float
    QTest::newRow("fade x2") << 40u << 1u << 65535u << 2.0f << 80u << true;
    QTest::newRow("duration limited") << 40000u << 1u << 65534u << 2.0f << 65534u << false;
    // A value that starts outside min..max is a marker, not a time: it comes back unchanged and
    // counts as a success. 0xFFFF is above 65534 here; the endless row halves 0xFFFE, which would
    // give 32767 if the range were tested only after the multiplication.
    QTest::newRow("infinite stays") << 0xFFFFu << 1u << 65534u << 2.0f << 0xFFFFu << true;
    QTest::newRow("zero fade stays") << 0u << 1u << 65535u << 2.0f << 0u << true;
    QTest::newRow("50 / 100 limited to 1") << 50u << 1u << 65535u << hundredth << 1u << false;
    QTest::newRow("150 / 100 truncated") << 150u << 1u << 65535u << hundredth << 1u << true;
    QTest::newRow("100 / 100 just below 1") << 100u << 1u << 65535u << hundredth << 1u << false;
    QTest::newRow("200 / 100 is not 2") << 200u << 1u << 65535u << hundredth << 1u << true;
    QTest::newRow("delay limited") << 600000u << 1u << 863999u << 2.0f << 863999u << false;
    QTest::newRow("delay not set") << 0xFFFFFu << 1u << 863999u << 2.0f << 0xFFFFFu << true;
    QTest::newRow("endless marker") << 0xFFFEu << 1u << 65533u << 0.5f << 0xFFFEu << true;
    QTest::newRow("x10") << 1234u << 1u << 65535u << 10.0f << 12340u << true;
}

void TestRescaleTimes::scaleOne()
{
    QFETCH(uint, value);
    QFETCH(uint, min);
    QFETCH(uint, max);
    QFETCH(float, factor);
    QFETCH(uint, expected);
    QFETCH(bool, ok);
    bool good = true;
    QCOMPARE(scaleTime(value, min, max, factor, &good), expected);
    QCOMPARE(good, ok);
    good = false; // a later success never sets it back
    scaleTime(value, min, max, factor, &good);
    QCOMPARE(good, false);
}

// One field of the image, its value before and after, and whether the
// whole rescale reports no limiting.
void TestRescaleTimes::wholeConfiguration_data()
{
    QTest::addColumn<uint>("offset");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<uint>("before");
    QTest::addColumn<float>("factor");
    QTest::addColumn<uint>("after");
    QTest::addColumn<bool>("result");
    using namespace img;
    QTest::newRow("scene rise") << uint(sceneRec(5) + recRise) << 2 << 40u << 2.0f << 80u << true;
    QTest::newRow("scene last limited") << uint(sceneRec(5) + recLast) << 2 << 40000u << 2.0f << 65534u << false;
    QTest::newRow("scene last infinite") << uint(sceneRec(5) + recLast) << 2 << 0xFFFFu << 2.0f << 0xFFFFu << true;
    QTest::newRow("scene fall") << uint(sceneRec(3071) + recFall) << 2 << 300u << 0.5f << 150u << true;
    QTest::newRow("scene reserved untouched") << uint(sceneRec(5) + recReserved) << 2 << 40u << 2.0f << 40u << true;
    QTest::newRow("mask rise") << uint(maskRec(255) + recRise) << 2 << 7u << 3.0f << 21u << true;
    QTest::newRow("mask last") << uint(maskRec(0) + recLast) << 2 << 50u << 0.01f << 1u << false;
    QTest::newRow("mask reserved untouched") << uint(maskRec(0) + recReserved) << 2 << 50u << 2.0f << 50u << true;
    QTest::newRow("step rise of a free record") << uint(stepRec(8191) + stepRise) << 2 << 10u << 2.0f << 20u << true;
    // The low 20 bits hold the delay and the upper 12 its owner. 600000 doubled is 1200000, cut to
    // 863999, while owner 5 has to survive.
    QTest::newRow("delay with owner") << uint(delayRec(3)) << 4 << (5u << 20 | 600000u) << 2.0f << (5u << 20 | 863999u)
                                      << false;
    QTest::newRow("delay not set") << uint(delayRec(3)) << 4 << 0xFFFFFFFFu << 2.0f << 0xFFFFFFFFu << true;
    QTest::newRow("delay shorter") << uint(delayRec(511)) << 4 << (0xFFFu << 20 | 100u) << 0.1f << (0xFFFu << 20 | 10u)
                                   << true;
    QTest::newRow("start-up") << uint(startupDelay) << 2 << 100u << 2.0f << 200u << true;
    // Here the ceiling is 65535, one more than for a scene's duration, where 0xFFFF already means
    // infinite.
    QTest::newRow("shut-down limited") << uint(shutdownDelay) << 2 << 40000u << 2.0f << 65535u << false;
    QTest::newRow("break fade untouched") << uint(programBreakFade + 2) << 2 << 40u << 2.0f << 40u << true;
    QTest::newRow("active-scene fade untouched") << uint(asFadeUp) << 2 << 40u << 2.0f << 40u << true;
}

void TestRescaleTimes::wholeConfiguration()
{
    QFETCH(uint, offset);
    QFETCH(int, bytes);
    QFETCH(uint, before);
    QFETCH(float, factor);
    QFETCH(uint, after);
    QFETCH(bool, result);
    FakePrompt fake;
    zr733_controller_class c;
    if (bytes == 2)
        put16(c.confData, offset, u16(before));
    else
        put32(c.confData, offset, before);
    // A false result here means that a value was limited; the limited value is stored all the
    // same, and no box appears.
    QCOMPARE(c.rescaleTimes(factor), result);
    QCOMPARE(bytes == 2 ? uint(get16(c.confData, offset)) : get32(c.confData, offset), after);
    QVERIFY(fake.shown.isEmpty());
}

void TestRescaleTimes::programsFollow()
{
    FakePrompt fake;
    zr733_controller_class c;
    program_list& pl = c.programList;
    pl.setStepCount(0, 3);
    pl.setRiseTime(0, 0, QTime(0, 0, 1));
    pl.setLastTime(0, 0, QTime(0, 0, 2, 500));
    pl.setFallTime(0, 0, QTime(0, 0, 9)); // not the last step: never stored
    pl.setInfinite(0, 1);
    pl.setFallTime(0, 2, QTime(0, 0, 2, 500));
    pl.setRecurrences(0, 3);
    pl.setStepCount(7, 2);
    pl.setRecurrences(7, 0); // endless
    pl.setRiseTime(7, 1, QTime(0, 1));

    // Markers do not count as limited, so the infinite step and the endless program leave the
    // result true. Times are stored in tenths of a second: 2.5 s is 25, doubled to 50, read back
    // as 5 s.
    QVERIFY(c.rescaleTimes(2.0f));
    QCOMPARE(pl.riseTime(0, 0), QTime(0, 0, 2));
    QCOMPARE(pl.lastTime(0, 0), QTime(0, 0, 5));
    QVERIFY(pl.isInfinite(0, 1));
    QCOMPARE(pl.fallTime(0, 2), QTime(0, 0, 5));
    QCOMPARE(pl.lastTime(0, 2), QTime(0, 0, 2)); // default 1 s step
    QCOMPARE(pl.recurrences(0), 3);
    QCOMPARE(pl.recurrences(7), 0);
    QCOMPARE(pl.riseTime(7, 1), QTime(0, 2));
    // The last step of an endless program carries a marker in its fade-down word; it must read as
    // no fade, not as a time.
    QCOMPARE(pl.fallTime(7, 1), QTime(0, 0));
    // The markers in the step records stayed.
    const u32 first = (get32(c.confData, img::programStart) - img::stepBaseAddress) / 8;
    QCOMPARE(get16(c.confData, img::stepRec(int(first)) + img::stepFall), u16(0xFFFF));
    QCOMPARE(get16(c.confData, img::stepRec(int(first) + 1) + img::stepLast), u16(0xFFFF));
    // The start table holds one 4-byte address per program, so program 7 is at offset 28; the
    // address less the base, divided by the 8 bytes of a record, gives the record index.
    const u32 endless = (get32(c.confData, img::programStart + 4 * 7) - img::stepBaseAddress) / 8;
    QCOMPARE(get16(c.confData, img::stepRec(int(endless) + 1) + img::stepFall), u16(0xFFFE));
}

void TestRescaleTimes::stepLimitScalesNothing()
{
    // 9 programs of 911 steps hold 8199 steps: more than the 8192 records.
    FakePrompt fake;
    zr733_controller_class c;
    program_list& pl = c.programList;
    // Eight such programs take 7288 records and fit; the ninth passes the limit.
    for (int p = 0; p < 9; ++p) {
        pl.setStepCount(unsigned(p), 911);
        pl.setRiseTime(p, 910, QTime(0, 0, 3));
    }
    // A scene time outside the program list, to show that the refusal leaves the other fields
    // unscaled too: it must still be 40 at the end.
    put16(c.confData, img::sceneRec(1) + img::recRise, 40);
    QVERIFY(!c.rescaleTimes(2.0f));
    QVERIFY(fake.count("critical") + fake.count("warning") >= 1);
    QVERIFY(fake.texts().contains(
        QStringLiteral("The programs hold more steps than can be stored.\nNo time was rescaled.")));
    // Every program is still there with its own times, nothing was scaled.
    for (int p = 0; p < 9; ++p) {
        QCOMPARE(pl.stepCount(p), 911);
        QCOMPARE(pl.riseTime(p, 910), QTime(0, 0, 3));
    }
    QCOMPARE(get16(c.confData, img::sceneRec(1) + img::recRise), u16(40));
}

QTEST_MAIN(TestRescaleTimes)
#include "tst_rescale_times.moc"
