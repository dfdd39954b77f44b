// DMX value sheets on the "Copying" tab of both editors: export with its
// range checks and the question beyond 255 items, import with the sheet's
// ranges and a relocation, refused sheets that change nothing, the
// Import/Export switch and the file dialogs.

#include "model/dmx_sheet_reader.h"
#include "model/dmx_sheet_writer.h"
#include "scene_page_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {
// One item as the configuration holds it: levels, rise, last, fall, text.
struct Item
{
    // These are copies, so a snapshot taken before an import keeps the old values while the model
    // changes underneath it.
    QByteArray levels;
    // Durations in the user's messages are `last` here; a mask sheet has no row for them, which is
    // why several tests treat this field apart.
    u16 rise, last, fall;
    QString desc;
    // The comparison covers each field at once, so one changed level or a lost text makes the
    // whole item differ.
    bool operator==(const Item& o) const
    {
        return levels == o.levels && rise == o.rise && last == o.last && fall == o.fall && desc == o.desc;
    }
};

// The index is 0-based, while sheets, spin boxes and messages count from 1; callers subtract 1, so
// item 10 of a sheet is index 9 here.
Item itemOf(zr733_controller_class& c, const scene_mask_kind& k, int i)
{
    // Levels are read as one run of bytes starting at channel 0, which relies on an item's
    // channels lying next to each other in the image. The text comes through the kind, because
    // scene descriptions are held in `sceneDesc` and not in `confData`.
    const char* d = reinterpret_cast<const char*>(c.confData);
    return { QByteArray(d + k.level(i, 0), img::channelCount), get16(c.confData, k.record(i) + img::recRise),
        get16(c.confData, k.record(i) + img::recLast), get16(c.confData, k.record(i) + img::recFall),
        k.description(&c, i) };
}

// A deep copy of the configuration bytes, used to prove that nothing changed. Scene descriptions
// lie outside these bytes, so a test that must rule out changed texts compares them separately.
QByteArray imageOf(const zr733_controller_class& c)
{
    return QByteArray(reinterpret_cast<const char*>(c.confData), img::imageSize);
}

