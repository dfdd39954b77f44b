// Monitoring reads of every kind against a simulated controller through the
// real USB transport: answers, checks, messages and what stays of the link.

#include "link/protocol/controller_protocol.h"
#include "link/protocol/monitor_kinds.h"
#include "link_fixture.h"
#include "sim/sim_monitoring.h"

#include <QtTest>
#include <cstring>
#include <memory>

namespace {
// A controller on an open link, ready for a single test. The firmware version is set before
// setConnection, so it is in place while the link is made. Messages shown on the way are cleared
// last, because the tests compare the whole prompt list and a leftover entry would fail them.
struct Connected
{
    Connected()
    {
        sim = f.add(serials::a);
        sim->setFirmwareVersion(3, 0, 4);
        mon = &sim->monitoring();
        f.object()->setConnection(true);
        f.prompts.clear();
    }
    zr733_controller_class* o() { return f.object(); }
    LinkFixture f;
    SimController* sim = nullptr;
    SimMonitoring* mon = nullptr;
};

// Adds n dwords, so n counts 4-byte groups and not bytes. The u32 sum wraps, and the checksum
// relies on that: a good block adds up to exactly 0 modulo 2^32.
u32 sumDwords(const u8* d, int n)
{
    u32 s = 0;
    for (int i = 0; i < n; ++i)
        s += get32(d, u32(4 * i));
    return s;
}
} // namespace

// Qt Test runs the private slots one by one and feeds a slot X with the rows of X_data, so the two
// names must stay paired. Test slots build their own fixture on the stack, so a fault injected or
// a link dropped in one cannot reach the next.
class TestMonitorRead : public QObject
{
    Q_OBJECT
private slots:
    void notConnected_data();
    void notConnected();
    void badArguments_data();
    void badArguments();
    void inputStates();
    void inputStatesFail();
    void select_data();
    void select();
    void selectRefused();
    void values();
    void valuesFaults_data();
    void valuesFaults();
    void valuesRefused();
    void inputConfig_data();
    void inputConfig();
    void inputConfigFaults_data();
    void inputConfigFaults();
    void states();
    void statesLength_data();
    void statesLength();
    void statesShortestBlock();
    void statesFaults_data();
    void statesFaults();
};

// Runs through kinds 0 to 6; 7 is the first number refused as an argument, in badArguments.
void TestMonitorRead::notConnected_data()
{
    QTest::addColumn<int>("kind");
    for (int k = 0; k <= 6; ++k)
        QTest::addRow("kind %d", k) << k;
}

// The controller is added but setConnection is not called, so a device is there while the link is
// not open. A single critical message and -1 are expected for each kind, even for those that would
// need no buffer.
void TestMonitorRead::notConnected()
{
    QFETCH(int, kind);
    LinkFixture f;
    f.add(serials::a);
    u8 buffer[2400] = {};
    QCOMPARE(f.object()->monitorRead(u32(kind), buffer), -1);
    QCOMPARE(f.prompts.count("critical"), 1);
    QCOMPARE(f.prompts.titles(), QStringList { "USB Interface" });
    QCOMPARE(f.prompts.texts(), QStringList { "Not connected!" });
}

// A null buffer is an error just for kinds that deliver data: select() passes nullptr with the
// selection kinds and expects 0.
void TestMonitorRead::badArguments_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withBuffer");
    QTest::newRow("kind 7") << 7 << true;
    QTest::newRow("kind 0 without buffer") << 0 << false;
    QTest::newRow("kind 4 without buffer") << 4 << false;
    QTest::newRow("kind 5 without buffer") << 5 << false;
    QTest::newRow("kind 6 without buffer") << 6 << false;
}

// Bad arguments must be turned down before anything reaches the wire: the request count stays as
// it was, no message is shown and the link stays up. This is what tells them apart from a failed
// read, which also returns -1.
void TestMonitorRead::badArguments()
{
    QFETCH(int, kind);
    QFETCH(bool, withBuffer);
    Connected c;
    const int before = int(c.sim->requests.size());
    u8 buffer[2400] = {};
    QCOMPARE(c.o()->monitorRead(u32(kind), withBuffer ? buffer : nullptr), -1);
    QCOMPARE(c.f.prompts.shown.size(), 0);
    QCOMPARE(int(c.sim->requests.size()), before);
    QVERIFY(c.o()->isConnected());
}

