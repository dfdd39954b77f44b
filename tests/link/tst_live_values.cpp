// Live scenes, live values and transparency against a simulated controller
// through the real USB transport, on the virtual clock.

#include "link/protocol/controller_protocol.h"
#include "link_fixture.h"
#include "sim/sim_packet.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// A connected controller with the user in live mode, and a recognisable
// scene 5 in the image.
struct LiveSetup
{
    LinkFixture f;
    SimController* sim;
    zr733_controller_class* o;

    explicit LiveSetup(int userMode = umLive)
    {
        sim = f.add(serials::a);
        o = f.object();
        for (int c = 0; c < img::channelCount; ++c)
            o->confData[img::sceneLevel(5, c)] = u8(c * 7 + 3);
        o->setConnection(true);
        o->ch_mode(userMode);
    }
    QByteArray scene(int s) const
    {
        return QByteArray(reinterpret_cast<const char*>(o->confData + img::sceneLevel(s, 0)), img::channelCount);
    }
    QList<SimRequest> sent(int code) const
    {
        QList<SimRequest> out;
        for (const SimRequest& r : sim->requests)
            if (r.code == code)
                out << r;
        return out;
    }
};
} // namespace

class TestLiveValues : public QObject
{
    Q_OBJECT
private slots:
    void liveSceneAndValuesLand();
    void budget_data();
    void budget();
    void gates();
    void numbersOutsideTheImage_data();
    void numbersOutsideTheImage();
    void failuresDropTheLink_data();
    void failuresDropTheLink();
    void transparencyNotConnected();
    void transparency();
    void transparencyRetries_data();
    void transparencyRetries();
    void simulatorRejectsBadScenes_data();
    void simulatorRejectsBadScenes();
};

void TestLiveValues::liveSceneAndValuesLand()
{
    LiveSetup t;
    QCOMPARE(t.o->getWorkingMode(), int(wmNormal));
    QCOMPARE(t.o->send_sc_prep(5), 0);
    QCOMPARE(t.o->getWorkingMode(), int(wmLive));
    QCOMPARE(t.sim->mode(), int(wmLive));
    // The request carries the literal 1 (wire 01 00); the packet is taken
    // only as command 17, sequence 0, 512 levels at address 0.
    QCOMPARE(t.sent(reqLiveScene).size(), 1);
    QCOMPARE(t.sent(reqLiveScene).first().value, 1);
    QCOMPARE(t.sent(reqLiveScene).first().index, 0);
    QCOMPARE(t.sim->live().scenesTaken, 1);
    QCOMPARE(t.sim->live().output(), t.scene(5));
    QCOMPARE(t.o->lastRequest, int(reqLiveScene));

    // A changed level follows alone, level and channel high byte first.
    t.o->confData[img::sceneLevel(5, 258)] = 0xC8;
    QCOMPARE(t.o->send_new_val(5, 258), 0);
    const QList<SimRequest> values = t.sent(reqLiveValue);
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.first().value, 0xC800);
    QCOMPARE(values.first().index, 0x0201);
    QCOMPARE(t.o->lastValue, 0xC8);
    QCOMPARE(int(t.o->lastIndex), 258);
    QCOMPARE(t.sim->live().output(), t.scene(5));
    QCOMPARE(quint8(t.sim->live().output().at(258)), quint8(0xC8));
    QVERIFY(t.o->isConnected());
}

// failures: packets answered stFailed before one is taken (-1 all);
// silent: the controller never answers.
void TestLiveValues::budget_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("packets");
    QTest::addColumn<int>("polls");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("stays");
    QTest::newRow("taken at once") << 0 << false << 1 << 1 << qint64(100) << true;
    QTest::newRow("stFailed 3 times, then taken") << 3 << false << 4 << 4 << qint64(400) << true;
    // The tenth resend is the budget's last chance: a scene taken there
    // keeps the link.
    QTest::newRow("taken on the last chance") << 10 << false << 11 << 11 << qint64(1100) << true;
    QTest::newRow("always stFailed") << -1 << false << 11 << 11 << qint64(1100) << false;
    // Eleven polls, each a read with its own pause and one more: no resend.
    QTest::newRow("never answers") << 0 << true << 1 << 11 << qint64(2200) << false;
}

void TestLiveValues::budget()
{
    QFETCH(int, failures);
    QFETCH(bool, silent);
    QFETCH(int, packets);
    QFETCH(int, polls);
    QFETCH(qint64, ms);
    QFETCH(bool, stays);
    LiveSetup t;
    QVERIFY(t.o->switchWorkingMode(wmLive) == wmLive);
    t.o->ch_mode(umLive);
    t.sim->faults().failPackets(failures);
    if (silent) {
        t.sim->faults().delaySet(stDone, -1);
        t.sim->faults().delaySet(stFailed, -1);
    }
    QSignalSpy spy(t.o, &zr733_controller_class::setConnectionStatus);
    const int readsBefore = t.sim->statusReads;
    const qint64 before = t.f.clock.nowMs();

    QCOMPARE(t.o->send_sc_prep(5), stays ? 0 : -1);
    QCOMPARE(t.sent(reqLiveScene).size(), packets);
    // One busy check per packet, the rest are polls for the answer.
    QCOMPARE(t.sim->statusReads - readsBefore - packets, polls);
    QCOMPARE(t.f.clock.nowMs() - before, ms);
    QCOMPARE(t.o->isConnected(), stays);
    QCOMPARE(spy.size(), stays ? 0 : 1);
    // A silent controller took the scene but never said so.
    QCOMPARE(t.sim->live().scenesTaken, failures >= 0 ? 1 : 0);
    if (stays)
        QCOMPARE(t.sim->live().output(), t.scene(5));
}

