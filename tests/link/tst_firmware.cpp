// Firmware upgrade and verification against simulated controllers through
// the real USB transport, with upgrade files written by the test itself.

#include "link/protocol/controller_protocol.h"
#include "link_fixture.h"
#include "monitor_fixture.h"
#include "sim/sim_firmware.h"
#include "upgrade_file_writer.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString upgradeTitle = QStringLiteral("Firmware upgrade");
// Titles the boxes that turn a verification away before it starts. Its final results come under
// the program's own title instead, so the expected lines below differ by stage.
const QString verifyTitle = QStringLiteral("Firmware verification");
// Titles the boxes about trouble on the link. An operation can show one of these first and then
// its own failure box.
const QString usb = QStringLiteral("USB Interface");

// Five blocks; block 2 holds less data than its flash block.
UpgradeFileWriter fullFile()
{
    UpgradeFileWriter w;
    w.images[0] = UpgradeFileWriter::data(0x8000, 10);
    w.images[1] = UpgradeFileWriter::data(0x10000, 11);
    w.images[2] = UpgradeFileWriter::data(0x6010, 12);
    w.images[3] = UpgradeFileWriter::data(0x10000, 13);
    w.images[4] = UpgradeFileWriter::data(0x4000, 14);
    return w;
}

// A connected controller running release 3.1.5, and a place for files.
struct Bench
{
    // The order matters: the controller is made blank and given its release before the link
    // connects, so connecting already sees that state. Boxes shown while connecting are dropped,
    // so a test compares those of its own calls. The request log is not cleared here; tests that
    // count requests from zero do that themselves.
    Bench(bool blank = false)
    {
        sim = f.add(blank ? serials::factory : serials::a);
        if (blank)
            sim->makeBlank();
        sim->setFirmwareVersion(3, 1, 5);
        o = f.object();
        o->setConnection(true);
        f.prompts.clear();
    }
    // With the default name a second call replaces the first file. The file lives in the bench's
    // temporary directory and goes away with it.
    QString write(const UpgradeFileWriter& w, const QString& name = QStringLiteral("fw.upg"))
    {
        const QString p = dir.filePath(name);
        w.save(p);
        return p;
    }
    // Takes the bytes as they are, for files that the writer's fields cannot describe, such as
    // truncated ones.
    QString writeRaw(const QByteArray& b)
    {
        const QString p = dir.filePath(QStringLiteral("raw.upg"));
        UpgradeFileWriter::write(p, b);
        return p;
    }
    QList<int> requestCodes() const
    {
        QList<int> l;
        for (const SimRequest& r : sim->requests)
            l << r.code;
        return l;
    }
    // Searches from the newest request back and gives nullptr if the code was not sent. The
    // pointer leads into the simulator's log, so it must not be used after the log is cleared.
    const SimRequest* last(int code) const
    {
        for (int i = int(sim->requests.size()) - 1; i >= 0; --i)
            if (sim->requests[i].code == code)
                return &sim->requests[i];
        return nullptr;
    }
    // Compares whole flash blocks with the padded form of each image, so the fill after short data
    // counts too. Blocks without an image are skipped; what they hold has to be checked
    // separately, as partialTable does.
    bool flashHolds(const UpgradeFileWriter& w) const
    {
        for (int i = 0; i < fw::blockCount; ++i)
            if (!w.images[size_t(i)].isEmpty()
                && sim->firmware().block(i) != UpgradeFileWriter::flashImage(w.images[size_t(i)], i))
                return false;
        return true;
    }
    // An index past the last box gives a default-constructed entry, so a missing box shows up as a
    // failed comparison and not as a bad access.
    FakePrompt::Shown box(int i) const { return f.prompts.shown.value(i); }

    LinkFixture f;
    // Both pointers are obtained from the fixture above and are not deleted here.
    SimController* sim = nullptr;
    zr733_controller_class* o = nullptr;
    QTemporaryDir dir;
};

