// The TCP transport against the simulator's TCP server on a free loopback
// port: handshake, the three data connections, framing of control and bulk
// transfers, time limits, and what happens when the control connection goes.
// The server runs a small recording core of its own here.

#include "link/tcp/t_thread_tcp_device.h"
#include "sim/sim_tcp_server_thread.h"

#include <QQueue>
#include <QtTest>
#include <cstring>
#include <memory>

namespace {
// Short limits keep the time-out cases quick; the ratios are what matter.
constexpr int shortMs = 200;
constexpr int longMs = 800;

struct Received
{
    int request, value, index;
    QByteArray data;
    bool in;
};

// The core behind the server: answers control-in requests with a pattern,
// refuses request 99, records everything (under the server's mutex).
struct RecordingCore
{
    QList<Received> requests;
    QList<QByteArray> bulkOut;
    QQueue<QByteArray> bulkIn;
    int type = 733;
    QString serial = QStringLiteral("02DD0733-0042");

    SimTcpServer::Device device()
    {
        SimTcpServer::Device d;
        d.controlOut = [this](int r, int v, int i, const QByteArray& data) {
            requests.append({ r, v, i, data, false });
            return r == 99 ? -32 : int(data.size());
        };
        d.controlIn = [this](int r, int v, int i, char* buffer, int length) {
            requests.append({ r, v, i, QByteArray(), true });
            if (r == 99)
                return -32;
            for (int k = 0; k < length; ++k)
                buffer[k] = char(r + k);
            return length;
        };
        d.bulkOut = [this](const QByteArray& p) {
            bulkOut.append(p);
            return int(p.size());
        };
        d.bulkIn = [this](char* buffer, int length) {
            if (bulkIn.isEmpty())
                return -110;
            const QByteArray p = bulkIn.dequeue();
            const int n = qMin(length, int(p.size()));
            std::memcpy(buffer, p.constData(), size_t(n));
            return n;
        };
        d.deviceType = [this] { return type; };
        d.serial = [this] { return serial; };
        return d;
    }
};

QByteArray pattern(int n)
{
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i)
        b[i] = char((i * 7 + i / 251) & 0xFF);
    return b;
}
} // namespace

class TestTcpTransport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void handshake_data();
    void handshake();
    void dataPortsInOrder();
    void dataPortRefused_data();
    void dataPortRefused();
    void selfConnectionIsNoLink();
    void closedLinkFailsAtOnce();
    void noServer();
    void controlWrite();
    void controlRead();
    void lateAnswers_data();
    void lateAnswers();
    void serverDropsControl();
    void losingControlClosesTheOthers();
    void bulkWriteInChunks();
    void bulkRead();
    void setHost();
    void serial();
    void openLinkConnectsOnce();
    void deletedWhileRunning();

private:
    // Runs `f` on the server's side under its mutex.
    template <typename F> auto locked(F f)
    {
        QMutexLocker guard(&server->server()->mutex());
        return f();
    }
    SimTcpFaults& faults() { return server->server()->faults(); }
    std::unique_ptr<t_threadTcpDevice> transport();
    std::unique_ptr<t_threadTcpDevice> open();

    RecordingCore core;
    std::unique_ptr<SimTcpServerThread> server;
};

void TestTcpTransport::init()
{
    core = RecordingCore();
    server = std::make_unique<SimTcpServerThread>(core.device());
    QVERIFY(server->listen(QHostAddress::LocalHost, 0));
}

void TestTcpTransport::cleanup() { server.reset(); }

std::unique_ptr<t_threadTcpDevice> TestTcpTransport::transport()
{
    auto t = std::make_unique<t_threadTcpDevice>();
    t->setHandshakePort(server->handshakePort());
    t->setWaitLimits(shortMs, longMs);
    return t;
}

std::unique_ptr<t_threadTcpDevice> TestTcpTransport::open()
{
    auto t = transport();
    const int r = t->connect(QStringLiteral("127.0.0.1"));
    if (r != 733)
        qWarning() << "connect gave" << r;
    return t;
}

void TestTcpTransport::handshake_data()
{
    QTest::addColumn<int>("firstByte");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("basePort");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("handshakes");
    QTest::newRow("733") << 1 << 733 << -1 << 733 << 1;
    QTest::newRow("type 0 kept open") << 1 << 0 << -1 << 0 << 1;
    QTest::newRow("first byte 2: five attempts") << 2 << 733 << -1 << -1 << 5;
    QTest::newRow("other device type") << 1 << 734 << -1 << -1 << 1;
    QTest::newRow("port 0 announced") << 1 << 733 << 0 << -1 << 1;
    QTest::newRow("ports past the top announced") << 1 << 733 << 65534 << -1 << 1;
}