// A sheet of items first..last (1-based) of a source filled with `salt`.
void writeSheet(const QString& path, bool scenes, int first, int last, int salt)
{
    FakePrompt quiet;
    zr733_controller_class source;
    const scene_mask_kind& k = scenes ? scene_mask_kind::sceneKind() : scene_mask_kind::maskKind();
    // The salt goes into the values and texts: item 40 with salt 9 gets the text "item 40/9" and
    // the rise time 39 + 9 = 48. Filling the sheet's source and the page's model with different
    // salts is what lets a test tell an imported value from an old one.
    fillItems(source, k, salt);
    const dmx_sheet_writer w(scenes ? DmxSheetKind::Scenes : DmxSheetKind::Masks, source);
    // A failed QCOMPARE returns from this helper, not from the test that called it; the test is
    // marked as failed but runs on, possibly without a sheet.
    QCOMPARE(w.save(path, first, last), dmx_sheet_writer::Result::Written);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // The file is closed and flushed when `f` goes out of scope, so its bytes are complete on disk
    // once the helper returns.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What a sheet file holds, read back: the item numbers in order.
QList<int> sheetNumbers(const QString& path, bool scenes)
{
    dmx_sheet_reader r(scenes ? DmxSheetKind::Scenes : DmxSheetKind::Masks);
    QList<int> out;
    // A sheet the reader refuses gives an empty list, just like one without items, so a caller
    // should compare the result with a list that is not empty.
    if (r.read(path) != dmx_sheet_reader::Result::Read)
        return out;
    for (const dmx_sheet_rec& rec : r.records())
        out << rec.number;
    return out;
}

// Both ends are included: span(100, 354) holds 255 numbers. When `from` is above `to` the list is
// empty.
QList<int> span(int from, int to)
{
    QList<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// Setting the text is not enough; the click makes the page take the path. In import mode this
// reads the sheet, in export mode the file need not exist.
void choose(ScenePage& p, const QString& path)
{
    p.editor->impExpFileEdit->setText(path);
    p.editor->impExpChooseButton->click();
}
} // namespace

// Qt Test runs the private slots in the order they are declared and calls each one that has a
// `_data` partner once per row. Every run builds its own temporary directory and page, so no test
// relies on what an earlier one left behind.
class TestValueSheets : public QObject
{
    Q_OBJECT
private slots:
    void importRelocated_data();
    void importRelocated();
    void maskSheetInSceneEditor();
    void exportChecks_data();
    void exportChecks();
    void exportAllAndBack();
    void exportCannotOpen();
    void chooseFailures_data();
    void chooseFailures();
    void cutShort_data();
    void cutShort();
    void partialSheet_data();
    void partialSheet();
    void switchingModes();
    void buttonSaysACommand_data();
    void buttonSaysACommand();
    void browse_data();
    void browse();
};

void TestValueSheets::importRelocated_data()
{
    // -1 in both range columns leaves the range the page offered after reading the sheet, here
    // 10..20.
    QTest::addColumn<int>("from"); // range chosen on the page
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("relocation");
    // The target is the first number of the range plus the relocation: 12 + 100 gives 112 in the
    // last row.
    QTest::addColumn<int>("target"); // 1-based first mask written
    QTest::addColumn<int>("count");
    QTest::newRow("in place") << 10 << 20 << 0 << 10 << 11;
    // The two extreme relocations: 10 - 9 = 1 puts the block at the very start, and 20 + 236 = 256
    // puts its last mask at the very end.
    QTest::newRow("to the first mask") << -1 << -1 << -9 << 1 << 11;
    QTest::newRow("to the last masks") << -1 << -1 << 236 << 246 << 11;
    QTest::newRow("narrowed to 12..15") << 12 << 15 << 0 << 12 << 4;
    QTest::newRow("narrowed and moved") << 12 << 15 << 100 << 112 << 4;
}

// A sheet of masks 10..20: the page offers exactly its numbers and the
// relocations that keep them among the 256 masks.
void TestValueSheets::importRelocated()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, relocation);
    QFETCH(int, target);
    QFETCH(int, count);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("masks.dmx"));
    writeSheet(path, false, 10, 20, 70);
    zr733_controller_class source;
    fillItems(source, scene_mask_kind::maskKind(), 70);

    // The model gets salt 0 and the sheet salt 70, so a mask that was not written cannot pass for
    // an imported one.
    ScenePage p(false);
    fillItems(*p.model, p.kind(), 0);
    choose(p, path);
    ascene_mask_editor* e = p.editor.get();
    QVERIFY(p.prompts.shown.isEmpty());
    QVERIFY(e->migrateButton->isEnabled());
    QCOMPARE(e->sheetRecordCount(), 11);
    // Each box is bounded by the sheet on one side and by the whole set of masks on the other:
    // "from" runs 10..256 and "to" runs 1..20, both starting at the ends of the sheet.
    QCOMPARE(e->impExpFrom->minimum(), 10);
    QCOMPARE(e->impExpFrom->value(), 10);
    QCOMPARE(e->impExpFrom->maximum(), 256);
    QCOMPARE(e->impExpTo->maximum(), 20);
    QCOMPARE(e->impExpTo->value(), 20);
    QCOMPARE(e->impExpTo->minimum(), 1);
    // The limits come from the sheet's ends: 1 - 10 = -9 and 256 - 20 = 236.
    QCOMPARE(e->relocateTo->minimum(), -9);
    QCOMPARE(e->relocateTo->maximum(), 236);

    if (from > 0) {
        e->impExpFrom->setValue(from);
        e->impExpTo->setValue(to);
    }
    e->relocateTo->setValue(relocation);
    // All 256 masks are kept, not just the target ones, so a write that strays outside the block
    // is caught too.
    QList<Item> before;
    for (int m = 0; m < 256; ++m)
        before << itemOf(*p.model, p.kind(), m);
    e->migrateButton->click();

    // One box in total: the missing durations raise no question here, since masks are not expected
    // to bring any.
    QCOMPARE(p.prompts.titles(), QStringList { "Import masks:" });
    QCOMPARE(p.prompts.texts(), QStringList { QStringLiteral("%1 mask(s) imported!").arg(count) });
    // Turned into a 0-based index into the source. With the offered range it is 9, with 12..15 it
    // is 11.
    const int firstSource = (from > 0 ? from : 10) - 1;
    for (int m = 0; m < 256; ++m) {
        Item expected = before[m];
        // The position of this mask within the imported block. For "narrowed and moved", m = 111
        // gives k = 0 and is compared with source index 11, mask 12; m = 115 gives k = 4, which is
        // past the count of 4, so that mask must be unchanged.
        const int k = m - (target - 1);
        if (k >= 0 && k < count) {
            expected = itemOf(source, p.kind(), firstSource + k);
            // A mask sheet carries no durations: the masks keep theirs.
            expected.last = before[m].last;
        }
        QVERIFY2(itemOf(*p.model, p.kind(), m) == expected, qPrintable(QString::number(m + 1)));
    }
    // The sheet stays for another import.
    QVERIFY(e->migrateButton->isEnabled());
    QCOMPARE(e->sheetRecordCount(), 11);
    // The import may have overwritten the item being edited, as when the block lands on the first
    // mask, so the text field must show what the model now holds.
    QCOMPARE(e->descEdit->text(), p.kind().description(p.model, e->currentScene));
}

