// Old-style configuration files: the layout written, the round trip of the
// image and the four description groups it carries, the shorter blocks of
// older writers, fields at their limits, and reading across the formats.

#include "model/config_file_format.h"
#include "model/config_file_header.h"
#include "model/config_file_oldstyle.h"
#include "model/zr733_controller_class.h"
#include "tests/support/file_bytes.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/virtual_pacer.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Scene and mask levels and a few settings a cleared image does not hold, and
// a description in every group (the old style keeps only four of them).
void fill(zr733_controller_class& c, quint32 seed)
{
    // A fixed seed gives the same bytes on each run, so a failing comparison can be repeated.
    // Tests that need two different configurations pass different seeds, such as 13 and 17.
    QRandomGenerator rng(seed);
    // 0x8000 random level bytes, and 0x4000 more below, barely compress. This keeps the packed
    // block thousands of bytes long, so an offset such as 300 falls inside compressed data and not
    // in the checksum.
    for (u32 i = img::sceneLevels; i < img::sceneLevels + 0x8000; ++i)
        c.confData[i] = u8(rng.bounded(256));
    for (u32 i = img::maskLevels; i < img::maskLevels + 0x4000; ++i)
        c.confData[i] = u8(rng.bounded(256));
    put16(c.confData, img::dmxOutCount, 100);
    put16(c.confData, img::mbftCode, 33);
    put16(c.confData, img::startupDelay, 1234);
    c.sceneDesc[0] = QStringLiteral("first scene");
    // Texts go into the last slots of the groups as well as the first, so a field offset or count
    // that is off by one shows up. The two accented letters take two bytes each in UTF-8, which
    // tests the conversion in both directions.
    c.sceneDesc[3071] = QStringLiteral("last scene \u00e9\u00e8");
    c.programDesc[511] = QStringLiteral("chase");
    c.eventDesc[size_t(evSequence)] = QStringLiteral("first sequence");
    c.eventDesc[size_t(evSequence + 127)] = QStringLiteral("last sequence");
    c.maskDesc[255] = QStringLiteral("last mask");
    // The old style has no field for these three. They are set so that a test can see them come
    // back empty after a round trip.
    c.stateDesc[3] = QStringLiteral("state");
    c.inputDesc[1] = QStringLiteral("input");
    c.eventDesc[size_t(evVirtual)] = QStringLiteral("virtual event");
}

// What an old-style file keeps of a configuration.
QStringList oldDescriptions(const zr733_controller_class& c)
{
    QStringList l;
    for (const QString& s : c.sceneDesc)
        l << s;
    for (const QString& s : c.programDesc)
        l << s;
    // The sequences are a run of 128 slots inside the event descriptions, from evSequence to
    // evSequence + 127. The other events are left out here because the old style drops them.
    for (int e = evSequence; e < evSequence + 128; ++e)
        l << c.eventDesc[size_t(e)];
    for (const QString& s : c.maskDesc)
        l << s;
    return l;
}

// Every description of a configuration.
QStringList allDescriptions(const zr733_controller_class& c)
{
    // The event loop below adds the 128 sequences a second time. That does no harm, since both
    // sides of a comparison are built by this same function.
    QStringList l = oldDescriptions(c);
    for (const QString& s : c.eventDesc)
        l << s;
    for (const QString& s : c.stateDesc)
        l << s;
    for (const QString& s : c.inputDesc)
        l << s;
    for (const QString& s : c.rcKeyDesc)
        l << s;
    for (const QString& s : c.panelDesc)
        l << s;
    return l;
}

// The date and time must equal those set on the clock in initTestCase(), because layout() compares
// this header byte for byte with the one a real write produces. Change both together.
QByteArray oldHeader() { return fileHeader(true, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4))); }

} // namespace

// The tests share one prompt, one clock and one temporary directory, while each builds its own
// controllers. The prompt and clock are not handed to a controller: they take effect by existing,
// so they must be alive before the first read or write.
class TestConfigFileOldStyle : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void layout();
    void roundTrip();
    void shorterBlocks_data();
    void shorterBlocks();
    void fields_data();
    void fields();
    void headerFlipFailsChecksum_data();
    void headerFlipFailsChecksum();
    void corruptBlocks_data();
    void corruptBlocks();
    void crossFormat();

