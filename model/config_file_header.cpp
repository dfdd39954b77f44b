/*
 * Builds the text header that a configuration file begins with, in a current and an old-style
 * wording. The lengths are worked out at compile time from the text constants, and assertions stop
 * the build when an edit breaks the 256-byte size or takes away the current format's fill.
 * fileHeader assembles the bytes for a given time; writeFileHeader copies them, dated now, into a
 * caller's buffer.
 */
#include "config_file_header.h"

#include "seams/pacer.h"

#include <cstring>

namespace {

constexpr char currentMagic[] = "Zr733v3CFG\r\n";
constexpr char oldMagic[] = "Zr733v2CFG\r\n";
constexpr char currentTitle[] = "Zr733 project description file.\r\n";
constexpr char oldTitle[] = "ZR733 configuration and data file.\r\n";
constexpr char release[] = "File written by Orvanta733 rel. 3.4.1.1";
constexpr char modified[] = "\r\nLast modification:  ";

// 127 characters in all: the current-format header then ends with three fill
// bytes, and the reader needs at least one to find the record behind it.
constexpr char makerLines[] = "\r\nYVO Lighting Systems"
                              "\r\nStand-alone DMX-512 lighting controllers."
                              "\r\nConfiguration software and firmware updates: YVO website"
                              "\r\n\r\n";

// The 19 is the length of the date text and each - 1 drops a literal's closing zero: 252
// characters for the current format, 255 for the old style.
constexpr int textLength(bool oldstyle)
{
    return int(sizeof(release) - 1 + sizeof(modified) - 1 + 19 + sizeof(makerLines) - 1)
        + int(oldstyle ? sizeof(oldMagic) - 1 + sizeof(oldTitle) - 1
                       : sizeof(currentMagic) - 1 + sizeof(currentTitle) - 1);
}

static_assert(sizeof(makerLines) - 1 == 127, "maker lines give 256-byte headers");
static_assert(textLength(false) % 16 != 15, "a current-format header needs a fill byte to be read back");

constexpr int headerLength(bool oldstyle) { return (textLength(oldstyle) / 16 + 1) * 16; }

static_assert(headerLength(false) == 256 && headerLength(true) == 256, "both headers are 256 bytes");

} // namespace

QByteArray fileHeader(bool oldstyle, const QDateTime& when)
{
    QByteArray h;
    h.reserve(headerLength(oldstyle));
    h += oldstyle ? oldMagic : currentMagic;
    h += oldstyle ? oldTitle : currentTitle;
    h += release;
    h += modified;
    h += when.toString(QStringLiteral("dd.MM.yyyy hh:mm.ss")).toLatin1();
    h += makerLines;
    // Fill up to 16n - 1 characters; the zero byte then ends on a multiple of 16.
    const int fill = int((16 - (h.size() + 1) % 16) % 16);
    // Current: 253 % 16 is 13, so 3 fill bytes. Old style: 256 % 16 is 0, so none.
    h += QByteArray(fill, '\x1A');
    h += '\0';
    return h;
}

int writeFileHeader(char* buf, bool oldstyle)
{
    if (!buf)
        return headerLength(oldstyle);
    // Needs room for headerLength(oldstyle) bytes in buf.
    const QByteArray h = fileHeader(oldstyle, pacer().currentDateTime());
    std::memcpy(buf, h.constData(), size_t(h.size()));
    return int(h.size());
}
