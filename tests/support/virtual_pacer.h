#pragma once
// A clock that only moves when someone waits: every sleep advances virtual
// time at once, so time-outs of seconds pass instantly and deterministically.
// Safe to call from any thread. Another thread than the test's (a monitoring
// ticker, a transport's idle loop) also sleeps for real: sleeping in a loop
// on a clock that never holds it, it would spin and flood the test's thread
// with what it posts each round, which then never gets back to its own work.

#include "seams/pacer.h"

#include <QDateTime>
#include <QThread>
#include <atomic>
#include <functional>

class VirtualPacer : public Pacer
{
public:
    VirtualPacer(); // installs itself
    ~VirtualPacer() override; // puts the real clock back

    void sleepMs(int ms) override;
    qint64 nowMs() override { return now.load(); }
    QDateTime currentDateTime() override { return start.addMSecs(now.load()); }

    void advance(qint64 ms) { now += ms; }
    void setDateTime(const QDateTime& dt) { start = dt.addMSecs(-now.load()); }

    std::atomic<qint64> now { 0 };
    std::atomic<qint64> sleeps { 0 }; // number of sleepMs calls
    QDateTime start = QDateTime(QDate(2026, 6, 15), QTime(12, 0));
    // The thread whose sleeps take no time.
    QThread* const owner = QThread::currentThread();
    // Called after each sleep (e.g. to let a simulator move on).
    std::function<void(int)> onSleep;
};
