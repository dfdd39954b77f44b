// The text part of configuration files: every description kind written as
// its items and read back, hostile items passed over, a broken part loading
// the image with a report, and the settings, field and visual project
// handed to the run (never by a temporary object).

#include "model/config_file_format.h"
#include "model/config_file_header.h"
#include "model/config_text_reader.h"
#include "model/config_text_writer.h"
#include "model/zr733_controller_class.h"
#include "seams/run_hooks.h"
#include "tests/support/fake_prompt.h"
#include "tests/support/file_bytes.h"
#include "tests/support/virtual_pacer.h"
#include "tests/visual/project_text.h"
#include "xml/xml_node.h"

#include <QDir>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// What the model did to the main window, in order.
class RecordingHooks : public RunHooks
{
public:
    // Registers itself for exactly its own lifetime, so a test only has to declare one as a local.
    // The destructor clears the hook instead of restoring an earlier one, so a second recorder
    // nested inside the first would leave none installed once it goes.
    RecordingHooks() { setRunHooks(this); }
    ~RecordingHooks() override { setRunHooks(nullptr); }
    void setWindowTitle(const QString& t) override { calls << "title " + t; }
    // Turns the node into one comparable string. A null node gives "field null", and a node of
    // another name gives just that name, as in "field devices". A node named field lists its
    // children too, with attributes in brackets after the value, as in "field field
    // image=a.png[dark=4] width=12000".
    void setProjectField(xml_node* n) override
    {
        QString what = n ? n->name : QStringLiteral("null");
        if (n && n->name == QLatin1String("field"))
            for (const auto& e : n->elements) {
                what += ' ' + e->name + '=' + e->value;
                for (const auto& a : e->attributes)
                    what += '[' + a->name + '=' + a->value + ']';
            }
        calls << "field " + what;
    }
    // The source of the field section when the primary controller writes: what a test puts into
    // the member before saving is what the file must then hold.
    project_field_values projectField() override { return field; }
    void readSettings(xml_node* n) override { calls << "settings " + n->name; }

    // One list for every hook, so the order between titles, fields and settings can be checked as
    // well. The first word of an entry names its hook, and the tests filter on it with patterns
    // such as "^field ".
    QStringList calls;
    project_field_values field;
};

// Makes `p` the run's visual project for the lifetime of the guard.
struct ProjectGuard
{
    // The pointer is overwritten and later set to null, with no memory of an earlier project. A
    // second guard therefore takes over from the first, which fullConfigurationRoundTrip relies
    // on. Declare the guard after the project, so that the pointer is cleared before the project
    // is destroyed.
    explicit ProjectGuard(v_project* p) { vis_project = p; }
    ~ProjectGuard() { vis_project = nullptr; }
};

// Device 2 stands before device 1 here, yet the tests expect the loaded fixtures as "1,2", so the
// list follows the numbers and not the document. The group called default goes to defaultGroup and
// is not counted in groups, which leaves one. The dmx value 11 is expected as firstChannel 10,
// counted from zero.
const char* const stageProject = R"(<project>
 <library>
  <item nr="10">
   <provider>Acme</provider>
   <model>Spot</model>
  </item>
 </library>
 <devices>
  <device nr="2">
   <geometry>
    <x>40</x>
    <y>50</y>
   </geometry>
   <dmx>11</dmx>
   <library>10</library>
  </device>
  <device nr="1">
   <geometry>
    <x>10</x>
    <y>20</y>
   </geometry>
   <dmx>1</dmx>
   <library>10</library>
  </device>
 </devices>
 <groups>
  <group name="default">
   <dev nr="2"></dev>
  </group>
  <group name="Front">
   <dev nr="1"></dev>
   <dev nr="2"></dev>
  </group>
 </groups>
</project>
)";

// Joined into one string so that a single comparison covers both the members and their order, and
// a failure prints the whole list.
QString fixtureNumbers(const QList<lightEffect*>& list)
{
    QStringList parts;
    for (const lightEffect* fx : list)
        parts << QString::number(fx->number);
    return parts.join(u',');
}

QStringList childNames(const xml_node* node)
{
    QStringList names;
    for (const auto& c : node->children)
        names << c->name;
    return names;
}

// Makes a controller the run's primary one. Only then do reads in these tests reach the hooks and
// the visual project; temporaryObjectLeavesRunAlone checks the opposite case. Like ProjectGuard it
// resets to null, so it belongs after the controller it points to.
struct PrimaryGuard
{
    explicit PrimaryGuard(zr733_controller_class* c) { zr733_controller = c; }
    ~PrimaryGuard() { zr733_controller = nullptr; }
};

// A valid fixed part (cleared image) followed by the given text part.
QByteArray fileWithText(const QByteArray& text)
{
    // The image is the state after a full clear, so a test can rebuild the same bytes with
    // writeFullClearImage and compare them with what was loaded.
    QByteArray image(int(img::imageSize), '\0');
    writeFullClearImage(reinterpret_cast<u8*>(image.data()));
    // The text follows the fixed part with nothing in between, which is why callers start theirs
    // with a line break, just as the writer's own text part does.
    return cfgfile::buildFixedPart(reinterpret_cast<const u8*>(image.constData()),
               fileHeader(false, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))))
        + text;
}

// Uses a fixed date so that the result can be compared literally, down to the date line. Without a
// given visual, the writer gets the default values of config_text_visual.
QString textPartOf(const zr733_controller_class& c, const config_text_visual& visual = config_text_visual())
{
    QString text;
    QTextStream out(&text);
    writeConfigText(out, c, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), visual);
    out.flush();
    return text;
}

// Every description of every kind, each naming its array and index.
void fillDescriptions(zr733_controller_class& c)
{
    // The kind and index in each text show up an item that lands in the wrong array or slot, and
    // the angle brackets and ampersand put each one through the escaping. The index counts from
    // zero: "scene 0 ..." is the item with number 1 in the file.
    auto fill = [](QString* a, int n, const QString& kind) {
        for (int i = 0; i < n; ++i)
            a[i] = QStringLiteral("%1 %2 <a> & b > c").arg(kind).arg(i);
    };
    fill(c.sceneDesc.data(), img::sceneCount, "scene");
    fill(c.maskDesc.data(), img::maskCount, "mask");
    fill(c.programDesc.data(), img::programCount, "program");
    fill(c.eventDesc.data(), evCount, "event");
    fill(c.stateDesc.data(), img::stateCount, "state");
    fill(c.inputDesc.data(), img::inputCount, "input");
    fill(c.rcKeyDesc.data(), img::rcKeyCount, "key");
    fill(c.panelDesc.data(), img::panelCount, "panel");
}

// The end of b is not passed, so b must hold at least as many texts as a; both having the same
// type is meant to ensure it. A null and an empty QString count as equal here, unlike in
// descriptionsDiffer.
template <typename A> bool sameTexts(const A& a, const A& b) { return std::equal(a.begin(), a.end(), b.begin()); }

