// Sending the configuration to a simulated controller and reading it back
// through the real USB transport: the blocks on the wire, the controller's
// memory, the model rebuilt from it, the progress window, and what every
// failure reports and leaves behind.

#include "config_show.h"
#include "link/protocol/bulk_packet_rec.h"
#include "link/protocol/controller_protocol.h"
#include "link_fixture.h"
#include "model/action_rec.h"
#include "sim/sim_config_memory.h"
#include "sim/sim_packet.h"

#include <QApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using Fault = SimConfigMemory::Fault;
// Lets the test tables hold a Fault, since QTest keeps column values as meta types.
Q_DECLARE_METATYPE(Fault)

namespace {
// A controller memory unlike any image the program holds.
void fillMemory(SimController* s, quint32 seed)
{
    // A fixed seed gives the same memory on each run. The loop writes whole dwords, so the
    // memory's size has to be a multiple of 4.
    QRandomGenerator rng(seed);
    QByteArray& m = s->configMemory().bytes();
    for (int i = 0; i < m.size(); i += 4)
        qToLittleEndian<quint32>(rng.generate(), m.data() + i);
    // Both values lie inside the ranges a read enforces (24 to 512, and up to 90), so the image
    // read back can be compared byte for byte with this memory.
    put16(reinterpret_cast<u8*>(m.data()), img::dmxOutCount, 200);
    put16(reinterpret_cast<u8*>(m.data()), img::mbftCode, 40);
    // No coupled scenes: random tables would not agree with each other.
    m.replace(int(img::couplingByGroup), 256, QByteArray(256, char(0xFF)));
}

// Requests of one code as they reached the controller.
QList<SimRequest> requestsOf(const SimController* s, int code)
{
    QList<SimRequest> out;
    for (const SimRequest& r : s->requests)
        if (r.code == code)
            out << r;
    return out;
}

// The moments of a read at which the configuration's image is no longer
// the show it held before: between blocks, where the progress window lets
// paints and timers through, and where the lost link is announced (its
// receivers refresh the page shown). Until the read has every block, no
// page may find half of it there.
class ImageWatch
{
public:
    // Takes the reference image at once, so the show must be built before the watch is made. The
    // object must exist too, since the progress window hooked here is made with it.
    explicit ImageWatch(zr733_controller_class* o)
        : before(imageOf(*o))
    {
        // The lambda keeps the watch's address, and both hooks below hold a copy of it. That is
        // why the watch cannot be copied and has to take its hooks back when it goes.
        const auto look = [this, o](const QString& moment) {
            if (imageOf(*o) != before)
                changedAt << moment;
        };
        FakeProgressWindow::last->betweenBlocks
            = [look] { look(QStringLiteral("progress %1").arg(FakeProgressWindow::last->val)); };
        QObject::connect(
            o, &zr733_controller_class::setConnectionStatus, &context, [look] { look(QStringLiteral("link lost")); });
    }
    // The callback in the progress window would otherwise outlive the watch it points to. The
    // signal connection needs no such step: it ends when its context object is destroyed with the
    // watch.
    ~ImageWatch()
    {
        if (FakeProgressWindow::last)
            FakeProgressWindow::last->betweenBlocks = nullptr;
    }
    ImageWatch(const ImageWatch&) = delete;
    ImageWatch& operator=(const ImageWatch&) = delete;

    const QByteArray before;
    // Names the moments at which the image differed from the one held before. An empty list means
    // no difference was seen at a watched moment, not that nothing was written in between.
    QStringList changedAt;

private:
    // Serves only as the receiver that ties the lifetime of the signal connection to the watch.
    QObject context;
};
} // namespace

// Each test builds its own fixture, so faults, prompts and controller memory do not carry over.
// The tests compare two sides: the object with its model, image, mode and prompts, and the
// simulator with the requests it received and the blocks it stored or served. Faults are set and
// spies made after connecting where only the transfer is to be judged.
class TestConfigSendRead : public QObject
{
    Q_OBJECT
private slots:
    void sendWritesTheWholeImage();
    void sendThenReadBack();
    void readRunsByFirmware_data();
    void readRunsByFirmware();
    void readBringsSettingsIntoRange_data();
    void readBringsSettingsIntoRange();
    void readFailureRestoresConfiguration_data();
    void readFailureRestoresConfiguration();
    void readNotStarted_data();
    void readNotStarted();
    void sendFailure_data();
    void sendFailure();
    void sendNotStarted_data();
    void sendNotStarted();
    void packOverflowSendsNothing_data();
    void packOverflowSendsNothing();
    void sendFromTransferMode();
    void restartBeforeModeSwitchBack();
    void eventsDuringSendSeeTransfer();
    void readBlockNumbers();
    void simulatorRefusesBlocksOffPlan_data();
    void simulatorRefusesBlocksOffPlan();
    void closeRequestLeavesProgressUp_data();
    void closeRequestLeavesProgressUp();
};

