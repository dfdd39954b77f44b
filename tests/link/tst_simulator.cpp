// The stand-in controller through the real USB transport: its refusals,
// mode bits, freeze, panel state, identity, restarts, unplugging, the
// blank controller in its loader, and the faults tests script on it.

#include "link/protocol/bulk_packet_rec.h"
#include "link/protocol/controller_protocol.h"
#include "link_fixture.h"
#include "sim/sim_packet.h"

#include <QtTest>

using Ctl = zr733_controller_class;

namespace {
// Returns the word at offset 0 of the eight-byte status answer, or -1 if the read was refused, cut
// short or the link is gone. It is a real request, so a call uses up one of the reads counted by
// busyForReads.
int statusOf(t_threadDevice* t)
{
    char b[8] = {};
    if (t->controlRead(reqStatus, 0, 0, b, 8) != 8)
        return -1;
    return int(get32(reinterpret_cast<const u8*>(b), 0));
}
} // namespace

// The tests build their own LinkFixture: add() puts a simulated controller in it, open() connects,
// transport() is the program's side of the link and the SimController pointer is the device's
// side. Restart and unplug delays pass through clock.advance instead of real waiting, so the
// moments checked are exact.
class TestSimulator : public QObject
{
    Q_OBJECT
private slots:
    void unusedCodesRefused_data();
    void unusedCodesRefused();
    void modeBitsAtNextRead_data();
    void modeBitsAtNextRead();
    void freezeAndPanelState();
    void identity();
    void plainRestart();
    void restartThatNeverEnds();
    void unplugAndReplug();
    void blankControllerInLoader();
    void loaderRestartAndLeave();
    void generatedEvents();
    void spoiledBulkIn();
    void faultCounts();
};

void TestSimulator::unusedCodesRefused_data()
{
    QTest::addColumn<int>("code");
    for (int code : { 0, 2, 12, 13, 14, 18, 19, 23, 30, 100, 254 })
        QTest::newRow(qPrintable(QString::number(code))) << code;
}

// Sends an unused code in both directions, then reads the status to show that the -1 came from a
// refusal and the link still answers.
void TestSimulator::unusedCodesRefused()
{
    QFETCH(int, code);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    char b[8] = {};
    QCOMPARE(f.transport()->controlWrite(code, 0, 0, nullptr, 0), -1);
    QCOMPARE(f.transport()->controlRead(code, 0, 0, b, 8), -1);
    // A refusal is not a lost link.
    QCOMPARE(statusOf(f.transport()), 0);
    // Codes in use but only in the other direction are refused as well.
    QCOMPARE(f.transport()->controlWrite(reqStatus, 0, 0, nullptr, 0), -1);
    QCOMPARE(f.transport()->controlRead(reqFreeze, 0, 0, b, 8), -1);
    // The freeze code sent as a read must not freeze the controller as a side effect.
    QVERIFY(!s->frozen());
}

void TestSimulator::modeBitsAtNextRead_data()
{
    QTest::addColumn<int>("value");
    // 1 if the request must succeed, 0 if it must return -1. The refused rows expect transfer mode
    // because the test sets that mode first.
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("status");
    QTest::newRow("transfer") << 0x0300 << 1 << int(stTransferMode);
    QTest::newRow("live") << 0x0400 << 1 << int(stLiveMode);
    QTest::newRow("normal") << 0x0100 << 1 << 0;
    QTest::newRow("mode 2") << 0x0200 << 0 << int(stTransferMode);
    // The mode number belongs in the high byte: 0x0300 asks for mode 3, while 0x0003 has the same
    // number in the low byte and is refused.
    QTest::newRow("unswapped 3") << 0x0003 << 0 << int(stTransferMode);
    QTest::newRow("loader is never requested") << 0x0600 << 0 << int(stTransferMode);
}

void TestSimulator::modeBitsAtNextRead()
{
    QFETCH(int, value);
    QFETCH(int, accepted);
    QFETCH(int, status);
    LinkFixture f;
    f.add(serials::a);
    QVERIFY(f.open());
    // Starts from a mode whose status bits are not zero, so a refused request can be seen to leave
    // it alone. With 0x0200 the next write gives -1 and the status stays at transfer; with 0x0100
    // it gives 0 and the mode bits clear.
    QCOMPARE(f.transport()->controlWrite(reqSetMode, 0x0300, 0, nullptr, 0), 0);
    QCOMPARE(f.transport()->controlWrite(reqSetMode, value, 0, nullptr, 0), accepted ? 0 : -1);
    QCOMPARE(statusOf(f.transport()) & int(stModeMask), status);
}