private:
    // Writes `c` in the old style to `name`, answering Yes.
    QString writeOld(zr733_controller_class& c, const QString& name);

    FakePrompt* fake = nullptr;
    VirtualPacer* clock = nullptr;
    QTemporaryDir* dir = nullptr;
};

void TestConfigFileOldStyle::initTestCase()
{
    fake = new FakePrompt;
    clock = new VirtualPacer;
    // A written header carries the current date and time. Pinning the clock makes its 256 bytes
    // predictable.
    clock->setDateTime(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
}

// Qt Test calls this before each data row too, not just once per test function. Messages and
// queued answers left by one row therefore cannot satisfy or upset the checks of the next.
void TestConfigFileOldStyle::init()
{
    fake->clear();
    fake->answers.clear();
}

void TestConfigFileOldStyle::cleanupTestCase()
{
    delete dir;
    delete clock;
    delete fake;
}

// An old-style write first asks a question, so the Yes has to be queued before the call. A failed
// write returns a null path.
QString TestConfigFileOldStyle::writeOld(zr733_controller_class& c, const QString& name)
{
    const QString path = dir->filePath(name);
    fake->answers.enqueue(int(QMessageBox::Yes));
    if (!c.write_confDataToFile(path, true))
        return QString();
    // Drops the question and the success message of the write, so that a test that reads the file
    // next finds just the messages of the read.
    fake->clear();
    return path;
}

void TestConfigFileOldStyle::layout()
{
    zr733_controller_class c;
    fill(c, 3);
    const QString path = dir->filePath("layout.cfg");
    fake->answers.enqueue(int(QMessageBox::Yes));
    QVERIFY(c.write_confDataToFile(path, true));
    // This test writes without writeOld(), which would have cleared the two boxes checked here:
    // the question about the format, then the report of success.
    QCOMPARE(fake->shown.size(), 2);
    QCOMPARE(fake->shown[0].kind, QStringLiteral("question"));
    QCOMPARE(fake->shown[0].title, QStringLiteral("Old-style file format!"));
    QCOMPARE(fake->shown[1].text, "Data write to file " + path + "\nsuccessful!");

    // Header of 255 characters without fill, the zero byte, the compressed
    // block, then the checksum over all of that.
    const QByteArray file = readAll(path);
    QCOMPARE(file.left(256), oldHeader());
    QVERIFY(!file.left(256).contains('\x1A'));
    const u8* d = reinterpret_cast<const u8*>(file.constData());
    // The last two bytes are the checksum, so n is both the number of bytes it covers and the
    // offset where it is stored.
    const qint64 n = file.size() - 2;
    QCOMPARE(get16(d, u32(n)), cfgfile::checksum(file.constData(), n));
    // qCompress() puts the uncompressed length in front of its stream as a big-endian 32-bit word,
    // here at bytes 256 to 259. The checksum, in contrast, is stored low byte first.
    QCOMPARE(qFromBigEndian<u32>(d + 256), u32(cfgfile::oldBlockFull));
    const QByteArray block = qUncompress(file.mid(256, int(n - 256)));
    // The image takes 2097152 bytes and every description a field of 100: 3072 scenes, 512
    // programs, 128 sequences and 256 masks make 3968 fields, so 2097152 + 396800 = 2493952.
    QCOMPARE(block.size(), qsizetype(2493952));
    QCOMPARE(block.left(int(img::imageSize)), imageOf(c));
    QCOMPARE(block.mid(2097152, 100), QByteArray("first scene").leftJustified(100, '\0'));
    // Sequences follow the 3072 scenes and 512 programs: 2097152 + 3584 * 100 = 2455552. The last
    // mask fills the final 100 bytes, from 2493852.
    QCOMPARE(block.mid(2455552, 100), QByteArray("first sequence").leftJustified(100, '\0'));
    QCOMPARE(block.mid(2493852, 100), QByteArray("last mask").leftJustified(100, '\0'));
}

void TestConfigFileOldStyle::roundTrip()
{
    zr733_controller_class source;
    fill(source, 5);
    const QString path = writeOld(source, "show.cfg");
    QVERIFY(!path.isEmpty());

    zr733_controller_class target;
    // A description set before the read shows that loading clears what the file lacks instead of
    // merging it with what was there.
    target.stateDesc[0] = QStringLiteral("stale");
    QSignalSpy finished(&target, &zr733_controller_class::readFileFinished);
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
    QCOMPARE(imageOf(target), imageOf(source));
    QCOMPARE(oldDescriptions(target), oldDescriptions(source));
    // What the old style does not carry is empty after the read.
    QVERIFY(target.stateDesc[0].isEmpty());
    QVERIFY(target.stateDesc[3].isEmpty());
    QVERIFY(target.inputDesc[1].isEmpty());
    QVERIFY(target.eventDesc[size_t(evVirtual)].isEmpty());
}

void TestConfigFileOldStyle::shorterBlocks_data()
{
    // Each accepted size ends at the boundary of a group: the image, then 358400 bytes of scenes
    // and programs, 12800 of sequences and 25600 of masks. The flags say which groups a block of
    // that size still holds.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<bool>("sequences");
    QTest::addColumn<bool>("masks");
    QTest::newRow("image only") << qint64(2097152) << false << false << false;
    QTest::newRow("scenes and programs") << qint64(2455552) << true << false << false;
    QTest::newRow("and sequences") << qint64(2468352) << true << true << false;
    QTest::newRow("full") << qint64(2493952) << true << true << true;
}

void TestConfigFileOldStyle::shorterBlocks()
{
    QFETCH(qint64, size);
    QFETCH(bool, scenes);
    QFETCH(bool, sequences);
    QFETCH(bool, masks);
    zr733_controller_class source;
    fill(source, 9);
    const QByteArray block = cfgfile::oldDataBlock(source);
    QCOMPARE(block.size(), qsizetype(cfgfile::oldBlockFull));
    const QString path = dir->filePath("short.cfg");
    // The full block is cut before it is packed, so the header, the stream and the checksum are
    // all valid and the length alone tells the reader which groups are present.
    writeAll(path, cfgfile::buildOldStyleFile(oldHeader(), block.left(size)));

    zr733_controller_class target;
    // In the three shorter rows the masks are missing, and this text must then be gone after the
    // read, not kept.
    target.maskDesc[255] = QStringLiteral("before");
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(imageOf(target), imageOf(source));
    QCOMPARE(target.sceneDesc[3071], scenes ? source.sceneDesc[3071] : QString());
    QCOMPARE(target.programDesc[511], scenes ? source.programDesc[511] : QString());
    QCOMPARE(
        target.eventDesc[size_t(evSequence + 127)], sequences ? source.eventDesc[size_t(evSequence + 127)] : QString());
    QCOMPARE(target.maskDesc[255], masks ? source.maskDesc[255] : QString());
}

void TestConfigFileOldStyle::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("readBack");
    const QString hundred = QString(100, u'x');
    QTest::newRow("empty") << QString() << QByteArray(100, '\0') << QString();
    QTest::newRow("short") << "Wash" << QByteArray("Wash").leftJustified(100, '\0') << "Wash";
    QTest::newRow("100 bytes, no terminator") << hundred << hundred.toLatin1() << hundred;
    QTest::newRow("120 bytes cut to 100") << QString(120, u'y') << QByteArray(100, 'y') << QString(100, u'y');
    // A two-byte character that would straddle the limit is left out whole.
    const QString straddling = QString(99, u'a') + QStringLiteral("\u00e9b");
    // 99 letters fill bytes 0 to 98, and the accented letter would need bytes 99 and 100, one past
    // the field. Byte 99 becomes zero, and the "b" is dropped as well: the text ends at the cut
    // and does not skip ahead to a character that would fit.
    QTest::newRow("character at the limit") << straddling << QByteArray(99, 'a') + '\0' << QString(99, u'a');
    const QString fits = QString(98, u'a') + QStringLiteral("\u00e9b");
    // Here the accented letter takes bytes 98 and 99, so the field is full and has no closing
    // zero.
    QTest::newRow("character just fits") << fits << QByteArray(98, 'a') + "\xc3\xa9" << QString(98, u'a') + u'\u00e9';
}

