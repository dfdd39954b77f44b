// The upgrade file on its own: descrambling, the CRC, the release text and
// the header's block table.

#include "link/protocol/upgrade_file.h"
#include "upgrade_file_writer.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

// The stored bytes that descramble to `plain` for the first n bytes.
QByteArray xorKey(const QByteArray& plain)
{
    // XOR undoes itself, so applying the key here gives bytes that the reader's own XOR turns back
    // into `plain`. The key position counts from the start of the buffer and wraps at
    // fw::keyLength.
    QByteArray b = plain;
    for (int k = 0; k < b.size(); ++k)
        b[k] = char(u8(b[k]) ^ fw::key[k % fw::keyLength]);
    return b;
}
} // namespace

class TestUpgradeFile : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test does not run a slot ending in _data as a test; it calls it to fill the table for the
    // slot of the same name, which then runs once per row.
    void descramble_data();
    void descramble();
    void roundTrip();
    void crc();
    void release_data();
    void release();
    void header();
};

void TestUpgradeFile::descramble_data()
{
    // `stored` is given as the XOR-free form: the test applies the key, so
    // each row reads as "swap, then pad".
    QTest::addColumn<QByteArray>("plain");
    // The block size asked of descramble(), which is also the length of the result whatever the
    // input length: 16 stored bytes with size 32 give 32 bytes, the last 16 of them ff.
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("one group") << hex("000102030405060708090a0b0c0d0e0f") << 16
                               << hex("08090a0b0c0d0e0f0001020304050607");
    QTest::newRow("padded to the block") << hex("000102030405060708090a0b0c0d0e0f") << 32
                                         << hex("08090a0b0c0d0e0f0001020304050607ffffffffffffffffffffffffffffffff");
    // The halves swap inside each 16-byte group, never across groups: 00..77 88..ff becomes 88..ff
    // 00..77, and the second group starts afresh at byte 16.
    QTest::newRow("two groups") << hex("00112233445566778899aabbccddeeff0f1e2d3c4b5a69788796a5b4c3d2e1f0") << 32
                                << hex("8899aabbccddeeff00112233445566778796a5b4c3d2e1f00f1e2d3c4b5a6978");
    // A trailing partial group swaps against erased bytes: nothing of it is lost.
    QTest::newRow("partial group of 4")
        << hex("000102030405060708090a0b0c0d0e0fa0a1a2a3") << 48
        << hex("08090a0b0c0d0e0f0001020304050607ffffffffffffffffa0a1a2a3ffffffffffffffffffffffffffffffffffffffff");
    // The group is filled up with ff before its halves swap. Bytes 08 09 and six ff form the
    // second half, which comes out first, followed by 00 to 07.
    QTest::newRow("partial group of 10") << hex("00010203040506070809") << 16
                                         << hex("0809ffffffffffff0001020304050607");
    QTest::newRow("longer than the block is cut")
        << hex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f") << 16
        << hex("08090a0b0c0d0e0f0001020304050607");
}

void TestUpgradeFile::descramble()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, size);
    QFETCH(QByteArray, image);
    const QByteArray stored = xorKey(plain);
    QCOMPARE(
        upgrade_file::descramble(reinterpret_cast<const u8*>(stored.constData()), int(stored.size()), size), image);
}

void TestUpgradeFile::roundTrip()
{
    // The tests' writer and the reader agree over a whole 64 KB block and
    // every key position.
    const QByteArray data = UpgradeFileWriter::data(0x10000, 7);
    const QByteArray stored = UpgradeFileWriter::scramble(data);
    // Without this check the round trip would also pass if writer and reader both left the data
    // unchanged.
    QVERIFY(stored != data);
    QCOMPARE(upgrade_file::descramble(reinterpret_cast<const u8*>(stored.constData()), 0x10000, 0x10000), data);
}

void TestUpgradeFile::crc()
{
    // The X.25 check value.
    const QByteArray check("123456789");
    QCOMPARE(upgrade_file::crc(reinterpret_cast<const u8*>(check.constData()), 9), quint16(0x906E));
}

void TestUpgradeFile::release_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("release");
    // The number is major * 1000000 + minor * 10000 + build: 3000000 + 10000 + 12 = 3010012.
    QTest::newRow("3.1.12") << QByteArray("3.1.12") << true << 3010012;
    QTest::newRow("text after it") << QByteArray("4.0.7 beta") << true << 4000007;
    QTest::newRow("blanks before numbers") << QByteArray(" 3. 2. 1") << true << 3020001;
    // The sign is kept and the build is added as it is: 3010000 - 1 = 3009999.
    QTest::newRow("signed build") << QByteArray("3.1.-1") << true << 3009999;
    // 259 - 256 = 3, so the major wraps instead of being refused.
    QTest::newRow("major taken as 8 bits") << QByteArray("259.0.0") << true << 3000000;
    QTest::newRow("build taken as 16 bits") << QByteArray("0.0.65537") << true << 1;
    // In the rows that are not valid the release is only a filler, since release() skips that
    // comparison.
    QTest::newRow("two numbers") << QByteArray("3.1") << false << 0;
    QTest::newRow("letter") << QByteArray("3.1.x") << false << 0;
    QTest::newRow("comma") << QByteArray("3,1,2") << false << 0;
    QTest::newRow("nothing") << QByteArray() << false << 0;
}

void TestUpgradeFile::release()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(int, release);
    int r = 0;
    QCOMPARE(upgrade_file::parseRelease(text, &r), valid);
    if (valid)
        QCOMPARE(r, release);
}

void TestUpgradeFile::header()
{
    // Declared before the reader, so it is destroyed after it and the directory is removed last.
    QTemporaryDir dir;
    UpgradeFileWriter w;
    // The version is found in the middle of the text, and the digits of the name after it do not
    // disturb it.
    w.text = "Release notes v_3.4.15 for ZR733";
    w.run = 7;
    w.spare = '\x1A'; // the byte before the text is not looked at
    w.images[0] = UpgradeFileWriter::data(0x8000, 1);
    w.images[4] = UpgradeFileWriter::data(0x1000, 2);
    const QString path = dir.filePath("h.upg");
    QVERIFY(w.save(path));
    upgrade_file f(path);
    QCOMPARE(f.open(), upgrade_file::Ok);
    QVERIFY(f.hasRelease());
    QCOMPARE(f.release(), 3040015);
    QCOMPARE(f.presentCount(), 2);
    // This is the index of the last filled slot, not a count: slots 0 and 4 are filled, so the
    // count is 2 and the last is 4.
    QCOMPARE(f.lastPresent(), 4);
    QCOMPARE(f.entry(0).offset, fw::headerSize);
    QCOMPARE(f.entry(0).length, 0x8000);
    // Images lie back to back and the empty slots 1 to 3 take no room, so image 4 starts where the
    // 0x8000 bytes of image 0 end.
    QCOMPARE(f.entry(4).offset, fw::headerSize + 0x8000);
    QCOMPARE(f.entry(4).length, 0x1000);
    QVERIFY(!f.entry(2).present());
    // The checks above need only open(); the images are compared after loadBlocks().
    QCOMPARE(f.loadBlocks(), upgrade_file::Ok);
    QCOMPARE(f.image(0), w.images[0]);
    QCOMPARE(f.image(4), UpgradeFileWriter::flashImage(w.images[4], 4));
    QVERIFY(f.image(2).isEmpty());
}

QTEST_MAIN(TestUpgradeFile)
#include "tst_upgrade_file.moc"
