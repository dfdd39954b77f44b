// Configuration files: the header and record layout, the save and open
// round trip, and every way a bad file is turned away without touching the
// configuration in memory or the file on disk.

#include "model/action_rec.h"
#include "model/config_file_format.h"
#include "model/config_file_header.h"
#include "model/config_file_oldstyle.h"
#include "model/deflate_block.h"
#include "model/zr733_controller_class.h"
#include "seams/run_hooks.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/show_images.h"
#include "tests/support/virtual_pacer.h"

#include <QDir>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <zlib.h>

namespace {

// Records what the model does to the main window.
class RecordingHooks : public RunHooks
{
public:
    // Installs itself on construction. The destructor sets no hooks at all rather than the ones
    // found before, so two recorders must not overlap in time.
    RecordingHooks() { setRunHooks(this); }
    ~RecordingHooks() override { setRunHooks(nullptr); }
    void setWindowTitle(const QString& t) override { titles << t; }
    QStringList titles;
};

// Makes `c` the run's configuration object for the lifetime of the guard.
struct PrimaryGuard
{
    // The guard does not own the object. Declare it after the object, so that it goes first and
    // the global pointer is cleared while the object still exists.
    explicit PrimaryGuard(zr733_controller_class* c) { zr733_controller = c; }
    ~PrimaryGuard() { zr733_controller = nullptr; }
};

// CRC-16/X-25 a bit at a time, as the controller defines it: preset all
// ones, polynomial 0x1021 reflected, result inverted.
u16 bitwiseX25(QByteArrayView bytes)
{
    // An empty input leaves the preset as it is, and the inversion at the end turns it into 0.
    unsigned crc = 0xFFFF;
    for (char b : bytes) {
        // The cast keeps a byte such as 0x80 from being sign-extended where char is signed, which
        // would set bits above the sixteen of the register.
        crc ^= u8(b);
        // The lowest bit goes out first, so the polynomial is used mirrored: 0x1021 read backwards
        // is 0x8408. It is applied just when the bit shifted out is 1.
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? (crc >> 1) ^ 0x8408u : crc >> 1;
    }
    // The inversion also sets the upper bits of the wider type; the cast drops them.
    return u16(~crc);
}

// Scene and mask levels, times, settings and the unused stretches all set to
// something a cleared image does not hold.
void fillImage(zr733_controller_class& c, quint32 seed)
{
    // The same seed gives the same bytes in every run, so a failure can be repeated. Tests that
    // need a different image pass a different seed.
    QRandomGenerator rng(seed);
    u8* d = c.confData;
    for (u32 i = img::sceneLevels; i < img::sceneRecs; ++i)
        d[i] = u8(rng.bounded(256));
    for (u32 i = img::maskLevels; i < img::imageSize; ++i)
        d[i] = u8(rng.bounded(256));
    // The bound is exclusive, so the times cover the whole 16-bit range from 0 to 65535.
    for (int s = 0; s < img::sceneCount; ++s)
        put16(d, img::sceneRec(s) + img::recRise, u16(rng.bounded(65536)));
    for (const img::Stretch& s : img::unusedStretches)
        for (u32 i = s.from; i < s.to; ++i)
            d[i] = u8(rng.bounded(256));
    // These fixed values go in last, so no random byte can replace them. Several tests recognise a
    // loaded file by the startup delay of 1234.
    put16(d, img::dmxOutCount, 100);
    put16(d, img::mbftCode, 33);
    put16(d, img::startupDelay, 1234);
}

// Patches the fixed part so that its record still holds: new checksum over
// the (possibly replaced) compressed image, sizes and text offset.
QByteArray withImage(const QByteArray& file, const QByteArray& packed)
{
    // Keeps the 256 header bytes and room for the 16-byte record, which is written anew below.
    // Whatever followed the old image is dropped, so the result has no text part unless the caller
    // appends one.
    QByteArray out = file.left(256 + 16) + packed;
    // Fills up to the next multiple of 16. With 100 packed bytes the size is 372, which leaves 4
    // over, so 12 zeros bring it to 384. The outer remainder turns a fill of 16 into none when the
    // size is already even.
    out += QByteArray(int((16 - out.size() % 16) % 16), '\0');
    config_file_record r;
    r.dataOffset = 272;
    r.checksum = cfgfile::checksum(packed.constData(), packed.size());
    r.imageBytes = u32(packed.size());
    // The text offset is the end of the filled frame, which is where a caller's appended text will
    // start.
    r.textOffset = u32(out.size());
    r.write(reinterpret_cast<u8*>(out.data()), 256);
    return out;
}

// Overwrites one field of the record in place, leaving the checksum and all other fields as they
// were. The position counts from the start of the file, and a width other than 2 writes 32 bits.
// Taking the data pointer detaches the array, so rows that already hold a copy do not change.
void setRecord(QByteArray& file, u32 at, u32 value, int bytes)
{
    u8* d = reinterpret_cast<u8*>(file.data());
    if (bytes == 2)
        put16(d, at, u16(value));
    else
        put32(d, at, value);
}

// The compressed block of a file as written, by its format: after the
// record's data offset (current), or between the header's zero byte and the
// checksum (old style).
QByteArray packedBlock(const QByteArray& file, bool oldstyle)
{
    if (oldstyle) {
        // The first zero byte ends the header, which holds none before it; the last two bytes of
        // the file are the checksum and are left out.
        const qsizetype start = file.indexOf('\0') + 1;
        return file.mid(start, file.size() - 2 - start);
    }
    const config_file_record r = config_file_record::read(reinterpret_cast<const u8*>(file.constData()), 256);
    return file.mid(r.dataOffset, qsizetype(r.imageBytes));
}

// zlib's own one-call uncompress on the stream behind the length word.
QByteArray zlibUncompress(const QByteArray& packed, qsizetype expected)
{
    // The one spare byte exposes a stream that holds more than expected: one byte too many comes
    // back as a longer array, and still more makes uncompress fail, which gives an empty one.
    // Either differs from the expected block.
    QByteArray out(expected + 1, '\0');
    uLongf size = uLongf(out.size());
    const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
        reinterpret_cast<const Bytef*>(packed.constData() + 4), uLong(packed.size() - 4));
    return rc == Z_OK ? out.left(qsizetype(size)) : QByteArray();
}

} // namespace

