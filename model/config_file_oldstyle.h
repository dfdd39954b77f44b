#pragma once
// The layout of the old-style configuration file: the header, the data block
// (image, then fixed 100-byte description fields) compressed at level 9, and
// a checksum over everything before it, header included. No state; the
// configuration object frames the read and the write.

#include "image_layout.h"

#include <QByteArray>
#include <QString>

class zr733_controller_class;

namespace cfgfile {

// A description field: local 8-bit text, zero-padded, no terminator when full.
constexpr qint64 oldFieldSize = 100;

// The block sizes a reader accepts: the image alone, then with the scene and
// program descriptions, the sequence descriptions and the mask descriptions.
constexpr qint64 oldBlockImageOnly = img::imageSize;
constexpr qint64 oldBlockPrograms = oldBlockImageOnly + (3072 + 512) * oldFieldSize;
constexpr qint64 oldBlockSequences = oldBlockPrograms + 128 * oldFieldSize;
constexpr qint64 oldBlockFull = oldBlockSequences + 256 * oldFieldSize;

// The text in the system's 8-bit encoding, cut to at most 100 bytes without
// splitting a character, and zero-padded to 100 bytes.
QByteArray oldDescriptionField(const QString& text);
// A field read back: up to its first zero byte, or all 100 bytes, decoded
// with decodeText.
QString oldDescriptionText(const char* field);

// The data block of a configuration: its image and the scene, program,
// sequence-start and mask descriptions.
QByteArray oldDataBlock(const zr733_controller_class& c);
// Puts the descriptions a block of one of the accepted sizes holds into the
// object; the groups it does not hold are left alone.
void loadOldDescriptions(zr733_controller_class& c, const QByteArray& block);

// Header, the compressed block and the checksum over both; empty when
// memory for it cannot be had.
QByteArray buildOldStyleFile(const QByteArray& header, const QByteArray& block);

// Checks the bytes read from an old-style file (checksum over all before
// the last two bytes, the end of the header, a block that uncompresses into
// bounded memory to one of the accepted sizes) and gives its data block.
bool checkOldStyle(const QByteArray& bytes, QByteArray& block);

} // namespace cfgfile
