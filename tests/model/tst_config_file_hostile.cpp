// Configuration files someone else made: every truncation of a small valid
// file of each format, random byte changes (with and without a checksum that
// still holds), oversized counts and lengths, and the fuzz corpus. Whatever
// the file, the read ends with a message, and a file it does not load leaves
// the configuration in memory as it was.

#include "model/config_file_format.h"
#include "model/config_file_header.h"
#include "model/config_file_oldstyle.h"
#include "tests/fuzz/checks/config_file_check.h"
#include "tests/fuzz/checks/corpus_files.h"
#include "tests/support/file_bytes.h"
#include "tests/support/virtual_pacer.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// A small configuration: a few levels and descriptions, so that the text
// part stays short and a sweep over every byte stays quick.
void fillSmall(zr733_controller_class& c)
{
    for (u32 i = 0; i < 64; ++i)
        c.confData[img::sceneLevels + i] = u8(i * 3);
    put16(c.confData, img::dmxOutCount, 200);
    c.sceneDesc[1] = QStringLiteral("scene");
    c.eventDesc[size_t(evSequence + 2)] = QStringLiteral("seq");
    c.maskDesc[0] = QStringLiteral("mask");
}

} // namespace

class TestConfigFileHostile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void truncationSweep_data();
    void truncationSweep();
    void byteFlips_data();
    void byteFlips();
    void oversizedRecord_data();
    void oversizedRecord();
    void corpus_data();
    void corpus();
    void oversizedTextPart_data();
    void oversizedTextPart();

private:
    QByteArray smallFile(bool oldstyle);
    // The check on one input, with a configuration that has something in it.
    void check(const QByteArray& bytes, int* loadedCount = nullptr);

    VirtualPacer* clock = nullptr;
    QTemporaryDir* dir = nullptr;
    std::unique_ptr<zr733_controller_class> target;
    std::unique_ptr<ConfigSnapshot> snapshot;
    QString previousDir;
};

