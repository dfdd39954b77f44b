// DMX value sheet reader: whole lines, so that no row is ever cut in two and
// no cut number is stored; values the format limits are limited, levels and
// channels that cannot be meant refuse the sheet.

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

// The cells of a row after its key, split at every ";", empty ones kept.
struct CellSpan
{
    const char* begin;
    const char* end;
};

void splitCells(const char* p, const char* end, std::vector<CellSpan>* cells)
{
    cells->clear();
    for (;;) {
        const char* semi = static_cast<const char*>(std::memchr(p, ';', size_t(end - p)));
        const char* cellEnd = semi ? semi : end;
        cells->push_back({ p, cellEnd });
        if (!semi)
            return;
        p = semi + 1;
    }
}

// A description cell written quoted: "..." with inner quotes doubled, ending
// at a ";" or the line end. False (and nothing taken) when the text at `pos`
// is not such a cell; it is then read as it stands.
bool readQuotedCell(const QString& row, qsizetype pos, QString* cell, qsizetype* end)
{
    QString text;
    qsizetype i = pos + 1;
    const qsizetype n = row.size();
    while (i < n) {
        if (row[i] != QLatin1Char('"')) {
            text += row[i++];
            continue;
        }
        if (i + 1 < n && row[i + 1] == QLatin1Char('"')) {
            text += QLatin1Char('"');
            i += 2;
            continue;
        }
        if (i + 1 < n && row[i + 1] != QLatin1Char(';'))
            return false;
        *cell = text;
        *end = i + 1;
        return true;
    }
    return false;
}

QStringList descriptionCells(const QString& row)
{
    QStringList cells;
    qsizetype pos = 0;
    const qsizetype n = row.size();
    for (;;) {
        QString cell;
        qsizetype end = 0;
        if (!(pos < n && row[pos] == QLatin1Char('"') && readQuotedCell(row, pos, &cell, &end))) {
            end = row.indexOf(QLatin1Char(';'), pos);
            if (end < 0)
                end = n;
            cell = row.mid(pos, end - pos);
        }
        cells << cell;
        if (end >= n)
            return cells;
        pos = end + 1;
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

bool dmx_sheet_reader::acceptHeader(const QByteArray& line)
{
    QByteArray text = line;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3); // the byte-order mark some spreadsheets write
    // A spreadsheet that saved the sheet again pads every row to the same
    // number of cells: the header then ends in empty cells.
    const qsizetype semi = text.indexOf(';');
    if (semi >= 0) {
        for (qsizetype i = semi; i < text.size(); ++i)
            if (text[i] != ';')
                return false;
        text.truncate(semi);
    }
    return text == dmx_sheet::sceneHeader || text == dmx_sheet::maskHeader;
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

    LineWalker lines(bytes);
    bool ended = false;
    const QByteArray header = lines.next(&ended);
    if (header.size() > maxLineLength || !acceptHeader(header))
        return refuse(tr("The first line is neither \"%1\" nor \"%2\": the file is no DMX sheet, or its "
                         "header line is missing.")
                          .arg(QLatin1String(dmx_sheet::sceneHeader), QLatin1String(dmx_sheet::maskHeader)));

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
            if (!parseRow(line, lines.lineNumber(), !ended && lines.atEnd())) {
                clear();
                return Result::Invalid;
            }
        }
        if (sheetRecords.empty())
            return Result::NoRecords;
        numberAndSort();
    } catch (const std::bad_alloc&) {
        clear();
        return Result::NoMemory;
    }
    return Result::Read;
}

