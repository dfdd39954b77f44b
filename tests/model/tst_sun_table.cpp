// The sunrise and sunset table: the computation for a place and year, the
// built-in table of a cleared configuration, and the CSV sheet both ways.

#include "model/builtin_sun_table.h"
#include "model/sun_table_text.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/virtual_pacer.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Checks the table of sunrise and sunset times in the configuration image along its three sources:
// the computation, the built-in values and an imported CSV sheet. A Day names a zero-based table
// entry and its two times in minutes of the day; data rows carry lists of them, and the test
// bodies compare them through rise() and set(). Sheets count days from 1, so a line for day N
// lands in entry N - 1. sheet() builds a sheet that the import tests then damage or extend;
// sunBytes() shows that a refused import changed nothing.
struct Day
{
    int entry;
    u16 rise, set;
};

// An entry is four bytes, the sunrise word first and the sunset word two bytes after it; 0xFFFF in
// both means undefined.
u16 rise(const zr733_controller_class& c, int e) { return get16(c.confData, img::sunRec(e)); }
u16 set(const zr733_controller_class& c, int e) { return get16(c.confData, img::sunRec(e) + 2); }
QByteArray sunBytes(const zr733_controller_class& c)
{
    return QByteArray(reinterpret_cast<const char*>(c.confData + img::sunTable), 4 * img::sunEntries);
}

// No text mode, so the line ends reach the disk as given; f closes when it goes out of scope,
// which flushes the bytes before the import opens the file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A sheet with days 1..366 of the given (rise, set), then `extra` lines.
QByteArray sheet(u16 r, u16 s, const QByteArray& extra = QByteArray(), int lastDay = 366)
{
    // Hours are written without padding and minutes with two digits: 400 and 900 become 6:40 and
    // 15:00. Tests that replace a line search for exactly this spelling. No line break follows the
    // last day, so an extra line has to begin with one.
    QByteArray b = "ZR733 sunrise- and sunsettimes ( minutes of day )\r\nDay of year;sunrise;sunset";
    for (int d = 1; d <= lastDay; ++d)
        b += "\r\n" + QByteArray::number(d) + ';' + QByteArray::number(r / 60) + ':'
            + QByteArray::number(r % 60).rightJustified(2, '0') + ';' + QByteArray::number(s / 60) + ':'
            + QByteArray::number(s % 60).rightJustified(2, '0');
    return b + extra;
}

} // namespace

// Lets lists of Day travel through addColumn() and QFETCH; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(QList<Day>)

class TestSunTable : public QObject
{
    Q_OBJECT
private slots:
    void calculate_data();
    void calculate();
    void builtinTelling();
    void numberReaders_data();
    void numberReaders();
    void exportFormat();
    void roundTrip();
    void refusedSheets_data();
    void refusedSheets();
    void lineParsing_data();
    void lineParsing();
    void incompleteQuestion_data();
    void incompleteQuestion();
    void unknownMarks_data();
    void unknownMarks();
};

void TestSunTable::calculate_data()
{
    // The computation takes no year as argument and reads it from the clock, so the date column
    // decides between 365 and 366 days. In a common year entry 365 repeats entry 364.
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("latitude");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QList<Day>>("days");
    QTest::addColumn<bool>("leap");
    const u16 undef = 0xFFFF;
    QTest::newRow("leap year, default place")
        << QDate(2024, 3, 3) << 50 << 20
        << QList<Day> { { 0, 458, 947 }, { 59, 385, 1039 }, { 171, 210, 1192 }, { 364, 458, 946 }, { 365, 458, 947 } }
        << true;
    QTest::newRow("common year, default place")
        << QDate(2026, 11, 30) << 50 << 20
        << QList<Day> { { 0, 458, 948 }, { 59, 384, 1040 }, { 171, 210, 1192 }, { 364, 458, 946 }, { 365, 458, 946 } }
        << false;
    // Times past midnight are not wrapped: 1751 is 29:11, that is 5:11 on the next day.
    QTest::newRow("south, sunset past midnight")
        << QDate(2024, 1, 1) << -33 << -600 << QList<Day> { { 0, 894, 1751 }, { 100, 978, 1664 } } << true;
    // A sunrise of -21 minutes is stored as 65536 - 21 = 65515.
    QTest::newRow("negative sunrise kept as 16 bits")
        << QDate(2026, 1, 1) << 50 << 500 << QList<Day> { { 0, 65515, 468 } } << false;
    // Without a sunrise or sunset both words become 0xFFFF; near the equinox, entry 80, the same
    // place has ordinary times, 5:51 and 18:22.
    QTest::newRow("polar night and day are undefined")
        << QDate(2026, 7, 1) << 70 << 0 << QList<Day> { { 0, undef, undef }, { 80, 351, 1102 }, { 171, undef, undef } }
        << false;
}

