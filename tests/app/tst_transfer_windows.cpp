// No window of the program stays on screen after a controller transfer,
// however quickly the transfer ends, under each window manager of the
// desktops people run (openbox, metacity, mutter, kwin_x11, marco, xfwm4,
// icewm): the configuration read (after the question whether to discard a
// change), the send and the firmware verification, one after another and
// again, each answered in real message boxes as a person answers them,
// leave nothing on screen but the main window. A quick transfer shows no
// progress window at all; one that lasts shows it, with its label and
// value, on screen before it goes.
//
// The controller is the simulator over TCP on the loopback, with the
// protocol's waits on a virtual clock: a whole transfer is over in a few
// milliseconds, faster than a window manager takes to put a window up. A
// transfer lasts when the simulator shows each block done only at the
// seventh status poll: long on the virtual clock, still quick on the real
// one, so its window comes up and has to go again at once.
// Offscreen Qt maps nothing, so the test starts an X server and the window
// manager of its own and runs itself there as a child on the xcb platform.

#include "app/gui_class.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/zr733_controller_class.h"
#include "tests/link/link_fixture.h"
#include "tests/link/tcp_link_fixture.h"
#include "tests/link/upgrade_file_writer.h"
#include "tests/support/window_manager_run.h"
#include "tests/support/x_windows.h"
#include "visual/project/v_project.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QQueue>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <memory>

namespace {
// Set in the child's environment: the test program runs as the child.
const char childVariable[] = "ZR_TRANSFER_WINDOWS_CHILD";
// How long the window manager may take to answer, on a loaded machine.
const int answerMs = 20000;
// How long after an operation the screen is looked at: a window manager
// that puts up a window late does it within this time.
const int settleMs = 700;
// Rounds of read, send and verification, quick and lasting in turn.
const int rounds = 4;

#ifdef ZR_X_WINDOWS
// Real message boxes, each answered once the window manager shows it, as a
// person answers what they see: by a click on the button.
class AnsweringPrompt final : public Prompt
{
public:
    AnsweringPrompt() { setPrompt(this); }
    ~AnsweringPrompt() override { setPrompt(nullptr); }

    // A box takes a QMessageBox::StandardButton, a choice a button index;
    // with none queued, the box's default button.
    QQueue<int> answers;
    QStringList texts;
    QString upgradeFile;

    QMessageBox::StandardButton box(Kind kind, QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        QMessageBox mb(iconOf(kind), title, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            mb.setDefaultButton(defaultButton);
        QAbstractButton* chosen
            = answers.isEmpty() ? mb.defaultButton() : mb.button(QMessageBox::StandardButton(answers.dequeue()));
        if (!chosen)
            chosen = mb.buttons().value(0);
        return QMessageBox::StandardButton(run(mb, chosen));
    }

    int choice(Kind kind, QWidget* parent, const QString& title, const QString& text, const QStringList& buttons,
        int defaultButton, int) override
    {
        QMessageBox mb(iconOf(kind), title, text, QMessageBox::NoButton, parent);
        QList<QAbstractButton*> made;
        for (const QString& b : buttons)
            made << mb.addButton(b, QMessageBox::ActionRole);
        const int wanted = answers.isEmpty() ? defaultButton : answers.dequeue();
        run(mb, made.value(wanted));
        return int(made.indexOf(mb.clickedButton()));
    }

    QString openFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override
    {
        return upgradeFile;
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*) override
    {
        return QString();
    }
    int exec(QDialog*) override { return QDialog::Rejected; }
    void about(QWidget*, const QString&, const QString&) override { }
    void aboutQt(QWidget*, const QString&) override { }

private:
    static QMessageBox::Icon iconOf(Kind k)
    {
        switch (k) {
        case Information:
            return QMessageBox::Information;
        case Warning:
            return QMessageBox::Warning;
        case Critical:
            return QMessageBox::Critical;
        case Question:
            return QMessageBox::Question;
        }
        return QMessageBox::NoIcon;
    }

    int run(QMessageBox& mb, QAbstractButton* chosen)
    {
        texts << mb.text();
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, &mb, [&] {
            if (!mb.isVisible() || !xwin::shownByWindowManager(xcb_window_t(mb.winId())))
                return;
            look.stop();
            QTest::mouseClick(chosen, Qt::LeftButton);
        });
        look.start();
        return mb.exec();
    }
};

// The windows of this program the window manager shows, but the main
// window: each described, with what the program thinks of it.
QString strayWindows(const QWidget* main)
{
    QStringList stray;
    for (quint32 id : xwin::viewableClients()) {
        if (id == main->winId())
            continue;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->windowHandle() || w->windowHandle()->winId() != id)
                continue;
            stray << xwin::describe(id) + QStringLiteral(": a ") + QString::fromLatin1(w->metaObject()->className())
                    + (w->isVisible() ? QStringLiteral(" the program shows") : QStringLiteral(" the program hid"));
        }
    }
    return stray.join(QLatin1Char('\n'));
}

