#pragma once
// The monitoring box against a simulated controller, with a clock that the
// test moves: protocol pauses in the GUI thread pass at once, while the
// ticker thread sleeps until the test advances time far enough.

#include "link/monitor/ctrl_monitor.h"
#include "link/monitor/pokaz.h"
#include "link_fixture.h"
#include "sim/sim_monitoring.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>

// Monitoring windows still standing, once windows closed are deleted.
inline int openMonitorWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<pokaz*>(w) != nullptr;
    return n;
}

// The clock of the monitoring tests: protocol pauses of the GUI thread move
// it at once; another thread's sleep (the ticker's) lasts until the test
// advances the clock to its end. Lives in the test's thread, used by both.
class TickPacer : public Pacer
{
public:
    TickPacer() { setPacer(this); }
    ~TickPacer() override
    {
        release();
        setPacer(nullptr);
    }

    void sleepMs(int ms) override
    {
        std::unique_lock<std::mutex> lock(m);
        if (inGuiThread()) {
            now += ms;
            ++guiSleeps;
            cv.notify_all();
            return;
        }
        const qint64 target = now + ms;
        const auto mine = sleeping.insert(target);
        cv.notify_all();
        cv.wait(lock, [&] { return open || now >= target; });
        if (stall == Stall::Armed && !open) {
            // Woken but not yet run: it still sits here when the test looks.
            stall = Stall::Woken;
            cv.notify_all();
            waitBounded(lock, [&] { return stall != Stall::Woken; });
        }
        sleeping.erase(mine);
        cv.notify_all();
    }
    qint64 nowMs() override
    {
        std::unique_lock<std::mutex> lock(m);
        const qint64 read = now;
        if (stall == Stall::LetGo && !inGuiThread()) {
            // It has the time, and is slow to act on it.
            stall = Stall::HasRead;
            cv.notify_all();
            waitBounded(lock, [&] { return now != read || waiting > 0; });
            stall = Stall::None;
            cv.notify_all();
        }
        return read;
    }
    QDateTime currentDateTime() override { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)).addMSecs(nowMs()); }

    void advance(qint64 ms)
    {
        std::unique_lock<std::mutex> lock(m);
        // A slow sleeper that was let go reads the clock before it moves.
        waitBounded(lock, [&] { return stall != Stall::LetGo; });
        now += ms;
        cv.notify_all();
        if (stall == Stall::Armed && !sleeping.empty() && *sleeping.begin() <= now)
            waitBounded(lock, [&] { return stall != Stall::Armed; });
    }
    // Waits (a bounded while) until another thread sleeps towards a time
    // still ahead: a sleep the last advance ended is over, though its thread
    // may not have run yet, and does not count.
    bool waitBlocked()
    {
        std::unique_lock<std::mutex> lock(m);
        const auto sleepAhead = [&] { return !sleeping.empty() && *sleeping.rbegin() > now; };
        bool asleep = sleepAhead();
        if (stall == Stall::Woken) {
            stall = Stall::LetGo;
            cv.notify_all();
        }
        if (!asleep) {
            ++waiting;
            cv.notify_all();
            asleep = cv.wait_for(lock, std::chrono::seconds(5), sleepAhead);
            --waiting;
        }
        return asleep;
    }
    // Makes the next sleeper the clock wakes as slow as on a loaded machine:
    // it lingers, woken, until the test next waits for a sleep, then reads
    // the clock and lingers again until the clock moves or the test waits.
    void stallNextWaker()
    {
        std::lock_guard<std::mutex> lock(m);
        stall = Stall::Armed;
    }
    // Lets every sleep of other threads through (before the box goes).
    void release()
    {
        std::lock_guard<std::mutex> lock(m);
        open = true;
        cv.notify_all();
    }

    int guiSleeps = 0;

private:
    enum class Stall { None, Armed, Woken, LetGo, HasRead };

    static bool inGuiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }
    // The stall's waits end on release, and at worst after a while, so that
    // a test that goes another way fails on its own checks instead of hanging.
    template <class Done> void waitBounded(std::unique_lock<std::mutex>& lock, Done done)
    {
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return open || done(); });
    }

    std::mutex m;
    std::condition_variable cv;
    qint64 now = 0;
    std::multiset<qint64> sleeping; // the ends of other threads' sleeps
    int waiting = 0; // tests waiting for a sleep
    Stall stall = Stall::None;
    bool open = false;
};

// One turn of a box's own event loop while the time of one tick passes:
// the box's ticker (when it runs) ticks, and its tick is delivered. Returns
// the ticks it gave.
inline int tickInsideBox(TickPacer& clock, ctrl_monitor& box)
{
    timeCount_class& ticker = box.ticker;
    auto ticks = std::make_shared<std::atomic<int>>(0);
    const bool ticking = ticker.running;
    QMetaObject::Connection counted;
    if (ticking) // counted in the ticker's thread, after the box's tick was queued
        counted = QObject::connect(&ticker, &timeCount_class::overflow, [ticks] { ++*ticks; });
    if (ticking) // the advance lands in a sleep, not while the ticker measures one
        clock.waitBlocked();
    clock.advance(qint64(ticker.interval) + 100);
    QDeadlineTimer bound(5000);
    while (ticking && *ticks == 0 && !bound.hasExpired())
        QThread::msleep(1);
    QObject::disconnect(counted);
    QEventLoop loop;
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    return *ticks;
}

struct MonitorFixture
{
    explicit MonitorFixture(qint8 major = 3, qint8 minor = 0, qint16 build = 4)
    {
        sim = f.add(serials::a);
        sim->setFirmwareVersion(major, minor, build);
        mon = &sim->monitoring();
        f.object()->setConnection(true);
        f.prompts.clear();
        box = std::make_unique<ctrl_monitor>(nullptr);
    }
    ~MonitorFixture()
    {
        clock.release();
        box.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    zr733_controller_class* o() { return f.object(); }

    LinkFixture f;
    TickPacer clock; // installed over the fixture's virtual clock
    SimController* sim = nullptr;
    SimMonitoring* mon = nullptr;
    std::unique_ptr<ctrl_monitor> box;
};