// The prompt, the clock and the folder live through the whole run and are shared by the tests, so
// files written by one row are still there for the next. Each test writes the files it reads
// itself, by a save, by goodFile() or byte by byte, and then checks the result, the messages shown
// and the state in memory.
class TestConfigFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void checksumIsX25();
    void checksumOfLongBlocks_data();
    void checksumOfLongBlocks();
    void headerLayout_data();
    void headerLayout();
    void fileLayout();
    void roundTrip();
    void compressedBlockReadByZlib_data();
    void compressedBlockReadByZlib();
    void filesOfEarlierWriterStillOpen_data();
    void filesOfEarlierWriterStillOpen();
    void otherHeaderLengthAccepted();
    void missingTextPartLoadsImage();
    void badFiles_data();
    void badFiles();
    void unreadableFiles_data();
    void unreadableFiles();
    void saveFailureReported();
    void packOverflowKeepsOldFile_data();
    void packOverflowKeepsOldFile();
    void oldStyleDeclinedWritesNothing();
    void readWithoutMainWindow();
    void temporaryObjectLeavesTitleAlone();

private:
    QByteArray goodFile();

    FakePrompt* fake = nullptr;
    VirtualPacer* clock = nullptr;
    QTemporaryDir* dir = nullptr;
};

void TestConfigFile::initTestCase()
{
    fake = new FakePrompt;
    clock = new VirtualPacer;
    // File headers carry the time of writing, so the clock is pinned; headerLayout compares the
    // time as literal text.
    clock->setDateTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
}

// Qt Test calls this before each test and each data row, so a row counts just its own messages and
// cannot use up an answer left over from another.
void TestConfigFile::init()
{
    fake->clear();
    fake->answers.clear();
}

void TestConfigFile::cleanupTestCase()
{
    delete dir;
    delete clock;
    delete fake;
}

// Saves a filled configuration and gives the bytes of the file, or an empty array when the save
// fails, which callers can check. Each call writes the same file in the test's folder again.
QByteArray TestConfigFile::goodFile()
{
    zr733_controller_class c;
    fillImage(c, 7);
    // Descriptions in the text part, which is read beside the image check:
    // a file whose image fails must not bring them.
    c.sceneDesc[7] = QStringLiteral("from the file");
    c.eventDesc[4975] = QStringLiteral("from the file too");
    const QString path = dir->filePath("good.cfg733");
    if (!c.write_confDataToFile(path, false))
        return QByteArray();
    // The save shows a message of its own; without this, callers that compare the list of messages
    // would find it there.
    fake->clear();
    return readAll(path);
}

void TestConfigFile::checksumIsX25()
{
    // The standard check value of CRC-16/X-25. It ties the sum to the definition itself and not
    // just to the two other ways of taking it below.
    QCOMPARE(cfgfile::checksum("123456789", 9), u16(0x906E));
    // Every length from empty to past two eight-byte steps, at every offset
    // from an aligned start: the same as the sum taken bit by bit, and as
    // Qt's own.
    QRandomGenerator rng(9);
    QByteArray bytes(64, Qt::Uninitialized);
    for (char& b : bytes)
        b = char(rng.bounded(256));
    // The furthest read ends at byte 47, offset 7 plus length 40, well inside the 64 bytes.
    for (int at = 0; at < 8; ++at)
        for (int length = 0; length <= 40; ++length) {
            const QByteArrayView part(bytes.constData() + at, length);
            QCOMPARE(cfgfile::checksum(part.data(), part.size()), bitwiseX25(part));
            QCOMPARE(cfgfile::checksum(part.data(), part.size()), qChecksum(part, Qt::ChecksumIso3309));
        }
}

// Each block must hold at least 65542 bytes, because the test reads 65537 of them from offset 5.
// The shortest here has 70000.
void TestConfigFile::checksumOfLongBlocks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QRandomGenerator rng(17);
    // The odd size leaves a remainder behind whole steps: 196685 bytes are 12292 steps of sixteen
    // and 13 bytes more.
    QByteArray noise(3 * 65536 + 77, Qt::Uninitialized);
    for (char& b : noise)
        b = char(rng.bounded(256));
    QTest::newRow("noise") << noise;
    QTest::newRow("zeros") << QByteArray(70000, '\0');
    QTest::newRow("ones") << QByteArray(70000, '\xFF');
    // A block whose register passes through zero and all ones.
    QByteArray runs;
    // Stretches of one repeated byte, 0 to 36 long, so the changes from one value to the next fall
    // at shifting places within the sixteen-byte steps. Together they come to 71934 bytes.
    for (int i = 0; i < 4000; ++i)
        runs += QByteArray(i % 37, char(i));
    QTest::newRow("runs") << runs;
}

