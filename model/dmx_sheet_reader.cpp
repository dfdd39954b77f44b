// DMX value sheet reader: whole lines, so that no row is ever cut in two and
// no cut number is stored. It reads what a spreadsheet writes when it saves
// a sheet again (quoted cells, padded rows, a byte-order mark, CR LF) and is
// tolerant as the format always was: values are limited, cells it cannot
// read and rows it does not know are left out. What it left out, and what a
// cut-short sheet lacks, each record remembers, so that an import can say so.

#include "dmx_sheet_reader.h"

#include "zr733_controller_class.h"

#include "seams/prompt.h"
#include "xml/text_decoding.h"

#include <QDebug>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <new>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A base-10 integer filling the whole cell, blanks around it allowed, an
// optional sign; huge values saturate (every row limits them anyway).
bool readCellNumber(const char* p, const char* end, qint64* value)
{
    while (p < end && isBlank(*p))
        ++p;
    while (end > p && isBlank(end[-1]))
        --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end)
        return false;
    qint64 v = 0;
    for (; p < end; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        if (v < (qint64(1) << 40))
            v = v * 10 + (*p - '0');
    }
    *value = negative ? -v : v;
    return true;
}

// One cell of a row: its text (inside the quotes when it was quoted) and
// where it began in the row, quote included.
template <class Ch> struct Cell
{
    const Ch* start;
    const Ch* begin;
    const Ch* end;
    bool quoted;

    bool hasText() const { return quoted || begin != end; }
};

// Splits a row at every ";" outside quotes, empty cells kept. A cell that
// begins with a quote and ends with one before a ";" or the line end is
// quoted as spreadsheets quote: ";" inside it is text, "" a quote. Any other
// cell is the raw text up to the next ";". The same for bytes and for the
// decoded text of a description row. `openQuote` gets the start of the first
// cell whose quote is never closed (a line cut inside a quoted cell).
template <class Ch>
void splitCells(const Ch* p, const Ch* end, std::vector<Cell<Ch>>* cells, const Ch** openQuote = nullptr)
{
    cells->clear();
    for (;;) {
        if (p < end && *p == Ch('"')) {
            const Ch* q = p + 1;
            while (q < end) {
                if (*q == Ch('"')) {
                    if (q + 1 < end && q[1] == Ch('"')) {
                        q += 2;
                        continue;
                    }
                    break;
                }
                ++q;
            }
            if (q < end && (q + 1 == end || q[1] == Ch(';'))) {
                cells->push_back({ p, p + 1, q, true });
                if (q + 1 == end)
                    return;
                p = q + 2;
                continue;
            }
            if (q >= end && openQuote && !*openQuote)
                *openQuote = p;
        }
        const Ch* semi = std::find(p, end, Ch(';'));
        cells->push_back({ p, p, semi, false });
        if (semi == end)
            return;
        p = semi + 1;
    }
}

// Walks the lines of a sheet. Lines end with LF, CR LF, or (when the first
// line ends so) CR alone, as sheets saved on older Macs do.
class LineWalker
{
public:
    explicit LineWalker(const QByteArray& bytes)
        : data(bytes)
    {
        const qsizetype lf = data.indexOf('\n');
        const qsizetype cr = data.indexOf('\r');
        crAlone = cr >= 0 && (lf < 0 || cr < lf) && (cr + 1 >= data.size() || data[cr + 1] != '\n');
    }

    bool atEnd() const { return pos >= data.size(); }
    int lineNumber() const { return number; }

    // The next line without its line end; `ended` false when it had none.
    QByteArray next(bool* ended)
    {
        const qsizetype stop = data.indexOf(crAlone ? '\r' : '\n', pos);
        const qsizetype lineEnd = stop < 0 ? data.size() : stop;
        QByteArray line = data.mid(pos, lineEnd - pos);
        pos = stop < 0 ? data.size() : stop + 1;
        ++number;
        *ended = stop >= 0;
        if (line.endsWith('\r')) {
            line.chop(1);
            *ended = true;
        }
        return line;
    }

private:
    const QByteArray& data;
    qsizetype pos = 0;
    int number = 0;
    bool crAlone = false;
};

} // namespace

dmx_sheet_reader::dmx_sheet_reader(DmxSheetKind kind)
    : sheetKind(kind)
{
}

