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
// Through a lasting read, under each of them, the progress window stays
// above the main window when the person clicks the main window, and comes
// back above it when the main window is minimised and brought back as a
// task bar does; the pointer shows the program busy meanwhile. Through a
// lasting send, with a monitoring window and the visualisation window
// open, the progress window offers nothing that looks like cancelling (no
// close, minimise or maximise, where the window manager lets a window say
// so), is wide enough for its whole title beside the title bar's buttons,
// stays above the program's windows when the person clicks the
// visualisation window's title bar or the monitoring window's, and stays
// up when a close is asked for it; the send reports its end. Through a
// lasting read with the same windows open, the progress window stays
// above all of them after clicks into the main and the monitoring window,
// and comes back at once, above them, when the window manager is asked to
// minimise or shade it; the read's box comes above every window of the program holding the
// keyboard, and nothing is left minimised or on screen after. After a
// send's box, while the controller restarts and the program reconnects,
// the main window is painted again where the box stood within 100 ms of
// its going, as the person sees the screen, under the busy pointer.
//
// The controller is the simulator over TCP on the loopback, with the
// protocol's waits on a virtual clock: a whole transfer is over in a few
// milliseconds, faster than a window manager takes to put a window up. A
// transfer lasts when the simulator shows each block done only at the
// seventh status poll: long on the virtual clock, still quick on the real
// one, so its window comes up and has to go again at once. A transfer or a
// restart lasts on the real clock too when the simulator answers late.
// Offscreen Qt maps nothing, so the test starts an X server and the window
// manager of its own and runs itself there as a child on the xcb platform.

#include "app/gui_class.h"
#include "link/monitor/ctrl_monitor.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/zr733_controller_class.h"
#include "tests/link/link_fixture.h"
#include "tests/link/tcp_link_fixture.h"
#include "tests/link/upgrade_file_writer.h"
#include "tests/support/window_manager_run.h"
#include "tests/support/x_stacking.h"
#include "tests/visual/light_bench.h"
#include "visual/project/v_project.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QQueue>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <functional>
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
// How late the simulator answers through a lasting read: a block then
// takes about three answers.
const int heldAnswerMs = 100;
// How late it answers through a restart: the restart and the reconnection
// then last about a second, as with a controller on USB.
const int restartAnswerMs = 25;
// How soon the main window is painted again where a box stood.
const int repaintMs = 100;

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
    // Called with each box once it is on screen, just before it is answered.
    std::function<void(QMessageBox&)> beforeAnswer;
    // The boxes the window manager did not show, with what stood on screen.
    QStringList unshown;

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
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&, QString*, const SaveSuffix&) override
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

    static QString unshownBox(QMessageBox& mb, const QAbstractButton* button)
    {
        const xcb_window_t id = xcb_window_t(mb.winId());
        QStringList onScreen;
        for (quint32 client : xwin::viewableClients())
            onScreen << xwin::describe(client);
        return QStringLiteral("the box \"%1\" was not shown whole in %2 ms (%3, its frame %4; Qt %5 it at %6x%7, its "
                              "button %8x%9); on screen: %10")
            .arg(mb.text())
            .arg(answerMs)
            .arg(xwin::describe(id))
            .arg(xwin::viewable(xwin::topLevelOf(id)) ? QStringLiteral("viewable") : QStringLiteral("not viewable"))
            .arg(mb.isVisible() ? QStringLiteral("shows") : QStringLiteral("hid"))
            .arg(mb.width())
            .arg(mb.height())
            .arg(button->width())
            .arg(button->height())
            .arg(onScreen.join(QStringLiteral("; ")));
    }

    int run(QMessageBox& mb, QAbstractButton* chosen)
    {
        texts << mb.text();
        QTimer look;
        look.setInterval(20);
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&look, &QTimer::timeout, &mb, [&] {
            // On a loaded machine the window manager may show the box before
            // it has its size (its buttons squeezed to nothing, a click would
            // miss) or its place (KWin's frame still a pixel at the corner).
            const xcb_window_t id = xcb_window_t(mb.winId());
            if (!mb.isVisible() || !xwin::shownByWindowManager(id) || chosen->height() == 0
                || !xwin::screenRect(xwin::topLevelOf(id)).contains(xwin::screenRect(id))) {
                if (waited.elapsed() < answerMs)
                    return;
                // Answered all the same, so that the test goes on to say so.
                unshown << unshownBox(mb, chosen);
            }
            look.stop();
            if (beforeAnswer)
                beforeAnswer(mb);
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

// The main window against the simulator over TCP, shown under the window
// manager and connected, with real boxes and the real progress window.
struct TransferBench
{
    TransferBench()
        : net(serials::a)
    {
        // The real progress window: the scripted prompts' shows none.
        setProgressWindowMaker(nullptr);
    }
    ~TransferBench()
    {
        w.reset();
        delete vis_project;
        vis_project = nullptr;
    }
    TransferBench(const TransferBench&) = delete;
    TransferBench& operator=(const TransferBench&) = delete;

    // Fails the test when the window or the link does not come up.
    void start()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        // KWin and mutter take seconds to start on a busy machine.
        QTRY_VERIFY_WITH_TIMEOUT(xwin::windowManagerRunning(), 3 * answerMs);
        QVERIFY(net.listening());
        vis_project = new v_project;
        c = net.object();
        w = std::make_unique<gui_class>(c, nullptr);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get(), answerMs));
        QTRY_VERIFY_WITH_TIMEOUT(xwin::shownByWindowManager(xwin::idOf(w.get())), answerMs);
        QTest::mouseClick(w->rightPanel->connectButton, Qt::LeftButton);
        QVERIFY(c->isConnected());
    }

    // Started, with a monitoring window and the visualisation window open;
    // false (the test failed) when one does not come up.
    bool startWithToolWindows()
    {
        start();
        if (!QTest::currentTestFailed())
            openMonitorAndVisualisation();
        return !QTest::currentTestFailed();
    }
    // The main, the visualisation and the monitoring window.
    QList<const QWidget*> programWindows() const { return { w.get(), vis, monitor }; }
    QWidget* monitor = nullptr;
    QWidget* vis = nullptr;

    // A monitoring window and the visualisation window open, the main
    // window in front again as the person goes back to it; fails the test
    // when one does not come up.
    void openMonitorAndVisualisation()
    {
        w->viewInputsAction->trigger();
        monitor = w->ctrlMonitor->inputsWindow;
        QVERIFY(monitor);
        QTRY_VERIFY_WITH_TIMEOUT(xwin::shownByWindowManager(xwin::idOf(monitor)), answerMs);
        loadProjectText(*vis_project, rgbProject());
        QVERIFY(vis_project->checkComplete());
        w->visModeAction->trigger();
        vis = qobject_cast<QWidget*>(vis_project->visWindow.data());
        QVERIFY(vis);
        QTRY_VERIFY_WITH_TIMEOUT(xwin::shownByWindowManager(xwin::idOf(vis)), answerMs);
        // Asked again where the window manager, still busy with the
        // visualisation window it has just put up, raised or activated that
        // one after it: a transfer's window belongs to the active window.
        const auto mainInFront = [&] {
            if (xwin::standsAbove({ vis }, { w.get() }).isEmpty() && xwin::activeWindow() == xwin::idOf(w.get())
                && QApplication::activeWindow() == w.get())
                return true;
            xwin::activate(w.get());
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(mainInFront(), answerMs);
    }

    // Holds the next transfer back: long on the virtual clock, and each
    // block late on the real one, until `release()`.
    void holdTransfer()
    {
        net.locked([&] { net.sim->faults().delaySet(stDone, 7); });
        answerLate(heldAnswerMs);
    }
    void release()
    {
        net.locked([&] { net.sim->faults().clear(); });
        answerLate(0);
    }

    // From now on every answer of the simulator leaves `ms` late (0: at once).
    void answerLate(int ms)
    {
        net.locked([&] {
            SimTcpFaults& f = net.server->server()->faults();
            f.answerDelayMs = ms;
            f.delayedAnswers = ms > 0 ? -1 : 0;
        });
    }

    TcpLinkFixture net;
    AnsweringPrompt boxes;
    zr733_controller_class* c = nullptr;
    std::unique_ptr<gui_class> w;
};