void TestConfigFileHostile::initTestCase()
{
    clock = new VirtualPacer;
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // Error reports of broken text parts go to the working directory.
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestConfigFileHostile::cleanupTestCase()
{
    QDir::setCurrent(previousDir);
    target.reset();
    delete dir;
    delete clock;
}

QByteArray TestConfigFileHostile::smallFile(bool oldstyle)
{
    FakePrompt yes;
    yes.answers.enqueue(int(QMessageBox::Yes));
    zr733_controller_class c;
    fillSmall(c);
    const QString path = dir->filePath(oldstyle ? "small.cfg" : "small.cfg733");
    if (!c.write_confDataToFile(path, oldstyle))
        return QByteArray();
    return readAll(path);
}

void TestConfigFileHostile::check(const QByteArray& bytes, int* loadedCount)
{
    // One configuration serves every input; after a load it gets its mark
    // again, which the old style and a text part cut short do not carry.
    if (!target) {
        target = std::make_unique<zr733_controller_class>();
        fillSmall(*target);
        target->stateDesc[0] = QStringLiteral("kept");
        snapshot = std::make_unique<ConfigSnapshot>(*target);
    }
    bool loaded = false;
    const QString fault = checkConfigFileInput(*target, *snapshot, dir->filePath("input.cfg733"), bytes, &loaded);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    if (loaded) {
        target->stateDesc[0] = QStringLiteral("kept");
        snapshot = std::make_unique<ConfigSnapshot>(*target);
        if (loadedCount)
            ++*loadedCount;
    }
}

void TestConfigFileHostile::truncationSweep_data()
{
    QTest::addColumn<bool>("oldstyle");
    QTest::newRow("current") << false;
    QTest::newRow("old style") << true;
}

void TestConfigFileHostile::truncationSweep()
{
    QFETCH(bool, oldstyle);
    const QByteArray file = smallFile(oldstyle);
    QVERIFY(file.size() > 256);
    // Every cut of the binary part; in the text part, which is read line by
    // line and only after the image has been uncompressed, every cut next to
    // a line break or a piece of markup.
    const qsizetype textAt = oldstyle
        ? file.size()
        : config_file_record::read(reinterpret_cast<const u8*>(file.constData()), 256).textOffset;
    const auto markup
        = [&file](qsizetype i) { return i >= 0 && i < file.size() && QByteArrayView("<>/\"=\n").contains(file[i]); };
    QList<qsizetype> loadedAt;
    for (qsizetype len = 0; len <= file.size(); ++len) {
        if (len > textAt && len < file.size() && !markup(len - 1) && !markup(len))
            continue;
        int loaded = 0;
        check(file.left(len), &loaded);
        if (QTest::currentTestFailed()) {
            qWarning("cut at %lld of %lld bytes", qlonglong(len), qlonglong(file.size()));
            return;
        }
        if (loaded)
            loadedAt << len;
    }
    QVERIFY(!loadedAt.isEmpty());
    QCOMPARE(loadedAt.last(), file.size());
    if (oldstyle) {
        // Closed by its checksum: only the whole file loads.
        QCOMPARE(loadedAt.size(), 1);
    } else {
        // The image is closed by its checksum; the text part has none, and a
        // text cut between two elements still reads.
        const config_file_record r = config_file_record::read(reinterpret_cast<const u8*>(file.constData()), 256);
        QVERIFY2(loadedAt.first() >= r.dataOffset + r.imageBytes, qPrintable(QString::number(loadedAt.first())));
    }
}

void TestConfigFileHostile::byteFlips_data()
{
    QTest::addColumn<bool>("oldstyle");
    QTest::addColumn<bool>("reseal");
    QTest::newRow("current") << false << false;
    QTest::newRow("current, record resealed") << false << true;
    QTest::newRow("old style") << true << false;
    QTest::newRow("old style, checksum resealed") << true << true;
}

void TestConfigFileHostile::byteFlips()
{
    QFETCH(bool, oldstyle);
    QFETCH(bool, reseal);
    const QByteArray file = smallFile(oldstyle);
    QVERIFY(!file.isEmpty());
    QRandomGenerator rng(oldstyle * 2 + reseal + 1);
    for (int round = 0; round < 60; ++round) {
        QByteArray bytes = file;
        const int flips = 1 + int(rng.bounded(4));
        for (int i = 0; i < flips; ++i) {
            const int at = int(rng.bounded(int(bytes.size())));
            bytes[at] = char(bytes[at] ^ (1 << rng.bounded(8)));
        }
        check(reseal ? resealedConfigFile(bytes) : bytes);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestConfigFileHostile::oversizedRecord_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("bytes");
    // The record sits at 256: D, checksum, N, P.
    QTest::newRow("D at the end") << 256 << quint32(0xFFFF) << 2;
    QTest::newRow("D inside the record") << 256 << quint32(260) << 2;
    QTest::newRow("N huge") << 260 << quint32(0xFFFFFFFF) << 4;
    QTest::newRow("N wraps D + N") << 260 << quint32(0xFFFFFFFF - 200) << 4;
    QTest::newRow("N zero") << 260 << quint32(0) << 4;
    QTest::newRow("N four") << 260 << quint32(4) << 4;
    QTest::newRow("P huge") << 264 << quint32(0xFFFFFFF0) << 4;
    QTest::newRow("P inside the image") << 264 << quint32(288) << 4;
    QTest::newRow("image length word huge") << 272 << quint32(0xFFFFFFFF) << 4;
    QTest::newRow("image length word zero") << 272 << quint32(0) << 4;
}

void TestConfigFileHostile::oversizedRecord()
{
    QFETCH(int, offset);
    QFETCH(quint32, value);
    QFETCH(int, bytes);
    QByteArray file = smallFile(false);
    QVERIFY(file.size() > 300);
    u8* d = reinterpret_cast<u8*>(file.data());
    if (bytes == 2)
        put16(d, u32(offset), u16(value));
    else
        put32(d, u32(offset), value);
    // Both as changed and with the checksum made to hold again.
    check(file);
    check(resealedConfigFile(file));
}

void TestConfigFileHostile::corpus_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = fuzzCorpusFiles(QStringLiteral("config_file"));
    QVERIFY2(files.size() >= 2, "the corpus is missing: is ZR_SOURCE_DIR set?");
    for (const QString& f : files)
        QTest::newRow(qPrintable(QFileInfo(f).dir().dirName() + u'/' + QFileInfo(f).fileName())) << f;
}

void TestConfigFileHostile::corpus()
{
    QFETCH(QString, path);
    check(readAll(path));
}


void TestConfigFileHostile::oversizedTextPart_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("blanks within the bound") << QByteArray(31 << 20, ' ') + "\n" << true;
    QTest::newRow("100 MB of text appended") << QByteArray(100 << 20, 'x') << false;
    QTest::newRow("just past the bound") << QByteArray(32 << 20, ' ') << false;
}

// A valid file with a text part far larger than any the format holds is
// refused at once, before anything of it is read, and says why.
void TestConfigFileHostile::oversizedTextPart()
{
    QFETCH(QByteArray, tail);
    QFETCH(bool, loaded);
    const QString path = dir->filePath("huge.cfg733");
    const QByteArray valid = smallFile(false);
    QVERIFY(!valid.isEmpty());
    QVERIFY(writeInputFile(path, valid + tail).isEmpty());
    zr733_controller_class c;
    c.stateDesc[0] = QStringLiteral("kept");
    const ConfigSnapshot before(c);
    FakePrompt boxes;
    QCOMPARE(c.read_confDataFromFile(path) == ConfigReadResult::Loaded, loaded);
    if (loaded) {
        QCOMPARE(c.sceneDesc[1], QStringLiteral("scene"));
        QCOMPARE(boxes.texts(), QStringList { "Data read from file\n    successful!" });
        return;
    }
    QVERIFY(before.matches(c));
    QCOMPARE(boxes.titles(), QStringList { "File too large!" });
    QCOMPARE(boxes.texts().first(),
        "The file\n\"" + path + "\"\nis larger than 32 MB, more than any such file can hold.\nNothing was read.");
    QCOMPARE(QFileInfo(path).size(), valid.size() + tail.size());
}

QTEST_MAIN(TestConfigFileHostile)
#include "tst_config_file_hostile.moc"