// A mask sheet read in the scene editor: its "mask" row means nothing to a
// scene sheet, so its columns are scenes 1..k; it has no durations, which
// the user hears before the import and the scenes keep. Applied twice it
// gives the same configuration.
void TestValueSheets::maskSheetInSceneEditor()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("masks.csv"));
    // Six masks, 40..45; the scene editor is to number them 1..6.
    writeSheet(path, false, 40, 45, 9);
    ScenePage p(true);
    fillItems(*p.model, p.kind(), 0);
    choose(p, path);
    ascene_mask_editor* e = p.editor.get();
    QVERIFY(e->migrateButton->isEnabled());
    QCOMPARE(e->impExpFrom->value(), 1);
    QCOMPARE(e->impExpTo->value(), 6);
    // With the items counted as 1..6 they cannot move down at all, and can move up by 3072 - 6 =
    // 3066.
    QCOMPARE(e->relocateTo->minimum(), 0);
    QCOMPARE(e->relocateTo->maximum(), 3066);
    QList<u16> durations;
    // Six scenes are about to be written and the seventh is the neighbour that has to stay
    // untouched.
    for (int s = 0; s < 7; ++s)
        durations << get16(p.model->confData, img::sceneRec(s) + img::recLast);
    // Answers are queued before the click, because the question is asked and answered while the
    // click is handled. 0 picks the first button, "Import what is there".
    p.prompts.answers << 0;
    e->migrateButton->click();
    QCOMPARE(p.prompts.texts(),
        (QStringList { "The sheet does not hold these items whole:\nitems 1-6: durations missing\n\nImport what it "
                       "holds? The rest of these items stays as it is.",
            "6 scene(s) imported!" }));
    // The old mask numbers survive in the texts alone: scene 1 holds what was mask 40, scene 6
    // what was mask 45, and scene 7 still has its own salt 0 text.
    QCOMPARE(p.model->sceneDesc[0], QStringLiteral("item 40/9"));
    QCOMPARE(p.model->sceneDesc[5], QStringLiteral("item 45/9"));
    QCOMPARE(p.model->sceneDesc[6], QStringLiteral("item 7/0"));
    // Mask 40 has index 39 and the sheet salt 9, so the rise time that arrives in scene 1 is 48.
    QCOMPARE(get16(p.model->confData, img::sceneRec(0) + img::recRise), u16(39 + 9));
    for (int s = 0; s < 7; ++s)
        QCOMPARE(get16(p.model->confData, img::sceneRec(s) + img::recLast), durations[s]);
    const QByteArray once = imageOf(*p.model);
    // The sheet still lacks durations, so a second answer is queued for the second import.
    p.prompts.answers << 0;
    e->migrateButton->click();
    QVERIFY(imageOf(*p.model) == once);
}

void TestValueSheets::exportChecks_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<bool>("named"); // a file name in the field
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    // The number is a place in the list "Yes!", "Repair", "Cancel", counted from 0. -1 stands for
    // closing the box, which has to act like Cancel.
    QTest::addColumn<int>("answer"); // to the question; -2: no question expected
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("written"); // item numbers in the file; empty: no file
    QTest::addColumn<int>("shownTo"); // impExpTo afterwards
    // An end one below the start is the nearest invalid range; it is refused with nothing written
    // and the boxes left as they were.
    QTest::newRow("invalid range") << true << true << 5 << 4 << -2 << QStringList { "Invalid range!" } << QList<int> {}
                                   << 4;
    // Repair keeps the start of the range and pulls the end in to 255 items, so 1..3072 becomes
    // 1..255 and the "to" box follows.
    QTest::newRow("3072 scenes, repair")
        << true << true << 1 << 3072 << 1
        << QStringList { "Required number of scenes exceeds Excel limits!\nContinue anyway?", "255 scene(s) exported!" }
        << span(1, 255) << 255;
    QTest::newRow("3072 scenes, cancel")
        << true << true << 1 << 3072 << 2
        << QStringList { "Required number of scenes exceeds Excel limits!\nContinue anyway?" } << QList<int> {} << 3072;
    QTest::newRow("3072 scenes, box closed")
        << true << true << 1 << 3072 << -1
        << QStringList { "Required number of scenes exceeds Excel limits!\nContinue anyway?" } << QList<int> {} << 3072;
    // 354 - 100 + 1 = 255 items, exactly at the limit, so no question comes.
    QTest::newRow("255 scenes") << true << true << 100 << 354 << -2 << QStringList { "255 scene(s) exported!" }
                                << span(100, 354) << 354;
    QTest::newRow("one scene") << true << true << 7 << 7 << -2 << QStringList { "1 scene(s) exported!" }
                               << QList<int> { 7 } << 7;
    // One item over the limit is enough for the question, and "Yes!" writes them all without
    // shortening.
    QTest::newRow("256 masks, yes") << false << true << 1 << 256 << 0
                                    << QStringList { "Required number of masks exceeds Excel limits!\nContinue anyway?",
                                           "256 mask(s) exported!" }
                                    << span(1, 256) << 256;
    // The limit is on the number of items, not on the highest number: 2..256 is 255 masks and
    // passes although it ends at 256.
    QTest::newRow("255 masks") << false << true << 2 << 256 << -2 << QStringList { "255 mask(s) exported!" }
                               << span(2, 256) << 256;
    // Without a file name nothing happens at all: no box, no file, and not even the question that
    // 3072 scenes would raise.
    QTest::newRow("no file name") << true << false << 1 << 3072 << -2 << QStringList {} << QList<int> {} << 3072;
}

void TestValueSheets::exportChecks()
{
    QFETCH(bool, scenes);
    QFETCH(bool, named);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, answer);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, written);
    QFETCH(int, shownTo);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.dmx"));
    ScenePage p(scenes);
    fillItems(*p.model, p.kind(), 3);
    ascene_mask_editor* e = p.editor.get();
    // The mode comes before the path, since a click on a radio button forgets the chosen file and
    // disables the action.
    e->exportRadio->click();
    QCOMPARE(e->migrateButton->text(), QStringLiteral("Export"));
    QVERIFY(!e->relocateTo->isEnabled());
    e->impExpFileEdit->setText(named ? path : QString());
    e->impExpChooseButton->click();
    // An export's file need not exist yet.
    QCOMPARE(e->migrateButton->isEnabled(), named);
    e->impExpFrom->setValue(from);
    e->impExpTo->setValue(to);
    if (answer != -2)
        p.prompts.answers << answer;
    // An export must not alter the configuration, whatever the answer, so the image is compared
    // again at the end.
    const QByteArray image = imageOf(*p.model);
    // The slot itself: with no file name the button is disabled anyway.
    e->migrate();

    QCOMPARE(p.prompts.texts(), texts);
    // The question has to come first, ahead of the message about the result.
    if (answer != -2) {
        QCOMPARE(p.prompts.shown[0].kind, QStringLiteral("question"));
        QCOMPARE(p.prompts.shown[0].buttons, (QStringList { "Yes!", "Repair", "Cancel" }));
        QCOMPARE(p.prompts.shown[0].title, scenes ? QStringLiteral("Export scenes:") : QStringLiteral("Export masks:"));
    }
    // A refused or cancelled export must not leave even an empty file behind.
    QCOMPARE(QFile::exists(path), !written.isEmpty());
    if (!written.isEmpty())
        QCOMPARE(sheetNumbers(path, scenes), written);
    QCOMPARE(e->impExpTo->value(), shownTo);
    QVERIFY(imageOf(*p.model) == image);
}