void TestConfigSendRead::sendWritesTheWholeImage()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    buildShow(o, 1);
    o->setConnection(true);
    // The spies are made and the request log cleared after connecting, so that they hold only what
    // the send itself causes.
    QSignalSpy reset(o, &zr733_controller_class::forceReset);
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);
    s->requests.clear();

    o->send_alldata();

    // 39 announced blocks, each one packet: 8 of 8 KB, then 31 of 64 KB.
    const QList<SimRequest> writes = requestsOf(s, reqWriteBlock);
    QCOMPARE(writes.size(), 39);
    for (const SimRequest& r : writes) {
        QCOMPARE(r.value, 0x0100);
        QCOMPARE(r.index, 0);
    }
    const QList<SimConfigMemory::Block>& w = s->configMemory().written;
    QCOMPARE(sequencesOf(w), range(0, 38));
    for (int i = 0; i < 39; ++i) {
        // Block 7 starts at 0xE000 and block 8 at 0x10000, where the 64 KB blocks begin. Block 38
        // starts at 0x10000 + 30 * 0x10000 = 0x1F0000, so the image ends at 0x200000.
        const u32 offset = i < 8 ? u32(i) * 0x2000 : 0x10000 + u32(i - 8) * 0x10000;
        QCOMPARE(w[i].address, 0x62000000 + offset);
        // The packet adds 12 bytes to its payload: 8192 + 12 = 8204 and 65536 + 12 = 65548.
        QCOMPARE(w[i].bytes, i < 8 ? 8204 : 65548);
    }
    QCOMPARE(s->configMemory().rejected, 0);
    // The controller holds the packed image, unused stretches included.
    QVERIFY(s->configMemory().bytes() == imageOf(*o));
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("information"));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Orvanta733"));
    QCOMPARE(f.prompts.shown[0].text, sendOk);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(status.count(), 0);
    // Back in normal mode; the model packed is the model held.
    QCOMPARE(o->workingMode, int(wmNormal));
    QCOMPARE(s->mode(), int(wmNormal));
    checkShowModel(o, false);

    FakeProgressWindow* p = FakeProgressWindow::last;
    QCOMPARE(p->label, QStringLiteral("Sending configuration and data..."));
    QCOMPARE(p->minimum, 0);
    QCOMPARE(p->maximum, 38);
    // The window gets 0 before the first block and then the number of blocks finished, so 39
    // blocks give 40 values.
    QCOMPARE(p->values, QList<int> { 0 } + range(1, 39));
    QCOMPARE(p->shows, 1);
    QVERIFY(!p->visible);
}

// Two objects take turns on one simulated controller: the first packs and sends a show, the second
// starts with its own image and reads that show. Sending it on from the second then shows that
// unpacking and packing lose nothing in the parts a read covers.
void TestConfigSendRead::sendThenReadBack()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* source = f.object();
    buildShow(source, 2);
    source->setConnection(true);
    source->send_alldata();
    // A copy is needed here, because the source object is destroyed by release() below.
    const QByteArray sent = imageOf(*source);
    QVERIFY(s->configMemory().bytes() == sent);

    // Another run of the program reads it back.
    f.release();
    zr733_controller_class* target = f.object();
    const QByteArray own = imageOf(*target);
    // Scene descriptions are not among the data a read replaces, so this text has to survive it.
    target->sceneDesc[7] = QStringLiteral("kept");
    target->setConnection(true);
    QSignalSpy finished(target, &zr733_controller_class::readZr733Finished);
    f.prompts.clear();
    ImageWatch watch(target);

    target->read_alldata();

    // The image read replaces the show at the end, not block by block.
    QCOMPARE(watch.changedAt, QStringList());
    checkReadBack(f.prompts, finished, target, sent, own);
    // A failed check inside checkReadBack() only leaves that helper. Without this return the test
    // would go on and report errors that follow from the first.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(target->sceneDesc[7], QStringLiteral("kept"));
    QCOMPARE(target->workingMode, int(wmNormal));
    QCOMPARE(s->mode(), int(wmNormal));
    FakeProgressWindow* p = FakeProgressWindow::last;
    QCOMPARE(p->label, QStringLiteral("Reading configuration..."));
    QCOMPARE(p->maximum, 29);
    QCOMPARE(p->icon, QStringLiteral(":/xl_sh.png"));
    // A read takes 34 blocks here: 3 small ones and 31 of 64 KB.
    QCOMPARE(p->values, QList<int> { 0 } + range(1, 34));
    QVERIFY(!p->visible);

    // Sent on again, the model read back packs into the very bytes the
    // first run sent.
    s->configMemory().bytes().fill('\0');
    target->send_alldata();
    const QByteArray again = s->configMemory().bytes();
    // The stretch from notRead up to 0x10000 is left out of the comparison with the first image. A
    // read does not ask for blocks 3 to 7, so the second object sends its own bytes there, as the
    // last check confirms.
    QVERIFY(again.left(int(notRead)) == sent.left(int(notRead)));
    QVERIFY(again.mid(0x10000) == sent.mid(0x10000));
    QVERIFY(again == imageOf(*target));
}

