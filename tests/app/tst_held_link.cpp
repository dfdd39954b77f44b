// While an operation holds the controller out of its show (a firmware
// verification in the loader, the inputs' configuration read in transfer
// mode), the boxes it shows run loops of their own in which the monitoring
// ticker, the clock and the link check go on: none of them may send the
// controller anything then. Driven through the shown main window's menus by
// keys, against the simulator, with the monitoring clock moving inside every
// box; afterwards the controller runs its show again and the panel says so.

#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "sim/sim_firmware.h"
#include "tests/link/upgrade_file_writer.h"
#include "window_bench.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The mode the simulated controller is in, as its status word tells.
QString simMode(SimController* sim)
{
    const quint32 status = sim->status();
    if (status & stLoader)
        return QStringLiteral("loader");
    if (status & stTransferMode)
        return QStringLiteral("transfer");
    if (status & stLiveMode)
        return QStringLiteral("live");
    return QStringLiteral("normal");
}

// Opens a menu of the main window by its Alt key and takes an entry by its
// underlined letter, as a person does.
void pick(gui_class* w, Qt::Key menu, Qt::Key entry)
{
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, menu, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    QVERIFY(popup);
    QTest::keyClick(popup, entry);
}

// One turn of a box's own event loop: a monitoring tick, then the main
// window's one-second clock and link check. Returns the ticks given.
int turnInsideBox(WindowBench& b)
{
    const int ticks = tickInsideBox(b.clock, *b.box());
    b.w->timerTimeUpdate();
    return ticks;
}

// What happened while each box was open.
struct BoxWatch
{
    explicit BoxWatch(WindowBench& b)
        : prompts(b.link.prompts)
    {
        b.link.prompts.whileOpen = [this, &b](const FakePrompt::Shown& shown) {
            texts << shown.text;
            modes << simMode(b.sim);
            const qsizetype from = b.sim->requests.size();
            for (int turn = 0; turn < 3; ++turn)
                ticks += turnInsideBox(b);
            QList<int> codes;
            for (qsizetype i = from; i < b.sim->requests.size(); ++i)
                codes << b.sim->requests[i].code;
            requests << codes;
            windows << b.box()->shownWindows;
        };
    }
    ~BoxWatch() { prompts.whileOpen = nullptr; }
    // Every box shown, those shown inside another's loop included.
    QStringList boxes() const
    {
        QStringList shown;
        for (const FakePrompt::Shown& s : prompts.shown)
            if (s.kind != QLatin1String("open"))
                shown << s.text;
        return shown;
    }

    FakePrompt& prompts;
    QStringList texts; // the boxes whose loops ran
    QStringList modes; // the controller's, as the box opened
    QList<QList<int>> requests; // the codes that reached the controller meanwhile
    QList<u16> windows; // the monitoring windows open as the box closed
    int ticks = 0;
};

// The Views menu's letter for each monitoring window.
Qt::Key viewKey(u16 flag)
{
    switch (flag) {
    case shInputs:
        return Qt::Key_I;
    case shStates:
        return Qt::Key_S;
    case shDmxOut:
        return Qt::Key_D;
    default:
        return Qt::Key_X;
    }
}

void openWindow(WindowBench& b, u16 flag)
{
    pick(b.w, Qt::Key_V, viewKey(flag));
    QCOMPARE(b.box()->shownWindows, flag);
    WindowBench::settle();
}
} // namespace

class TestHeldLink : public QObject
{
    Q_OBJECT
private slots:
    void verificationWithWindowOpen_data();
    void verificationWithWindowOpen();
    void inputConfigReadFails_data();
    void inputConfigReadFails();
};

void TestHeldLink::verificationWithWindowOpen_data()
{
    QTest::addColumn<u16>("window");
    QTest::addColumn<bool>("differs");
    const QList<QPair<const char*, u16>> windows {
        { "inputs", shInputs },
        { "internal states", shStates },
        { "DMX output", shDmxOut },
        { "DMX input", shDmxIn },
    };
    for (const auto& [name, flag] : windows) {
        QTest::addRow("%s, same flash", name) << flag << false;
        QTest::addRow("%s, one byte differs", name) << flag << true;
    }
}