void TestTcpTransport::handshake()
{
    QFETCH(int, firstByte);
    QFETCH(int, type);
    QFETCH(int, basePort);
    QFETCH(int, result);
    QFETCH(int, handshakes);
    locked([&] {
        faults().handshakeFirstByte = firstByte;
        faults().handshakeDeviceType = type;
        faults().handshakeBasePort = basePort;
    });
    auto t = transport();
    QCOMPARE(t->connect(QStringLiteral("127.0.0.1")), result);
    QCOMPARE(t->isOpen(), result >= 0);
    QCOMPARE(locked([&] { return server->server()->handshakes; }), handshakes);
    QTRY_COMPARE(locked([&] { return server->server()->dataConnections; }), result >= 0 ? 3 : 0);
    for (int nr = 0; nr < 3; ++nr)
        QCOMPARE(t->socketState(nr) == QAbstractSocket::ConnectedState, result >= 0);
}

void TestTcpTransport::dataPortsInOrder()
{
    // The handshake names the first data port; control, write and read sit
    // on it and the two after it: a read over the read socket proves it.
    auto t = open();
    QVERIFY(t->isOpen());
    QCOMPARE(t->dataBasePort(), server->server()->basePort());
    locked([&] { core.bulkIn.enqueue(pattern(16)); });
    QByteArray got(16, '\0');
    QCOMPARE(t->bulkRead(got.data(), 16), 16);
    QCOMPARE(got, pattern(16));
}

void TestTcpTransport::dataPortRefused_data()
{
    QTest::addColumn<int>("port");
    QTest::newRow("control port") << 0;
    QTest::newRow("write port") << 1;
    QTest::newRow("read port") << 2;
}

void TestTcpTransport::dataPortRefused()
{
    QFETCH(int, port);
    server->closeDataPort(port);
    auto t = transport();
    QCOMPARE(t->connect(QStringLiteral("127.0.0.1")), -1);
    QVERIFY(!t->isOpen());
    // The other two were tried all the same, and no half link is left behind.
    QTRY_COMPARE(locked([&] { return server->server()->dataConnections; }), 2);
    for (int nr = 0; nr < 3; ++nr)
        QVERIFY(t->socketState(nr) != QAbstractSocket::ConnectedState);
    char b[4];
    QCOMPARE(t->controlWrite(4, 0, 0, nullptr, 0), -1);
    QCOMPARE(t->bulkRead(b, 4), -1);
}

void TestTcpTransport::selfConnectionIsNoLink()
{
    // A socket that connects to its own port meets itself: it is connected
    // and echoes what it writes, as a free data port may do to the transport.
    QTcpSocket itself;
    QVERIFY(itself.bind(QHostAddress::LocalHost, 0));
    itself.connectToHost(QHostAddress::LocalHost, itself.localPort());
    QVERIFY(itself.waitForConnected(longMs));
    QVERIFY(t_threadTcpDevice::connectedToItself(itself));
    // A connection to the server is a link.
    QTcpSocket server;
    server.connectToHost(QHostAddress::LocalHost, this->server->handshakePort());
    QVERIFY(server.waitForConnected(longMs));
    QVERIFY(!t_threadTcpDevice::connectedToItself(server));
    QTcpSocket none;
    QVERIFY(!t_threadTcpDevice::connectedToItself(none));
}

void TestTcpTransport::closedLinkFailsAtOnce()
{
    t_threadTcpDevice t;
    char b[8] = {};
    QCOMPARE(t.controlWrite(4, 0, 0, nullptr, 0), -1);
    QCOMPARE(t.controlRead(3, 0, 0, b, 8), -1);
    QCOMPARE(t.bulkWrite(b, 8), -1);
    QCOMPARE(t.bulkRead(b, 8), -1);
    QCOMPARE(t.readDeviceType(), 0);
    t.setWantedSerial(QStringLiteral("02DD0733-0007"));
    QCOMPARE(t.readSerial(), -1);
    QCOMPARE(t.serialNumber(), QStringLiteral("02DD0733-0007"));
    QCOMPARE(t.transportKind(), 1);
    QCOMPARE(locked([&] { return server->server()->commands; }), 0);
}

void TestTcpTransport::noServer()
{
    const quint16 port = server->handshakePort();
    server->stop(); // nobody listens there now
    t_threadTcpDevice t;
    t.setHandshakePort(port);
    t.setWaitLimits(shortMs, longMs);
    QCOMPARE(t.connect(QStringLiteral("127.0.0.1")), -1);
    QVERIFY(!t.isOpen());
    server.reset();
}