void TestConfigFile::checksumOfLongBlocks()
{
    // Long blocks are checked sixteen bytes at a time where the processor
    // can: every length around the steps of that, from every offset, and
    // the whole block, give the same as the sum taken bit by bit and as
    // Qt's.
    QFETCH(QByteArray, bytes);
    // Returns a bool instead of using QCOMPARE, which would leave just the lambda on failure.
    // QVERIFY2 outside can then end the test and name the offset and length at fault.
    const auto sameAsBitwise = [&](qsizetype at, qsizetype length) {
        const QByteArrayView part(bytes.constData() + at, length);
        const u16 sum = cfgfile::checksum(part.data(), part.size());
        return sum == bitwiseX25(part) && sum == qChecksum(part, Qt::ChecksumIso3309);
    };
    for (int at = 0; at < 17; ++at)
        for (qsizetype length = 200; length <= 340; ++length)
            QVERIFY2(sameAsBitwise(at, length), qPrintable(QStringLiteral("at %1, %2 bytes").arg(at).arg(length)));
    // The last length runs from offset 5 exactly to the end of the block, so nothing lies behind
    // it to be read by mistake.
    for (qsizetype length : { qsizetype(1023), qsizetype(4096), qsizetype(65537), bytes.size() - 5 })
        QVERIFY2(sameAsBitwise(5, length), qPrintable(QStringLiteral("%1 bytes").arg(length)));
    QVERIFY(sameAsBitwise(0, bytes.size()));
}

void TestConfigFile::headerLayout_data()
{
    QTest::addColumn<bool>("oldstyle");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<int>("fill");
    const QByteArray tail = "File written by Orvanta733 rel. 3.4.1.1\r\nLast modification:  07.03.2026 09:05.04";
    // The opening text, the 127 maker characters, the fill and the zero byte must add up to 256.
    // Here that is 125 + 127 + 3 + 1; the old style's longer opening gives 128 + 127 + 0 + 1 and
    // leaves no room for fill.
    QTest::newRow("current") << false << QByteArray("Zr733v3CFG\r\nZr733 project description file.\r\n") + tail << 3;
    QTest::newRow("old style") << true << QByteArray("Zr733v2CFG\r\nZR733 configuration and data file.\r\n") + tail
                               << 0;
}

void TestConfigFile::headerLayout()
{
    QFETCH(bool, oldstyle);
    QFETCH(QByteArray, opening);
    QFETCH(int, fill);
    QCOMPARE(opening.size(), oldstyle ? 128 : 125);
    // With a null buffer the call writes nothing and still gives the length.
    QCOMPARE(writeFileHeader(nullptr, oldstyle), 256);
    // The buffer starts with a byte that the checks on the fill and the closing zero do not
    // accept, so those bytes must really have been written.
    QByteArray h(256, '\x55');
    QCOMPARE(writeFileHeader(h.data(), oldstyle), 256);
    QVERIFY(h.startsWith(opening));
    // 127 characters of maker lines, opened by a line break and closed by two.
    const QByteArray maker = h.mid(opening.size(), 127);
    QVERIFY(maker.startsWith("\r\n"));
    QVERIFY(maker.endsWith("\r\n\r\n"));
    QVERIFY(!maker.contains('\x1A') && !maker.contains('\0'));
    QCOMPARE(h.mid(255 - fill, fill), QByteArray(fill, '\x1A'));
    // The byte before the fill is the last maker character. Together with the check above this
    // fixes the fill at exactly the given count, not just at least that many.
    QVERIFY(h[254 - fill] != '\x1A');
    QCOMPARE(h[255], '\0');
}

void TestConfigFile::fileLayout()
{
    const QByteArray file = goodFile();
    QVERIFY(!file.isEmpty());
    const u8* d = reinterpret_cast<const u8*>(file.constData());
    const config_file_record r = config_file_record::read(d, 256);
    QCOMPARE(r.dataOffset, u16(272));
    QCOMPARE(r.textOffset % 16, 0u);
    // The text starts at the first multiple of 16 at or after the end of the image, so the fill is
    // 0 to 15 bytes long, and the loop below wants it to be zeros.
    QVERIFY(r.textOffset >= 272 + r.imageBytes && r.textOffset < 272 + r.imageBytes + 16);
    for (u32 i = 272 + r.imageBytes; i < r.textOffset; ++i)
        QCOMPARE(d[i], u8(0));
    const QByteArray packed = file.mid(272, int(r.imageBytes));
    // In this format the checksum covers the compressed block alone. Neither the header nor the
    // record is part of it, so their bytes can change without it.
    QCOMPARE(cfgfile::checksum(packed.constData(), packed.size()), r.checksum);
    // qCompress form: big-endian image length, then the zlib stream.
    QCOMPARE(qFromBigEndian<u32>(d + 272), img::imageSize);
    QCOMPARE(qUncompress(packed).size(), int(img::imageSize));
}

