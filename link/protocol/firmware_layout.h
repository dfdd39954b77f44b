#pragma once
// The controller's firmware flash and the upgrade file that fills it: the
// five flash blocks, the file's header layout and the key its blocks are
// scrambled with. Shared by the program, the controller simulator and the
// tests' upgrade-file writer.

#include <QtGlobal>

namespace fw {

// One flash block: where it starts in the controller's flash and how big it is.
struct FlashBlock
{
    quint32 address;
    int size;
};

constexpr int blockCount = 5;
constexpr FlashBlock flashBlocks[blockCount] = {
    { 0x8000, 0x8000 },
    { 0x10000, 0x10000 },
    { 0x20000, 0x10000 },
    { 0x30000, 0x10000 },
    { 0xC0000, 0x4000 },
};

// Index of the block starting at flash `address`, -1 when none does.
constexpr int blockAt(quint32 address)
{
    for (int i = 0; i < blockCount; ++i)
        if (flashBlocks[i].address == address)
            return i;
    return -1;
}

// Upgrade file header: magic, one byte nobody looks at, a free text ended by
// a run of 0x1A bytes, then the block table; all within headerSize bytes.
constexpr const char* magic = "Zr733SEUPG";
constexpr int magicLength = 10;
constexpr int textOffset = 11;
constexpr int headerSize = 400;
constexpr char textEnd = 0x1A;
constexpr int tableEntrySize = 8; // i32 file offset (-1 absent), u16 length-1, u16 CRC-16
constexpr int tableSize = blockCount * tableEntrySize;
constexpr int bufferSize = 0x10000; // the largest block a table entry can describe
constexpr int groupSize = 16; // scrambling swaps the 8-byte halves of each group

// The upgrade request announces its blocks with this index.
constexpr int upgradeIndex = 128;

// Key the blocks' bytes are XORed with (byte k with key[k mod 64]). This is
// our own key: a file scrambled with another one still passes its CRC (the
// CRC covers the stored bytes) and would descramble into garbage.
constexpr int keyLength = 64;
// clang-format off
constexpr quint8 key[keyLength] = {
    0x5A, 0x3C, 0x96, 0xE1, 0x0F, 0x7B, 0xC4, 0x28, 0x61, 0xD3, 0x8E, 0x17, 0xB9, 0x42, 0xF0, 0x6D,
    0x33, 0xA5, 0x1E, 0xC8, 0x74, 0x09, 0xEB, 0x56, 0x9F, 0x20, 0x87, 0xDA, 0x4C, 0x11, 0xBE, 0x65,
    0xF7, 0x38, 0x82, 0x1D, 0x6A, 0xC1, 0x04, 0xAF, 0x59, 0xE6, 0x2B, 0x90, 0x7D, 0x13, 0xC6, 0x3E,
    0xA8, 0x51, 0x0C, 0xEF, 0x67, 0x9A, 0x24, 0xD8, 0x45, 0xB3, 0x7E, 0x02, 0xCD, 0x16, 0x8B, 0xF4,
};
// clang-format on

// A release major.minor.build as one comparable number.
constexpr int releaseNumber(qint8 major, qint8 minor, qint16 build)
{
    return int(major) * 1000000 + int(minor) * 10000 + int(build);
}

} // namespace fw