void TestTcpTransport::controlWrite()
{
    auto t = open();
    QCOMPARE(t->controlWrite(10, 0x0300, 0x0102, nullptr, 0), 12);
    const QByteArray clock("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
    QCOMPARE(t->controlWrite(8, 0, 0, clock.constData(), 8), 8);
    // Refused: -1, and the link stays in step for the next request.
    QCOMPARE(t->controlWrite(99, 0, 0, nullptr, 0), -1);
    QVERIFY(t->isOpen());
    QCOMPARE(t->controlWrite(4, 0, 0, nullptr, 0), 12);
    const QList<Received> got = locked([&] { return core.requests; });
    QCOMPARE(got.size(), 4);
    QCOMPARE(got[0].request, 10);
    QCOMPARE(got[0].value, 0x0300);
    QCOMPARE(got[0].index, 0x0102);
    QVERIFY(got[0].data.isEmpty());
    QCOMPARE(got[1].request, 8);
    QCOMPARE(got[1].data, clock);
    QCOMPARE(got[3].request, 4);
}

void TestTcpTransport::controlRead()
{
    auto t = open();
    char b[8] = {};
    QCOMPARE(t->controlRead(3, 0x1234, 0xABCD, b, 8), 8);
    for (int k = 0; k < 8; ++k)
        QCOMPARE(int(quint8(b[k])), 3 + k);
    QCOMPARE(t->controlRead(99, 0, 0, b, 4), -1); // refused: trailing byte not 0
    QVERIFY(t->isOpen());
    QCOMPARE(t->controlRead(3, 0, 0, b, 0), -1); // nothing asked: nothing sent
    QCOMPARE(t->controlRead(3, 0, 0, nullptr, 4), -1);
    QCOMPARE(t->controlRead(9, 0, 0, b, 4), 4);
    const QList<Received> got = locked([&] { return core.requests; });
    QCOMPARE(got.size(), 3);
    QVERIFY(got[0].in);
    QCOMPARE(got[0].value, 0x1234);
    QCOMPARE(got[0].index, 0xABCD);
    QCOMPARE(got[2].request, 9);
}

void TestTcpTransport::lateAnswers_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("ok");
    // Small answers have the short limit, the first bytes of reads the long one.
    QTest::newRow("control write within") << "write" << shortMs / 4 << true;
    QTest::newRow("control write past") << "write" << shortMs * 5 / 2 << false;
    QTest::newRow("control read past the short limit") << "read" << longMs / 2 << true;
    QTest::newRow("control read past the long limit") << "read" << longMs * 2 << false;
    QTest::newRow("bulk read within") << "bulk" << longMs / 2 << true;
    QTest::newRow("bulk read past") << "bulk" << longMs * 2 << false;
    QTest::newRow("device type past") << "type" << shortMs * 5 / 2 << false;
}

void TestTcpTransport::lateAnswers()
{
    QFETCH(QString, op);
    QFETCH(int, delayMs);
    QFETCH(bool, ok);
    auto t = open();
    locked([&] {
        core.bulkIn.enqueue(pattern(524));
        faults().answerDelayMs = delayMs;
        faults().delayedAnswers = 1;
    });
    QByteArray b(524, '\0');
    bool done = false;
    if (op == QLatin1String("write"))
        done = t->controlWrite(5, 0, 0, nullptr, 0) == 12;
    else if (op == QLatin1String("read"))
        done = t->controlRead(3, 0, 0, b.data(), 8) == 8;
    else if (op == QLatin1String("bulk"))
        done = t->bulkRead(b.data(), 524) == 524 && b == pattern(524);
    else
        done = t->readDeviceType() == 733;
    QCOMPARE(done, ok);
    // Past the limit the link is closed: the late answer can never be
    // taken for the answer of a later request.
    QCOMPARE(t->isOpen(), ok);
    if (!ok) {
        const int limit = op == QLatin1String("read") || op == QLatin1String("bulk") ? longMs : shortMs;
        QTest::qWait(delayMs - limit + 100); // the late answer has gone by
        QCOMPARE(t->connect(), 733);
        char s[8];
        QCOMPARE(t->controlRead(7, 0, 0, s, 8), 8);
        QCOMPARE(int(s[0]), 7);
    }
}

void TestTcpTransport::serverDropsControl()
{
    auto t = open();
    QVERIFY(t->isOpen());
    locked([&] { faults().dropControlAfter = 1; });
    QCOMPARE(t->controlWrite(4, 0, 0, nullptr, 0), 12);
    QCOMPARE(t->controlWrite(5, 0, 0, nullptr, 0), -1);
    QVERIFY(!t->isOpen());
    char b[8];
    QCOMPARE(t->bulkWrite(b, 8), -1);
    QCOMPARE(t->bulkRead(b, 8), -1);
    // A new connect builds the link again.
    QCOMPARE(t->connect(), 733);
    QCOMPARE(t->controlWrite(5, 0, 0, nullptr, 0), 12);

    // Dropped while idle: the next request notices.
    server->dropConnections();
    QCOMPARE(t->controlRead(3, 0, 0, b, 8), -1);
    QVERIFY(!t->isOpen());
}

