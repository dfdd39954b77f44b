#pragma once
// Compresses a block into the form qCompress gives (the uncompressed length
// as a big-endian u32, then a zlib stream) with libdeflate at level 9: the
// same bytes on disk for every reader, in a fraction of zlib's time; and
// inflates such a block with libdeflate again. Any thread; each thread keeps
// its own compressor and decompressor.

#include <QByteArray>
#include <QByteArrayView>

namespace cfgfile {

// The compression level of every configuration file.
constexpr int deflateLevel = 9;

// The block in qCompress form; empty when memory for it cannot be had.
QByteArray deflateBlock(QByteArrayView data);

// The same form compressed straight onto the end of `out`, so that a file's
// frame needs no second copy of the compressed image. False, with `out` as
// it was, when memory for it cannot be had.
bool appendDeflated(QByteArrayView data, QByteArray& out);

// The block of `size` bytes at `data` in qCompress form inflated into `out`:
// the zlib stream decides, and `out` never grows past `limit` whatever the
// length word claims. False, with `out` as it was, when the stream is bad,
// would be longer than `limit`, or memory for it cannot be had.
bool inflateBlock(const char* data, qint64 size, qint64 limit, QByteArray& out);

// The same block inflated into the `room` bytes at `out`, which the caller
// owns; `produced` gets the length. False when the stream is bad or would be
// longer than `room`.
bool inflateInto(const char* data, qint64 size, char* out, qint64 room, qint64* produced);

} // namespace cfgfile