void TestMonitorRead::inputStates()
{
    Connected c;
    // The lowest byte arrives first: 0x81 sets bits 0 and 7 (inputs 1 and 8), 0x00 leaves 9 to 16
    // off, and 0xA5 sets bits 16, 18, 21 and 23 (inputs 17, 19, 22 and 24).
    c.mon->setInputs(0xA50081); // inputs 1, 8, 17, 19, 22, 24
    u8 buffer[4] = { 0, 0, 0, 0x77 };
    QCOMPARE(c.o()->monitorRead(monInputStates, buffer), 0);
    QCOMPARE(buffer[0], u8(0x81));
    QCOMPARE(buffer[1], u8(0x00));
    QCOMPARE(buffer[2], u8(0xA5));
    QCOMPARE(buffer[3], u8(0x77)); // exactly 3 bytes
    // Short answers are retried: four short, the fifth whole.
    c.sim->faults().shortAnswer(reqMonitor, 2, 4);
    QCOMPARE(c.o()->monitorRead(monInputStates, buffer), 0);
    QCOMPARE(c.f.prompts.shown.size(), 0);
}

// One short answer more than inputStates survives: the fifth uses up the last try, so the read
// fails with a critical message and the link goes.
void TestMonitorRead::inputStatesFail()
{
    Connected c;
    c.sim->faults().shortAnswer(reqMonitor, 2, 5);
    QSignalSpy status(c.o(), &zr733_controller_class::setConnectionStatus);
    // The link is dropped before the message shows.
    bool messageBeforeDrop = true;
    // The lambda runs inside the signal's emission and samples the prompt list at that moment. The
    // flag starts as true, so the test also fails if the signal does not come.
    QObject::connect(c.o(), &zr733_controller_class::setConnectionStatus, c.o(),
        [&] { messageBeforeDrop = !c.f.prompts.shown.isEmpty(); });
    u8 buffer[3] = {};
    QCOMPARE(c.o()->monitorRead(monInputStates, buffer), -1);
    QCOMPARE(c.sim->count(reqMonitor), 5);
    QVERIFY(!c.o()->isConnected());
    QCOMPARE(status.size(), 1);
    QVERIFY(!messageBeforeDrop);
    QCOMPARE(c.f.prompts.texts(), QStringList { "Cannot read inputs' states!" });
    QCOMPARE(c.f.prompts.count("critical"), 1);
}

void TestMonitorRead::select_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("selected");
    QTest::newRow("input") << int(monSelectDmxIn) << 1;
    QTest::newRow("output") << int(monSelectDmxOut) << 2;
    // Selecting both leaves the 2 that select() has set beforehand.
    QTest::newRow("both keeps the last single") << int(monSelectDmxBoth) << 2;
}

// Output is selected first so that each row starts from a known selection; "both" needs it to have
// something to keep. The list is then cleared, so that the size check proves one request per
// selection.
void TestMonitorRead::select()
{
    QFETCH(int, kind);
    QFETCH(int, selected);
    Connected c;
    QCOMPARE(c.o()->monitorRead(monSelectDmxOut, nullptr), 0);
    c.sim->requests.clear();
    QCOMPARE(c.o()->monitorRead(u32(kind), nullptr), 0);
    QCOMPARE(c.sim->requests.size(), 1);
    // The kind travels byte-swapped in the request's value, so a small kind number ends up in the
    // high byte, as in the 0x0600 that states() expects.
    QCOMPARE(c.sim->requests[0].value, int(zr733_controller_class::swap16(kind)));
    QCOMPARE(c.sim->requests[0].in, false);
    QCOMPARE(c.mon->selection(), selected);
}

