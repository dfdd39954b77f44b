// Shows written by other writers of the format. A text part with a fault in
// one group, in one description, or cut short loads its image with a report
// and keeps what read cleanly; descriptions in an 8-bit code page or in
// UTF-8 keep every letter through an open, a save and a second open.

#include "model/config_file_oldstyle.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/virtual_pacer.h"
#include "visual/project/v_project.h"
#include "xml/text_decoding.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Makes `c` and `p` the run's configuration and visual project.
struct RunGuard
{
    RunGuard(zr733_controller_class* c, v_project* p)
    {
        zr733_controller = c;
        vis_project = p;
    }
    ~RunGuard()
    {
        zr733_controller = nullptr;
        vis_project = nullptr;
    }
};

// A cleared image with a few bytes no cleared image holds.
QByteArray foreignImage()
{
    QByteArray image(int(img::imageSize), '\0');
    u8* d = reinterpret_cast<u8*>(image.data());
    writeFullClearImage(d);
    put16(d, img::startupDelay, 4321);
    for (u32 i = 0; i < 512; ++i)
        d[img::sceneLevels + i] = u8(i * 7);
    return image;
}

// This test's own writer of the current format: a short header of its
// own, the record, zlib's stream by way of qCompress, the text part as
// given (bytes in whatever encoding the row chose).
QByteArray currentFile(const QByteArray& image, const QByteArray& text)
{
    QByteArray out = "Zr733v3CFG\r\nWritten elsewhere.\r\n";
    out += QByteArray(int(63 - out.size()), '\x1A');
    out += '\0';
    const QByteArray packed = qCompress(image, 9);
    const qsizetype recordAt = out.size();
    out += QByteArray(16, '\0') + packed;
    out += QByteArray(int((16 - out.size() % 16) % 16), '\0');
    uchar* r = reinterpret_cast<uchar*>(out.data()) + recordAt;
    qToLittleEndian<quint16>(quint16(recordAt + 16), r);
    qToLittleEndian<quint16>(qChecksum(packed, Qt::ChecksumIso3309), r + 2);
    qToLittleEndian<quint32>(quint32(packed.size()), r + 4);
    qToLittleEndian<quint32>(quint32(out.size()), r + 8);
    return out + text;
}

// The old style by the same hand: header, the compressed block, and the
// checksum over both.
QByteArray oldStyleFile(const QByteArray& block)
{
    QByteArray out = "Zr733v2CFG\r\nWritten elsewhere.\r\n";
    out += '\0';
    out += qCompress(block, 9);
    const quint16 sum = qChecksum(out, Qt::ChecksumIso3309);
    out += char(sum & 0xFF);
    out += char(sum >> 8);
    return out;
}

// A text part as an independent writer makes it. SCENE1 and GROUP stand
// for the bytes a row puts there; group names are written unescaped.
const char* const textTemplate = R"(
<project>
<contents>Light visualisation project description</contents>
<date>01.02.2026 10:00.00</date>
<release>0.0.0.1</release>
<target>Zr733</target>
<descriptions>
<scenes>
<scene nr="1">SCENE1</scene>
<scene nr="2">Blue wash</scene>
<scene nr="3">Back light</scene>
</scenes>
<masks>
<mask nr="4">Mirror ball</mask>
</masks>
<events>
<dmxin>
<chnl nr="3" mode="off">Door shut</chnl>
</dmxin>
</events>
</descriptions>
<settings>
</settings>
<field>
<image></image>
<outline></outline>
<width>2000</width>
<height>1000</height>
</field>
<library>
 <item nr="10">
  <provider>Acme</provider>
  <model>Spot</model>
 </item>
</library>
<devices>
 <device nr="1">
  <geometry>
   <x>10</x>
   <y>20</y>
  </geometry>
  <dmx>1</dmx>
  <library>10</library>
 </device>
 <device nr="2">
  <geometry>
   <x>40</x>
   <y>20</y>
  </geometry>
  <dmx>9</dmx>
  <library>10</library>
 </device>
</devices>
 <groups>
  <group name="default">
   <dev nr="1"></dev>
  </group>
  <group name="GROUP">
   <dev nr="2"></dev>
  </group>
  <group name="Stage <left> "A"">
   <dev nr="1"></dev>
   <dev nr="2"></dev>
  </group>
  <group name="Rear">
   <dev nr="2"></dev>
  </group>
 </groups>
