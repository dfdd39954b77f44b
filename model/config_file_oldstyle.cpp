/*
 * Writes and reads the old-style configuration file: a header, one compressed block and a two-byte
 * checksum over both. The block holds the image, then fixed-size description fields without any
 * index. For writing, oldDataBlock makes the block and buildOldStyleFile wraps it; for reading,
 * checkOldStyle must accept the file before loadOldDescriptions walks the block, because the walk
 * relies on the block's size.
 */
#include "config_file_oldstyle.h"

#include "config_file_format.h"
#include "deflate_block.h"
#include "xml/text_decoding.h"
#include "zr733_controller_class.h"

#include <QStringEncoder>
#include <cstring>

namespace cfgfile {

namespace {

constexpr int sceneFields = 3072;
constexpr int programFields = 512;
constexpr int sequenceFields = 128;
constexpr int maskFields = 256;

bool acceptedSize(qint64 size)
{
    return size == oldBlockImageOnly || size == oldBlockPrograms || size == oldBlockSequences || size == oldBlockFull;
}

template <size_t N>
void appendFields(QByteArray& block, const std::array<QString, N>& texts, size_t first, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        block += oldDescriptionField(texts[first + i]);
}

template <size_t N> void readFields(const char*& field, std::array<QString, N>& texts, size_t first, size_t count)
{
    // The pointer is passed by reference, so the next call goes on where this one stopped.
    for (size_t i = 0; i < count; ++i, field += oldFieldSize)
        texts[first + i] = oldDescriptionText(field);
}

} // namespace

QByteArray oldDescriptionField(const QString& text)
{
    QStringEncoder encode(QStringConverter::System);
    QByteArray field = encode(text);
    if (field.size() > oldFieldSize) {
        // Cut whole characters (a surrogate pair is one), so that the field
        // never ends inside a multi-byte sequence.
        field.clear();
        // With one byte left, a two-byte character is left out whole and that byte becomes
        // padding.
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype len = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const QByteArray bytes = encode(QStringView(text).sliced(i, len));
            if (field.size() + bytes.size() > oldFieldSize)
                break;
            field += bytes;
            i += len;
        }
    }
    // A text that fills the field exactly gets no closing zero; oldDescriptionText then takes all
    // oldFieldSize bytes.
    field.append(oldFieldSize - field.size(), '\0');
    return field;
}

QString oldDescriptionText(const char* field)
{
    const void* zero = std::memchr(field, 0, size_t(oldFieldSize));
    const qsizetype len = zero ? static_cast<const char*>(zero) - field : oldFieldSize;
    // Field by field: a file may mix fields written in UTF-8 with ones
    // written in an 8-bit code page.
    return decodeText(QByteArrayView(field, len));
}

QByteArray oldDataBlock(const zr733_controller_class& c)
{
    QByteArray block;
    block.reserve(oldBlockFull);
    block.append(reinterpret_cast<const char*>(c.confData), img::imageSize);
    // Order and counts must match loadOldDescriptions, since a field is known by its position
    // alone.
    appendFields(block, c.sceneDesc, 0, sceneFields);
    appendFields(block, c.programDesc, 0, programFields);
    appendFields(block, c.eventDesc, size_t(evSequence), sequenceFields);
    appendFields(block, c.maskDesc, 0, maskFields);
    return block;
}

// Skips the image in front without loading it. A shorter block leaves the descriptions it lacks as
// they were in c.
void loadOldDescriptions(zr733_controller_class& c, const QByteArray& block)
{
    const qint64 size = block.size();
    const char* field = block.constData() + oldBlockImageOnly;
    if (size >= oldBlockPrograms) {
        readFields(field, c.sceneDesc, 0, sceneFields);
        readFields(field, c.programDesc, 0, programFields);
    }
    if (size >= oldBlockSequences)
        readFields(field, c.eventDesc, size_t(evSequence), sequenceFields);
    if (size >= oldBlockFull)
        readFields(field, c.maskDesc, 0, maskFields);
}

QByteArray buildOldStyleFile(const QByteArray& header, const QByteArray& block)
{
    const QByteArray packed = deflateBlock(block);
    if (packed.isEmpty())
        return QByteArray();
    QByteArray file = header + packed;
    // Summed before the two checksum bytes are added, low byte first; checkOldStyle leaves the
    // same two out.
    const u16 sum = checksum(file.constData(), file.size());
    file += char(sum & 0xFF);
    file += char(sum >> 8);
    return file;
}

bool checkOldStyle(const QByteArray& bytes, QByteArray& block)
{
    const qint64 n = bytes.size() - 2;
    if (n < 0)
        return false;
    const u8* d = reinterpret_cast<const u8*>(bytes.constData());
    // A file of just two zero bytes passes here, as the checksum of no bytes is 0, and fails at
    // the search below.
    if (checksum(bytes.constData(), n) != get16(d, u32(n)))
        return false;
    // The compressed data follows the first zero byte: the header has no
    // fill to go by.
    const void* zero = std::memchr(d, 0, size_t(n));
    if (!zero)
        return false;
    const qint64 start = static_cast<const u8*>(zero) - d + 1;
    // The limit stops a stream larger than the fullest block; a smaller one must still end at an
    // accepted size.
    if (!uncompressBounded(bytes.constData() + start, n - start, oldBlockFull, block) || !acceptedSize(block.size()))
        return false;
    return true;
}

} // namespace cfgfile