// Five tries in all, as for reading. Here the message precedes the drop, the reverse of
// inputStatesFail, so the two failure paths must not be merged without keeping their order.
void TestMonitorRead::selectRefused()
{
    Connected c;
    // Set to something other than umOff, so that the umOff at the end proves that losing the link
    // resets it.
    c.o()->userMode = umNormal;
    c.sim->faults().refuse(reqMonitor, 4);
    QCOMPARE(c.o()->monitorRead(monSelectDmxIn, nullptr), 0); // the fifth try is taken
    c.sim->faults().refuse(reqMonitor, 5);
    // The message comes while the link still stands; then it is dropped.
    bool connectedAtMessage = false;
    // The status signal marks the drop; a message already in the list at that moment was shown
    // earlier. The flag starts as false, so a missing signal fails the test.
    QObject::connect(c.o(), &zr733_controller_class::setConnectionStatus, c.o(),
        [&] { connectedAtMessage = !c.f.prompts.shown.isEmpty(); });
    QCOMPARE(c.o()->monitorRead(monSelectDmxBoth, nullptr), -1);
    QVERIFY(connectedAtMessage);
    QCOMPARE(c.f.prompts.texts(), QStringList { "Cannot establish monitoring!" });
    QVERIFY(!c.o()->isConnected());
    QCOMPARE(c.o()->userMode, int(umOff));
}

// Follows one packet through what can feed it: stored output, transparency, live mode and input.
// Input and output levels mirror each other, so a packet from the wrong side shows up at once. The
// modes are set on the simulator directly, except for the switch to live, which goes through the
// controller object.
void TestMonitorRead::values()
{
    Connected c;
    for (int ch = 0; ch < 512; ++ch) {
        c.mon->setDmxIn(ch, ch & 0xFF);
        c.mon->setDmxOut(ch, 255 - (ch & 0xFF));
    }
    u8 packet[524] = {};
    QCOMPARE(c.o()->monitorRead(monSelectDmxOut, nullptr), 0);
    QCOMPARE(c.o()->monitorRead(monReadValues, packet), 0);
    // 131 dwords are the whole 524-byte packet, so the checksum is part of the sum. The levels
    // start at byte 8 and end at byte 519.
    QCOMPARE(sumDwords(packet, 131), 0u);
    // Output channel 3 holds 255 - 3 = 252; channel 511 holds 255 - (511 & 0xFF) = 0.
    QCOMPARE(int(packet[8 + 3]), 252);
    QCOMPARE(int(packet[8 + 511]), 0);
    // Transparency: the output follows the input.
    QVERIFY(c.sim->controlOut(reqTransparency, 0x0100, 0, {}) >= 0);
    QCOMPARE(c.o()->monitorRead(monReadValues, packet), 0);
    QCOMPARE(int(packet[8 + 3]), 3);
    // In live mode the output shows the live levels.
    QVERIFY(c.sim->controlOut(reqTransparency, 0, 0, {}) >= 0);
    QCOMPARE(c.o()->switchWorkingMode(wmLive), int(wmLive));
    QVERIFY(c.sim->controlOut(reqLiveValue, zr733_controller_class::swap16(77), zr733_controller_class::swap16(100), {})
        >= 0);
    QCOMPARE(c.o()->monitorRead(monReadValues, packet), 0);
    // Input would give 100 here and the stored output 155, so 77 can come from the live level
    // alone. Transparency is switched off first so that it does not hide that level.
    QCOMPARE(int(packet[8 + 100]), 77);
    QCOMPARE(c.o()->monitorRead(monSelectDmxIn, nullptr), 0);
    QCOMPARE(c.o()->monitorRead(monReadValues, packet), 0);
    QCOMPARE(int(packet[8 + 200]), 200);
    QCOMPARE(c.f.prompts.shown.size(), 0);
    QVERIFY(c.o()->isConnected());
}

