// DMX value sheets: scenes and masks written and read back, the exact bytes
// of a sheet, what the reader makes of odd sheets it takes, the sheets it
// refuses and how, and the replay of the reader's fuzz corpus.

#include "model/dmx_sheet_reader.h"
#include "model/dmx_sheet_writer.h"
#include "model/zr733_controller_class.h"
#include "tests/fuzz/checks/corpus_files.h"
#include "tests/fuzz/checks/dmx_sheet_check.h"
#include "tests/support/fake_prompt.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(DmxSheetKind)
Q_DECLARE_METATYPE(dmx_sheet_reader::Result)

namespace {

u16 timeOf(const zr733_controller_class& c, DmxSheetKind k, int item, u32 field)
{
    return get16(c.confData, dmx_sheet::timeRecord(k, item) + field);
}

const QString& descOf(const zr733_controller_class& c, DmxSheetKind k, int item)
{
    return k == DmxSheetKind::Scenes ? c.sceneDesc[size_t(item)] : c.maskDesc[size_t(item)];
}

// Every item of the kind gets varied times, levels and a description; among
// them the texts that once broke the format.
void fillItems(zr733_controller_class& c, DmxSheetKind k, quint32 seed)
{
    QRandomGenerator rng(seed);
    static const QString awkward[] = {
        QStringLiteral("Ściana; lewa"), // separator and non-ASCII
        QStringLiteral("\"Spot\" 2"), // leading quote
        QStringLiteral("12\" fresnel;\"x\""),
        QString(),
        QStringLiteral("  padded  "),
        QStringLiteral("Żółć ☀"),
    };
    for (int i = 0; i < dmx_sheet::itemCount(k); ++i) {
        const u32 rec = dmx_sheet::timeRecord(k, i);
        put16(c.confData, rec + img::recRise, u16(rng.bounded(65536)));
        put16(c.confData, rec + img::recLast, i % 7 == 0 ? u16(0xFFFF) : u16(rng.bounded(65535)));
        put16(c.confData, rec + img::recFall, u16(rng.bounded(65536)));
        put16(c.confData, rec + img::recReserved, 0x1234);
        for (int ch = 0; ch < img::channelCount; ++ch)
            c.confData[dmx_sheet::firstLevel(k, i) + u32(ch)] = u8(rng.bounded(256));
        const QString desc = i % 5 == 0 ? awkward[(i / 5) % 6] : QStringLiteral("Item %1").arg(i + 1);
        (k == DmxSheetKind::Scenes ? c.sceneDesc[size_t(i)] : c.maskDesc[size_t(i)]) = desc;
    }
}

QByteArray imageOf(const zr733_controller_class& c)
{
    return QByteArray(reinterpret_cast<const char*>(c.confData), img::imageSize);
}

// One field of every record, in the reader's order, joined with "|".
QString fieldOf(const dmx_sheet_reader& r, const QString& field)
{
    QStringList out;
    for (const dmx_sheet_rec& rec : r.records()) {
        if (field == QLatin1String("number"))
            out << QString::number(rec.number);
        else if (field == QLatin1String("riseTime"))
            out << QString::number(rec.riseTime);
        else if (field == QLatin1String("lastTime"))
            out << QString::number(rec.lastTime);
        else if (field == QLatin1String("fallTime"))
            out << QString::number(rec.fallTime);
        else if (field == QLatin1String("desc"))
            out << rec.desc;
        else if (field == QLatin1String("given"))
            // levels given, then rise, last, fall and description given or "-"
            out << QString::number(rec.levelsGiven.count()) + QLatin1Char(rec.riseGiven ? 'r' : '-')
                    + QLatin1Char(rec.lastGiven ? 'l' : '-') + QLatin1Char(rec.fallGiven ? 'f' : '-')
                    + QLatin1Char(rec.descGiven ? 'd' : '-');
        else if (field.startsWith(QLatin1Char('C')))
            out << QString::number(rec.values[size_t(field.mid(1).toInt() - 1)]);
    }
    return out.join(QLatin1Char('|'));
}

QString numbers(int from, int to, int unnumbered = 0)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    for (int i = 0; i < unnumbered; ++i)
        out << QStringLiteral("65535");
    return out.join(QLatin1Char('|'));
}

QByteArray cells(const QByteArray& key, int count, const QByteArray& value)
{
    QByteArray row = key;
    for (int i = 0; i < count; ++i)
        row += ';' + value;
    return row + '\n';
}

