// A controller that goes away while connected (switched off, its program
// killed): the operation panel of the shown main window tells the link is
// lost within two seconds. Over TCP at once, as its connections close; over
// USB by the main window's check while the link is idle.

#include "app/gui_class.h"
#include "link/panel/right_panel_widget.h"
#include "model/zr733_controller_class.h"
#include "tests/link/link_fixture.h"
#include "tests/link/tcp_link_fixture.h"
#include "visual/project/v_project.h"

#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {
// A simulated controller over USB or TCP, and the main window shown over it;
// the test connects with a click on "Connect with ZR733".
struct LinkedWindow
{
    explicit LinkedWindow(bool tcp)
    {
        if (tcp) {
            net = std::make_unique<TcpLinkFixture>(serials::a);
            sim = net->sim.get();
            c = net->object();
            prompts = &net->prompts;
        } else {
            usb = std::make_unique<LinkFixture>();
            sim = usb->add(serials::a);
            c = usb->object();
            prompts = &usb->prompts;
        }
        vis_project = new v_project;
        w = std::make_unique<gui_class>(c, nullptr);
        w->show();
        panel = w->rightPanel;
    }
    ~LinkedWindow()
    {
        w.reset();
        delete vis_project;
        vis_project = nullptr;
    }
    bool listening() const { return !net || net->listening(); }
    // The window exposed and connected by a click on "Connect with ZR733".
    bool connectedByClick()
    {
        if (!listening() || !QTest::qWaitForWindowExposed(w.get()))
            return false;
        QTest::mouseClick(panel->connectButton, Qt::LeftButton);
        return panel->statusLabel->text() == QLatin1String("Connected");
    }
    // Runs `f` on the simulator, under its lock over TCP.
    template <typename F> auto onSim(F f) { return net ? net->locked(f) : f(); }

    std::unique_ptr<LinkFixture> usb;
    std::unique_ptr<TcpLinkFixture> net;
    SimController* sim = nullptr;
    zr733_controller_class* c = nullptr;
    FakePrompt* prompts = nullptr;
    std::unique_ptr<gui_class> w;
    right_panel_widget* panel = nullptr;
};
} // namespace

class TestLostController : public QObject
{
    Q_OBJECT
private slots:
    void lostWithinTwoSeconds_data();
    void lostWithinTwoSeconds();
    void noCheckWhileABoxIsOpen();
    void frozenControllerLost_data();
    void frozenControllerLost();
};

void TestLostController::lostWithinTwoSeconds_data()
{
    QTest::addColumn<bool>("tcp");
    QTest::newRow("USB") << false;
    QTest::newRow("TCP") << true;
}

void TestLostController::lostWithinTwoSeconds()
{
    QFETCH(bool, tcp);
    LinkedWindow b(tcp);
    QVERIFY(b.connectedByClick());
    right_panel_widget* panel = b.panel;
    zr733_controller_class* c = b.c;
    QVERIFY(panel->serialLabel->text() != QString("S/N ----"));
    // Over TCP no check of the main window's may help: the closed
    // connection alone tells.
    if (tcp)
        b.w->clockTimer->stop();

    // The controller answers one more request and is gone.
    b.onSim([&] {
        b.sim->faults().dieAfterRequests(1);
        return 0;
    });
    u32 status = 0;
    QCOMPARE(c->readStatus(&status), 0);
    QCOMPARE(panel->statusLabel->text(), QString("Connected"));

    QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QString("Disconnected"), 2000);
    QCOMPARE(panel->serialLabel->text(), QString("S/N ----"));
    QVERIFY(!c->isConnected());
    QCOMPARE(c->connected, 0);
    QVERIFY(panel->connectButton->isEnabled());
}

// A box an operation shows runs a loop of its own under the program's: the
// link is not idle then, and no request of the check may come between the
// operation's. Once the box is gone the loss shows.
void TestLostController::noCheckWhileABoxIsOpen()
{
    LinkedWindow b(false);
    QVERIFY(b.connectedByClick());
    right_panel_widget* panel = b.panel;
    b.sim->unplug();

    // The program's loop, and in it the box's for longer than the check's
    // period.
    QString duringBox;
    QEventLoop program;
    QTimer::singleShot(0, &program, [&] {
        QEventLoop box;
        QTimer::singleShot(1500, &box, &QEventLoop::quit);
        box.exec();
        duringBox = panel->statusLabel->text();
        QTimer::singleShot(2000, &program, &QEventLoop::quit);
    });
    program.exec();
    QCOMPARE(duringBox, QString("Connected"));
    QCOMPARE(panel->statusLabel->text(), QString("Disconnected"));
}

void TestLostController::frozenControllerLost_data() { lostWithinTwoSeconds_data(); }

// A controller frozen from the panel stays frozen when the link goes: the
// person is told so once, "Freeze" is released, and nothing is asked of the
// controller after the loss (it is still frozen when it is back).
void TestLostController::frozenControllerLost()
{
    QFETCH(bool, tcp);
    LinkedWindow b(tcp);
    QVERIFY(b.connectedByClick());
    right_panel_widget* panel = b.panel;
    SimController* sim = b.sim;
    FakePrompt* prompts = b.prompts;
    if (!panel->normalButton->isChecked())
        QTest::mouseClick(panel->normalButton, Qt::LeftButton);
    QTest::mouseClick(panel->freezeButton, Qt::LeftButton);
    QVERIFY(panel->freezeButton->isChecked());
    QVERIFY(b.onSim([&] { return sim->frozen(); }));
    prompts->clear();

    int requestsBefore = 0;
    b.onSim([&] {
        requestsBefore = int(sim->requests.size());
        sim->unplug();
        return 0;
    });
    QTRY_COMPARE_WITH_TIMEOUT(panel->statusLabel->text(), QString("Disconnected"), 2000);
    QCOMPARE(prompts->texts(), QStringList { "Controller still frozen!" });
    QCOMPARE(prompts->shown.first().kind, QString("critical"));
    QCOMPARE(prompts->shown.first().title, QString("Orvanta733"));
    QVERIFY(!panel->freezeButton->isChecked());
    QVERIFY(!panel->freezeButton->isEnabled());
    QVERIFY(!panel->normalButton->isChecked());

    // Disconnecting the link already lost tells nothing more.
    QTest::mouseClick(panel->disconnectButton, Qt::LeftButton);
    QCOMPARE(prompts->shown.size(), 1);

    // Nothing reached the controller after the loss: it holds its show
    // as it was left.
    QCOMPARE(b.onSim([&] { return int(sim->requests.size()); }), requestsBefore);
    QVERIFY(b.onSim([&] { return sim->frozen(); }));
}

QTEST_MAIN(TestLostController)
#include "tst_lost_controller.moc"
