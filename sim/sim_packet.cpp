/*
 * Turns a packet into little-endian wire bytes and back; both directions use the same padding rule
 * and dword sum, so each checks what the other builds.
 */
#include "sim_packet.h"

#include <QtEndian>

quint32 SimPacket::dwordSum(const QByteArray& bytes)
{
    quint32 sum = 0;
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    for (int i = 0; i + 4 <= bytes.size(); i += 4)
        sum += qFromLittleEndian<quint32>(d + i);
    return sum;
}

QByteArray SimPacket::toBytes() const
{
    // A length of 5 pads to 8, giving 20 bytes with the 8-byte header and the 4-byte checksum.
    const int padded = (length + 3) / 4 * 4;
    QByteArray b(8 + padded + 4, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    d[0] = uchar(command);
    d[1] = uchar(sequence);
    qToLittleEndian<quint16>(quint16(length - 1), d + 2);
    qToLittleEndian<quint32>(address, d + 4);
    std::copy(payload.constBegin(), payload.constBegin() + qMin(length, int(payload.size())), b.begin() + 8);
    // The checksum field is still zero here, so storing the negated sum brings the total, modulo
    // 2^32, to 0.
    qToLittleEndian<quint32>(quint32(0) - dwordSum(b), d + 8 + padded);
    return b;
}

bool SimPacket::parse(const QByteArray& bytes, SimPacket* out)
{
    if (bytes.size() < 12)
        return false;
    const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
    const int length = int(qFromLittleEndian<quint16>(d + 2)) + 1;
    const int padded = (length + 3) / 4 * 4;
    if (bytes.size() != 8 + padded + 4 || dwordSum(bytes) != 0)
        return false;
    out->command = d[0];
    out->sequence = d[1];
    out->length = length;
    out->address = qFromLittleEndian<quint32>(d + 4);
    out->payload = bytes.mid(8, length);
    return true;
}
