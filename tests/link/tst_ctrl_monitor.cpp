// The monitoring box: opening and closing windows, firmware gates, the
// ticker and its rate, the cycle's reads and what a failed read closes.

#include "link/monitor/in_key_class.h"
#include "link/protocol/controller_protocol.h"
#include "monitor_fixture.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// QSignalSpy is a list of argument lists, one per emission. Taking argument 0 of each, in order,
// lets a test compare how many signals came, with which masks and in what sequence, in one
// QCOMPARE. The signal must carry at least one argument, since at(0) asserts on an empty list.
QList<int> clrMenus(const QSignalSpy& spy)
{
    QList<int> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toInt();
    return out;
}

} // namespace

// Qt Test runs the private slots in declaration order, and a slot ending in _data fills the table
// for the test of the same name. The tests share no members: each builds its own fixture or
// controller, so a failure in one leaves nothing behind for the next.
class TestCtrlMonitor : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void firmwareCompare_data();
    void firmwareCompare();
    void notConnected();
    void firmwareGates_data();
    void firmwareGates();
    void showSlotClosesOpenWindow();
    void stopShNothing();
    void tickerFollowsWindows();
    void rateChange_data();
    void rateChange();
    void restartWithinInterval();
    void disconnectionClosesAll();
    void failedStatesReadClosesOnlyIt();
    void busyDmxReadClosesSilently();
    void failedSelectionInCycle();
    void inputsWindowFailsToOpen();
    void destroyedWhileTicking();
    void noMonitoringDuringSend();
};

void TestCtrlMonitor::construction()
{
    MonitorFixture m;
    ctrl_monitor* b = m.box.get();
    QCOMPARE(b->title(), QStringLiteral("Controller Monitoring"));
    QCOMPARE(b->inputsButton->text(), QStringLiteral("Show inputs' states"));
    QCOMPARE(b->dmxInButton->text(), QStringLiteral("Show input DMX values"));
    QCOMPARE(b->dmxOutButton->text(), QStringLiteral("Show output DMX values"));
    QCOMPARE(b->statesButton->text(), QStringLiteral("Show internal states"));
    QCOMPARE(b->statesButton->geometry(), QRect(30, 180, 200, 30));
    QCOMPARE(b->refreshLabel->text(), QStringLiteral("Refresh rate (ms)"));
    QCOMPARE(b->refreshSpin->text(), QStringLiteral("100"));
    // The spin box's text is in milliseconds but its value is not: rateChange sets the value 100
    // and gets the text 10000. The ticker's interval must agree with the text, not with the value.
    QCOMPARE(b->ticker.interval.load(), 100u);
    QVERIFY(!b->ticker.running);
    QCOMPARE(b->shownWindows, u16(0));
    QCOMPARE(b->valuePalettes.size(), 64);
    // The two ends of the 64-step colour scale are checked, the last one through the Inactive
    // group, so that values keep their colour in a window without focus.
    QCOMPARE(b->valuePalettes[0]->color(QPalette::Window), QColor(192, 192, 255));
    QCOMPARE(b->valuePalettes[63]->color(QPalette::Inactive, QPalette::Window), QColor(255, 255, 192));
}

void TestCtrlMonitor::firmwareCompare_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build"); // a 2.x version's core letter
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("atLeast3");
    QTest::addColumn<bool>("atLeast4");
    // The core letter is stored as the build number, so 'c' counts as 99, far above 3 or 4. Major
    // must decide before build, or this old version would pass both gates.
    QTest::newRow("2.x") << 2 << 5 << int('c') << true << false << false;
    QTest::newRow("2.00Z") << 2 << 0 << int('Z') << true << false << false;
    // What an earlier link read stays in the numbers; this link read none.
    QTest::newRow("unknown") << 3 << 1 << 0 << false << false << false;
    // These three rows straddle the two thresholds: 3.00.0002 is below both, 3.00.0003 meets the
    // first exactly, and 3.00.0004 meets both.
    QTest::newRow("3.00.0002") << 3 << 0 << 2 << true << false << false;
    QTest::newRow("3.00.0003") << 3 << 0 << 3 << true << true << false;
    QTest::newRow("3.00.0004") << 3 << 0 << 4 << true << true << true;
    // Build 0 is lower than 3, yet the version is newer because minor 1 outranks it. Comparing
    // builds without looking at minor first would fail here.
    QTest::newRow("3.01.0000") << 3 << 1 << 0 << true << true << true;
    // Numbers must be compared as numbers: as text, "10" would sort before "3".
    QTest::newRow("10.00.0000 is newer") << 10 << 0 << 0 << true << true << true;
}