// "Yes!" writes all 3072 scenes; the sheet reads back whole into another
// configuration.
void TestValueSheets::exportAllAndBack()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.dmx"));
    QByteArray exported;
    QStringList descs;
    {
        // The inner block ends the life of the exporting page; just the copied levels and texts
        // remain for comparing with the second configuration.
        ScenePage p(true);
        fillItems(*p.model, p.kind(), 11);
        p.editor->exportRadio->click();
        choose(p, path);
        // 3072 scenes are over 255, so the export asks first; 0 is "Yes!".
        p.prompts.answers << 0;
        p.editor->migrateButton->click();
        QCOMPARE(p.prompts.texts().last(), QStringLiteral("3072 scene(s) exported!"));
        // The slice covers the levels of all scenes, 512 bytes for each of 3072, and leaves the
        // times out. Texts are kept separately, and one time is checked at the end.
        exported = imageOf(*p.model).mid(int(img::sceneLevels), 3072 * 512);
        descs = QStringList(p.model->sceneDesc.begin(), p.model->sceneDesc.end());
    }
    ScenePage q(true);
    choose(q, path);
    QCOMPARE(q.editor->sheetRecordCount(), 3072);
    q.editor->migrateButton->click();
    // A single message: the 255-item question belongs to the export, and a whole sheet gives the
    // import nothing to ask.
    QCOMPARE(q.prompts.texts(), QStringList { "3072 scene(s) imported!" });
    QVERIFY(imageOf(*q.model).mid(int(img::sceneLevels), 3072 * 512) == exported);
    QCOMPARE(QStringList(q.model->sceneDesc.begin(), q.model->sceneDesc.end()), descs);
    // The last scene is the one most likely to be lost by an error at the end: index 3071 with
    // salt 11 gives 20000 + 3071 + 11 = 23082.
    QCOMPARE(get16(q.model->confData, img::sceneRec(3071) + img::recFall), u16(20000 + 3071 + 11));
}

// A file that cannot be made says so, and no success is claimed.
void TestValueSheets::exportCannotOpen()
{
    QTemporaryDir dir;
    // The parent directories do not exist, so opening must fail whatever rights the user running
    // the tests has.
    const QString missingDir = dir.filePath(QStringLiteral("no/such/dir/out.dmx"));
    ScenePage p(true);
    p.editor->exportRadio->click();
    choose(p, missingDir);
    // Ten scenes stay below the 255-item question, so the error is the one box expected.
    p.editor->impExpTo->setValue(10);
    p.editor->migrateButton->click();
    QCOMPARE(p.prompts.count("critical"), 1);
    QCOMPARE(p.prompts.texts(), QStringList { QStringLiteral("Cannot open file %1 to write!").arg(missingDir) });
}

void TestValueSheets::chooseFailures_data()
{
    // The dash is needed because empty bytes are a case of their own: a file that exists with
    // nothing in it.
    QTest::addColumn<QByteArray>("bytes"); // "-": no file
    QTest::addColumn<QString>("text"); // start of the message
    QTest::newRow("missing") << QByteArray("-") << "Cannot open file ";
    QTest::newRow("empty") << QByteArray() << "Invalid DMX sheet!";
    QTest::newRow("header without line end") << QByteArray("Talvera DMX sheet") << "Invalid DMX sheet!";
    // The header is accepted but no item follows, which gives a message different from that of a
    // file without a valid header.
    QTest::newRow("header only") << QByteArray("YVO DMX sheet\n\n\n") << "No valid scenes found!";
    // Items named and nothing given for them: nothing to import.
    QTest::newRow("numbers only") << QByteArray("YVO DMX sheet\nscene;1;2\n")
                                  << "No valid scenes found!\nThe sheet gives no level, time or description for any "
                                     "item.";
    // Quoted cells with empty ones behind them: the "scene" row is there but gives no numbers, so
    // it names no item.
    QTest::newRow("padding only") << QByteArray("\"YVO DMX sheet\";;;\n\"scene\";;;\n\"C1\";;;\n")
                                  << "No valid scenes found!";
}

