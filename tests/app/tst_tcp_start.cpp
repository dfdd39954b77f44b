// ZR733_TCP=host[:port] makes the program reach its controller over TCP
// instead of USB: the program started with it says where it looks and
// keeps running, with a malformed value too (which it reports and leaves
// aside, saying it looks for the controller over USB); and the transport
// the variable installs at start, as the program's entry installs it,
// reaches the simulated controller, from the operation panel of the shown
// main window as from the transport alone.

#include "app/gui_class.h"
#include "link/panel/right_panel_widget.h"
#include "link/tcp/tcp_target.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "sim/sim_controller.h"
#include "sim/sim_tcp_server_thread.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/virtual_pacer.h"
#include "visual/project/v_project.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A simulated controller behind the simulator's TCP server on a free
// loopback port.
struct SimOverTcp
{
    SimController sim { QStringLiteral("ZR0004711") };
    SimTcpServerThread server { SimTcpServer::deviceFor(&sim) };
    QString target() const { return QStringLiteral("127.0.0.1:%1").arg(server.handshakePort()); }
};

} // namespace

class TestTcpStart : public QObject
{
    Q_OBJECT
private slots:
    void startWithTcp_data();
    void startWithTcp();
    void transportFromEnvironment();
    void panelConnectsOverTcp();
};

void TestTcpStart::startWithTcp_data()
{
    QTest::addColumn<QString>("target"); // "sim": the simulator's address
    QTest::addColumn<QString>("said"); // on the standard error
    QTest::newRow("the simulator") << "sim" << "Controller over TCP: 127.0.0.1 port ";
    QTest::newRow("port zero")
        << "box:0"
        << "ZR733_TCP ignored: \"box:0\" is not host[:port]; looking for the controller over USB";
    QTest::newRow("port not a number") << "127.0.0.1:abc"
                                       << "ZR733_TCP ignored: \"127.0.0.1:abc\" is not host[:port]; "
                                          "looking for the controller over USB";
}

void TestTcpStart::startWithTcp()
{
    QFETCH(QString, target);
    QFETCH(QString, said);

    SimOverTcp net;
    QVERIFY(net.server.listen());
    if (target == QLatin1String("sim")) {
        target = net.target();
        said += QString::number(net.server.handshakePort());
    }
    QTemporaryDir work;
    QVERIFY(work.isValid());
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZR733_TCP"), target);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    run.setProcessEnvironment(env);
    run.setWorkingDirectory(work.path());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QStringLiteral(ZR_PROGRAM), {});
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
    // A bad value is no reason to stop.
    QVERIFY2(stillRunning, out.constData());
}

void TestTcpStart::transportFromEnvironment()
{
    SimOverTcp net;
    QVERIFY(net.server.listen());

    qputenv("ZR733_TCP", QByteArray(" "));
    QVERIFY(!installTcpTransportFromEnvironment()); // not asked for
    qputenv("ZR733_TCP", net.target().toUtf8());
    QVERIFY(installTcpTransportFromEnvironment());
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

// As the program starts: the USB transport first, ZR733_TCP over it, then
// the configuration object and the main window; "Connect with ZR733" on the
// operation panel reaches the simulator.
void TestTcpStart::panelConnectsOverTcp()
{
    VirtualPacer clock;
    FakePrompt prompts;
    SimOverTcp net;
    QVERIFY(net.server.listen());
    setTransportMaker(nullptr);
    qputenv("ZR733_TCP", net.target().toUtf8());
    QVERIFY(installTcpTransportFromEnvironment());
    qunsetenv("ZR733_TCP");

    auto c = std::make_unique<zr733_controller_class>();
    zr733_controller = c.get();
    vis_project = new v_project;
    auto w = std::make_unique<gui_class>(c.get(), nullptr);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    right_panel_widget* panel = w->rightPanel;
    QCOMPARE(panel->statusLabel->text(), QString("Disconnected"));
    QTest::mouseClick(panel->connectButton, Qt::LeftButton);
    QCOMPARE(panel->statusLabel->text(), QString("Connected"));
    QCOMPARE(panel->serialLabel->text(), QString("S/N 0004711"));
    {
        QMutexLocker guard(&net.server.server()->mutex());
        QVERIFY(net.server.server()->handshakes > 0);
    }
    QVERIFY(prompts.shown.isEmpty());

    w.reset();
    delete vis_project;
    vis_project = nullptr;
    zr733_controller = nullptr;
    c.reset();
    setTransportMaker(nullptr);
}

QTEST_MAIN(TestTcpStart)
#include "tst_tcp_start.moc"