void TestConfigFile::roundTrip()
{
    RecordingHooks hooks;
    zr733_controller_class source;
    fillImage(source, 11);
    // Program 3 gets the scenes 100 to 104, so its step 4 must come back as 104. With program 511
    // that makes two programs in use, the count checked after loading.
    source.programList.setStepCount(3, 5);
    for (int i = 0; i < 5; ++i)
        source.programList.setScene(3, i, u16(100 + i));
    source.programList.setRecurrences(3, 7);
    source.programList.setStepCount(511, 1);
    source.actionTable.appendAction(evVirtual + 5);
    source.actionTable.setNumber(evVirtual + 5, 0, 42);
    source.actionTable.appendAction(evInput + 7);
    // A timer with its pattern, a coupled-scene group and a sequence whose
    // first delay is 3.
    source.timers[5].hour = 0x12;
    source.timers[5].minute = 0x30;
    source.actionTable.appendAction(evTimer + 5);
    source.sceneGroups[2] = { 10, 11 };
    put32(source.confData, img::delayRec(3), (1u << 20) | 50u);
    const int start = source.actionTable.appendAction(evSequence + 1);
    source.actionTable.setType(evSequence + 1, start, act::typeDelay);
    source.actionTable.setOperation(evSequence + 1, start, act::opStart);
    source.actionTable.setNumber(evSequence + 1, start, 3);
    // The file of this first save is not looked at. Saving may pack the program and action lists
    // into the image, so the image is kept as it stands afterwards, and the second save can then
    // be held to change nothing.
    QVERIFY(source.write_confDataToFile(dir->filePath("packed.cfg733"), false));
    fake->clear();
    const QByteArray saved = imageOf(source);
    const QString path = dir->filePath("show.cfg733");
    QVERIFY(source.write_confDataToFile(path, false));
    QCOMPARE(fake->count("information"), 1);
    QCOMPARE(fake->shown[0].title, QStringLiteral("Orvanta733"));
    QCOMPARE(fake->shown[0].text, "Data write to file " + path + "\nsuccessful!");
    QCOMPARE(imageOf(source), saved); // saving changes nothing in memory

    zr733_controller_class target;
    // The target has to be the run's object, or the title of the main window would stay as it is
    // and the recorder would be empty.
    PrimaryGuard primary(&target);
    QSignalSpy finished(&target, &zr733_controller_class::readFileFinished);
    fake->clear();
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(target.lastReadResult, ConfigReadResult::Loaded);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
    // The title takes the file's name without its folder.
    QCOMPARE(hooks.titles.last(), QStringLiteral("Orvanta733 - show.cfg733"));
    QVERIFY(imageOf(target) == saved);
    QCOMPARE(target.programList.count(), 2);
    QCOMPARE(target.programList.stepCount(3), 5);
    QCOMPARE(target.programList.scene(3, 4), 104);
    QCOMPARE(target.programList.recurrences(3), 7);
    QCOMPARE(target.programList.stepCount(511), 1);
    QCOMPARE(target.actionTable.count(evVirtual + 5), 1);
    QCOMPARE(target.actionTable.number(evVirtual + 5, 0), 42);
    QCOMPARE(target.actionTable.count(evInput + 7), 1);
    // The test sets neither the timer's event nor the sequence's delay list on the source; it
    // expects both on the target once the file and its actions are loaded.
    QCOMPARE(target.timers[5].event, u16(evTimer + 5));
    QCOMPARE(target.timers[5].hour, u8(0x12));
    QCOMPARE(target.timers[5].minute, u8(0x30));
    QCOMPARE(target.sceneGroups[2], (QList<u16> { 10, 11 }));
    QCOMPARE(target.sequenceDelays[1], QList<u16> { 3 });
}

void TestConfigFile::compressedBlockReadByZlib_data()
{
    QTest::addColumn<ShowImage>("image");
    QTest::addColumn<bool>("oldstyle");
    QTest::newRow("noise, current") << ShowImage::Noise << false;
    QTest::newRow("few levels, current") << ShowImage::FewLevels << false;
    QTest::newRow("small show, current") << ShowImage::SmallShow << false;
    QTest::newRow("few levels, old style") << ShowImage::FewLevels << true;
    QTest::newRow("small show, old style") << ShowImage::SmallShow << true;
}