// The result box (and the question about a difference) open while the
// controller is in its loader: the window's ticks, the clock and the link
// check skip their turns, the window stays, and the controller is taken out
// of its loader at the end.
void TestHeldLink::verificationWithWindowOpen()
{
    QFETCH(u16, window);
    QFETCH(bool, differs);
    WindowBench b;
    b.w->clockTimer->stop(); // its turns come inside the boxes
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fw.upg"));
    const UpgradeFileWriter file = UpgradeFileWriter::everyBlock();
    file.save(path);
    for (int i = 0; i < fw::blockCount; ++i)
        b.sim->firmware().setBlock(i, file.images[size_t(i)]);
    if (differs) {
        QByteArray block = file.images[0];
        block[0x10] = char(~block[0x10]);
        b.sim->firmware().setBlock(0, block);
    }
    openWindow(b, window);
    if (QTest::currentTestFailed())
        return;
    b.link.prompts.clear();
    b.link.prompts.answers << path;
    if (differs)
        b.link.prompts.answers << 0; // "Ignore"
    BoxWatch watch(b);

    pick(b.w, Qt::Key_U, Qt::Key_V);
    if (QTest::currentTestFailed())
        return;

    const QStringList boxes = differs
        ? QStringList { "Verification error: block 0\naddress 0x10", "Verification failed!" }
        : QStringList { "Verification successful!" };
    QCOMPARE(watch.boxes(), boxes);
    QCOMPARE(watch.texts, boxes);
    QVERIFY(watch.ticks > 0);
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(watch.modes[i], QStringLiteral("loader"));
        QCOMPARE(watch.requests[i], QList<int> {});
        QCOMPARE(watch.windows[i], window);
    }
    QCOMPARE(b.sim->firmware().readBack, (QList<int> { 0, 1, 2, 3, 4 }));
    QCOMPARE(simMode(b.sim), QStringLiteral("normal"));
    QVERIFY(!b.sim->restartPending());
    QVERIFY(b.link.object()->isConnected());
    QCOMPARE(b.link.object()->workingMode, int(wmNormal));
    QCOMPARE(b.w->rightPanel->statusLabel->text(), QStringLiteral("Connected"));
}

void TestHeldLink::inputConfigReadFails_data()
{
    QTest::addColumn<u16>("window");
    QTest::newRow("DMX output") << u16(shDmxOut);
    QTest::newRow("DMX input") << u16(shDmxIn);
    QTest::newRow("internal states") << u16(shStates);
}

// View Inputs reads the inputs' configuration in transfer mode; the block
// arrives damaged and "Reading error!" is shown with the controller still in
// transfer mode: the window already open skips its ticks, and once the box is
// closed the read takes the controller back to normal mode as it drops the
// link, which the panel shows.
void TestHeldLink::inputConfigReadFails()
{
    QFETCH(u16, window);
    WindowBench b;
    b.w->clockTimer->stop();
    b.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(b.w));
    openWindow(b, window);
    if (QTest::currentTestFailed())
        return;
    b.link.prompts.clear();
    b.sim->faults().spoilBulkIn(SimFaults::BulkInFault::WrongChecksum);
    BoxWatch watch(b);

    pick(b.w, Qt::Key_V, Qt::Key_I);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(watch.boxes(), QStringList { "Reading error!" });
    QCOMPARE(watch.texts, QStringList { "Reading error!" });
    QVERIFY(watch.ticks > 0);
    QCOMPARE(watch.modes[0], QStringLiteral("transfer"));
    QCOMPARE(watch.requests[0], QList<int> {});
    QCOMPARE(watch.windows[0], window);
    QCOMPARE(simMode(b.sim), QStringLiteral("normal"));
    QVERIFY(!b.link.object()->isConnected());
    QCOMPARE(b.w->rightPanel->statusLabel->text(), QStringLiteral("Disconnected"));
    QCOMPARE(b.box()->shownWindows, u16(0));
    QVERIFY(!b.w->viewInputsAction->isChecked());
    QCOMPARE(WindowBench::openMonitorWindows(), 0);
}

QTEST_MAIN(TestHeldLink)
#include "tst_held_link.moc"