// Where two configurations' descriptions differ (empty: nowhere).
QString descriptionsDiffer(const zr733_controller_class& a, const zr733_controller_class& b)
{
    // The null check is separate because QString's comparison treats null and empty as equal, and
    // this helper must tell an item never set from one set to an empty text. It stops at the first
    // difference and reports it as: scene 1: "before" / "other".
    auto differ = [](const auto& x, const auto& y, const char* what) {
        for (size_t i = 0; i < x.size(); ++i)
            if (x[i] != y[i] || x[i].isNull() != y[i].isNull())
                return QStringLiteral("%1 %2: \"%3\" / \"%4\"").arg(what).arg(i).arg(x[i], y[i]);
        return QString();
    };
    for (const QString& d : { differ(a.sceneDesc, b.sceneDesc, "scene"), differ(a.maskDesc, b.maskDesc, "mask"),
             differ(a.programDesc, b.programDesc, "program"), differ(a.eventDesc, b.eventDesc, "event"),
             differ(a.stateDesc, b.stateDesc, "state"), differ(a.inputDesc, b.inputDesc, "input"),
             differ(a.rcKeyDesc, b.rcKeyDesc, "key"), differ(a.panelDesc, b.panelDesc, "panel") })
        if (!d.isEmpty())
            return d;
    return QString();
}

// Every description that holds text, as "scene 3: text" (item numbers from
// 1, events by their index).
QStringList describedItems(const zr733_controller_class& c)
{
    QStringList out;
    // The parameter first turns an array index into the number shown: with 1, sceneDesc[2] is
    // listed as "scene 3". Events pass 0 because one item number can stand for several events, so
    // only the index is unambiguous.
    auto list = [&](const auto& texts, const char* what, int first) {
        for (size_t i = 0; i < texts.size(); ++i)
            if (!texts[i].isEmpty())
                out << QStringLiteral("%1 %2: %3").arg(QLatin1String(what)).arg(int(i) + first).arg(texts[i]);
    };
    list(c.sceneDesc, "scene", 1);
    list(c.maskDesc, "mask", 1);
    list(c.programDesc, "program", 1);
    list(c.stateDesc, "state", 1);
    list(c.inputDesc, "input", 1);
    list(c.rcKeyDesc, "key", 1);
    list(c.panelDesc, "panel", 1);
    list(c.eventDesc, "event", 0);
    return out;
}

// A text part holding these descriptions, then `after`.
QString project(const QString& descriptions, const QString& after = QStringLiteral("<settings>\n</settings>\n"))
{
    // The after argument lets a row put something behind the descriptions, such as a second
    // descriptions section or a fault, while the start of the project stays well formed.
    return QStringLiteral("\n<project>\n<contents>Light</contents>\n<target>Zr733</target>\n") + descriptions + after
        + QStringLiteral("</project>\n");
}
QString block(const QString& inner) { return "<descriptions>\n" + inner + "</descriptions>\n"; }

} // namespace

// The tests work at three levels. Some compare the text from writeConfigText literally, some give
// a text to config_text_reader and apply its descriptions, and the rest go through whole files
// with write_confDataToFile and read_confDataFromFile, where the image, prompts, hooks and visual
// project take part too.
class TestConfigTextPart : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void writtenLines();
    void emptyConfigurationWritesEmptySections();
    void allDescriptionsRoundTrip();
    void descriptionLinesReadAsTheDocument_data();
    void descriptionLinesReadAsTheDocument();
    void descriptionItemsRead_data();
    void descriptionItemsRead();
    void escapesRoundTrip_data();
    void escapesRoundTrip();
    void itemsMapToEvents_data();
    void itemsMapToEvents();
    void brokenTextPartLoadsImage();
    void textPartWithoutProjectLoadsImage_data();
    void textPartWithoutProjectLoadsImage();
    void settingsNodeHandedOn();
    void fieldWrittenAndHandedBack();
    void temporaryObjectLeavesRunAlone();
    void visualProjectRoundTrip();
    void projectWithGroupsOnly();
    void externalLibraryStaysActive();
    void unreadableProjectNotSaved();
    void fullConfigurationRoundTrip();
    void typedTextRoundTrip_data();
    void typedTextRoundTrip();

private:
    // These live from initTestCase to cleanupTestCase and are shared by all tests. The files
    // written to the directory stay there as well, so each test uses its own file names.
    FakePrompt* fake = nullptr;
    VirtualPacer* clock = nullptr;
    QTemporaryDir* dir = nullptr;
    QString previousDir;
};

void TestConfigTextPart::initTestCase()
{
    fake = new FakePrompt;
    clock = new VirtualPacer;
    // The same moment that textPartOf and fileWithText use.
    clock->setDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    dir = new QTemporaryDir;
    QVERIFY(dir->isValid());
    // The error report goes to the working directory.
    previousDir = QDir::currentPath();
    // Tests can therefore open xml_report.log by its bare name, and it disappears with the
    // temporary directory.
    QDir::setCurrent(dir->path());
}

void TestConfigTextPart::init()
{
    // Runs before each test function and each data row. Several tests compare the complete list of
    // prompts, so one left over from an earlier row would make them fail.
    fake->clear();
    fake->answers.clear();
}

void TestConfigTextPart::cleanupTestCase()
{
    // The working directory must be left before it is deleted, because some platforms, Windows
    // among them, refuse to remove a directory that a process is working in.
    QDir::setCurrent(previousDir);
    delete dir;
    delete clock;
    delete fake;
}

// Pins the exact text of the format: section order, line breaks, item tags and mode words. Arrays
// count from zero and items from one, so sceneDesc[3071] must appear as number 3072. Slots without
// text write no line, but their section still appears.
void TestConfigTextPart::writtenLines()
{
    zr733_controller_class c;
    // Covers the escaping in one text: angle brackets become entities, an ampersand is doubled,
    // and quotes stay as they are.
    c.sceneDesc[0] = "Intro <dim> & \"go\"";
    c.sceneDesc[3071] = "Last";
    // Written in the panels section with the item tag state and number 14, so the tag alone does
    // not tell the kind of a description.
    c.panelDesc[13] = "Door panel";
    c.rcKeyDesc[0] = "Red key";
    // DMX inputs have two events per channel, on and then off. Offset 2 * 4 + 1 is therefore
    // channel 5, off.
    c.eventDesc[2 * 4 + 1] = "DMX in 5 off";
    // Remote keys have three events each, in the order prsd, rptd, rlsd. Offset 3 * 2 + 2 is key
    // 3, rlsd.
    c.eventDesc[evRcu + 3 * 2 + 2] = "Key 3 released";
    c.eventDesc[evInput + 2 * 23] = "Input 24 on";
    // Sequences have one event each, so the line carries no mode, and offset 127 becomes number
    // 128.
    c.eventDesc[evSequence + 127] = "Last sequence";
    const QString expected = QStringLiteral(
        "\n<project>\n<contents>Light visualisation project description</contents>\n"
        "<date>02.01.2026 03:04.05</date>\n<release>0.0.0.1</release>\n<target>Zr733</target>\n"
        "<descriptions>\n<scenes>\n<scene nr=\"1\">Intro &lt;dim&gt; && \"go\"</scene>\n"
        "<scene nr=\"3072\">Last</scene>\n</scenes>\n<masks>\n</masks>\n<programs>\n</programs>\n"
        "<states>\n</states>\n<inputs>\n</inputs>\n<RCU>\n<key nr=\"1\">Red key</key>\n</RCU>\n"
        "<panels>\n<state nr=\"14\">Door panel</state>\n</panels>\n"
        "<events>\n<dmxin>\n<chnl nr=\"5\" mode=\"off\">DMX in 5 off</chnl>\n</dmxin>\n"
        "<virtual>\n</virtual>\n<timers>\n</timers>\n<dmxout>\n</dmxout>\n<delays>\n</delays>\n"
        "<sequences>\n<sequence nr=\"128\">Last sequence</sequence>\n</sequences>\n"
        "<RCU>\n<key nr=\"3\" mode=\"rlsd\">Key 3 released</key>\n</RCU>\n"
        "<inputs>\n<input nr=\"24\" mode=\"on\">Input 24 on</input>\n</inputs>\n"
        "</events>\n</descriptions>\n<settings>\n</settings>\n"
        "<field>\n<image></image>\n<outline></outline>\n<width>1000</width>\n<height>1000</height>\n</field>\n"
        "<library></library><devices></devices> <groups>\n  <group name=\"default\">\n  </group>\n </groups>\n"
        "</project>\n");
    config_text_visual visual;
    // The groups text goes into the output unchanged, its leading blank included. The library and
    // devices were left at their defaults and appear as empty elements on the same line, with no
    // line break before the groups.
    visual.groups = QStringLiteral(" <groups>\n  <group name=\"default\">\n  </group>\n </groups>\n");
    QCOMPARE(textPartOf(c, visual), expected);
}

