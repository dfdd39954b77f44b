// Reading where to reach the controller over TCP from the environment's
// "host[:port]" text, and the transport made from it.

#include "link/tcp/t_thread_tcp_device.h"
#include "link/tcp/tcp_target.h"

#include <QtTest>
#include <memory>

// Checks how a text naming a host, with or without a port, becomes a TcpTarget, and that a
// transport built from one carries its host and port. The table pairs each text with the expected
// outcome; a missing port becomes 49160.
class TestTcpTarget : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void transport();
};

void TestTcpTarget::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("host alone") << "127.0.0.1" << true << "127.0.0.1" << 49160;
    QTest::newRow("host and port") << "localhost:50123" << true << "localhost" << 50123;
    QTest::newRow("spaces") << "  box.lan:7 " << true << "box.lan" << 7;
    // Several colons without brackets are all part of the host, so a v6 address needs brackets to
    // carry a port.
    QTest::newRow("v6 bare") << "::1" << true << "::1" << 49160;
    QTest::newRow("v6 with port") << "[::1]:4000" << true << "::1" << 4000;
    QTest::newRow("v6 bracketed") << "[fe80::1]" << true << "fe80::1" << 49160;
    QTest::newRow("empty") << "" << false << "" << 0;
    QTest::newRow("port only") << ":5000" << false << "" << 0;
    QTest::newRow("port 0") << "h:0" << false << "" << 0;
    // Ports run from 1 to 65535; one past either end is refused.
    QTest::newRow("port too big") << "h:65536" << false << "" << 0;
    QTest::newRow("port not a number") << "h:http" << false << "" << 0;
    QTest::newRow("empty port") << "h:" << false << "" << 0;
    QTest::newRow("unclosed bracket") << "[::1:4000" << false << "" << 0;
    QTest::newRow("junk after bracket") << "[::1]x" << false << "" << 0;
}

void TestTcpTarget::parse()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, host);
    QFETCH(int, port);
    TcpTarget t;
    // A marker that shows whether a refused text leaves the target's host alone.
    t.host = QStringLiteral("untouched");
    QCOMPARE(parseTcpTarget(text, &t), ok);
    if (ok) {
        QCOMPARE(t.host, host);
        QCOMPARE(int(t.port), port);
    } else {
        QCOMPARE(t.host, QStringLiteral("untouched"));
    }
}

void TestTcpTarget::transport()
{
    TcpTarget t;
    QVERIFY(parseTcpTarget(QStringLiteral("10.1.2.3:5000"), &t));
    // The caller owns the new transport.
    std::unique_ptr<t_threadDevice> d(makeTcpTransport(t));
    auto* tcp = qobject_cast<t_threadTcpDevice*>(d.get());
    QVERIFY(tcp);
    QCOMPARE(tcp->transportKind(), 1);
    QCOMPARE(tcp->hostName(), QStringLiteral("10.1.2.3"));
    QCOMPARE(int(tcp->handshakePortNumber()), 5000);
    // Making the transport does not connect it.
    QVERIFY(!tcp->isOpen());
}

QTEST_GUILESS_MAIN(TestTcpTarget)
#include "tst_tcp_target.moc"