// Flattens the boxes to "kind|title|text", so one comparison checks their number, order and
// wording, and a failure prints readable text.
QStringList lines(const FakePrompt& p)
{
    QStringList l;
    for (const FakePrompt::Shown& s : p.shown)
        l << s.kind + QLatin1Char('|') + s.title + QLatin1Char('|') + s.text;
    return l;
}
QString line(const QString& kind, const QString& title, const QString& text)
{
    return kind + QLatin1Char('|') + title + QLatin1Char('|') + text;
}
} // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once per row.
// Every run builds its own fixture, so faults and flash contents do not carry over from one row to
// the next.
class TestFirmware : public QObject
{
    Q_OBJECT
private slots:
    void upgradeThenVerify();
    void partialTable();
    void refusedFiles_data();
    void refusedFiles();
    void notConnected();
    void release_data();
    void release();
    void upgradeFailures_data();
    void upgradeFailures();
    void corruptedFlash_data();
    void corruptedFlash();
    void verifyFailures_data();
    void verifyFailures();
    void loaderNotLeft();
    void blankController();
    void monitoringAfterwards_data();
    void monitoringAfterwards();
};

void TestFirmware::upgradeThenVerify()
{
    Bench b;
    const UpgradeFileWriter w = fullFile();
    const QString path = b.write(w);

    b.o->upgradeFirmware(path);
    QCOMPARE(lines(b.f.prompts), QStringList { line("information", upgradeTitle, "Upgrade successful!") });
    QVERIFY(b.flashHolds(w));
    // The list keeps the order of writing, so this also checks that blocks go out in ascending
    // order and once each.
    QCOMPARE(b.sim->firmware().written, (QList<int> { 0, 1, 2, 3, 4 }));
    QCOMPARE(b.sim->firmware().rejected, 0);
    const SimRequest* restart = b.last(reqRestart);
    QVERIFY(restart);
    QCOMPARE(restart->value, int(restartLoader));
    const SimRequest* up = b.last(reqUpgrade);
    QVERIFY(up);
    // The number of blocks with its bytes swapped: 5 is 0x0005 and travels as 0x0500.
    QCOMPARE(up->value, 0x0500);
    QCOMPARE(up->index, 0x8000);
    // The new firmware was started and the link rebuilt.
    QVERIFY(b.sim->count(reqUnfreeze) >= 1);
    QVERIFY(b.o->isConnected());
    QCOMPARE(b.o->workingMode, int(wmNormal));
    QCOMPARE(b.o->serialText, QStringLiteral("S/N DD0733-0001"));

    b.f.prompts.clear();
    // Without this, last() and count() below could find requests of the upgrade. The two pointers
    // taken above are stale from here on.
    b.sim->requests.clear();
    b.o->verifyFirmware(path);
    QCOMPARE(lines(b.f.prompts), QStringList { line("information", "Orvanta733", "Verification successful!") });
    QCOMPARE(b.last(reqRestart)->value, int(restartVerify));
    QCOMPARE(b.sim->firmware().readBack, (QList<int> { 0, 1, 2, 3, 4 }));
    QCOMPARE(b.last(reqVerifyRead)->index, 0x000C); // 0xC0000 / 256 = 0x0C00, swapped
    QCOMPARE(b.sim->count(reqUnfreeze), 1);
    QVERIFY(b.o->isConnected());
    QCOMPARE(b.o->workingMode, int(wmNormal));
}

void TestFirmware::partialTable()
{
    Bench b;
    UpgradeFileWriter w;
    // The file lists two blocks that are not neighbours, so an upgrade that counted blocks from 0
    // instead of using their numbers would write the wrong ones.
    w.images[1] = UpgradeFileWriter::data(0x100, 21); // far shorter than its block
    w.images[3] = UpgradeFileWriter::data(0x10000, 23);
    b.o->upgradeFirmware(b.write(w));
    QCOMPARE(b.box(0).text, QStringLiteral("Upgrade successful!"));
    // Two blocks are present, 0x0002 swapped to 0x0200; empty images are not counted.
    QCOMPARE(b.last(reqUpgrade)->value, 0x0200);
    QCOMPARE(b.sim->firmware().written, (QList<int> { 1, 3 }));
    QVERIFY(b.flashHolds(w));
    // Of the block's 0x10000 bytes the image fills the first 0x100. The remaining 0xFF00 must read
    // 0xFF.
    QCOMPARE(b.sim->firmware().block(1).mid(0x100), QByteArray(0x10000 - 0x100, char(0xFF)));
    // Blocks that the file does not list must hold 0xFF from end to end, so the upgrade may not
    // put anything there.
    for (int untouched : { 0, 2, 4 })
        QCOMPARE(b.sim->firmware().block(untouched), QByteArray(fw::flashBlocks[untouched].size, char(0xFF)));

    b.f.prompts.clear();
    b.o->verifyFirmware(b.write(w));
    QCOMPARE(b.box(0).text, QStringLiteral("Verification successful!"));
    // The read-back follows the file's table too: blocks missing from it are not requested and
    // cannot fail the verification.
    QCOMPARE(b.sim->firmware().readBack, (QList<int> { 1, 3 }));
}