void TestConfigFile::compressedBlockReadByZlib()
{
    // Every file keeps the form qCompress gives: the big-endian length, then
    // a zlib stream that Qt and zlib itself read back, no larger than zlib's
    // level 9 makes it of the benchmark's shows.
    QFETCH(ShowImage, image);
    QFETCH(bool, oldstyle);
    zr733_controller_class c;
    fillConfiguration(c, image);
    c.maskDesc[255] = QStringLiteral("Last mask");
    // An old-style save asks for confirmation first, so the answer must be waiting before the
    // call.
    if (oldstyle)
        fake->answers << int(QMessageBox::Yes);
    const QString path = dir->filePath(oldstyle ? "deflate.cfg" : "deflate.cfg733");
    QVERIFY(c.write_confDataToFile(path, oldstyle));
    // Taken from memory after the save, so that it includes whatever the save packed into it.
    const QByteArray block = oldstyle ? cfgfile::oldDataBlock(c) : imageOf(c);

    const QByteArray file = readAll(path);
    const QByteArray packed = packedBlock(file, oldstyle);
    // The length word states the size before compression, not that of the stream behind it.
    QCOMPARE(qFromBigEndian<u32>(packed.constData()), u32(block.size()));
    // The image compressed in its place in the frame is the block the
    // compressor gives on its own, and the text part follows the fill.
    QVERIFY(packed == cfgfile::deflateBlock(block));
    if (!oldstyle) {
        const config_file_record r = config_file_record::read(reinterpret_cast<const u8*>(file.constData()), 256);
        QVERIFY(file.mid(qsizetype(r.textOffset)).startsWith("\n<project>\n"));
        QVERIFY(file.at(qsizetype(r.textOffset) - 1) == '\0');
    }
    // Qt and zlib each unpack the block on their own: qUncompress takes it with the length word,
    // and the helper skips that word and gives zlib the bare stream.
    QVERIFY(qUncompress(packed) == block);
    QVERIFY(zlibUncompress(packed, block.size()) == block);
    QVERIFY2(packed.size() <= zlibLevel9Size(block),
        qPrintable(QStringLiteral("%1 bytes, zlib level 9 %2").arg(packed.size()).arg(zlibLevel9Size(block))));

    // A fresh object is used, so the image and descriptions compared below can have come from
    // nowhere but the file.
    zr733_controller_class back;
    QCOMPARE(back.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QVERIFY(imageOf(back) == imageOf(c));
    QCOMPARE(back.sceneDesc[0], c.sceneDesc[0]);
    // The last of the mask descriptions stands in for the whole text part having been read to its
    // end.
    QCOMPARE(back.maskDesc[255], QStringLiteral("Last mask"));
}

void TestConfigFile::filesOfEarlierWriterStillOpen_data()
{
    QTest::addColumn<bool>("oldstyle");
    QTest::newRow("current") << false;
    QTest::newRow("old style") << true;
}

void TestConfigFile::filesOfEarlierWriterStillOpen()
{
    // Files saved before the compressor changed hold qCompress's own stream.
    QFETCH(bool, oldstyle);
    zr733_controller_class source;
    fillConfiguration(source, ShowImage::SmallShow);
    source.sceneDesc[7] = QStringLiteral("Stage left");
    if (oldstyle)
        fake->answers << int(QMessageBox::Yes);
    // The name has no extension and is the same for both formats, so the reader has to tell them
    // apart by content.
    const QString path = dir->filePath("earlier");
    QVERIFY(source.write_confDataToFile(path, oldstyle));
    const QByteArray file = readAll(path);
    QByteArray earlier;
    if (oldstyle) {
        earlier = file.left(file.indexOf('\0') + 1) + qCompress(cfgfile::oldDataBlock(source), 9);
        // The old style sums everything before the checksum, header included, and stores the low
        // byte first. The header has to be in place before the sum is taken.
        const u16 sum = cfgfile::checksum(earlier.constData(), earlier.size());
        earlier += char(sum & 0xFF);
        earlier += char(sum >> 8);
    } else {
        earlier = withImage(file, qCompress(imageOf(source), 9));
        const config_file_record r = config_file_record::read(reinterpret_cast<const u8*>(file.constData()), 256);
        // withImage() drops the text part. Its fill ends exactly at the text offset it recorded,
        // so the original text can simply be appended.
        earlier += file.mid(qsizetype(r.textOffset));
    }
    // Were both streams the same, the test would only read back what the present compressor writes
    // and prove nothing about qCompress's stream.
    QVERIFY(packedBlock(earlier, oldstyle) != packedBlock(file, oldstyle));
    writeAll(path, earlier);

    zr733_controller_class c;
    fake->clear();
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
    QVERIFY(imageOf(c) == imageOf(source));
    QCOMPARE(c.sceneDesc[7], QStringLiteral("Stage left"));
}

void TestConfigFile::otherHeaderLengthAccepted()
{
    const QByteArray file = goodFile();
    const config_file_record r = config_file_record::read(reinterpret_cast<const u8*>(file.constData()), 256);
    // A 32-byte header: magic, fill, zero byte; the record follows at 32.
    QByteArray header = "Zr733v3CFG\r\n";
    // The magic is 12 bytes long, so 19 bytes of fill and the zero make 32. The record then takes
    // bytes 32 to 47 and the image starts at 48.
    header += QByteArray(31 - header.size(), '\x1A') + '\0';
    QByteArray packed = file.mid(272, int(r.imageBytes));
    QByteArray other = header + QByteArray(16, '\0') + packed;
    other += QByteArray(int((16 - other.size() % 16) % 16), '\0');
    // The checksum and image size are carried over as they are, since the compressed block has
    // only moved. The two offsets count from the start of the file and need new values.
    config_file_record nr = r;
    nr.dataOffset = 48;
    nr.textOffset = u32(other.size());
    nr.reserved = 0xDEADBEEF; // readers ignore it
    nr.write(reinterpret_cast<u8*>(other.data()), 32);
    const QString path = dir->filePath("short.zrg");
    writeAll(path, other);

    zr733_controller_class c;
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(get16(c.confData, img::startupDelay), u16(1234));
}

void TestConfigFile::missingTextPartLoadsImage()
{
    QByteArray file = goodFile();
    // The text offset lies 8 bytes into the record. The image and its checksum stay intact, so the
    // text part alone is out of reach.
    setRecord(file, 256 + 8, u32(file.size() + 4096), 4); // text part beyond the end
    const QString path = dir->filePath("notext.cfg733");
    writeAll(path, file);
    zr733_controller_class c;
    // A description from before the load must not survive beside the new image, even when the file
    // brings no text to replace it.
    c.sceneDesc[5] = "old";
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QVERIFY(c.sceneDesc[5].isEmpty());
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
}

// Each row starts from an intact file and spoils one thing, so that the failure comes from that
// and nothing else. Failed and Refused are told apart because they differ in message, signal and
// window title.
void TestConfigFile::badFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QByteArray file = goodFile();
    QVERIFY(!file.isEmpty());
    const QString failed = "Data read from file\n       failed!\n\nFile corrupted.";
    const int Failed = int(ConfigReadResult::Failed), Refused = int(ConfigReadResult::Refused);
    const QString invalid = "This file is not a valid project description file:\n\"%1\"";
    const u32 n = config_file_record::read(reinterpret_cast<const u8*>(file.constData()), 256).imageBytes;

    QByteArray b = file;
    b[0] = 'z';
    QTest::newRow("magic in other case") << b << Failed << "Orvanta733" << failed;
    b = file;
    // The older magic is filled up to the same 12 bytes, so everything behind it stays at its
    // place.
    b.replace(0, 12, "Zr733CFG\r\n\r\n");
    QTest::newRow("oldest format")
        << b << Refused << "Older version!"
        << "The file contains previous version of configuration!\nTo convert it into current format try "
           "get\na converting program from YVO website!";
    b = file;
    b[255] = '\x1A'; // the zero byte becomes fill: the record would start at 257
    QTest::newRow("misaligned record") << b << Refused << "Invalid file!" << invalid;
    // Without a fill byte the search ends two bytes before the end of the
    // file: misaligned, or else a plain failure.
    b = file;
    b.replace('\x1A', ' ');
    // Brings the size to 2 more than a multiple of 16, so that the place two bytes before the end
    // is aligned. A size leaving 5 over gets 13 spaces and then leaves 2. The next row adds one
    // more byte, and the same place is misaligned.
    b += QByteArray(int((18 - b.size() % 16) % 16), ' ');
    QTest::newRow("no fill") << b << Failed << "Orvanta733" << failed;
    QTest::newRow("no fill, misaligned end") << b + ' ' << Refused << "Invalid file!" << invalid;
    b = file;
    // One flipped bit in the compressed block while the record keeps the old checksum.
    b[272 + 100] = char(b[272 + 100] ^ 0x01);
    QTest::newRow("checksum mismatch") << b << Failed << "Orvanta733" << failed;
    b = file;
    setRecord(b, 258, 0x1234, 2);
    QTest::newRow("stored checksum wrong") << b << Failed << "Orvanta733" << failed;
    QTest::newRow("truncated image") << file.left(272 + int(n) / 2) << Failed << "Orvanta733" << failed;
    // Ends the file 8 bytes into the 16-byte record.
    QTest::newRow("record cut off") << file.left(264) << Failed << "Orvanta733" << failed;
    b = file;
    setRecord(b, 260, 0xFFFFFFFFu, 4);
    QTest::newRow("huge image size") << b << Failed << "Orvanta733" << failed;
    b = file;
    setRecord(b, 256, 0xFFFF, 2);
    // The sum of both is 0x10000FFEF, which 32 bits cut to 0xFFEF. A range check done in 32 bits
    // would take that for an ordinary end of the image.
    setRecord(b, 260, 0xFFFFFFF0u, 4);
    QTest::newRow("offset and size wrap in 32 bits") << b << Failed << "Orvanta733" << failed;
    b = file;
    // The image would start at the record itself, while the first byte it may use is 272.
    setRecord(b, 256, 256, 2);
    QTest::newRow("data inside the record") << b << Failed << "Orvanta733" << failed;
    b = file;
    // Four bytes hold the length word and no stream at all.
    setRecord(b, 260, 4, 4);
    QTest::newRow("image of 4 bytes") << b << Failed << "Orvanta733" << failed;
    b = file;
    setRecord(b, 264, 272, 4);
    QTest::newRow("text part inside the image") << b << Failed << "Orvanta733" << failed;

    QByteArray garbage = file.mid(272, int(n));
    // Starting at 10 spares the length word and the two bytes of the zlib header, and withImage()
    // takes a new checksum. The damage can therefore show up nowhere before the data is unpacked.
    for (int i = 10; i < garbage.size(); i += 7)
        garbage[i] = char(garbage[i] ^ 0x5A);
    QTest::newRow("checksum right, stream corrupt") << withImage(file, garbage) << Failed << "Orvanta733" << failed;
    // This stream and the next are well formed and state their true length; the size of the
    // unpacked image alone is wrong, in the next row by a single byte.
    QTest::newRow("image too small") << withImage(file, qCompress(QByteArray(1000, '\0'), 9)) << Failed << "Orvanta733"
                                     << failed;
    QTest::newRow("image too large") << withImage(file, qCompress(QByteArray(int(img::imageSize) + 1, '\0'), 9))
                                     << Failed << "Orvanta733" << failed;
    QByteArray bomb = qCompress(QByteArray(8 * 1024 * 1024, '\0'), 9);
    // The length word is changed before the checksum is taken, so the file passes every check up
    // to unpacking. There the 8 MiB of zeros must not be taken for an image.
    qToBigEndian<u32>(img::imageSize, reinterpret_cast<uchar*>(bomb.data())); // claims an image
    QTest::newRow("stream far larger than it claims") << withImage(file, bomb) << Failed << "Orvanta733" << failed;
}