// What the progress window showed when it came up, and whether the window
// manager had put it on screen when it went.
class ProgressShows : public QObject
{
public:
    ProgressShows() { qApp->installEventFilter(this); }
    ~ProgressShows() override { qApp->removeEventFilter(this); }
    QStringList shown;
    QStringList withdrawn;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* d = qobject_cast<QProgressDialog*>(o);
        if (!d || (e->type() != QEvent::Show && e->type() != QEvent::Hide))
            return false;
        if (e->type() == QEvent::Show) {
            const QProgressBar* bar = d->findChild<QProgressBar*>();
            shown << d->labelText() + QStringLiteral(" at ") + QString::number(bar ? bar->value() : -1);
        } else {
            // Exposed: the window manager had mapped it (Qt unmapped it just
            // now; the window manager may have answered that already).
            withdrawn << (d->windowHandle()->isExposed() ? QStringLiteral("after the window manager showed it")
                                                         : QStringLiteral("before the window manager showed it"));
        }
        return false;
    }
};

// The program's windows Qt holds shown, but the main window.
QStringList shownWidgets(const QWidget* main)
{
    QStringList shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != main && w->isVisible())
            shown << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->windowTitle();
    return shown;
}
#endif
} // namespace

// Starts the X server and a window manager, and the child under them.
// Declared before the child's class: the build registers the functions of
// the first private slots it finds, each as a test of its own.
class TestTransferWindows : public QObject
{
    Q_OBJECT
private slots:
    void underOpenbox() { runUnder(desktopManagers::openbox); }
    void underMetacity() { runUnder(desktopManagers::metacity); }
    void underMutter() { runUnder(desktopManagers::mutter); }
    void underKwin() { runUnder(desktopManagers::kwin); }
    void underMarco() { runUnder(desktopManagers::marco); }
    void underXfwm4() { runUnder(desktopManagers::xfwm4); }
    void underIcewm() { runUnder(desktopManagers::icewm); }

private:
    void runUnder(const WindowManagerRun& run)
    {
#ifndef ZR_X_WINDOWS
        Q_UNUSED(run);
        QSKIP("built without xcb: the windows a window manager shows are not checked");
#else
        const QString failure = runChildUnderWindowManager(run, childVariable);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
#endif
    }
};

// Runs under the X server and window manager the test started.
class TransferChild : public QObject
{
    Q_OBJECT
private slots:
    void quickTransfersLeaveNoWindow();
};