void TestFirmware::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("missing");
    // Texts without %1 are compared as they stand; refusedFiles calls arg() just for those that
    // have the place marker.
    QTest::addColumn<QString>("text"); // %1 = the file name

    const QString notProper = QStringLiteral("File %1\nis not a proper upgrade file!");
    const QString reading = QStringLiteral("File reading error: %1");
    const QByteArray good = fullFile().bytes();
    QTest::newRow("missing") << QByteArray() << true << "File not found: %1";
    QTest::newRow("399-byte header") << good.left(399) << false << reading;
    // This file exists but has no bytes, so it must be reported as a reading error and not as a
    // missing file.
    QTest::newRow("empty file") << QByteArray() << false << reading;
    {
        UpgradeFileWriter w = fullFile();
        w.magic = "Zr733SEUPH";
        QTest::newRow("wrong magic") << w.bytes() << false << notProper;
        w.magic = "zr733seupg";
        QTest::newRow("magic in other case") << w.bytes() << false << notProper;
    }
    {
        QByteArray b = good.left(fw::headerSize);
        // Every end mark from the text on is replaced, including table bytes that happen to have
        // the same value, as a search for the mark could stop at one of those. The block data
        // after the header stays as it was.
        for (int i = fw::textOffset; i < fw::headerSize; ++i)
            if (b[i] == fw::textEnd)
                b[i] = ' ';
        QTest::newRow("no 0x1A in the header") << b + good.mid(fw::headerSize) << false << notProper;
    }
    {
        UpgradeFileWriter w = fullFile();
        // The text is one byte longer than would let the table end with the header, and one 0x1A
        // follows it. That leaves tableSize - 2 bytes for the table, so its last two bytes would
        // lie outside the header.
        w.text = QByteArray(fw::headerSize - fw::textOffset - fw::tableSize + 1, 'x');
        w.run = 1;
        QTest::newRow("table past the header") << w.bytes() << false << notProper;
        w.text = QByteArray(300, 'x');
        // The run of end marks is as long as the whole header, so after 300 characters of text it
        // reaches the header's end and no table can start inside it.
        w.run = fw::headerSize;
        QTest::newRow("0x1A run to the header's end") << w.bytes() << false << notProper;
    }
    {
        UpgradeFileWriter w = fullFile();
        // A "v_" that is not followed by three numbers makes the file improper. A text with no
        // "v_" at all is accepted, as the "no release" row of release_data shows.
        w.text = "firmware v_3.x.6";
        QTest::newRow("release without three numbers") << w.bytes() << false << notProper;
    }
    {
        UpgradeFileWriter w = fullFile();
        // Spoils the checksum of one block. The message names it by its index counted from 0, so
        // this is the fourth block.
        w.crcDelta[3] = 1;
        QTest::newRow("wrong checksum") << w.bytes() << false << "CRC error in block 3";
        // Starts again from a good file; otherwise the wrong checksum of block 3 would still be
        // there for the length row below.
        w = fullFile();
        QTest::newRow("truncated block data") << good.left(good.size() - 1) << false << reading;
        w.lengthDelta[4] = 16;
        QTest::newRow("length past the end") << w.bytes() << false << reading;
    }
    {
        QByteArray b = good;
        // The table starts right after the run of three 0x1A bytes. The first such run is the one
        // in the header, as the header comes before the block data.
        const int tableAt = b.indexOf(QByteArray(3, fw::textEnd)) + 3;
        // Overwrites the first four bytes of entry 2, its offset, with -5. The length and checksum
        // are left alone, so the offset is the one thing wrong.
        puti32(reinterpret_cast<u8*>(b.data()), u32(tableAt + 2 * fw::tableEntrySize), -5);
        QTest::newRow("offset not reachable") << b << false << "Allocation error: %1";
    }
    // A well-formed file whose images are all empty gets a message of its own instead of counting
    // as an improper file.
    QTest::newRow("no block") << UpgradeFileWriter().bytes() << false << "The upgrade file is empty!";
}

