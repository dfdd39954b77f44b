// Building and checking the checksummed bulk packets.

#include "bulk_packet_rec.h"
#include "model/zr733_controller_class.h"

#include <cstring>

namespace {

// Sum of the header dwords and of the payload taken as whole dwords, a
// partial last dword padded with zeros.
u32 packetSum(int command, u8 sequence, u16 lengthMinusOne, u32 address, const u8* payload)
{
    u32 sum = u32(command & 0xFF) + u32(sequence) * 256u + u32(lengthMinusOne) * 65536u;
    sum += address;
    const int n = int(lengthMinusOne) + 1;
    if (!payload)
        return sum;
    const int whole = n / 4;
    for (int i = 0; i < whole; ++i)
        sum += get32(payload, u32(4 * i));
    if (const int rest = n % 4) {
        u8 last[4] = { 0, 0, 0, 0 };
        std::memcpy(last, payload + 4 * whole, size_t(rest));
        sum += get32(last, 0);
    }
    return sum;
}

} // namespace

u32 zr733_controller_class::bulkPacketChecksum(const bulk_packet_rec* packet)
{
    return u32(0)
        - packetSum(packet->command, packet->sequence, packet->lengthMinusOne, packet->address, packet->payload);
}

const u8* zr733_controller_class::bulkPacketBuild(bulk_packet_rec* packet, int* size)
{
    u8* b = packet->buffer();
    const int n = packet->payloadLength();
    const int padded = 4 * ((n + 3) / 4);
    b[0] = u8(packet->command & 0xFF);
    b[1] = packet->sequence;
    put16(b, 2, packet->lengthMinusOne);
    put32(b, 4, packet->address);
    // Every payload byte travels, also for lengths that are not whole dwords
    // (the tail is padded with zeros and covered by the checksum).
    if (packet->payload)
        std::memcpy(b + proto::packetHeaderSize, packet->payload, size_t(n));
    else
        std::memset(b + proto::packetHeaderSize, 0, size_t(n));
    std::memset(b + proto::packetHeaderSize + n, 0, size_t(padded - n));
    packet->checksum = bulkPacketChecksum(packet);
    put32(b, u32(proto::packetHeaderSize + padded), packet->checksum);
    if (size)
        *size = proto::packetHeaderSize + padded + proto::packetChecksumSize;
    return b;
}

int zr733_controller_class::bulkPacketVerify(bulk_packet_rec* packet)
{
    const u8* b = packet->buffer();
    packet->command = b[0];
    packet->sequence = b[1];
    packet->lengthMinusOne = get16(b, 2);
    packet->address = get32(b, 4);
    packet->payload = b + proto::packetHeaderSize;
    const int padded = 4 * ((packet->payloadLength() + 3) / 4);
    const u32 stored = get32(b, u32(proto::packetHeaderSize + padded));
    packet->checksum = bulkPacketChecksum(packet);
    return int(stored - packet->checksum);
}