// The pointer the program shows over its windows now.
QString pointerNow()
{
    const QCursor* over = QGuiApplication::overrideCursor();
    if (!over)
        return QStringLiteral("the usual pointer");
    return over->shape() == Qt::WaitCursor ? QStringLiteral("busy") : QStringLiteral("pointer %1").arg(over->shape());
}

// Looks at a transfer's progress window: once it is shown, `step()` runs
// every 20 ms in the events the transfer lets through, and `hidden()`
// hears of the window hidden.
class ProgressLook : public QObject
{
public:
    ProgressLook()
    {
        qApp->installEventFilter(this);
        connect(&look, &QTimer::timeout, this, [this] { step(); });
    }
    ~ProgressLook() override { qApp->removeEventFilter(this); }

protected:
    virtual void step() = 0;
    // `spontaneous`: the window manager hid it (minimised it).
    virtual void hidden(bool spontaneous) = 0;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* d = qobject_cast<QProgressDialog*>(o);
        if (!d)
            return false;
        if (e->type() == QEvent::Show && !dialog) {
            dialog = d;
            since.start();
            look.start(20);
        } else if (e->type() == QEvent::Hide && d == dialog) {
            hidden(e->spontaneous());
        }
        return false;
    }

    QPointer<QProgressDialog> dialog;
    QTimer look;
    QElapsedTimer since;
};

// Through a lasting transfer, in the events the transfer lets through: once
// the progress window is up and above the main window, a click on the main
// window (on the panel's heading, which does nothing) and, after it, the
// main window minimised and brought back as a task bar does; where the
// progress window stands after each. `release` lets the transfer go on at
// its pace once all is seen.
class ProgressWatch : public ProgressLook
{
public:
    ProgressWatch(gui_class* main, std::function<void()> release)
        : main(main)
        , release(std::move(release))
    {
    }

    // What stood wrong after the click and after the return; empty: the
    // progress window above the main window, shown.
    QString afterClick = QStringLiteral("not seen");
    QString afterReturn = QStringLiteral("not seen");
    // The pointer the program showed when the person clicked.
    QString pointer;
    // A step that did not come, or the transfer ended before all was seen.
    QString fault;

protected:
    void hidden(bool spontaneous) override
    {
        if (!spontaneous && stage != Stage::Seen)
            fail(QStringLiteral("the transfer ended before all was seen: ") + stageName());
    }

private:
    enum class Stage { Up, Clicked, Minimised, Back, Seen };

    QString above() const
    {
        const QString wrong = xwin::standsAbove({ main }, { dialog.data() });
        return wrong.isEmpty() ? wrong : QStringLiteral("the progress window: ") + wrong;
    }
    QString stageName() const
    {
        switch (stage) {
        case Stage::Up:
            return QStringLiteral("waiting for the progress window");
        case Stage::Clicked:
            return QStringLiteral("after the click");
        case Stage::Minimised:
            return QStringLiteral("waiting for the minimise");
        case Stage::Back:
            return QStringLiteral("waiting for the main window back");
        case Stage::Seen:
            break;
        }
        return QString();
    }
    bool late() const { return since.elapsed() > answerMs; }
    void next(Stage s)
    {
        stage = s;
        since.start();
        settled.invalidate();
    }
    void finish()
    {
        stage = Stage::Seen;
        look.stop();
        release();
    }
    void fail(const QString& why)
    {
        fault = why;
        finish();
    }

