#pragma once
// How the configuration image travels to and from the controller: the send
// writes it as 39 blocks (8 of 8 KB, then 31 of 64 KB); the read asks for
// two runs of them and skips what the controller does not keep.

#include "controller_protocol.h"
#include "model/image_layout.h"

namespace cfgblocks {
constexpr u32 smallBlock = 0x2000;
constexpr u32 largeBlock = 0x10000;
constexpr u32 largeFrom = 0x10000; // offsets from here on travel in 64 KB blocks
constexpr int blockCount = 39;
constexpr int lastBlock = blockCount - 1;
constexpr int firstLargeBlock = 8;

// The length of the block that starts at `offset` with `remaining` bytes left.
constexpr u32 blockLength(u32 offset, u32 remaining)
{
    const u32 n = offset < largeFrom ? smallBlock : largeBlock;
    return n < remaining ? n : remaining;
}

// Bytes one block packet of the read occupies on the wire.
constexpr int packetSize(int block)
{
    return proto::packetHeaderSize + int(block < firstLargeBlock ? smallBlock : largeBlock) + proto::packetChecksumSize;
}

// The read's two runs: three 8 KB blocks from 0, then the 64 KB blocks from
// 0x10000 (all 31 with newer firmware, 27 with older firmware, which keeps
// nothing above 0x1C0000).
constexpr int run1Blocks = 3;
constexpr int run1Start = 0; // in 256-byte units
constexpr int run2BlocksNew = 31;
constexpr int run2BlocksOld = 27;
constexpr int run2Start = int(largeFrom / 256);
constexpr char run2NewFromCore = 'I'; // firmware newer than this core letter has all 31

// Progress maxima as the window shows them.
constexpr int sendProgressMaximum = 38;
constexpr int readProgressMaximum = 29;
} // namespace cfgblocks

static_assert(8 * cfgblocks::smallBlock == cfgblocks::largeFrom, "eight small blocks lead up to the large ones");
static_assert(cfgblocks::largeFrom + 31 * cfgblocks::largeBlock == img::imageSize, "the large blocks end the image");