void TestConfigTextPart::emptyConfigurationWritesEmptySections()
{
    zr733_controller_class c;
    const QString text = textPartOf(c);
    // The number attribute occurs only on items, so its absence from the whole text shows that no
    // item was written in any section.
    QVERIFY(!text.contains(" nr=\""));
    QVERIFY(text.contains("<panels>\n</panels>\n<events>\n<dmxin>\n</dmxin>\n"));
}

void TestConfigTextPart::allDescriptionsRoundTrip()
{
    zr733_controller_class source;
    fillDescriptions(source);
    const QString path = dir->filePath("all.cfg733");
    QVERIFY(source.write_confDataToFile(path, false));

    zr733_controller_class target;
    // Shows that a text already in the target gives way to the file's item of the same number.
    // That a read also removes texts the file does not name is checked in
    // brokenTextPartLoadsImage.
    target.sceneDesc[1] = "stale";
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QVERIFY(sameTexts(target.sceneDesc, source.sceneDesc));
    QVERIFY(sameTexts(target.maskDesc, source.maskDesc));
    QVERIFY(sameTexts(target.programDesc, source.programDesc));
    QVERIFY(sameTexts(target.eventDesc, source.eventDesc));
    QVERIFY(sameTexts(target.stateDesc, source.stateDesc));
    QVERIFY(sameTexts(target.inputDesc, source.inputDesc));
    QVERIFY(sameTexts(target.rcKeyDesc, source.rcKeyDesc));
    QVERIFY(sameTexts(target.panelDesc, source.panelDesc));
}

void TestConfigTextPart::descriptionLinesReadAsTheDocument_data()
{
    QTest::addColumn<QString>("text");
    zr733_controller_class full;
    fillDescriptions(full);
    // Writes as four ampersands followed by "gt;". Reading must take the ampersands in pairs from
    // the left, giving two of them and then plain "gt;". A reader that looked for the entity first
    // would turn the end into a closing bracket.
    full.eventDesc[evDmxIn + 1] = QStringLiteral("&&gt; typed");
    QString written;
    {
        QTextStream out(&written);
        writeConfigText(out, full, QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)), config_text_visual());
    }
    QTest::newRow("as the writer writes it") << written;
    // A line not as the writer writes it anywhere in a full section, or a
    // sub-section left open, reads as the document does.
    const qsizetype from = written.indexOf(QStringLiteral("<descriptions>\n"));
    // The two positions bound the descriptions, so the odd item below is always placed inside that
    // section and not in the lines around it.
    const qsizetype to = written.indexOf(QStringLiteral("</descriptions>\n"));
    for (const int percent : { 5, 50, 95 }) {
        QString t = written;
        // Searches for the next item from the given share of the section onwards and doubles the
        // blank before its number. With the section from 100 to 1100 and 50 percent, the search
        // starts at 600. The extra blank means nothing to the document, but the line is no longer
        // the way the writer puts it. Every slot is filled, so there is still an item to find at
        // 95 percent.
        t.insert(t.indexOf(QStringLiteral(" nr=\""), from + (to - from) * percent / 100), u' ');
        QTest::newRow(qPrintable(QStringLiteral("full, odd item %1% in").arg(percent))) << t;
    }
    // Works on a copy, because remove changes the string it is called on.
    QTest::newRow("full, sub-section left open") << QString(written).remove(QStringLiteral("</timers>\n"));

    const QString scenes
        = "<scenes>\n<scene nr=\"1\">One</scene>\n<scene nr=\"3\">a &lt;b&gt; &&gt; c</scene>\n</scenes>\n";
    QTest::newRow("escapes") << project(block(scenes));
    QTest::newRow("numbers") << project(block("<masks>\n<mask nr=\"256\">last</mask>\n<mask nr=\"257\">past</mask>\n"
                                              "<mask nr=\"999999999\">far</mask>\n</masks>\n"));
    // 07 gives seven in octal and in decimal, so this row cannot tell the two apart; the 010 in
    // descriptionItemsRead_data does.
    QTest::newRow("leading zero") << project(block("<masks>\n<mask nr=\"07\">seven</mask>\n</masks>\n"));
    QTest::newRow("number zero") << project(block("<masks>\n<mask nr=\"0\">none</mask>\n</masks>\n"));
    QTest::newRow("ten digits") << project(block("<masks>\n<mask nr=\"1234567890\">big</mask>\n</masks>\n"));
    QTest::newRow("mode words") << project(
        block("<events>\n<dmxin>\n<chnl nr=\"1\" mode=\"on\">On</chnl>\n<chnl nr=\"1\" mode=\"off\">Off</chnl>\n"
              "<chnl nr=\"2\">no word</chnl>\n<chnl nr=\"3\" mode=\"rlsd\">no third</chnl>\n"
              "<chnl nr=\"4\" mode=\"up\">unknown</chnl>\n</dmxin>\n<RCU>\n<key nr=\"2\" mode=\"rlsd\">released</key>\n"
              "</RCU>\n<virtual>\n<event nr=\"5\" mode=\"off\">word not looked at</event>\n</virtual>\n</events>\n"));
    QTest::newRow("item repeated") << project(block("<scenes>\n<scene nr=\"2\">first</scene>\n"
                                                    "<scene nr=\"2\">second</scene>\n</scenes>\n"));
    QTest::newRow("empty sections") << project(
        block("<scenes>\n</scenes>\n<events>\n<timers>\n</timers>\n</events>\n"));
    QTest::newRow("empty value") << project(block("<scenes>\n<scene nr=\"2\"></scene>\n</scenes>\n"));
    QTest::newRow("other attribute") << project(block("<scenes>\n<scene nr=\"2\" x=\"1\">x</scene>\n</scenes>\n"));
    QTest::newRow("unknown section") << project(block("<lamps>\n<lamp nr=\"1\">x</lamp>\n</lamps>\n" + scenes));
    // Two rows put a second descriptions section into the project, once behind and once in front
    // of the usual one. Which of them counts is fixed by the rows of the same names in
    // descriptionItemsRead_data; here both ways of reading only have to agree.
    QTest::newRow("second section later") << project(
        block(scenes), "<descriptions>\n<scenes>\n<scene nr=\"1\">later</scene>\n</scenes>\n</descriptions>\n");
    QTest::newRow("second section first")
        << project("<descriptions>\n<scenes>\n<scene nr=\"1\">earlier</scene>\n</scenes>\n</descriptions>\n<x>1</x>\n"
               + block(scenes));
    QTest::newRow("inside another element") << project("<settings>\n" + block(scenes) + "</settings>\n", QString());
    // The target element is never closed, so the descriptions begin while its value is still open
    // and are not plainly a child of the project.
    QTest::newRow("after an unclosed value") << "\n<project>\n<target>Zr733\n" + block(scenes) + "</project>\n";
    QTest::newRow("outside the project") << "\n" + block(scenes) + "<project>\n<target>Zr733</target>\n</project>\n";
    QTest::newRow("fault elsewhere") << project(block(scenes), "<settings>\n<a>1</b>\n</settings>\n");
    QTest::newRow("cut short after") << project(block(scenes), "<settings>\n");
    QTest::newRow("lines ending in CR LF")
        << project(block(scenes)).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    QTest::newRow("section cut short") << project(block("<scenes>\n<scene nr=\"1\">One</scene>\n"));
    QTest::newRow("spaces around a value")
        << project(block("<scenes>\n<scene nr=\"1\">  two  </scene>\n"
                         "<scene nr=\"2\">\tTab\t</scene>\n<scene nr=\"3\"> </scene>\n"
                         "</scenes>\n"));
    QTest::newRow("indented lines") << project(block(" <scenes>\n  <scene nr=\"1\">One</scene>\n </scenes>\n"));
    QTest::newRow("raw < in a value") << project(block("<scenes>\n<scene nr=\"1\">a < b</scene>\n</scenes>\n"));
}