void TestSunTable::calculate()
{
    QFETCH(QDate, today);
    QFETCH(int, latitude);
    QFETCH(int, offset);
    QFETCH(QList<Day>, days);
    QFETCH(bool, leap);
    FakePrompt fake;
    VirtualPacer clock;
    clock.setDateTime(QDateTime(today, QTime(10, 0)));
    zr733_controller_class c;
    c.calculateSunEvents(latitude, offset);
    for (const Day& d : days) {
        QCOMPARE(rise(c, d.entry), d.rise);
        QCOMPARE(set(c, d.entry), d.set);
    }
    QCOMPARE(get32(c.confData, img::sunRec(365)) == get32(c.confData, img::sunRec(364)), !leap);
    // The table has room beyond the 366 days; the computation must leave those entries undefined.
    for (int e = 366; e < img::sunEntries; ++e)
        QCOMPARE(get32(c.confData, img::sunRec(e)), 0xFFFFFFFFu);
    QCOMPARE(geti32(c.confData, img::latitude), latitude);
    QCOMPARE(geti32(c.confData, img::longitude), 20); // the page writes the place, not the computation
    QVERIFY(fake.shown.isEmpty());
}

void TestSunTable::builtinTelling()
{
    const Day telling[] = { { 0, 459, 948 }, { 31, 435, 993 }, { 90, 319, 1091 }, { 171, 211, 1193 },
        { 243, 294, 1106 }, { 304, 389, 978 }, { 355, 457, 941 }, { 365, 459, 948 } };
    for (const Day& d : telling) {
        QCOMPARE(builtinSunrise(d.entry), d.rise);
        QCOMPARE(builtinSunset(d.entry), d.set);
    }
    u16 earliest = 0xFFFF, latest = 0;
    for (int e = 0; e < img::sunDays; ++e) {
        earliest = qMin(earliest, builtinSunrise(e));
        latest = qMax(latest, builtinSunset(e));
    }
    QCOMPARE(earliest, u16(210));
    QCOMPARE(latest, u16(1194));

    // A new configuration carries it; the computation for the same place in a
    // leap year stays within three minutes of every day.
    FakePrompt fake;
    VirtualPacer clock;
    clock.setDateTime(QDateTime(QDate(2024, 5, 5), QTime(8, 0)));
    zr733_controller_class c;
    for (const Day& d : telling)
        QCOMPARE(get32(c.confData, img::sunRec(d.entry)), u32(d.rise) | u32(d.set) << 16);
    c.calculateSunEvents(50, 20);
    for (int e = 0; e < img::sunDays; ++e) {
        QVERIFY2(qAbs(int(rise(c, e)) - int(builtinSunrise(e))) <= 3, qPrintable(QString::number(e)));
        QVERIFY2(qAbs(int(set(c, e)) - int(builtinSunset(e))) <= 3, qPrintable(QString::number(e)));
    }
}

// The rows run the same text through two readers. readStreamUnsigned() picks the base from the
// prefix and yields 0 when no number is found; readDecimal() knows base ten only and reports
// failure. So "010" is 8 for one and 10 for the other, and "0x1F" is 31 or, stopping at the x, 0.
void TestSunTable::numberReaders_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("stream");
    QTest::addColumn<bool>("decimalOk");
    QTest::addColumn<uint>("decimal");
    QTest::newRow("plain") << "42" << 42u << true << 42u;
    QTest::newRow("blanks and trailing text") << " \t17abc" << 17u << true << 17u;
    QTest::newRow("hex") << "0x1F" << 31u << true << 0u;
    QTest::newRow("octal") << "010" << 8u << true << 10u;
    // 08 is no octal number, yet it must not end as 0: the stream reader falls back to base ten.
    QTest::newRow("08 is decimal") << "08" << 8u << true << 8u;
    QTest::newRow("09") << "09" << 9u << true << 9u;
    QTest::newRow("07") << "07" << 7u << true << 7u;
    QTest::newRow("lone zero") << "0" << 0u << true << 0u;
    QTest::newRow("word") << "Day of year" << 0u << false << 0u;
    QTest::newRow("empty") << "" << 0u << false << 0u;
    QTest::newRow("minus") << "-5" << 0u << false << 0u;
    QTest::newRow("saturates") << "99999999999999999999" << 0xFFFFFFFFu << true << 0xFFFFFFFFu;
}