    void step() override
    {
        if (!dialog) {
            fail(QStringLiteral("the progress window went away"));
            return;
        }
        switch (stage) {
        case Stage::Up: {
            if (!above().isEmpty()) {
                if (late())
                    fail(QStringLiteral("the progress window never stood above the main window: ") + above());
                return;
            }
            const QPoint at = xwin::uncoveredPoint(main->rightPanel->controllerLabel);
            if (at.x() < 0) {
                fail(QStringLiteral("the panel's heading is covered"));
                return;
            }
            pointer = pointerNow();
            xwin::click(at);
            next(Stage::Clicked);
            return;
        }
        case Stage::Clicked:
            // The window manager raises at once; what it does stands then.
            if (since.elapsed() < settleMs)
                return;
            afterClick = above();
            xwin::minimise(main);
            next(Stage::Minimised);
            return;
        case Stage::Minimised:
            if (!xwin::iconic(main)) {
                if (late())
                    fail(QStringLiteral("the main window was not minimised"));
                return;
            }
            xwin::activate(main);
            next(Stage::Back);
            return;
        case Stage::Back:
            if (!xwin::shown(xwin::idOf(main)) || !above().isEmpty()) {
                settled.invalidate();
                if (late()) {
                    afterReturn = xwin::shown(xwin::idOf(main)) ? above() : QStringLiteral("the main window not back");
                    finish();
                }
                return;
            }
            if (!settled.isValid())
                settled.start();
            if (settled.elapsed() < settleMs)
                return;
            afterReturn = above();
            finish();
            return;
        case Stage::Seen:
            return;
        }
    }

    gui_class* main;
    std::function<void()> release;
    QElapsedTimer settled;
    Stage stage = Stage::Up;
};

// Steps taken in the events a lasting transfer lets through, one after
// another, once its progress window is up: each step is asked again until
// it says it is done; one that is not done within the window manager's
// time fails the watch. `release` lets the transfer go on at its pace once
// all steps are done or one failed.
class TransferSteps : public ProgressLook
{
public:
    // Done: true; still waiting: false. `fault` set: the watch ends.
    using Step = std::function<bool(QProgressDialog*)>;

    TransferSteps(QList<Step> steps, std::function<void()> release)
        : steps(std::move(steps))
        , release(std::move(release))
    {
    }

    // A step that failed or did not come, or the transfer ended first.
    QString fault;
    // Set by a step to fail the watch.
    QString stepFault;
    // The steps done.
    int done = 0;

protected:
    // Only the program hiding it ends the transfer: one the window manager
    // hid is for the steps to see.
    void hidden(bool spontaneous) override
    {
        if (!finished && !spontaneous)
            fail(QStringLiteral("the progress window went at step %1 of %2").arg(done + 1).arg(steps.size()));
    }

private:
    void fail(const QString& why)
    {
        fault = why;
        finish();
    }
    void finish()
    {
        finished = true;
        look.stop();
        release();
    }
    void step() override
    {
        if (finished)
            return;
        if (!dialog) {
            fail(QStringLiteral("the progress window went away"));
            return;
        }
        if (steps[done](dialog)) {
            since.start();
            if (++done == steps.size())
                finish();
        } else if (!stepFault.isEmpty()) {
            fail(QStringLiteral("step %1: ").arg(done + 1) + stepFault);
        } else if (since.elapsed() > answerMs) {
            fail(QStringLiteral("step %1 did not come in %2 ms").arg(done + 1).arg(answerMs));
        }
    }

    QList<Step> steps;
    std::function<void()> release;
    bool finished = false;
};

// The names of the atoms `property` of `window` holds, without `prefix`.
QStringList atomNames(xcb_window_t window, const char* property, const QString& prefix)
{
    QStringList names;
    xcb_connection_t* c = xwin::connection();
    for (quint32 a : xwin::valuesIn(window, xwin::atom(property))) {
        xcb_get_atom_name_reply_t* name = xcb_get_atom_name_reply(c, xcb_get_atom_name(c, a), nullptr);
        if (name)
            names << QString::fromLatin1(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name))
                         .remove(prefix);
        std::free(name);
    }
    names.sort();
    return names;
}

// The name the running window manager gives itself.
QString windowManagerName()
{
    const xcb_window_t check = xwin::valuesIn(xwin::rootWindow(), xwin::atom("_NET_SUPPORTING_WM_CHECK")).value(0);
    return xwin::textIn(check, xwin::atom("_NET_WM_NAME"));
}

// What the window manager and the window's own hints offer of closing,
// minimising and maximising `window`; empty: nothing. Openbox lets no hint
// take away closing and minimising, and xfwm4 none take away closing (a
// close request does nothing there): of those only what the hints ask
// counts.
QStringList cancelLikeOffers(xcb_window_t window)
{
    QStringList offers;
    const QString manager = windowManagerName();
    QStringList kept;
    if (manager == QLatin1String("Openbox"))
        kept = QStringList { QStringLiteral("CLOSE"), QStringLiteral("MINIMIZE") };
    else if (manager == QLatin1String("Xfwm4"))
        kept = QStringList { QStringLiteral("CLOSE") };
    const QStringList allowed = atomNames(window, "_NET_WM_ALLOWED_ACTIONS", QStringLiteral("_NET_WM_ACTION_"));
    for (const char* action : { "CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT" })
        if (allowed.contains(QLatin1String(action)) && !kept.contains(QLatin1String(action)))
            offers << manager + QStringLiteral(" allows ") + QLatin1String(action);
    // The Motif hints: flags, functions, decorations. Without the functions
    // flag the window manager may offer every function.
    const QList<quint32> motif = xwin::valuesIn(window, xwin::atom("_MOTIF_WM_HINTS"));
    const quint32 functionsGiven = 1, all = 1, minimise = 8, maximise = 16, close = 32;
    if (!(motif.value(0) & functionsGiven))
        offers << QStringLiteral("the Motif hints leave every function to the window manager");
    else if (motif.value(1) & (all | minimise | maximise | close))
        offers << QStringLiteral("the Motif hints offer functions 0x%1").arg(motif.value(1), 0, 16);
    return offers;
}