void TestConfigSendRead::readRunsByFirmware_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("build");
    QTest::addColumn<int>("largeBlocks");
    QTest::newRow("3.01.0005") << 3 << 5 << 31;
    QTest::newRow("2.05I") << 2 << int('I') << 27;
    QTest::newRow("2.05J") << 2 << int('J') << 31;
}

void TestConfigSendRead::readRunsByFirmware()
{
    QFETCH(int, major);
    QFETCH(int, build);
    QFETCH(int, largeBlocks);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    s->setFirmwareVersion(qint8(major), 5, qint16(build));
    // Random contents make each stretch tell its origin: what was read matches the memory, and
    // what was not read still matches the image held before.
    fillMemory(s, 3);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    const QByteArray before = imageOf(*o);
    s->requests.clear();

    o->read_alldata();

    const QList<SimRequest> run1 = requestsOf(s, reqRead8k);
    const QList<SimRequest> run2 = requestsOf(s, reqRead64k);
    QCOMPARE(run1.size(), 1);
    // The high byte carries the number of blocks asked for: 0x0300 for the 3 small ones, and
    // 0x1B00 for 27 large ones in the second run.
    QCOMPARE(run1[0].value, 0x0300);
    QCOMPARE(run1[0].index, 0);
    QCOMPARE(run2.size(), 1);
    QCOMPARE(run2[0].value, largeBlocks << 8);
    QCOMPARE(run2[0].index, 0x0001);
    // Blocks 3 to 7 are skipped. With 27 large blocks the numbers served are 0 to 2 and then 8 to
    // 34.
    QCOMPARE(sequencesOf(s->configMemory().served), range(0, 2) + range(8, 7 + largeBlocks));
    QCOMPARE(f.prompts.texts(), QStringList { readOk });

    const QByteArray& m = s->configMemory().bytes();
    const QByteArray got = imageOf(*o);
    // With 27 blocks the part read ends at 0x1C0000 and the rest must keep its old bytes. With 31
    // it ends at 0x200000, the end of the image, and nothing is left to compare behind it.
    const int end = 0x10000 + largeBlocks * 0x10000;
    QVERIFY(got.mid(0x10000, end - 0x10000) == m.mid(0x10000, end - 0x10000));
    QVERIFY(got.mid(end) == before.mid(end));
    QVERIFY(got.mid(int(notRead), 0x10000 - int(notRead)) == before.mid(int(notRead), 0x10000 - int(notRead)));
    QVERIFY(got.left(int(notRead)) == m.left(int(notRead)));
    QCOMPARE(FakeProgressWindow::last->values.last(), 3 + largeBlocks);
}

// The output count is held between 24 and 512, so 10 becomes 24 and 600 becomes 512. The other
// value is cut to 90 from above, but 0xFFFF becomes 10 and not 90, while 0 stays as it is.
void TestConfigSendRead::readBringsSettingsIntoRange_data()
{
    QTest::addColumn<int>("outCount");
    QTest::addColumn<int>("mbft");
    QTest::addColumn<int>("outCountKept");
    QTest::addColumn<int>("mbftKept");
    QTest::newRow("low") << 10 << 0xFFFF << 24 << 10;
    QTest::newRow("high") << 600 << 95 << 512 << 90;
    QTest::newRow("limits") << 24 << 90 << 24 << 90;
    QTest::newRow("inside") << 512 << 0 << 512 << 0;
}

