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

// Monitoring windows still standing, once windows closed are deleted.
inline int openMonitorWindows()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<pokaz*>(w) != nullptr;
    return n;
}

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
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            now += ms;
            ++guiSleeps;
            cv.notify_all();
            return;
        }
        const qint64 target = now + ms;
        ++blocked;
        cv.notify_all();
        cv.wait(lock, [&] { return open || now >= target; });
        --blocked;
        cv.notify_all();
    }
    qint64 nowMs() override
    {
        std::lock_guard<std::mutex> lock(m);
        return now;
    }
    QDateTime currentDateTime() override { return QDateTime(QDate(2026, 6, 15), QTime(12, 0)).addMSecs(nowMs()); }

    void advance(qint64 ms)
    {
        std::lock_guard<std::mutex> lock(m);
        now += ms;
        cv.notify_all();
    }
    // Waits (a bounded while) until the ticker sleeps again.
    bool waitBlocked()
    {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(5), [&] { return blocked > 0; });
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
    std::mutex m;
    std::condition_variable cv;
    qint64 now = 0;
    int blocked = 0;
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