void TestFirmware::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, missing);
    QFETCH(QString, text);
    // Upgrade and verification must refuse the same files with the same texts; just the title
    // differs. Each gets a fresh bench, so the second does not depend on what the first left
    // behind.
    for (bool upgrade : { true, false }) {
        Bench b;
        const QString path = missing ? b.dir.filePath("absent.upg") : b.writeRaw(bytes);
        // Connecting has already filled the log, and the check below expects it to be empty.
        b.sim->requests.clear();
        const int before = b.o->workingMode;
        if (upgrade)
            b.o->upgradeFirmware(path);
        else
            b.o->verifyFirmware(path);
        QCOMPARE(lines(b.f.prompts),
            QStringList {
                line("warning", upgrade ? upgradeTitle : verifyTitle, text.contains("%1") ? text.arg(path) : text) });
        // Refused before anything reached the controller.
        QCOMPARE(b.requestCodes(), QList<int> {});
        QCOMPARE(b.o->workingMode, before);
        QVERIFY(b.o->isConnected());
        // The refused file must come through byte for byte unchanged. For the missing file there
        // is nothing to read back.
        if (!missing) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), bytes);
        }
    }
}

void TestFirmware::notConnected()
{
    Bench b;
    b.o->setConnection(false);
    // Boxes and requests are cleared after the disconnection, so what is compared comes from the
    // two calls below.
    b.f.prompts.clear();
    b.sim->requests.clear();
    // The file is a good one, which leaves the missing connection as the sole reason to refuse.
    const QString path = b.write(fullFile());
    b.o->upgradeFirmware(path);
    b.o->verifyFirmware(path);
    QCOMPARE(lines(b.f.prompts),
        (QStringList {
            line("information", upgradeTitle, "Not connected!"), line("information", verifyTitle, "Not connected!") }));
    QCOMPARE(b.requestCodes(), QList<int> {});
}

void TestFirmware::release_data()
{
    QTest::addColumn<QByteArray>("text");
    // Each answer is the index of a button in the order Cancel, Yes: 0 declines and 1 goes on.
    QTest::addColumn<QVariantList>("answers"); // prompt answers
    QTest::addColumn<int>("versionRefusals");
    QTest::addColumn<int>("versionShort");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<bool>("upgraded");
    // Tells whether the controller was asked for its release, which is separate from getting an
    // answer: the rows where every try fails still expect true.
    QTest::addColumn<bool>("versionRead");

    const QString ok = line("information", upgradeTitle, "Upgrade successful!");
    const QString older = line("question", upgradeTitle, "Do you really want to install older firmware release?");
    QTest::newRow("newer") << QByteArray("ZR733 v_3.1.6") << QVariantList() << 0 << 0 << QStringList { ok } << true
                           << true;
    // The numbers are compared from the left. 3.2.0 is newer than the installed 3.1.5 because 2 >
    // 1, although its last number is smaller.
    QTest::newRow("newer build counts") << QByteArray("fw v_3.2.0") << QVariantList() << 0 << 0 << QStringList { ok }
                                        << true << true;
    QTest::newRow("same") << QByteArray("ZR733 v_3.1.5") << QVariantList() << 0 << 0
                          << QStringList { line(
                                 "information", upgradeTitle, "This relaese of firmware is already installed!") }
                          << false << true;
    QTest::newRow("older, Cancel") << QByteArray("ZR733 v_3.1.4") << QVariantList { 0 } << 0 << 0
                                   << QStringList { older } << false << true;
    // The first number decides: 2 < 3 makes this release older, however large 99 and 9999 are.
    QTest::newRow("older, Yes") << QByteArray("ZR733 v_2.99.9999") << QVariantList { 1 } << 0 << 0
                                << QStringList { older, ok } << true << true;
    // A "v_" at the very start of the text is not taken as a release. The upgrade then goes ahead
    // without asking the controller, although the same release written later in the text would be
    // turned away.
    QTest::newRow("v_ first: no check") << QByteArray("v_3.1.5 firmware") << QVariantList() << 0 << 0
                                        << QStringList { ok } << true << false;
    QTest::newRow("no release") << QByteArray("ZR733 firmware") << QVariantList() << 0 << 0 << QStringList { ok }
                                << true << false;
    // The length is given because the constructor would otherwise stop at the zero byte: 5
    // letters, the zero, a space and 7 characters of release make 14.
    QTest::newRow("release after a zero is not read")
        << QByteArray("ZR733\0 v_3.1.5", 14) << QVariantList() << 0 << 0 << QStringList { ok } << true << false;
    QTest::newRow("release read on the 10th try")
        << QByteArray("ZR733 v_3.1.6") << QVariantList() << 9 << 0 << QStringList { ok } << true << true;
    const QString unreadable = line("critical", usb, "Current version reading error!");
    // There are ten tries. Nine refusals, as in the row above, leave one that succeeds; ten use
    // them up and the upgrade stops before the flash is touched.
    QTest::newRow("release unreadable") << QByteArray("ZR733 v_3.1.6") << QVariantList() << 10 << 0
                                        << QStringList { unreadable } << false << true;
    // A short answer uses up a try just as a refusal does, so ten of them end in the same box.
    QTest::newRow("release answers short")
        << QByteArray("ZR733 v_3.1.6") << QVariantList() << 0 << 10 << QStringList { unreadable } << false << true;
}