void TestConfigSendRead::readBringsSettingsIntoRange()
{
    QFETCH(int, outCount);
    QFETCH(int, mbft);
    QFETCH(int, outCountKept);
    QFETCH(int, mbftKept);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    u8* m = reinterpret_cast<u8*>(s->configMemory().bytes().data());
    put16(m, img::dmxOutCount, u16(outCount));
    put16(m, img::mbftCode, u16(mbft));
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    o->read_alldata();
    QCOMPARE(f.prompts.texts(), QStringList { readOk });
    // Read from the object's image itself, so the values were corrected there and not just where
    // they are shown.
    QCOMPARE(int(get16(o->confData, img::dmxOutCount)), outCountKept);
    QCOMPARE(int(get16(o->confData, img::mbftCode)), mbftKept);
}

// blocksTaken counts the good blocks before the failure in the order of reading, where block 8
// directly follows block 2. Block 20 therefore fails after 3 + 12 = 15 blocks, and block 38 after
// 3 + 30 = 33.
void TestConfigSendRead::readFailureRestoresConfiguration_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("blocksTaken");
    QTest::newRow("run 1, address past the end") << 0 << Fault::WrongAddress << 0;
    QTest::newRow("run 1, checksum") << 1 << Fault::WrongChecksum << 1;
    QTest::newRow("run 1, short transfer") << 2 << Fault::ShortTransfer << 2;
    QTest::newRow("run 1, never done") << 1 << Fault::NoDone << 1;
    QTest::newRow("run 2, short transfer") << 8 << Fault::ShortTransfer << 3;
    QTest::newRow("run 2, checksum") << 20 << Fault::WrongChecksum << 15;
    QTest::newRow("run 2, never done") << 30 << Fault::NoDone << 25;
    QTest::newRow("last block, address past the end") << 38 << Fault::WrongAddress << 33;
    // reqRead64k refused: block -1 stands for it.
    QTest::newRow("run 2 refused") << -1 << Fault::Rejected << 3;
}

void TestConfigSendRead::readFailureRestoresConfiguration()
{
    QFETCH(int, block);
    QFETCH(Fault, fault);
    QFETCH(int, blocksTaken);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    fillMemory(s, 4);
    zr733_controller_class* o = f.object();
    buildShow(o, 5);
    o->setConnection(true);
    // A refused second run has no block to fail, so the request itself is refused. The first run
    // has then already delivered its 3 blocks, which must not reach the model.
    if (block < 0)
        s->faults().refuse(reqRead64k);
    else
        s->configMemory().failRead(block, fault);
    // Taken after the show was built and the link opened, so it is the exact state the failed read
    // has to leave.
    const QByteArray before = imageOf(*o);
    QSignalSpy finished(o, &zr733_controller_class::readZr733Finished);
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);
    ImageWatch watch(o);

    o->read_alldata();

    QCOMPARE(watch.changedAt, QStringList());
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Orvanta733"));
    QCOMPARE(f.prompts.shown[0].text, readFailed);
    // The link is gone, announced once; the configuration is as it was.
    QCOMPARE(status.count(), 1);
    QVERIFY(!o->isConnected());
    // The two sides differ here: the program no longer knows a mode without a link, while the
    // controller is back in normal mode rather than stuck in transfer mode.
    QCOMPARE(o->workingMode, int(wmNone));
    QCOMPARE(s->mode(), int(wmNormal));
    QCOMPARE(finished.count(), 0);
    QVERIFY(imageOf(*o) == before);
    checkShowModel(o, false);
    FakeProgressWindow* p = FakeProgressWindow::last;
    // Progress stops at the last good block. If the very first one fails, the window has received
    // only the starting 0.
    QCOMPARE(p->values, QList<int> { 0 } + range(1, blocksTaken));
    QVERIFY(!p->visible);
}

// A refused code of 0 stands for no refusal, and the last row keeps the controller busy for 1000
// status reads instead, more than the program waits for.
void TestConfigSendRead::readNotStarted_data()
{
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("busyReads");
    QTest::newRow("transfer mode refused") << int(reqSetMode) << 0;
    QTest::newRow("read request refused") << int(reqRead8k) << 0;
    QTest::newRow("always busy") << 0 << 1000;
}

void TestConfigSendRead::readNotStarted()
{
    QFETCH(int, refused);
    QFETCH(int, busyReads);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    fillMemory(s, 6);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    const QByteArray before = imageOf(*o);
    if (refused)
        s->faults().refuse(refused);
    s->faults().busyForReads(busyReads);
    QSignalSpy finished(o, &zr733_controller_class::readZr733Finished);
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);

    o->read_alldata();

    // Nothing read, and said so once: the link is dropped and the panel tells.
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Orvanta733"));
    QCOMPARE(f.prompts.shown[0].text, readFailed);
    QCOMPARE(status.count(), 1);
    QVERIFY(!o->isConnected());
    QCOMPARE(finished.count(), 0);
    QVERIFY(imageOf(*o) == before);
    // No block was served and the progress window never came up, so the failure came before the
    // transfer proper.
    QVERIFY(s->configMemory().served.isEmpty());
    QCOMPARE(FakeProgressWindow::last->shows, 0);
}