bool dmx_sheet_reader::parseRow(const QByteArray& line, int lineNumber, bool lastLineCut)
{
    const char* begin = line.constData();
    const char* end = begin + line.size();
    const char* semi = static_cast<const char*>(std::memchr(begin, ';', size_t(line.size())));
    const QByteArray key = semi ? QByteArray(begin, semi - begin) : line;
    const char* rest = semi ? semi + 1 : end;

    const bool isDesc = key == "desc";
    std::vector<CellSpan> cells;
    QStringList descs;
    qsizetype cellCount = 0;
    if (isDesc) {
        // The only text of a sheet: UTF-8, or a sheet saved on an 8-bit
        // system in the code page of the interface language.
        descs = descriptionCells(decodeText(QByteArrayView(rest, end - rest)));
        cellCount = descs.size();
    } else {
        splitCells(rest, end, &cells);
        cellCount = qsizetype(cells.size());
    }

    if (cellCount > dmx_sheet::maxColumns) {
        problemText = tr("Line %1 holds %2 items; a sheet holds at most %3.")
                          .arg(lineNumber)
                          .arg(cellCount)
                          .arg(dmx_sheet::maxColumns);
        return false;
    }
    // The file's last line, without a line end and shorter than the rows
    // before it: the sheet was cut off while it was written or copied.
    if (lastLineCut && cellCount < qsizetype(sheetRecords.size())) {
        problemText = tr("The sheet ends in the middle of line %1 (%2 of %3 items): it is truncated.")
                          .arg(lineNumber)
                          .arg(cellCount)
                          .arg(sheetRecords.size());
        return false;
    }
    if (qsizetype(sheetRecords.size()) < cellCount)
        sheetRecords.resize(size_t(cellCount));

    if (isDesc) {
        for (qsizetype k = 0; k < cellCount; ++k)
            sheetRecords[size_t(k)].desc = descs[k];
        return true;
    }

    // Each numeric row: the field it sets and the limits of its values.
    auto eachNumber = [&](auto store) {
        for (size_t k = 0; k < cells.size(); ++k) {
            qint64 v = 0;
            if (readCellNumber(cells[k].begin, cells[k].end, &v))
                store(sheetRecords[k], v);
        }
    };
    auto limitTime = [](qint64 v) { return u16(std::clamp<qint64>(v, 0, 0xFFFF)); };

    if (key == dmx_sheet::numberKey(sheetKind)) {
        const int items = dmx_sheet::itemCount(sheetKind);
        eachNumber([items](dmx_sheet_rec& r, qint64 v) { r.number = u16(std::clamp<qint64>(v, 1, items)); });
    } else if (key == "RiseTime") {
        eachNumber([&](dmx_sheet_rec& r, qint64 v) { r.riseTime = limitTime(v); });
    } else if (key == "FallTime") {
        eachNumber([&](dmx_sheet_rec& r, qint64 v) { r.fallTime = limitTime(v); });
    } else if (key == "LastTime") {
        lastTimeRow = true;
        eachNumber([](dmx_sheet_rec& r, qint64 v) { r.lastTime = v < 0 || v > 0xFFFF ? u16(0xFFFF) : u16(v); });
    } else if (key.startsWith('C')) {
        qint64 n = 0;
        const bool numeric = readCellNumber(key.constData() + 1, key.constData() + key.size(), &n);
        if (!numeric || n < 1 || n > img::channelCount) {
            const char* label = sheetKind == DmxSheetKind::Scenes ? "Invalid value:" : "Invalid value :";
            qDebug() << label << (numeric ? n : 0);
            if (!numeric)
                return true; // a row of its own that merely begins with C
            problemText = tr("Line %1: there is no channel %2 (channels are C1 to C%3).")
                              .arg(lineNumber)
                              .arg(n)
                              .arg(img::channelCount);
            return false;
        }
        for (size_t k = 0; k < cells.size(); ++k) {
            qint64 v = 0;
            if (!readCellNumber(cells[k].begin, cells[k].end, &v))
                continue;
            if (v < 0 || v > 255) {
                problemText = tr("Line %1: item %2 has the level %3 on channel %4; levels are 0 to 255.")
                                  .arg(lineNumber)
                                  .arg(k + 1)
                                  .arg(v)
                                  .arg(n);
                return false;
            }
            sheetRecords[k].values[size_t(n - 1)] = u8(v);
        }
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

void dmx_sheet_reader::apply(zr733_controller_class& target, const dmx_sheet_rec& record, int item) const
{
    if (item < 0 || item >= dmx_sheet::itemCount(sheetKind)) {
        qWarning() << "DMX sheet record" << record.number << "not applied: item" << item + 1 << "does not exist";
        return;
    }
    u8* d = target.confData;
    const u32 rec = dmx_sheet::timeRecord(sheetKind, item);
    put16(d, rec + img::recRise, record.riseTime);
    // A sheet without a "LastTime" row (a mask sheet) brings its items in
    // with the infinite duration its records start with.
    put16(d, rec + img::recLast, record.lastTime);
    put16(d, rec + img::recFall, record.fallTime);
    std::memcpy(d + dmx_sheet::firstLevel(sheetKind, item), record.values.data(), record.values.size());
    if (sheetKind == DmxSheetKind::Scenes)
        target.sceneDesc[size_t(item)] = record.desc;
    else
        target.maskDesc[size_t(item)] = record.desc;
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
        if (!problemText.isEmpty())
            text += QLatin1Char('\n') + problemText;
        break;
    case Result::NoRecords:
        text = scenes ? tr("No valid scenes found!") : tr("No valid masks found!");
        break;
    }
    prompt().critical(parent, scenes ? tr("Import scenes:") : tr("Import masks:"), text);
}