void TestMonitorRead::valuesFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("statusReads"); // answered status reads, the busy check's included
    QTest::addColumn<int>("pauses");
    // One read for the busy check and one that finds the data done; the fault shows up after the
    // waiting, hence no pauses.
    QTest::newRow("wrong checksum") << "checksum" << "Reading error!" << 2 << 0;
    QTest::newRow("short transfer") << "short" << "Reading error!" << 2 << 0;
    // One busy check, then five reads of the data wait with a pause for each, before it gives up.
    QTest::newRow("never done") << "never done" << "Protocol error!" << 6 << 5;
    // The refused read is not counted, which leaves the busy check's one.
    QTest::newRow("status refused") << "status" << "Control error!" << 1 << 0;
    // All ten reads belong to the busy check. It gives up with -1 and no message, so a busy
    // controller costs a skipped refresh and not a prompt.
    QTest::newRow("busy: skipped silently") << "busy" << "" << 10 << 10;
}

// Each row injects a single fault and then checks its cost in status reads and pauses. A fault
// name that matches no branch injects nothing, and the row then fails on the expected -1.
void TestMonitorRead::valuesFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(int, statusReads);
    QFETCH(int, pauses);
    Connected c;
    if (fault == "checksum")
        c.mon->spoilValuesChecksum();
    else if (fault == "short")
        c.sim->faults().spoilBulkIn(SimFaults::BulkInFault::ShortTransfer);
    else if (fault == "never done")
        c.sim->faults().delaySet(stDone, -1);
    else if (fault == "busy")
        c.sim->faults().busyForReads(10);
    else if (fault == "status") // the busy check passes, the data wait's read is refused
        c.sim->onOut(reqMonitorRead, [&](const SimRequest&) {
            c.sim->faults().failStatusReads(1);
            return 0;
        });
    u8 packet[524] = {};
    // Connecting may read the status too, so reads and sleeps are compared as differences from
    // here.
    const int readsBefore = c.sim->statusReads;
    const qint64 sleepsBefore = c.f.clock.sleeps;
    QCOMPARE(c.o()->monitorRead(monReadValues, packet), -1);
    QCOMPARE(c.sim->statusReads - readsBefore, statusReads);
    QCOMPARE(int(c.f.clock.sleeps - sleepsBefore), pauses);
    QCOMPARE(c.f.prompts.texts(), message.isEmpty() ? QStringList() : QStringList { message });
    QCOMPARE(c.f.prompts.count("warning"), message.isEmpty() ? 0 : 1);
    QVERIFY(c.o()->isConnected()); // none of these drops the link
}

// Unlike the faults in valuesFaults, a request refused five times is taken as a lost link:
// critical message instead of warning, and disconnected.
void TestMonitorRead::valuesRefused()
{
    Connected c;
    c.sim->faults().refuse(reqMonitorRead, 5);
    u8 packet[524] = {};
    QCOMPARE(c.o()->monitorRead(monReadValues, packet), -1);
    QCOMPARE(c.sim->count(reqMonitorRead), 5);
    QCOMPARE(c.f.prompts.texts(), QStringList { "Cannot initiate reading!" });
    QCOMPARE(c.f.prompts.count("critical"), 1);
    QVERIFY(!c.o()->isConnected());
}

void TestMonitorRead::inputConfig_data()
{
    QTest::addColumn<int>("startMode");
    QTest::newRow("from normal") << int(wmNormal);
    QTest::newRow("from live") << int(wmLive);
    QTest::newRow("from transfer") << int(wmTransfer);
}

// The configuration is read in transfer mode, so the read has to enter that mode and return to the
// one it found, whichever that was.
void TestMonitorRead::inputConfig()
{
    QFETCH(int, startMode);
    Connected c;
    if (startMode != wmNormal)
        QCOMPARE(c.o()->switchWorkingMode(startMode), startMode);
    // The types cycle through -1, 0 and 1, so the comparison also covers a negative value, which
    // must come back signed.
    for (int i = 0; i < 24; ++i)
        c.mon->setInputType(i, i % 3 - 1);
    u8 buffer[100] = {};
    // The filler makes a write past the 24 * 4 = 96 bytes visible at buffer[96].
    std::memset(buffer, 0xEE, sizeof buffer);
    c.sim->requests.clear();
    QCOMPARE(c.o()->monitorRead(monInputConfig, buffer), 0);
    for (int i = 0; i < 24; ++i)
        QCOMPARE(geti32(buffer, u32(4 * i)), i % 3 - 1);
    QCOMPARE(buffer[96], u8(0xEE)); // 96 bytes, no more
    QCOMPARE(c.o()->workingMode, startMode);
    QCOMPARE(c.sim->mode(), startMode);
    // Two switches, there and back. From transfer mode none is sent, as the controller is already
    // where it must be.
    QCOMPARE(c.sim->count(reqSetMode), startMode == wmTransfer ? 0 : 2);
    // Without this flag the loop would pass even if no such request had been sent.
    bool sawRead = false;
    for (const SimRequest& r : c.sim->requests)
        if (r.code == reqRead8k) {
            QCOMPARE(r.value, 0x0100);
            QCOMPARE(r.index, 0x4000);
            sawRead = true;
        }
    QVERIFY(sawRead);
    QCOMPARE(c.f.prompts.shown.size(), 0);
}

