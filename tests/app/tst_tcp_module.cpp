// The TCP transport is a module beside the program, opened only when
// ZR733_TCP asks for it: the program started with it finds the module and
// installs the transport; without the module beside it, it says so and
// goes on over USB. Opened in this test's own process (which exports its
// symbols as the program does), the module's transport reaches the
// simulated controller.

#include "app/tcp_module.h"
#include "link/transport/t_thread_device.h"
#include "sim/sim_controller.h"
#include "sim/sim_tcp_server_thread.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class TestTcpModule : public QObject
{
    Q_OBJECT
private slots:
    void startWithTcp_data();
    void startWithTcp();
    void moduleTransportReachesController();
};

void TestTcpModule::startWithTcp_data()
{
    QTest::addColumn<bool>("moduleBeside");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("said"); // on the standard error
    QTest::newRow("module found") << true << "127.0.0.1:5" << "Controller over TCP: 127.0.0.1 port 5";
    // The module reads the value itself.
    QTest::newRow("malformed value") << true << "box:0" << "ZR733_TCP ignored: \"box:0\" is not host[:port]";
    QTest::newRow("module missing") << false << "127.0.0.1:5"
                                    << "ZR733_TCP ignored: the TCP transport module could not be opened (";
}

void TestTcpModule::startWithTcp()
{
    QFETCH(bool, moduleBeside);
    QFETCH(QString, target);
    QFETCH(QString, said);

    QTemporaryDir work;
    QVERIFY(work.isValid());
    QString program = QStringLiteral(ZR_PROGRAM);
    if (!moduleBeside) {
        // The program alone in a folder of its own.
        const QString alone = QDir(work.path()).filePath(QStringLiteral("Orvanta733"));
        QVERIFY(QFile::copy(program, alone));
        program = alone;
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZR733_TCP"), target);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(work.path());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, {});
    QVERIFY2(run.waitForStarted(), qPrintable(run.errorString()));
    // The program runs until its window is closed: read until it said
    // something about TCP, then end it.
    QByteArray out;
    QElapsedTimer waited;
    waited.start();
    while (!out.contains("TCP") && run.state() == QProcess::Running && waited.elapsed() < 60000) {
        run.waitForReadyRead(1000);
        out += run.readAll();
    }
    out += run.readAll();
    const bool stillRunning = run.state() == QProcess::Running;
    run.kill();
    run.waitForFinished();
    QVERIFY2(out.contains(said.toUtf8()), out.constData());
    // A missing module or a bad value is no reason to stop.
    QVERIFY2(stillRunning, out.constData());
    if (!moduleBeside)
        QVERIFY(!out.contains("Controller over TCP"));
}

void TestTcpModule::moduleTransportReachesController()
{
    SimController sim(QStringLiteral("ZR0004711"));
    SimTcpServerThread server(SimTcpServer::deviceFor(&sim));
    QVERIFY(server.listen());
    const QString programDir = QFileInfo(QStringLiteral(ZR_PROGRAM)).absolutePath();

    qputenv("ZR733_TCP", QByteArray());
    QVERIFY(!installTcpTransportModule(programDir)); // not asked for
    qputenv("ZR733_TCP", QStringLiteral("127.0.0.1:%1").arg(server.handshakePort()).toUtf8());
    QVERIFY(installTcpTransportModule(programDir));
    qunsetenv("ZR733_TCP");

    std::unique_ptr<t_threadDevice> device(makeTransport());
    QCOMPARE(device->transportKind(), 1);
    QCOMPARE(device->linkName(), QStringLiteral("TCP (127.0.0.1)"));
    QVERIFY(device->connect() > 0);
    QVERIFY(device->isOpen());
    QVERIFY(device->readSerial() >= 0);
    QCOMPARE(device->serialNumber(), QStringLiteral("ZR0004711"));
    device->disconnect();
    device.reset();
    setTransportMaker(nullptr);
}

QTEST_GUILESS_MAIN(TestTcpModule)
#include "tst_tcp_module.moc"