// The items of the sheets a spreadsheet saved again (the files beside this
// test): scenes 1-4 and masks 1-3 with texts a spreadsheet quotes.
void fillSpreadsheetItems(zr733_controller_class& c)
{
    static const QString descs[] = {
        QStringLiteral("Wash"),
        QStringLiteral("Front; \"warm\""),
        QStringLiteral("Żółć ściana"),
        QString(),
    };
    for (const DmxSheetKind k : { DmxSheetKind::Scenes, DmxSheetKind::Masks }) {
        for (int i = 0; i < 4; ++i) {
            const u32 rec = dmx_sheet::timeRecord(k, i);
            put16(c.confData, rec + img::recRise, u16(i * 1000 + 5));
            put16(c.confData, rec + img::recLast, i == 1 ? u16(0xFFFF) : u16(65535 - i * 7 - 1));
            put16(c.confData, rec + img::recFall, u16(i == 3 ? 65535 : i * 3));
            for (int ch = 0; ch < img::channelCount; ++ch)
                c.confData[dmx_sheet::firstLevel(k, i) + u32(ch)] = u8((ch * 37 + i * 101) % 256);
            (k == DmxSheetKind::Scenes ? c.sceneDesc[size_t(i)] : c.maskDesc[size_t(i)]) = descs[i];
        }
    }
}

} // namespace

class TestDmxSheet : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void exactBytes();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void refusedFiles();
    void partial_data();
    void partial();
    void fuzzCorpus_data() { ZR_ADD_CORPUS_ROWS("dmx_sheet", 4); }
    void fuzzCorpus();
    void fuzzSequence_data();
    void fuzzSequence();
    void spreadsheetSaved_data();
    void spreadsheetSaved();
};

void TestDmxSheet::roundTrip_data()
{
    QTest::addColumn<DmxSheetKind>("kind");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("scenes 1-255") << DmxSheetKind::Scenes << 1 << 255;
    // Rows far longer than the old 2000-byte line buffer.
    QTest::newRow("all 3072 scenes") << DmxSheetKind::Scenes << 1 << 3072;
    QTest::newRow("scene 3072 alone") << DmxSheetKind::Scenes << 3072 << 3072;
    QTest::newRow("all 256 masks") << DmxSheetKind::Masks << 1 << 256;
    QTest::newRow("masks 10-20") << DmxSheetKind::Masks << 10 << 20;
}

// A sheet written and read back into another configuration gives every item
// its times, levels and description; a mask sheet, which has no duration
// row, leaves the masks' own durations alone.
void TestDmxSheet::roundTrip()
{
    QFETCH(DmxSheetKind, kind);
    QFETCH(int, first);
    QFETCH(int, last);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.dmx"));

    zr733_controller_class source;
    fillItems(source, kind, 7);
    QCOMPARE(dmx_sheet_writer(kind, source).save(path, first, last), dmx_sheet_writer::Result::Written);

    dmx_sheet_reader reader(kind);
    QCOMPARE(reader.read(path), dmx_sheet_reader::Result::Read);
    QCOMPARE(reader.lastTimeGiven(), kind == DmxSheetKind::Scenes);
    QCOMPARE(reader.records().size(), size_t(last - first + 1));
    int lo = 0, hi = 0;
    QVERIFY(reader.numberRange(&lo, &hi));
    QCOMPARE(lo, first);
    QCOMPARE(hi, last);

    zr733_controller_class target;
    fillItems(target, kind, 99);
    const QByteArray before = imageOf(target);
    for (const dmx_sheet_rec& r : reader.records())
        reader.apply(target, r, r.number - 1);

    for (int i = 0; i < dmx_sheet::itemCount(kind); ++i) {
        const bool inSheet = i >= first - 1 && i < last;
        const zr733_controller_class& expect = inSheet ? source : target;
        QCOMPARE(timeOf(target, kind, i, img::recRise), timeOf(expect, kind, i, img::recRise));
        QCOMPARE(timeOf(target, kind, i, img::recFall), timeOf(expect, kind, i, img::recFall));
        // A mask sheet has no durations: its items keep theirs.
        const u16 duration = inSheet && kind == DmxSheetKind::Scenes
            ? timeOf(source, kind, i, img::recLast)
            : get16(reinterpret_cast<const u8*>(before.constData()), dmx_sheet::timeRecord(kind, i) + img::recLast);
        QCOMPARE(timeOf(target, kind, i, img::recLast), duration);
        QCOMPARE(timeOf(target, kind, i, img::recReserved), u16(0x1234));
        QVERIFY2(std::memcmp(target.confData + dmx_sheet::firstLevel(kind, i),
                     expect.confData + dmx_sheet::firstLevel(kind, i), img::channelCount)
                == 0,
            qPrintable(QStringLiteral("levels of item %1").arg(i + 1)));
        if (inSheet)
            QCOMPARE(descOf(target, kind, i), descOf(source, kind, i));
    }
    // Nothing outside the kind's items changed.
    const u32 times = dmx_sheet::timeRecord(kind, 0);
    const u32 levels = dmx_sheet::firstLevel(kind, 0);
    const int n = dmx_sheet::itemCount(kind);
    QByteArray after = imageOf(target);
    QByteArray was = before;
    for (QByteArray* b : { &after, &was }) {
        b->replace(int(times), 8 * n, QByteArray(8 * n, 0));
        b->replace(int(levels), 512 * n, QByteArray(512 * n, 0));
    }
    QVERIFY(after == was);
}

