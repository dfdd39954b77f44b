#pragma once
// The stand-in controller's real-time clock: date and time with its own day
// of week, the summer-time bits and the calibration, kept as an offset from
// the pacer's wall clock so that tests on the virtual clock fix it. Part of
// one SimController, whose thread it shares.
//
// Record (request 7 answer, request 8 data), all BCD except bytes 3 and 7:
// 0 seconds, 1 minutes, 2 hours, 3 day of week 1 (Monday)..7, 4 day,
// 5 month with bits 5-7 the summer-time flag, 6 year - 2000, 7 calibration
// (bits 0-4 magnitude, bit 5 set for zero or positive). Byte 7 of a set-clock
// record is ignored: the calibration has its own request (26).

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

class SimController;

class SimClock
{
public:
    // Registers the clock requests on `core` (called once by its constructor).
    void install(SimController* core);

    // The controller's clock now.
    QDateTime now() const;
    int dayOfWeek() const;
    bool summerTime() const { return (monthFlags & 0xE0) != 0; }
    int calibrationCode() const { return calibration; }
    // The record the controller answers request 7 with.
    QByteArray record() const;
    // Sets the clock as request 8 does; false (nothing changed) for a record
    // that is not 8 bytes of a valid date and time.
    bool setRecord(const QByteArray& bytes);
    // Answer request 7 with exactly these bytes from now on (empty: the
    // clock again); for records a real clock would never hold.
    void pinRecord(const QByteArray& bytes) { pinned = bytes; }

    int sets = 0; // records taken by request 8

private:
    static int bcd(int v) { return ((v / 10) << 4) | (v % 10); }
    static int fromBcd(int b);

    SimController* sim = nullptr;
    qint64 offsetMs = 0; // controller time minus the pacer's wall clock
    int dowShift = 0; // controller day of week minus the date's own
    int monthFlags = 0; // bits 5-7 of the month byte as last set
    int calibration = 32; // 6-bit code: zero
    QByteArray pinned;
};
