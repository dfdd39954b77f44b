#pragma once
// The 16-byte record that follows the header of a current-format
// configuration file: where the compressed image starts, its checksum and
// size, and where the text part begins. Little-endian.

#include "image_layout.h"

struct config_file_record
{
    static constexpr int size = 16;

    u16 dataOffset = 0; // D: start of the compressed image, header length + 16
    u16 checksum = 0; // CRC-16/X-25 of the compressed image
    u32 imageBytes = 0; // N: size of the compressed image
    u32 textOffset = 0; // P: start of the text part, a multiple of 16
    u32 reserved = 0; // not read

    static config_file_record read(const u8* d, u32 off)
    {
        config_file_record r;
        r.dataOffset = get16(d, off);
        r.checksum = get16(d, off + 2);
        r.imageBytes = get32(d, off + 4);
        r.textOffset = get32(d, off + 8);
        r.reserved = get32(d, off + 12);
        return r;
    }
    void write(u8* d, u32 off) const
    {
        put16(d, off, dataOffset);
        put16(d, off + 2, checksum);
        put32(d, off + 4, imageBytes);
        put32(d, off + 8, textOffset);
        put32(d, off + 12, reserved);
    }
};