void TestLiveValues::gates()
{
    {
        // Live user mode, but no scene prepared yet: the controller is not in
        // live mode and a single level is not sent.
        LiveSetup t;
        QCOMPARE(t.o->send_new_val(5, 1), -1);
        QCOMPARE(t.sim->count(reqLiveValue), 0);
        QVERIFY(t.o->isConnected());
    }
    for (int mode : { umNormal, umOff }) {
        // Outside live user mode nothing is sent and the mode stays.
        LiveSetup t(mode);
        const int modeRequests = t.sim->count(reqSetMode);
        QCOMPARE(t.o->send_sc_prep(5), -1);
        QCOMPARE(t.o->send_new_val(5, 1), -1);
        QCOMPARE(t.sim->count(reqLiveScene), 0);
        QCOMPARE(t.sim->count(reqLiveValue), 0);
        QCOMPARE(t.sim->count(reqSetMode), modeRequests);
        QCOMPARE(t.o->getWorkingMode(), int(wmNormal));
        QCOMPARE(t.sim->mode(), int(wmNormal));
    }
}

// Scene numbers from 3072 on (the visualisation's compound scenes) and
// channels past 511 name nothing in the image: refused with a reason.
void TestLiveValues::numbersOutsideTheImage_data()
{
    QTest::addColumn<bool>("scene");
    QTest::addColumn<int>("sc");
    QTest::addColumn<int>("ch");
    QTest::newRow("scene 3072") << true << 3072 << 0;
    QTest::newRow("scene 4000") << true << 4000 << 0;
    QTest::newRow("scene -1") << true << -1 << 0;
    QTest::newRow("value, channel 512") << false << 5 << 512;
    QTest::newRow("value, channel -1") << false << 5 << -1;
    QTest::newRow("value, scene 3072") << false << 3072 << 0;
}

void TestLiveValues::numbersOutsideTheImage()
{
    QFETCH(bool, scene);
    QFETCH(int, sc);
    QFETCH(int, ch);
    LiveSetup t;
    if (!scene)
        QCOMPARE(t.o->send_sc_prep(5), 0);
    const int requests = int(t.sim->requests.size());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not sent: .*scenes? .*0 to 3071")));
    QCOMPARE(scene ? t.o->send_sc_prep(sc) : t.o->send_new_val(sc, ch), -1);
    QCOMPARE(int(t.sim->requests.size()), requests);
    QCOMPARE(t.o->getWorkingMode(), scene ? int(wmNormal) : int(wmLive));
    QVERIFY(t.o->isConnected());
}

void TestLiveValues::failuresDropTheLink_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("prepared");
    QTest::addColumn<int>("taken");
    QTest::newRow("live mode not reached") << QStringLiteral("mode") << false << 0;
    QTest::newRow("live scene request refused") << QStringLiteral("refuse17") << false << 0;
    QTest::newRow("busy before the packet") << QStringLiteral("busy") << false << 0;
    QTest::newRow("status unreadable while polling") << QStringLiteral("status") << false << 1;
    QTest::newRow("busy before a level") << QStringLiteral("busy") << true << 1;
    QTest::newRow("live value refused") << QStringLiteral("refuse11") << true << 1;
}

void TestLiveValues::failuresDropTheLink()
{
    QFETCH(QString, fault);
    QFETCH(bool, prepared);
    QFETCH(int, taken);
    LiveSetup t;
    if (prepared)
        QCOMPARE(t.o->send_sc_prep(5), 0);
    SimFaults& s = t.sim->faults();
    if (fault == QLatin1String("mode"))
        s.delaySet(stLiveMode, -1);
    else if (fault == QLatin1String("refuse17"))
        s.refuse(reqLiveScene);
    else if (fault == QLatin1String("refuse11"))
        s.refuse(reqLiveValue);
    else if (fault == QLatin1String("busy"))
        s.busyForReads(-1);
    QSignalSpy spy(t.o, &zr733_controller_class::setConnectionStatus);
    if (fault == QLatin1String("status")) {
        // No answer at the first poll, and the status unreadable from its
        // pause on.
        s.delaySet(stDone, -1);
        s.delaySet(stFailed, -1);
        t.f.clock.onSleep = [&s](int) { s.failStatusReads(-1); };
        QTest::ignoreMessage(QtDebugMsg, "can't get stat!");
    }
    QCOMPARE(prepared ? t.o->send_new_val(5, 3) : t.o->send_sc_prep(5), -1);
    QVERIFY(!t.o->isConnected());
    QCOMPARE(t.o->userMode, int(umOff));
    // The loss is announced once.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(t.sim->live().scenesTaken, taken);
}