void dmx_sheet_reader::clear()
{
    sheetRecords.clear();
    sheetRecords.shrink_to_fit();
    lastTimeRow = false;
}

dmx_sheet_reader::Result dmx_sheet_reader::refuse(const QString& why)
{
    problemText = why;
    return Result::Invalid;
}

dmx_sheet_reader::Result dmx_sheet_reader::read(const QString& fileName)
{
    problemText.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return Result::CannotOpen;
    const QString tooLarge = tr("The file is larger than %1 MB: it is no DMX sheet.").arg(maxFileSize >> 20);
    if (file.size() > maxFileSize)
        return refuse(tooLarge);
    // A file of known size is read whole (its size was checked); a pipe in
    // pieces up to the limit, since one read of the limit would take 32 MB.
    QByteArray bytes;
    try {
        if (!file.isSequential())
            bytes = file.readAll();
        while (file.isSequential() && bytes.size() <= maxFileSize) {
            const QByteArray piece = file.read(1 << 20);
            if (piece.isEmpty())
                break;
            bytes += piece;
        }
    } catch (const std::bad_alloc&) {
        return Result::NoMemory;
    }
    if (bytes.size() > maxFileSize)
        return refuse(tooLarge);
    return readBytes(bytes);
}

dmx_sheet_reader::Result dmx_sheet_reader::readBytes(const QByteArray& bytes)
{
    problemText.clear();
    if (bytes.isEmpty())
        return refuse(tr("The file is empty."));
    // Nothing but the mask header, not even a line end: refused as it
    // always was, whichever kind of sheet was expected.
    if (bytes == dmx_sheet::maskHeader)
        return refuse(tr("The file holds nothing but its first line."));

    // Whatever the first line says, it is the sheet's title: a spreadsheet
    // may have quoted it, padded it with empty cells or renamed it.
    LineWalker lines(bytes);
    bool ended = false;
    if (lines.next(&ended).size() > maxLineLength)
        return refuse(tr("Line %1 is longer than %2 MB: the file is no DMX sheet.").arg(1).arg(maxLineLength >> 20));

    clear();
    try {
        while (!lines.atEnd()) {
            const QByteArray line = lines.next(&ended);
            if (line.size() > maxLineLength) {
                clear();
                return refuse(tr("Line %1 is longer than %2 MB: the file is no DMX sheet.")
                                  .arg(lines.lineNumber())
                                  .arg(maxLineLength >> 20));
            }
            if (line.isEmpty())
                continue;
            if (!parseRow(line, lines.lineNumber(), !ended)) {
                clear();
                return Result::Invalid;
            }
        }
        // Columns that are empty in every row, after the last item, are a
        // spreadsheet's padding and no items.
        while (!sheetRecords.empty() && !sheetRecords.back().anyText)
            sheetRecords.pop_back();
        if (sheetRecords.empty())
            return Result::NoRecords;
        numberAndSort();
    } catch (const std::bad_alloc&) {
        clear();
        return Result::NoMemory;
    }
    return Result::Read;
}

