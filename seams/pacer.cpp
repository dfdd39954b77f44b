/*
 * Routes each pacer() call to the installed clock, or else to one real clock built on first need.
 */
#include "pacer.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class RealPacer final : public Pacer
{
public:
    RealPacer() { clock.start(); }
    void sleepMs(int ms) override
    {
        // Cast to unsigned long, a negative wait would become an enormous one.
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
    qint64 nowMs() override { return clock.elapsed(); }
    QDateTime currentDateTime() override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer clock;
};

Pacer* installedPacer = nullptr;

} // namespace

Pacer& pacer()
{
    static RealPacer real;
    return installedPacer ? *installedPacer : real;
}

void setPacer(Pacer* p) { installedPacer = p; }
