// The sunrise and sunset table of the configuration object: computed for a
// place and the current year, written to and read from a CSV sheet.

#include "sun_table_text.h"
#include "zr733_controller_class.h"

#include "seams/pacer.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "xml/text_decoding.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <array>
#include <cmath>
#include <limits>

namespace {

constexpr u32 undefinedEntry = 0xFFFFFFFFu;
constexpr u16 undefinedTime = 0xFFFF;
constexpr int minutesPerDay = 1440;

// A real sheet is about 11 KB; anything far larger is no sheet of ours.
constexpr qint64 maxSheetSize = 1024 * 1024;

// The low 16 bits of the truncated time, or nothing when the formula gave no
// number (no sunrise or sunset at that latitude on that day).
bool toStoredMinutes(double minutes, u16* stored)
{
    if (!std::isfinite(minutes) || std::fabs(minutes) > 1e15)
        return false;
    *stored = u16(qint64(minutes) & 0xFFFF);
    return true;
}

QByteArray sheetTime(u16 minutes)
{
    return QByteArray::number(minutes / 60) + ':' + QByteArray::number(minutes % 60).rightJustified(2, '0');
}

// How a time field of the sheet was read.
enum class sheet_time {
    read,
    // No valid time (hour 24 and above, minute 60 and above, a piece
    // missing, an hour of a 12-hour time outside 1 to 12, "Undefined!"):
    // the line has no effect.
    invalid,
    // Hours and minutes, then text that is neither seconds nor a 12-hour
    // mark ("7:59 XM", "7:59 nachm."). Reading it as a morning time could
    // turn an evening into a morning, so the day is left undefined and the
    // question names what could not be read.
    notUnderstood,
};

// Where the digits at the start of `text` end, leading blanks skipped; the
// start itself when no digit comes.
qsizetype digitsEnd(QStringView text, qsizetype at = 0)
{
    qsizetype i = at;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    const qsizetype first = i;
    while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
        ++i;
    return i == first ? at : i;
}

// The 12-hour mark of a time as a spreadsheet writes it ("PM", "p.m.",
// "a. m."): 'a', 'p', or 0 when the text is some other word.
char dayHalf(QStringView mark)
{
    QString letters;
    for (const QChar c : mark) {
        if (c.isLetter())
            letters += c.toLower();
        else if (c != QLatin1Char('.') && !c.isSpace())
            return 0;
    }
    if (letters == QLatin1String("am"))
        return 'a';
    if (letters == QLatin1String("pm"))
        return 'p';
    return 0;
}

// "h:m" of a sheet field in minutes of the day. What may follow the
// minutes is what a spreadsheet writes after them: seconds (":00", also
// with a fraction), a 12-hour mark, or both.
sheet_time parseSheetTime(QString field, u16* minutes)
{
    // A spreadsheet may have quoted the cell.
    field = field.trimmed();
    if (field.size() >= 2 && field.startsWith(QLatin1Char('"')) && field.endsWith(QLatin1Char('"')))
        field = field.mid(1, field.size() - 2);
    const qsizetype colon = field.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return sheet_time::invalid;
    quint32 h = 0, m = 0;
    if (!readDecimal(field.left(colon), &h))
        return sheet_time::invalid;
    const QStringView v(field);
    const qsizetype minuteEnd = digitsEnd(v, colon + 1);
    if (minuteEnd == colon + 1 || !readDecimal(field.mid(colon + 1, minuteEnd - colon - 1), &m) || m >= 60)
        return sheet_time::invalid;
    QStringView rest = v.sliced(minuteEnd);
    if (rest.startsWith(QLatin1Char(':'))) {
        const qsizetype secondEnd = digitsEnd(rest, 1);
        quint32 s = 0;
        if (secondEnd == 1 || !readDecimal(rest.sliced(1, secondEnd - 1).toString(), &s) || s >= 60)
            return sheet_time::notUnderstood;
        rest = rest.sliced(secondEnd);
        if (rest.size() >= 2 && (rest[0] == QLatin1Char('.') || rest[0] == QLatin1Char(',')) && rest[1].isDigit()) {
            qsizetype i = 1;
            while (i < rest.size() && rest[i] >= QLatin1Char('0') && rest[i] <= QLatin1Char('9'))
                ++i;
            rest = rest.sliced(i);
        }
    }
    rest = rest.trimmed();
    if (!rest.isEmpty()) {
        const char half = dayHalf(rest);
        if (!half)
            return sheet_time::notUnderstood;
        if (h < 1 || h > 12)
            return sheet_time::invalid;
        h = h % 12 + (half == 'p' ? 12 : 0);
    }
    if (h >= 24)
        return sheet_time::invalid;
    *minutes = u16(60 * h + m);
    return sheet_time::read;
}

// A field as the question shows it: as in the sheet, without a
// spreadsheet's quotes, and short enough for a box.
QString shownField(const QString& field)
{
    constexpr int longest = 40;
    QString shown = field.trimmed();
    if (shown.size() >= 2 && shown.startsWith(QLatin1Char('"')) && shown.endsWith(QLatin1Char('"')))
        shown = shown.mid(1, shown.size() - 2);
    return shown.size() > longest ? shown.left(longest) + QChar(0x2026) : shown;
}

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

} // namespace

