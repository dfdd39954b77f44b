// The configuration object's protocol over the TCP transport against the
// simulated controller served by the simulator's TCP server: identity,
// requests, status polling, bulk packets, connecting, modes and a restart
// go as over USB.

#include "link/protocol/bulk_packet_rec.h"
#include "link/protocol/controller_protocol.h"
#include "sim/sim_choices.h"
#include "sim/sim_packet.h"
#include "tcp_link_fixture.h"

#include <QtTest>
#include <memory>

namespace {
const QString serialA = QStringLiteral("02DD0733-0005");
}

// Drives the configuration object's protocol over TCP against a simulated controller served from
// another thread. Each test starts with a fresh fixture whose link init has already opened. Tests
// act through the transport or the object, then compare what came back with the simulator's own
// counters and state, which they reach through locked because the server side changes them too.
class TestTcpSimulator : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void identity();
    void requestsAndModes();
    void statusPolling_data();
    void statusPolling();
    void failedStatusReadDropsLink();
    void bulkPackets();
    void restartDropsTheLink();
    void connectionAndModes();
    void restartController();
    void liveScenes();

private:
    // The plain auto return hands results out by value, so a list or number read under the lock
    // can be used after it is released.
    template <typename F> auto locked(F f) { return link->locked(f); }
    t_threadDevice* device() { return link->device(); }

    // Owns the fixture; the three pointers below are borrowed from it and hold only until cleanup.
    std::unique_ptr<TcpLinkFixture> link;
    SimController* sim = nullptr;
    SimTcpServerThread* server = nullptr;
    zr733_controller_class* object = nullptr;
};

void TestTcpSimulator::init()
{
    link = std::make_unique<TcpLinkFixture>(serialA);
    QVERIFY(link->listening());
    sim = link->sim.get();
    server = link->server.get();
    // Set before the link opens, so that whatever reads the version finds 3, 2, 7.
    locked([&] { sim->setFirmwareVersion(3, 2, 7); });
    object = link->object();
    QCOMPARE(device()->transportKind(), 1);
    // A successful connect returns the device type.
    QCOMPARE(device()->connect(), 733);
    // The transport was connected directly and not through setConnection, so the object's own flag
    // is set by hand.
    object->connected = 1;
}

void TestTcpSimulator::cleanup()
{
    // The borrowed pointers are cleared before the fixture that they point into is destroyed.
    object = nullptr;
    server = nullptr;
    sim = nullptr;
    link.reset();
}

void TestTcpSimulator::identity()
{
    QCOMPARE(device()->readDeviceType(), 733);
    QCOMPARE(device()->readSerial(), 0);
    QCOMPARE(device()->serialNumber(), serialA);
    char version[4] = {};
    QCOMPARE(device()->controlRead(reqFirmwareVersion, 0, 0, version, 4), 4);
    QCOMPARE(int(version[0]), 3);
    QCOMPARE(int(version[1]), 2);
    // The third number takes two bytes, from offset 2, after the single bytes 3 and 2.
    QCOMPARE(int(get16(reinterpret_cast<const u8*>(version), 2)), 7);
}

void TestTcpSimulator::requestsAndModes()
{
    using Ctl = zr733_controller_class;
    // Values arrive as handed to the transport: swapped where the protocol swaps.
    QCOMPARE(device()->controlWrite(reqSetMode, Ctl::swap16(wmTransfer), 0, nullptr, 0), 12);
    u32 status = 0;
    QCOMPARE(object->readStatus(&status), 0);
    QVERIFY(status & stTransferMode);
    // Over TCP a request without data gives 12 on success, and a refused one gives -1.
    QCOMPARE(device()->controlWrite(reqFreeze, 0, 0, nullptr, 0), 12);
    QCOMPARE(object->waitStatusSet(stFrozen, 10), int(stFrozen));
    // A code nothing uses is refused, and the link stays usable.
    QCOMPARE(device()->controlWrite(2, 0, 0, nullptr, 0), -1);
    QVERIFY(device()->isOpen());
    // The event number travels in the index with its bytes swapped: 1234 is 0x04D2 and goes out as
    // 0xD204, yet the simulator must log 1234.
    QCOMPARE(device()->controlWrite(reqGenerateEvent, 0, Ctl::swap16(1234), nullptr, 0), 12);
    const QList<int> events = locked([&] { return sim->events; });
    QCOMPARE(events, QList<int> { 1234 });
    // Neither the freeze nor the refused request may have changed the mode set at the start.
    QCOMPARE(locked([&] { return sim->mode(); }), int(wmTransfer));
}