void TestSunTable::numberReaders()
{
    QFETCH(QString, text);
    QFETCH(uint, stream);
    QFETCH(bool, decimalOk);
    QFETCH(uint, decimal);
    QCOMPARE(readStreamUnsigned(text), stream);
    quint32 v = 0;
    QCOMPARE(readDecimal(text, &v), decimalOk);
    if (decimalOk)
        QCOMPARE(v, decimal);
    QCOMPARE(truncMod(7.5, 2.0), 1.5);
    // -7.5 / 2 is -3.75, truncated to -3, which leaves -7.5 + 6 = -1.5; a floored quotient would
    // leave 0.5.
    QCOMPARE(truncMod(-7.5, 2.0), -1.5); // the quotient is truncated toward zero
}

void TestSunTable::exportFormat()
{
    FakePrompt fake;
    zr733_controller_class c;
    // Entries 0 to 3 cover the kinds of line: two valid times, undefined, a sunset past the day,
    // and a negative sunrise, which is written as the unsigned number it is stored as: 65515 is
    // 1091:55.
    put16(c.confData, img::sunRec(0), 463);
    put16(c.confData, img::sunRec(0) + 2, 952);
    put32(c.confData, img::sunRec(1), 0xFFFFFFFFu);
    put16(c.confData, img::sunRec(2), 5);
    put16(c.confData, img::sunRec(2) + 2, 1441);
    put16(c.confData, img::sunRec(3), 65515);
    put16(c.confData, img::sunRec(3) + 2, 1440);
    QTemporaryDir dir;
    const QString path = dir.filePath("sun.csv");
    QCOMPARE(c.exportSunTable(path), 0);
    const QByteArray text = readFile(path);
    const QList<QByteArray> lines = text.split('\n');
    // Two heading lines and 366 days; the split at the line feed leaves the carriage return on
    // every line but the last.
    QCOMPARE(lines.size(), 368);
    QCOMPARE(lines[0], QByteArray("ZR733 sunrise- and sunsettimes ( minutes of day )\r"));
    QCOMPARE(lines[1], QByteArray("Day of year;sunrise;sunset\r"));
    QCOMPARE(lines[2], QByteArray("1;7:43;15:52\r"));
    QCOMPARE(lines[3], QByteArray("2;Undefined!\r"));
    // One bad time is enough for the remark, and both times are still written: 1441 becomes 24:01.
    QCOMPARE(lines[4], QByteArray("3;0:05;24:01;invalid time(s)!\r"));
    QCOMPARE(lines[5], QByteArray("4;1091:55;24:00;invalid time(s)!\r"));
    QCOMPARE(lines[367], QByteArray("366;7:39;15:48")); // no line break after the last day

    QCOMPARE(c.exportSunTable(dir.filePath("no/such/folder/sun.csv")), -1);
}

void TestSunTable::roundTrip()
{
    FakePrompt fake;
    VirtualPacer clock;
    clock.setDateTime(QDateTime(QDate(2024, 2, 2), QTime(9, 0)));
    zr733_controller_class c;
    c.calculateSunEvents(45, 35);
    put16(c.confData, img::sunRec(10), 0); // midnight edge
    put16(c.confData, img::sunRec(10) + 2, 1439);
    QTemporaryDir dir;
    const QString path = dir.filePath("sun.csv");
    QCOMPARE(c.exportSunTable(path), 0);
    const QByteArray computed = sunBytes(c);

    zr733_controller_class other;
    // Another object starts with the built-in table. Without this check an import that does
    // nothing could pass the comparison below, if both tables happened to be equal.
    QVERIFY(sunBytes(other) != computed);
    QCOMPARE(other.importSunTable(path), 0);
    QCOMPARE(sunBytes(other), computed);
    QVERIFY(fake.shown.isEmpty());

    // Exporting again over the sheet replaces it whole.
    QCOMPARE(other.exportSunTable(path), 0);
    QCOMPARE(readFile(path).count('\n'), 367);
}