// The descriptions section written as the writer writes it is read
// straight from its lines: whatever the text, the descriptions and the
// status come out as when the section is read as part of the document,
// which a comment line at its start brings about.
void TestConfigTextPart::descriptionLinesReadAsTheDocument()
{
    QFETCH(QString, text);
    QString asDocument = text;
    const QString start = QStringLiteral("<descriptions>\n");
    // In the row with CR LF line ends this finds nothing, because a carriage return stands before
    // the line feed. Both readers then get the same text, and what such lines set is checked in
    // descriptionItemsRead.
    const qsizetype at = asDocument.indexOf(start);
    if (at >= 0)
        asDocument.insert(at + start.size(), QStringLiteral("<!-- as a document -->\n"));

    zr733_controller_class quick;
    zr733_controller_class whole;
    // Gives both objects the same earlier text, so the comparison also covers items that the text
    // leaves alone or names with an empty value.
    quick.sceneDesc[1] = whole.sceneDesc[1] = QStringLiteral("before");
    config_text_reader quickReader;
    config_text_reader wholeReader;
    // Compares the two results with each other and not with a fixed status, so faulty rows take
    // part as well. What the status should be is stated in descriptionItemsRead_data.
    QCOMPARE(quickReader.read(text), wholeReader.read(asDocument));
    quickReader.applyDescriptions(quick);
    wholeReader.applyDescriptions(whole);
    QCOMPARE(descriptionsDiffer(quick, whole), QString());
    // Only the presence of the other sections is compared, not their contents: reading the
    // descriptions from their lines must not make a neighbouring section vanish or appear.
    for (const char* name : { "settings", "field", "library", "devices", "groups" })
        QCOMPARE(
            quickReader.section(QLatin1String(name)) != nullptr, wholeReader.section(QLatin1String(name)) != nullptr);
}

void TestConfigTextPart::descriptionItemsRead_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("status"); // config_text_reader::Status
    QTest::addColumn<QStringList>("items");
    const int valid = int(config_text_reader::Status::Valid);
    const int faulty = int(config_text_reader::Status::Faulty);
    // In scene 3 the doubled ampersand reads as one, and the "gt;" behind it stays plain text, so
    // the item ends in a literal entity and not in a bracket. The two entities before it do become
    // brackets.
    const QString scenes
        = "<scenes>\n<scene nr=\"1\">One</scene>\n<scene nr=\"3\">a &lt;b&gt; &&gt; c</scene>\n</scenes>\n";
    const QStringList sceneItems { "scene 1: One", "scene 3: a <b> &gt; c", "scene 2: before" };
    QTest::newRow("escapes") << project(block(scenes)) << valid << sceneItems;
    // Number 256 is the last mask and is kept. The numbers 257 and 999999999 lie past the end and
    // are passed over without making the text faulty.
    QTest::newRow("numbers") << project(block("<masks>\n<mask nr=\"256\">last</mask>\n<mask nr=\"257\">past</mask>\n"
                                              "<mask nr=\"999999999\">far</mask>\n</masks>\n"))
                             << valid << QStringList { "scene 2: before", "mask 256: last" };
    // A leading zero makes the number octal: 010 is 1 * 8 + 0, so the text goes to mask 8 and not
    // to mask 10.
    QTest::newRow("leading zero") << project(block("<masks>\n<mask nr=\"010\">eight</mask>\n</masks>\n")) << valid
                                  << QStringList { "scene 2: before", "mask 8: eight" };
    QTest::newRow("number zero") << project(block("<masks>\n<mask nr=\"0\">none</mask>\n</masks>\n")) << valid
                                 << QStringList { "scene 2: before" };
    QTest::newRow("ten digits") << project(block("<masks>\n<mask nr=\"1234567890\">big</mask>\n</masks>\n"))
                                << valid << QStringList { "scene 2: before" };
    // In a section with pairs, on is the first event and off the second; an item with no word,
    // with rlsd or with an unknown word is passed over. Key 2 with rlsd is 3 * 1 + 2, offset 5.
    // Virtual events are single, so event 5 is offset 4 whatever its mode says.
    QTest::newRow("mode words")
        << project(
               block("<events>\n<dmxin>\n<chnl nr=\"1\" mode=\"on\">On</chnl>\n<chnl nr=\"1\" mode=\"off\">Off</chnl>\n"
                     "<chnl nr=\"2\">no word</chnl>\n<chnl nr=\"3\" mode=\"rlsd\">no third</chnl>\n"
                     "<chnl nr=\"4\" mode=\"up\">unknown</chnl>\n</dmxin>\n<RCU>\n"
                     "<key nr=\"2\" mode=\"rlsd\">released</key>\n</RCU>\n<virtual>\n"
                     "<event nr=\"5\" mode=\"off\">word not looked at</event>\n</virtual>\n</events>\n"))
        << valid
        << QStringList { "scene 2: before", QStringLiteral("event %1: On").arg(evDmxIn),
               QStringLiteral("event %1: Off").arg(evDmxIn + 1),
               QStringLiteral("event %1: word not looked at").arg(evVirtual + 4),
               QStringLiteral("event %1: released").arg(evRcu + 5) };
    // The last item with a number wins, and it also replaces the text set before the read.
    QTest::newRow("item repeated") << project(block("<scenes>\n<scene nr=\"2\">first</scene>\n"
                                                    "<scene nr=\"2\">second</scene>\n</scenes>\n"))
                                   << valid << QStringList { "scene 2: second" };
    // An empty value does not clear the slot: the earlier text stays, as if the item had not been
    // there.
    QTest::newRow("empty value") << project(block("<scenes>\n<scene nr=\"2\"></scene>\n</scenes>\n")) << valid
                                 << QStringList { "scene 2: before" };
    QTest::newRow("other attribute") << project(block("<scenes>\n<scene nr=\"2\" x=\"1\">x</scene>\n</scenes>\n"))
                                     << valid << QStringList { "scene 2: x" };
    QTest::newRow("unknown section") << project(block("<lamps>\n<lamp nr=\"1\">x</lamp>\n</lamps>\n" + scenes))
                                     << valid << sceneItems;
    QTest::newRow("second section later")
        << project(block(scenes), "<descriptions>\n<scenes>\n<scene nr=\"1\">later</scene>\n</scenes>\n</descriptions>\n")
        << valid << sceneItems;
    // Only the first descriptions section directly in the project is applied, and the sections are
    // not merged: scene 3 from the later one is missing from the expected items.
    QTest::newRow("second section first")
        << project("<descriptions>\n<scenes>\n<scene nr=\"1\">earlier</scene>\n</scenes>\n</descriptions>\n<x>1</x>\n"
               + block(scenes))
        << valid << QStringList { "scene 1: earlier", "scene 2: before" };
    // Descriptions nested in another element are not the project's own, so nothing is applied, yet
    // the text still counts as valid.
    QTest::newRow("inside another element") << project("<settings>\n" + block(scenes) + "</settings>\n", QString())
                                            << valid << QStringList { "scene 2: before" };
    // The status covers the whole text part, but a fault behind the descriptions costs none of
    // them. Callers can therefore apply the descriptions after a faulty read too.
    QTest::newRow("fault elsewhere") << project(block(scenes), "<settings>\n<a>1</b>\n</settings>\n") << faulty
                                     << sceneItems;
    QTest::newRow("lines ending in CR LF")
        << project(block(scenes)).replace(QStringLiteral("\n"), QStringLiteral("\r\n")) << valid << sceneItems;
    // The scenes section is never closed. The item completed before the fault is still applied.
    QTest::newRow("section cut short") << project(block("<scenes>\n<scene nr=\"1\">One</scene>\n")) << faulty
                                       << QStringList { "scene 1: One", "scene 2: before" };
    // Blanks and tabs belong to the value and are not trimmed. A single blank is a value too,
    // unlike the empty one above, so scene 3 is set.
    QTest::newRow("spaces around a value")
        << project(block("<scenes>\n<scene nr=\"1\">  two  </scene>\n"
                         "<scene nr=\"2\">\tTab\t</scene>\n<scene nr=\"3\"> </scene>\n"
                         "</scenes>\n"))
        << valid << QStringList { "scene 1:   two  ", "scene 2: \tTab\t", "scene 3:  " };
    QTest::newRow("indented lines") << project(block(" <scenes>\n  <scene nr=\"1\">One</scene>\n </scenes>\n"))
                                    << valid << QStringList { "scene 1: One", "scene 2: before" };
}