// Empty when the frame of `window` has room for its whole title, as the
// window manager shows it (KWin adds " <2>" to a title another window
// bears), in the bold title font, beside six title-bar buttons as wide as
// the title bar is high, and the window cannot be made narrower than that;
// otherwise what falls short.
QString titleRoom(const QWidget* window)
{
    const xcb_window_t id = xwin::idOf(window);
    QString shown = xwin::textIn(id, xwin::atom("_NET_WM_VISIBLE_NAME"));
    if (shown.isEmpty())
        shown = xwin::textIn(id, xwin::atom("_NET_WM_NAME"));
    const QRect frame = xwin::screenRect(xwin::topLevelOf(id));
    const QRect client = xwin::screenRect(id);
    const int titleBar = client.top() - frame.top();
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(shown) + 6 * titleBar;
    // WM_NORMAL_HINTS: flags, then x, y, width, height, min width.
    const QList<quint32> hints = xwin::valuesIn(id, XCB_ATOM_WM_NORMAL_HINTS);
    const quint32 minSizeGiven = 16;
    const int narrowest = (hints.value(0) & minSizeGiven) ? int(hints.value(5)) + frame.width() - client.width() : 0;
    if (frame.width() >= needed && narrowest >= needed)
        return QString();
    return QStringLiteral("the title \"%1\" needs a frame %2 wide (title bar %3 high); the frame is %4 wide and "
                          "can be made %5 wide")
        .arg(shown)
        .arg(needed)
        .arg(titleBar)
        .arg(frame.width())
        .arg(narrowest);
}

// A point on the title bar of `window` that no other window covers, away
// from its ends (where the title bar's buttons stand); (-1, -1): none.
QPoint titleBarPoint(const QWidget* window)
{
    const xcb_window_t id = xwin::idOf(window);
    const QRect frame = xwin::screenRect(xwin::topLevelOf(id));
    const QRect client = xwin::screenRect(id);
    const int ends = qMin(150, frame.width() / 3);
    QRegion free(QRect(frame.left() + ends, frame.top(), frame.width() - 2 * ends, client.top() - frame.top()));
    const QList<quint32> order = xwin::stacking();
    for (qsizetype i = order.indexOf(id) + 1; i > 0 && i < order.size(); ++i)
        free -= xwin::screenRect(xwin::topLevelOf(order[i]));
    QRect best;
    for (const QRect& r : free)
        if (r.width() * r.height() > best.width() * best.height())
            best = r;
    return best.isEmpty() ? QPoint(-1, -1) : best.center();
}

// The screen's pixels in `area` (root coordinates), as the person sees
// them, read over `c`; null when they could not be read, and `why` says
// what the server answered.
QImage screenPixels(xcb_connection_t* c, const QRect& area, QString* why = nullptr)
{
    const auto fail = [&](const QString& what) {
        if (why)
            *why = QStringLiteral("area %1,%2 %3x%4: ").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height())
                + what;
        return QImage();
    };
    if (area.isEmpty())
        return fail(QStringLiteral("empty"));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_generic_error_t* error = nullptr;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, qint16(area.x()), qint16(area.y()), quint16(area.width()),
            quint16(area.height()), ~0u),
        &error);
    if (!reply) {
        const int code = error ? error->error_code : -1;
        std::free(error);
        return fail(QStringLiteral("X error %1").arg(code));
    }
    QImage image;
    if (reply->depth == 24 && xcb_get_image_data_length(reply) == area.width() * area.height() * 4)
        image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32)
                    .copy();
    else
        fail(QStringLiteral("depth %1, %2 bytes").arg(reply->depth).arg(xcb_get_image_data_length(reply)));
    std::free(reply);
    return image;
}

// In how many of a thousand pixels two pictures of one area differ.
int differingPerMille(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1000;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                ++differing;
    return int(differing * 1000 / (qint64(a.width()) * a.height()));
}

// On a connection of its own, since the program's thread may not answer:
// waits until the frame of a box has gone from the screen, notes when, and
// `afterMs` later takes the pixels where it stood.
class UncoveredLook : public QThread
{
public:
    UncoveredLook(xcb_window_t frame, const QRect& area, int afterMs)
        : frame(frame)
        , area(area)
        , afterMs(afterMs)
    {
    }
    ~UncoveredLook() override { wait(); }

    // Set once the frame is gone.
    std::atomic<bool> gone { false };
    std::chrono::steady_clock::time_point goneAt;
    // Read once the thread has ended.
    QImage pixels;
    QString fault;

protected:
    void run() override
    {
        xcb_connection_t* c = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c)) {
            fault = QStringLiteral("no connection to the X server of its own");
            xcb_disconnect(c);
            return;
        }
        QElapsedTimer waited;
        waited.start();
        while (onScreen(c)) {
            if (waited.elapsed() > answerMs) {
                fault = QStringLiteral("the box stayed on screen");
                xcb_disconnect(c);
                return;
            }
            QThread::msleep(2);
        }
        goneAt = std::chrono::steady_clock::now();
        gone = true;
        QThread::msleep(afterMs);
        QString why;
        pixels = screenPixels(c, area, &why);
        if (pixels.isNull())
            fault = QStringLiteral("the screen's pixels could not be read: ") + why;
        xcb_disconnect(c);
    }

private:
    bool onScreen(xcb_connection_t* c) const
    {
        xcb_get_window_attributes_reply_t* a
            = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, frame), nullptr);
        const bool mapped = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return mapped;
    }

    xcb_window_t frame;
    QRect area;
    int afterMs;
};
#endif
} // namespace

// Starts the X server and a window manager, and the child under them.
// Declared before the child's class: the build registers the functions of
// the first private slots it finds, each as a test of its own.
class TestTransferWindows : public QObject
{
    Q_OBJECT
private slots:
    void underOpenbox() { runUnder(desktopManagers::openbox, transfers()); }
    void underMetacity() { runUnder(desktopManagers::metacity, transfers()); }
    void underMutter() { runUnder(desktopManagers::mutter, transfers()); }
    void underKwin() { runUnder(desktopManagers::kwin, transfers()); }
    void underMarco() { runUnder(desktopManagers::marco, transfers()); }
    void underXfwm4() { runUnder(desktopManagers::xfwm4, transfers()); }
    void underIcewm() { runUnder(desktopManagers::icewm, transfers()); }
    // A test each of its own, so that each keeps the whole time limit.
    void keptInSightUnderOpenbox() { runUnder(desktopManagers::openbox, keptInSight()); }
    void keptInSightUnderMetacity() { runUnder(desktopManagers::metacity, keptInSight()); }
    void keptInSightUnderMutter() { runUnder(desktopManagers::mutter, keptInSight()); }
    void keptInSightUnderKwin() { runUnder(desktopManagers::kwin, keptInSight()); }
    void keptInSightUnderMarco() { runUnder(desktopManagers::marco, keptInSight()); }
    void keptInSightUnderXfwm4() { runUnder(desktopManagers::xfwm4, keptInSight()); }
    void keptInSightUnderIcewm() { runUnder(desktopManagers::icewm, keptInSight()); }

private:
    // The child's functions each parent test runs.
    static QStringList transfers()
    {
        return { QStringLiteral("quickTransfersLeaveNoWindow"), QStringLiteral("progressStaysAboveItsWindow"),
            QStringLiteral("sendWindowOffersNoCancel"), QStringLiteral("paintedThroughTheRestart") };
    }
    static QStringList keptInSight() { return { QStringLiteral("readWindowKeptInSight") }; }