</project>
)";

QByteArray textPart(const QByteArray& scene1 = "Front wash", const QByteArray& group = "Front")
{
    QByteArray t(textTemplate);
    t.replace("SCENE1", scene1);
    t.replace("GROUP", group);
    return t;
}

QStringList groupNames(const v_project& p)
{
    QStringList names;
    for (const efGroup* g : p.groups)
        names << g->name;
    return names;
}

} // namespace

class TestConfigFileForeign : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void faultyTextParts_data();
    void faultyTextParts();
    void eightBitTexts_data();
    void eightBitTexts();
    void oldStyleEightBitFields();

private:
    // Opens `path` into a fresh run, checks what the user was told, saves
    // it and opens the save again: every description and group name must
    // come back as the first open gave them.
    void openSaveOpen(
        const QString& path, const QStringList& toldBefore, QStringList* descriptions, QStringList* groups);

    FakePrompt* fake = nullptr;
    VirtualPacer* clock = nullptr;
    QTemporaryDir* dir = nullptr;
    QString previousDir;
};

void TestConfigFileForeign::initTestCase()
{
    fake = new FakePrompt;
    clock = new VirtualPacer;
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // The error report goes to the working directory.
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir->path());
}

void TestConfigFileForeign::init()
{
    fake->clear();
    setTextLanguage(u"pl");
}

void TestConfigFileForeign::cleanupTestCase()
{
    setTextLanguage(u"pl");
    QDir::setCurrent(previousDir);
    delete dir;
    delete clock;
    delete fake;
}

void TestConfigFileForeign::openSaveOpen(
    const QString& path, const QStringList& toldBefore, QStringList* descriptions, QStringList* groups)
{
    const QString saved = dir->filePath("saved.cfg733");
    {
        v_project project;
        zr733_controller_class c;
        RunGuard run(&c, &project);
        QFile::remove("xml_report.log");
        QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
        QCOMPARE(fake->texts(), toldBefore + QStringList { "Data read from file\n    successful!" });
        QCOMPARE(QFile::exists("xml_report.log"), !toldBefore.isEmpty());
        if (!toldBefore.isEmpty())
            QVERIFY(readAll("xml_report.log").contains("@error"));
        QVERIFY(imageOf(c) == foreignImage());
        *descriptions = c.allDescriptions();
        *groups = groupNames(project);
        fake->clear();
        QVERIFY(c.write_confDataToFile(saved, false));
    }
    // The second open reads the program's own save: no fault, same texts.
    v_project project;
    zr733_controller_class again;
    RunGuard run(&again, &project);
    fake->clear();
    QCOMPARE(again.read_confDataFromFile(saved), ConfigReadResult::Loaded);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
    QCOMPARE(again.allDescriptions(), *descriptions);
    QCOMPARE(groupNames(project), *groups);
}