void TestConfigFile::badFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QFETCH(QString, title);
    QFETCH(QString, text);

    const QString path = dir->filePath("bad.cfg733");
    writeAll(path, bytes);
    RecordingHooks hooks;
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    fillImage(c, 3);
    // goodFile() puts texts at these same two places, so a description leaking from the rejected
    // file would replace the ones set here.
    c.sceneDesc[7] = "kept";
    c.eventDesc[4975] = "kept too";
    c.programList.setStepCount(9, 3);
    c.actionTable.appendAction(evTimer + 4);
    // Taken after the edits and just before the read, so any difference later is the read's doing.
    const QByteArray before = imageOf(c);
    QSignalSpy finished(&c, &zr733_controller_class::readFileFinished);

    QCOMPARE(int(c.read_confDataFromFile(path)), result);
    QCOMPARE(fake->titles(), QStringList { title });
    // The texts of a misaligned file have a place for its path; the others are compared as they
    // stand.
    QCOMPARE(fake->texts(), QStringList { text.contains("%1") ? text.arg(path) : text });
    // A refused file ends the read without the signal and leaves the title alone. A failed one
    // still reports the end of the read once and, further down, sets the title back to the bare
    // program name.
    QCOMPARE(finished.count(), result == int(ConfigReadResult::Refused) ? 0 : 1);
    QVERIFY(imageOf(c) == before);
    QCOMPARE(c.sceneDesc[7], QStringLiteral("kept"));
    QCOMPARE(c.eventDesc[4975], QStringLiteral("kept too"));
    QCOMPARE(c.programList.stepCount(9), 3); // unsaved edits survive
    QCOMPARE(c.actionTable.count(evTimer + 4), 1);
    QCOMPARE(hooks.titles, result == int(ConfigReadResult::Refused) ? QStringList() : QStringList { "Orvanta733" });
    QVERIFY(readAll(path) == bytes); // reading never writes
}

