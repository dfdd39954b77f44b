// The controller's clock: its text for the operation panel (read from the
// controller about once a minute, run on by the program's own timer in
// between), setting it, its calibration, and the BCD conversions.

#include "clock_record.h"
#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "seams/run_hooks.h"
#include "model/zr733_controller_class.h"

#include <QDebug>
#include <QLocale>

namespace {
constexpr int clockReadTries = 10;
constexpr int clockRetryLimit = 10; // failing calls before the dashes; also "read afresh"
constexpr qint64 clockReadPeriodMs = 60000;

QString noClockText() { return QStringLiteral("------,  --.--.----  --:--:--"); }
} // namespace

u8 zr733_controller_class::toBcd(int v)
{
    if (v < 0 || v > 99)
        return 0xFF;
    return u8(((v / 10) << 4) | (v % 10));
}

int zr733_controller_class::fromBcd(u8 b)
{
    int v = b;
    if ((v & 0x0F) == 0x0A)
        v += 6; // the controller's 0x5A is 60
    if ((v & 0x0F) > 9 || v > 0x99)
        return -1;
    return (v >> 4) * 10 + (v & 0x0F);
}

int zr733_controller_class::clockCalibrationCode(int a) { return a < 0 ? (-a) & 0x3F : (a + 32) & 0x3F; }

QLocale zr733_controller_class::clockLocale() { return QLocale(tr("en")); }

QString zr733_controller_class::clockText() const
{
    // Nothing read yet (a busy controller right after a connect): there is
    // no date to run on.
    if (!clockReading.isValid())
        return noClockText();
    return clockLocale().dayName(clockDayOfWeek, QLocale::ShortFormat)
        + clockReading.toString(QStringLiteral(", dd.MM.yyyy  hh:mm:ss"));
}

QString zr733_controller_class::readClockText()
{
    if (!connected || workingMode == wmLoader) {
        clockValid = 0;
        return noClockText();
    }
    qint64 elapsed = 0;
    if (clockRetries == clockRetryLimit) {
        clockTimer.start();
        clockValid = 0;
        clockAccumulated = clockReadPeriodMs + 1;
    } else {
        elapsed = clockTimer.elapsed();
        clockTimer.start();
    }
    clockAccumulated += elapsed;
    // During a configuration send or read, or while an operation's box is
    // open, a call from the events processed meanwhile must not put
    // requests of its own in the middle of the operation; the reading runs
    // on and is taken once the link is idle again.
    if ((clockAccumulated <= clockReadPeriodMs && clockValid) || !linkIdle()) {
        clockReading = clockReading.addMSecs(elapsed);
        return clockText();
    }
    if (clockAccumulated >= clockReadPeriodMs)
        clockAccumulated -= clockReadPeriodMs;

    if (waitStatusClear(stBusy, 1) != 0) {
        clockValid = 0;
        if (!connected)
            return noClockText(); // the status read failed and dropped the link
        clockReading = clockReading.addMSecs(elapsed);
        return clockText();
    }

    u8 bytes[clock_record::size] = {};
    clock_record reading;
    bool read = false;
    for (int tries = 0; tries < clockReadTries && !read; ++tries)
        read = device->controlRead(reqReadClock, 0, 0, reinterpret_cast<char*>(bytes), clock_record::size)
                == clock_record::size
            && clock_record::decode(bytes, &reading);
    if (!read) {
        clockValid = 0;
        clockReading = clockReading.addMSecs(elapsed);
        if (++clockRetries > clockRetryLimit) {
            clockRetries = clockRetryLimit;
            return noClockText();
        }
        return clockText();
    }

    clockValid = 1;
    clockDayOfWeek = reading.dayOfWeek;
    clockReading = reading.dateTime;
    clockRetries = 0;
    clockAccumulated = 0;
    dstFlag = reading.summerTime;
    clockCalibration = reading.calibration;
    if (isPrimary())
        runHooks().controllerClockRead(dstFlag, clockCalibration);
    return clockText();
}

int zr733_controller_class::setClock(const QDateTime& t, bool dst)
{
    clockValid = 0;
    // The record holds two year digits: another century (or no date at all)
    // would reach the controller as bytes it cannot read.
    if (!t.isValid() || t.date().year() < 2000 || t.date().year() > 2099) {
        qWarning().noquote() << QStringLiteral("Controller clock not set: %1 is outside the years 2000 to 2099.")
                                    .arg(t.toString(Qt::ISODate));
        return -1;
    }
    if (!connected)
        return -1;
    if (waitStatusClear(stBusy, proto::busyReads) != 0) {
        dropIfConnected();
        return -1;
    }
    // Byte 7 is not the calibration's way in (request 26 is): it carries the
    // calibration we know, so a controller that took it would lose nothing.
    u8 bytes[clock_record::size] = {};
    clock_record::encode(t, dst, clockCalibrationCode(clockCalibration), bytes);
    const int written
        = device->controlWrite(reqSetClock, 0, 0, reinterpret_cast<const char*>(bytes), clock_record::size);
    // The next clock text reads the controller afresh.
    clockValid = 0;
    clockRetries = clockRetryLimit;
    return written == clock_record::size ? 0 : -1;
}

int zr733_controller_class::sendClockCalibration(int a)
{
    // The code holds a magnitude of 5 bits: anything wider would reach the
    // controller as another value with the other sign.
    if (a < -31 || a > 31) {
        qWarning().noquote() << QStringLiteral("Clock calibration %1 not sent: it must be -31 to 31.").arg(a);
        return -1;
    }
    clockCalibration = a;
    lastRequest = reqClockCalibration;
    lastValue = clockCalibrationCode(a);
    lastIndex = 0;
    return device->controlWrite(lastRequest, swap16(lastValue), lastIndex, nullptr, 0) < 0 ? -1 : 0;
}
