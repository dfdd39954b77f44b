// The stand-in controller's clock: request 7 (read), 8 (set) and 26
// (calibration).

#include "sim_clock.h"

#include "link/protocol/controller_protocol.h"
#include "seams/pacer.h"
#include "sim_controller.h"

#include <cerrno>

// Keeps the controller's time as an offset from the pacer's wall clock, so it advances without
// ticking and setting it only recomputes that offset. The handlers registered here answer a read
// with the pinned bytes or a fresh record(), and hand a set request to setRecord(). Weekday shift,
// month flag bits and calibration are held beside the offset and merged in when a record is built.
void SimClock::install(SimController* core)
{
    sim = core;

    core->onIn(reqReadClock, [this](const SimRequest& r, QByteArray* answer) {
        if (r.value != 0 || r.index != 0)
            return -EPIPE;
        *answer = pinned.isEmpty() ? record() : pinned;
        return 0;
    });

    core->onOut(reqSetClock, [this](const SimRequest& r) {
        if (r.value != 0 || r.index != 0 || !setRecord(r.data))
            return -EPIPE;
        ++sets;
        return 0;
    });

    // The 6-bit code arrives swapped.
    core->onOut(reqClockCalibration, [this](const SimRequest& r) {
        // Code 32 arrives as 0x2000; a value with a non-zero low byte unswaps to 0x100 or more and
        // is refused below.
        const int code = SimController::unswap(r.value);
        if (r.index != 0 || !r.data.isEmpty() || code > 0x3F)
            return -EPIPE;
        calibration = code;
        return 0;
    });
}

QDateTime SimClock::now() const { return pacer().currentDateTime().addMSecs(offsetMs); }

// The shift lies in -6..6, so adding 7 keeps the remainder non-negative. A Wednesday (3) set as
// day 1 gives shift -2; the next day yields (4 - 1 - 2 + 7) % 7 + 1 = 2.
int SimClock::dayOfWeek() const { return (now().date().dayOfWeek() - 1 + dowShift + 7) % 7 + 1; }

QByteArray SimClock::record() const
{
    const QDateTime t = now();
    QByteArray b(8, '\0');
    b[0] = char(bcd(t.time().second()));
    b[1] = char(bcd(t.time().minute()));
    b[2] = char(bcd(t.time().hour()));
    b[3] = char(dayOfWeek());
    b[4] = char(bcd(t.date().day()));
    b[5] = char(bcd(t.date().month()) | monthFlags);
    b[6] = char(bcd(t.date().year() - 2000));
    b[7] = char(calibration);
    return b;
}

int SimClock::fromBcd(int b)
{
    // Either digit above 9 spoils the byte: 0x59 gives 59, 0x1A gives -1.
    if ((b & 0x0F) > 9 || (b >> 4) > 9)
        return -1;
    return (b >> 4) * 10 + (b & 0x0F);
}

bool SimClock::setRecord(const QByteArray& bytes)
{
    if (bytes.size() != 8)
        return false;
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const int second = fromBcd(d[0] & 0x7F);
    const int minute = fromBcd(d[1] & 0x7F);
    const int hour = fromBcd(d[2] & 0x3F);
    const int dow = d[3] & 7;
    const int day = fromBcd(d[4] & 0x3F);
    const int month = fromBcd(d[5] & 0x1F);
    const int year = fromBcd(d[6]);
    const QDate date(2000 + year, month, day);
    const QTime time(hour, minute, second);
    // A -1 from fromBcd() makes the date or time invalid by itself, except for the year: 2000 - 1
    // is a valid year, so it needs its own test.
    if (year < 0 || dow < 1 || !date.isValid() || !time.isValid())
        return false;
    const QDateTime wanted(date, time);
    offsetMs = pacer().currentDateTime().msecsTo(wanted);
    dowShift = dow - date.dayOfWeek();
    monthFlags = d[5] & 0xE0;
    return true;
}
