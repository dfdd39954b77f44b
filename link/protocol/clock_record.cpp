/*
 * Translates between the controller's 8 clock bytes and Qt date and time values. Decoding masks
 * off the flag bits, converts the BCD fields and touches the output only once the checks have
 * passed; encoding checks nothing and fills all 8 bytes.
 */
#include "clock_record.h"

#include "model/zr733_controller_class.h"

bool clock_record::decode(const u8* b, clock_record* out)
{
    const int second = zr733_controller_class::fromBcd(u8(b[0] & 0x7F));
    const int minute = zr733_controller_class::fromBcd(u8(b[1] & 0x7F));
    const int hour = zr733_controller_class::fromBcd(u8(b[2] & 0x3F));
    const int day = zr733_controller_class::fromBcd(u8(b[4] & 0x3F));
    const int month = zr733_controller_class::fromBcd(u8(b[5] & 0x1F));
    const int year = zr733_controller_class::fromBcd(b[6]);
    // A -1 from a bad BCD byte would otherwise show as an empty or shifted
    // date: such a record counts as no reading at all.
    if (second < 0 || minute < 0 || hour < 0 || day < 0 || month < 0 || year < 0)
        return false;
    const QTime time
        = QTime::fromString(QString::asprintf("%02d:%02d:%02d", hour, minute, second), QStringLiteral("hh:mm:ss"));
    const QDate date(2000 + year, month, day);
    if (!time.isValid() || !date.isValid())
        return false;
    out->dateTime = QDateTime(date, time);
    out->dayOfWeek = b[3] & 7;
    // Any one of the three bits counts as summer time, though encode sets all three.
    out->summerTime = (b[5] & 0xE0) != 0;
    // Bit 5 set means plus: 0x25 gives 5, 0x05 gives -5.
    out->calibration = (b[7] & 0x20) ? (b[7] & 0x1F) : -(b[7] & 0x1F);
    return true;
}

void clock_record::encode(const QDateTime& t, bool dst, int calibrationCode, u8* b)
{
    const QDate d = t.date();
    const QTime tm = t.time();
    b[0] = u8(zr733_controller_class::toBcd(tm.second()) & 0x7F);
    b[1] = u8(zr733_controller_class::toBcd(tm.minute()) & 0x7F);
    b[2] = u8(zr733_controller_class::toBcd(tm.hour()) & 0x3F);
    b[3] = u8(d.dayOfWeek() & 7);
    b[4] = u8(zr733_controller_class::toBcd(d.day()) & 0x3F);
    b[5] = u8((zr733_controller_class::toBcd(d.month()) & 0x1F) | (dst ? 0xE0 : 0));
    b[6] = zr733_controller_class::toBcd(d.year() - 2000);
    // Takes the raw code, not a signed value: +5 must arrive as 0x25, since a plain 5 would decode
    // as -5.
    b[7] = u8(calibrationCode & 0x3F);
}