void TestSimulator::freezeAndPanelState()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    // Filled with 9 so that the 1 and the 0 expected below can only come from the controller's
    // answer.
    char panel[2] = { 9, 9 };
    QCOMPARE(f.transport()->controlRead(reqPanelState, 0, 0, panel, 2), 2);
    QCOMPARE(int(panel[0]), 1);
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), 0);
    QCOMPARE(statusOf(f.transport()), int(stFrozen));
    QCOMPARE(f.transport()->controlRead(reqPanelState, 0, 0, panel, 2), 2);
    // The panel byte follows the freeze: 1 while running, 0 while frozen. A value given to
    // setPanelByte is reported after the unfreeze.
    QCOMPARE(int(panel[0]), 0);
    QCOMPARE(f.transport()->controlWrite(reqUnfreeze, 0, 0, nullptr, 0), 0);
    QCOMPARE(statusOf(f.transport()), 0);
    s->setPanelByte(7);
    QCOMPARE(f.transport()->controlRead(reqPanelState, 0, 0, panel, 2), 2);
    QCOMPARE(int(panel[0]), 7);
    // Arguments a request does not take are refused.
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0x0100, 0, nullptr, 0), -1);
}

void TestSimulator::identity()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    s->setFirmwareVersion(2, 5, 'H');
    QVERIFY(f.open());
    QCOMPARE(f.transport()->readDeviceType(), 733);
    char v[4] = {};
    QCOMPARE(f.transport()->controlRead(reqFirmwareVersion, 0, 0, v, 4), 4);
    // The length is given because the last of the four bytes is zero and would otherwise end the
    // string. The escape \x05 stops before H since H is not a hex digit; a letter from A to F
    // there would become part of the escape.
    QCOMPARE(QByteArray(v, 4), QByteArray("\x02\x05H\x00", 4));
    // readSerial returns 0 on success; the number itself is then taken from serialNumber().
    QCOMPARE(f.transport()->readSerial(), 0);
    QCOMPARE(f.transport()->serialNumber(), serials::a);
    char d[30] = {};
    // A USB string descriptor has two header bytes, its length and type 3, followed by UTF-16
    // text: 28 is 2 + 13 characters of 2 bytes. The buffer holds 30, so the result is the
    // descriptor's length and not the buffer's.
    QCOMPARE(s->stringDescriptor(42, d, 30), 28);
    QCOMPARE(int(d[0]), 28);
    QCOMPARE(int(d[1]), 3);
    QCOMPARE(s->stringDescriptor(sim::simSerialStringIndex, d, 30), 28);
    // An index without a string gives a negative result instead of an empty descriptor.
    QVERIFY(s->stringDescriptor(4, d, 30) < 0);
}

// Follows a restart along its timeline: first the device is absent, then it can be opened but
// reports the loader, and at last it is back in normal mode.
void TestSimulator::plainRestart()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    // Freeze and transfer mode are set first so that the final checks show the restart clearing
    // them.
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), 0);
    QCOMPARE(f.transport()->controlWrite(reqSetMode, 0x0300, 0, nullptr, 0), 0);
    QCOMPARE(f.transport()->controlWrite(reqRestart, 0, 0, nullptr, 0), 0);
    // The device went away: the old handle is dead and nothing is found.
    QCOMPARE(statusOf(f.transport()), -1);
    QCOMPARE(f.transport()->connect(), -1);
    f.clock.advance(sim::simRestartAbsentMs);
    QCOMPARE(f.transport()->connect(), 733);
    QCOMPARE(statusOf(f.transport()), int(stLoader));
    // Requests sent while the restart is pending change nothing.
    QCOMPARE(f.transport()->controlWrite(reqUnfreeze, 0, 0, nullptr, 0), 0);
    QCOMPARE(f.transport()->controlWrite(reqSetMode, 0x0400, 0, nullptr, 0), 0);
    QCOMPARE(statusOf(f.transport()), int(stLoader));
    char panel[2];
    QCOMPARE(f.transport()->controlRead(reqPanelState, 0, 0, panel, 2), -1);
    // Both times count from the restart request, and the absent time has already passed, so only
    // the difference is added.
    f.clock.advance(sim::simRestartPendingMs - sim::simRestartAbsentMs);
    // Back in normal mode, unfrozen, on the same handle.
    QCOMPARE(statusOf(f.transport()), 0);
    QCOMPARE(s->mode(), int(wmNormal));
    QVERIFY(!s->frozen());
}