void TestConfigFileForeign::faultyTextParts_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("scenes");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<int>("fixtures");

    const QStringList allScenes = { "Front wash", "Blue wash", "Back light" };
    const QStringList allGroups = { "Front", "Stage <left> \"A\"", "Rear" };
    const QByteArray sound = textPart();

    // The format's first writer left group names unescaped: read back as
    // names where the line is one opening tag and nothing else.
    QTest::newRow("no fault, group names unescaped") << sound << allScenes << "Mirror ball"
                                                     << "Door shut" << allGroups << 2;

    QByteArray t = sound;
    t.replace("  <group name=\"Rear\">\n   <dev nr=\"2\"></dev>", "  <group name=\"Rear\">\n   <dev nr=\"2\"></dve>");
    QTest::newRow("fault inside one group") << t << allScenes << "Mirror ball"
                                            << "Door shut" << QStringList { "Front", "Stage <left> \"A\"" } << 2;

    t = sound;
    t.replace("<scene nr=\"2\">Blue wash</scene>", "<scene nr=\"2\">Blue wash</scen>");
    QTest::newRow("misspelt closing tag in one description")
        << t << QStringList { "Front wash", "", "Back light" } << "Mirror ball"
        << "Door shut" << allGroups << 2;

    // A description opening like a tag nests what follows it; the items
    // nested that way still read.
    t = sound;
    t.replace("<scene nr=\"2\">Blue wash</scene>", "<scene nr=\"2\"><<< back</scene>");
    QTest::newRow("description opening like a tag")
        << t << QStringList { "Front wash", "", "Back light" } << "Mirror ball"
        << "Door shut" << allGroups << 2;

    // A file cut inside its text part: what was read before the cut stays.
    t = sound.left(sound.indexOf("<mask nr=\"4\">") + 16);
    QTest::newRow("cut short") << t << allScenes << ""
                               << "" << QStringList() << 0;
    // Cut inside a letter of a UTF-8 show: still UTF-8, not 8-bit text.
    t = textPart("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87");
    t.replace("Mirror ball",
        "\xC5\x81\xC3\xB3"
        "d\xC5\xBA");
    t = t.left(t.indexOf("<mask nr=\"4\">") + 14);
    QTest::newRow("cut short inside a UTF-8 letter")
        << t << QStringList { QString::fromUtf8("Zażółć"), "Blue wash", "Back light" } << ""
        << "" << QStringList() << 0;
    t = sound.left(sound.indexOf("  <group name=\"Rear\">"));
    QTest::newRow("cut short in the groups") << t << allScenes << "Mirror ball"
                                             << "Door shut" << QStringList { "Front", "Stage <left> \"A\"" } << 2;

    // Faults of an independent writer: the faulty description is left out
    // and told, the one after it is not swallowed.
    const QStringList withoutSecond = { "Front wash", "", "Back light" };
    t = sound;
    t.replace("<scene nr=\"2\">Blue wash</scene>", "<scene nr=\"2\">Blue wash");
    QTest::newRow("description without its closing tag")
        << t << withoutSecond << "Mirror ball" << "Door shut" << allGroups << 2;
    t = sound;
    t.replace("<scene nr=\"2\">", "<scene nr=2>");
    QTest::newRow("number without quotes") << t << withoutSecond << "Mirror ball" << "Door shut" << allGroups << 2;
    t = sound;
    t.replace("<scene nr=\"2\">", "<scene nr=2\">");
    QTest::newRow("number with one quote") << t << withoutSecond << "Mirror ball" << "Door shut" << allGroups << 2;
    // Random bytes where the text part belongs: nothing of it is used.
    QRandomGenerator rng(67);
    t.clear();
    while (t.size() < 4000) {
        const char c = char(rng.bounded(256));
        if (t.isEmpty() && (c == '<' || QChar::isSpace(uchar(c)) || c == 0))
            continue;
        t += c;
    }
    QTest::newRow("random bytes") << t << QStringList { "", "", "" } << "" << "" << QStringList() << 0;
}

void TestConfigFileForeign::faultyTextParts()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, scenes);
    QFETCH(QString, mask);
    QFETCH(QString, event);
    QFETCH(QStringList, groups);
    QFETCH(int, fixtures);

    const QString path = dir->filePath("foreign.cfg733");
    const QByteArray file = currentFile(foreignImage(), text);
    writeAll(path, file);
    const bool sound = text.endsWith("</project>\n") && !text.contains("</dve>") && !text.contains("</scen>")
        && !text.contains("<<<") && !text.contains("Blue wash\n") && !text.contains("nr=2");
    const QStringList report = sound
        ? QStringList()
        : QStringList { "Errors parsing file\n\"" + path + "\" occured!\nRefer to \"xml_report.log\"." };

    v_project project;
    zr733_controller_class c;
    RunGuard run(&c, &project);
    c.sceneDesc[100] = "unsaved";
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(fake->texts(), report + QStringList { "Data read from file\n    successful!" });
    QVERIFY(imageOf(c) == foreignImage());
    QCOMPARE((QStringList { c.sceneDesc[0], c.sceneDesc[1], c.sceneDesc[2] }), scenes);
    QVERIFY(c.sceneDesc[100].isEmpty());
    QCOMPARE(c.maskDesc[3], mask);
    QCOMPARE(c.eventDesc[evDmxIn + 5], event);
    QCOMPARE(groupNames(project), groups);
    QCOMPARE(project.fixtures.size(), fixtures);
    QVERIFY(readAll(path) == file);

    fake->clear();
    QStringList descriptions, names;
    openSaveOpen(path, report, &descriptions, &names);
    QCOMPARE(names, groups);
}

