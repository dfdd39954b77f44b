#pragma once
// The clock every wait and time-out goes through: the protocol's 100 ms
// polls, running timers, sleeps and "today". Tests install a virtual clock so
// that time-outs of seconds pass in microseconds. Any thread may call it.

#include <QDateTime>
#include <QtGlobal>

class Pacer
{
public:
    virtual ~Pacer() = default;
    // Blocks the calling thread for `ms` milliseconds without processing events.
    virtual void sleepMs(int ms) = 0;
    // Monotonic milliseconds since an arbitrary start.
    virtual qint64 nowMs() = 0;
    // Wall-clock date and time of the machine.
    virtual QDateTime currentDateTime() = 0;
};

Pacer& pacer();
// Installs a pacer (not owned); null goes back to the real one.
void setPacer(Pacer* p);

// The protocol's poll pause: 100 ms, events not processed.
inline void waitTick() { pacer().sleepMs(100); }

// A running timer on the pacer's clock (QElapsedTimer's role).
class PacedTimer
{
public:
    void start() { t0 = pacer().nowMs(); }
    qint64 elapsed() const { return pacer().nowMs() - t0; }
    bool hasExpired(qint64 ms) const { return elapsed() >= ms; }

private:
    qint64 t0 = 0;
};