// The version fields are set by hand on a controller with no link, so only the comparison is under
// test.
void TestCtrlMonitor::firmwareCompare()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(bool, read);
    QFETCH(bool, atLeast3);
    QFETCH(bool, atLeast4);
    zr733_controller_class c;
    c.fwMajor = i8(major);
    c.fwMinor = i8(minor);
    c.fwBuild = i16(build);
    c.firmwareRead = read;
    QCOMPARE(c.firmwareAtLeast(ctrl_monitor::severalWindowsFirmware), atLeast3);
    QCOMPARE(c.firmwareAtLeast(ctrl_monitor::statesFirmware), atLeast4);
}

void TestCtrlMonitor::notConnected()
{
    MonitorFixture m;
    m.o()->setConnection(false);
    // Whatever the disconnection itself reported is dropped, so the prompts compared below come
    // from the click alone.
    m.f.prompts.clear();
    m.box->shDmxOutClicked();
    QCOMPARE(m.f.prompts.titles(), QStringList { "Controller error" });
    QCOMPARE(m.f.prompts.texts(), QStringList { "Not connected!" });
    QCOMPARE(m.f.prompts.count("information"), 1);
    QVERIFY(!m.box->dmxOutWindow);
    QCOMPARE(openMonitorWindows(), 0);
}

// Every language the program offers (the panel shows the firmware in it)
// with each kind of version the controller may report.
void TestCtrlMonitor::firmwareGates_data()
{
    QTest::addColumn<QString>("language"); // "en": no translation
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build"); // a 2.x version's core letter
    QTest::addColumn<bool>("versionUnread");
    QTest::addColumn<bool>("several");
    QTest::addColumn<bool>("states");
    // One kind of controller and what it permits: "several" means more than one window may be open
    // at once, "states" that the internal states window may open. With "unread" set, the numbers
    // are still given to the simulator but the request for them is refused. So the last row
    // expects no permissions although 3.00.0004 would grant both.
    struct Version
    {
        const char* name;
        int major, minor, build;
        bool unread, several, states;
    };
    const Version versions[] = {
        { "2.00Z", 2, 0, 'Z', false, false, false },
        { "3.00.0002", 3, 0, 2, false, false, false },
        { "3.00.0003", 3, 0, 3, false, true, false },
        { "3.00.0004", 3, 0, 4, false, true, true },
        { "3.01.0000", 3, 1, 0, false, true, true },
        { "unreadable", 3, 0, 4, true, false, false },
    };
    // Seven languages times six versions give 42 rows, named like "pl 3.00.0003". The gates must
    // give the same result in each language, which would fail if they were worked out from the
    // translated panel text.
    for (const char* language : { "en", "pl", "de", "fr", "it", "es", "ru" })
        for (const Version& v : versions)
            QTest::addRow("%s %s", language, v.name)
                << QString::fromLatin1(language) << v.major << v.minor << v.build << v.unread << v.several << v.states;
}