// The bytes of a two-scene sheet: header, LF alone, no ";" after the last
// cell, -1 for an infinite duration, descriptions that hold the separator
// quoted; a mask sheet has no duration row.
void TestDmxSheet::exactBytes()
{
    zr733_controller_class c;
    for (int i = 0; i < 2; ++i)
        std::memset(c.confData + img::sceneLevel(i, 0), 0, img::channelCount);
    const u32 s1 = img::sceneRec(4), s2 = img::sceneRec(5);
    put16(c.confData, s1 + img::recRise, 5);
    put16(c.confData, s1 + img::recLast, 0xFFFF);
    put16(c.confData, s1 + img::recFall, 7);
    put16(c.confData, s2 + img::recRise, 0);
    put16(c.confData, s2 + img::recLast, 100);
    put16(c.confData, s2 + img::recFall, 65535);
    std::memset(c.confData + img::sceneLevel(4, 0), 0, 2 * img::channelCount);
    c.confData[img::sceneLevel(4, 0)] = 255;
    c.confData[img::sceneLevel(5, 511)] = 1;
    c.sceneDesc[4] = QStringLiteral("Wash");
    c.sceneDesc[5] = QStringLiteral("Front; \"warm\"");

    QByteArray expected = "YVO DMX sheet\nscene;5;6\nRiseTime;5;0\nLastTime;-1;100\nFallTime;7;65535\nC1;255;0\n";
    for (int ch = 2; ch <= 511; ++ch)
        expected += 'C' + QByteArray::number(ch) + ";0;0\n";
    expected += "C512;0;1\ndesc;Wash;\"Front; \"\"warm\"\"\"\n";
    QCOMPARE(dmx_sheet_writer(DmxSheetKind::Scenes, c).sheet(5, 6), expected);
    QCOMPARE(expected.count('\n'), 518);

    put16(c.confData, img::maskRec(0) + img::recRise, 3);
    put16(c.confData, img::maskRec(0) + img::recFall, 4);
    std::memset(c.confData + img::maskLevel(0, 0), 9, img::channelCount);
    c.maskDesc[0] = QStringLiteral("Mask\r\none");
    const QByteArray mask = dmx_sheet_writer(DmxSheetKind::Masks, c).sheet(1, 1);
    QVERIFY(mask.startsWith("Talvera DMX sheet\nmask;1\nRiseTime;3\nFallTime;4\nC1;9\nC2;9\n"));
    QVERIFY(mask.endsWith("C512;9\ndesc;Mask  one\n"));
    QCOMPARE(mask.count('\n'), 517);
    QVERIFY(!mask.contains("LastTime"));

    // A range the kind does not have writes nothing.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.dmx"));
    QFile keep(path);
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("old sheet");
    keep.close();
    for (const auto& [first, last] : { std::pair { 0, 3 }, { 4, 3 }, { 250, 257 } })
        QCOMPARE(
            dmx_sheet_writer(DmxSheetKind::Masks, c).save(path, first, last), dmx_sheet_writer::Result::InvalidRange);
    QVERIFY(keep.open(QIODevice::ReadOnly));
    QCOMPARE(keep.readAll(), QByteArray("old sheet"));
}