void TestConfigFileOldStyle::fields()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, field);
    QFETCH(QString, readBack);
    QCOMPARE(cfgfile::oldDescriptionField(text), field);
    // The function gets a bare pointer without a length. A full field has no terminator, so the
    // reader must stop after 100 bytes by itself.
    QCOMPARE(cfgfile::oldDescriptionText(field.constData()), readBack);

    // The same through a file.
    zr733_controller_class source;
    source.programDesc[7] = text;
    const QString path = writeOld(source, "field.cfg");
    zr733_controller_class target;
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(target.programDesc[7], readBack);
}

void TestConfigFileOldStyle::headerFlipFailsChecksum_data()
{
    QTest::addColumn<int>("at");
    QTest::newRow("magic") << 9;
    QTest::newRow("title") << 14;
    QTest::newRow("date") << 110;
    QTest::newRow("maker lines") << 200;
    QTest::newRow("last text byte") << 254;
    QTest::newRow("compressed data") << 300;
    // A negative position counts from the end of the file: -1 is the last byte, the high half of
    // the stored checksum.
    QTest::newRow("checksum") << -1;
}

void TestConfigFileOldStyle::headerFlipFailsChecksum()
{
    QFETCH(int, at);
    zr733_controller_class source;
    fill(source, 13);
    QByteArray file = readAll(writeOld(source, "flip.cfg"));
    QVERIFY(file.size() > 300);
    const int i = at < 0 ? int(file.size()) + at : at;
    // Flipping one bit always changes the byte, whatever it held. The checksum is not computed
    // again, so data and checksum no longer agree.
    file[i] = char(file[i] ^ 0x01);
    const QString path = dir->filePath("flipped.cfg");
    writeAll(path, file);

    zr733_controller_class target;
    // A different seed from the source's makes the two configurations differ. If the damaged file
    // were loaded even in part, the comparisons at the end would notice.
    fill(target, 17);
    const QByteArray image = imageOf(target);
    const QStringList descriptions = allDescriptions(target);
    QSignalSpy finished(&target, &zr733_controller_class::readFileFinished);
    const ConfigReadResult result = target.read_confDataFromFile(path);
    // The magic's last letter turns the file into one of no known format.
    QCOMPARE(result, ConfigReadResult::Failed);
    // The signal comes once for a failed read too, as it does for a successful one.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n       failed!\n\nFile corrupted." });
    QCOMPARE(imageOf(target), image);
    QCOMPARE(allDescriptions(target), descriptions);
}