// Faults that valuesFaults survives with a warning cost the link here; just the refused status
// read leaves it up.
void TestMonitorRead::inputConfigFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("linkKept");
    QTest::newRow("refused") << "refused" << "Cannot read inputs' configuration!" << false;
    QTest::newRow("never done") << "never done" << "Protocol error!" << false;
    QTest::newRow("short transfer") << "short" << "Reading error!" << false;
    QTest::newRow("wrong checksum") << "checksum" << "Reading error!" << false;
    // A refused status read keeps the link; the show gets its mode back.
    QTest::newRow("status refused") << "status" << "Control error!" << true;
}

void TestMonitorRead::inputConfigFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QFETCH(bool, linkKept);
    Connected c;
    if (fault == "refused")
        c.sim->faults().refuse(reqRead8k, 5);
    else if (fault == "never done")
        c.sim->faults().delaySet(stDone, -1);
    else if (fault == "short")
        c.sim->faults().spoilBulkIn(SimFaults::BulkInFault::ShortTransfer);
    else if (fault == "checksum")
        c.sim->faults().spoilBulkIn(SimFaults::BulkInFault::WrongChecksum);
    else if (fault == "status") // the block is asked for, then the status read is refused
        c.sim->onOut(reqRead8k, [&](const SimRequest&) {
            c.sim->faults().failStatusReads(1);
            return 0;
        });
    u8 buffer[96] = {};
    // The call fails for every row, and what differs is the aftermath: the message, the link and
    // the way back to normal mode.
    QCOMPARE(c.o()->monitorRead(monInputConfig, buffer), -1);
    QCOMPARE(c.f.prompts.texts(), QStringList { message });
    QCOMPARE(c.o()->isConnected(), linkKept);
    if (linkKept)
        QCOMPARE(c.o()->workingMode, int(wmNormal));
    // Either way the controller is not left in transfer mode.
    QCOMPARE(c.sim->mode(), int(wmNormal));
}

// The block opens with 13 words: four pairs of count and offset, then five words of state bits.
// The numbers follow from byte 26.
void TestMonitorRead::states()
{
    Connected c;
    c.mon->setStates({ 0x0001, 0x0100, 0, 0, 0 }, { 4, 10 }, { { 2, 0 } }, { 6 }, { 0 });
    u8 buffer[2400] = {};
    QCOMPARE(c.o()->monitorRead(monInternalStates, buffer), 0);
    const QByteArray block = c.mon->statesBlock();
    QCOMPARE(c.o()->monitorStatesLength, int(block.size()));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer), int(block.size())), block);
    // Byte 0 is the scene count (2), byte 16 the first state word, and byte 26 the first scene
    // number (4).
    QCOMPARE(get16(buffer, 0), u16(2));
    QCOMPARE(get16(buffer, 16), u16(1));
    QCOMPARE(get16(buffer, 26), u16(4));
    // The length read is the last request but one, since one more follows it before the call
    // returns.
    const SimRequest& lengthRead = c.sim->requests[c.sim->requests.size() - 2];
    QCOMPARE(lengthRead.value, 0x0600);
    QCOMPARE(c.f.prompts.shown.size(), 0);
}

