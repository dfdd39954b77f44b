#include "progress_window.h"

#include "busy_wait.h"
#include "keep_in_sight.h"
#include "pacer.h"
#include "run_hooks.h"
#include "window_manager_mark.h"
#include "window_stacking.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>
#include <QWindow>

namespace {

// How long the window manager may take to put the window on screen before
// the transfer goes on without it.
constexpr int onScreenLimitMs = 3000;

// The window's title: the program's, as on the boxes that report the
// transfer's outcome.
const QString title = QStringLiteral("Orvanta733");

// A transfer cannot be cancelled: its window offers nothing that looks like
// cancelling (neither close, minimise nor maximise), a close request (from
// a window manager that offers closing all the same, or a task bar) leaves
// it up, and so does Escape. It stands above every window of the program
// (the visualisation and the monitoring windows too) whatever the person
// clicks meanwhile, since the program takes no input until the transfer
// ends.
class TransferDialog final : public QProgressDialog
{
public:
    explicit TransferDialog(QWidget* parent)
        : QProgressDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    {
        setWindowTitle(title);
        // Natively on Wayland the title bar is the toolkit's own (Qt's
        // decoration plugin draws it), and it carries close, minimise and
        // maximise whatever the window's flags ask. The transfer's window
        // goes without it there, framed by a line of its own: nothing on it
        // looks like a way out of the transfer, and it cannot be minimised,
        // which Wayland offers no request to undo.
        if (onWayland())
            setWindowFlag(Qt::FramelessWindowHint);
        // KWin takes no notice of the hints against minimising and
        // maximising: it offers no minimise for a dialog that never takes
        // the keyboard (nothing is typed here), and no maximise for a
        // window of a fixed size (fixSize).
        takeNoKeyboard(this);
    }

    // Fixed at the size its contents ask for, and at least as wide as the
    // title needs.
    void fixSize()
    {
        adjustSize();
        setFixedSize(qMax(width(), titleWidth()), height());
    }

    // Wide enough for the whole title beside the title bar's own buttons
    // (a window menu, all desktops, keep above, shade: the frame's, not
    // ours), counted generously as square buttons two lines high each, and
    // for a number the window manager may add after a title that another
    // window bears too (KWin's " <2>").
    static int titleWidth()
    {
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        const QFontMetrics metrics(font);
        const int frameButtons = 8;
        return metrics.horizontalAdvance(title + QStringLiteral(" <99>")) + frameButtons * 2 * metrics.lineSpacing();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QProgressDialog::paintEvent(event);
        if (!(windowFlags() & Qt::FramelessWindowHint))
            return;
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
    void reject() override { }
};

class RealProgressWindow final : public ProgressWindow
{
public:
    ~RealProgressWindow() override { delete dlg; }
    void setLabelText(const QString& text) override
    {
        label = text;
        if (dlg)
            dlg->setLabelText(text);
    }
    void setRange(int minimum, int maximum) override
    {
        lo = minimum;
        hi = maximum;
        if (bar)
            bar->setRange(minimum, maximum);
    }
    void setValue(int v) override
    {
        val = v;
        if (bar)
            bar->setValue(v);
        if (dlg && dlg->isVisible()) {
            // The transfers do not all let events through: the bar moves
            // only if its window gets them.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        } else if (waiting && lasted.hasExpired(progressShowAfterMs)) {
            // Comes up once a transfer, at the first value after the moment.
            waiting = false;
            appear();
        }
    }
    int value() const override { return val; }
    void show() override
    {
        // Only a transfer that lasts shows the window: see setValue.
        waiting = true;
        lasted.start();
    }
    void hide() override
    {
        waiting = false;
        if (!dlg || !dlg->isVisible())
            return;
        // Withdrawn before the window manager has finished putting it up,
        // the window can stay on screen with nothing drawn in it. One that
        // was on screen and has been minimised since is never exposed
        // again: waiting for it would only hold the transfer's end.
        if (!onScreen)
            waitUntilOnScreen();
        // The waits here let no input through: what the person clicked or
        // typed meanwhile is dropped now, inside the transfer, not handed
        // to the box that reports it, where a click on a menu would open
        // it while the box's own loop runs.
        BusyWait::letEventsThrough();
        dlg->hide();
    }
    void setWindowIcon(const QString& resource) override
    {
        icon = resource;
        if (dlg)
            dlg->setWindowIcon(QIcon(resource));
    }

private:
    void appear()
    {
        // Made for each transfer, a dialog of the window the transfer was
        // started from: window managers minimise and bring it back with that
        // window. Modal for that window, which takes no input while the
        // transfer runs.
        delete dlg;
        onScreen = false;
        QWidget* parent = runHooks().dialogParent();
        dlg = new TransferDialog(parent ? parent->window() : nullptr);
        dlg->setWindowModality(Qt::WindowModal);
        dlg->setCancelButton(nullptr);
        dlg->setAutoClose(false);
        dlg->setAutoReset(false);
        // The bar is driven here, not through the dialog's own value: that
        // would start the dialog's timer, which shows the window by itself,
        // even after the transfer has ended.
        bar = new QProgressBar;
        dlg->setBar(bar);
        dlg->setLabelText(label);
        bar->setRange(lo, hi);
        bar->setValue(val);
        if (!icon.isEmpty())
            dlg->setWindowIcon(QIcon(icon));
        dlg->fixSize();
        // Before it is shown: mutter sets the layers of a group's windows
        // as a window of it comes, and not again when a tool's transiency
        // changes later.
        standAboveTools(dlg);
        keepInSight(dlg);
        dlg->show();
        waitUntilOnScreen();
    }

    // Lets the window manager's answer and the first paint through, user
    // input excepted.
    void waitUntilOnScreen()
    {
        QElapsedTimer waited;
        waited.start();
        // Wakes the wait below while the window manager says nothing.
        QTimer wake;
        wake.start(20);
        QWindow* window = dlg->windowHandle();
        while (!takenOnByWindowManager(window) && !waited.hasExpired(onScreenLimitMs))
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        onScreen = takenOnByWindowManager(window);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // Owned here, unless the window it belongs to took it along as it went.
    QPointer<TransferDialog> dlg;
    QPointer<QProgressBar> bar; // owned by the dialog
    QString label;
    QString icon;
    int lo = 0, hi = 100, val = 0;
    // A transfer is on and its window not up yet.
    bool waiting = false;
    // The window manager has put the window up.
    bool onScreen = false;
    PacedTimer lasted;
};

ProgressWindow* makeReal() { return new RealProgressWindow; }
ProgressWindowMaker maker = nullptr;

} // namespace

ProgressWindow* newProgressWindow() { return maker ? maker() : makeReal(); }

void setProgressWindowMaker(ProgressWindowMaker m) { maker = m; }