void TestLiveValues::transparencyNotConnected()
{
    LinkFixture f;
    SimController* sim = f.add(serials::a);
    QVERIFY(!f.object()->sendTransparency(true));
    QCOMPARE(sim->requests.size(), 0);
}

void TestLiveValues::transparency()
{
    LiveSetup t(umNormal);
    QByteArray in(img::channelCount, '\0');
    for (int c = 0; c < in.size(); ++c)
        in[c] = char(255 - c % 256);
    t.sim->live().setInput(in);
    QByteArray show(img::channelCount, '\x11');
    t.sim->live().setShowLevels(show);
    QCOMPARE(t.sim->live().output(), show);

    const int reads = t.sim->statusReads;
    QVERIFY(t.o->sendTransparency(true));
    QCOMPARE(t.sim->live().output(), in);
    QVERIFY(t.o->sendTransparency(false));
    QCOMPARE(t.sim->live().output(), show);
    // Literal values, no status wait, no mode change.
    const QList<SimRequest> sent = t.sent(reqTransparency);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(sent.at(0).value, 0x0100);
    QCOMPARE(sent.at(1).value, 0);
    QCOMPARE(sent.at(0).index, 0);
    QCOMPARE(t.sim->statusReads, reads);
    QCOMPARE(t.o->getWorkingMode(), int(wmNormal));
}

void TestLiveValues::transparencyRetries_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("result");
    QTest::newRow("taken at the 10th try") << 9 << true;
    QTest::newRow("refused 10 times") << 10 << false;
}

void TestLiveValues::transparencyRetries()
{
    QFETCH(int, refusals);
    QFETCH(bool, result);
    LiveSetup t(umNormal);
    t.sim->faults().refuse(reqTransparency, refusals);
    const qint64 sleeps = t.f.clock.sleeps.load();
    QSignalSpy spy(t.o, &zr733_controller_class::setConnectionStatus);
    QCOMPARE(t.o->sendTransparency(true), result);
    QCOMPARE(t.sim->count(reqTransparency), 10);
    QCOMPARE(t.sim->live().transparent(), result);
    // A refusal is the caller's to report: the link stays.
    QVERIFY(t.o->isConnected());
    QCOMPARE(spy.size(), 0);
    QCOMPARE(t.f.clock.sleeps.load(), sleeps);
}

// The simulator's side: only a well-formed live scene reaches the output.
void TestLiveValues::simulatorRejectsBadScenes_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("length");
    QTest::addColumn<quint32>("address");
    QTest::addColumn<bool>("spoil");
    QTest::addColumn<bool>("taken");
    QTest::newRow("good") << 17 << 0 << 512 << quint32(0) << false << true;
    QTest::newRow("configuration command") << 20 << 0 << 512 << quint32(0) << false << false;
    QTest::newRow("sequence 1") << 17 << 1 << 512 << quint32(0) << false << false;
    QTest::newRow("256 levels") << 17 << 0 << 256 << quint32(0) << false << false;
    QTest::newRow("configuration address") << 17 << 0 << 512 << quint32(0x62010000) << false << false;
    QTest::newRow("bad checksum") << 17 << 0 << 512 << quint32(0) << true << false;
}

void TestLiveValues::simulatorRejectsBadScenes()
{
    QFETCH(int, command);
    QFETCH(int, sequence);
    QFETCH(int, length);
    QFETCH(quint32, address);
    QFETCH(bool, spoil);
    QFETCH(bool, taken);
    VirtualPacer clock;
    SimController sim;
    // Outside live mode the announcement itself is refused.
    QVERIFY(sim.controlOut(reqLiveScene, 1, 0, QByteArray()) < 0);
    QVERIFY(sim.controlOut(reqSetMode, SimController::unswap(wmLive), 0, QByteArray()) >= 0);
    QVERIFY(sim.controlOut(reqLiveScene, 1, 0, QByteArray()) >= 0);
    SimPacket p;
    p.command = command;
    p.sequence = sequence;
    p.length = length;
    p.address = address;
    p.payload = QByteArray(length, '\x42');
    QByteArray wire = p.toBytes();
    if (spoil)
        wire[20] = char(wire[20] ^ 1);
    QCOMPARE(sim.bulkOut(wire), int(wire.size()));
    QCOMPARE(bool(sim.status() & stDone), taken);
    QCOMPARE(bool(sim.status() & stFailed), !taken);
    QCOMPARE(sim.live().output(), taken ? QByteArray(512, '\x42') : QByteArray(512, '\0'));
}

QTEST_MAIN(TestLiveValues)
#include "tst_live_values.moc"
