#pragma once
// Compresses a block into the form qCompress gives (the uncompressed length
// as a big-endian u32, then a zlib stream) with libdeflate at level 9: the
// same bytes on disk for every reader, in a fraction of zlib's time. Any
// thread; each thread keeps its own compressor.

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

} // namespace cfgfile