// blocksStored depends on the kind of fault. A block that is never reported done has still been
// stored, so failing at block 20 leaves 21 blocks. A refused or shortened block is not stored, so
// block 5 leaves 5. In the rows with block -1 the script column picks the fault and nothing is
// stored.
void TestConfigSendRead::sendFailure_data()
{
    QTest::addColumn<int>("block");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("blocksStored");
    QTest::newRow("first block never done") << 0 << Fault::NoDone << QString() << 1;
    QTest::newRow("block 20 never done") << 20 << Fault::NoDone << QString() << 21;
    QTest::newRow("block 5 refused") << 5 << Fault::Rejected << QString() << 5;
    QTest::newRow("last block cut short") << 38 << Fault::ShortTransfer << QString() << 38;
    QTest::newRow("announcement refused") << -1 << Fault::Rejected << "refuse" << 0;
    QTest::newRow("always busy") << -1 << Fault::Rejected << "busy" << 0;
    QTest::newRow("never ready") << -1 << Fault::Rejected << "not ready" << 0;
}

void TestConfigSendRead::sendFailure()
{
    QFETCH(int, block);
    QFETCH(Fault, fault);
    QFETCH(QString, script);
    QFETCH(int, blocksStored);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    buildShow(o, 7);
    o->setConnection(true);
    if (block >= 0)
        s->configMemory().failWrite(block, fault);
    else if (script == QLatin1String("refuse"))
        s->faults().refuse(reqWriteBlock);
    else if (script == QLatin1String("busy"))
        s->faults().busyForReads(1000);
    else
        s->faults().delaySet(stBlockReady, -1);
    QSignalSpy reset(o, &zr733_controller_class::forceReset);
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);

    o->send_alldata();

    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Orvanta733"));
    QCOMPARE(f.prompts.shown[0].text, sendFailed);
    // forceReset() is what leads to a restart of the controller, so it must not be sent after a
    // partial transfer.
    QCOMPARE(reset.count(), 0);
    QCOMPARE(status.count(), 1);
    QVERIFY(!o->isConnected());
    // The controller holds the blocks taken so far, as sent; the program's
    // model is untouched by the failure.
    QCOMPARE(sequencesOf(s->configMemory().written), range(0, blocksStored - 1));
    // The end of the stored part follows the block plan: 5 blocks end at 0xA000, and 21 at 0x10000
    // + 13 * 0x10000 = 0xE0000. At 8 blocks both formulas would give 0x10000.
    const int heldUpTo = blocksStored <= 8 ? blocksStored * 0x2000 : 0x10000 + (blocksStored - 8) * 0x10000;
    QVERIFY(s->configMemory().bytes().left(heldUpTo) == imageOf(*o).left(heldUpTo));
    // Beyond the stored blocks the memory still has its starting value 0xFF, so a refused or
    // shortened block left no bytes behind.
    QVERIFY(s->configMemory().bytes().mid(heldUpTo) == QByteArray(int(img::imageSize) - heldUpTo, char(0xFF)));
    checkShowModel(o, false);
    QVERIFY(!FakeProgressWindow::last->visible);
}

// Two ways to miss transfer mode: the controller refuses the switch, or it cannot be confirmed
// because status reads fail.
void TestConfigSendRead::sendNotStarted_data()
{
    QTest::addColumn<bool>("statusUnreadable");
    QTest::newRow("transfer mode refused") << false;
    QTest::newRow("status unreadable") << true;
}