void TestFirmware::release()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantList, answers);
    QFETCH(int, versionRefusals);
    QFETCH(int, versionShort);
    QFETCH(QStringList, boxes);
    QFETCH(bool, upgraded);
    QFETCH(bool, versionRead);
    Bench b;
    UpgradeFileWriter w = fullFile();
    w.text = text;
    const QString path = b.write(w);
    // Answers are taken from a queue, so they must be in place before the upgrade runs, because
    // its question waits for nobody.
    for (const QVariant& a : answers)
        b.f.prompts.answers.enqueue(a);
    if (versionRefusals)
        b.sim->faults().refuse(reqFirmwareVersion, versionRefusals);
    if (versionShort)
        b.sim->faults().shortAnswer(reqFirmwareVersion, 3, versionShort);
    b.sim->requests.clear();
    const int modeBefore = b.o->workingMode;
    b.o->upgradeFirmware(path);
    QCOMPARE(lines(b.f.prompts), boxes);
    if (!b.f.prompts.shown.isEmpty() && b.f.prompts.shown[0].kind == "question")
        QCOMPARE(b.f.prompts.shown[0].buttons, (QStringList { "Cancel", "Yes, I do!" }));
    // When the release is read, it must be the very first request, ahead of any restart. The count
    // is tested first, so first() is not called on an empty list.
    QCOMPARE(b.sim->count(reqFirmwareVersion) > 0 && b.requestCodes().first() == reqFirmwareVersion, versionRead);
    QCOMPARE(b.sim->firmware().written.size(), upgraded ? 5 : 0);
    // For a stopped upgrade this expects false: the flash must not hold the file's images.
    QCOMPARE(b.flashHolds(w), upgraded);
    if (!upgraded) {
        // A declined or stopped upgrade must leave the controller running; a restart into the
        // loader would interrupt it for nothing.
        QCOMPARE(b.sim->count(reqRestart), 0);
        QCOMPARE(b.o->workingMode, modeBefore);
    }
}

void TestFirmware::upgradeFailures_data()
{
    // A fault is a word followed by up to two numbers, separated by spaces; upgradeFailures takes
    // it apart.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<bool>("connected");

    const QString failed = line("critical", upgradeTitle, "Upgrade failed!");
    const QString protocol = line("warning", usb, "Protocol error!");
    const QString ok = line("information", upgradeTitle, "Upgrade successful!");
    const QList<int> all { 0, 1, 2, 3, 4 };
    QTest::newRow("done at read 10") << "late 1 10" << QStringList { ok } << all << true;
    // A block has ten status reads to report that it is done, so read 10 in the row above passes
    // and read 11 is too late. Block 1 is still listed as written, since the data arrived and just
    // the confirmation was late; block 2 is not sent.
    QTest::newRow("done at read 11") << "late 1 11" << QStringList { protocol, failed } << QList<int> { 0, 1 } << true;
    // The last block is given a far longer wait than the others: read 100 is still in time here,
    // while block 1 fails at read 11.
    QTest::newRow("last block done at read 100") << "late 4 100" << QStringList { ok } << all << true;
    QTest::newRow("last block never done") << "late 4 -1" << QStringList { protocol, failed } << all << true;
    QTest::newRow("status read fails after a block")
        << "status 2" << QStringList { protocol, failed } << QList<int> { 0, 1, 2 } << true;
    QTest::newRow("status read fails after the last block")
        << "status 4" << QStringList { protocol, failed } << all << true;
    // Block 4 is confirmed at the first read; the read after it fails.
    QTest::newRow("final status read fails") << "status 4 1" << QStringList { failed } << all << true;
    QTest::newRow("packet refused by the transport")
        << "bulk" << QStringList { line("warning", usb, "Writing error!"), failed } << QList<int> {} << true;
    // Trouble before the first packet shows the link's box alone. "Upgrade failed!" is added once
    // sending has begun, as in the row above.
    QTest::newRow("upgrade request refused")
        << "request" << QStringList { line("warning", usb, "Writing error!") } << QList<int> {} << true;
    QTest::newRow("never ready") << "ready" << QStringList { protocol } << QList<int> {} << true;
    // The one row that ends without a link, because the controller does not return in time.
    QTest::newRow("not back after the restart") << "gone" << QStringList { protocol } << QList<int> {} << false;
}