void TestConfigFileOldStyle::corruptBlocks_data()
{
    QTest::addColumn<QByteArray>("file");
    zr733_controller_class source;
    const QByteArray block = cfgfile::oldDataBlock(source);
    const QByteArray header = oldHeader();
    // Files whose checksum holds but whose content does not.
    const auto sealed = [](QByteArray bytes) {
        // The sum is taken before its own two bytes are added, low byte first: 0x1234 is appended
        // as 0x34, 0x12. The array is passed by value, so the caller's copy stays unsealed.
        const u16 sum = cfgfile::checksum(bytes.constData(), bytes.size());
        bytes += char(sum & 0xFF);
        bytes += char(sum >> 8);
        return bytes;
    };
    // One byte short of the 2455552 that holds scenes and programs. A block must match an accepted
    // size exactly and is not rounded down to the next shorter one.
    QTest::newRow("size between the accepted ones") << cfgfile::buildOldStyleFile(header, block.left(2455551));
    QTest::newRow("one byte too many") << cfgfile::buildOldStyleFile(header, block + 'x');
    QTest::newRow("far too large") << cfgfile::buildOldStyleFile(header, QByteArray(16 * 1024 * 1024, '\0'));
    QTest::newRow("empty block") << cfgfile::buildOldStyleFile(header, QByteArray());
    QByteArray noZero = header;
    noZero.replace('\0', '\x1A');
    QTest::newRow("no end of header") << sealed(noZero + QByteArray(40, 'x'));
    QTest::newRow("header alone") << sealed(header);
    // The length word is not trusted: no memory is taken for what it claims.
    QByteArray packed = qCompress(QByteArray(16 * 1024 * 1024, 'z'), 9);
    // The first four bytes are the length word, which now claims 4294967295 bytes for a stream
    // that really unpacks to 16 MB.
    packed[0] = packed[1] = packed[2] = packed[3] = char(0xFF);
    QTest::newRow("huge length word") << sealed(header + packed);
    // The length word still promises the full block, but just 1996 bytes of stream follow. Deflate
    // shrinks data by at most about 1032 to 1, so a block of this size needs more than 2400 bytes
    // and the cut always removes something.
    QTest::newRow("stream cut short") << sealed(header + qCompress(block, 9).left(2000));
    QByteArray garbage = qCompress(block, 9);
    // Starting at 10 spares the length word and the two-byte zlib header, so the damage lies in
    // the compressed data itself.
    for (int i = 10; i < garbage.size(); i += 7)
        garbage[i] = char(garbage[i] ^ 0x5A);
    QTest::newRow("broken stream") << sealed(header + garbage);
    QTest::newRow("two bytes") << QByteArray("\x01\x02", 2);
}