void TestTcpSimulator::statusPolling_data()
{
    QTest::addColumn<int>("busyReads");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("reads");
    QTest::newRow("never busy") << 0 << 0 << 1;
    QTest::newRow("busy 3 reads") << 3 << 0 << 4;
    // All ten permitted reads are used up, and the busy bit comes back as the result.
    QTest::newRow("always busy") << -1 << int(stBusy) << 10;
}

void TestTcpSimulator::statusPolling()
{
    QFETCH(int, busyReads);
    QFETCH(int, result);
    QFETCH(int, reads);
    // The fault is armed and the counter read under one lock, so no status read can fall between
    // them.
    const int before = locked([&] {
        sim->faults().busyForReads(busyReads);
        return sim->statusReads;
    });
    QCOMPARE(object->waitStatusClear(stBusy, 10), result);
    QCOMPARE(locked([&] { return sim->statusReads; }) - before, reads);
    QVERIFY(device()->isOpen());
}

void TestTcpSimulator::failedStatusReadDropsLink()
{
    QSignalSpy lost(object, &zr733_controller_class::setConnectionStatus);
    locked([&] { sim->faults().failStatusReads(1); });
    // One failed read ends the poll although five were permitted; 0 means the awaited bit was not
    // seen.
    QCOMPARE(object->waitStatusSet(stDone, 5), 0);
    QCOMPARE(lost.size(), 1);
    QVERIFY(!device()->isOpen());
    // The mode request on the way out still reached the controller.
    QCOMPARE(locked([&] { return sim->requests.last().code; }), int(reqSetMode));
    // Only the link was lost: the server still accepts a new one.
    QCOMPARE(device()->connect(), 733);
}

void TestTcpSimulator::bulkPackets()
{
    using Ctl = zr733_controller_class;
    // Out: a 64 KB packet built by the program reaches the core whole.
    QByteArray payload(65536, '\0');
    // The product is cut to 8 bits, and as 13 is odd the bytes run through all 256 values before
    // repeating, so a small shift in the data would show.
    for (int i = 0; i < payload.size(); ++i)
        payload[i] = char(i * 13);
    bulk_packet_rec out;
    out.command = reqWriteBlock;
    out.sequence = 4;
    // The field holds one less than the payload length: 65536 bytes give 0xFFFF.
    out.lengthMinusOne = 0xFFFF;
    out.address = 0x62010000;
    // The record only points at the payload, which must stay alive and unchanged until the packet
    // is built.
    out.payload = reinterpret_cast<const u8*>(payload.constData());
    int size = 0;
    const u8* bytes = Ctl::bulkPacketBuild(&out, &size);
    // 65536 bytes of payload and 12 of frame.
    QCOMPARE(size, 65548);
    QByteArray received;
    // The callback runs on the server's side and writes to a local of this test, so that local is
    // read under the lock too.
    locked([&] {
        sim->expectBulkOut([&received](const QByteArray& p) {
            received = p;
            return int(p.size());
        });
    });
    QCOMPARE(device()->bulkWrite(reinterpret_cast<const char*>(bytes), size), size);
    // bulkWrite can return before the server has passed the packet on, so the arrival is waited
    // for.
    QTRY_COMPARE(locked([&] { return received.size(); }), qsizetype(65548));
    SimPacket parsed;
    QVERIFY(locked([&] { return SimPacket::parse(received, &parsed); }));
    QCOMPARE(parsed.sequence, 4);
    QCOMPARE(parsed.payload, payload);

    // In: a packet the controller prepared arrives whole and checks.
    SimPacket prepared;
    prepared.command = reqWriteBlock;
    prepared.sequence = 2;
    prepared.length = 8192;
    prepared.address = 0x62004000;
    prepared.payload = payload.left(8192);
    locked([&] { sim->queueBulkIn(prepared.toBytes()); });
    bulk_packet_rec in;
    // The packet, 8192 bytes and 12 of frame, is read straight into the record's own buffer; the
    // fields are looked at only once bulkPacketVerify has accepted it.
    QCOMPARE(device()->bulkRead(reinterpret_cast<char*>(in.buffer()), 8204), 8204);
    QCOMPARE(Ctl::bulkPacketVerify(&in), 0);
    QCOMPARE(int(in.sequence), 2);
    QCOMPARE(in.address, u32(0x62004000));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(in.payload), 8192), payload.left(8192));
}