void TestConfigFileForeign::eightBitTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("encoded");
    QTest::addColumn<QString>("letters");
    QTest::newRow("Windows-1250, Polish")
        << "pl" << QByteArray("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xAF") << QString::fromUtf8("ąćęłńóśźż ĄŻ");
    QTest::newRow("Windows-1252, English")
        << "en" << QByteArray("Caf\xE9 M\xFCller") << QString::fromUtf8("Café Müller");
    QTest::newRow("Windows-1252, German") << "de" << QByteArray("Gr\xFC\xDF Gott") << QString::fromUtf8("Grüß Gott");
    QTest::newRow("Windows-1251, Russian")
        << "ru" << QByteArray("\xD1\xF6\xE5\xED\xE0 1") << QString::fromUtf8("Сцена 1");
    // Valid UTF-8 is UTF-8 whatever the language.
    QTest::newRow("UTF-8 under Polish") << "pl" << QByteArray("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 \xE2\x82\xAC")
                                        << QString::fromUtf8("Zażółć €");
    QTest::newRow("UTF-8 under Russian") << "ru" << QByteArray("Caf\xC3\xA9") << QString::fromUtf8("Café");
}

void TestConfigFileForeign::eightBitTexts()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, encoded);
    QFETCH(QString, letters);
    setTextLanguage(language);
    const QString path = dir->filePath("letters.cfg733");
    writeAll(path, currentFile(foreignImage(), textPart(encoded, encoded)));

    QStringList descriptions, groups;
    openSaveOpen(path, QStringList(), &descriptions, &groups);
    QCOMPARE(descriptions.first(), letters);
    QCOMPARE(groups.first(), letters);
}

void TestConfigFileForeign::oldStyleEightBitFields()
{
    // Field by field: a Polish show whose program field was written in
    // UTF-8 keeps both.
    setTextLanguage(u"pl");
    QByteArray block = foreignImage();
    const auto field = [](const QByteArray& text) { return text + QByteArray(int(100 - text.size()), '\0'); };
    block += field("Sala \xB3\xF3\xBF");
    block += QByteArray(3071 * 100, '\0');
    block += field("Pr\xC3\xB3"
                   "ba");
    block += QByteArray(511 * 100, '\0');
    block += QByteArray(5 * 100, '\0')
        + field("Wej\x9C"
                "cie")
        + QByteArray(122 * 100, '\0');
    block += QByteArray(255 * 100, '\0') + field(QByteArray(90, 'x') + "\xB3\xB3\xB3");
    QCOMPARE(block.size(), qsizetype(cfgfile::oldBlockFull));
    const QString path = dir->filePath("old.cfg");
    writeAll(path, oldStyleFile(block));

    QStringList descriptions, groups;
    openSaveOpen(path, QStringList(), &descriptions, &groups);
    zr733_controller_class c;
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(c.sceneDesc[0], QString::fromUtf8("Sala łóż"));
    QCOMPARE(c.programDesc[0], QString::fromUtf8("Próba"));
    QCOMPARE(c.eventDesc[evSequence + 5], QString::fromUtf8("Wejście"));
    QCOMPARE(c.maskDesc[255], QString(90, u'x') + QString::fromUtf8("łłł"));
    QCOMPARE(descriptions, c.allDescriptions());

    // Saved in the old style again (in the system's encoding) and read
    // back: the letters stay.
    fake->answers << int(QMessageBox::Yes);
    const QString again = dir->filePath("again.cfg");
    QVERIFY(c.write_confDataToFile(again, true));
    zr733_controller_class back;
    QCOMPARE(back.read_confDataFromFile(again), ConfigReadResult::Loaded);
    QCOMPARE(back.sceneDesc[0], c.sceneDesc[0]);
    QCOMPARE(back.programDesc[0], c.programDesc[0]);
    QCOMPARE(back.eventDesc[evSequence + 5], c.eventDesc[evSequence + 5]);
}

QTEST_MAIN(TestConfigFileForeign)
#include "tst_config_file_foreign.moc"