// The descriptions a text part sets, item by item, in the ways a text part
// may hold them; the one set before the read and not named stays.
void TestConfigTextPart::descriptionItemsRead()
{
    QFETCH(QString, text);
    QFETCH(int, status);
    QFETCH(QStringList, items);
    zr733_controller_class c;
    c.sceneDesc[1] = QStringLiteral("before");
    config_text_reader reader;
    QCOMPARE(int(reader.read(text)), status);
    reader.applyDescriptions(c);
    QStringList got = describedItems(c);
    // Both lists are sorted because describedItems goes by kind and then by index, while the rows
    // list their items in whatever order reads best.
    got.sort();
    items.sort();
    QCOMPARE(got, items);
}

void TestConfigTextPart::escapesRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup characters") << "a < b && c > d";
    // The user typed the entities themselves as plain text. Doubling the ampersands on writing
    // keeps them from coming back as brackets.
    QTest::newRow("typed escapes") << "&gt; and &lt; and &&";
    QTest::newRow("only an ampersand") << "&";
    QTest::newRow("non-ASCII letters") << QStringLiteral("Bühne Süd – Ølys");
    QTest::newRow("leading blanks") << "  indented";
}

void TestConfigTextPart::escapesRoundTrip()
{
    QFETCH(QString, text);
    zr733_controller_class source;
    // One text goes through a plain description section and one through an events sub-section.
    // Only these two slots are filled, so the escaped text must also survive among empty sections.
    source.maskDesc[17] = text;
    source.eventDesc[evVirtual] = text;
    const QString path = dir->filePath("escapes.cfg733");
    QVERIFY(source.write_confDataToFile(path, false));
    zr733_controller_class target;
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(target.maskDesc[17], text);
    QCOMPARE(target.eventDesc[evVirtual], text);
}

// The expected values are absolute event indices. The rows imply that virtual events start at
// 1024, timers at 2048, delays at 4096, sequences at 4608, remote keys at 4736 and inputs at 4928;
// a change to the event layout has to be carried into this table.
void TestConfigTextPart::itemsMapToEvents_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("event"); // -1: passed over
    // The first of two events for channel 3: 2 * (3 - 1) + 0 = 4. The row below adds 1 for off.
    QTest::newRow("dmx in on") << QByteArray("<dmxin>\n<chnl nr=\"3\" mode=\"on\">x</chnl>\n</dmxin>") << 4;
    QTest::newRow("dmx in off") << QByteArray("<dmxin>\n<chnl nr=\"3\" mode=\"off\">x</chnl>\n</dmxin>") << 5;
    // Key 64 with the second word: 4736 + 3 * 63 + 1 = 4926.
    QTest::newRow("key repeated") << QByteArray("<RCU>\n<key nr=\"64\" mode=\"rptd\">x</key>\n</RCU>") << 4926;
    // In a section with pairs, prsd means the same as on: 4928 + 2 * 1 + 0 = 4930.
    QTest::newRow("key word in pairs") << QByteArray("<inputs>\n<input nr=\"2\" mode=\"prsd\">x</input>\n</inputs>")
                                       << 4930;
    QTest::newRow("released in pairs") << QByteArray("<inputs>\n<input nr=\"24\" mode=\"rlsd\">x</input>\n</inputs>")
                                       << -1;
    // Taken as a third event, rlsd on channel 1 would land on the first event of channel 2, so a
    // section with pairs has to pass it over.
    QTest::newRow("released in dmx out") << QByteArray("<dmxout>\n<chnl nr=\"1\" mode=\"rlsd\">x</chnl>\n</dmxout>")
                                         << -1;
    QTest::newRow("no mode") << QByteArray("<dmxout>\n<chnl nr=\"1\">x</chnl>\n</dmxout>") << -1;
    // Mode words are matched with their case, so "On" counts as unknown.
    QTest::newRow("mode in other case") << QByteArray("<dmxout>\n<chnl nr=\"1\" mode=\"On\">x</chnl>\n</dmxout>") << -1;
    QTest::newRow("mode ignored where single")
        << QByteArray("<timers>\n<timer nr=\"1\" mode=\"off\">x</timer>\n</timers>") << 2048;
    // The sub-section alone decides the kind, and the item's tag is not looked at: 4096 + 511 =
    // 4607.
    QTest::newRow("any item tag") << QByteArray("<delays>\n<thing nr=\"512\">x</thing>\n</delays>") << 4607;
    QTest::newRow("number too high") << QByteArray("<sequences>\n<sequence nr=\"129\">x</sequence>\n</sequences>")
                                     << -1;
    QTest::newRow("number zero") << QByteArray("<virtual>\n<event nr=\"0\">x</event>\n</virtual>") << -1;
    // Reading stops at the first character that is not a digit, so "7th" is 7 and gives 1024 + 6 =
    // 1030. The next row shows that blanks in front are skipped.
    QTest::newRow("number with trailing text")
        << QByteArray("<virtual>\n<event nr=\"7th\">x</event>\n</virtual>") << 1030;
    QTest::newRow("blank before number") << QByteArray("<virtual>\n<event nr=\" 9\">x</event>\n</virtual>") << 1032;
    QTest::newRow("empty value") << QByteArray("<virtual>\n<event nr=\"1\"></event>\n</virtual>") << -1;
    QTest::newRow("unknown sub-section") << QByteArray("<other>\n<event nr=\"1\">x</event>\n</other>") << -1;
}