void TestDmxSheet::accepted_data()
{
    QTest::addColumn<DmxSheetKind>("kind");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("debug");
    const auto S = DmxSheetKind::Scenes;
    const auto M = DmxSheetKind::Masks;
    const QByteArray yvo = "YVO DMX sheet\n";
    const QByteArray tal = "Talvera DMX sheet\n";

    QTest::newRow("no number row") << S << yvo + "RiseTime;1;2;3\n"
                                   << "number"
                                   << "1|2|3" << QStringList();
    QTest::newRow("5, empty, 7") << S << yvo + "scene;5;;7\nRiseTime;50;10;70\n"
                                 << "riseTime"
                                 << "10|50|70" << QStringList();
    QTest::newRow("5, empty, 7 numbers") << S << yvo + "scene;5;;7\n"
                                         << "number"
                                         << "1|5|7" << QStringList();
    QTest::newRow("number clamps") << S << yvo + "scene;0;-3;5000\n"
                                   << "number"
                                   << "1|1|3072" << QStringList();
    QTest::newRow("mask number clamps") << M << tal + "mask;300;0\n"
                                        << "number"
                                        << "1|256" << QStringList();
    // Equal numbers keep the sheet's column order: the last column wins an import.
    QTest::newRow("stable order") << S << yvo + "scene;3;3;2;3\nRiseTime;1;2;9;3\n"
                                  << "riseTime"
                                  << "9|1|2|3" << QStringList();
    {
        // Enough columns that an unstable sort would show.
        QByteArray rise = "RiseTime";
        for (int i = 1; i <= 60; ++i)
            rise += ';' + QByteArray::number(i);
        QTest::newRow("stable order, 60 equal numbers") << S << cells(yvo + "scene", 60, "2") + rise + '\n'
                                                        << "riseTime" << numbers(1, 60) << QStringList();
    }
    QTest::newRow("duration cells") << S << yvo + "LastTime;-1;70000;65535;100;;x\n"
                                    << "lastTime"
                                    << "65535|65535|65535|100|65535|65535" << QStringList();
    QTest::newRow("fade cells") << S << yvo + "RiseTime;9;9;9;9\nRiseTime;-5;;x;70000\n"
                                << "riseTime"
                                << "0|9|9|65535" << QStringList();
    QTest::newRow("levels, a row twice") << S << yvo + "C512;1;2\nC512;255; 0 \n"
                                         << "C512"
                                         << "255|0" << QStringList();
    QTest::newRow("CR LF and blank lines")
        << S << QByteArray("YVO DMX sheet\r\n\r\nscene;2;1\r\n\r\nC1;10;20\r\n\r\n") << "C1"
        << "20|10" << QStringList();
    QTest::newRow("CR alone") << S << QByteArray("YVO DMX sheet\rscene;2;1\rC1;10;20\rdesc;b;a\r") << "desc"
                              << "a|b" << QStringList();
    // Descriptions saved on an 8-bit system: the code page of the interface
    // language (Polish until one is chosen); UTF-8 stays UTF-8.
    QTest::newRow("descriptions in Windows-1250") << S << yvo + "desc;\xB3\xF3\x64\x9F;\xBFuk\n"
                                                  << "desc" << QString::fromUtf8("łódź|żuk") << QStringList();
    QTest::newRow("descriptions in UTF-8") << S << yvo + "desc;\xC5\x82\xC3\xB3\x64\xC5\xBA;\xC5\xBCuk\n"
                                           << "desc" << QString::fromUtf8("łódź|żuk") << QStringList();
    // It may have been cut in its last cell: that one is not taken.
    QTest::newRow("last line without line end") << S << yvo + "scene;1;2\ndesc;x;y"
                                                << "desc"
                                                << "x|" << QStringList();
    QTest::newRow("mask header in a scene sheet") << S << tal + "scene;4\n"
                                                  << "number"
                                                  << "4" << QStringList();
    QTest::newRow("header padded by a spreadsheet")
        << M << QByteArray("\xEF\xBB\xBFTalvera DMX sheet;;;\nmask;2;1;;\n") << "number"
        << "1|2" << QStringList();
    QTest::newRow("unknown row grows the list") << S << yvo + "scene;4\nDimmer;1;2\n"
                                                << "number"
                                                << "1|4" << QStringList { "\"Dimmer\" : niezinterpretowany!" };
    QTest::newRow("scene row in a mask sheet") << M << tal + "scene;9\n"
                                               << "number"
                                               << "1" << QStringList { "\"scene\" : niezinterpretowany!" };
    QTest::newRow("row beginning with C") << S << yvo + "C1;5\nCx;9;9\n"
                                          << "C1"
                                          << "5|0" << QStringList { "Invalid value: 0" };
    QTest::newRow("row beginning with C, mask") << M << tal + "Comment;hello\nC2;7\n"
                                                << "C2"
                                                << "7" << QStringList { "Invalid value : 0" };
    // Any first line is the sheet's title, and bad values never refuse it.
    QTest::newRow("another first line") << S << QByteArray("My lamps\nscene;4\nC1;5\n") << "number"
                                        << "4" << QStringList();
    QTest::newRow("no first line: the number row is the title")
        << S << QByteArray("scene;4;5\nC1;3;4\n") << "number"
        << "1|2" << QStringList();
    QTest::newRow("channels 0 and 513 dropped")
        << S << yvo + "C1;1\nC0;5\nC513;6\n" << "given"
        << "1----" << QStringList { "Invalid value: 0", "Invalid value: 513" };
    QTest::newRow("levels limited") << S << yvo + "C7;300;-1;255;x\n"
                                    << "C7"
                                    << "255|0|255|0" << QStringList();
    QTest::newRow("unreadable level not given") << S << yvo + "C7;300;-1;255;x\n"
                                                << "given"
                                                << "1----|1----|1----|0----" << QStringList();
    // As a spreadsheet saves a sheet again: quoted text cells, a quoted
    // header padded with empty cells, CR LF, descriptions with ";" and '"'.
    QTest::newRow("quoted keys and cells")
        << S << QByteArray("\"YVO DMX sheet\";;\r\n\"scene\";\"4\";5\r\n\"C1\";\"7\";8\r\n") << "C1"
        << "7|8" << QStringList();
    QTest::newRow("padded rows") << M
                                 << QByteArray("\xEF\xBB\xBF\"Talvera DMX sheet\";;;;\nmask;2;1;;;\nC1;5;6;;;\n"
                                               "desc;\"a;b\";\"\"\"q\"\"\";;;\n")
                                 << "desc"
                                 << "\"q\"|a;b" << QStringList();
    QTest::newRow("padded rows, what each column got")
        << M << QByteArray("Talvera DMX sheet;;;;\nmask;2;1;;;\nRiseTime;1;1;;\nC1;5;6;;;\ndesc;;;;;\n") << "given"
        << "1r--d|1r--d" << QStringList();
    // Cut short: the last line's last cell is not what was written.
    QTest::newRow("cut inside a value") << S << yvo + "scene;1;2;3\nRiseTime;0;0;0\nC1;1;25;3\nC2;1;2"
                                        << "C2"
                                        << "1|0|0" << QStringList();
    QTest::newRow("cut inside a value, given")
        << S << yvo + "scene;1;2;3\nRiseTime;0;0;0\nC1;1;25;3\nC2;1;2" << "given"
        << "2r---|1r---|1r---" << QStringList();
    QTest::newRow("cut after the key") << S << yvo + "scene;1;2\nC1;1;2\nC5"
                                       << "given"
                                       << "1----|1----" << QStringList();
    QTest::newRow("cut inside a description") << S << yvo + "scene;1;2\nC1;1;2\ndesc;ab;cd"
                                              << "given"
                                              << "1---d|1----" << QStringList();
    QTest::newRow("cut inside a quoted description")
        << S << yvo + "scene;1;2;3\nC1;1;2;3\ndesc;\"a;b\";\"c;d" << "desc"
        << "a;b||" << QStringList();
    QTest::newRow("quoted descriptions") << S << yvo + "desc;\"a;b\";\"\"\"q\"\"\";\"x\" y;;\"open\n"
                                         << "desc"
                                         << "a;b|\"q\"|\"x\" y||\"open" << QStringList();
    const QString longDesc(3000, QChar(0x00E4));
    QTest::newRow("description far longer than 2000 bytes")
        << S << yvo + "desc;" + longDesc.toUtf8() + ";b\n"
        << "desc" << longDesc + QStringLiteral("|b") << QStringList();
    QTest::newRow("mask sheet wider than 256 items")
        << M << cells("Talvera DMX sheet\nRiseTime", 300, "1") << "number" << numbers(1, 256, 44) << QStringList();
}