void TransferChild::quickTransfersLeaveNoWindow()
{
#ifdef ZR_X_WINDOWS
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // KWin and mutter take seconds to start on a busy machine.
    QTRY_VERIFY_WITH_TIMEOUT(xwin::windowManagerRunning(), 3 * answerMs);

    TcpLinkFixture net(serials::a);
    QVERIFY(net.listening());
    // The real progress window and real boxes: the scripted ones show none.
    setProgressWindowMaker(nullptr);
    AnsweringPrompt boxes;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    boxes.upgradeFile = dir.filePath(QStringLiteral("firmware.upg"));
    QVERIFY(UpgradeFileWriter::everyBlock().save(boxes.upgradeFile));

    vis_project = new v_project;
    zr733_controller_class* c = net.object();
    auto w = std::make_unique<gui_class>(c, nullptr);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QTRY_VERIFY_WITH_TIMEOUT(xwin::shownByWindowManager(xcb_window_t(w->winId())), answerMs);
    QTest::mouseClick(w->rightPanel->connectButton, Qt::LeftButton);
    QVERIFY(c->isConnected());

    // After each operation, once its last box is answered: nothing of the
    // program on screen but the main window, now and a moment later.
    const auto nothingLeft = [&](const char* operation, int round) {
        const QString what = QStringLiteral("%1, round %2: ").arg(QLatin1String(operation)).arg(round + 1);
        if (!shownWidgets(w.get()).isEmpty())
            return what + QStringLiteral("still shown: ") + shownWidgets(w.get()).join(QStringLiteral(", "));
        QTest::qWait(settleMs);
        const QString stray = strayWindows(w.get());
        return stray.isEmpty() ? QString() : what + QStringLiteral("left on screen:\n") + stray;
    };

    // The progress window of a transfer: none when it was quick; when it
    // lasted, up once with its label and the blocks done so far, and on
    // screen before it went.
    ProgressShows progress;
    const auto progressAsWanted = [&](const char* operation, int round, bool lasting, const QString& label) {
        const QString what = QStringLiteral("%1, round %2: ").arg(QLatin1String(operation)).arg(round + 1);
        const QString said = what + QStringLiteral("shown ") + progress.shown.join(QStringLiteral(", "))
            + QStringLiteral("; withdrawn ") + progress.withdrawn.join(QStringLiteral(", "));
        bool right = progress.shown.size() == (lasting ? 1 : 0) && progress.withdrawn.size() == progress.shown.size();
        if (right && lasting) {
            const QString at = progress.shown[0];
            right = at.startsWith(label + QStringLiteral(" at ")) && at.mid(label.size() + 4).toInt() > 0
                && progress.withdrawn[0] == QLatin1String("after the window manager showed it");
        }
        progress.shown.clear();
        progress.withdrawn.clear();
        return right ? QString() : said;
    };

    for (int round = 0; round < rounds; ++round) {
        const bool lasting = round % 2 == 1;
        net.locked([&] {
            net.sim->faults().clear();
            if (lasting)
                net.sim->faults().delaySet(stDone, 7);
        });

        // A changed configuration: the read asks first.
        c->confData[0x10000] ^= 0x55;
        boxes.texts.clear();
        boxes.answers.enqueue(QMessageBox::Discard);
        QTest::mouseClick(w->rightPanel->readConfButton, Qt::LeftButton);
        QVERIFY2(boxes.texts.contains(QStringLiteral("Configuration reading\nsuccessful!")),
            qPrintable(boxes.texts.join(QStringLiteral(" | "))));
        QString left = nothingLeft("read", round);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        left = progressAsWanted("read", round, lasting, QStringLiteral("Reading configuration..."));
        QVERIFY2(left.isEmpty(), qPrintable(left));

        boxes.texts.clear();
        QTest::mouseClick(w->rightPanel->sendConfButton, Qt::LeftButton);
        QVERIFY2(boxes.texts.contains(QStringLiteral("Config and data writing\n     successful!")),
            qPrintable(boxes.texts.join(QStringLiteral(" | "))));
        QVERIFY(c->isConnected());
        left = nothingLeft("send", round);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        left = progressAsWanted("send", round, lasting, QStringLiteral("Sending configuration and data..."));
        QVERIFY2(left.isEmpty(), qPrintable(left));

        // The simulator's flash differs from the file: the question on the
        // first difference, left with "Exit".
        net.locked([&] { net.sim->faults().clear(); });
        boxes.texts.clear();
        boxes.answers.enqueue(1);
        w->verifyAction->trigger();
        QVERIFY2(boxes.texts.contains(QStringLiteral("Verification failed!")),
            qPrintable(boxes.texts.join(QStringLiteral(" | "))));
        QVERIFY(c->isConnected());
        left = nothingLeft("verification", round);
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }
    w.reset();
    delete vis_project;
    vis_project = nullptr;
#else
    QFAIL("built without xcb");
#endif
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(childVariable)) {
        TransferChild child;
        return QTest::qExec(&child, argc, argv);
    }
    TestTransferWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_transfer_windows.moc"