void TestTcpTransport::losingControlClosesTheOthers()
{
    auto t = open();
    QVERIFY(t->isOpen());
    // The control socket leaving the connected state takes the data
    // sockets with it.
    t->stateChanged0(QAbstractSocket::ClosingState);
    QVERIFY(!t->isOpen());
    QVERIFY(t->socketState(1) != QAbstractSocket::ConnectedState);
    QVERIFY(t->socketState(2) != QAbstractSocket::ConnectedState);
    // A data socket's own change only clears the flag.
    auto u = open();
    u->stateChanged1(QAbstractSocket::ClosingState);
    QVERIFY(!u->isOpen());
    QCOMPARE(u->socketState(0), QAbstractSocket::ConnectedState);
    QCOMPARE(u->socketState(2), QAbstractSocket::ConnectedState);
    // Nothing is left up when the link is closed.
    u->disconnect();
    for (int nr = 0; nr < 3; ++nr)
        QVERIFY(u->socketState(nr) != QAbstractSocket::ConnectedState);
}

void TestTcpTransport::bulkWriteInChunks()
{
    auto t = open();
    for (int size : { 65548, 524, 16384 }) {
        const QByteArray packet = pattern(size);
        QCOMPARE(t->bulkWrite(packet.constData(), size), size);
        QList<int> expected { 8 };
        for (int rest = size; rest > 0; rest -= 16384)
            expected << qMin(rest, 16384);
        QCOMPARE(t->lastBulkWriteSizes(), expected);
    }
    QTRY_COMPARE(locked([&] { return int(core.bulkOut.size()); }), 3);
    const QList<QByteArray> got = locked([&] { return core.bulkOut; });
    QCOMPARE(got[0], pattern(65548));
    QCOMPARE(got[1], pattern(524));
    QCOMPARE(got[2], pattern(16384));
    QCOMPARE(t->bulkWrite(nullptr, 8), -1);
    QCOMPARE(t->bulkWrite(got[0].constData(), 0), -1);
}

void TestTcpTransport::bulkRead()
{
    auto t = open();
    locked([&] {
        core.bulkIn.enqueue(pattern(65548));
        core.bulkIn.enqueue(pattern(40)); // shorter than asked: padded to the asked size
    });
    QByteArray b(65548, '\x55');
    QCOMPARE(t->bulkRead(b.data(), 65548), 65548);
    QCOMPARE(b, pattern(65548));
    QByteArray c(64, '\x55');
    QCOMPARE(t->bulkRead(c.data(), 64), 64);
    QCOMPARE(c.left(40), pattern(40));
    QCOMPARE(c.mid(40), QByteArray(24, '\0'));
}

void TestTcpTransport::setHost()
{
    auto t = open();
    t->setHost(QStringLiteral("127.0.0.1"));
    QVERIFY(t->isOpen());
    QCOMPARE(t->controlWrite(4, 0, 0, nullptr, 0), 12);
    t->setHost(QStringLiteral("localhost"));
    QVERIFY(!t->isOpen());
    QCOMPARE(t->hostName(), QStringLiteral("localhost"));
    for (int nr = 0; nr < 3; ++nr)
        QVERIFY(t->socketState(nr) != QAbstractSocket::ConnectedState);
}

void TestTcpTransport::serial()
{
    auto t = open();
    QCOMPARE(t->readSerial(), 0);
    QCOMPARE(t->serialNumber(), QStringLiteral("02DD0733-0042"));
    // A failed read keeps the serial we had.
    locked([&] { faults().dropControlAfter = 0; });
    QCOMPARE(t->readSerial(), -1);
    QCOMPARE(t->serialNumber(), QStringLiteral("02DD0733-0042"));
}

void TestTcpTransport::openLinkConnectsOnce()
{
    auto t = open();
    QCOMPARE(t->connect(), 733);
    QCOMPARE(t->readDeviceType(), 733);
    QCOMPARE(locked([&] { return server->server()->handshakes; }), 1);
    // Another type on an open link: 0, still without a new handshake.
    locked([&] { core.type = 0; });
    QCOMPARE(t->connect(), 0);
    QCOMPARE(locked([&] { return server->server()->handshakes; }), 1);
}

void TestTcpTransport::deletedWhileRunning()
{
    // The constructor starts the thread; deleting the transport, open or
    // not, ends and joins it first (a running thread's destruction aborts).
    auto* idle = new t_threadTcpDevice;
    QVERIFY(idle->isRunning());
    delete idle;
    auto t = open();
    QVERIFY(t->isRunning() && t->isOpen());
    QPointer<QThread> thread(t.get());
    t.reset();
    QVERIFY(thread.isNull());
    // The server sees the link go.
    QTRY_COMPARE(locked([&] { return server->server()->dataConnections; }), 3);
}

QTEST_GUILESS_MAIN(TestTcpTransport)
#include "tst_tcp_transport.moc"