void TestCtrlMonitor::firmwareGates()
{
    QFETCH(QString, language);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(bool, versionUnread);
    QFETCH(bool, several);
    QFETCH(bool, states);
    QTranslator translator;
    if (language != QLatin1String("en")) {
        QVERIFY(translator.load(
            QDir(QStringLiteral(ZR_QM_DIR)).filePath(QStringLiteral("Orvanta733_%1.qm").arg(language))));
        QCoreApplication::installTranslator(&translator);
    }
    // A failed QVERIFY or QCOMPARE returns from the function at once, so the removal is left to a
    // guard; otherwise the language of one row would leak into the following ones. For "en"
    // nothing was installed and the removal does nothing.
    const auto untranslate = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // The link is built by hand here because the version and the refusal must be in place before
    // setConnection(true) reads the firmware.
    LinkFixture f;
    SimController* sim = f.add(serials::a);
    sim->setFirmwareVersion(qint8(major), qint8(minor), qint16(build));
    if (versionUnread)
        sim->faults().refuse(reqFirmwareVersion, 10);
    TickPacer clock;
    f.object()->setConnection(true);
    QVERIFY(f.object()->isConnected());
    // The panel's text is in the language of the row.
    const QString shown = f.object()->getFirmwareText();
    QVERIFY2(shown.startsWith(versionUnread ? QCoreApplication::translate("zr733_controller_class", "F/W ----")
                                            : QCoreApplication::translate("zr733_controller_class", "F/W ver. ")),
        qPrintable(shown));
    f.prompts.clear();
    {
        // The inner block ends the box's life before the last check of the test, which can then
        // verify that destroying it closed its windows.
        ctrl_monitor box(nullptr);
        // However the test ends, the ticker's sleep lets go before the box goes.
        struct Release
        {
            TickPacer& c;
            ~Release() { c.release(); }
        } release { clock };
        QSignalSpy menu(&box, &ctrl_monitor::clrMenu);
        box.shDmxOutClicked();
        QVERIFY(box.dmxOutWindow);
        box.shDmxInClicked();
        QVERIFY(box.dmxInWindow);
        // Opening the input DMX window is the moment the gate shows: newer firmware keeps the
        // output window beside it, older firmware gives it up.
        QCOMPARE(bool(box.dmxOutWindow), several);
        // Older firmware closes every window first (stopSh of none, then of the output window).
        QCOMPARE(clrMenus(menu), several ? QList<int>() : (QList<int> { 0, 4 }));
        box.shInputsClicked();
        QVERIFY(box.inputsWindow);
        // The mask adds one bit per open window: inputs 1, input DMX 2, output DMX 4, internal
        // states 8. With several allowed, 1 + 2 + 4 = 7; otherwise only the inputs window just
        // opened is left, 1.
        QCOMPARE(box.shownWindows, u16(several ? 7 : 1));
        // Each cycle selects the direction before each DMX read only from 3.00.0003 on.
        sim->requests.clear();
        // Calling reload directly runs one cycle in the test's own thread, without moving the
        // clock, so the request list holds exactly that cycle.
        box.reload();
        int selections = 0;
        for (const SimRequest& r : sim->requests)
            selections += r.code == reqMonitor && !r.in;
        QCOMPARE(selections, several ? 2 : 0);
        f.prompts.clear();
        box.shStatesClicked();
        QCOMPARE(bool(box.statesWindow), states);
        if (!states) {
            QCOMPARE(
                f.prompts.titles(), QStringList { QCoreApplication::translate("ctrl_monitor", "Improper version") });
            QCOMPARE(f.prompts.texts(),
                QStringList { QCoreApplication::translate(
                    "ctrl_monitor", "This feature requests firmware version 3.00.0004 or higher!") });
            QCOMPARE(box.shownWindows, u16(several ? 7 : 1)); // nothing else changed
        } else {
            QCOMPARE(f.prompts.shown.size(), 0);
            // All four bits are set: 7 from the earlier windows plus 8 for the states.
            QCOMPARE(box.shownWindows, u16(15));
        }
    }
    // The box is gone by now, and no monitoring window may outlive it.
    QCOMPARE(openMonitorWindows(), 0);
}

// The same slot serves as a toggle. The button is disabled while its window is open, so the second
// call has to be made on the slot directly.
void TestCtrlMonitor::showSlotClosesOpenWindow()
{
    MonitorFixture m;
    m.box->shDmxInClicked();
    QVERIFY(m.box->dmxInWindow);
    QVERIFY(!m.box->dmxInButton->isEnabled());
    QVERIFY(m.box->dmxInWindow->isVisible());
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    m.box->shDmxInClicked();
    QVERIFY(!m.box->dmxInWindow);
    QVERIFY(m.box->dmxInButton->isEnabled());
    QCOMPARE(clrMenus(menu), QList<int> { shDmxIn });
    QCOMPARE(openMonitorWindows(), 0);
}