void TestSunTable::refusedSheets_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    QTest::newRow("empty file") << QByteArray() << -3;
    QTest::newRow("title only") << QByteArray("ZR733 sunrise- and sunsettimes ( minutes of day )\r\n") << -3;
    QTest::newRow("cut inside the column line")
        << QByteArray("ZR733 sunrise- and sunsettimes ( minutes of day )\r\nDay of ye") << -3;
    QTest::newRow("another sheet") << QByteArray("name;price;count\nbread;3;7\nmilk;1;2") << -3;
    // The explicit length of 17 keeps the zero bytes, at which a plain conversion from the literal
    // would stop. The valid day line in front does not save the file.
    QTest::newRow("binary") << QByteArray("1;7:43;15:52\n\0\0\x01\x02", 17) << -3;
    // The 366 days are complete, so the 2 MiB of blanks after them are the only cause for refusal.
    QTest::newRow("far too large") << sheet(400, 900, QByteArray(2 * 1024 * 1024, ' ')) << -3;
}

void TestSunTable::refusedSheets()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    FakePrompt fake;
    zr733_controller_class c;
    const QByteArray before = sunBytes(c);
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.csv");
    writeFile(path, content);
    QCOMPARE(c.importSunTable(path), result);
    QCOMPARE(sunBytes(c), before);
    QVERIFY(fake.shown.isEmpty());
    QCOMPARE(readFile(path), content); // the file is only read
    QCOMPARE(c.importSunTable(dir.filePath("missing.csv")), -1);
    QCOMPARE(sunBytes(c), before);
}

void TestSunTable::lineParsing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<Day>>("days");
    // Each day starts at 400 and 900, so a row expects these two values wherever its added line
    // must be refused, and other values where it must take effect.
    const QByteArray base = sheet(400, 900);
    // The minutes are read in base ten although the day number goes by its prefix: 6:08 is 368 and
    // 18:09 is 1089.
    QTest::newRow("minutes 08 and 09 are decimal")
        << base + "\r\n5;6:08;18:09\n6;6:00;18:07" << QList<Day> { { 4, 368, 1089 }, { 5, 360, 1087 } };
    QTest::newRow("later line wins, extra fields ignored")
        << base + "\r\n7;5:10;20:20;comment;more\n7;5:11;20:21;x" << QList<Day> { { 6, 311, 1221 } };
    // A time that is not understood leaves the line without effect, like any
    // other line that does not parse: the earlier line of the day stands.
    QTest::newRow("later line not understood")
        << base + "\r\n7;5:10;20:20\n7;5:11abc;20:21 x\n8;5:10;20:20\n8;5:11;8:21 XM"
        << QList<Day> { { 6, 310, 1220 }, { 7, 310, 1220 } };
    QTest::newRow("hour 24 refused") << base + "\r\n8;24:00;20:00\n9;5:00;24:01;invalid time(s)!"
                                     << QList<Day> { { 7, 400, 900 }, { 8, 400, 900 } };
    QTest::newRow("minute 60 and missing pieces refused")
        << base + "\r\n10;5:60;20:00\n11;5;20:00\n12;5:00\n13;Undefined!"
        << QList<Day> { { 9, 400, 900 }, { 10, 400, 900 }, { 11, 400, 900 }, { 12, 400, 900 } };
    // 0x10 is day 16, entry 15; 012 is octal for day 10, entry 9.
    QTest::newRow("day in hex and octal, blanks before")
        << base + "\n0x10;1:00;2:00\n 012;3:00;4:00" << QList<Day> { { 15, 60, 120 }, { 9, 180, 240 } };
    // As a spreadsheet in an English locale saves the sheet again.
    QTest::newRow("12-hour times")
        << base + "\r\n20;06:05:00 AM;03:34:00 PM\r\n21;12:10:00 AM;12:00:00 PM\r\n22;\"7:01 a.m.\";\"11:59 pm\""
        << QList<Day> { { 19, 365, 934 }, { 20, 10, 720 }, { 21, 421, 1439 } };
    // What else spreadsheets write after the minutes: seconds with a
    // fraction, marks with dots and blanks, the narrow no-break space of
    // newer locales before the mark.
    QTest::newRow("seconds and marks as spreadsheets write them")
        << base + "\r\n25;07:59:00.000;7:59:30,5 p. m.\r\n26;7:59AM;7:59\u202fPM\r\n27;7:59 A.M.;07:59:00 pm"
        << QList<Day> { { 24, 479, 1199 }, { 25, 479, 1199 }, { 26, 479, 1199 } };
    // With a mark, hours 0 and 13 are out of range, and one refused time drops the whole line,
    // including the good 5:00 PM and 6:00 AM.
    QTest::newRow("12-hour times out of range refused")
        << base + "\r\n23;0:30 AM;5:00 PM\r\n24;6:00 AM;13:00 PM"
        << QList<Day> { { 22, 400, 900 }, { 23, 400, 900 } };
    QTest::newRow("day 0 and 367 ignored")
        << base + "\n0;1:00;2:00\n367;1:00;2:00" << QList<Day> { { 0, 400, 900 }, { 365, 400, 900 } };
    // The sheet stops at day 364 and the extra line adds 365. Day 366 is not given, so it takes
    // day 365's times, 420 and 960.
    QTest::newRow("day 366 from day 365")
        << sheet(400, 900, "\r\n365;7:00;16:00", 364) << QList<Day> { { 364, 420, 960 }, { 365, 420, 960 } };
    // A day 366 with only one readable time counts as not given: 6:00 is dropped too instead of
    // being paired with day 365's sunset.
    QTest::newRow("half-written day 366 taken from day 365")
        << sheet(400, 900, "\r\n365;7:00;16:00\r\n366;6:00;Undefined!", 364) << QList<Day> { { 365, 420, 960 } };
}