void TestTcpSimulator::restartDropsTheLink()
{
    // The restart is taken; the controller's connections die with it.
    QCOMPARE(device()->controlWrite(reqRestart, restartPlain, 0, nullptr, 0), 12);
    u32 status = 0;
    // The transport learns of the loss only through this read, which fails and closes it.
    QCOMPARE(object->readStatus(&status), -1);
    QVERIFY(!device()->isOpen());
    // While it is away nobody answers the handshake.
    QCOMPARE(device()->connect(), -1);
    // The absence is measured on the fixture's clock, so advancing it ends the absence without a
    // real wait.
    link->clock.advance(sim::simRestartAbsentMs);
    QCOMPARE(device()->connect(), 733);
    QCOMPARE(object->readStatus(&status), 0);
    QVERIFY(status & stLoader); // back, the restart still pending
}

void TestTcpSimulator::connectionAndModes()
{
    // The link from init is closed first, so that setConnection has to build one and signal it.
    device()->disconnect();
    QSignalSpy status(object, &zr733_controller_class::setConnectionStatus);
    object->setConnection(true);
    QCOMPARE(status.size(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), true);
    QVERIFY(object->isConnected());
    // The text leaves out the leading 02 of the serial.
    QCOMPARE(object->serialText, QStringLiteral("S/N DD0733-0005"));
    // The second number is padded to two digits and the third to four: 3, 2, 7 gives 3.02.0007.
    QCOMPARE(object->getFirmwareText(), QStringLiteral("F/W ver. 3.02.0007"));
    QCOMPARE(object->workingMode, int(wmNormal));
    QVERIFY(object->readPanelState());
    QCOMPARE(object->switchWorkingMode(wmTransfer), int(wmTransfer));
    QCOMPARE(locked([&] { return sim->mode(); }), int(wmTransfer));
    QCOMPARE(object->freezeController(), 0);
    QVERIFY(locked([&] { return sim->frozen(); }));
    QCOMPARE(object->unfreezeController(), 0);
    QVERIFY(!locked([&] { return sim->frozen(); }));
    object->setConnection(false);
    QVERIFY(!device()->isOpen());
    // Closing the connection also takes the controller out of transfer mode.
    QCOMPARE(locked([&] { return sim->mode(); }), int(wmNormal));
}

void TestTcpSimulator::restartController()
{
    // Away, then back with the restart pending, then running: the program
    // finds it again over TCP as it does over USB.
    object->setConnection(true);
    // A higher count afterwards proves that a new link was made and the old one not merely kept.
    const int handshakes = locked([&] { return server->server()->handshakes; });
    QCOMPARE(object->restartController(), 0);
    QVERIFY(locked([&] { return server->server()->handshakes; }) > handshakes);
    QVERIFY(object->isConnected());
    QCOMPARE(object->workingMode, int(wmNormal));
    QVERIFY(!locked([&] { return sim->restartPending(); }));
    QVERIFY(locked([&] { return sim->count(reqUnfreeze); }) > 0);
}

void TestTcpSimulator::liveScenes()
{
    // Each scene packet reaches the controller before the status read that
    // follows it on the other connection: one busy check, one answer poll,
    // no resend.
    for (int c = 0; c < img::channelCount; ++c)
        object->confData[img::sceneLevel(9, c)] = u8(c * 5 + 1);
    object->setConnection(true);
    object->ch_mode(umLive);
    QCOMPARE(object->send_sc_prep(9), 0); // switches to live mode first
    constexpr int scenes = 20;
    // Starts at 1 because the scene above is the first of the 20. It was sent outside the loop, as
    // its mode switch could add status reads to the 2 expected here.
    for (int i = 1; i < scenes; ++i) {
        const int reads = locked([&] { return sim->statusReads; });
        QCOMPARE(object->send_sc_prep(9), 0);
        QCOMPARE(locked([&] { return sim->statusReads; }) - reads, 2);
    }
    QCOMPARE(locked([&] { return sim->live().scenesTaken; }), scenes);
    // Compares the levels as one run of bytes, which needs the channels of a scene to lie side by
    // side in confData.
    QCOMPARE(locked([&] { return sim->live().output(); }),
        QByteArray(reinterpret_cast<const char*>(object->confData + img::sceneLevel(9, 0)), img::channelCount));
}

QTEST_MAIN(TestTcpSimulator)
#include "tst_tcp_simulator.moc"