// Even with no window to close, stopSh emits both signals. Two spies cannot tell which came first,
// so the lambdas, called directly during each emission, write the order into one list.
void TestCtrlMonitor::stopShNothing()
{
    MonitorFixture m;
    QSignalSpy refresh(m.box.get(), &ctrl_monitor::forceRefresh);
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    QList<QString> order;
    QObject::connect(m.box.get(), &ctrl_monitor::forceRefresh, [&] { order << "refresh"; });
    QObject::connect(m.box.get(), &ctrl_monitor::clrMenu, [&] { order << "menu"; });
    m.box->stopSh(0);
    QCOMPARE(refresh.size(), 1);
    QCOMPARE(clrMenus(menu), QList<int> { 0 });
    QCOMPARE(order, (QList<QString> { "refresh", "menu" }));
    QVERIFY(!m.box->ticker.running);
}

void TestCtrlMonitor::tickerFollowsWindows()
{
    MonitorFixture m;
    QSignalSpy ticks(m.box.get(), &ctrl_monitor::countTick);
    m.box->shDmxOutClicked();
    QCOMPARE(ticks.size(), 1); // the first read
    QVERIFY(m.box->ticker.running);
    m.box->shInputsClicked();
    QCOMPARE(ticks.size(), 2); // the inputs' first cycle reads the output window too
    // The clock may move only once the ticker thread is asleep on it. Advancing earlier would let
    // the sleep begin after the advance and wait for time that never comes.
    QVERIFY(m.clock.waitBlocked());
    m.clock.advance(100);
    // The ticker's tick is delivered: nothing of it is left queued behind.
    QTRY_COMPARE(ticks.size(), 3);
    // Closing one window keeps the ticker; closing the last stops it.
    m.box->stopSh(shDmxOut);
    QVERIFY(m.box->ticker.running);
    // Both reads of a cycle came from one overflow: inputs read each tick.
    // Only the tick of this advance can read them, and the ticker gave it
    // while still running: it then sleeps again whatever the stop below.
    const int inputReads = m.sim->count(reqMonitor);
    QVERIFY(m.clock.waitBlocked());
    m.clock.advance(100);
    QTRY_VERIFY(m.sim->count(reqMonitor) > inputReads);
    m.box->stopSh(shInputs);
    QVERIFY(!m.box->ticker.running);
    QVERIFY(m.clock.waitBlocked());
    // This ends the sleep begun before the stop. The loop then finds itself stopped and finishes
    // without another tick.
    m.clock.advance(100);
    QTRY_VERIFY(m.box->ticker.isFinished());
    // countTick follows the output window's reads: one on opening, one in the inputs' first cycle,
    // one on the first tick. The later tick read only the inputs and adds none.
    QCOMPARE(ticks.size(), 3);
}

void TestCtrlMonitor::rateChange_data()
{
    QTest::addColumn<bool>("slowTicker");
    QTest::newRow("prompt ticker") << false;
    // Woken by the advance to 10000, the ticker runs only once the test has
    // looked for its sleep, and measures its last slice just before the
    // test's advance to 10100.
    QTest::newRow("slow ticker") << true;
}

// A new rate applies from the next sleep, not to the one in progress. Both rows must end with the
// same counts, so a late thread may neither lose nor add a tick.
void TestCtrlMonitor::rateChange()
{
    QFETCH(bool, slowTicker);
    MonitorFixture m;
    QSignalSpy ticks(m.box.get(), &ctrl_monitor::countTick);
    m.box->shDmxOutClicked();
    QVERIFY(m.clock.waitBlocked()); // sleeping its first 100 ms
    m.box->refreshSpin->setValue(100);
    QCOMPARE(m.box->refreshSpin->text(), QStringLiteral("10000"));
    QCOMPARE(m.box->ticker.interval.load(), 10000u);
    m.clock.advance(100);
    QTRY_COMPARE(ticks.size(), 2); // the running sleep keeps its length
    QVERIFY(m.clock.waitBlocked());
    if (slowTicker)
        m.clock.stallNextWaker();
    // The second sleep starts at 100 and lasts 10000, so it is due at 10100. This advance reaches
    // only 10000, and the next one, of 100, completes it.
    m.clock.advance(9900);
    QVERIFY(m.clock.waitBlocked());
    // A tick sent too early would still be waiting in the event queue; processing it here makes
    // the count below catch it.
    QCoreApplication::processEvents();
    QCOMPARE(ticks.size(), 2);
    m.clock.advance(100);
    QTRY_COMPARE(ticks.size(), 3);
}