void TestConfigTextPart::itemsMapToEvents()
{
    QFETCH(QByteArray, item);
    QFETCH(int, event);
    const QString path = dir->filePath("items.cfg733");
    {
        // The block closes the file before it is read. QFile buffers what is written, so reading
        // while it is still open could find a part missing.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fileWithText(
            "\n<project>\n<descriptions>\n<events>\n" + item + "\n</events>\n</descriptions>\n</project>\n"));
    }
    zr733_controller_class c;
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // Looks at every event, so an item that sets a wrong slot fails as surely as one that sets
    // none. With -1 no index matches, and all of them must be empty.
    for (int e = 0; e < evCount; ++e)
        QCOMPARE(c.eventDesc[size_t(e)], e == event ? QStringLiteral("x") : QString());
}

void TestConfigTextPart::brokenTextPartLoadsImage()
{
    // The image is sound: it loads, the report names the fault, and the
    // item cut by it is all that is lost.
    RecordingHooks hooks;
    const QString path = dir->filePath("broken.cfg733");
    // The value of scene 1 is still open when the scenes section closes, which is the fault. Mask
    // 2 comes after it and must still be read, so the reader has to recover and go on.
    const QByteArray bytes = fileWithText("\n<project>\n<descriptions>\n<scenes>\n<scene nr=\"1\">cut"
                                          "\n</scenes>\n<masks>\n<mask nr=\"2\">Blue</mask>\n</masks>\n"
                                          "</descriptions>\n</project>\n");
    writeAll(path, bytes);
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    // A value and a text that the file does not hold. Both must be gone afterwards, which shows
    // that the object was cleared and the image really loaded.
    put16(c.confData, img::startupDelay, 77);
    c.sceneDesc[0] = "mine";
    QSignalSpy finished(&c, &zr733_controller_class::readFileFinished);
    // A report from an earlier test would satisfy the check for the error marker below, so it has
    // to go first.
    QFile::remove("xml_report.log");
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // Two prompts in this order: first the parse report, then the success message, since a fault
    // in the text part does not make the read fail.
    QCOMPARE(fake->titles(), (QStringList { "Errors occured!", "Orvanta733" }));
    QCOMPARE(fake->texts(),
        (QStringList { "Errors parsing file\n\"" + path + "\" occured!\nRefer to \"xml_report.log\".",
            "Data read from file\n    successful!" }));
    QVERIFY(readAll("xml_report.log").contains("@error"));
    // The signal comes once even though the text part was faulty.
    QCOMPARE(finished.count(), 1);
    QByteArray cleared(int(img::imageSize), '\0');
    writeFullClearImage(reinterpret_cast<u8*>(cleared.data()));
    QVERIFY(imageOf(c) == cleared); // the file's image
    QVERIFY(c.sceneDesc[0].isEmpty());
    QCOMPARE(c.maskDesc[1], QStringLiteral("Blue"));
    QCOMPARE(hooks.calls.last(), QStringLiteral("title Orvanta733 - broken.cfg733"));
    // Reading a broken file must not repair or rewrite it.
    QVERIFY(readAll(path) == bytes);
}

void TestConfigTextPart::textPartWithoutProjectLoadsImage_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("reported");
    // The file ends right after the fixed part. No text at all is accepted silently, as are blank
    // lines.
    QTest::newRow("nothing") << QByteArray() << false;
    QTest::newRow("blank lines") << QByteArray("\n\n   \n") << false;
    // No text of this format at all: told, as any other fault of the part.
    QTest::newRow("not an element") << QByteArray("\nhello\n<project>\n</project>\n") << true;
    // A well-formed document with another root is no fault. Its descriptions are not looked for,
    // and no prompt speaks of errors.
    QTest::newRow("no project") << QByteArray("\n<other>\n<descriptions>\n</descriptions>\n</other>\n") << false;
}

void TestConfigTextPart::textPartWithoutProjectLoadsImage()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, reported);
    RecordingHooks hooks;
    const QString path = dir->filePath("noproject.cfg733");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(fileWithText(text));
    }
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    put16(c.confData, img::startupDelay, 77);
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // The 77 from before is replaced by the cleared image's 0, so the image was loaded without any
    // project in the text.
    QCOMPARE(get16(c.confData, img::startupDelay), u16(0));
    QCOMPARE(fake->texts(),
        (reported ? QStringList { "Errors parsing file\n\"" + path + "\" occured!\nRefer to \"xml_report.log\"." }
                  : QStringList())
            + QStringList { "Data read from file\n    successful!" });
    // Only the clearing's reset of the page: the file names no project.
    QCOMPARE(hooks.calls.filter(QRegularExpression("^field ")), QStringList { "field null" });
}

void TestConfigTextPart::settingsNodeHandedOn()
{
    RecordingHooks hooks;
    const QString path = dir->filePath("settings.cfg733");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The child element is what matters here: a settings element without children is not
        // handed on, as the second half of the test shows.
        f.write(fileWithText("\n<project>\n<settings>\n<speed>3</speed>\n</settings>\n</project>\n"));
    }
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QVERIFY(hooks.calls.contains("settings settings"));

    // The writer's own empty element is a leaf: nothing to hand on.
    hooks.calls.clear();
    // Clearing the recorded calls beforehand leaves only what this write and read produce.
    QVERIFY(c.write_confDataToFile(path, false));
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QVERIFY(hooks.calls.filter(QRegularExpression("^settings ")).isEmpty());
}

void TestConfigTextPart::fieldWrittenAndHandedBack()
{
    // The recorder plays both sides: its field values are what the writer saves, and its calls
    // show what the reader hands back.
    RecordingHooks hooks;
    hooks.field.darkDivisor = "4";
    hooks.field.image = "/shows/a<b>&c.png";
    hooks.field.outline = "sketch.png";
    hooks.field.width = 12000;
    hooks.field.height = 800;
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    const QString path = dir->filePath("field.cfg733");
    QVERIFY(c.write_confDataToFile(path, false));
    const QByteArray bytes = readAll(path);
    // The divisor is written as the attribute dark of the image element, and the path is escaped
    // like a description. An empty divisor, as in writtenLines, leaves the attribute out.
    QVERIFY(
        bytes.contains("<field>\n<image dark=\"4\">/shows/a&lt;b&gt;&&c.png</image>\n<outline>sketch.png</outline>\n"
                       "<width>12000</width>\n<height>800</height>\n</field>\n"));
    hooks.calls.clear();
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // Reset by the clearing and by the missing devices, then the groups'
    // count, then the field.
    const QStringList fields = hooks.calls.filter(QRegularExpression("^field "));
    QCOMPARE(fields.size(), 4);
    QCOMPARE(fields[0], QStringLiteral("field null"));
    QCOMPARE(fields[1], QStringLiteral("field null"));
    QCOMPARE(fields[2], QStringLiteral("field groups"));
    // The path comes back with its brackets and single ampersand, so the escaping belongs to the
    // file alone and the hook sees the text as it was entered.
    QCOMPARE(fields[3],
        QStringLiteral("field field image=/shows/a<b>&c.png[dark=4] outline=sketch.png width=12000 "
                       "height=800"));
}