bool dmx_sheet_reader::parseRow(const QByteArray& line, int lineNumber, bool cutShort)
{
    std::vector<Cell<char>> cells;
    const char* openQuote = nullptr;
    splitCells(line.constData(), line.constData() + line.size(), &cells, &openQuote);
    const QByteArray key = QByteArray(cells[0].begin, cells[0].end - cells[0].begin);
    const char* rest = cells.size() > 1 ? cells[1].start : line.constData() + line.size();
    cells.erase(cells.begin());
    if (cells.empty()) // a row of nothing but its key has one empty cell
        cells.push_back({ rest, rest, rest, false });
    // The file's last line without a line end may have been cut in its last
    // cell (a quoted one that never closes included): what that cell holds
    // is not what was written.
    if (cutShort) {
        const char* cut = cells.back().start;
        if (openQuote && openQuote >= rest) {
            cut = openQuote;
            while (cells.back().start > cut)
                cells.pop_back();
        }
        cells.back() = { cut, cut, cut, false };
    }

    const bool isDesc = key == "desc";
    std::vector<Cell<char16_t>> descCells;
    QString decoded;
    if (isDesc) {
        // The only text of a sheet: UTF-8, or a sheet saved on an 8-bit
        // system in the code page of the interface language.
        // A cut last cell is left out, with the ";" before it.
        const char* stop = line.constData() + line.size();
        if (cutShort)
            stop = cells.back().start == rest ? rest : cells.back().start - 1;
        if (!cutShort || stop != rest) {
            decoded = decodeText(QByteArrayView(rest, stop));
            const auto* text = reinterpret_cast<const char16_t*>(decoded.utf16());
            splitCells(text, text + decoded.size(), &descCells);
        }
        if (cutShort)
            descCells.push_back({ nullptr, nullptr, nullptr, false });
    }

    // Cells after the last one that holds text are padding: they make no
    // records, but an empty description there is still a description.
    qsizetype cellCount = isDesc ? qsizetype(descCells.size()) : qsizetype(cells.size());
    qsizetype textCells = cellCount;
    while (textCells > 0
        && !(isDesc ? descCells[size_t(textCells - 1)].hasText() : cells[size_t(textCells - 1)].hasText()))
        --textCells;
    if (textCells > dmx_sheet::maxColumns) {
        problemText = tr("Line %1 holds %2 items; a sheet holds at most %3.")
                          .arg(lineNumber)
                          .arg(textCells)
                          .arg(dmx_sheet::maxColumns);
        return false;
    }
    if (qsizetype(sheetRecords.size()) < textCells)
        sheetRecords.resize(size_t(textCells));
    cellCount = std::min(cellCount, qsizetype(sheetRecords.size()));
    for (qsizetype k = 0; k < textCells; ++k)
        sheetRecords[size_t(k)].anyText = true;

    if (isDesc) {
        for (qsizetype k = 0; k < cellCount; ++k) {
            const Cell<char16_t>& c = descCells[size_t(k)];
            if (!c.start)
                continue; // the cut cell
            QString text = QString::fromUtf16(c.begin, c.end - c.begin);
            if (c.quoted)
                text.replace(QLatin1String("\"\""), QLatin1String("\""));
            sheetRecords[size_t(k)].desc = text;
            sheetRecords[size_t(k)].descGiven = true;
        }
        return true;
    }

    // Each numeric row: the field it sets, the limits of its values, and
    // that the record was given it.
    auto eachNumber = [&](auto store) {
        for (qsizetype k = 0; k < cellCount; ++k) {
            qint64 v = 0;
            if (readCellNumber(cells[size_t(k)].begin, cells[size_t(k)].end, &v))
                store(sheetRecords[size_t(k)], v);
        }
    };
    auto limitTime = [](qint64 v) { return u16(std::clamp<qint64>(v, 0, 0xFFFF)); };

    if (key == dmx_sheet::numberKey(sheetKind)) {
        const int items = dmx_sheet::itemCount(sheetKind);
        eachNumber([items](dmx_sheet_rec& r, qint64 v) { r.number = u16(std::clamp<qint64>(v, 1, items)); });
    } else if (key == "RiseTime") {
        eachNumber([&](dmx_sheet_rec& r, qint64 v) {
            r.riseTime = limitTime(v);
            r.riseGiven = true;
        });
    } else if (key == "FallTime") {
        eachNumber([&](dmx_sheet_rec& r, qint64 v) {
            r.fallTime = limitTime(v);
            r.fallGiven = true;
        });
    } else if (key == "LastTime") {
        lastTimeRow = true;
        eachNumber([](dmx_sheet_rec& r, qint64 v) {
            r.lastTime = v < 0 || v > 0xFFFF ? u16(0xFFFF) : u16(v);
            r.lastGiven = true;
        });
    } else if (key.startsWith('C')) {
        qint64 n = 0;
        const bool numeric = readCellNumber(key.constData() + 1, key.constData() + key.size(), &n);
        if (!numeric || n < 1 || n > img::channelCount) {
            const char* label = sheetKind == DmxSheetKind::Scenes ? "Invalid value:" : "Invalid value :";
            qDebug() << label << (numeric ? n : 0);
            return true;
        }
        const size_t channel = size_t(n - 1);
        eachNumber([channel](dmx_sheet_rec& r, qint64 v) {
            r.values[channel] = u8(std::clamp<qint64>(v, 0, 255));
            r.levelsGiven.set(channel);
        });
    } else {
        qDebug().noquote() << QLatin1Char('"') + QString::fromLocal8Bit(key)
                + QLatin1String("\" : niezinterpretowany!");
    }
    return true;
}

