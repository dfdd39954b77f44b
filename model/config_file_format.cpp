#include "config_file_format.h"

#include "deflate_block.h"

#include <QByteArrayView>
#include <array>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZR_FOLDED_CRC 1

// The same CRC with carry-less multiplication, 64 bytes a step, where the
// processor has it: a file's image is checked in a small part of the time
// its inflate takes, instead of taking longer than it.
//
// The bytes are a polynomial over GF(2), the first byte's lowest bit its
// highest term; the CRC is that polynomial times x^16 modulo the generator,
// so any shorter polynomial congruent to it gives the same CRC. Sixteen
// bytes loaded little-endian hold their terms bit-reversed, and a
// carry-less product of two such halves is the polynomials' product times
// x: a constant x^(n-1) mod P then multiplies by x^n. Four lanes of sixteen
// bytes are each folded 512 bits on, then into one, and its sixteen bytes
// and the rest go through the table from a zero register.

// x^n modulo x^16 + x^12 + x^5 + 1, as a 64-bit bit-reversed half (the
// term x^d at bit 63 - d).
constexpr unsigned long long foldConstant(int n)
{
    unsigned r = 1;
    for (int i = 0; i < n; ++i) {
        r <<= 1;
        if (r & 0x10000u)
            r ^= 0x11021u;
    }
    unsigned long long k = 0;
    for (int d = 0; d < 16; ++d)
        if (r & (1u << d))
            k |= 1ull << (63 - d);
    return k;
}

// Constants that move a 128-bit block `bits` further on: the low half (the
// block's higher terms) by bits + 64, the high half by bits.
struct FoldBy
{
    unsigned long long low, high;
};
constexpr FoldBy foldBy(int bits) { return { foldConstant(bits + 64 - 1), foldConstant(bits - 1) }; }

__attribute__((target("pclmul,sse4.1"))) __m128i fold(__m128i x, __m128i k, __m128i next)
{
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

__attribute__((target("pclmul,sse4.1"))) __m128i constants(FoldBy f)
{
    return _mm_set_epi64x((long long)f.high, (long long)f.low);
}

__attribute__((target("pclmul,sse4.1"))) unsigned foldedCrc(const u8* d, qint64 size)
{
    const auto load = [](const u8* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    // The preset register is the first two bytes inverted.
    __m128i x0 = _mm_xor_si128(load(d), _mm_cvtsi32_si128(0xFFFF));
    __m128i x1 = load(d + 16);
    __m128i x2 = load(d + 32);
    __m128i x3 = load(d + 48);
    d += 64;
    size -= 64;
    const __m128i by512 = constants(foldBy(512));
    for (; size >= 64; size -= 64, d += 64) {
        x0 = fold(x0, by512, load(d));
        x1 = fold(x1, by512, load(d + 16));
        x2 = fold(x2, by512, load(d + 32));
        x3 = fold(x3, by512, load(d + 48));
    }
    const __m128i by128 = constants(foldBy(128));
    __m128i x = fold(x0, by128, x1);
    x = fold(x, by128, x2);
    x = fold(x, by128, x3);
    for (; size >= 16; size -= 16, d += 16)
        x = fold(x, by128, load(d));
    alignas(16) u8 rest[16];
    _mm_store_si128(reinterpret_cast<__m128i*>(rest), x);
    return tableCrc(tableCrc(0, rest, 16), d, size);
}

bool canFold()
{
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#endif

} // namespace

u16 checksum(const char* data, qint64 size)
{
    const auto* d = reinterpret_cast<const u8*>(data);
#ifdef ZR_FOLDED_CRC
    if (size >= 256 && canFold())
        return u16(~foldedCrc(d, size));
#endif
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
