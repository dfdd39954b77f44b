// Status polling against the simulator on the virtual clock: the windows a
// poll meets or misses, its pauses, and the lost link on a failed read.

#include "link/protocol/controller_protocol.h"
#include "link_fixture.h"

#include <QSignalSpy>
#include <QtTest>

// Counts the status reads and pauses that waitStatusClear and waitStatusSet spend on a simulated
// controller whose faults decide what a read shows. Rows of the two window tests give the masked
// bits returned, the reads made and the pauses taken on the fixture's clock. The fixture must be
// opened before a poll, and reads are counted as a difference from just before it. The last test
// makes a read fail and checks that the poll ends at once, closes the transport and resets the
// connection state kept in the object.
class TestStatusPolling : public QObject
{
    Q_OBJECT
private slots:
    void waitClear_data();
    void waitClear();
    void waitSet_data();
    void waitSet();
    void failedReadDropsLink_data();
    void failedReadDropsLink();
};

// busyReads: how many reads show stBusy (-1 all of them).
void TestStatusPolling::waitClear_data()
{
    QTest::addColumn<int>("busyReads");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("pauses");
    QTest::newRow("never busy") << 0 << 10 << 0 << 1 << 0;
    // A pause follows each read that misses, so 3 busy reads cost 3 pauses and the fourth read
    // ends the poll.
    QTest::newRow("busy 3 reads") << 3 << 10 << 0 << 4 << 3;
    QTest::newRow("busy 9 reads: the tenth meets the window") << 9 << 10 << 0 << 10 << 9;
    // The last permitted read is also followed by a pause when it misses, and the result is the
    // bit still set.
    QTest::newRow("always busy: 10 reads, 10 pauses") << -1 << 10 << int(stBusy) << 10 << 10;
    QTest::newRow("count 1, busy") << -1 << 1 << int(stBusy) << 1 << 1;
    // The status is read before the count matters: one read, its busy bit returned, and no pause.
    QTest::newRow("count 0 reads once") << -1 << 0 << int(stBusy) << 1 << 0;
}

void TestStatusPolling::waitClear()
{
    QFETCH(int, busyReads);
    QFETCH(int, count);
    QFETCH(int, result);
    QFETCH(int, reads);
    QFETCH(int, pauses);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    s->faults().busyForReads(busyReads);
    // Taken after the link is open, so reads made while opening do not count.
    const int before = s->statusReads;
    QCOMPARE(f.object()->waitStatusClear(stBusy, count), result);
    QCOMPARE(s->statusReads - before, reads);
    QCOMPARE(int(f.clock.sleeps), pauses);
    // Each pause moves the clock by 100 ms, so 9 pauses must leave it at 900.
    QCOMPARE(f.clock.nowMs(), qint64(100 * pauses));
    // Running out of reads is not a link failure: the transport stays open even for a controller
    // that is busy throughout.
    QVERIFY(f.transport()->isOpen());
}

// The freeze bit shows from read `showAt` on (-1 never); the poll waits for
// the mask.
void TestStatusPolling::waitSet_data()
{
    QTest::addColumn<int>("showAt");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("reads");
    QTest::addColumn<int>("pauses");
    QTest::newRow("present: one read, no pause") << 1 << int(stFrozen) << 1 << int(stFrozen) << 1 << 0;
    QTest::newRow("absent, count 1: one pause") << -1 << int(stFrozen) << 1 << 0 << 1 << 1;
    QTest::newRow("at read 10 of 10") << 10 << int(stFrozen) << 10 << int(stFrozen) << 10 << 9;
    // The bit would show one read too late: ten misses, ten pauses, result 0.
    QTest::newRow("at read 11 misses 10") << 11 << int(stFrozen) << 10 << 0 << 10 << 10;
    QTest::newRow("partly set gives the bits that are")
        << 1 << int(stFrozen | stTransferMode) << 2 << int(stFrozen) << 2 << 2;
}

void TestStatusPolling::waitSet()
{
    QFETCH(int, showAt);
    QFETCH(int, mask);
    QFETCH(int, count);
    QFETCH(int, result);
    QFETCH(int, reads);
    QFETCH(int, pauses);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    s->faults().delaySet(stFrozen, showAt);
    // This transport gives 0 for a request sent without data.
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), 0);
    const int before = s->statusReads;
    QCOMPARE(f.object()->waitStatusSet(mask, count), result);
    QCOMPARE(s->statusReads - before, reads);
    QCOMPARE(int(f.clock.sleeps), pauses);
}

void TestStatusPolling::failedReadDropsLink_data()
{
    QTest::addColumn<bool>("shortAnswer"); // else refused
    QTest::addColumn<bool>("waitSet");
    QTest::addColumn<int>("result");
    // Both polls report a failed read as a wait not met: the clear poll returns the mask as if
    // still busy, the set poll returns 0.
    QTest::newRow("7-byte status, clear") << true << false << int(stBusy);
    QTest::newRow("7-byte status, set") << true << true << 0;
    QTest::newRow("refused status, clear") << false << false << int(stBusy);
    QTest::newRow("refused status, set") << false << true << 0;
}

void TestStatusPolling::failedReadDropsLink()
{
    QFETCH(bool, shortAnswer);
    QFETCH(bool, waitSet);
    QFETCH(int, result);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    QCOMPARE(f.transport()->controlWrite(reqSetMode, 0x0300, 0, nullptr, 0), 0);
    zr733_controller_class* o = f.object();
    // Filled in by hand so that the resets checked below are real changes.
    o->workingMode = wmTransfer;
    o->userMode = umNormal;
    o->serialText = QStringLiteral("S/N DD0733-0001");
    // Attached after opening, so only the signal of the lost link is counted.
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);
    if (shortAnswer)
        s->faults().shortAnswer(reqStatus, 7);
    else
        s->faults().failStatusReads(1);

    const int got = waitSet ? o->waitStatusSet(stBusy, 10) : o->waitStatusClear(stBusy, 10);
    QCOMPARE(got, result);
    QCOMPARE(f.clock.sleeps.load(), 0); // no retry after a failed read
    QVERIFY(!f.transport()->isOpen());
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QCOMPARE(o->connected, 0);
    QCOMPARE(o->workingMode, 0);
    QCOMPARE(o->userMode, 0);
    QCOMPARE(o->serialText, QStringLiteral("S/N ----"));
    QCOMPARE(o->firmwareText, QStringLiteral("F/W ----"));
    // The controller was sent back to normal mode before the link closed.
    QCOMPARE(s->requests.last().code, int(reqSetMode));
    // The mode goes out with its bytes swapped: 1 is sent as 0x0100.
    QCOMPARE(s->requests.last().value, 0x0100);
    QCOMPARE(s->mode(), int(wmNormal));
}

QTEST_MAIN(TestStatusPolling)
#include "tst_status_polling.moc"