void TestSunTable::lineParsing()
{
    QFETCH(QByteArray, content);
    QFETCH(QList<Day>, days);
    FakePrompt fake;
    zr733_controller_class c;
    QTemporaryDir dir;
    const QString path = dir.filePath("sun.csv");
    writeFile(path, content);
    QCOMPARE(c.importSunTable(path), 0);
    QVERIFY(fake.shown.isEmpty()); // every day ended up defined
    for (const Day& d : days) {
        QCOMPARE(rise(c, d.entry), d.rise);
        QCOMPARE(set(c, d.entry), d.set);
    }
    for (int e = 366; e < img::sunEntries; ++e)
        QCOMPARE(get32(c.confData, img::sunRec(e)), 0xFFFFFFFFu);
}

void TestSunTable::incompleteQuestion_data()
{
    // Days 1..364 are given; day 200 is "Undefined!" and day 300 has a bad
    // hour, so days 200, 300, 365 and 366 are incomplete.
    QTest::addColumn<QVariantList>("answers");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("questions");
    // An answer is the index of the button: 0 Skip this, 1 Cancel, 2 Skip all; -1 is a box closed
    // without a button and counts as Cancel.
    QTest::newRow("skip all at once") << QVariantList { 2 } << 0 << 1;
    QTest::newRow("skip each") << QVariantList { 0, 0, 0, 0 } << 0 << 4;
    // The first answer covers day 200 only, the second day 300 and the two after it, so two
    // questions are enough.
    QTest::newRow("skip then skip all") << QVariantList { 0, 2 } << 0 << 2;
    QTest::newRow("cancel") << QVariantList { 1 } << -2 << 1;
    QTest::newRow("cancel at the third") << QVariantList { 0, 0, 1 } << -2 << 3;
    QTest::newRow("closed") << QVariantList { -1 } << -2 << 1;
}

void TestSunTable::incompleteQuestion()
{
    QFETCH(QVariantList, answers);
    QFETCH(int, result);
    QFETCH(int, questions);
    FakePrompt fake;
    for (const QVariant& a : answers)
        fake.answers.enqueue(a);
    zr733_controller_class c;
    const QByteArray before = sunBytes(c);
    // With day 365 absent, day 366 has nothing to take its times from and is incomplete as well.
    QByteArray content = sheet(400, 900, QByteArray(), 364);
    content.replace("\r\n200;6:40;15:00", "\r\n200;Undefined!");
    content.replace("\r\n300;6:40;15:00", "\r\n300;26:40;15:00;invalid time(s)!");
    QTemporaryDir dir;
    const QString path = dir.filePath("sun.csv");
    writeFile(path, content);

    QCOMPARE(c.importSunTable(path), result);
    QCOMPARE(fake.count("question"), questions);
    const FakePrompt::Shown& q = fake.shown.first();
    QCOMPARE(q.title, QStringLiteral("Incomplete file!"));
    QCOMPARE(q.text, QStringLiteral("Not all days of year are properly described!\n\tContinue anyway?"));
    QCOMPARE(q.buttons, (QStringList { "Skip this", "Cancel", "Skip all" }));
    if (result != 0) {
        QCOMPARE(sunBytes(c), before);
        return;
    }
    QCOMPARE(rise(c, 0), u16(400));
    // A skipped day becomes undefined; it does not keep the built-in time it had before.
    QCOMPARE(get32(c.confData, img::sunRec(199)), 0xFFFFFFFFu);
    QCOMPARE(get32(c.confData, img::sunRec(299)), 0xFFFFFFFFu);
    QCOMPARE(get32(c.confData, img::sunRec(364)), 0xFFFFFFFFu);
    QCOMPARE(get32(c.confData, img::sunRec(365)), 0xFFFFFFFFu);
    QCOMPARE(get32(c.confData, img::sunRec(366)), 0xFFFFFFFFu);
}