void TestConfigTextPart::temporaryObjectLeavesRunAlone()
{
    RecordingHooks hooks;
    hooks.field.image = "run.png";
    zr733_controller_class primary;
    PrimaryGuard guard(&primary);
    const QString path = dir->filePath("run.cfg733");
    // Written by the primary object, so the file holds a field with a picture. A read that wrongly
    // reached the run would have something to hand over.
    QVERIFY(primary.write_confDataToFile(path, false));
    hooks.calls.clear();
    fake->clear();

    v_project project;
    ProjectGuard projectGuard(&project);
    // Gives the run a project that a stray read would visibly replace, since the file was saved
    // without one.
    loadProjectText(project, stageProject);
    // The pointer is kept and compared later, so a tree that was rebuilt with equal contents would
    // be noticed too.
    const xml_node* description = project.projectDesc;

    zr733_controller_class temporary;
    QCOMPARE(temporary.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // Not even the window title may change when an object other than the primary one reads a file.
    QVERIFY(hooks.calls.isEmpty());
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
    QCOMPARE(project.projectDesc, description);
    QCOMPARE(fixtureNumbers(project.fixtures), QStringLiteral("1,2"));
    QCOMPARE(project.groups.size(), 1);
}

void TestConfigTextPart::visualProjectRoundTrip()
{
    RecordingHooks hooks;
    const QString path = dir->filePath("stage.cfg733");
    {
        // The source project is gone before the file is read, so everything found in the second
        // one can only have come from the file.
        v_project project;
        ProjectGuard projectGuard(&project);
        loadProjectText(project, stageProject);
        // A name holding the document's own syntax must not break the file.
        project.groups[0]->name = "Front <left> & \"right\"";
        zr733_controller_class c;
        PrimaryGuard primary(&c);
        QVERIFY(c.write_confDataToFile(path, false));
    }
    const QByteArray bytes = readAll(path);
    // The project's sections keep the nesting indentation of the whole document, and a blank line
    // separates them.
    QVERIFY(bytes.contains(" <library>\n  <item nr=\"10\">\n"));
    QVERIFY(bytes.contains(" </library>\n\n <devices>\n"));
    QVERIFY(bytes.contains(" </devices>\n\n <groups>\n"));
    QVERIFY(bytes.endsWith(" </groups>\n</project>\n"));

    v_project project;
    ProjectGuard projectGuard(&project);
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    hooks.calls.clear();
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // The field is kept too, for a main window built later.
    QCOMPARE(childNames(project.projectDesc), (QStringList { "library", "devices", "groups", "field" }));
    // With no external library loaded, the library from the file becomes the active one;
    // externalLibraryStaysActive covers the other case.
    QCOMPARE(project.activeLibrary, project.projectLibrary());
    QVERIFY(project.hierarchy != nullptr);
    QCOMPARE(fixtureNumbers(project.fixtures), QStringLiteral("1,2"));
    QCOMPARE(project.fixtures[1]->firstChannel, 10);
    QCOMPARE(project.groups.size(), 1);
    QCOMPARE(project.groups[0]->name, QStringLiteral("Front <left> & \"right\""));
    QCOMPARE(fixtureNumbers(project.groups[0]->members), QStringLiteral("1,2"));
    QCOMPARE(fixtureNumbers(project.defaultGroup.members), QStringLiteral("2"));
    const QStringList fields = hooks.calls.filter(QRegularExpression("^field "));
    // As fieldWrittenAndHandedBack shows, a file without devices gives null as the second call.
    // Here the file holds devices, so their node is handed on instead.
    QCOMPARE(fields.mid(0, 3), (QStringList { "field null", "field devices", "field groups" }));
    QVERIFY(fields[3].startsWith("field field "));

    // The sections the project took from the document save as they were
    // read, indentation included.
    const QString again = dir->filePath("stage-again.cfg733");
    QVERIFY(c.write_confDataToFile(again, false));
    const QByteArray saved = readAll(again);
    // Compares from the library to the end of the file, which covers library, devices and groups.
    // The fixed part and the earlier sections are left out.
    QCOMPARE(saved.mid(saved.indexOf(" <library>")), bytes.mid(bytes.indexOf(" <library>")));
}

void TestConfigTextPart::projectWithGroupsOnly()
{
    RecordingHooks hooks;
    const QString path = dir->filePath("groups.cfg733");
    v_project project;
    ProjectGuard projectGuard(&project);
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    // Saved while the project is still empty. Groups are written all the same, but the library and
    // devices come out as empty elements.
    QVERIFY(c.write_confDataToFile(path, false));
    QVERIFY(readAll(path).contains("\n<library></library><devices></devices> <groups>\n"));

    loadProjectText(project, stageProject); // replaced by what the file holds
    hooks.calls.clear();
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // The empty library and devices elements do not become nodes of the project. The old ones are
    // dropped as well, so the fixtures and the active library go with them.
    QCOMPARE(childNames(project.projectDesc), (QStringList { "groups", "field" }));
    QVERIFY(project.fixtures.isEmpty());
    QVERIFY(project.activeLibrary == nullptr);
    const QStringList fields = hooks.calls.filter(QRegularExpression("^field "));
    QCOMPARE(fields.mid(0, 3), (QStringList { "field null", "field null", "field groups" }));
    QCOMPARE(fields.size(), 4);
}

void TestConfigTextPart::externalLibraryStaysActive()
{
    const QString path = dir->filePath("extlib.cfg733");
    {
        v_project project;
        ProjectGuard projectGuard(&project);
        loadProjectText(project, stageProject);
        zr733_controller_class c;
        PrimaryGuard primary(&c);
        QVERIFY(c.write_confDataToFile(path, false));
    }
    v_project project;
    ProjectGuard projectGuard(&project);
    // Stands for a library loaded from outside the show, and it is made active before the read.
    project.extLibrary = new xml_node(0);
    project.extLibrary->name = "library";
    project.activeLibrary = project.extLibrary;
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(project.activeLibrary, project.extLibrary);
    QVERIFY(project.projectLibrary() != nullptr); // the file's own copy is kept beside it
}

void TestConfigTextPart::unreadableProjectNotSaved()
{
    const QString path = dir->filePath("guarded.cfg733");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Any earlier contents will do; they only have to be recognisable after the failed save.
        f.write("the previous show");
    }
    v_project project;
    ProjectGuard projectGuard(&project);
    loadProjectText(project, stageProject);
    // A tree the document cannot read back (a marker name written as a tag).
    project.projectDesc->findChild("devices")->setElement("@error", "x");
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    QVERIFY(!c.write_confDataToFile(path, false));
    QCOMPARE(fake->titles(), (QStringList { "Errors occured!", "Orvanta733" }));
    QCOMPARE(fake->shown.last().text, "Data write to file " + path + "\nfailed!");
    // The refusal must come before the target is touched, or a project that cannot be saved would
    // cost the user the last good file.
    QCOMPARE(readAll(path), QByteArray("the previous show"));
}