void TestConfigSendRead::sendNotStarted()
{
    QFETCH(bool, statusUnreadable);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    if (statusUnreadable)
        s->faults().failStatusReads(1000);
    else
        s->faults().refuse(reqSetMode);
    QSignalSpy reset(o, &zr733_controller_class::forceReset);
    QSignalSpy status(o, &zr733_controller_class::setConnectionStatus);

    o->send_alldata();

    // Transfer mode not reached: the link is dropped and the send said not
    // to have happened, once.
    QCOMPARE(f.prompts.shown.size(), 1);
    QCOMPARE(f.prompts.shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(f.prompts.shown[0].title, QStringLiteral("Orvanta733"));
    QCOMPARE(f.prompts.shown[0].text, sendFailed);
    QCOMPARE(status.count(), 1);
    QVERIFY(!o->isConnected());
    QCOMPARE(s->count(reqWriteBlock), 0);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(FakeProgressWindow::last->shows, 0);
}

// The model can hold more than the image has room for, and packing finds that out. 8191 actions
// are one more than the 8190 that fit.
void TestConfigSendRead::packOverflowSendsNothing_data()
{
    QTest::addColumn<bool>("programs");
    QTest::addColumn<QString>("warning");
    QTest::newRow("program steps") << true << "Program steps limit exceed!";
    QTest::newRow("actions") << false << "Too many actions!\nOnly the first 8190 actions fit into the configuration.";
}

void TestConfigSendRead::packOverflowSendsNothing()
{
    QFETCH(bool, programs);
    QFETCH(QString, warning);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    if (programs) {
        for (unsigned p = 0; p < 9; ++p)
            o->programList.setStepCount(p, program_list::maxSteps);
    } else {
        // The remainder keeps the event codes within 1024 values from evVirtual on, while the
        // number of actions goes on growing.
        for (int i = 0; i < 8191; ++i)
            o->actionTable.appendAction(evVirtual + i % 1024);
    }
    const QByteArray memory = s->configMemory().bytes();
    s->requests.clear();
    QSignalSpy reset(o, &zr733_controller_class::forceReset);

    o->send_alldata();

    // The order matters: first the reason from packing, then the report that the send failed.
    QCOMPARE(f.prompts.texts(), (QStringList { warning, sendFailed }));
    QCOMPARE(f.prompts.shown.last().kind, QStringLiteral("critical"));
    // Not one request: the controller keeps its show and its mode.
    QVERIFY(s->requests.isEmpty());
    QVERIFY(s->configMemory().bytes() == memory);
    QCOMPARE(reset.count(), 0);
    // Unlike the failures on the wire, this one keeps the link, since the controller was never
    // asked anything.
    QVERIFY(o->isConnected());
    QCOMPARE(o->workingMode, int(wmNormal));
    QCOMPARE(FakeProgressWindow::last->shows, 0);
}

// A send ends in the mode it started from. Begun in transfer mode, it finishes there and does not
// fall back to normal mode.
void TestConfigSendRead::sendFromTransferMode()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    QCOMPARE(o->switchWorkingMode(wmTransfer), int(wmTransfer));
    s->requests.clear();
    o->send_alldata();
    QCOMPARE(f.prompts.texts(), QStringList { sendOk });
    // No switch before the first block; transfer mode asked for again at the end.
    const QList<SimRequest> modes = requestsOf(s, reqSetMode);
    QCOMPARE(modes.size(), 1);
    QCOMPARE(modes[0].value, 0x0300);
    // The mode request is followed by a status read. The first request is a status read as well,
    // not a switch of mode.
    QCOMPARE(s->requests.last().code, int(reqStatus));
    QCOMPARE(s->requests.first().code, int(reqStatus));
    QCOMPARE(o->workingMode, int(wmTransfer));
    QVERIFY(o->isConnected());
}

void TestConfigSendRead::restartBeforeModeSwitchBack()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    buildShow(o, 8);
    o->setConnection(true);
    // What the operation panel does on forceReset().
    int restarted = -2;
    // Sender and receiver live in the same thread, so the handler runs inside the emit. The
    // restart is therefore complete before send_alldata() goes on to switch the mode back.
    QObject::connect(
        o, &zr733_controller_class::forceReset, o, [o, &restarted] { restarted = o->restartController(); });
    s->requests.clear();
    o->send_alldata();
    QCOMPARE(restarted, 0);
    QCOMPARE(f.prompts.texts(), QStringList { sendOk });
    // The restart comes before the final switch to normal mode, and the
    // controller keeps what it was sent.
    int restartAt = -1;
    int lastModeAt = -1;
    for (int i = 0; i < s->requests.size(); ++i) {
        if (s->requests[i].code == reqRestart)
            restartAt = i;
        // Later matches overwrite earlier ones, which leaves the final mode request and passes
        // over the switch to transfer mode at the start.
        if (s->requests[i].code == reqSetMode)
            lastModeAt = i;
    }
    QCOMPARE(s->count(reqRestart), 1);
    QVERIFY(restartAt > s->requests.size() / 2); // after the 39 blocks
    QVERIFY(lastModeAt > restartAt);
    QCOMPARE(s->requests[lastModeAt].value, 0x0100);
    // Only the status read after the final switch may follow it.
    QCOMPARE(lastModeAt, s->requests.size() - 2);
    QCOMPARE(s->requests.last().code, int(reqStatus));
    QVERIFY(s->configMemory().bytes() == imageOf(*o));
    QVERIFY(o->isConnected());
    QCOMPARE(o->workingMode, int(wmNormal));
    QCOMPARE(s->mode(), int(wmNormal));
}

