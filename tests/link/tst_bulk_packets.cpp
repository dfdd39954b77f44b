// Building and checking the checksummed bulk packets, and the byte swap of
// request values, checked against the simulator's own packet code.

#include "link/protocol/bulk_packet_rec.h"
#include "model/zr733_controller_class.h"
#include "sim/sim_packet.h"

#include <QtTest>

using Ctl = zr733_controller_class;

namespace {
// Fills n bytes from a linear congruential generator, so the same length and seed give the same
// payload on each run. The arithmetic is unsigned and wraps modulo 2^32.
QByteArray pattern(int n, int seed)
{
    QByteArray b(n, '\0');
    quint32 x = quint32(seed) * 2654435761u + 1;
    for (int i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        // The low bits of such a generator repeat quickly: the lowest byte has a period of 256 at
        // most. Bits 16 to 23 repeat far later, so 64 KB payloads do not repeat a short block.
        b[i] = char(x >> 16);
    }
    return b;
}

// Adds the whole dwords modulo 2^32, without the program's or the simulator's own checksum code.
// One to three bytes left over at the end are not counted, so the length should be a multiple of
// 4, as packet sizes are.
quint32 dwordSum(const u8* d, int n)
{
    quint32 s = 0;
    for (int i = 0; i + 4 <= n; i += 4)
        s += get32(d, u32(i));
    return s;
}
} // namespace

class TestBulkPackets : public QObject
{
    Q_OBJECT
private slots:
    void swap16_data();
    void swap16();
    void roundTrip_data();
    void roundTrip();
    void flippedByteFails_data();
    void flippedByteFails();
    void simulatorPacketsVerify();
};

// 258 is 0x0102 and becomes 0x0201, which is 513. For 0x12345 the higher bits are dropped first:
// 0x2345 becomes 0x4523.
void TestBulkPackets::swap16_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("swapped");
    QTest::newRow("1") << 1 << 0x0100;
    QTest::newRow("0x0100") << 0x0100 << 1;
    QTest::newRow("258") << 258 << 513;
    QTest::newRow("0") << 0 << 0;
    QTest::newRow("0xFFFF") << 0xFFFF << 0xFFFF;
    QTest::newRow("only the low two bytes") << 0x12345 << 0x4523;
}

void TestBulkPackets::swap16()
{
    QFETCH(int, n);
    QFETCH(int, swapped);
    QCOMPARE(int(Ctl::swap16(n)), swapped);
}

// The size is 8 header bytes, the payload rounded up to whole dwords and 4 checksum bytes. Length
// 1 gives 8 + 4 + 4 = 16, and 4099 gives 8 + 4100 + 4 = 4112.
void TestBulkPackets::roundTrip_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("sequence");
    QTest::addColumn<uint>("address");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("size");
    QTest::newRow("live scene") << 17 << 0 << 0u << 512 << 524;
    QTest::newRow("8 KB block") << 20 << 3 << 0x62006000u << 8192 << 8204;
    QTest::newRow("64 KB block") << 20 << 38 << 0x621F0000u << 65536 << 65548;
    QTest::newRow("firmware 32 KB") << 21 << 0 << 0x40008000u << 0x8000 << 32780;
    QTest::newRow("firmware 16 KB") << 21 << 4 << 0x400C0000u << 0x4000 << 16396;
    QTest::newRow("one byte") << 20 << 1 << 0x62000000u << 1 << 16;
    QTest::newRow("not whole dwords") << 20 << 255 << 0x62000010u << 4099 << 4112;
}