// Stopping only clears a flag, and the old loop is still asleep when the window opens again. It
// must carry on as the single loop; a second one beside it would double the ticks.
void TestCtrlMonitor::restartWithinInterval()
{
    MonitorFixture m;
    QSignalSpy ticks(m.box.get(), &ctrl_monitor::countTick);
    m.box->shDmxOutClicked();
    QVERIFY(m.clock.waitBlocked());
    // Close the last window and open it again before the loop wakes.
    m.box->stopSh(shDmxOut);
    QVERIFY(!m.box->ticker.running);
    m.box->shDmxOutClicked();
    QVERIFY(m.box->ticker.running);
    // Each opening does its own first read, so two openings give 2 before the clock has moved.
    QCOMPARE(ticks.size(), 2);
    for (int i = 1; i <= 3; ++i) {
        m.clock.advance(100);
        QTRY_COMPARE(ticks.size(), 2 + i); // exactly one loop delivers
        QVERIFY(m.clock.waitBlocked());
    }
    QVERIFY(m.box->ticker.isRunning());
}

void TestCtrlMonitor::disconnectionClosesAll()
{
    MonitorFixture m;
    m.box->shDmxOutClicked();
    m.box->shInputsClicked();
    m.box->shStatesClicked();
    // Inputs 1, output DMX 4 and internal states 8 make 13.
    QCOMPARE(m.box->shownWindows, u16(13));
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    m.o()->setConnection(false);
    // One signal with all bits set covers every window, instead of one signal per window.
    QCOMPARE(clrMenus(menu), QList<int> { 0xFFFF });
    QCOMPARE(m.box->shownWindows, u16(0));
    QVERIFY(!m.box->inputsWindow && !m.box->dmxOutWindow && !m.box->statesWindow);
    QVERIFY(m.box->inputsButton->isEnabled() && m.box->dmxOutButton->isEnabled() && m.box->statesButton->isEnabled());
    QVERIFY(!m.box->ticker.running);
    QCOMPARE(openMonitorWindows(), 0);
}

void TestCtrlMonitor::failedStatesReadClosesOnlyIt()
{
    MonitorFixture m;
    QSignalSpy ticks(m.box.get(), &ctrl_monitor::countTick);
    m.box->shDmxOutClicked();
    m.box->shStatesClicked();
    QVERIFY(m.box->statesWindow);
    m.mon->spoilStatesChecksum();
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    QVERIFY(m.clock.waitBlocked());
    m.clock.advance(100);
    QTRY_VERIFY(!m.box->statesWindow);
    QCOMPARE(clrMenus(menu), QList<int> { shStates });
    QCOMPARE(m.f.prompts.texts(), QStringList { "Reading error!" });
    QVERIFY(m.box->dmxOutWindow);
    QVERIFY(!m.box->ticker.paused);
    // Counting from here makes the check independent of whether the failed cycle had counted a
    // tick.
    const int before = int(ticks.size());
    m.mon->setDmxOut(5, 99);
    QVERIFY(m.clock.waitBlocked());
    m.clock.advance(100);
    QTRY_COMPARE(int(ticks.size()), before + 1);
    // The value set in the simulator after the failure arrives in the window, which proves that
    // the output is still being read.
    QCOMPARE(m.box->dmxOutWindow->valueBuffer[5], u8(99));
}