void TestConfigSendRead::eventsDuringSendSeeTransfer()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    o->readClockText();
    QCOMPARE(s->count(reqReadClock), 1);
    // A timer that fires while the send processes events between blocks
    // must see the transfer, must not start another, and the clock text
    // asks the controller nothing.
    f.clock.advance(120000);
    bool seen = false;
    QString clock;
    // A timer of 0 ms does not fire here but at the next processing of events, which happens
    // inside the send below.
    QTimer::singleShot(0, o, [o, &seen, &clock] {
        seen = o->linkHeld();
        // Both calls have to return without effect while the link is held. The counts below prove
        // it: 39 blocks written and not 78, no read request, and a single report.
        o->send_alldata();
        o->read_alldata();
        clock = o->readClockText();
    });
    o->send_alldata();
    // This also proves that the timer fired during the send. Without it the counts below would say
    // nothing about nested calls.
    QVERIFY(seen);
    QVERIFY(!o->linkHeld());
    QCOMPARE(s->count(reqWriteBlock), 39);
    QCOMPARE(s->count(reqRead8k), 0);
    QCOMPARE(s->count(reqReadClock), 1);
    QVERIFY(!clock.startsWith(QLatin1Char('-'))); // the last reading runs on
    QCOMPARE(f.prompts.texts(), QStringList { sendOk });
    // Once the send is over the clock is read again.
    o->readClockText();
    QCOMPARE(s->count(reqReadClock), 2);
}

void TestConfigSendRead::readBlockNumbers()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    s->requests.clear();
    bulk_packet_rec packet;
    // Valid block numbers run from 0 to 38. Numbers just outside are turned down before anything
    // is sent.
    QCOMPARE(o->readBlock(39, &packet), -1);
    QCOMPARE(o->readBlock(-1, &packet), -1);
    QVERIFY(s->requests.isEmpty());
    // A block that checks out of place: the checksum fails, the link stays.
    QCOMPARE(o->switchWorkingMode(wmTransfer), int(wmTransfer));
    s->configMemory().failRead(0, Fault::WrongChecksum);
    // The request goes straight to the simulator and not through the program, so that only
    // readBlock() is under test. It asks for a single block.
    QVERIFY(s->controlOut(reqRead8k, 0x0100, 0, {}) >= 0);
    QCOMPARE(o->readBlock(0, &packet), -1);
    QVERIFY(o->isConnected());
    // A 64 KB block read where an 8 KB one is due is too short: the link goes.
    QVERIFY(s->controlOut(reqRead8k, 0x0100, 0, {}) >= 0);
    // Block 8 needs a packet of 65548 bytes, but the controller has only 8204 ready. A short
    // transfer ends the link, whereas the bad checksum above did not.
    QCOMPARE(o->readBlock(8, &packet), -1);
    QVERIFY(!o->isConnected());
}

// The simulator takes a block only if number, size and address all fit the same place in the plan.
// 0x621F0000 is the start of block 38, 0x62200000 lies just behind the memory and 0x61FFE000 one
// small block before it.
void TestConfigSendRead::simulatorRefusesBlocksOffPlan_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("length");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("taken");
    QTest::newRow("first block") << 20 << 0 << 0x2000 << 0x62000000u << true;
    QTest::newRow("last block") << 20 << 38 << 0x10000 << 0x621F0000u << true;
    QTest::newRow("wrong sequence") << 20 << 1 << 0x2000 << 0x62000000u << false;
    QTest::newRow("wrong command") << 21 << 0 << 0x2000 << 0x62000000u << false;
    QTest::newRow("64 KB in the small region") << 20 << 0 << 0x10000 << 0x62000000u << false;
    QTest::newRow("between blocks") << 20 << 0 << 0x2000 << 0x62000100u << false;
    QTest::newRow("past the end") << 20 << 39 << 0x10000 << 0x62200000u << false;
    QTest::newRow("below the memory") << 20 << 0 << 0x2000 << 0x61FFE000u << false;
}