double truncMod(double a, double b)
{
    const double q = std::trunc(a / b);
    if (std::fabs(q) < 2147483648.0)
        return a - b * double(qint32(q));
    return a - b * q;
}

quint32 readStreamUnsigned(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && isBlank(text[i]))
        ++i;
    if (i >= n || !text[i].isDigit() || text[i].unicode() > 0x7F)
        return 0;
    int base = 10;
    if (text[i] == QLatin1Char('0') && i + 1 < n) {
        const QChar next = text[i + 1];
        if (next == QLatin1Char('x') || next == QLatin1Char('X')) {
            base = 16;
            i += 2;
        } else if (next >= QLatin1Char('0') && next <= QLatin1Char('7')) {
            base = 8;
            i += 1;
        }
    }
    quint64 value = 0;
    for (; i < n; ++i) {
        const ushort c = text[i].unicode();
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= base)
            break;
        value = value * quint64(base) + quint64(digit);
        if (value > std::numeric_limits<quint32>::max())
            value = std::numeric_limits<quint32>::max(); // saturate, keep reading the digits
    }
    return quint32(value);
}

bool readDecimal(const QString& text, quint32* value)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && isBlank(text[i]))
        ++i;
    quint64 v = 0;
    bool any = false;
    for (; i < n; ++i) {
        const ushort c = text[i].unicode();
        if (c < '0' || c > '9')
            break;
        any = true;
        v = v * 10 + quint64(c - '0');
        if (v > std::numeric_limits<quint32>::max())
            v = std::numeric_limits<quint32>::max();
    }
    if (any)
        *value = quint32(v);
    return any;
}

void zr733_controller_class::calculateSunEvents(int latitude, int offset)
{
    const int year = pacer().currentDateTime().date().year();
    int monthDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (year % 4 == 0 && year % 100 != 0)
        monthDays[1] = 29;

    const double phi = latitude * 0.017453293;
    int entry = 0;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= monthDays[month - 1]; ++day, ++entry) {
            // Every term inside the floors is positive: integer division floors.
            const double t
                = (367.0 * year - (7 * (year + (month + 9) / 12)) / 4 + (275 * month) / 9 + day - 730531.5) / 36525.0;
            const double l = truncMod(628.331969753199 * t + 4.8949504201433, 6.28318530718);
            const double g = truncMod(628.3019501 * t + 6.2400408, 6.28318530718);
            const double eps = 0.409093 - 0.0002269 * t;
            const double k = 0.033423 * std::sin(g) + 0.00034907 * std::sin(2 * g);
            const double lambda = l + k;
            const double e = 0.0430398 * std::sin(2 * lambda) - 0.00092502 * std::sin(4 * lambda) - k;
            const double delta = std::asin(std::sin(lambda) * std::sin(eps));
            const double h = std::acos(
                (std::sin(-0.014538593069) - std::sin(delta) * std::sin(phi)) / (std::cos(delta) * std::cos(phi)));
            const double sunrise = (3.14159265 - (h + e)) * 60 * 57.29577951 / 15 - offset;
            const double sunset = (3.14159265 - (e - h)) * 60 * 57.29577951 / 15 - offset;
            u16 rise = 0, set = 0;
            // Polar day or night: the hour angle has no value and the day
            // stays undefined rather than holding a made-up time.
            if (toStoredMinutes(sunrise, &rise) && toStoredMinutes(sunset, &set)) {
                put16(confData, img::sunRec(entry), rise);
                put16(confData, img::sunRec(entry) + 2, set);
            } else {
                put32(confData, img::sunRec(entry), undefinedEntry);
            }
        }
    }
    if (entry == 365)
        put32(confData, img::sunRec(365), get32(confData, img::sunRec(364)));
    for (int e = img::sunDays; e < img::sunEntries; ++e)
        put32(confData, img::sunRec(e), undefinedEntry);
    puti32(confData, img::latitude, latitude);
}

