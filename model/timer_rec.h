#pragma once
// One clock-event record as the timer table stores it (8 bytes): the clock
// event it belongs to and its date/time pattern (BCD; 0xFF = any value).

#include "image_layout.h"

struct timer_rec
{
    u16 event = 0xFFFF; // clock event number, 0xFFFF = free record
    u8 year = 0xFF; // last two digits, BCD
    u8 month = 0xFF; // BCD 1..12
    u8 day = 0xFF; // BCD 1..31
    u8 dayOfWeek = 0xFF; // 1..7, Monday = 1, not BCD
    u8 hour = 0xFF; // BCD 0..23
    u8 minute = 0xFF; // BCD 0..59

    static timer_rec fromImage(const u8* d, u32 off)
    {
        timer_rec t;
        t.event = get16(d, off);
        t.year = d[off + 2];
        t.month = d[off + 3];
        t.day = d[off + 4];
        t.dayOfWeek = d[off + 5];
        t.hour = d[off + 6];
        t.minute = d[off + 7];
        return t;
    }
    void toImage(u8* d, u32 off) const
    {
        put16(d, off, event);
        d[off + 2] = year;
        d[off + 3] = month;
        d[off + 4] = day;
        d[off + 5] = dayOfWeek;
        d[off + 6] = hour;
        d[off + 7] = minute;
    }
    // True when no date or time byte is set.
    bool patternEmpty() const
    {
        return year == 0xFF && month == 0xFF && day == 0xFF && dayOfWeek == 0xFF && hour == 0xFF && minute == 0xFF;
    }
};
