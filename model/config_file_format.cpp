#include "config_file_format.h"

#include "deflate_block.h"

#include <QByteArrayView>
#include <array>

namespace cfgfile {

Format recognise(const QByteArray& bytes)
{
    if (bytes.startsWith("Zr733v3CFG"))
        return Format::Current;
    if (bytes.startsWith("Zr733v2CFG"))
        return Format::OldStyle;
    if (bytes.startsWith("Zr733CFG"))
        return Format::Oldest;
    return Format::Unknown;
}

namespace {

// CRC-16/X-25 eight bytes at a time: table k gives a byte's effect k bytes
// further on. The same result as qChecksum's byte-wise loop at several
// times its speed.
using CrcTables = std::array<std::array<u16, 256>, 8>;

constexpr CrcTables makeCrcTables()
{
    CrcTables t {};
    for (unsigned b = 0; b < 256; ++b) {
        unsigned c = b;
        for (int i = 0; i < 8; ++i)
            c = (c & 1) ? (c >> 1) ^ 0x8408u : c >> 1;
        t[0][b] = u16(c);
    }
    for (size_t k = 1; k < t.size(); ++k)
        for (unsigned b = 0; b < 256; ++b)
            t[k][b] = u16((t[k - 1][b] >> 8) ^ t[0][t[k - 1][b] & 0xFF]);
    return t;
}

constexpr CrcTables crcTables = makeCrcTables();

// The register after `size` bytes from `crc`, neither preset nor inverted.
unsigned tableCrc(unsigned crc, const u8* d, qint64 size)
{
    const auto& t = crcTables;
    for (; size >= 8; size -= 8, d += 8) {
        const unsigned c = crc ^ (unsigned(d[0]) | unsigned(d[1]) << 8);
        crc = t[7][c & 0xFF] ^ t[6][c >> 8] ^ t[5][d[2]] ^ t[4][d[3]] ^ t[3][d[4]] ^ t[2][d[5]] ^ t[1][d[6]]
            ^ t[0][d[7]];
    }
    for (; size > 0; --size, ++d)
        crc = (crc >> 8) ^ t[0][(crc ^ *d) & 0xFF];
    return crc;
}

} // namespace

u16 checksum(const char* data, qint64 size)
{
    const auto* d = reinterpret_cast<const u8*>(data);
    return u16(~tableCrc(0xFFFF, d, size));
}

QByteArray buildFixedPart(const u8* image, const QByteArray& header)
{
    const qint64 h = header.size();
    const qsizetype dataAt = qsizetype(h + config_file_record::size);
    QByteArray out;
    out.reserve(dataAt);
    out += header;
    out += QByteArray(config_file_record::size, '\0');
    // The image is compressed in place behind header and record.
    if (!appendDeflated(QByteArrayView(reinterpret_cast<const char*>(image), qsizetype(img::imageSize)), out))
        return QByteArray();
    const qsizetype packedSize = out.size() - dataAt;
    out += QByteArray(int((16 - out.size() % 16) % 16), '\0');

    config_file_record r;
    r.dataOffset = u16(dataAt);
    r.checksum = checksum(out.constData() + dataAt, packedSize);
    r.imageBytes = u32(packedSize);
    r.textOffset = u32(out.size());
    r.write(reinterpret_cast<u8*>(out.data()), u32(h));
    return out;
}

bool uncompressBounded(const char* data, qint64 size, qint64 limit, QByteArray& out)
{
    // qCompress puts the big-endian length before the zlib stream; the
    // stream itself decides, the output buffer never grows past `limit`
    // whatever the length word claims. libdeflate inflates it in about a
    // third of zlib's time.
    return inflateBlock(data, size, limit, out);
}

bool uncompressImage(const char* data, qint64 size, QByteArray& image)
{
    // The output is exactly one image.
    QByteArray out;
    if (!uncompressBounded(data, size, img::imageSize, out) || out.size() != qsizetype(img::imageSize))
        return false;
    image = out;
    return true;
}

Check locateRecord(const QByteArray& bytes, CheckedImage& c)
{
    const qint64 read = bytes.size();
    const qint64 n = read - 2;
    if (n < 0)
        return Check::Failed;
    const char* d = bytes.constData();

    // The record follows the run of 0x1A fill bytes and the zero byte.
    qint64 pos = 0;
    while (pos <= n && d[pos] != '\x1A')
        ++pos;
    const bool filled = pos <= n;
    if (filled) {
        while (pos < read && d[pos] == '\x1A')
            ++pos;
        ++pos;
    } else {
        pos = n;
    }
    c.recordAt = pos;
    if (pos % 16 != 0)
        return Check::Misaligned;
    if (!filled || pos + config_file_record::size > read)
        return Check::Failed;

    c.record = config_file_record::read(reinterpret_cast<const u8*>(d), u32(pos));
    const qint64 dataAt = c.record.dataOffset;
    const qint64 size = c.record.imageBytes;
    if (dataAt < pos + config_file_record::size || size <= 4 || dataAt + size > read)
        return Check::Failed;
    // A text part overlapping the image is no file this program wrote.
    if (qint64(c.record.textOffset) < dataAt + size)
        return Check::Failed;
    return Check::Ok;
}

CheckedImage checkCurrent(const QByteArray& bytes)
{
    CheckedImage c;
    c.check = locateRecord(bytes, c);
    if (c.check != Check::Ok)
        return c;
    c.check = Check::Failed;
    const char* d = bytes.constData() + c.record.dataOffset;
    const qint64 size = c.record.imageBytes;
    if (checksum(d, size) != c.record.checksum)
        return c;
    if (!uncompressImage(d, size, c.image))
        return c;
    c.check = Check::Ok;
    return c;
}

bool uncompressImageInto(const char* data, qint64 size, u8* image)
{
    qint64 produced = 0;
    return inflateInto(data, size, reinterpret_cast<char*>(image), img::imageSize, &produced)
        && produced == qint64(img::imageSize);
}

} // namespace cfgfile
