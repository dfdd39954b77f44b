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
        if (ms > 0)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
    qint64 nowMs() override { return clock.elapsed(); }
    QDateTime currentDateTime() override { return QDateTime::currentDateTime(); }

private:
    QElapsedTimer clock;
};

Pacer* installed = nullptr;

} // namespace

Pacer& pacer()
{
    static RealPacer real;
    return installed ? *installed : real;
}

void setPacer(Pacer* p) { installed = p; }