void TestSimulator::restartThatNeverEnds()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    // The controller is away for 100 ms; the -1 means that the pending phase after it never ends.
    s->setRestartTimes(100, -1);
    QVERIFY(f.open());
    QCOMPARE(f.transport()->controlWrite(reqRestart, 0, 0, nullptr, 0), 0);
    f.clock.advance(60000);
    QCOMPARE(f.transport()->connect(), 733);
    QCOMPARE(statusOf(f.transport()), int(stLoader));

    // The same through a fault script: the bit is never seen clearing.
    LinkFixture g;
    SimController* t = g.add(serials::a);
    t->faults().delayClear(stLoader, -1);
    QVERIFY(g.open());
    QCOMPARE(g.transport()->controlWrite(reqRestart, 0, 0, nullptr, 0), 0);
    g.clock.advance(sim::simRestartAbsentMs);
    QCOMPARE(g.transport()->connect(), 733);
    QCOMPARE(statusOf(g.transport()), int(stLoader));
    g.clock.advance(60000);
    // Here the controller itself has finished restarting and only the reported loader bit stays
    // set, unlike the first half, where the restart itself stays pending.
    QVERIFY(!t->restartPending());
    QCOMPARE(statusOf(g.transport()), int(stLoader));
}

void TestSimulator::unplugAndReplug()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    // Transfer mode is set so that the status of 0 after the return shows that the mode was lost
    // with the power.
    QCOMPARE(f.transport()->controlWrite(reqSetMode, 0x0300, 0, nullptr, 0), 0);
    s->unplug(2000);
    QCOMPARE(statusOf(f.transport()), -1);
    char b[4];
    QCOMPARE(f.transport()->controlRead(reqFirmwareVersion, 0, 0, b, 4), -1);
    QCOMPARE(f.transport()->connect(), -1);
    // Checks the exact edge of the 2000 ms: at 1999 the device is still gone, and one millisecond
    // later it can be opened.
    f.clock.advance(1999);
    QCOMPARE(f.transport()->connect(), -1);
    f.clock.advance(1);
    QCOMPARE(f.transport()->connect(), 733);
    QCOMPARE(statusOf(f.transport()), 0); // powered on afresh, normal mode

    // Without a time the device does not come back by itself, however far the clock moves; only
    // replug() returns it.
    s->unplug();
    f.clock.advance(1000000);
    QCOMPARE(f.transport()->connect(), -1);
    s->replug();
    QCOMPARE(f.transport()->connect(), 733);
}

void TestSimulator::blankControllerInLoader()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    s->makeBlank();
    // The program asks for serial b, yet opening succeeds with the blank controller, which reports
    // the factory serial.
    f.transport()->setWantedSerial(serials::b);
    QVERIFY(f.open());
    QCOMPARE(f.transport()->serialNumber(), serials::factory);
    QCOMPARE(statusOf(f.transport()), int(stLoader));
    QCOMPARE(f.transport()->readDeviceType(), 733);
    char b[4];
    // In the loader the firmware version is still answered, while the panel state and the freeze
    // are refused.
    QCOMPARE(f.transport()->controlRead(reqFirmwareVersion, 0, 0, b, 4), 4);
    QCOMPARE(f.transport()->controlRead(reqPanelState, 0, 0, b, 2), -1);
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), -1);
    // The mode request of a closing link is taken and ignored.
    QCOMPARE(f.transport()->controlWrite(reqSetMode, 0x0100, 0, nullptr, 0), 0);
    // Without firmware a plain restart comes back into the loader.
    QCOMPARE(f.transport()->controlWrite(reqRestart, 0, 0, nullptr, 0), 0);
    f.clock.advance(60000);
    QCOMPARE(f.transport()->connect(), 733);
    QCOMPARE(statusOf(f.transport()), int(stLoader));
}

void TestSimulator::loaderRestartAndLeave()
{
    // Both kinds stay in the loader until told to leave, whereas the plain restart, sent with
    // value 0, ends by itself.
    for (int kind : { int(restartLoader), int(restartVerify) }) {
        LinkFixture f;
        SimController* s = f.add(serials::a);
        QVERIFY(f.open());
        QCOMPARE(f.transport()->controlWrite(reqRestart, kind, 0, nullptr, 0), 0);
        f.clock.advance(sim::simRestartAbsentMs);
        QCOMPARE(f.transport()->connect(), 733);
        QVERIFY(s->inLoader());
        // A minute passes to show that no timer ends the loader here.
        f.clock.advance(60000);
        QCOMPARE(statusOf(f.transport()), int(stLoader));
        // reqUnfreeze ends the loader: the firmware starts like after a restart.
        QCOMPARE(f.transport()->controlWrite(reqUnfreeze, 0, 0, nullptr, 0), 0);
        f.clock.advance(sim::simRestartPendingMs);
        QCOMPARE(f.transport()->connect(), 733);
        QCOMPARE(statusOf(f.transport()), 0);
    }
    LinkFixture f;
    f.add(serials::a);
    QVERIFY(f.open());
    // An unknown kind is refused, not treated as a plain restart.
    QCOMPARE(f.transport()->controlWrite(reqRestart, 23, 0, nullptr, 0), -1);
}