    void runUnder(WindowManagerRun run, const QStringList& functions)
    {
#ifndef ZR_X_WINDOWS
        Q_UNUSED(run);
        Q_UNUSED(functions);
        QSKIP("built without xcb: the windows a window manager shows are not checked");
#else
        run.childArguments = functions;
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
    void progressStaysAboveItsWindow();
    void sendWindowOffersNoCancel();
    void readWindowKeptInSight();
    void paintedThroughTheRestart();
};

void TransferChild::quickTransfersLeaveNoWindow()
{
#ifdef ZR_X_WINDOWS
    TransferBench b;
    b.start();
    if (QTest::currentTestFailed())
        return;
    TcpLinkFixture& net = b.net;
    AnsweringPrompt& boxes = b.boxes;
    zr733_controller_class* c = b.c;
    gui_class* w = b.w.get();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    boxes.upgradeFile = dir.filePath(QStringLiteral("firmware.upg"));
    QVERIFY(UpgradeFileWriter::everyBlock().save(boxes.upgradeFile));

    // After each operation, once its last box is answered: nothing of the
    // program on screen but the main window, now and a moment later.
    const auto nothingLeft = [&](const char* operation, int round) {
        const QString what = QStringLiteral("%1, round %2: ").arg(QLatin1String(operation)).arg(round + 1);
        if (!shownWidgets(w).isEmpty())
            return what + QStringLiteral("still shown: ") + shownWidgets(w).join(QStringLiteral(", "));
        QTest::qWait(settleMs);
        const QString stray = strayWindows(w);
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
        QVERIFY2(boxes.unshown.isEmpty(), qPrintable(boxes.unshown.join(QLatin1Char('\n'))));
        QVERIFY2(boxes.texts.contains(QStringLiteral("Configuration reading\nsuccessful!")),
            qPrintable(boxes.texts.join(QStringLiteral(" | "))));
        QString left = nothingLeft("read", round);
        QVERIFY2(left.isEmpty(), qPrintable(left));
        left = progressAsWanted("read", round, lasting, QStringLiteral("Reading configuration..."));
        QVERIFY2(left.isEmpty(), qPrintable(left));

        boxes.texts.clear();
        QTest::mouseClick(w->rightPanel->sendConfButton, Qt::LeftButton);
        QVERIFY2(boxes.unshown.isEmpty(), qPrintable(boxes.unshown.join(QLatin1Char('\n'))));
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
        QVERIFY2(boxes.unshown.isEmpty(), qPrintable(boxes.unshown.join(QLatin1Char('\n'))));
        QVERIFY2(boxes.texts.contains(QStringLiteral("Verification failed!")),
            qPrintable(boxes.texts.join(QStringLiteral(" | "))));
        QVERIFY(c->isConnected());
        left = nothingLeft("verification", round);
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }
#else
    QFAIL("built without xcb");
#endif
}

// A read held back by the simulator: a click on the main window leaves the
// progress window above it, and so does the main window's minimise and
// return; the pointer shows the program busy.
void TransferChild::progressStaysAboveItsWindow()
{
#ifdef ZR_X_WINDOWS
    TransferBench b;
    b.start();
    if (QTest::currentTestFailed())
        return;
    // Long enough on the virtual clock for the window to come up, and each
    // block late on the real one until all is seen.
    b.holdTransfer();
    ProgressWatch watch(b.w.get(), [&] { b.release(); });
    QTest::mouseClick(b.w->rightPanel->readConfButton, Qt::LeftButton);
    QVERIFY2(b.boxes.unshown.isEmpty(), qPrintable(b.boxes.unshown.join(QLatin1Char('\n'))));
    QVERIFY2(b.boxes.texts.contains(QStringLiteral("Configuration reading\nsuccessful!")),
        qPrintable(b.boxes.texts.join(QStringLiteral(" | "))));
    QStringList wrong;
    if (!watch.fault.isEmpty())
        wrong << watch.fault;
    if (!watch.afterClick.isEmpty())
        wrong << QStringLiteral("after a click on the main window, ") + watch.afterClick;
    if (!watch.afterReturn.isEmpty())
        wrong << QStringLiteral("after the main window's minimise and return, ") + watch.afterReturn;
    if (watch.pointer != QLatin1String("busy"))
        wrong << QStringLiteral("the pointer during the read: ") + watch.pointer;
    if (pointerNow() != QLatin1String("the usual pointer"))
        wrong << QStringLiteral("the pointer after the read: ") + pointerNow();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
#else
    QFAIL("built without xcb");
#endif
}

// A send held back by the simulator, with a monitoring window and the
// visualisation window open: its window offers no close, minimise or
// maximise and has room for its whole title; a click on the visualisation
// window's title bar, then on the monitoring window's, leaves it above
// every window of the program; a close asked for it as a task bar asks
// leaves it up; the send goes on to its end and reports it.
void TransferChild::sendWindowOffersNoCancel()
{
#ifdef ZR_X_WINDOWS
    TransferBench b;
    if (!b.startWithToolWindows())
        return;
    QWidget* monitor = b.monitor;
    QWidget* vis = b.vis;
    const QString manager = windowManagerName();
    const QList<const QWidget*> program = b.programWindows();
    std::unique_ptr<TransferSteps> steps;
    QElapsedTimer settled;
    // Done once the progress window has stood above every program window
    // for a moment after the click `at` gave; fails on what stands wrong.
    const auto clickAndStay = [&](std::function<QPoint()> at, const QString& where) {
        return [&, at, where](QProgressDialog* d) {
            if (!settled.isValid()) {
                const QPoint p = at();
                // The window manager may restack the tools a moment after
                // the last click; covered whole once its time is over, the
                // step fails as not come.
                if (p.x() < 0)
                    return false;
                xwin::click(p);
                settled.start();
                return false;
            }
            if (settled.elapsed() < settleMs)
                return false;
            const QString wrong = xwin::standsAbove(program, { d });
            settled.invalidate();
            if (!wrong.isEmpty())
                steps->stepFault
                    = manager + QStringLiteral(", after a click on ") + where + QStringLiteral(", ") + wrong;
            return wrong.isEmpty();
        };
    };
    QList<TransferSteps::Step> list;
    // Up, above the program's windows, with nothing that looks like
    // cancelling and room for its title.
    list << [&](QProgressDialog* d) {
        if (!xwin::shownByWindowManager(xwin::idOf(d)) || !xwin::standsAbove(program, { d }).isEmpty())
            return false;
        QStringList wrong = cancelLikeOffers(xwin::idOf(d));
        const QString room = titleRoom(d);
        if (!room.isEmpty())
            wrong << room;
        steps->stepFault = wrong.join(QStringLiteral("; "));
        return wrong.isEmpty();
    };
    list << clickAndStay([&] { return titleBarPoint(vis); }, QStringLiteral("the visualisation window's title bar"));
    list << clickAndStay([&] { return titleBarPoint(monitor); }, QStringLiteral("the monitoring window's title bar"));
    // A close asked for as a task bar asks it; whatever the window manager
    // does with it, the window stays up a moment later.
    list << [&](QProgressDialog* d) {
        if (!settled.isValid()) {
            xwin::askWindowManager(d, "_NET_CLOSE_WINDOW", XCB_CURRENT_TIME, 2);
            settled.start();
            return false;
        }
        if (settled.elapsed() < settleMs)
            return false;
        if (!d->isVisible() || !xwin::shownByWindowManager(xwin::idOf(d)))
            steps->stepFault = QStringLiteral("the progress window went after a close was asked for");
        return steps->stepFault.isEmpty();
    };
    b.holdTransfer();
    steps = std::make_unique<TransferSteps>(list, [&] { b.release(); });
    QTest::mouseClick(b.w->rightPanel->sendConfButton, Qt::LeftButton);
    QVERIFY2(steps->fault.isEmpty(), qPrintable(steps->fault));
    QCOMPARE(steps->done, list.size());
    QVERIFY2(b.boxes.unshown.isEmpty(), qPrintable(b.boxes.unshown.join(QLatin1Char('\n'))));
    QVERIFY2(b.boxes.texts.contains(QStringLiteral("Config and data writing\n     successful!")),
        qPrintable(b.boxes.texts.join(QStringLiteral(" | "))));
    QVERIFY(b.c->isConnected());
    steps.reset();
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

#ifdef ZR_X_WINDOWS
// What stands wrong with the shown progress window `d` as the window
// manager keeps it: empty when it is on screen in the Normal state,
// neither hidden nor rolled up.
QString progressOutOfSight(const QWidget* d)
{
    const xcb_window_t id = xwin::idOf(d);
    const QList<quint32> state = xwin::valuesIn(id, xwin::atom("_NET_WM_STATE"));
    QStringList wrong;
    if (xwin::valuesIn(id, xwin::atom("WM_STATE")).value(0) != 1)
        wrong << QStringLiteral("minimised");
    if (state.contains(xwin::atom("_NET_WM_STATE_HIDDEN")))
        wrong << QStringLiteral("hidden");
    if (state.contains(xwin::atom("_NET_WM_STATE_SHADED")))
        wrong << QStringLiteral("rolled up");
    if (!xwin::viewable(id))
        wrong << QStringLiteral("not viewable");
    return wrong.isEmpty() ? QString() : QStringLiteral("the progress window ") + wrong.join(QStringLiteral(", "));
}

// After a transfer: each of `shownWindows` shown by the window manager
// (none minimised), and no window the program holds hidden still on
// screen, nor its frame.
QString leftAfterTransfer(const QList<const QWidget*>& shownWindows)
{
    QStringList wrong;
    for (const QWidget* w : shownWindows)
        if (!xwin::shown(xwin::idOf(w)))
            wrong << w->windowTitle() + QStringLiteral(" not shown: ") + xwin::describe(xwin::idOf(w));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() || !w->windowHandle() || !w->windowHandle()->handle())
            continue;
        const xcb_window_t id = xwin::idOf(w);
        if (xwin::viewable(id) || xwin::viewable(xwin::topLevelOf(id)))
            wrong << QStringLiteral("a hidden ") + QString::fromLatin1(w->metaObject()->className())
                    + QStringLiteral(" still on screen: ") + xwin::describe(id);
    }
    return wrong.join(QStringLiteral("; "));
}