void dmx_sheet_reader::numberAndSort()
{
    const int items = dmx_sheet::itemCount(sheetKind);
    std::vector<bool> taken(size_t(items) + 1, false);
    for (const dmx_sheet_rec& r : sheetRecords)
        if (r.hasNumber())
            taken[r.number] = true;
    int next = 1;
    for (dmx_sheet_rec& r : sheetRecords) {
        if (r.hasNumber())
            continue;
        while (next <= items && taken[size_t(next)])
            ++next;
        if (next > items)
            break; // a mask sheet wider than 256 items: the rest stay unnumbered
        r.number = u16(next);
        taken[size_t(next)] = true;
    }
    // Stable: among records of one number the sheet's column order decides
    // which one an import applies last.
    std::stable_sort(sheetRecords.begin(), sheetRecords.end(),
        sheetKind == DmxSheetKind::Scenes ? sceneSheetLessThan : maskSheetLessThan);
}

bool dmx_sheet_reader::numberRange(int* lowest, int* highest) const
{
    bool any = false;
    for (const dmx_sheet_rec& r : sheetRecords) {
        if (!r.hasNumber())
            continue;
        if (!any || r.number < *lowest)
            *lowest = r.number;
        if (!any || r.number > *highest)
            *highest = r.number;
        any = true;
    }
    return any;
}

dmx_sheet_reader::Result dmx_sheet_reader::requireValues()
{
    for (const dmx_sheet_rec& r : sheetRecords)
        if (r.hasNumber() && (r.levelsGiven.any() || r.riseGiven || r.lastGiven || r.fallGiven || r.descGiven))
            return Result::Read;
    clear();
    problemText = tr("The sheet gives no level, time or description for any item.");
    return Result::NoRecords;
}

namespace {

// What a record lacks of the rows every sheet written here holds.
struct Lack
{
    std::bitset<img::channelCount> levels;
    bool rise = false, last = false, fall = false, desc = false;

    bool any() const { return levels.any() || rise || last || fall || desc; }
    bool operator==(const Lack& o) const
    {
        return levels == o.levels && rise == o.rise && last == o.last && fall == o.fall && desc == o.desc;
    }
};

// A scene sheet lacks the durations it does not give; a mask sheet holds
// none unless it has a "LastTime" row, and then lacks those its cells do
// not give.
Lack lackOf(const dmx_sheet_rec& r, DmxSheetKind kind, bool lastTimeRow)
{
    Lack l;
    l.levels = ~r.levelsGiven;
    l.rise = !r.riseGiven;
    l.last = !r.lastGiven && (lastTimeRow || dmx_sheet::writesLastTime(kind));
    l.fall = !r.fallGiven;
    l.desc = !r.descGiven;
    return l;
}

// "1-2, 5, 9-512": the channels a record lacks as ranges.
QString channelRanges(const std::bitset<img::channelCount>& set, int* count)
{
    QStringList ranges;
    *count = 0;
    for (int c = 0; c < img::channelCount; ++c) {
        if (!set.test(size_t(c)))
            continue;
        int e = c;
        while (e + 1 < img::channelCount && set.test(size_t(e + 1)))
            ++e;
        ranges << (e == c ? QString::number(c + 1) : QStringLiteral("%1-%2").arg(c + 1).arg(e + 1));
        *count += e - c + 1;
        c = e;
    }
    return ranges.join(QStringLiteral(", "));
}

} // namespace

