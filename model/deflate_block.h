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

} // namespace cfgfile