// A window of another program, a client of the X server of its own,
// mapped while it lives.
class OtherProgram
{
public:
    OtherProgram()
        : c(xcb_connect(qgetenv("DISPLAY").constData(), nullptr))
        , window(xcb_generate_id(c))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        const quint32 white = screen->white_pixel;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 100, 100, 400, 300, 0,
            XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &white);
        const QByteArray title("Another program");
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
            quint32(title.size()), title.constData());
        xcb_map_window(c, window);
        xcb_flush(c);
    }
    ~OtherProgram() { xcb_disconnect(c); }

    // Waits a moment, without letting this program's events through, for
    // the window manager to give `to` the keyboard.
    void waitForKeyboardIn(xcb_window_t to) const
    {
        QElapsedTimer waited;
        waited.start();
        for (;;) {
            xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
            const bool there = focus && focus->focus == to;
            std::free(focus);
            if (there || waited.elapsed() > 1000)
                return;
            QThread::msleep(10);
        }
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    xcb_connection_t* const c;
    const xcb_window_t window;
};

// Whether the X server's keyboard focus is in `window`.
bool holdsKeyboard(xcb_window_t window)
{
    xcb_connection_t* c = xwin::connection();
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool held = focus && focus->focus == window;
    std::free(focus);
    return held;
}

