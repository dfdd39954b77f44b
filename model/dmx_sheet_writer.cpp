// DMX value sheet writer.

#include "dmx_sheet_writer.h"

#include "zr733_controller_class.h"

#include <QIODevice>
#include <QSaveFile>

namespace {

// The separator goes before the number, so a row starts with its key and ends without a trailing
// ";".
void appendNumber(QByteArray& line, int v)
{
    line += ';';
    line += QByteArray::number(v);
}

} // namespace

dmx_sheet_writer::dmx_sheet_writer(DmxSheetKind kind, const zr733_controller_class& source)
    : kind(kind)
    , source(source)
{
}

// Item numbers are 1-based here. A range that passes keeps k - 1 within 0..itemCount - 1, which
// sheet() relies on when it indexes records and descriptions.
bool dmx_sheet_writer::validRange(int first, int last) const
{
    return first >= 1 && first <= last && last <= dmx_sheet::itemCount(kind);
}

// Quotes are doubled before the outer pair is added, otherwise that pair would be doubled too:
// a;"b" becomes "a;""b""". A quote inside a text without ";" stays single, so 5" lens goes out
// unchanged. CR LF turns into two blanks.
QByteArray dmx_sheet_writer::descriptionCell(const QString& desc)
{
    QString text = desc;
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (text.contains(QLatin1Char(';')) || text.startsWith(QLatin1Char('"'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text.toLocal8Bit();
}

// Builds the rows in memory from the image and the description arrays. An invalid range gives an
// empty array, so write() and save() test the range themselves to report it.
QByteArray dmx_sheet_writer::sheet(int first, int last) const
{
    if (!validRange(first, last))
        return QByteArray();
    const u8* d = source.confData;
    const int items = last - first + 1;
    QByteArray out;
    // Channel rows hold at most four bytes a cell; the time rows six.
    out.reserve((img::channelCount + 4) * (16 + 4 * items) + 3 * 6 * items);

    // Only the LastTime row turns 0xFFFF into -1 for infinite; in the rise and fall rows the same
    // word would appear as 65535.
    auto timeRow = [&](const char* key, u32 field, bool infiniteAsMinusOne) {
        out += key;
        for (int k = first; k <= last; ++k) {
            const u16 v = get16(d, dmx_sheet::timeRecord(kind, k - 1) + field);
            appendNumber(out, infiniteAsMinusOne && v == 0xFFFF ? -1 : int(v));
        }
        out += '\n';
    };

    out += dmx_sheet::header(kind);
    out += '\n';
    out += dmx_sheet::numberKey(kind);
    for (int k = first; k <= last; ++k)
        appendNumber(out, k);
    out += '\n';
    timeRow("RiseTime", img::recRise, false);
    if (dmx_sheet::writesLastTime(kind))
        timeRow("LastTime", img::recLast, true);
    timeRow("FallTime", img::recFall, false);
    // Row keys count channels from 1, level offsets from 0: C1 reads offset 0 and C512 offset 511.
    for (int c = 0; c < img::channelCount; ++c) {
        out += 'C';
        out += QByteArray::number(c + 1);
        for (int k = first; k <= last; ++k)
            appendNumber(out, d[dmx_sheet::firstLevel(kind, k - 1) + u32(c)]);
        out += '\n';
    }
    const QString* descs = kind == DmxSheetKind::Scenes ? source.sceneDesc.data() : source.maskDesc.data();
    out += "desc";
    for (int k = first; k <= last; ++k) {
        out += ';';
        out += descriptionCell(descs[k - 1]);
    }
    out += '\n';
    return out;
}

// A short write counts as failed, so Written means the device took the full length of the sheet.
dmx_sheet_writer::Result dmx_sheet_writer::write(QIODevice& out, int first, int last) const
{
    if (!validRange(first, last))
        return Result::InvalidRange;
    const QByteArray bytes = sheet(first, last);
    return out.write(bytes) == bytes.size() ? Result::Written : Result::WriteFailed;
}

// The range is tested before the file is opened, so a bad range touches nothing on disk. QSaveFile
// collects the bytes apart from the target and replaces it in commit(), whose failure must be
// reported too.
dmx_sheet_writer::Result dmx_sheet_writer::save(const QString& fileName, int first, int last) const
{
    if (!validRange(first, last))
        return Result::InvalidRange;
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Result::CannotOpen;
    if (write(file, first, last) != Result::Written) {
        file.cancelWriting();
        return Result::WriteFailed;
    }
    return file.commit() ? Result::Written : Result::WriteFailed;
}