void TestFirmware::upgradeFailures()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, boxes);
    QFETCH(QList<int>, written);
    QFETCH(bool, connected);
    Bench b;
    // The second number may be missing: value(2) then gives an empty string and toInt() gives 0.
    // So "status 2" becomes the pair 2, 0 and "status 4 1" the pair 4, 1.
    const QStringList f = fault.split(' ');
    SimFirmware& flash = b.sim->firmware();
    if (f[0] == "late")
        flash.lateDone(f[1].toInt(), f[2].toInt());
    else if (f[0] == "status")
        flash.failStatusAfter(f[1].toInt(), f.value(2).toInt());
    else if (f[0] == "request")
        b.sim->faults().refuse(reqUpgrade);
    else if (f[0] == "ready")
        b.sim->faults().delaySet(stBlockReady, -1);
    else if (f[0] == "gone")
        b.sim->setRestartTimes(1000000, 0);
    // The handler has to raise the ready flag itself, as it stands in for the normal answer to the
    // request. Without the flag the row would end like "never ready", before a packet is tried.
    if (f[0] == "bulk") {
        // A loader that answers the upgrade request but takes no packet.
        b.sim->onOut(
            reqUpgrade,
            [&b](const SimRequest&) {
                b.sim->setFlags(stBlockReady);
                return 0;
            },
            SimController::Where::Loader);
    }
    b.o->upgradeFirmware(b.write(fullFile()));
    QCOMPARE(lines(b.f.prompts), boxes);
    QCOMPARE(flash.written, written);
    QCOMPARE(b.o->isConnected(), connected);
    // After a failed upgrade too, the program returns to normal mode as long as the link could be
    // rebuilt.
    QCOMPARE(b.o->workingMode, connected ? int(wmNormal) : int(wmNone));
}

void TestFirmware::corruptedFlash_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QList<int>>("readBack");
    QTest::newRow("Ignore") << 0 << QList<int> { 0, 1, 2, 3, 4 };
    // Exit stops at the damaged block, so blocks 3 and 4 are not read; Ignore carries on to the
    // end.
    QTest::newRow("Exit") << 1 << QList<int> { 0, 1, 2 };
}

void TestFirmware::corruptedFlash()
{
    QFETCH(int, answer);
    QFETCH(QList<int>, readBack);
    Bench b;
    const QString path = b.write(fullFile());
    // Must be set before the upgrade, because the damage happens while block 2 is written. The
    // address in the question is the same 0x1a2b, counted from the start of the block.
    b.sim->firmware().corruptOnWrite(2, 0x1a2b);
    b.o->upgradeFirmware(path);
    // Drops the upgrade's own box, so the question becomes box 0.
    b.f.prompts.clear();
    b.f.prompts.answers.enqueue(answer);
    b.o->verifyFirmware(path);
    // The outcome is the same for both answers: ignoring a difference continues the reading but
    // does not turn the result into a success.
    QCOMPARE(lines(b.f.prompts),
        (QStringList { line("question", usb, "Verification error: block 2\naddress 0x1a2b"),
            line("warning", "Orvanta733", "Verification failed!") }));
    QCOMPARE(b.box(0).buttons, (QStringList { "Ignore", "Exit" }));
    QCOMPARE(b.sim->firmware().readBack, readBack);
    QVERIFY(b.o->isConnected());
    QCOMPARE(b.o->workingMode, int(wmNormal));
}

