#pragma once
// The controller clock's 8-byte record (request 7 answer, request 8 data):
// BCD seconds, minutes, hours, day of week 1 (Monday)..7, BCD day, BCD month
// with bits 5-7 set for summer time, BCD year - 2000, and the calibration
// (bits 0-4 magnitude, bit 5 set for zero or positive). GUI thread.

#include "model/image_layout.h"

#include <QDateTime>

class clock_record
{
public:
    static constexpr int size = 8;

    QDateTime dateTime; // local
    int dayOfWeek = 1; // as the controller keeps it, whatever the date's own
    bool summerTime = false;
    int calibration = 0; // -31..31

    // False when a field is not a valid BCD number or the fields make no
    // valid date and time.
    static bool decode(const u8* bytes, clock_record* out);
    // The record for setting the clock; byte 7 carries `calibrationCode`.
    static void encode(const QDateTime& t, bool dst, int calibrationCode, u8* bytes);
};