// The second column tells the test what to build at the name, the third which of two objects reads
// it. The names that are expected to be missing must not be created by any other row or test.
void TestConfigFile::unreadableFiles_data()
{
    QTest::addColumn<QString>("name"); // in the test's folder; empty: an empty name
    QTest::addColumn<QString>("made"); // what stands at the name before the read
    QTest::addColumn<bool>("primary"); // the run's configuration, or a copy source's
    QTest::addColumn<QString>("reason"); // empty: the content is at fault
    const QString notFound = QStringLiteral("File not found");
    const QString noPermission = QStringLiteral("No permission to read the file");
    QTest::newRow("missing") << "absent.cfg733"
                             << "nothing" << true << notFound;
    QTest::newRow("missing old style, temporary") << "absent.cfg"
                                                  << "nothing" << false << notFound;
    // saveFailureReported() counts on this same folder being absent, so nothing may create it
    // here.
    QTest::newRow("in a missing folder") << "no/such/folder/show.cfg733"
                                         << "nothing" << true << notFound;
    QTest::newRow("no name at all, temporary") << QString() << "nothing" << false << notFound;
    QTest::newRow("a folder") << "folder.cfg733"
                              << "folder" << true << "This is a folder, not a file";
    QTest::newRow("a folder, temporary") << "folder.cfg"
                                         << "folder" << false << "This is a folder, not a file";
    QTest::newRow("not readable") << "locked.cfg733"
                                  << "locked current" << true << noPermission;
    QTest::newRow("not readable old style, temporary") << "locked.cfg"
                                                       << "locked old style" << false << noPermission;
    QTest::newRow("in a folder not to be looked into") << "closed/show.cfg733"
                                                       << "closed folder" << true << noPermission;
    // Opened, but too short to be anything: the content is at fault.
    QTest::newRow("empty") << "empty.cfg733"
                           << "empty" << true << QString();
    QTest::newRow("one byte, temporary") << "one.cfg"
                                         << "one byte" << false << QString();
}

void TestConfigFile::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QString, made);
    QFETCH(bool, primary);
    QFETCH(QString, reason);
    // An empty name is passed on as it is; joined to the test's folder it would become the path of
    // that folder.
    const QString path = name.isEmpty() ? QString() : dir->filePath(name);
    // A sound show whose permissions alone stand in the way: only they can
    // make its read fail.
    const QString locked = made == "closed folder" ? QFileInfo(path).absolutePath() : path;
    if (made == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (made == "empty") {
        writeAll(path, QByteArray());
    } else if (made == "one byte") {
        writeAll(path, "Z");
    } else if (made == "locked old style") {
        zr733_controller_class source;
        fake->answers << int(QMessageBox::Yes);
        QVERIFY(source.write_confDataToFile(path, true));
    } else if (made != "nothing") {
        // Makes the parent folder for the closed one; for files directly in the test's folder it
        // already exists and the call changes nothing.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        writeAll(path, goodFile());
    }
    fake->clear();
    // The content is read before the lock, while that is still possible, to be compared once the
    // lock is gone.
    const QByteArray bytes = readAll(path);
    const bool isLocked = made.startsWith("locked") || made == "closed folder";
    const QFile::Permissions permissions = QFileInfo(locked).permissions();
    // Gives the permissions back however the test ends, also when a check or the skip leaves it
    // early. Otherwise the entry would stay locked, and a closed folder could keep the temporary
    // folder from being removed.
    const auto unlock = qScopeGuard([&] {
        if (isLocked)
            QFile::setPermissions(locked, permissions);
    });
    if (isLocked) {
        QVERIFY(QFile::setPermissions(locked, {}));
        QFile probe(path);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("permissions do not stop this process's reads (it runs as root): nothing to see");
    }

    RecordingHooks hooks;
    zr733_controller_class main;
    PrimaryGuard guard(&main);
    // Both objects exist in every row, and the one that does not read is compared too, so a failed
    // read may not spill over into the other.
    zr733_controller_class temporary;
    zr733_controller_class& c = primary ? main : temporary;
    fillImage(c, 5);
    c.sceneDesc[7] = "kept";
    c.eventDesc[4975] = "kept too";
    c.programList.setStepCount(9, 3); // an unsaved edit
    const QByteArray before = imageOf(c);
    const QByteArray otherBefore = imageOf(primary ? temporary : main);
    QSignalSpy finished(&c, &zr733_controller_class::readFileFinished);

    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Failed);
    QCOMPARE(finished.count(), 1);
    // The file's name as the user gave it, and what stopped the read.
    const QString opening = "Data read from file\n       failed!\n\n";
    // When the file cannot be opened, the message gives the reason and the quoted path. When it
    // was opened and its content is at fault, it says just that the file is corrupted.
    QCOMPARE(fake->texts(),
        QStringList { opening + (reason.isEmpty() ? "File corrupted." : reason + ":\n\"" + path + '"') });
    QCOMPARE(fake->titles(), QStringList { "Orvanta733" });
    QCOMPARE(fake->shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(hooks.titles, primary ? QStringList { "Orvanta733" } : QStringList());
    QVERIFY(imageOf(c) == before);
    QCOMPARE(c.sceneDesc[7], QStringLiteral("kept"));
    QCOMPARE(c.eventDesc[4975], QStringLiteral("kept too"));
    QCOMPARE(c.programList.stepCount(9), 3);
    QVERIFY(imageOf(primary ? temporary : main) == otherBefore);

    // Nothing on disk came or changed.
    if (isLocked) {
        QCOMPARE(QFileInfo(locked).permissions(), QFile::Permissions());
        // The lock is checked first and then lifted, because a file in a closed folder could be
        // neither found nor read by the checks below.
        QVERIFY(QFile::setPermissions(locked, permissions));
    }
    QCOMPARE(QFileInfo::exists(path), made != "nothing");
    if (made == "folder")
        QVERIFY(QDir(path).isEmpty());
    else
        QVERIFY(readAll(path) == bytes);
}