bool holdsKeyboard(const QWidget* window)
{
    return holdsKeyboard(xwin::idOf(window));
}

#endif

// A read held back by the simulator, with a monitoring window and the
// visualisation window open: the progress window stands above every window
// of the program after a click into the main window and into the
// monitoring window; a minimise or a shade asked of it, as a task bar or
// the title bar's buttons ask, is undone, the window back on screen above
// the program. Another program brought to the front after a click into the
// visualisation window keeps the keyboard, with no window of the program
// over it. The box that reports the read comes above every window of the
// program with the keyboard, and afterwards no window of the program is
// left minimised, nor a hidden one on screen.
void TransferChild::readWindowKeptInSight()
{
#ifdef ZR_X_WINDOWS
    const OtherProgram other;
    TransferBench b;
    if (!b.startWithToolWindows())
        return;
    QWidget* monitor = b.monitor;
    const QString manager = windowManagerName();
    const QList<const QWidget*> program = b.programWindows();
    std::unique_ptr<TransferSteps> steps;
    QElapsedTimer settled;
    QString lastWrong;
    // Done once, a moment after `act`, the progress window stands shown
    // above every window of the program: at once where the window manager
    // has answered by then, or within its time (as the program's events
    // come through the transfer); fails on what stands wrong then. Each
    // later step sees whether it stayed so.
    bool acted = false;
    const auto actAndStay = [&](std::function<bool(QProgressDialog*)> act, const QString& what) {
        return [&, act, what](QProgressDialog* d) {
            if (!acted) {
                // The window manager may restack the windows a moment after
                // the step before: where there is nowhere to act yet, the
                // step fails only once its time is over.
                if (!act(d)) {
                    QStringList stacked;
                    for (const quint32 id : xwin::stacking()) {
                        const QRect r = xwin::screenRect(xwin::topLevelOf(id));
                        stacked << xwin::describe(id) + QStringLiteral(" at %1,%2").arg(r.x()).arg(r.y());
                    }
                    lastWrong = what + QStringLiteral(": nowhere to do it, bottom to top: ")
                        + stacked.join(QStringLiteral(" < "));
                    return false;
                }
                acted = true;
                settled.start();
                return false;
            }
            if (settled.elapsed() < settleMs)
                return false;
            QString wrong = progressOutOfSight(d);
            if (wrong.isEmpty())
                wrong = xwin::standsAbove(program, { d });
            lastWrong = wrong.isEmpty() ? QString()
                                        : manager + QStringLiteral(", after ") + what + QStringLiteral(", ") + wrong;
            if (!wrong.isEmpty())
                return false;
            acted = false;
            return true;
        };
    };
    const auto clickAt = [](QPoint p) {
        if (p.x() < 0)
            return false;
        xwin::click(p);
        return true;
    };
    QList<TransferSteps::Step> list;
    list << [&](QProgressDialog* d) {
        return xwin::shownByWindowManager(xwin::idOf(d)) && xwin::standsAbove(program, { d }).isEmpty();
    };
    list << actAndStay([&](QProgressDialog*) { return clickAt(xwin::uncoveredPoint(b.w.get())); },
        QStringLiteral("a click into the main window"));
    list << actAndStay(
        [&](QProgressDialog*) { return clickAt(xwin::uncoveredPoint(monitor->findChild<QTableWidget*>())); },
        QStringLiteral("a click into the monitoring window"));
    // A minimise as a task bar asks it, then a shade as a pager asks it:
    // what the title bar's minimise and shade buttons give.
    list << actAndStay(
        [&](QProgressDialog* d) {
            xwin::askWindowManager(d, "WM_CHANGE_STATE", 3);
            return true;
        },
        QStringLiteral("a minimise asked for it"));
    list << actAndStay(
        [&](QProgressDialog* d) {
            xwin::askWindowManager(d, "_NET_WM_STATE", 1, xwin::atom("_NET_WM_STATE_SHADED"));
            return true;
        },
        QStringLiteral("a shade asked for it"));
    // The person clicks into the visualisation window and at once brings
    // another program to the front as a task bar does, both before the
    // program hears of them (it is busy with the transfer): the other
    // program keeps the keyboard, and no window of the program comes over
    // it, until the person comes back.
    list << [&](QProgressDialog* d) {
        if (!acted) {
            const QPoint p = xwin::uncoveredPoint(b.vis);
            if (p.x() < 0) {
                lastWrong = QStringLiteral("the visualisation window covered whole");
                return false;
            }
            xwin::click(p);
            other.waitForKeyboardIn(xwin::idOf(b.vis));
            x11::askWindowManager(other.window, xwin::atom("_NET_ACTIVE_WINDOW"), 2, XCB_CURRENT_TIME);
            other.waitForKeyboardIn(other.window);
            acted = true;
            settled.start();
            return false;
        }
        if (settled.elapsed() < settleMs)
            return false;
        QString wrong;
        if (!holdsKeyboard(other.window) || xwin::activeWindow() != other.window)
            wrong = QStringLiteral("the keyboard not in another program brought to the front: ")
                + xwin::describe(xwin::activeWindow());
        const QList<quint32> order = xwin::stacking();
        for (const QWidget* w : program)
            if (order.indexOf(xwin::idOf(w)) > order.indexOf(other.window))
                wrong += QStringLiteral("; ") + w->windowTitle() + QStringLiteral(" over another program");
        lastWrong = wrong.isEmpty() ? QString() : manager + QStringLiteral(", ") + wrong;
        if (!wrong.isEmpty())
            return false;
        // Back to the program.
        xwin::activate(b.w.get());
        acted = false;
        return xwin::shown(xwin::idOf(d));
    };

    // The box that reports the read: above every window of the program
    // and holding the keyboard, within the window manager's time.
    QString boxFault = QStringLiteral("the read's box did not come");
    b.boxes.beforeAnswer = [&](QMessageBox& box) {
        if (box.text() != QLatin1String("Configuration reading\nsuccessful!"))
            return;
        QElapsedTimer waited;
        waited.start();
        QString wrong;
        do {
            wrong = xwin::standsAbove(program, { &box });
            if (wrong.isEmpty() && !holdsKeyboard(&box))
                wrong = QStringLiteral("the box does not hold the keyboard");
            if (!wrong.isEmpty())
                QTest::qWait(20);
        } while (!wrong.isEmpty() && waited.elapsed() < settleMs * 4);
        boxFault = wrong.isEmpty() ? QString() : manager + QStringLiteral(", the read's box: ") + wrong;
    };
    b.holdTransfer();
    steps = std::make_unique<TransferSteps>(list, [&] { b.release(); });
    QTest::mouseClick(b.w->rightPanel->readConfButton, Qt::LeftButton);
    QVERIFY2(steps->fault.isEmpty(), qPrintable(steps->fault + QStringLiteral("; last seen: ") + lastWrong));
    QCOMPARE(steps->done, list.size());
    QVERIFY2(b.boxes.unshown.isEmpty(), qPrintable(b.boxes.unshown.join(QLatin1Char('\n'))));
    QVERIFY2(b.boxes.texts.contains(QStringLiteral("Configuration reading\nsuccessful!")),
        qPrintable(b.boxes.texts.join(QStringLiteral(" | "))));
    QVERIFY2(boxFault.isEmpty(), qPrintable(boxFault));
    steps.reset();
    QTest::qWait(settleMs);
    const QString left = leftAfterTransfer(program);
    QVERIFY2(left.isEmpty(), qPrintable(manager + QStringLiteral(", after the read: ") + left));
    b.w->vCloseAll();
#else
    QFAIL("built without xcb");
#endif
}

