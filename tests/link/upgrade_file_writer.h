#pragma once
// Writes upgrade files for tests, the way a maker's tool would: the header
// with its text, 0x1A run and block table, then each block scrambled with
// the key (halves of each 16-byte group swapped, then XOR) after the header.

#include "link/protocol/firmware_layout.h"
#include "model/image_layout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QRandomGenerator>
#include <array>

class UpgradeFileWriter
{
public:
    QByteArray magic = fw::magic;
    char spare = '3';
    QByteArray text = "ZR733 firmware v_3.1.6 ";
    int run = 3; // 0x1A bytes after the text
    std::array<QByteArray, fw::blockCount> images; // flash data per block; empty = absent
    std::array<int, fw::blockCount> crcDelta = {}; // added to a stored CRC
    std::array<int, fw::blockCount> lengthDelta = {}; // added to a stored length field

    // Random flash data of `n` bytes (a multiple of 16 keeps the data whole).
    static QByteArray data(int n, quint32 seed)
    {
        QRandomGenerator g(seed);
        QByteArray b(n, '\0');
        for (char& c : b)
            c = char(g.bounded(256));
        return b;
    }

    // Every block present, of a release newer than the simulator's 3.0.4:
    // an upgrade installs it and a verification reads every block back.
    static UpgradeFileWriter everyBlock()
    {
        UpgradeFileWriter w;
        const int sizes[] = { 0x8000, 0x10000, 0x6010, 0x10000, 0x4000 };
        for (int i = 0; i < fw::blockCount; ++i)
            w.images[size_t(i)] = data(sizes[i], quint32(30 + i));
        return w;
    }

    // The bytes a block is stored as.
    static QByteArray scramble(const QByteArray& image)
    {
        QByteArray s = image;
        const int half = fw::groupSize / 2;
        for (int g = 0; g + fw::groupSize <= s.size(); g += fw::groupSize)
            for (int j = 0; j < half; ++j)
                std::swap(s[g + j], s[g + half + j]);
        for (int k = 0; k < s.size(); ++k)
            s[k] = char(u8(s[k]) ^ fw::key[k % fw::keyLength]);
        return s;
    }

    // The flash image a block must leave: its data, then erased bytes.
    static QByteArray flashImage(const QByteArray& data, int block)
    {
        QByteArray b = data.left(fw::flashBlocks[block].size);
        b.append(QByteArray(fw::flashBlocks[block].size - int(b.size()), char(0xFF)));
        return b;
    }

    QByteArray bytes() const
    {
        QByteArray h = magic.left(fw::magicLength);
        h.append(spare);
        h.append(text);
        h.append(QByteArray(run, fw::textEnd));
        const int tableAt = int(h.size());
        h.append(QByteArray(fw::tableSize, '\0'));
        h.append(QByteArray(qMax(0, fw::headerSize - int(h.size())), ' '));
        QByteArray body;
        for (int i = 0; i < fw::blockCount; ++i) {
            const u32 at = u32(tableAt + i * fw::tableEntrySize);
            auto* t = reinterpret_cast<u8*>(h.data());
            if (images[size_t(i)].isEmpty()) {
                puti32(t, at, -1);
                continue;
            }
            const QByteArray stored = scramble(images[size_t(i)]);
            puti32(t, at, qint32(h.size() + body.size()));
            put16(t, at + 4, u16(stored.size() - 1 + lengthDelta[size_t(i)]));
            put16(t, at + 6, u16(qChecksum(QByteArrayView(stored), Qt::ChecksumIso3309) + crcDelta[size_t(i)]));
            body.append(stored);
        }
        return h + body;
    }

    bool save(const QString& path) const { return write(path, bytes()); }
    static bool write(const QString& path, const QByteArray& b)
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size();
    }
};