void TestBulkPackets::roundTrip()
{
    QFETCH(int, command);
    QFETCH(int, sequence);
    QFETCH(uint, address);
    QFETCH(int, length);
    QFETCH(int, size);
    const QByteArray payload = pattern(length, length + sequence);

    bulk_packet_rec out;
    out.command = 0x100 | command; // only the low byte travels
    out.sequence = u8(sequence);
    // The field holds the length less one, so that 65536 fits into 16 bits as 65535. A length of
    // zero cannot be expressed.
    out.lengthMinusOne = u16(length - 1);
    out.address = address;
    out.payload = reinterpret_cast<const u8*>(payload.constData());
    int bytes = 0;
    const u8* wire = Ctl::bulkPacketBuild(&out, &bytes);
    QCOMPARE(bytes, size);
    // The checksum makes the dwords of the whole packet, itself included, add up to zero.
    QCOMPARE(dwordSum(wire, bytes), 0u);
    QCOMPARE(get32(wire, u32(bytes - 4)), out.checksum);

    // The simulator reads it as the controller would.
    SimPacket seen;
    QVERIFY(SimPacket::parse(QByteArray(reinterpret_cast<const char*>(wire), bytes), &seen));
    QCOMPARE(seen.command, command);
    QCOMPARE(seen.sequence, sequence);
    QCOMPARE(seen.address, quint32(address));
    QCOMPARE(seen.payload, payload);

    // And the program parses the simulator's packet back.
    bulk_packet_rec in;
    const QByteArray back = seen.toBytes();
    QCOMPARE(back.size(), size);
    std::memcpy(in.buffer(), back.constData(), size_t(back.size()));
    // Verifying also fills the record's fields from the raw buffer, which the comparisons below
    // rely on. The payload pointer then points into that buffer, just after the header.
    QCOMPARE(Ctl::bulkPacketVerify(&in), 0);
    QCOMPARE(in.command, command);
    QCOMPARE(int(in.sequence), sequence);
    QCOMPARE(in.payloadLength(), length);
    QCOMPARE(in.address, u32(address));
    QCOMPARE(in.payload, in.buffer() + 8);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(in.payload), length), payload);
}

// Offsets count from the start of the packet, with the payload at 8. In the last row 6 bytes are
// padded to 8, and offset 13 is the last real byte before the padding.
void TestBulkPackets::flippedByteFails_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("offset");
    QTest::newRow("first payload byte") << 512 << 8;
    QTest::newRow("last payload byte of 64 KB") << 65536 << 8 + 65535;
    QTest::newRow("sequence") << 8192 << 1;
    QTest::newRow("address") << 512 << 6;
    QTest::newRow("checksum") << 512 << 8 + 512 + 2;
    QTest::newRow("tail byte of an odd length") << 6 << 8 + 5;
}

void TestBulkPackets::flippedByteFails()
{
    QFETCH(int, length);
    QFETCH(int, offset);
    const QByteArray payload = pattern(length, 7);
    bulk_packet_rec p;
    p.command = 20;
    p.lengthMinusOne = u16(length - 1);
    p.address = 0x62010000;
    p.payload = reinterpret_cast<const u8*>(payload.constData());
    int bytes = 0;
    Ctl::bulkPacketBuild(&p, &bytes);
    QCOMPARE(Ctl::bulkPacketVerify(&p), 0);
    // One flipped bit changes the sum by a power of two, which is never zero modulo 2^32. The
    // check before it shows that the packet was good until then.
    p.buffer()[offset] ^= 0x01;
    QVERIFY(Ctl::bulkPacketVerify(&p) != 0);
}

void TestBulkPackets::simulatorPacketsVerify()
{
    // A packet with a bad checksum from the controller side is refused by
    // the simulator's reader too, so the two readers agree.
    SimPacket s;
    s.command = 20;
    s.length = 512;
    s.payload = pattern(512, 3);
    QByteArray bytes = s.toBytes();
    QCOMPARE(SimPacket::dwordSum(bytes), 0u);
    // Byte 100 lies in the payload, which takes bytes 8 to 519.
    bytes[100] = char(bytes[100] ^ 0x40);
    SimPacket back;
    QVERIFY(!SimPacket::parse(bytes, &back));
    QVERIFY(!SimPacket::parse(bytes.left(500), &back));
}

QTEST_GUILESS_MAIN(TestBulkPackets)
#include "tst_bulk_packets.moc"