void TestSimulator::generatedEvents()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    // The event number travels in the index with its two bytes swapped: 4975 is 0x136F and is sent
    // as 0x6F13. 4975 is accepted and 4976 refused, which fixes the upper limit.
    QCOMPARE(f.transport()->controlWrite(reqGenerateEvent, 0, Ctl::swap16(4975), nullptr, 0), 0);
    QCOMPARE(f.transport()->controlWrite(reqGenerateEvent, 0, Ctl::swap16(258), nullptr, 0), 0);
    QCOMPARE(f.transport()->controlWrite(reqGenerateEvent, 0, Ctl::swap16(4976), nullptr, 0), -1);
    // Only the accepted events are recorded, in the order sent and with the bytes swapped back.
    // For 258, 0x0102, a forgotten swap would show as 513.
    QCOMPARE(s->events, (QList<int> { 4975, 258 }));
}

void TestSimulator::spoiledBulkIn()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    SimPacket p;
    p.command = 20;
    p.length = 8192;
    p.address = 0x62002000;
    p.payload = QByteArray(8192, '\x11');
    // One packet for each of the four reads below: two faults at once, intact, wrong address,
    // short transfer.
    for (int i = 0; i < 4; ++i)
        s->queueBulkIn(p.toBytes());
    s->faults().spoilBulkIn(SimFaults::BulkInFault::WrongChecksum);
    s->faults().spoilBulkIn(SimFaults::BulkInFault::WrongAddress);

    bulk_packet_rec in;
    // The transport writes straight into the packet record, so bulkPacketVerify sees the bytes
    // just received.
    auto* buf = reinterpret_cast<char*>(in.buffer());
    // Both faults apply to the first packet: bad checksum.
    QCOMPARE(f.transport()->bulkRead(buf, 8204), 8204);
    QVERIFY(Ctl::bulkPacketVerify(&in) != 0);
    // Then intact packets.
    QCOMPARE(f.transport()->bulkRead(buf, 8204), 8204);
    QCOMPARE(Ctl::bulkPacketVerify(&in), 0);
    QCOMPARE(in.address, u32(0x62002000));

    s->faults().spoilBulkIn(SimFaults::BulkInFault::WrongAddress);
    QCOMPARE(f.transport()->bulkRead(buf, 8204), 8204);
    // The checksum covers the altered address and still fits, so a receiver that checks only the
    // checksum would take this packet; the address has to be compared as well.
    QCOMPARE(Ctl::bulkPacketVerify(&in), 0); // checksum made to fit
    QVERIFY(in.address != u32(0x62002000));

    s->faults().spoilBulkIn(SimFaults::BulkInFault::ShortTransfer);
    QVERIFY(f.transport()->bulkRead(buf, 8204) < 8204);
    // The shortened packet is used up as well and does not wait to be read again.
    QCOMPARE(s->bulkInWaiting(), 0);
}

void TestSimulator::faultCounts()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    // Refuses the next two freeze requests. The third goes through and really freezes the
    // controller, which is why stFrozen is part of the status values expected further down.
    s->faults().refuse(reqFreeze, 2);
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), -1);
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), -1);
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), 0);
    // The next version read delivers three bytes instead of four, once; the read after it is
    // complete.
    s->faults().shortAnswer(reqFirmwareVersion, 3, 1);
    char b[4];
    QCOMPARE(f.transport()->controlRead(reqFirmwareVersion, 0, 0, b, 4), 3);
    QCOMPARE(f.transport()->controlRead(reqFirmwareVersion, 0, 0, b, 4), 4);
    s->faults().failPackets(2);
    // Taking a failure counts it down, so two are handed out and the third call finds none.
    QVERIFY(s->faults().takePacketFailure());
    QVERIFY(s->faults().takePacketFailure());
    QVERIFY(!s->faults().takePacketFailure());
    // stFailed / stDone come from the functions that take packets; the
    // flags a unit sets show in the status word.
    s->setFlags(stDone | stFailed);
    QCOMPARE(statusOf(f.transport()), int(stDone | stFailed | stFrozen));
    s->clearFlags(stFailed);
    QCOMPARE(statusOf(f.transport()), int(stDone | stFrozen));
    // After these two calls the block-ready and failed flags are gone, and so is the stDone left
    // from before; only the freeze remains.
    s->setFlags(stBlockReady | stFailed);
    s->announced();
    QCOMPARE(statusOf(f.transport()), int(stFrozen));
    s->faults().clear();
    // The busy bit shows in exactly two status reads and is gone in the third. The mask is needed
    // because the controller is still frozen: clearing the faults does not unfreeze it.
    s->faults().busyForReads(2);
    QCOMPARE(statusOf(f.transport()) & int(stBusy), int(stBusy));
    QCOMPARE(statusOf(f.transport()) & int(stBusy), int(stBusy));
    QCOMPARE(statusOf(f.transport()) & int(stBusy), 0);
}

QTEST_MAIN(TestSimulator)
#include "tst_simulator.moc"
