#include "upgrade_file.h"

#include <QByteArrayView>
#include <cstring>
#include <new>

upgrade_file::upgrade_file(const QString& fileName)
    : name(fileName)
    , file(fileName)
{
}

upgrade_file::~upgrade_file() = default;

upgrade_file::Result upgrade_file::open()
{
    if (!file.open(QIODevice::ReadOnly))
        return NotFound;
    buffer.reset(new (std::nothrow) u8[fw::bufferSize]);
    if (!buffer)
        return NoMemory;
    if (file.read(reinterpret_cast<char*>(buffer.get()), fw::headerSize) != fw::headerSize)
        return ReadError;
    return readHeader();
}

upgrade_file::Result upgrade_file::readHeader()
{
    const u8* h = buffer.get();
    // The 11th byte is not looked at; the magic is compared as it stands.
    if (std::memcmp(h, fw::magic, fw::magicLength) != 0)
        return NotUpgradeFile;

    // The text ends at the first 0x1A; the run of 0x1A bytes after it and
    // the table after the run must all lie within the header.
    int end = fw::textOffset;
    while (end < fw::headerSize && h[end] != u8(fw::textEnd))
        ++end;
    if (end >= fw::headerSize)
        return NotUpgradeFile;
    int tableAt = end;
    while (tableAt < fw::headerSize && h[tableAt] == u8(fw::textEnd))
        ++tableAt;
    if (tableAt + fw::tableSize > fw::headerSize)
        return NotUpgradeFile;

    // The release: "v_" and three numbers, looked for in the text up to its
    // first zero byte; "v_" as the text's very first characters carries none.
    QByteArray text(reinterpret_cast<const char*>(h + fw::textOffset), end - fw::textOffset);
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    const int v = text.indexOf("v_");
    releaseFound = v > 0;
    if (releaseFound && !parseRelease(text.mid(v + 2), &releaseValue))
        return NotUpgradeFile;

    for (int i = 0; i < fw::blockCount; ++i) {
        const u32 at = u32(tableAt + i * fw::tableEntrySize);
        Entry& e = table[size_t(i)];
        e.offset = geti32(h, at);
        e.length = int(get16(h, at + 4)) + 1;
        e.crc = get16(h, at + 6);
    }
    return Ok;
}

upgrade_file::Result upgrade_file::loadBlocks()
{
    if (presentCount() == 0)
        return Empty;
    u8* data = buffer.get();
    for (int i = 0; i < fw::blockCount; ++i) {
        const Entry& e = table[size_t(i)];
        if (!e.present())
            continue;
        failed = i;
        if (e.offset < 0 || !file.seek(e.offset) || file.pos() != e.offset)
            return AllocationError;
        if (file.read(reinterpret_cast<char*>(data), e.length) != e.length)
            return ReadError;
        if (crc(data, e.length) != e.crc)
            return CrcError;
        images[size_t(i)] = descramble(data, e.length, fw::flashBlocks[i].size);
    }
    failed = -1;
    return Ok;
}

int upgrade_file::presentCount() const
{
    int n = 0;
    for (const Entry& e : table)
        n += e.present();
    return n;
}

int upgrade_file::lastPresent() const
{
    for (int i = fw::blockCount - 1; i >= 0; --i)
        if (table[size_t(i)].present())
            return i;
    return -1;
}

QByteArray upgrade_file::descramble(const u8* stored, int n, int size)
{
    // Bytes beyond the stored ones count as erased flash (0xFF) from the
    // start: a trailing partial group then swaps against 0xFF instead of
    // against whatever a buffer held, and none of its data is lost.
    const int groups = (n + fw::groupSize - 1) / fw::groupSize * fw::groupSize;
    QByteArray work(qMax(groups, size), char(0xFF));
    auto* w = reinterpret_cast<u8*>(work.data());
    for (int k = 0; k < n; ++k)
        w[k] = stored[k] ^ fw::key[k % fw::keyLength];
    const int half = fw::groupSize / 2;
    for (int g = 0; g < n; g += fw::groupSize)
        for (int j = 0; j < half; ++j)
            std::swap(w[g + j], w[g + half + j]);
    work.truncate(size);
    return work;
}

quint16 upgrade_file::crc(const u8* data, int n) { return qChecksum(QByteArrayView(data, n), Qt::ChecksumIso3309); }

namespace {
// One "%d" as the C library reads it: blanks, a sign, at least one digit.
bool readNumber(const QByteArray& t, int* pos, qint64* value)
{
    int p = *pos;
    while (p < t.size() && (t[p] == ' ' || t[p] == '\t' || t[p] == '\n' || t[p] == '\r'))
        ++p;
    bool negative = false;
    if (p < t.size() && (t[p] == '+' || t[p] == '-'))
        negative = t[p++] == '-';
    const int first = p;
    qint64 v = 0;
    while (p < t.size() && t[p] >= '0' && t[p] <= '9') {
        if (v < 1000000000)
            v = v * 10 + (t[p] - '0');
        ++p;
    }
    if (p == first)
        return false;
    *pos = p;
    *value = negative ? -v : v;
    return true;
}
} // namespace

bool upgrade_file::parseRelease(const QByteArray& text, int* release)
{
    qint64 n[3] = {};
    int pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return false;
            ++pos;
        }
        if (!readNumber(text, &pos, &n[i]))
            return false;
    }
    // Taken as the controller reports its own: i8, i8, i16.
    *release = fw::releaseNumber(qint8(n[0]), qint8(n[1]), qint16(n[2]));
    return true;
}