// Each refusal is a critical box titled for the import; the button stays
// disabled and the configuration as it was, records read earlier included.
void TestValueSheets::chooseFailures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.dmx"));
    // A good sheet is read first, so the refusal also has to drop records that are already loaded
    // and ready to import.
    writeSheet(good, true, 1, 3, 5);
    const QString bad = dir.filePath(QStringLiteral("bad.dmx"));
    if (bytes != "-")
        writeFile(bad, bytes);
    ScenePage p(true);
    fillItems(*p.model, p.kind(), 0);
    choose(p, good);
    QVERIFY(p.editor->migrateButton->isEnabled());
    const QByteArray image = imageOf(*p.model);
    const QString desc = p.model->sceneDesc[0];
    // Cleared so that the counts below concern the bad sheet alone.
    p.prompts.clear();

    choose(p, bad);
    QCOMPARE(p.prompts.count("critical"), 1);
    QCOMPARE(p.prompts.titles(), QStringList { "Import scenes:" });
    // Just the start is compared, because the text for a missing file goes on after these words.
    QVERIFY2(p.prompts.texts()[0].startsWith(text), qPrintable(p.prompts.texts()[0]));
    QVERIFY(!p.editor->migrateButton->isEnabled());
    QVERIFY(imageOf(*p.model) == image);
    QCOMPARE(p.model->sceneDesc[0], desc);
}

void TestValueSheets::cutShort_data()
{
    QTest::addColumn<bool>("scenes");
    // In a scene sheet five lines come before C1: the header, the numbers and three times. 300
    // whole lines therefore end with C295, and 296-512 are missing. A mask sheet has no durations,
    // so four lines come before C1.
    QTest::addColumn<int>("lines"); // whole lines kept
    QTest::addColumn<int>("extra"); // bytes of the next line kept
    QTest::addColumn<QString>("missing");
    // A QVariant lets one column hold either a button number or the name of a key.
    QTest::addColumn<QVariant>("answer"); // button, or the key pressed
    QTest::addColumn<bool>("imported");
    const QString scenesMissing = QStringLiteral("items 1-3: channels 296-512 and descriptions missing");
    QTest::newRow("at a line, import") << true << 300 << 0 << scenesMissing << QVariant(0) << true;
    QTest::newRow("at a line, cancel") << true << 300 << 0 << scenesMissing << QVariant(1) << false;
    QTest::newRow("at a line, Enter") << true << 300 << 0 << scenesMissing << QVariant("Enter") << false;
    QTest::newRow("at a line, Escape") << true << 300 << 0 << scenesMissing << QVariant("Escape") << false;
    // "C400;<level>;<lev": the third level may be any prefix of itself.
    QTest::newRow("inside a value, import") << true << 404 << 11 << QString() << QVariant(0) << true;
    QTest::newRow("masks inside a value, cancel") << false << 403 << 11 << QString() << QVariant("Escape") << false;
    // 4 + 512 = 516 lines take in all levels, and the 15 bytes after them hold the first
    // description and its separator, so items 2 and 3 are left without a text.
    QTest::newRow("masks inside the descriptions, import")
        << false << 516 << 15 << QStringLiteral("items 2-3: descriptions missing") << QVariant(0) << true;
}

// A sheet cut short at a line or inside a value: before anything is written
// the user hears what each item lacks and picks between importing what is
// there (the rest of each item stays) and leaving everything as it was.
void TestValueSheets::cutShort()
{
    QFETCH(bool, scenes);
    QFETCH(int, lines);
    QFETCH(int, extra);
    QFETCH(QString, missing);
    QFETCH(QVariant, answer);
    QFETCH(bool, imported);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.csv"));
    writeSheet(path, scenes, 1, 3, 37);
    QFile whole(path);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray all = whole.readAll();
    whole.close();
    qsizetype cut = 0;
    // Each pass moves to the start of the next line, so after the loop `cut` is the offset of the
    // first line that is not kept whole. The sheet must have at least that many lines, because a
    // failed search would start over at 0.
    for (int i = 0; i < lines; ++i)
        cut = all.indexOf('\n', cut) + 1;
    writeFile(path, all.left(cut + extra));

    ScenePage p(scenes);
    fillItems(*p.model, p.kind(), 0);
    zr733_controller_class source;
    fillItems(source, p.kind(), 37);
    choose(p, path);
    ascene_mask_editor* e = p.editor.get();
    // Choosing a cut sheet raises no complaint; the question waits until the user asks for the
    // import.
    QVERIFY(p.prompts.shown.isEmpty());
    QVERIFY(e->migrateButton->isEnabled());
    const QList<Item> before = { itemOf(*p.model, p.kind(), 0), itemOf(*p.model, p.kind(), 1),
        itemOf(*p.model, p.kind(), 2) };
    const QByteArray image = imageOf(*p.model);

    p.prompts.answers << answer;
    QTest::mouseClick(e->migrateButton, Qt::LeftButton);
    QVERIFY(!p.prompts.shown.isEmpty());
    // The reference holds as long as no further box is recorded, and none is before its last use
    // below.
    const FakePrompt::Shown& question = p.prompts.shown[0];
    const QString title = scenes ? QStringLiteral("Import scenes:") : QStringLiteral("Import masks:");
    QCOMPARE(question.title, title);
    QCOMPARE(question.buttons, (QStringList { "Import what is there", "Cancel" }));
    // Enter and Escape both lead to Cancel, so importing an incomplete sheet takes a deliberate
    // choice of the other button.
    QCOMPARE(question.defaultButton, 1);
    QCOMPARE(question.escapeButton, 1);
    if (missing.isEmpty()) {
        // Items whose level of the cut row is whole lack the channels after
        // it; the item whose level was cut lacks that channel too.
        const QByteArray lastLine = all.left(cut + extra).mid(cut);
        // The key is read from the cut row itself: "C400;..." gives 400. The item whose level was
        // cut must then be listed with 400-512, and those with a whole level with 401-512.
        const int channel = lastLine.mid(1, lastLine.indexOf(';') - 1).toInt();
        QVERIFY2(question.text.contains(QStringLiteral("channels %1-512 and descriptions missing").arg(channel)),
            qPrintable(question.text));
        QVERIFY2(question.text.contains(QStringLiteral("channels %1-512 and descriptions missing").arg(channel + 1)),
            qPrintable(question.text));
    } else {
        // The line breaks on both sides make sure the list has exactly this line, with nothing
        // added before or after it.
        QVERIFY2(question.text.contains(QLatin1Char('\n') + missing + QLatin1Char('\n')), qPrintable(question.text));
    }

    if (!imported) {
        QCOMPARE(p.prompts.shown.size(), 1);
        QVERIFY(imageOf(*p.model) == image);
        // The image does not cover scene descriptions, so the texts are compared separately.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(p.kind().description(p.model, i), before[i].desc);
        return;
    }
    QCOMPARE(p.prompts.texts().last(),
        scenes ? QStringLiteral("3 scene(s) imported!") : QStringLiteral("3 mask(s) imported!"));
    // Each item holds the sheet's levels where the sheet gave them and its
    // own elsewhere; a description the sheet lost stays.
    dmx_sheet_reader reader(scenes ? DmxSheetKind::Scenes : DmxSheetKind::Masks);
    // The cut file is read once more to learn which levels it really gives, so the expectation
    // holds wherever inside the value the cut fell.
    QCOMPARE(reader.read(path), dmx_sheet_reader::Result::Read);
    for (const dmx_sheet_rec& r : reader.records()) {
        const int i = r.number - 1;
        const Item sheet = itemOf(source, p.kind(), i);
        const Item now = itemOf(*p.model, p.kind(), i);
        for (int ch = 0; ch < img::channelCount; ++ch)
            QCOMPARE(now.levels[ch], (r.levelsGiven.test(size_t(ch)) ? sheet : before[i]).levels[ch]);
        // Without this check a reader that reported no levels at all would make the loop above
        // compare old values with old ones and pass.
        QVERIFY(r.levelsGiven.test(0));
        // Rise and fall times stand before the levels in the sheet, so none of these cuts reaches
        // them.
        QCOMPARE(now.rise, sheet.rise);
        QCOMPARE(now.fall, sheet.fall);
        QCOMPARE(now.desc, (r.descGiven ? sheet : before[i]).desc);
    }
}

