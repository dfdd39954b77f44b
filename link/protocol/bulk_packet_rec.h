#pragma once
// One checksummed bulk packet with its own transfer buffer: built from the
// caller's payload before a bulk write, or parsed in place after a bulk
// read. Each transfer makes its own; not copyable. GUI thread.

#include "controller_protocol.h"
#include "model/image_layout.h"

#include <memory>

class bulk_packet_rec
{
public:
    bulk_packet_rec();
    ~bulk_packet_rec();
    bulk_packet_rec(const bulk_packet_rec&) = delete;
    bulk_packet_rec& operator=(const bulk_packet_rec&) = delete;

    // The transfer buffer (proto::packetBufferSize bytes).
    u8* buffer() { return buf.get(); }
    const u8* buffer() const { return buf.get(); }
    int payloadLength() const { return int(lengthMinusOne) + 1; }
    // Bytes the packet occupies on the wire for its length field.
    int wireSize() const;

    int command = 0; // only the low byte goes on the wire
    u8 sequence = 0;
    u16 lengthMinusOne = 0;
    u32 address = 0;
    const u8* payload = nullptr; // caller's data when building; inside buffer() after a parse
    u32 checksum = 0;

private:
    std::unique_ptr<u8[]> buf;
};
