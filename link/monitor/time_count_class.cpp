#include "time_count_class.h"

#include "seams/pacer.h"

namespace {
// Sleeps are taken in slices so that a stop or the box's destruction never
// waits for a whole interval of up to 10 s.
constexpr qint64 sliceMs = 100;
} // namespace

timeCount_class::timeCount_class()
    : QThread(nullptr)
{
}

timeCount_class::~timeCount_class() { shutDown(); }

void timeCount_class::shutDown()
{
    quitting = true;
    running = false;
    wait();
    quitting = false;
}

void timeCount_class::startTicking()
{
    {
        QMutexLocker guard(&exitLock);
        running = true;
        if (looping)
            return; // the loop has not decided to end: it goes on
    }
    // A loop that already decided to end is leaving run(): let it go first.
    wait();
    looping = true;
    start(InheritPriority);
}

bool timeCount_class::keepGoing()
{
    QMutexLocker guard(&exitLock);
    if (running && !quitting)
        return true;
    looping = false;
    return false;
}

bool timeCount_class::sleepFor(qint64 ms)
{
    const qint64 end = pacer().nowMs() + ms;
    for (;;) {
        if (quitting)
            return false;
        const qint64 left = end - pacer().nowMs();
        if (left <= 0)
            return true;
        pacer().sleepMs(int(qMin(left, sliceMs)));
    }
}

void timeCount_class::run()
{
    for (;;) {
        if (!sleepFor(interval))
            break;
        while (paused && !quitting)
            sleepFor(sliceMs);
        if (!keepGoing())
            return;
        emit overflow();
    }
    QMutexLocker guard(&exitLock);
    looping = false;
}
