#include "deflate_block.h"

#include <QtEndian>
#include <libdeflate.h>
#include <memory>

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

} // namespace

QByteArray deflateBlock(QByteArrayView data)
{
    libdeflate_compressor* c = compressor();
    if (!c || data.size() > qsizetype(0xFFFFFFFFu))
        return QByteArray();
    const size_t bound = libdeflate_zlib_compress_bound(c, size_t(data.size()));
    QByteArray out(qsizetype(4 + bound), Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const size_t packed = libdeflate_zlib_compress(c, data.data(), size_t(data.size()), out.data() + 4, bound);
    // Within the bound the compressor always succeeds; a zero would mean a
    // broken library, and an empty result fails the save.
    if (packed == 0)
        return QByteArray();
    out.truncate(qsizetype(4 + packed));
    return out;
}

} // namespace cfgfile