// A busy answer to a DMX read costs only that window: no prompt appears, the link stays up and the
// inputs window remains. A failed states read, in contrast, shows a message.
void TestCtrlMonitor::busyDmxReadClosesSilently()
{
    MonitorFixture m;
    QSignalSpy ticks(m.box.get(), &ctrl_monitor::countTick);
    m.box->shDmxOutClicked();
    m.box->shInputsClicked();
    QCOMPARE(ticks.size(), 2); // the output window's read and the inputs' first cycle
    m.sim->faults().busyForReads(10);
    m.box->reload();
    QVERIFY(!m.box->dmxOutWindow);
    QVERIFY(m.box->inputsWindow);
    QCOMPARE(m.f.prompts.shown.size(), 0);
    QCOMPARE(ticks.size(), 2); // no countTick without a good output read
    QVERIFY(!m.box->ticker.paused);
    QVERIFY(m.o()->isConnected());
}

// Refusing the direction selection is graver than a failed read: the link is lost and every window
// closes, as on a disconnection.
void TestCtrlMonitor::failedSelectionInCycle()
{
    MonitorFixture m;
    m.box->shDmxOutClicked();
    m.box->shDmxInClicked();
    m.sim->faults().refuse(reqMonitor, 5);
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    m.box->reload();
    QCOMPARE(m.f.prompts.texts(), (QStringList { "Cannot establish monitoring!", "Not connected!" }));
    QCOMPARE(m.box->shownWindows, u16(0));
    // Only the presence of the close-all signal is required, since other clrMenu emissions may
    // come along with it.
    QVERIFY(clrMenus(menu).contains(0xFFFF));
    QVERIFY(!m.box->ticker.paused);
    QCOMPARE(openMonitorWindows(), 0);
}

// When the configuration cannot be read, opening must leave no trace: no window, no bit in the
// mask, the button usable and the ticker not started.
void TestCtrlMonitor::inputsWindowFailsToOpen()
{
    MonitorFixture m;
    m.sim->faults().refuse(reqRead8k, 5);
    m.box->shInputsClicked();
    QVERIFY(!m.box->inputsWindow);
    QCOMPARE(m.box->shownWindows, u16(0));
    QVERIFY(m.box->inputsButton->isEnabled());
    QVERIFY(!m.box->ticker.running);
    QCOMPARE(m.f.prompts.texts(), QStringList { "Cannot read inputs' configuration!" });
    QCOMPARE(openMonitorWindows(), 0);
}

void TestCtrlMonitor::destroyedWhileTicking()
{
    MonitorFixture m;
    m.box->shDmxOutClicked();
    m.box->shInputsClicked();
    QVERIFY(m.clock.waitBlocked());
    QVERIFY(m.box->ticker.isRunning());
    // Destroying the box waits for the ticker thread, and nobody would advance the clock during
    // that wait. The sleep must therefore be let go first, or reset() would hang.
    m.clock.release();
    m.box.reset(); // stops and joins the loop, closes the windows
    QCOMPARE(openMonitorWindows(), 0);
}

// A tick that lands while a send processes events between its blocks must
// not put monitoring requests into the transfer, nor close the window.
void TestCtrlMonitor::noMonitoringDuringSend()
{
    MonitorFixture m;
    m.box->shDmxOutClicked();
    QVERIFY(m.box->dmxOutWindow);
    const int before = m.sim->count(reqMonitor) + m.sim->count(reqMonitorRead);
    bool during = false;
    // A zero timer fires only when events are processed, and the test does not return to the event
    // loop before send_alldata. The lambda therefore runs inside the transfer, at the first point
    // where it handles events.
    QTimer::singleShot(0, m.box.get(), [&m, &during] {
        during = m.o()->linkHeld();
        m.box->reload();
    });
    m.o()->send_alldata();
    // Without this check the test could pass although reload never met a transfer in progress.
    QVERIFY(during);
    QCOMPARE(m.sim->count(reqMonitor) + m.sim->count(reqMonitorRead), before);
    // The transfer itself must still be complete, with all its blocks written.
    QCOMPARE(m.sim->count(reqWriteBlock), 39);
    QVERIFY(m.box->dmxOutWindow);
}

// Widgets need a QApplication, which this main creates before running the tests.
QTEST_MAIN(TestCtrlMonitor)
#include "tst_ctrl_monitor.moc"
