#pragma once
// The byte-level frame of a configuration file: which format its first line
// names, how the current format's fixed part (header, record, compressed
// image, zero fill) is built, and the checks a file passes before anything
// of it is used. No state; the configuration object does the rest.

#include "config_file_record.h"

#include <QByteArray>

namespace cfgfile {

// The reader never looks at more of a file than this for header, record and
// image (the text part is read from the file on its own).
constexpr qint64 readLimit = 2494208;

enum class Format { Current, OldStyle, Oldest, Unknown };

// By the first bytes, case-sensitively: "Zr733v3CFG", "Zr733v2CFG", "Zr733CFG".
Format recognise(const QByteArray& bytes);

// CRC-16/X-25 (qChecksum's Qt::ChecksumIso3309), as the record stores it.
u16 checksum(const char* data, qint64 size);

// Header, record, the image compressed at level 9 (deflateBlock) and zeros
// up to a multiple of 16; the text part goes on from the end of the result.
// Empty when memory for it cannot be had.
QByteArray buildFixedPart(const u8* image, const QByteArray& header);

// Uncompresses a qCompress'ed image into `image`, which must come out at
// exactly the image size; the output is bounded, so a stream that would grow
// larger fails without taking more memory.
bool uncompressImage(const char* data, qint64 size, QByteArray& image);
// The same into the image-sized buffer at `image`, which the caller owns
// (and which holds garbage after a failure).
bool uncompressImageInto(const char* data, qint64 size, u8* image);
// The same for data of any size up to `limit`: a stream that would grow
// larger, or does not end cleanly, fails without taking more memory.
bool uncompressBounded(const char* data, qint64 size, qint64 limit, QByteArray& out);

enum class Check {
    Ok,
    Failed, // no fill run, record or image out of bounds, checksum or image bad
    Misaligned, // the record does not start on a multiple of 16
};

struct CheckedImage
{
    Check check = Check::Failed;
    qint64 recordAt = 0;
    config_file_record record;
    QByteArray image; // the uncompressed image when Ok
};

// Finds the record behind the header's 0x1A run and zero byte in the bytes
// read from a current-format file and checks everything the record claims:
// bounds (in 64 bits), checksum and the uncompressed image.
CheckedImage checkCurrent(const QByteArray& bytes);

// The first half of checkCurrent: the record found and its bounds checked.
// Returns Ok when checksum and image are all that is left to check (the
// image is still empty), Misaligned or Failed as checkCurrent does.
Check locateRecord(const QByteArray& bytes, CheckedImage& c);

} // namespace cfgfile