void TestFirmware::verifyFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("box");
    // Includes the block at which the fault struck, since its read-back had already been
    // requested. An empty list means the failure came before the first one.
    QTest::addColumn<QList<int>>("readBack");

    QTest::newRow("short read-back") << "short 1" << line("warning", usb, "Reading error!") << QList<int> { 0, 1 };
    QTest::newRow("bad read-back checksum")
        << "checksum" << line("warning", usb, "Incorrect structure of block 0") << QList<int> { 0 };
    QTest::newRow("status read fails") << "status 3" << line("warning", usb, "Control error!")
                                       << QList<int> { 0, 1, 2, 3 };
    QTest::newRow("done too late") << "late 2 11" << line("warning", usb, "Protocol error!") << QList<int> { 0, 1, 2 };
    // The same limit of ten reads as for writing: done at read 10 is accepted and at read 11, in
    // the row above, it is not.
    QTest::newRow("done at read 10") << "late 2 10" << line("information", "Orvanta733", "Verification successful!")
                                     << QList<int> { 0, 1, 2, 3, 4 };
    QTest::newRow("read-back request refused") << "request" << line("warning", usb, "Writing error!") << QList<int> {};
    QTest::newRow("loader not shown") << "loader" << line("warning", usb, "Protocol error!") << QList<int> {};
}

void TestFirmware::verifyFailures()
{
    QFETCH(QString, fault);
    QFETCH(QString, box);
    QFETCH(QList<int>, readBack);
    Bench b;
    const UpgradeFileWriter w = fullFile();
    const QString path = b.write(w);
    // Puts the images straight into the flash. An upgrade would add its own requests and boxes to
    // what is checked below.
    for (int i = 0; i < fw::blockCount; ++i)
        b.sim->firmware().setBlock(i, w.images[size_t(i)]);
    const QStringList f = fault.split(' ');
    SimFirmware& flash = b.sim->firmware();
    if (f[0] == "short")
        flash.shortReadBack(f[1].toInt());
    else if (f[0] == "checksum")
        b.sim->faults().spoilBulkIn(SimFaults::BulkInFault::WrongChecksum);
    else if (f[0] == "status")
        flash.failStatusAfter(f[1].toInt());
    else if (f[0] == "late")
        flash.lateDone(f[1].toInt(), f[2].toInt());
    else if (f[0] == "request")
        b.sim->faults().refuse(reqVerifyRead);
    else if (f[0] == "loader")
        b.sim->faults().delaySet(stLoader, -1);
    b.o->verifyFirmware(path);
    QStringList expected { box };
    // The row names the first box. Each failure is followed by the closing warning, while a
    // success stands alone.
    if (!box.contains("successful"))
        expected << line("warning", "Orvanta733", "Verification failed!");
    QCOMPARE(lines(b.f.prompts), expected);
    QCOMPARE(flash.readBack, readBack);
    // The loader was left and the link rebuilt whatever happened.
    QCOMPARE(b.sim->count(reqUnfreeze), 1);
    QCOMPARE(b.o->workingMode, int(wmNormal));
}

// The controller does not take the request that leaves its loader: the
// link comes back to a controller still in its loader, and the program
// says so instead of taking it for one that runs its show.
void TestFirmware::loaderNotLeft()
{
    Bench b;
    const UpgradeFileWriter w = fullFile();
    const QString path = b.write(w);
    for (int i = 0; i < fw::blockCount; ++i)
        b.sim->firmware().setBlock(i, w.images[size_t(i)]);
    // The refusal is set after connecting and concerns leaving the loader alone, so the
    // verification itself still succeeds.
    b.sim->faults().refuse(reqUnfreeze);
    b.o->verifyFirmware(path);
    QCOMPARE(lines(b.f.prompts), QStringList { line("information", "Orvanta733", "Verification successful!") });
    QVERIFY(b.sim->inLoader());
    QVERIFY(b.o->isConnected());
    QCOMPARE(b.o->workingMode, int(wmLoader));
    // Asking for normal mode now finds the loader, as it is.
    b.o->ch_mode(umNormal);
    QCOMPARE(b.o->userMode, int(umOff));
}