void TestConfigFile::saveFailureReported()
{
    RecordingHooks hooks;
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    const QString path = dir->filePath("no/such/folder/show.cfg733");
    // The missing folder is not created for the user; the save fails, says so and sets the title
    // back to the bare program name.
    QVERIFY(!c.write_confDataToFile(path, false));
    QCOMPARE(fake->texts(), QStringList { "Data write to file " + path + "\nfailed!" });
    QCOMPARE(fake->shown[0].kind, QStringLiteral("critical"));
    QCOMPARE(hooks.titles, QStringList { "Orvanta733" });
    QVERIFY(!QFile::exists(path));
}

void TestConfigFile::packOverflowKeepsOldFile_data()
{
    QTest::addColumn<bool>("programs");
    QTest::addColumn<QString>("warning");
    QTest::newRow("program steps") << true << "Program steps limit exceed!";
    QTest::newRow("actions") << false << "Too many actions!\nOnly the first 8190 actions fit into the configuration.";
}

void TestConfigFile::packOverflowKeepsOldFile()
{
    QFETCH(bool, programs);
    QFETCH(QString, warning);
    zr733_controller_class c;
    const QString path = dir->filePath("kept.cfg733");
    // The content need not be a valid configuration, since it is just compared byte by byte. It
    // shows whether the save touched the file before finding out that the lists do not fit.
    writeAll(path, "the user's previous show");
    if (programs) {
        // Nine programs of 999 steps need more than the 8192 step records.
        for (unsigned p = 0; p < 9; ++p)
            c.programList.setStepCount(p, program_list::maxSteps);
    } else {
        // One action more than the 8190 that fit. They are spread over 1024 events, which gives
        // each of them 8 and the last one 7, so the total is exceeded without piling them onto one
        // event.
        for (int i = 0; i < 8191; ++i)
            c.actionTable.appendAction(evVirtual + i % 1024);
    }
    QVERIFY(!c.write_confDataToFile(path, false));
    // The warning about the limit comes first and the failed save last, with no message of success
    // in between.
    QCOMPARE(fake->shown.first().text, warning);
    QCOMPARE(fake->shown.last().text, "Data write to file " + path + "\nfailed!");
    QCOMPARE(fake->count("information"), 0);
    QCOMPARE(readAll(path), QByteArray("the user's previous show"));
}

void TestConfigFile::oldStyleDeclinedWritesNothing()
{
    zr733_controller_class c;
    const QString path = dir->filePath("old.cfg");
    writeAll(path, "previous");
    fake->answers << int(QMessageBox::No);
    QVERIFY(!c.write_confDataToFile(path, true));
    // The question is the one message: declining is the user's choice, so no failure is reported
    // after it, though the call gives false.
    QCOMPARE(fake->shown.size(), 1);
    QCOMPARE(fake->shown[0].kind, QStringLiteral("question"));
    QCOMPARE(fake->shown[0].title, QStringLiteral("Old-style file format!"));
    QCOMPARE(readAll(path), QByteArray("previous"));
}

void TestConfigFile::readWithoutMainWindow()
{
    // At start-up ("-c") the object reads before any window exists.
    const QString path = dir->filePath("startup.cfg733");
    writeAll(path, goodFile());
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    // No recorder is installed in this test, and the hooks then in force have no window to offer
    // as parent for the message.
    QVERIFY(runHooks().dialogParent() == nullptr);
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(get16(c.confData, img::startupDelay), u16(1234));
    QCOMPARE(c.sceneDesc[7], QStringLiteral("from the file"));
    QCOMPARE(c.eventDesc[4975], QStringLiteral("from the file too"));
}

void TestConfigFile::temporaryObjectLeavesTitleAlone()
{
    const QString path = dir->filePath("other.cfg733");
    writeAll(path, goodFile());
    RecordingHooks hooks;
    zr733_controller_class primary;
    PrimaryGuard guard(&primary);
    zr733_controller_class temporary;
    // The temporary object loads the file and shows the usual message, but it is not the one the
    // global pointer names, so the title must stay untouched.
    QCOMPARE(temporary.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
    QVERIFY(hooks.titles.isEmpty());
    QCOMPARE(get16(temporary.confData, img::startupDelay), u16(1234));
    // A new object has a startup delay of 0; finding 1234 here would mean that the read had
    // written into the run's object.
    QCOMPARE(get16(primary.confData, img::startupDelay), u16(0));
}

QTEST_MAIN(TestConfigFile)
#include "tst_config_file.moc"
