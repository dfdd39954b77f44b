#include "bulk_packet_rec.h"

bulk_packet_rec::bulk_packet_rec()
    : buf(new u8[proto::packetBufferSize]())
{
}

bulk_packet_rec::~bulk_packet_rec() = default;

int bulk_packet_rec::wireSize() const
{
    // The payload is padded to whole dwords; the checksum follows it.
    const int dwords = (payloadLength() + 3) / 4;
    return proto::packetHeaderSize + 4 * dwords + proto::packetChecksumSize;
}