void TestValueSheets::partialSheet_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("first"); // items of the sheet
    QTest::addColumn<int>("last");
    // The patterns are anchored at both ends; otherwise C1 would also keep C10 and C100, and
    // `C[1-8]` would not mean eight rows.
    QTest::addColumn<QString>("rows"); // keys of the rows kept after the header
    QTest::addColumn<QString>("missing"); // the question's list; empty: no question
    QTest::addColumn<int>("answer");
    const QString all = QStringLiteral("^(scene|mask|RiseTime|LastTime|FallTime|C\\d+|desc)$");
    const QString noDurations = QStringLiteral("^(scene|RiseTime|FallTime|C\\d+|desc)$");
    const QString firstLevels = QStringLiteral("^(scene|mask|C[1-8])$");
    const QString noLevels = QStringLiteral("^(scene|mask|RiseTime|desc)$");
    QTest::newRow("scenes without durations, import")
        << true << 1 << 3 << noDurations << "items 1-3: durations missing" << 0;
    QTest::newRow("scenes with C1-C8 only, import")
        << true << 1 << 3 << firstLevels
        << "items 1-3: channels 9-512, rise times, durations, fall times and descriptions missing" << 0;
    QTest::newRow("scenes with C1-C8 only, cancel")
        << true << 1 << 3 << firstLevels
        << "items 1-3: channels 9-512, rise times, durations, fall times and descriptions missing" << 1;
    // A mask sheet has no durations: a whole one asks nothing, and the
    // masks keep theirs.
    QTest::newRow("masks whole") << false << 1 << 3 << all << QString() << 0;
    // The same rows as for the scenes above, but the list leaves out durations, which a mask sheet
    // is not expected to have.
    QTest::newRow("masks with C1-C8 only, import")
        << false << 1 << 3 << firstLevels
        << "items 1-3: channels 9-512, rise times, fall times and descriptions missing" << 0;
    // A sheet of one item that does not start at 1: the message uses the singular and the sheet's
    // own number.
    QTest::newRow("scene 3 without levels, import")
        << true << 3 << 3 << noLevels << "item 3: channels 1-512, durations and fall times missing" << 0;
    QTest::newRow("scene 3 without levels, cancel")
        << true << 3 << 3 << noLevels << "item 3: channels 1-512, durations and fall times missing" << 1;
    QTest::newRow("masks without levels, import")
        << false << 2 << 3 << noLevels << "items 2-3: channels 1-512 and fall times missing" << 0;
}