void TestSunTable::unknownMarks_data()
{
    // The second column is the text the question has to quote: the whole time field as given,
    // without a spreadsheet's quotation marks.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("named");
    QTest::newRow("XM") << QByteArray("180;4:50;7:59 XM") << "7:59 XM";
    QTest::newRow("P alone") << QByteArray("180;4:50;7:59 P") << "7:59 P";
    QTest::newRow("PM and more") << QByteArray("180;4:50;7:59 PMx") << "7:59 PMx";
    QTest::newRow("another language") << QByteArray("180;4:50;7:59 nachm.") << "7:59 nachm.";
    QTest::newRow("quoted by a spreadsheet") << QByteArray("180;4:50;\"7:59 XM\"") << "7:59 XM";
    QTest::newRow("after the seconds") << QByteArray("180;4:50;7:59:00 XM") << "7:59:00 XM";
    QTest::newRow("letters in the seconds") << QByteArray("180;4:50;7:59:0x") << "7:59:0x";
    QTest::newRow("seconds 60 and above") << QByteArray("180;4:50;7:59:75") << "7:59:75";
    QTest::newRow("letters after the minutes") << QByteArray("180;4:50abc;19:59") << "4:50abc";
    QTest::newRow("the sunrise named first") << QByteArray("180;4:50 x;7:59 y") << "4:50 x";
    // The field is cut to 40 characters, 7:59 and its blank being the first five and 35 times z
    // the rest; then comes an ellipsis.
    QTest::newRow("long text cut for the box")
        << QByteArray("180;4:50;7:59 ") + QByteArray(200, 'z') << "7:59 " + QString(35, 'z') + QChar(0x2026);
    // A sheet of a common year may leave day 366 out, and it then takes day
    // 365's times; a day 366 given in a form not understood does not.
    QTest::newRow("day 366") << QByteArray("366;4:50;7:59 XM") << "7:59 XM";
}

// A time followed by text that is neither seconds nor a 12-hour mark is
// not taken as a morning time: the day is asked about, by name, with the
// text; "Cancel" keeps the table, "Skip this" leaves only that day undefined.
void TestSunTable::unknownMarks()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, named);
    const int day = line.startsWith("366") ? 366 : 180;
    QByteArray content = sheet(400, 900);
    const QByteArray given = "\r\n" + QByteArray::number(day) + ";6:40;15:00";
    // replace() does nothing when it finds no match, and the test would then import an intact
    // sheet; this check rules that out.
    QVERIFY(content.contains(given));
    content.replace(given, "\r\n" + line);
    QTemporaryDir dir;
    const QString path = dir.filePath("sun.csv");
    writeFile(path, content);
    const QString question = QStringLiteral("Day %1: the time \"%2\" cannot be read.\nNot all days of year are "
                                            "properly described!\n\tContinue anyway?")
                                 .arg(day)
                                 .arg(named);

    zr733_controller_class c;
    const QByteArray before = sunBytes(c);
    {
        // The inner block ends this prompt before the next one is made, so that the second run
        // records and answers its questions alone.
        FakePrompt fake;
        fake.answers.enqueue(1); // Cancel
        QCOMPARE(c.importSunTable(path), -2);
        QCOMPARE(fake.texts(), QStringList { question });
        QCOMPARE(fake.titles(), QStringList { "Incomplete file!" });
        QCOMPARE(sunBytes(c), before);
    }
    FakePrompt fake;
    fake.answers.enqueue(0); // Skip this
    QCOMPARE(c.importSunTable(path), 0);
    QCOMPARE(fake.texts(), QStringList { question });
    // This holds for day 366 as well: a time with an unknown mark there is asked about and not
    // replaced by day 365's.
    QCOMPARE(get32(c.confData, img::sunRec(day - 1)), 0xFFFFFFFFu);
    for (int e = 0; e < img::sunDays; ++e) {
        if (e == day - 1)
            continue;
        QCOMPARE(rise(c, e), u16(400));
        QCOMPARE(set(c, e), u16(900));
    }
}

QTEST_MAIN(TestSunTable)
#include "tst_sun_table.moc"
