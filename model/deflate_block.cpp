#include "deflate_block.h"

#include <QtEndian>
#include <libdeflate.h>
#include <limits>
#include <memory>
#include <new>

namespace cfgfile {

namespace {

struct CompressorDeleter
{
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

// A level-9 compressor holds about a megabyte of tables: made once per
// thread, not once per save.
libdeflate_compressor* compressor()
{
    thread_local std::unique_ptr<libdeflate_compressor, CompressorDeleter> c(libdeflate_alloc_compressor(deflateLevel));
    return c.get();
}

struct DecompressorDeleter
{
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

libdeflate_decompressor* decompressor()
{
    thread_local std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> d(libdeflate_alloc_decompressor());
    return d.get();
}

} // namespace

QByteArray deflateBlock(QByteArrayView data)
{
    QByteArray out;
    if (!appendDeflated(data, out))
        return QByteArray();
    return out;
}

bool appendDeflated(QByteArrayView data, QByteArray& out)
{
    libdeflate_compressor* c = compressor();
    if (!c || data.size() > qsizetype(0xFFFFFFFFu))
        return false;
    const size_t bound = libdeflate_zlib_compress_bound(c, size_t(data.size()));
    const qsizetype at = out.size();
    if (qsizetype(bound) > std::numeric_limits<qsizetype>::max() - at - 4)
        return false;
    // Qt reports a failed allocation by an exception: a save that cannot have
    // the memory fails instead.
    try {
        out.resize(at + 4 + qsizetype(bound));
    } catch (const std::bad_alloc&) {
        return false;
    }
    char* dst = out.data() + at;
    qToBigEndian<quint32>(quint32(data.size()), dst);
    const size_t packed = libdeflate_zlib_compress(c, data.data(), size_t(data.size()), dst + 4, bound);
    // Within the bound the compressor always succeeds; a zero would mean a
    // broken library, and the caller's save fails.
    out.truncate(at + (packed == 0 ? 0 : qsizetype(4 + packed)));
    return packed != 0;
}

bool inflateInto(const char* data, qint64 size, char* out, qint64 room, qint64* produced)
{
    libdeflate_decompressor* d = decompressor();
    if (!d || size <= 4 || room < 0)
        return false;
    size_t made = 0;
    // The checksum at the stream's end is checked too; bytes after it are
    // not looked at, as zlib's inflate does not.
    if (libdeflate_zlib_decompress(d, data + 4, size_t(size - 4), out, size_t(room), &made) != LIBDEFLATE_SUCCESS)
        return false;
    *produced = qint64(made);
    return true;
}

bool inflateBlock(const char* data, qint64 size, qint64 limit, QByteArray& out)
{
    if (size <= 4 || limit < 0 || limit > std::numeric_limits<qsizetype>::max())
        return false;
    QByteArray buffer;
    try {
        buffer.resize(qsizetype(limit));
    } catch (const std::bad_alloc&) {
        return false;
    }
    qint64 produced = 0;
    if (!inflateInto(data, size, buffer.data(), limit, &produced))
        return false;
    buffer.truncate(qsizetype(produced));
    out = buffer;
    return true;
}

} // namespace cfgfile