// Sheets the reader takes, and what it makes of them.
void TestDmxSheet::accepted()
{
    QFETCH(DmxSheetKind, kind);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    QFETCH(QStringList, debug);
    for (const QString& line : debug)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    dmx_sheet_reader reader(kind);
    QCOMPARE(reader.readBytes(sheet), dmx_sheet_reader::Result::Read);
    QVERIFY(reader.problem().isEmpty());
    QCOMPARE(fieldOf(reader, field), expected);
}

void TestDmxSheet::refused_data()
{
    QTest::addColumn<DmxSheetKind>("kind");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<dmx_sheet_reader::Result>("result");
    QTest::addColumn<QString>("why");
    QTest::addColumn<bool>("headerAccepted");
    QTest::addColumn<QString>("debug");
    const auto S = DmxSheetKind::Scenes;
    const auto M = DmxSheetKind::Masks;
    const auto invalid = dmx_sheet_reader::Result::Invalid;
    const auto none = dmx_sheet_reader::Result::NoRecords;
    const QByteArray yvo = "YVO DMX sheet\n";

    QTest::newRow("empty file") << S << QByteArray() << invalid << "empty" << false << "";
    QTest::newRow("mask header alone, no line end")
        << S << QByteArray("Talvera DMX sheet") << invalid << "nothing but its first line" << false << "";
    QTest::newRow("mask header alone, no line end, masks")
        << M << QByteArray("Talvera DMX sheet") << invalid << "nothing but its first line" << false << "";
    QTest::newRow("scene header alone, no line end") << S << QByteArray("YVO DMX sheet") << none << "" << true << "";
    QTest::newRow("header only") << M << QByteArray("Talvera DMX sheet\n") << none << "" << true << "";
    QTest::newRow("header and blank lines") << S << QByteArray("YVO DMX sheet\r\n\n\r\n") << none << "" << true << "";
    QTest::newRow("padding only") << M << QByteArray("Talvera DMX sheet;;\nmask;;\n;;\ndesc;;\n") << none << ""
                                  << true << "\"\" : niezinterpretowany!";
    QTest::newRow("10 MB line") << S << yvo + "desc;" + QByteArray(10 * 1024 * 1024, 'x') + '\n'
                                << invalid << "Line 2 is longer than 8 MB" << true << "";
    QTest::newRow("3073 items") << S << cells(yvo + "RiseTime", 3073, "0") << invalid
                                << "Line 2 holds 3073 items; a sheet holds at most 3072" << true << "";
}

