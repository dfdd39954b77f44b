// Request encoding, status polling and the one road for a lost link.

#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "seams/busy_wait.h"
#include "seams/pacer.h"

#include <QDebug>

u16 zr733_controller_class::swap16(int n) { return u16(((n & 0xFF) << 8) | ((n >> 8) & 0xFF)); }

void zr733_controller_class::waitTick()
{
    // A transfer or a restart that waits keeps the windows painted: what
    // came during its requests before the pause, what came during the pause
    // after it.
    BusyWait::letEventsThrough();
    ::waitTick();
    BusyWait::letEventsThrough();
}

int zr733_controller_class::readStatus(u32* word)
{
    char answer[proto::statusLength] = {};
    if (!device || device->controlRead(reqStatus, 0, 0, answer, proto::statusLength) < proto::statusLength)
        return -1;
    *word = get32(reinterpret_cast<const u8*>(answer), 0);
    return 0;
}

int zr733_controller_class::waitStatusClear(int mask, int count)
{
    const u32 m = u32(mask);
    for (;;) {
        u32 status = 0;
        if (readStatus(&status) < 0) {
            qDebug() << "can't get stat!";
            dropConnection();
            return mask;
        }
        if (!(status & m))
            return 0;
        // A read that finds the bits still set is followed by a pause, the
        // last one included.
        if (count > 0)
            waitTick();
        if (--count <= 0)
            return int(status & m);
    }
}

int zr733_controller_class::waitStatusSet(int mask, int count)
{
    const u32 m = u32(mask);
    for (;;) {
        u32 status = 0;
        if (readStatus(&status) < 0) {
            qDebug() << "can't get stat!";
            dropConnection();
            return 0;
        }
        if ((status & m) == m)
            return mask;
        if (count > 0)
            waitTick();
        if (--count <= 0)
            return int(status & m);
    }
}

void zr733_controller_class::dropConnection() { setConnection(false); }
