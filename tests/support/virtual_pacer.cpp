/*
 * Advances virtual time by each positive wait, then counts the call and runs onSleep, even for
 * zero.
 */
#include "virtual_pacer.h"

VirtualPacer::VirtualPacer() { setPacer(this); }
VirtualPacer::~VirtualPacer() { setPacer(nullptr); }

void VirtualPacer::sleepMs(int ms)
{
    if (ms > 0) {
        now += ms;
        if (QThread::currentThread() != owner)
            QThread::msleep(static_cast<unsigned long>(ms));
    }
    ++sleeps;
    if (onSleep)
        onSleep(ms);
}