// A sheet that gives only some fields of its items (rows left out in a
// spreadsheet): the import names every field it lacks, and writes only the
// fields it gives; Cancel leaves everything as it was.
void TestValueSheets::partialSheet()
{
    QFETCH(bool, scenes);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QString, rows);
    QFETCH(QString, missing);
    QFETCH(int, answer);
    zr733_controller_class source;
    const scene_mask_kind& k = scenes ? scene_mask_kind::sceneKind() : scene_mask_kind::maskKind();
    fillItems(source, k, 37);
    // The sheet is taken as bytes straight from the writer and cut into lines, so rows can be left
    // out before a file is made.
    const QByteArrayList written
        = dmx_sheet_writer(scenes ? DmxSheetKind::Scenes : DmxSheetKind::Masks, source).sheet(first, last).split('\n');
    const QRegularExpression kept(rows);
    // The header is kept whatever the pattern says, as the reader refuses a file without it.
    QByteArray sheet = written[0] + '\n';
    // Collects the keys of rows really kept. The expected values are built from this set and not
    // from the pattern, so a key that a mask sheet does not have is not expected of it.
    QSet<QString> keys;
    for (qsizetype i = 1; i < written.size(); ++i) {
        const QString key = QString::fromLatin1(written[i].left(written[i].indexOf(';')));
        // Splitting leaves an empty piece after a final line end, which must not become a row.
        if (!written[i].isEmpty() && kept.match(key).hasMatch()) {
            sheet += written[i] + '\n';
            keys << key;
        }
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("partial.csv"));
    writeFile(path, sheet);

    ScenePage p(scenes);
    fillItems(*p.model, p.kind(), 0);
    ascene_mask_editor* e = p.editor.get();
    choose(p, path);
    QVERIFY2(p.prompts.shown.isEmpty(), qPrintable(p.prompts.texts().join(QLatin1Char('|'))));
    QVERIFY(e->migrateButton->isEnabled());
    QCOMPARE(e->impExpFrom->value(), first);
    QCOMPARE(e->impExpTo->value(), last);
    QList<Item> before;
    // Every item of the kind is kept, up to 3072 scenes, to show that those outside the sheet do
    // not change.
    for (int i = 0; i < k.itemCount; ++i)
        before << itemOf(*p.model, k, i);
    const QByteArray image = imageOf(*p.model);

    p.prompts.answers << answer;
    QTest::mouseClick(e->migrateButton, Qt::LeftButton);
    const QString title = scenes ? QStringLiteral("Import scenes:") : QStringLiteral("Import masks:");
    const QString done = scenes ? QStringLiteral("%1 scene(s) imported!") : QStringLiteral("%1 mask(s) imported!");
    // The expected messages in order: the question if something is missing, then the success text,
    // which is appended further down unless the answer was Cancel.
    QStringList told;
    if (!missing.isEmpty()) {
        told << QStringLiteral("The sheet does not hold these items whole:\n%1\n\nImport what it holds? The rest of "
                               "these items stays as it is.")
                    .arg(missing);
        QCOMPARE(p.prompts.shown[0].title, title);
        QCOMPARE(p.prompts.shown[0].buttons, (QStringList { "Import what is there", "Cancel" }));
    }
    if (answer == 1) {
        QCOMPARE(p.prompts.texts(), told);
        QVERIFY(imageOf(*p.model) == image);
        for (int i = 0; i < k.itemCount; ++i)
            QCOMPARE(k.description(p.model, i), before[i].desc);
        return;
    }
    QCOMPARE(p.prompts.texts(), told << done.arg(last - first + 1));
    // The items of the sheet hold what its rows gave, and their own values
    // elsewhere; every other item is as it was.
    for (int i = 0; i < k.itemCount; ++i) {
        Item expected = before[i];
        // Turns the sheet's 1-based numbers into indexes: items 2..3 are i = 1 and i = 2.
        if (i >= first - 1 && i < last) {
            const Item sheetItem = itemOf(source, k, i);
            for (int ch = 0; ch < img::channelCount; ++ch)
                if (keys.contains(QStringLiteral("C%1").arg(ch + 1)))
                    expected.levels[ch] = sheetItem.levels[ch];
            if (keys.contains(QStringLiteral("RiseTime")))
                expected.rise = sheetItem.rise;
            if (keys.contains(QStringLiteral("LastTime")))
                expected.last = sheetItem.last;
            if (keys.contains(QStringLiteral("FallTime")))
                expected.fall = sheetItem.fall;
            if (keys.contains(QStringLiteral("desc")))
                expected.desc = sheetItem.desc;
            // Guards the test itself: if the expected item equalled the old one, an import that
            // did nothing would pass.
            QVERIFY(!(expected == before[i]));
        }
        QVERIFY2(itemOf(*p.model, k, i) == expected, qPrintable(QString::number(i + 1)));
    }
}