void TestConfigTextPart::fullConfigurationRoundTrip()
{
    const QString path = dir->filePath("full.cfg733");
    v_project sourceProject;
    ProjectGuard projectGuard(&sourceProject);
    loadProjectText(sourceProject, stageProject);
    zr733_controller_class source;
    {
        PrimaryGuard primary(&source);
        // Every byte the editors change in place, the stretches nobody uses
        // included; the packed regions come from the model below.
        QRandomGenerator rng(42);
        u8* d = source.confData;
        // Each pair is a half-open range, with the end not included. The stretches between the
        // pairs are the packed regions, which must not get random bytes. The generator has a fixed
        // seed, so every run fills in the same ones.
        const std::pair<u32, u32> inPlace[] = { { 0, img::timers }, { img::dmxOut, img::couplingByGroup },
            { img::couplingByScene + 2 * img::couplingEntries, img::programStart },
            { img::programBreakFade, img::stepRecs }, { img::maskLevels, img::imageSize } };
        for (const auto& [from, to] : inPlace)
            for (u32 i = from; i < to; ++i)
                d[i] = u8(rng.bounded(256));
        // These overwrite random bytes with chosen values, so they have to come after the fill.
        put16(d, img::dmxOutCount, 300);
        put16(d, img::mbftCode, 50);
        // Programs 3 and 200 are the only ones given steps, which is why the target must count two
        // programs.
        source.programList.setStepCount(3, 4);
        source.programList.setScene(3, 2, 3071);
        put16(d, img::programChain + 2 * 3, u16(evVirtual + 6));
        source.programList.setStepCount(200, 999);
        // Gives every seventh event one action. The remainder keeps its number within the 3072
        // scenes: event 3073 gets number 1.
        for (int e = 0; e < evCount; e += 7)
            source.actionTable.setNumber(e, source.actionTable.appendAction(e), e % 3072);
        source.timers[9].minute = 0x15;
        source.actionTable.appendAction(evTimer + 9);
        source.sceneGroups[0] = { 1, 2, 3 };
        source.sceneGroups[14] = { 3071 };
        fillDescriptions(source);
        QVERIFY(source.write_confDataToFile(path, false));
    }

    v_project project;
    // Takes over from the source project's guard, which is still alive, so the read fills this
    // empty project and not the one that was saved.
    ProjectGuard targetProject(&project);
    zr733_controller_class target;
    PrimaryGuard primary(&target);
    QCOMPARE(target.read_confDataFromFile(path), ConfigReadResult::Loaded);
    // Compares the complete image, so the packed regions must come out byte for byte as the source
    // packed them, and the unused stretches must survive as well.
    QVERIFY(std::memcmp(target.confData, source.confData, img::imageSize) == 0);
    QVERIFY(sameTexts(target.sceneDesc, source.sceneDesc));
    QVERIFY(sameTexts(target.eventDesc, source.eventDesc));
    QVERIFY(sameTexts(target.panelDesc, source.panelDesc));
    QCOMPARE(target.programList.count(), 2);
    QCOMPARE(target.programList.stepCount(200), 999);
    QCOMPARE(target.programList.scene(3, 2), 3071);
    for (int e = 0; e < evCount; ++e) {
        QCOMPARE(target.actionTable.count(e), source.actionTable.count(e));
        // An event without actions has no first number to ask for, so the counts are compared
        // first and the number only where there is one.
        if (source.actionTable.count(e) > 0)
            QCOMPARE(target.actionTable.number(e, 0), source.actionTable.number(e, 0));
    }
    QCOMPARE(target.timers[9].minute, u8(0x15));
    QCOMPARE(target.sceneGroups, source.sceneGroups);
    QCOMPARE(fixtureNumbers(project.fixtures), QStringLiteral("1,2"));
    QCOMPARE(project.groups.size(), 1);
}

void TestConfigTextPart::typedTextRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tag") << "<front> wash";
    QTest::newRow("lone <") << "a<b";
    QTest::newRow("tag after text") << "Spot <left>";
    // Left unescaped, this text would end the device and the whole devices section in the middle
    // of a label.
    QTest::newRow("closing tag") << "x </device></devices> y";
    QTest::newRow("ampersand and quotes") << "R&D \"main\" & &lt;";
    QTest::newRow("two lines") << "first\nsecond </label>";
}

// Whatever a user types into a fixture's label and comment, a description,
// a group name or the field's picture path saves, and opens as typed.
void TestConfigTextPart::typedTextRoundTrip()
{
    QFETCH(QString, text);
    RecordingHooks hooks;
    hooks.field.image = "/shows/" + text + ".png";
    const QString path = dir->filePath("typed.cfg733");
    {
        v_project project;
        ProjectGuard projectGuard(&project);
        loadProjectText(project, stageProject);
        // Device 2 comes first in the document, so this makes sure that the label goes to fixture
        // 1, the one looked at again after the read.
        QCOMPARE(project.fixtures[0]->number, 1);
        xml_node* device = project.fixtures[0]->deviceNode;
        device->setElement("label", text);
        device->setElement("comment", text + " (comment)");
        // Changes the name in the group itself and not in the document tree, so the save has to
        // take it from there.
        project.groups[0]->name = text;
        zr733_controller_class c;
        PrimaryGuard primary(&c);
        c.sceneDesc[4] = text;
        QVERIFY(c.write_confDataToFile(path, false));
        QCOMPARE(fake->texts().last(), "Data write to file " + path + "\nsuccessful!");
    }
    v_project project;
    ProjectGuard projectGuard(&project);
    zr733_controller_class c;
    PrimaryGuard primary(&c);
    hooks.calls.clear();
    // Drops the message about the write, so the check below can demand exactly one prompt. A parse
    // report would show up as a second one.
    fake->clear();
    QCOMPARE(c.read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(fake->texts(), QStringList { "Data read from file\n    successful!" });
    QCOMPARE(c.sceneDesc[4], text);
    QCOMPARE(fixtureNumbers(project.fixtures), QStringLiteral("1,2"));
    QCOMPARE(project.fixtures[0]->number, 1);
    const xml_node* device = project.fixtures[0]->deviceNode;
    QCOMPARE(*device->elementValue("label"), text);
    QCOMPARE(*device->elementValue("comment"), text + " (comment)");
    QCOMPARE(project.groups.size(), 1);
    QCOMPARE(project.groups[0]->name, text);
    // Picks out the call with the field node and skips those with null, devices or groups. The
    // text is then compared as a plain prefix, since it may hold characters that mean something in
    // a pattern.
    const QStringList fields = hooks.calls.filter(QRegularExpression("^field field "));
    QCOMPARE(fields.size(), 1);
    QVERIFY2(fields[0].startsWith("field field image=/shows/" + text + ".png outline="), qPrintable(fields[0]));
}

QTEST_MAIN(TestConfigTextPart)
#include "tst_config_text_part.moc"