// Sheets the reader refuses: the reason, what becomes of the records of the
// sheet read before, and the message the user gets.
void TestDmxSheet::refused()
{
    QFETCH(DmxSheetKind, kind);
    QFETCH(QByteArray, sheet);
    QFETCH(dmx_sheet_reader::Result, result);
    QFETCH(QString, why);
    QFETCH(bool, headerAccepted);
    QFETCH(QString, debug);

    dmx_sheet_reader reader(kind);
    QCOMPARE(reader.readBytes("YVO DMX sheet\nscene;3;4\n"), dmx_sheet_reader::Result::Read);
    if (!debug.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(debug));
    QCOMPARE(reader.readBytes(sheet), result);
    QVERIFY2(reader.problem().contains(why), qPrintable(reader.problem()));
    QCOMPARE(reader.records().size(), size_t(headerAccepted ? 0 : 2));

    FakePrompt prompt;
    reader.reportFailure(result, nullptr, QStringLiteral("x.dmx"));
    QCOMPARE(prompt.shown.size(), 1);
    QCOMPARE(prompt.shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(prompt.shown[0].title,
        kind == DmxSheetKind::Scenes ? QStringLiteral("Import scenes:") : QStringLiteral("Import masks:"));
    if (result == dmx_sheet_reader::Result::Invalid)
        QCOMPARE(prompt.shown[0].text, QStringLiteral("Invalid DMX sheet!\n") + reader.problem());
    else
        QCOMPARE(prompt.shown[0].text,
            kind == DmxSheetKind::Scenes ? QStringLiteral("No valid scenes found!")
                                         : QStringLiteral("No valid masks found!"));
}

// Files the reader cannot take: missing, and far too large to be a sheet,
// on disk or endless; none is touched, and the earlier records stay.
void TestDmxSheet::refusedFiles()
{
    QTemporaryDir dir;
    dmx_sheet_reader reader(DmxSheetKind::Masks);
    QCOMPARE(reader.readBytes("Talvera DMX sheet\nmask;1\n"), dmx_sheet_reader::Result::Read);

    const QString missing = dir.filePath(QStringLiteral("missing.dmx"));
    QCOMPARE(reader.read(missing), dmx_sheet_reader::Result::CannotOpen);
    QCOMPARE(reader.records().size(), size_t(1));
    FakePrompt prompt;
    reader.reportFailure(dmx_sheet_reader::Result::CannotOpen, nullptr, missing);
    QCOMPARE(prompt.texts(), QStringList { QStringLiteral("Cannot open file %1!").arg(missing) });

    const QString huge = dir.filePath(QStringLiteral("huge.dmx"));
    QFile f(huge);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Talvera DMX sheet\n");
    QVERIFY(f.resize(dmx_sheet_reader::maxFileSize + 1));
    f.close();
    QCOMPARE(reader.read(huge), dmx_sheet_reader::Result::Invalid);
    QVERIFY(reader.problem().contains(QStringLiteral("larger than 32 MB")));
    QCOMPARE(reader.records().size(), size_t(1));
    QCOMPARE(QFileInfo(huge).size(), dmx_sheet_reader::maxFileSize + 1);

    // A device that never ends is read only up to the limit.
    if (QFileInfo::exists(QStringLiteral("/dev/zero"))) {
        QCOMPARE(reader.read(QStringLiteral("/dev/zero")), dmx_sheet_reader::Result::Invalid);
        QVERIFY(reader.problem().contains(QStringLiteral("larger than 32 MB")));
        QCOMPARE(reader.records().size(), size_t(1));
    }
}

void TestDmxSheet::partial_data()
{
    QTest::addColumn<DmxSheetKind>("kind");
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QString>("missing"); // what the import question lists; "-": nothing to import
    QTest::addColumn<QString>("durations"); // of items 1-3 once applied, each 100 + its index before
    const auto S = DmxSheetKind::Scenes;
    const auto M = DmxSheetKind::Masks;
    const QByteArray yvo = "YVO DMX sheet\n";
    const QByteArray tal = "Talvera DMX sheet\n";
    QTest::newRow("scenes without durations")
        << S << yvo + "scene;1;2\nRiseTime;1;2\nC1;5;5\n"
        << "items 1-2: channels 2-512, durations, fall times and descriptions missing"
        << "100|101|102";
    QTest::newRow("masks without durations") << M << tal + "mask;1;2\nRiseTime;1;2\nC1;5;5\n"
                                             << "items 1-2: channels 2-512, fall times and descriptions missing"
                                             << "100|101|102";
    QTest::newRow("masks with durations but for one")
        << M << tal + "mask;1;2;3\nLastTime;5;-1\nC1;1;1;1\n"
        << "items 1-2: channels 2-512, rise times, fall times and descriptions missing\n"
           "item 3: channels 2-512, rise times, durations, fall times and descriptions missing"
        << "5|65535|102";
    QTest::newRow("scene without levels") << S << yvo + "scene;3\nRiseTime;50\ndesc;hello\n"
                                          << "item 3: channels 1-512, durations and fall times missing"
                                          << "100|101|102";
    QTest::newRow("mask without levels") << M << tal + "mask;2\nLastTime;7\n"
                                         << "item 2: channels 1-512, rise times, fall times and descriptions missing"
                                         << "100|7|102";
    QTest::newRow("numbers only") << S << yvo + "scene;1;2;3\n"
                                  << "-"
                                  << "100|101|102";
    QTest::newRow("empty cells only") << M << tal + "mask;1;2\nRiseTime;;x\nC1;;\nFallTime; \n"
                                      << "-"
                                      << "100|101|102";
}

// A sheet that gives some fields of its items: what the import question
// lists as missing, and that applying it keeps the durations it does not
// give. One that gives none has nothing to import.
void TestDmxSheet::partial()
{
    QFETCH(DmxSheetKind, kind);
    QFETCH(QByteArray, sheet);
    QFETCH(QString, missing);
    QFETCH(QString, durations);
    dmx_sheet_reader reader(kind);
    QCOMPARE(reader.readBytes(sheet), dmx_sheet_reader::Result::Read);
    zr733_controller_class target;
    for (int i = 0; i < 3; ++i)
        put16(target.confData, dmx_sheet::timeRecord(kind, i) + img::recLast, u16(100 + i));
    if (missing == QLatin1String("-")) {
        QCOMPARE(reader.requireValues(), dmx_sheet_reader::Result::NoRecords);
        QVERIFY(reader.records().empty());
        QCOMPARE(reader.problem(), QStringLiteral("The sheet gives no level, time or description for any item."));
        FakePrompt prompt;
        reader.reportFailure(dmx_sheet_reader::Result::NoRecords, nullptr, QStringLiteral("x.dmx"));
        QCOMPARE(prompt.texts(),
            QStringList { (kind == DmxSheetKind::Scenes ? QStringLiteral("No valid scenes found!\n")
                                                        : QStringLiteral("No valid masks found!\n"))
                + reader.problem() });
    } else {
        QCOMPARE(reader.requireValues(), dmx_sheet_reader::Result::Read);
        QCOMPARE(reader.missingReport(1, dmx_sheet::itemCount(kind)), missing);
        for (const dmx_sheet_rec& r : reader.records())
            reader.apply(target, r, r.number - 1);
    }
    QStringList after;
    for (int i = 0; i < 3; ++i)
        after << QString::number(timeOf(target, kind, i, img::recLast));
    QCOMPARE(after.join(QLatin1Char('|')), durations);
}

void TestDmxSheet::spreadsheetSaved_data()
{
    QTest::addColumn<DmxSheetKind>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("items");
    // Sheets exported here, opened in LibreOffice Calc and saved again as
    // CSV with ";": quoting every text cell, and quoting only as needed.
    for (const char* quoting : { "quote-all-text", "quote-as-needed" }) {
        QTest::addRow("scenes, %s", quoting) << DmxSheetKind::Scenes
                                             << QStringLiteral("scenes-%1.csv").arg(QLatin1String(quoting)) << 4;
        QTest::addRow("masks, %s", quoting) << DmxSheetKind::Masks
                                            << QStringLiteral("masks-%1.csv").arg(QLatin1String(quoting)) << 3;
    }
}

// A sheet a spreadsheet saved again imports whole: every item with the
// levels, times and description it was exported with.
void TestDmxSheet::spreadsheetSaved()
{
    QFETCH(DmxSheetKind, kind);
    QFETCH(QString, file);
    QFETCH(int, items);
    // From the source folder the build names, whatever path the compiler saw.
    const QString path
        = qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/tests/model/spreadsheet_sheets/") + file;
    QVERIFY2(QFileInfo::exists(path), qPrintable(path + QStringLiteral(": missing; is ZR_SOURCE_DIR set?")));
    zr733_controller_class source;
    fillSpreadsheetItems(source);

    dmx_sheet_reader reader(kind);
    QCOMPARE(reader.read(path), dmx_sheet_reader::Result::Read);
    QCOMPARE(reader.requireValues(), dmx_sheet_reader::Result::Read);
    QCOMPARE(reader.records().size(), size_t(items));
    QCOMPARE(reader.missingReport(1, items), QString());
    zr733_controller_class target;
    for (int i = 0; i < items; ++i)
        put16(target.confData, dmx_sheet::timeRecord(kind, i) + img::recLast, u16(300 + i));
    for (const dmx_sheet_rec& r : reader.records())
        reader.apply(target, r, r.number - 1);
    for (int i = 0; i < items; ++i) {
        QCOMPARE(timeOf(target, kind, i, img::recRise), timeOf(source, kind, i, img::recRise));
        QCOMPARE(timeOf(target, kind, i, img::recFall), timeOf(source, kind, i, img::recFall));
        // A mask sheet has no durations: the masks keep theirs.
        QCOMPARE(timeOf(target, kind, i, img::recLast),
            kind == DmxSheetKind::Scenes ? timeOf(source, kind, i, img::recLast) : u16(300 + i));
        QVERIFY(std::memcmp(target.confData + dmx_sheet::firstLevel(kind, i),
                    source.confData + dmx_sheet::firstLevel(kind, i), img::channelCount)
            == 0);
        QCOMPARE(descOf(target, kind, i), descOf(source, kind, i));
    }
}

void TestDmxSheet::fuzzCorpus()
{
    QFETCH(QString, path);
    QByteArray input;
    QVERIFY2(readCorpusFile(path, &input), qPrintable(path));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    zr733_controller_class c;
    const QString fault = checkDmxSheetInput(c, dir.filePath(QStringLiteral("sheet.dmx")), input);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestDmxSheet::fuzzSequence_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QByteArrayList>("inputs");
    auto files = [](const QStringList& paths, QStringList* names, QByteArrayList* inputs) {
        for (const QString& path : paths) {
            QByteArray input;
            QVERIFY2(readCorpusFile(path, &input), qPrintable(path));
            *names << QFileInfo(path).fileName();
            *inputs << input;
        }
    };
    // The fuzz target keeps one configuration from input to input: an item
    // an earlier input gave a duration must hold what a later sheet gives.
    QStringList names { QStringLiteral("durations of masks 1-3") };
    QByteArrayList inputs { "Talvera DMX sheet\nmask;1;2;3\nLastTime;5;6;7\nC1;1;1;1\n" };
    files(fuzzCorpusFiles(QStringLiteral("dmx_sheet")).filter(QStringLiteral("masks_then_scene_header")), &names,
        &inputs);
    QCOMPARE(inputs.size(), 2);
    QTest::newRow("durations given, then a mask sheet with a scene sheet below it") << names << inputs;
    names.clear();
    inputs.clear();
    files(fuzzCorpusFiles(QStringLiteral("dmx_sheet")), &names, &inputs);
    QTest::newRow("the whole corpus in one configuration") << names << inputs;
}

// Inputs one after another into one configuration, as the fuzz target runs
// them.
void TestDmxSheet::fuzzSequence()
{
    QFETCH(QStringList, names);
    QFETCH(QByteArrayList, inputs);
    QVERIFY(inputs.size() >= 2);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    zr733_controller_class c;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        const QString fault = checkDmxSheetInput(c, dir.filePath(QStringLiteral("sheet.dmx")), inputs[i]);
        QVERIFY2(fault.isEmpty(), qPrintable(names[i] + QStringLiteral(": ") + fault));
    }
}

QTEST_MAIN(TestDmxSheet)
#include "tst_dmx_sheet.moc"