// A click on either radio, the checked one included, forgets the sheet and
// disables the action until a file is chosen again.
void TestValueSheets::switchingModes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.dmx"));
    // Scenes 30..40 make 11 records, with relocations from 1 - 30 = -29 to 3072 - 40 = 3032.
    writeSheet(path, true, 30, 40, 1);
    ScenePage p(true);
    ascene_mask_editor* e = p.editor.get();
    choose(p, path);
    QCOMPARE(e->sheetRecordCount(), 11);
    QCOMPARE(e->relocateTo->minimum(), -29);
    // This radio button is already checked, so the click emits clicked but not toggled; a page
    // that listened to toggled alone would keep the sheet.
    e->importRadio->click();
    QVERIFY(e->importRadio->isChecked());
    QCOMPARE(e->sheetRecordCount(), 0);
    QVERIFY(!e->migrateButton->isEnabled());
    // The limits open up to the full set of scenes, while the values the user sees stay at 30 and
    // 40.
    QCOMPARE(e->impExpFrom->minimum(), 1);
    QCOMPARE(e->impExpTo->maximum(), 3072);
    QCOMPARE(e->impExpFrom->value(), 30);
    QCOMPARE(e->impExpTo->value(), 40);
    // The relocation keeps the range of the last sheet.
    QCOMPARE(e->relocateTo->minimum(), -29);
    QCOMPARE(e->relocateTo->maximum(), 3032);

    // The sheet is loaded again so that the switch to export has something to forget.
    choose(p, path);
    e->exportRadio->click();
    QCOMPARE(e->migrateButton->text(), QStringLiteral("Export"));
    QVERIFY(!e->migrateButton->isEnabled());
    QCOMPARE(e->sheetRecordCount(), 0);
    e->importRadio->click();
    QCOMPARE(e->migrateButton->text(), QStringLiteral("Import"));
    // Export mode disables the relocation, so the way back has to enable it again.
    QVERIFY(e->relocateTo->isEnabled());
}

void TestValueSheets::buttonSaysACommand_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::newRow("scenes") << true;
    QTest::newRow("masks") << false;
}

// A language may name the direction (the radio buttons) otherwise than the
// command (the button that carries it out): German "Import" beside
// "Importieren". The button's caption is a message of its own.
void TestValueSheets::buttonSaysACommand()
{
    QFETCH(bool, scenes);
    struct Commands : QTranslator
    {
        // A QTranslator with no file loaded counts as empty, and installTranslator returns false
        // for an empty one, so the override is needed.
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char* comment, int) const override
        {
            const QByteArray page(context);
            // A null string means no translation, so texts outside the two pages fall back to
            // their source text.
            if (page != "ascene_settings_widget" && page != "amask_settings_widget")
                return QString();
            // The comment pointer is null for messages without one, so it is tested before it is
            // compared. It is what tells the button's "Import" from the radio button's.
            const bool button = comment && QByteArray(comment) == "button";
            if (QByteArray(source) == "Import")
                return button ? QStringLiteral("Importieren") : QStringLiteral("Import");
            if (QByteArray(source) == "Export")
                return button ? QStringLiteral("Exportieren") : QStringLiteral("Export");
            return QString();
        }
    } german;
    QVERIFY(QCoreApplication::installTranslator(&german));
    // A failed QCOMPARE returns early, so the removal is left to a guard. Declared after `german`,
    // it runs before the translator is destroyed and no dangling pointer stays with the
    // application.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&german); });
    // The page is built after the translator is installed, so its first captions already go
    // through it.
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();
    QCOMPARE(e->importRadio->text(), QStringLiteral("Import"));
    QCOMPARE(e->exportRadio->text(), QStringLiteral("Export"));
    QCOMPARE(e->migrateButton->text(), QStringLiteral("Importieren"));
    e->exportRadio->click();
    // Changing the mode sets the caption anew, and that path has to ask for the button's own
    // message as well.
    QCOMPARE(e->migrateButton->text(), QStringLiteral("Exportieren"));
    e->importRadio->click();
    QCOMPARE(e->migrateButton->text(), QStringLiteral("Importieren"));
}

void TestValueSheets::browse_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("scenes, import") << true << false << "open"
                                    << "Choose DMX value sheet";
    QTest::newRow("scenes, export") << true << true << "save"
                                    << "Choose file to save scenes";
    QTest::newRow("masks, import") << false << false << "open"
                                   << "Choose masks' value sheet";
    QTest::newRow("masks, export") << false << true << "save"
                                   << "Choose file to save masks";
}

void TestValueSheets::browse()
{
    QFETCH(bool, scenes);
    QFETCH(bool, exporting);
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("b.dmx"));
    // The sheet has to exist for the import rows, where accepting the dialog reads it.
    writeSheet(path, scenes, 1, 2, 0);
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();
    if (exporting)
        e->exportRadio->click();
    // An empty path is what a cancelled file dialog returns.
    p.prompts.answers << QString();
    e->impExpBrowseButton->click();
    QCOMPARE(p.prompts.shown.size(), 1);
    QCOMPARE(p.prompts.shown[0].kind, kind);
    QCOMPARE(p.prompts.shown[0].title, title);
    QCOMPARE(p.prompts.shown[0].text, QStringLiteral("./")); // the start directory
    QCOMPARE(p.prompts.filters, QStringList { "YVO DMX Sheets (*.dmx;*.csv);;All files (*)" });
    // Cancelling leaves the page as if the dialog had not been opened: no path and no action to
    // carry out.
    QVERIFY(e->impExpFileEdit->text().isEmpty());
    QVERIFY(!e->migrateButton->isEnabled());

    p.prompts.clear();
    p.prompts.answers << path;
    e->impExpBrowseButton->click();
    QCOMPARE(p.prompts.shown.size(), 1);
    // An accepted path is taken up at once, without a click on the choose button.
    QCOMPARE(e->impExpFileEdit->text(), path);
    QVERIFY(e->migrateButton->isEnabled());
    // An import has already read both items of the sheet, while an export just notes the path and
    // reads nothing, even though the file exists.
    QCOMPARE(e->sheetRecordCount(), exporting ? 0 : 2);
}

// The editors are widgets, so the macro's main has to set up a full QApplication. The moc output
// is included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(TestValueSheets)
#include "tst_value_sheets.moc"