int zr733_controller_class::exportSunTable(QString fileName)
{
    QByteArray sheet = "ZR733 sunrise- and sunsettimes ( minutes of day )\r\nDay of year;sunrise;sunset";
    for (int e = 0; e < img::sunDays; ++e) {
        sheet += "\r\n" + QByteArray::number(e + 1) + ';';
        const u32 rec = get32(confData, img::sunRec(e));
        if (rec == undefinedEntry) {
            sheet += "Undefined!";
            continue;
        }
        const u16 rise = get16(confData, img::sunRec(e));
        const u16 set = get16(confData, img::sunRec(e) + 2);
        sheet += sheetTime(rise) + ';' + sheetTime(set);
        if (rise > minutesPerDay || set > minutesPerDay)
            sheet += ";invalid time(s)!";
    }

    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    if (file.write(sheet) != sheet.size() || !file.commit())
        return -3;
    return 0;
}

int zr733_controller_class::importSunTable(QString fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // A sheet is a small text file: anything huge or binary is refused whole
    // before a single day of the table is touched.
    if (file.size() > maxSheetSize)
        return -3;
    const QByteArray bytes = file.read(maxSheetSize + 1);
    if (bytes.size() > maxSheetSize || bytes.contains('\0'))
        return -3;

    std::array<u16, img::sunDays> rises;
    std::array<u16, img::sunDays> sets;
    rises.fill(undefinedTime);
    sets.fill(undefinedTime);
    // Per day, the time a line gave that could not be read, for the question.
    std::array<QString, img::sunDays> unread;
    int daysRead = 0;

    QString text = decodeText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (!line.contains(QLatin1Char(';')))
            continue;
        const QStringList fields = line.split(QLatin1Char(';'));
        const quint32 day = readStreamUnsigned(fields[0]);
        if (day < 1 || day > quint32(img::sunDays) || fields.size() < 3)
            continue;
        u16 rise = 0, set = 0;
        const sheet_time riseRead = parseSheetTime(fields[1], &rise);
        const sheet_time setRead = riseRead == sheet_time::read ? parseSheetTime(fields[2], &set) : riseRead;
        if (riseRead == sheet_time::notUnderstood)
            unread[day - 1] = shownField(fields[1]);
        else if (setRead == sheet_time::notUnderstood)
            unread[day - 1] = shownField(fields[2]);
        if (setRead != sheet_time::read)
            continue;
        rises[day - 1] = rise; // a later line for the same day wins
        sets[day - 1] = set;
        ++daysRead;
    }
    // Not one day could be read: this is no sunrise and sunset sheet.
    if (daysRead == 0)
        return -3;

    // A sheet of a common year may end at day 365. A day 366 given in a
    // form that could not be read is asked about instead.
    const int last = img::sunDays - 1;
    if (rises[size_t(last)] == undefinedTime && unread[size_t(last)].isEmpty())
        rises[size_t(last)] = rises[size_t(last - 1)];
    if (sets[size_t(last)] == undefinedTime && unread[size_t(last)].isEmpty())
        sets[size_t(last)] = sets[size_t(last - 1)];

    enum { skipThis, cancel, skipAll };
    const QStringList buttons = { tr("Skip this"), tr("Cancel"), tr("Skip all") };
    for (int e = 0; e < img::sunDays; ++e) {
        if (rises[size_t(e)] <= minutesPerDay && sets[size_t(e)] <= minutesPerDay)
            continue;
        const QString question = unread[size_t(e)].isEmpty()
            ? tr("Not all days of year are properly described!\n\tContinue anyway?")
            : tr("Day %1: the time \"%2\" cannot be read.\nNot all days of year are properly described!\n\tContinue "
                 "anyway?")
                  .arg(QString::number(e + 1), unread[size_t(e)]);
        const int answer = prompt().choice(
            Prompt::Question, runHooks().dialogParent(), tr("Incomplete file!"), question, buttons, skipThis, cancel);
        if (answer == skipAll)
            break;
        if (answer != skipThis)
            return -2; // Cancel, or the box closed another way
    }

    for (int e = 0; e < img::sunDays; ++e) {
        put16(confData, img::sunRec(e), rises[size_t(e)]);
        put16(confData, img::sunRec(e) + 2, sets[size_t(e)]);
    }
    return 0;
}