// After a send's box, while the controller restarts and the program
// reconnects (the simulator answering late, as a controller on USB takes
// its time): where the box stood the screen shows the main window again
// within 100 ms of the box's going, as it shows it once all is over; the
// program's events run meanwhile, under the busy pointer.
void TransferChild::paintedThroughTheRestart()
{
#ifdef ZR_X_WINDOWS
    TransferBench b;
    b.start();
    if (QTest::currentTestFailed())
        return;
    std::unique_ptr<UncoveredLook> look;
    QRect area;
    // The box as it stood, to tell a screen still showing it (a compositing
    // window manager behind) from one the program left unpainted.
    QImage boxPixels;
    b.boxes.beforeAnswer = [&](QMessageBox& box) {
        if (box.text() != QLatin1String("Config and data writing\n     successful!"))
            return;
        const xcb_window_t frame = xwin::topLevelOf(xwin::idOf(&box));
        area = xwin::screenRect(frame) & xwin::screenRect(xwin::idOf(b.w.get()));
        boxPixels = screenPixels(xwin::connection(), area);
        look = std::make_unique<UncoveredLook>(frame, area, repaintMs);
        look->start();
        b.answerLate(restartAnswerMs);
    };
    // The pointer the program shows whenever its events run after the box,
    // its own loop over.
    QStringList pointers;
    QList<std::chrono::steady_clock::time_point> times;
    QTimer watch;
    const int level = QThread::currentThread()->loopLevel();
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!look || !look->gone || QThread::currentThread()->loopLevel() != level)
            return;
        pointers << pointerNow();
        times << std::chrono::steady_clock::now();
    });
    watch.start(10);
    QTest::mouseClick(b.w->rightPanel->sendConfButton, Qt::LeftButton);
    const auto returned = std::chrono::steady_clock::now();
    watch.stop();
    b.answerLate(0);
    QVERIFY2(b.boxes.unshown.isEmpty(), qPrintable(b.boxes.unshown.join(QLatin1Char('\n'))));
    QVERIFY2(b.boxes.texts.contains(QStringLiteral("Config and data writing\n     successful!")),
        qPrintable(b.boxes.texts.join(QStringLiteral(" | "))));
    QVERIFY(b.c->isConnected());
    QVERIFY(look);
    look->wait();
    QVERIFY2(look->fault.isEmpty(), qPrintable(look->fault));
    const auto lasted = std::chrono::duration_cast<std::chrono::milliseconds>(returned - look->goneAt).count();
    // Only a restart that lasts well beyond the moment can show the fault.
    QVERIFY2(lasted > 3 * repaintMs, qPrintable(QStringLiteral("the restart lasted only %1 ms").arg(lasted)));

    QTest::qWait(settleMs);
    const QImage settled = screenPixels(xwin::connection(), area);
    const int differing = differingPerMille(look->pixels, settled);
    QStringList wrong;
    if (differing > 20)
        wrong << QStringLiteral("%1 ms after the box went (the restart lasted %2 ms), %3 of 1000 pixels where it "
                                "stood (%4,%5 %6x%7) were not the main window's, %8 of 1000 not the box's")
                     .arg(repaintMs)
                     .arg(lasted)
                     .arg(differing)
                     .arg(area.x())
                     .arg(area.y())
                     .arg(area.width())
                     .arg(area.height())
                     .arg(differingPerMille(look->pixels, boxPixels));
    // The program's events ran while the controller restarted, from its
    // first half on (the screen above says whether the window was painted
    // within the moment; when on a loaded machine the first timer tick
    // comes is the scheduler's), and under the busy pointer.
    const auto first = times.isEmpty()
        ? qint64(-1)
        : qint64(std::chrono::duration_cast<std::chrono::milliseconds>(times[0] - look->goneAt).count());
    if (first < 0)
        wrong << QStringLiteral("no event of the program ran while the controller restarted");
    else if (first > lasted / 2)
        wrong << QStringLiteral("the program's events ran first %1 ms after the box went (the restart lasted %2 ms)")
                     .arg(first)
                     .arg(lasted);
    if (pointers.count(QStringLiteral("busy")) != pointers.size())
        wrong << QStringLiteral("the pointers during the restart: ") + pointers.join(QStringLiteral(", "));
    if (pointerNow() != QLatin1String("the usual pointer"))
        wrong << QStringLiteral("the pointer after the restart: ") + pointerNow();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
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