void TestConfigSendRead::simulatorRefusesBlocksOffPlan()
{
    QFETCH(int, command);
    QFETCH(int, sequence);
    QFETCH(int, length);
    QFETCH(quint32, address);
    QFETCH(bool, taken);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    t_threadDevice* t = f.transport();
    // Outside transfer mode the controller takes no block.
    QCOMPARE(t->controlWrite(reqWriteBlock, 0x0100, 0, nullptr, 0), -1);
    // The order is fixed: transfer mode first, then the announcement, and only then is the
    // controller ready for a block.
    QVERIFY(t->controlWrite(reqSetMode, 0x0300, 0, nullptr, 0) >= 0);
    QVERIFY(t->controlWrite(reqWriteBlock, 0x0100, 0, nullptr, 0) >= 0);
    QVERIFY(s->status() & stBlockReady);
    SimPacket p;
    p.command = command;
    p.sequence = sequence;
    p.length = length;
    p.address = address;
    p.payload = QByteArray(length, 'x');
    const QByteArray bytes = p.toBytes();
    // The whole packet goes over even when the controller will refuse it. The refusal shows only
    // in the status bits checked next.
    QCOMPARE(t->bulkWrite(bytes.constData(), int(bytes.size())), int(bytes.size()));
    QCOMPARE(bool(s->status() & stDone), taken);
    QCOMPARE(bool(s->status() & stFailed), !taken);
    // An announcement is good for one block, taken or refused; the next one has to be announced
    // again.
    QVERIFY(!(s->status() & stBlockReady));
    QCOMPARE(s->configMemory().written.size(), taken ? 1 : 0);
    if (taken)
        QCOMPARE(s->configMemory().bytes().mid(int(address - 0x62000000), length), p.payload);
}

void TestConfigSendRead::closeRequestLeavesProgressUp_data()
{
    QTest::addColumn<bool>("send");
    QTest::addColumn<QString>("report");
    QTest::newRow("send") << true << sendOk;
    QTest::newRow("read") << false << readOk;
}

// A transfer cannot be cancelled: a close request to its progress window,
// as a window manager delivers it, leaves the window up while the transfer
// goes on, and the transfer runs to its end and reports it.
void TestConfigSendRead::closeRequestLeavesProgressUp()
{
    QFETCH(bool, send);
    QFETCH(QString, report);
    LinkFixture f;
    // The real progress window, made with the object.
    setProgressWindowMaker(nullptr);
    SimController* s = f.add(serials::a);
    // object() also makes the progress window, so the maker had to be reset before this call.
    zr733_controller_class* o = f.object();
    buildShow(o, 3);
    o->setConnection(true);
    // Each block lasts on the controller: the window comes up at the first.
    s->faults().delaySet(stDone, 7);

    // In the events the transfer lets through: the window closed as soon as
    // it is up, then looked at until the transfer reports.
    QPointer<QProgressDialog> dialog;
    // Counts the looks that found the window still up after the close request. Without at least
    // one, the test would have watched nothing.
    int looksUp = 0;
    QString gone;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // Once the transfer has reported, its window may go, so later looks must not count that as
        // a failure.
        if (!f.prompts.shown.isEmpty())
            return;
        // Until the window is found, each look searches the top-level widgets for a visible
        // progress dialog that already has a native window. The close request goes to that
        // QWindow, not to the dialog, as it would from a window manager. Checking starts with the
        // next look.
        if (!dialog) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QProgressDialog*>(w);
                if (d && d->isVisible() && d->windowHandle()) {
                    dialog = d;
                    dialog->windowHandle()->close();
                }
            }
            return;
        }
        // Only the first look that finds the window hidden is noted, with the block reached by
        // then.
        if (dialog->isVisible())
            ++looksUp;
        else if (gone.isEmpty())
            gone = QStringLiteral("hidden at block %1 after the close request").arg(o->progress->value());
    });
    // With an interval of 0 the timer fires whenever events are processed, which is between the
    // blocks, since the transfer runs in this same thread.
    look.start(0);
    if (send)
        o->send_alldata();
    else
        o->read_alldata();
    look.stop();

    QVERIFY2(dialog, "the progress window never came up");
    QVERIFY2(gone.isEmpty(), qPrintable(gone));
    QVERIFY(looksUp > 0);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.prompts.texts(), QStringList { report });
    if (send) {
        QCOMPARE(s->count(reqWriteBlock), 39);
        QVERIFY(s->configMemory().bytes() == imageOf(*o));
    } else {
        // The request for the large blocks comes after the first run, so the read went on past the
        // close request.
        QCOMPARE(s->count(reqRead64k), 1);
    }
    QVERIFY(o->isConnected());
}

// The real progress dialog is a widget and needs a full QApplication, which this macro creates.
QTEST_MAIN(TestConfigSendRead)
#include "tst_config_send_read.moc"
