#pragma once
// The simulator's own reading and writing of bulk packets, kept apart from
// the program's so that a fault in one is caught by the other in tests.

#include <QByteArray>
#include <QtGlobal>

class SimPacket
{
public:
    int command = 0;
    int sequence = 0;
    int length = 0; // payload bytes
    quint32 address = 0;
    QByteArray payload;

    // The packet as it travels: header, payload padded to whole dwords,
    // checksum that makes the dword sum 0.
    QByteArray toBytes() const;
    // Parses and checks a received packet; false when its size does not
    // match its length field or its dword sum is not 0.
    static bool parse(const QByteArray& bytes, SimPacket* out);
    // Dword sum of a whole packet (0 when valid).
    static quint32 dwordSum(const QByteArray& bytes);
};