void TestFirmware::blankController()
{
    Bench b(true);
    QCOMPARE(b.o->serialText, QStringLiteral("S/N DD0000-0000"));
    // With no firmware to start, the controller stays in its loader, and the link must connect to
    // it there.
    QCOMPARE(b.o->workingMode, int(wmLoader));
    QVERIFY(b.sim->inLoader());
    const UpgradeFileWriter w = fullFile();
    const QString path = b.write(w);
    b.sim->requests.clear();

    b.o->upgradeFirmware(path);
    QCOMPARE(lines(b.f.prompts), QStringList { line("information", upgradeTitle, "Upgrade successful!") });
    QVERIFY(b.flashHolds(w));
    // The controller is already in its loader, so the upgrade must not restart it to get there.
    QCOMPARE(b.sim->count(reqRestart), 0);
    QCOMPARE(b.sim->count(reqUnfreeze), 0);
    QCOMPARE(b.o->workingMode, int(wmNormal));

    b.f.prompts.clear();
    b.o->verifyFirmware(path);
    QCOMPARE(lines(b.f.prompts), QStringList { line("information", "Orvanta733", "Verification successful!") });
    // The log was last cleared before the upgrade, so these zeros cover both operations.
    QCOMPARE(b.sim->count(reqRestart), 0);
    QCOMPARE(b.sim->count(reqUnfreeze), 0);
    QVERIFY(b.o->isConnected());
    QVERIFY(b.sim->inLoader());

    // Once upgraded, the controller starts its firmware when restarted.
    QCOMPARE(b.o->restartController(), 0);
    QVERIFY(!b.sim->inLoader());
}

void TestFirmware::monitoringAfterwards_data()
{
    QTest::addColumn<bool>("upgrade");
    QTest::newRow("upgrade") << true;
    QTest::newRow("verification") << false;
}

// Both operations end with the controller restarting into its firmware; the
// link must come back to a controller that has started, so that a
// monitoring window opened right afterwards can switch modes and read.
void TestFirmware::monitoringAfterwards()
{
    QFETCH(bool, upgrade);
    // This test needs the monitoring window as well, so it uses that fixture and keeps its own
    // directory for the file.
    MonitorFixture m;
    QTemporaryDir dir;
    const UpgradeFileWriter w = fullFile();
    const QString path = dir.filePath(QStringLiteral("fw.upg"));
    w.save(path);
    if (!upgrade) // the controller already runs this firmware
        for (int i = 0; i < fw::blockCount; ++i)
            m.sim->firmware().setBlock(i, w.images[size_t(i)]);
    m.mon->setInputType(0, 1); // normally closed
    // Bit 1 is clear in 0x4 and set in the 0x3 used later, so a 1 read for input 1 at the end must
    // come from the new state.
    m.mon->setInputs(0x4);

    if (upgrade)
        m.o()->upgradeFirmware(path);
    else
        m.o()->verifyFirmware(path);
    QCOMPARE(m.f.prompts.texts(),
        QStringList { upgrade ? QStringLiteral("Upgrade successful!") : QStringLiteral("Verification successful!") });
    QVERIFY(m.o()->isConnected());
    QVERIFY(!m.sim->inLoader());
    // A restart still due would hit the controller while the windows below are being opened.
    QVERIFY(!m.sim->restartPending());
    QCOMPARE(m.o()->workingMode, int(wmNormal));
    // Checked on both sides: the line above is what the program believes, this one is what the
    // controller does.
    QCOMPARE(m.sim->mode(), int(wmNormal));

    m.f.prompts.clear();
    m.box->shInputsClicked(); // reads the inputs' configuration in transfer mode
    QVERIFY(m.box->inputsWindow);
    // The 1 set on the simulated controller before the operation has come back through the rebuilt
    // link.
    QCOMPARE(m.box->inputConfig[0], 1);
    m.box->shDmxOutClicked();
    QVERIFY(m.box->dmxOutWindow);
    m.mon->setInputs(0x3);
    m.box->reload();
    QCOMPARE(int(m.box->inputsWindow->valueBuffer[1]), 1);
    QCOMPARE(m.box->shownWindows, u16(shInputs | shDmxOut));
    // Boxes were cleared before the windows were opened, so an empty list means that switching
    // modes and reading raised no complaint.
    QCOMPARE(m.f.prompts.texts(), QStringList {});
    QVERIFY(m.o()->isConnected());
    QCOMPARE(m.sim->mode(), int(wmNormal));
}

// Supplies main(). The class with Q_OBJECT is defined in this source file, so its generated moc
// code has to be included after it.
QTEST_MAIN(TestFirmware)
#include "tst_firmware.moc"