// 25 is one byte under the shortest block accepted, 26, and 2401 one byte over the caller's
// 2400-byte buffer.
void TestMonitorRead::statesLength_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("25") << 25;
    QTest::newRow("2401") << 2401;
    QTest::newRow("0") << 0;
}

// A length out of range is refused before it can size a transfer into the buffer, and it counts as
// a failed start: critical message, link dropped.
void TestMonitorRead::statesLength()
{
    QFETCH(int, length);
    Connected c;
    c.mon->reportLength(length);
    u8 buffer[2400] = {};
    QCOMPARE(c.o()->monitorRead(monInternalStates, buffer), -1);
    QCOMPARE(c.f.prompts.texts(), QStringList { "Cannot initiate reading!" });
    QCOMPARE(c.f.prompts.count("critical"), 1);
    QVERIFY(!c.o()->isConnected());
}

void TestMonitorRead::statesShortestBlock()
{
    // Length 26: 64 bytes are asked for, the first 6 dwords are summed, the
    // last word lies outside the sum.
    Connected c;
    QList<quint16> words(13, 0);
    words[1] = 0x1234;
    // 0x10000 - 0x1234 = 0xEDCC. In the high halves the two add up to 0x10000 << 16, which wraps
    // to 0 in 32 bits; all other summed words are 0.
    words[11] = quint16(0x10000 - 0x1234); // high halves of dwords 0 and 5 cancel
    words[12] = 0xBEEF;
    QByteArray block(26, '\0');
    for (int i = 0; i < 13; ++i)
        put16(reinterpret_cast<u8*>(block.data()), u32(2 * i), words[i]);
    // Takes the place of the simulator's own answer: length 0x001A = 26, low byte first, with the
    // block queued and the done flag raised for the wait that follows. The explicit size 2 keeps
    // the zero byte, at which a plain C string would end.
    c.sim->onIn(reqMonitor, [&](const SimRequest&, QByteArray* a) {
        *a = QByteArray("\x1a\x00", 2);
        c.sim->clearBulkIn();
        c.sim->queueBulkIn(block);
        c.sim->setFlags(stDone);
        return 0;
    });
    u8 buffer[2400] = {};
    QCOMPARE(c.o()->monitorRead(monInternalStates, buffer), 0);
    // Bytes 24 and 25 are delivered although the checksum does not cover them.
    QCOMPARE(get16(buffer, 24), u16(0xBEEF));
    QCOMPARE(c.o()->monitorStatesLength, 26);
    QCOMPARE(c.f.prompts.shown.size(), 0);
}

void TestMonitorRead::statesFaults_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong checksum") << "checksum" << "Reading error!";
    QTest::newRow("short transfer") << "short" << "Reading error!";
    QTest::newRow("never done") << "never done" << "Protocol error!";
}

// A block that fails after a valid length costs a warning and not the link, and the stored length
// must be 0, so that nobody takes the buffer's content for a block.
void TestMonitorRead::statesFaults()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    Connected c;
    c.mon->setStates({ 1, 0, 0, 0, 0 }, { 1, 2, 3 }, {}, {}, {});
    if (fault == "checksum")
        c.mon->spoilStatesChecksum();
    else if (fault == "short")
        c.mon->shortStates();
    else
        c.sim->faults().delaySet(stDone, -1);
    u8 buffer[2400] = {};
    QCOMPARE(c.o()->monitorRead(monInternalStates, buffer), -1);
    QCOMPARE(c.f.prompts.texts(), QStringList { message });
    QCOMPARE(c.f.prompts.count("warning"), 1);
    QVERIFY(c.o()->isConnected());
    QCOMPARE(c.o()->monitorStatesLength, 0);
    // The next read is whole again.
    c.sim->faults().clear();
    c.f.prompts.clear();
    QCOMPARE(c.o()->monitorRead(monInternalStates, buffer), 0);
}

// The class with Q_OBJECT lives in this source file, so moc's output has to be included after it;
// without that its meta-object code would be missing when linking.
QTEST_MAIN(TestMonitorRead)
#include "tst_monitor_read.moc"