void TestConfigFileOldStyle::corruptBlocks()
{
    QFETCH(QByteArray, file);
    // Everything below must be refused by the checks, before the
    // configuration is touched.
    const QString path = dir->filePath("corrupt.cfg");
    writeAll(path, file);
    zr733_controller_class target;
    fill(target, 19);
    const QByteArray image = imageOf(target);
    const QStringList descriptions = allDescriptions(target);
    // An unsaved edit of the program model is not replaced by the image.
    target.programList.setStepCount(3, 2);
    // Program 3 has two steps, so step 1 is its last. The image was copied before this edit and
    // must still match after the read, so the edit exists in the program model alone.
    target.programList.setScene(3, 1, 77);
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Failed);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n       failed!\n\nFile corrupted." });
    QCOMPARE(imageOf(target), image);
    QCOMPARE(allDescriptions(target), descriptions);
    QCOMPARE(target.programList.stepCount(3), 2);
    QCOMPARE(target.programList.scene(3, 1), 77);
}

void TestConfigFileOldStyle::crossFormat()
{
    zr733_controller_class source;
    fill(source, 23);
    const QString oldPath = writeOld(source, "cross.cfg");

    // Old read, saved as current, read again: the same configuration.
    zr733_controller_class first;
    QCOMPARE(first.read_confDataFromFile(oldPath), ConfigReadResult::Loaded);
    const QString currentPath = dir->filePath("cross.cfg733");
    // The file type is chosen by the second argument, not by the name. No Yes is queued, unlike
    // for an old-style write.
    QVERIFY(first.write_confDataToFile(currentPath, false));
    zr733_controller_class second;
    QCOMPARE(second.read_confDataFromFile(currentPath), ConfigReadResult::Loaded);
    QCOMPARE(imageOf(second), imageOf(first));
    // All descriptions are compared with those of the first read, not with the source: states,
    // inputs and other events were already lost in the first old-style file.
    QCOMPARE(allDescriptions(second), allDescriptions(first));
    QCOMPARE(imageOf(second), imageOf(source));
    QCOMPARE(oldDescriptions(second), oldDescriptions(source));

    // And back: the current file saved in the old style reads as the old one.
    const QString againPath = writeOld(second, "again.cfg");
    zr733_controller_class third;
    QCOMPARE(third.read_confDataFromFile(againPath), ConfigReadResult::Loaded);
    QCOMPARE(imageOf(third), imageOf(source));
    // The third configuration has passed through the old style twice. Equality with the first
    // shows that the second pass loses nothing more.
    QCOMPARE(allDescriptions(third), allDescriptions(first));
}

QTEST_MAIN(TestConfigFileOldStyle)
#include "tst_config_file_oldstyle.moc"
