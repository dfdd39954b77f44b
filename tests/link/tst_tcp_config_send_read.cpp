// The whole configuration sent to the simulated controller and read back
// through the real TCP transport and the simulator's TCP server on a free
// loopback port, and what a failure on the way reports and leaves behind.

#include "config_show.h"
#include "link/protocol/controller_protocol.h"
#include "sim/sim_config_memory.h"
#include "tcp_link_fixture.h"

#include <QSignalSpy>
#include <QtTest>

using Fault = SimConfigMemory::Fault;

namespace {
const QString serialA = QStringLiteral("02DD0733-0018");

// The packets of a whole send as they left the write connection: 8 of
// 8 KB, then 31 of 64 KB, each with its 12 bytes of frame.
QList<int> sendPacketSizes()
{
    QList<int> sizes;
    for (int i = 0; i < 39; ++i)
        sizes << (i < 8 ? 8204 : 65548);
    return sizes;
}
} // namespace

class TestTcpConfigSendRead : public QObject
{
    Q_OBJECT
private slots:
    void sendThenReadBack();
    void failureLeavesConfiguration_data();
    void failureLeavesConfiguration();
};

void TestTcpConfigSendRead::sendThenReadBack()
{
    TcpLinkFixture f(serialA);
    QVERIFY(f.listening());
    zr733_controller_class* source = f.object();
    buildShow(source, 18);
    // Descriptions live in files, not in the controller.
    source->sceneDesc[7] = QStringLiteral("stays at home");
    source->setConnection(true);
    QVERIFY(source->isConnected());
    QCOMPARE(source->device->transportKind(), 1);
    QSignalSpy reset(source, &zr733_controller_class::forceReset);

    source->send_alldata();

    QCOMPARE(f.prompts.texts(), QStringList { sendOk });
    QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("information"));
    QCOMPARE(reset.count(), 1);
    const QByteArray sent = imageOf(*source);
    f.locked([&] {
        const SimConfigMemory& m = f.sim->configMemory();
        QCOMPARE(f.server->server()->bulkWritePackets, sendPacketSizes());
        QCOMPARE(sequencesOf(m.written), range(0, 38));
        QCOMPARE(m.rejected, 0);
        // The controller holds the packed image, every byte of it.
        QVERIFY(m.bytes() == sent);
        QCOMPARE(f.sim->mode(), int(wmNormal));
    });
    checkShowModel(source, false);
    if (QTest::currentTestFailed())
        return;

    // Another run of the program reads it back over a new connection.
    f.release();
    f.prompts.clear();
    zr733_controller_class* target = f.object();
    const QByteArray own = imageOf(*target);
    target->setConnection(true);
    QVERIFY(target->isConnected());
    QSignalSpy finished(target, &zr733_controller_class::readZr733Finished);

    target->read_alldata();

    checkReadBack(f.prompts, finished, target, sent, own);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(target->sceneDesc[7], QString());
    QVERIFY(target->isConnected());
    QCOMPARE(target->workingMode, int(wmNormal));
    QCOMPARE(f.locked([&] { return f.sim->mode(); }), int(wmNormal));
}

void TestTcpConfigSendRead::failureLeavesConfiguration_data()
{
    QTest::addColumn<bool>("send");
    QTest::addColumn<int>("dropAfter"); // control commands after the start; -1 none
    QTest::addColumn<int>("badBlock"); // a read block with a spoilt checksum; -1 none
    // Where a send is cut: the last request the controller took, and whether
    // a block had been announced and not sent.
    QTest::addColumn<int>("lastTaken");
    QTest::addColumn<bool>("announcedUnsent");
    // Four control commands carry one block: busy check, announcement,
    // readiness, completion.
    QTest::newRow("send, control lost at the readiness poll") << true << 60 << -1 << int(reqWriteBlock) << true;
    // The transport closes while the request is out: the protocol sees no
    // failed status read and must drop the link itself.
    QTest::newRow("send, control lost at a block announcement") << true << 59 << -1 << int(reqStatus) << false;
    QTest::newRow("read, control lost in the second run") << false << 40 << -1 << -1 << false;
    QTest::newRow("read, wrong checksum in the second run") << false << -1 << 20 << -1 << false;
    QTest::newRow("read, wrong checksum in the first block") << false << -1 << 0 << -1 << false;
}

void TestTcpConfigSendRead::failureLeavesConfiguration()
{
    QFETCH(bool, send);
    QFETCH(int, dropAfter);
    QFETCH(int, badBlock);
    QFETCH(int, lastTaken);
    QFETCH(bool, announcedUnsent);
    TcpLinkFixture f(serialA);
    QVERIFY(f.listening());
    zr733_controller_class* o = f.object();
    buildShow(o, 7);
    o->sceneDesc[3] = QStringLiteral("kept");
    if (send) {
        // A send first packs the model into the image, as here (same order),
        // so that "as before" can cover every byte.
        QCOMPARE(o->actionTable.packActions(o->confData), 0);
        QCOMPARE(o->programList.packPrograms(o->confData), 0);
        o->packTimers();
        o->writeCouplingTables();
    }
    o->setConnection(true);
    QVERIFY(o->isConnected());
    const QByteArray before = imageOf(*o);
    f.locked([&] {
        if (!send)
            f.sim->configMemory().bytes().fill('\x5A');
        if (badBlock >= 0)
            f.sim->configMemory().failRead(badBlock, Fault::WrongChecksum);
        f.server->server()->faults().dropControlAfter = dropAfter;
    });
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);
    QSignalSpy finished(o, &zr733_controller_class::readZr733Finished);
    QSignalSpy reset(o, &zr733_controller_class::forceReset);

    if (send)
        o->send_alldata();
    else
        o->read_alldata();

    // One clear message; the link is gone and the panel has been told.
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Orvanta733"));
    QCOMPARE(f.prompts.shown[0].text, send ? sendFailed : readFailed);
    QCOMPARE(status.count(), 1);
    QCOMPARE(status.at(0).at(0).toBool(), false);
    QVERIFY(!o->isConnected());
    QVERIFY(!o->device->isOpen());
    QCOMPARE(o->connected, 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(finished.count(), 0);
    // The configuration is exactly as it was.
    QVERIFY(imageOf(*o) == before);
    checkShowModel(o, false);
    QCOMPARE(o->sceneDesc[3], QStringLiteral("kept"));
    QVERIFY(!FakeProgressWindow::last->visible);
    f.locked([&] {
        const SimConfigMemory& m = f.sim->configMemory();
        if (send) {
            // Cut off in the middle: the controller holds the first blocks only.
            QVERIFY(!m.written.isEmpty());
            QVERIFY(m.written.size() < 39);
            QCOMPARE(f.sim->requests.last().code, lastTaken);
            QCOMPARE(f.sim->count(reqWriteBlock), int(m.written.size()) + (announcedUnsent ? 1 : 0));
        } else {
            QVERIFY(m.written.isEmpty());
        }
    });
}

QTEST_MAIN(TestTcpConfigSendRead)
#include "tst_tcp_config_send_read.moc"