QString dmx_sheet_reader::missingReport(int from, int to) const
{
    constexpr int shownGroups = 8;
    QStringList lines;
    int groups = 0;
    const dmx_sheet_rec* groupFirst = nullptr;
    const dmx_sheet_rec* groupLast = nullptr;
    Lack groupLack;
    auto flush = [&]() {
        if (!groupFirst)
            return;
        if (++groups > shownGroups)
            return;
        const QString items = groupFirst->number == groupLast->number
            ? tr("item %1").arg(groupFirst->number)
            : tr("items %1-%2").arg(groupFirst->number).arg(groupLast->number);
        QStringList parts;
        if (groupLack.levels.any()) {
            int count = 0;
            const QString ranges = channelRanges(groupLack.levels, &count);
            parts << (count == 1 ? tr("channel %1").arg(ranges) : tr("channels %1").arg(ranges));
        }
        if (groupLack.rise)
            parts << tr("rise times");
        if (groupLack.last)
            parts << tr("durations");
        if (groupLack.fall)
            parts << tr("fall times");
        if (groupLack.desc)
            parts << tr("descriptions");
        QString what = parts.takeLast();
        if (!parts.isEmpty())
            what = tr("%1 and %2").arg(parts.join(QStringLiteral(", ")), what);
        lines << tr("%1: %2 missing").arg(items, what);
    };
    for (const dmx_sheet_rec& r : sheetRecords) {
        if (!r.hasNumber() || r.number < from || r.number > to)
            continue;
        const Lack lack = lackOf(r, sheetKind, lastTimeRow);
        if (groupFirst && lack == groupLack && r.number <= groupLast->number + 1) {
            groupLast = &r;
            continue;
        }
        flush();
        groupFirst = groupLast = nullptr;
        if (!lack.any())
            continue;
        groupFirst = groupLast = &r;
        groupLack = lack;
    }
    flush();
    if (groups > shownGroups)
        lines << tr("and %n more item(s)", nullptr, groups - shownGroups);
    return lines.join(QLatin1Char('\n'));
}

bool dmx_sheet_reader::confirmIncomplete(QWidget* parent, int from, int to) const
{
    const QString missing = missingReport(from, to);
    if (missing.isEmpty())
        return true;
    const bool scenes = sheetKind == DmxSheetKind::Scenes;
    const int answer = prompt().choice(Prompt::Warning, parent, scenes ? tr("Import scenes:") : tr("Import masks:"),
        tr("The sheet does not hold these items whole:\n%1\n\nImport what it holds? The rest of these items "
           "stays as it is.")
            .arg(missing),
        { tr("Import what is there"), tr("Cancel") }, 1, 1);
    return answer == 0;
}

void dmx_sheet_reader::apply(zr733_controller_class& target, const dmx_sheet_rec& record, int item) const
{
    if (item < 0 || item >= dmx_sheet::itemCount(sheetKind)) {
        qWarning() << "DMX sheet record" << record.number << "not applied: item" << item + 1 << "does not exist";
        return;
    }
    // Only what the sheet gave is written: a sheet cut short, or trimmed to
    // the channels in use, leaves the rest of the item alone.
    u8* d = target.confData;
    const u32 rec = dmx_sheet::timeRecord(sheetKind, item);
    if (record.riseGiven)
        put16(d, rec + img::recRise, record.riseTime);
    // A sheet without a "LastTime" row (every mask sheet, and a scene sheet
    // trimmed in a spreadsheet) leaves the durations as they are.
    if (record.lastGiven)
        put16(d, rec + img::recLast, record.lastTime);
    if (record.fallGiven)
        put16(d, rec + img::recFall, record.fallTime);
    u8* levels = d + dmx_sheet::firstLevel(sheetKind, item);
    if (record.levelsGiven.all()) {
        std::memcpy(levels, record.values.data(), record.values.size());
    } else {
        for (size_t c = 0; c < record.values.size(); ++c)
            if (record.levelsGiven.test(c))
                levels[c] = record.values[c];
    }
    if (record.descGiven)
        (sheetKind == DmxSheetKind::Scenes ? target.sceneDesc.data() : target.maskDesc.data())[item] = record.desc;
}

void dmx_sheet_reader::reportFailure(Result result, QWidget* parent, const QString& fileName) const
{
    const bool scenes = sheetKind == DmxSheetKind::Scenes;
    QString text;
    switch (result) {
    case Result::Read:
        return;
    case Result::NoMemory:
        text = tr("Not enough memory!");
        break;
    case Result::CannotOpen:
        text = tr("Cannot open file %1!").arg(fileName);
        break;
    case Result::Invalid:
        text = tr("Invalid DMX sheet!");
        break;
    case Result::NoRecords:
        text = scenes ? tr("No valid scenes found!") : tr("No valid masks found!");
        break;
    }
    if (result != Result::CannotOpen && !problemText.isEmpty())
        text += QLatin1Char('\n') + problemText;
    prompt().critical(parent, scenes ? tr("Import scenes:") : tr("Import masks:"), text);
}
