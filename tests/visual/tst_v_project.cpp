// The project's own operations: numbering, range groups, window
// bookkeeping, deleting fixtures, refreshing models from the external
// library and accepting or refusing library files.

#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "tests/xml/xml_dump.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Puts a fixture straight into the project's list, with no library item or project text behind it.
// The list keeps the order of the calls, and a count of 0 makes a fixture without channels.
lightEffect* addFixture(v_project& p, int number, int first = 0, int count = 0)
{
    auto* fx = new lightEffect(number, 0, 0);
    fx->firstChannel = first;
    fx->channelCount = count;
    fx->complete = true;
    p.fixtures.append(fx);
    return fx;
}

// Turns a list of fixtures into text such as "1,2", so one comparison covers both membership and
// order and a failure shows the numbers.
QString numbers(const QList<lightEffect*>& list)
{
    QStringList parts;
    for (const lightEffect* fx : list)
        parts << QString::number(fx->number);
    return parts.join(u',');
}

// Three devices in fact: 1 and 2 share item 10, while 3 names item 55, which the library does not
// hold. Device 3 therefore stays without a model in the refresh tests.
const char* const twoFixtures = R"(<project>
 <library>
  <item nr="10">
   <provider>Acme</provider>
   <model>Old</model>
  </item>
 </library>
 <devices>
  <device nr="1">
   <library>10</library>
  </device>
  <device nr="2">
   <library>10</library>
  </device>
  <device nr="3">
   <library>55</library>
  </device>
 </devices>
</project>
)";

// Item 10 has the number and provider of the project's own item 10 but another model name, so a
// refresh shows up as Old turning into New. No device uses item 11.
const char* const externalLibrary = "<contents>Fixtures library 2.0</contents>\n"
                                    "<item nr=\"10\">\n <provider>Acme</provider>\n <model>New</model>\n</item>\n"
                                    "<item nr=\"11\">\n <provider>Acme</provider>\n <model>Other</model>\n</item>\n";

// Three models, laid out as libraries are: the contents line, then the
// items side by side at the top level.
const char* const threeModels = "<contents>Fixtures library</contents>\n"
                                "  <item nr=\"10\">\n"
                                "   <provider>Acme</provider>\n"
                                "   <model>Par</model>\n"
                                "   <geometry shape=\"circle\">\n"
                                "    <diameter>30</diameter>\n"
                                "   </geometry>\n"
                                "   <dmx>\n"
                                "    <range>2</range>\n"
                                "    <channel nr=\"1\">\n"
                                "     <function>brightness</function>\n"
                                "     <color>255,0,0</color>\n"
                                "    </channel>\n"
                                "    <channel nr=\"2\">\n"
                                "     <function>dimmer</function>\n"
                                "    </channel>\n"
                                "   </dmx>\n"
                                "  </item>\n"
                                "  <item nr=\"20\">\n"
                                "   <provider>Acme</provider>\n"
                                "   <model>Par</model>\n"
                                "   <variant>Wide</variant>\n"
                                "  </item>\n"
                                "  <item nr=\"30\">\n"
                                "   <provider>Beta</provider>\n"
                                "   <model>Fountain</model>\n"
                                "   <geometry shape=\"fountain\">\n"
                                "    <width>100</width>\n"
                                "   </geometry>\n"
                                "   <dmx>\n"
                                "    <range>1</range>\n"
                                "    <channel nr=\"1\">\n"
                                "     <function>spring</function>\n"
                                "    </channel>\n"
                                "   </dmx>\n"
                                "  </item>\n";

// Here %1 takes the file's path. damagedLibrary also compares a row's text with this one to decide
// which title to expect and whether a log must exist.
const QString parseErrors = QStringLiteral("Errors parsing file\n\"%1\" occured!\nRefer to \"xml_report.log\".");
const QString noModel = QStringLiteral("This library file holds no fixture model:\n\"%1\"!");

} // namespace

// The tests of prompts and library files create a FakePrompt before the project acts. It records
// the title, text and buttons of each box and answers from a queue, so no test waits for a user.
class TestVProject : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void construction();
    void firstFreeNumber_data();
    void firstFreeNumber();
    void rangeGroups();
    void removeRangeGroups();
    void enableDetails();
    void deleteFixture();
    void refreshWithoutLibraryOrAborted();
    void refreshApplied();
    void refreshedFixturesFollowAtOnce();
    void refreshKeepsCopiesTakenUnderOtherNumbers();
    void readLibrary_data();
    void readLibrary();
    void damagedLibrary_data();
    void damagedLibrary();
    void releaseLibrary();
    void destructorClosesWindow();

private:
    // Held by pointer so that init can make a new directory for each test and row, and cleanup can
    // remove it at a chosen moment.
    std::unique_ptr<QTemporaryDir> dir;
    QString previous;
    QString writeFile(const QString& name, const QByteArray& bytes);
    // A project with a library read from `old.fxl` in use.
    void loadWithLibrary(v_project& p);
};

// A QVERIFY that fails in here returns from this helper only, and the calling test goes on.
// damagedLibrary therefore takes its reference values after the call.
void TestVProject::loadWithLibrary(v_project& p)
{
    loadProjectText(p, twoFixtures);
    QVERIFY(p.readLibrary(writeFile("old.fxl",
        "<contents>Fixtures library</contents>\n<item nr=\"7\">\n"
        " <provider>Old</provider>\n <model>M</model>\n</item>\n")));
}

void TestVProject::init()
{
    dir = std::make_unique<QTemporaryDir>();
    previous = QDir::currentPath();
    // xml_report.log is looked for by its bare name, so the current directory must be a fresh one.
    // A log left by one row would otherwise be found by the next.
    QDir::setCurrent(dir->path());
}

void TestVProject::cleanup()
{
    // The directory has to be left before it is removed, since some systems refuse to delete the
    // current directory of a running process.
    QDir::setCurrent(previous);
    dir.reset();
}

QString TestVProject::writeFile(const QString& name, const QByteArray& bytes)
{
    QFile f(dir->filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    // The file is closed, and so written out, when f goes out of scope, before the caller can hand
    // the returned path on.
    return f.fileName();
}

void TestVProject::construction()
{
    v_project p;
    QCOMPARE(xmlDump(*p.projectDesc), QString("{field{height:'1000';width:'1000'}}"));
    QCOMPARE(p.projectDesc->level, 0);
    QCOMPARE(p.fieldWidth, 1000);
    QCOMPARE(p.scNo, 0);
    // -1 means that no program is shown, since program numbers count from 0. Scene 0, just above,
    // is a real scene.
    QCOMPARE(p.pgmNo, -1);
    QCOMPARE(p.defaultGroup.name, QString("default"));
    QVERIFY(!p.activeLibrary && !p.extLibrary && !p.hierarchy && !p.visWindow);
    const lightEffect fx(7, 3, 4);
    QCOMPARE(fx.objectName(), QString("Efekt_7"));
    QCOMPARE(fx.functions, QString("-----------"));
    // -1 marks a function that no channel serves. The first channel of a fixture without an
    // address is -1 in the same way.
    QCOMPARE(fx.fnChannel[11], -1);
    QCOMPARE(fx.firstChannel, -1);
    QVERIFY(!fx.color.isValid());
}

void TestVProject::firstFreeNumber_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("free");
    // The numbers are out of order on purpose: the gap at 3 shows only when 4, 1, 2 are looked at
    // as 1, 2, 4.
    QTest::newRow("gap") << QList<int> { 4, 1, 2 } << 3;
    QTest::newRow("1 missing") << QList<int> { 3, 2 } << 1;
    QTest::newRow("full") << QList<int> { 1, 2, 3 } << 4;
    // With no fixtures the numbering starts at 1, not 0.
    QTest::newRow("none") << QList<int> {} << 1;
}

void TestVProject::firstFreeNumber()
{
    QFETCH(QList<int>, numbers);
    v_project p;
    for (int n : numbers)
        addFixture(p, n);
    // Has to come before the loop below. addFixture only appends, so it is this call that leaves
    // the fixtures sorted by number.
    QTEST(p.firstFreeNumber(), "free");
    // Strictly ascending, so duplicates would fail too. The index is signed, and with an empty
    // list the loop does not run.
    for (qsizetype i = 1; i < p.fixtures.size(); ++i)
        QVERIFY(p.fixtures[i - 1]->number < p.fixtures[i]->number);
}

void TestVProject::rangeGroups()
{
    FakePrompt fake;
    v_project p;
    addFixture(p, 1, 0, 4); // 0..3
    addFixture(p, 2, 4, 4); // 4..7
    addFixture(p, 3, 8, 4); // 8..11
    // Its first channel, 2, lies inside the range tested below, yet with no channels it is neither
    // taken into the group nor reported.
    addFixture(p, 4, 2, 0); // no channels
    auto* g = new efGroup("Range_1");
    // Range 0 to 5 holds all of fixture 1 (0..3), which makes the result 1. Fixture 2 (4..7)
    // starts inside and runs past 5, so it is reported and left out. Fixture 3 (8..11) lies wholly
    // outside and is passed over in silence.
    QCOMPARE(p.addRangeGroup(g, 0, 5), 1);
    QCOMPARE(numbers(g->members), QString("1"));
    QCOMPARE(p.groups, QList<efGroup*> { g });
    QCOMPARE(fake.titles(), QStringList { "Range boundary violation!" });
    QCOMPARE(fake.texts(), QStringList { "Fixture 2 violates range of group Range_1!" });

    // Can live on the stack because a group that finds no fixture is not added to the project's
    // groups.
    efGroup empty("Range_2");
    fake.clear();
    QCOMPARE(p.addRangeGroup(&empty, 20, 30), 0);
    QCOMPARE(p.groups.size(), 1);
    QCOMPARE(fake.shown.size(), 0);
}

void TestVProject::removeRangeGroups()
{
    FakePrompt fake;
    v_project p;
    // With no groups to remove there is no report either.
    p.removeRangeGroups();
    QCOMPARE(fake.shown.size(), 0);
    for (const char* n : { "Range_1", "Front", "Range_2" })
        p.groups.append(new efGroup(n));
    // These groups differ in nothing but their names. Front stands between the two that go, so
    // removing the first must not make the walk skip an entry.
    p.removeRangeGroups();
    QCOMPARE(p.groups.size(), 1);
    QCOMPARE(p.groups.first()->name, QString("Front"));
    QCOMPARE(fake.titles(), QStringList { "Removing groups by ranges" });
    QCOMPARE(fake.texts(), QStringList { "Removed 2 groups generated by active scenes!" });
}

void TestVProject::enableDetails()
{
    v_project p;
    QSignalSpy spy(&p, &v_project::detailsState);
    QObject window;
    QObject other;
    p.visWindow = &window;
    // While one window is registered, a call for another changes nothing and sends no signal.
    p.enableDetails(&other);
    QCOMPARE(spy.size(), 0);
    QCOMPARE(p.visWindow.data(), &window);
    // The registered window gives up its place: the pointer is cleared and the details are enabled
    // again.
    p.enableDetails(&window);
    QVERIFY(!p.visWindow);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    // With no window registered, a call for any object sends the signal again.
    p.enableDetails(&other);
    QCOMPARE(spy.size(), 2);
}

void TestVProject::deleteFixture()
{
    v_project p;
    lightEffect* a = addFixture(p, 1);
    lightEffect* b = addFixture(p, 2);
    auto* g = new efGroup("g");
    g->addMember(a);
    g->addMember(b);
    p.groups.append(g);
    p.defaultGroup.addMember(a);
    // The fixture stands in the map twice, at channels 1 and 3. Both entries have to go, or the
    // map would keep a pointer to a deleted fixture.
    p.chnlMap = { { 1, a }, { 2, b }, { 3, a } };
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<QObject> light = new QObject;
    QPointer<QObject> icon = new QObject;
    a->light = light.data();
    a->icon = icon.data();
    QSignalSpy spy(&p, &v_project::fixtureRemoved);
    p.deleteFixture(a);
    QCOMPARE(spy.size(), 1);
    // Compares the address only. The pointer is not followed after the deletion.
    QCOMPARE(spy.at(0).at(0).value<lightEffect*>(), a);
    QCOMPARE(numbers(p.fixtures), QString("2"));
    QCOMPARE(numbers(g->members), QString("2"));
    QVERIFY(p.defaultGroup.members.isEmpty());
    QCOMPARE(p.chnlMap.size(), 1);
    QVERIFY(!light && !icon); // the fixture's widgets go with it
    // A fixture that is not in the project has to be left alone: no signal, and no delete, which
    // would be fatal for an object on the stack.
    lightEffect stranger(9, 0, 0);
    p.deleteFixture(&stranger);
    QCOMPARE(spy.size(), 1);
}

void TestVProject::refreshWithoutLibraryOrAborted()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, twoFixtures);
    const QString before = xmlDump(*p.projectDesc);
    // Without an external library there is nothing to refresh from, so the question is not even
    // asked.
    p.refreshFixtLib();
    QCOMPARE(fake.shown.size(), 0);

    const auto ext = parseProjectText(externalLibrary);
    // The project gets a copy of the tree on the heap, while the parsed original stays with the
    // test.
    p.extLibrary = new xml_node(*ext);
    // An answer is the index of a button in the list the prompt shows: 0 is Abort, 1 is Apply.
    fake.answers << 0; // Abort
    p.refreshFixtLib();
    QCOMPARE(fake.titles(), QStringList { "New fixture definitiions" });
    QCOMPARE(fake.shown[0].buttons, (QStringList { "Abort", "Apply" }));
    QCOMPARE(xmlDump(*p.projectDesc), before);
}

void TestVProject::refreshApplied()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, twoFixtures);
    const auto ext = parseProjectText(externalLibrary);
    p.extLibrary = new xml_node(*ext);
    fake.answers << 1; // Apply
    p.refreshFixtLib();
    // Fixtures 1 and 2 share one copy of item 10; fixture 3's model is not
    // in the library.
    xml_node* lib = p.projectLibrary();
    // The library is rebuilt from what the fixtures use. Item 11 is not copied since no fixture
    // names it, and item 10 appears once although two fixtures share it.
    QCOMPARE(xmlDump(*lib), QString("library{item[nr=10]{provider:'Acme';model:'New'}}"));
    QCOMPARE(p.fixtures[0]->libItem, lib->childAt(0));
    QCOMPARE(p.fixtures[1]->libItem, lib->childAt(0));
    // Item 55 is in neither library, so the fixture is left without a model and marked incomplete
    // instead of keeping a pointer into the replaced tree.
    QVERIFY(!p.fixtures[2]->libItem);
    QVERIFY(!p.fixtures[2]->complete);
    QCOMPARE(fake.titles(),
        (QStringList { "New fixture definitiions", "Undefined fixture model", "Incomplete fixture(s) found!" }));
    QCOMPARE(fake.shown[1].text, QString("This library does not contain definition\nfor fixture 3!"));

    // All found: the success report.
    fake.clear();
    // Fixture 3 was the only one without a model. With it gone, the second refresh finds a
    // definition for every fixture.
    p.deleteFixture(p.fixtures[2]);
    fake.answers << 1;
    p.refreshFixtLib();
    // The refresh's outcome first, then what the fixtures (neither placed
    // nor addressed) still lack.
    QCOMPARE(fake.titles(),
        (QStringList { "New fixture definitiions", "New fixture definitions", "Incomplete fixture(s) found!" }));
    QCOMPARE(fake.texts().at(1), QString("All definition succesfully replaced!"));
}

// After "Refresh fixtures definition" every fixture is drawn, addressed and
// described by its new model at once, not after the show was saved and read.
void TestVProject::refreshedFixturesFollowAtOnce()
{
    FakePrompt fake;
    v_project p;
    // Two fixtures of one model with three channels, addressed at 1 and 11. The gap between them
    // leaves room for a model with more channels.
    loadProjectText(p, R"(<project>
 <library>
  <item nr="10">
   <provider>Acme</provider>
   <model>Par</model>
   <geometry shape="line">
   <width>100</width>
   <height>20</height>
   </geometry>
   <dmx>
   <range>3</range>
    <channel nr="1">
    <function>brightness</function>
    <color>255,0,0</color>
    </channel>
    <channel nr="2">
    <function>brightness</function>
    <color>0,255,0</color>
    </channel>
    <channel nr="3">
    <function>brightness</function>
    <color>0,0,255</color>
    </channel>
   </dmx>
  </item>
 </library>
 <devices>
  <device nr="1">
  <library>10</library>
  <dmx>1</dmx>
  <geometry>
  <x>10</x>
  <y>10</y>
  </geometry>
  </device>
  <device nr="2">
  <library>10</library>
  <dmx>11</dmx>
  <geometry>
  <x>90</x>
  <y>10</y>
  </geometry>
  </device>
 </devices>
</project>
)");
    QCOMPARE(p.fixtures[0]->lightWidth, 100);
    // Each entry reads channel:fixture. Address 11 with three channels gives 11, 12 and 13.
    QCOMPARE(mapText(p), QString("1:1 2:1 3:1 11:2 12:2 13:2"));
    // The new model keeps item number 10 but changes shape, size and channels. Its range is 4
    // while channel 3 has no description, so the channel count and the number of mapped channels
    // differ.
    p.extLibrary = new xml_node(*parseProjectText(R"(<contents>Fixtures library</contents>
<item nr="10">
 <provider>Acme</provider>
 <model>Par XL</model>
 <geometry shape="circle">
 <diameter>400</diameter>
 </geometry>
 <dmx>
 <range>4</range>
  <channel nr="1">
  <function>dimmer</function>
  </channel>
  <channel nr="2">
  <function>brightness</function>
  <color>255,0,0</color>
  </channel>
  <channel nr="4">
  <function>brightness</function>
  <color>0,0,255</color>
  </channel>
 </dmx>
</item>
)"));
    fake.answers << 1; // Apply
    p.refreshFixtLib();
    QCOMPARE(fake.titles().last(), QString("New fixture definitions"));
    for (lightEffect* fx : p.fixtures) {
        // A circle has one measure, so the diameter of 400 becomes both the width and the height.
        QCOMPARE(fx->lightWidth, 400);
        QCOMPARE(fx->lightHeight, 400);
        QCOMPARE(fx->shape, 1);
        QCOMPARE(fx->channelCount, 4);
        // Red comes from channel 2, blue from channel 4 and the dimmer from channel 1. The place
        // between red and blue falls back to a dash, because the new model has no green and
        // nothing of the old one may remain.
        QCOMPARE(fx->functions, QString("R-B-D-------"));
        QCOMPARE(fx->fnChannel[0], 2);
        QCOMPARE(fx->fnChannel[1], -1);
        QVERIFY(fx->complete);
    }
    // The last channel is 11 + 4 - 1 = 14, so the text follows the new range although the address
    // stayed the same.
    QCOMPARE(p.fixtures[1]->describeFixture(), QString("Fixture No. 2 : Par XL: Acme ( 11 - 14 )"));
    // Channels 3 and 13 are gone from the map: they lie within the range, but the new model
    // describes no function for them.
    QCOMPARE(mapText(p), QString("1:1 2:1 4:1 11:2 12:2 14:2"));
}

// A show whose own item 2 is a copy of the external item 1, taken under a
// number of its own because the show's item 1 was another model: "Refresh
// fixtures definition" gives its fixture the external item 1 again, under
// the number the device names, not the external item 2 (another model);
// the show's item 1 is replaced by the external item of its number.
void TestVProject::refreshKeepsCopiesTakenUnderOtherNumbers()
{
    FakePrompt fake;
    v_project p;
    // Device 2 uses the show's item 2, Generic Par 4 ch. The external library has that same model
    // as item 1, and a 6 ch variant as its item 2.
    loadProjectText(p, R"(<project>
 <library>
  <item nr="1">
   <provider>Acme</provider>
   <model>Spot</model>
  </item>
  <item nr="2">
   <provider>Generic</provider>
   <model>Par</model>
   <variant>4 ch</variant>
  </item>
 </library>
 <devices>
  <device nr="1">
   <library>1</library>
  </device>
  <device nr="2">
   <library>2</library>
  </device>
 </devices>
</project>
)");
    p.extLibrary = new xml_node(*parseProjectText(R"(<contents>Fixtures library</contents>
<item nr="1">
 <provider>Generic</provider>
 <model>Par</model>
 <variant>4 ch</variant>
 <dmx>
  <range>4</range>
 </dmx>
</item>
<item nr="2">
 <provider>Generic</provider>
 <model>Par</model>
 <variant>6 ch</variant>
 <dmx>
  <range>6</range>
 </dmx>
</item>
)"));
    fake.answers << 1; // Apply
    p.refreshFixtLib();
    QCOMPARE(fake.titles().at(1), QString("New fixture definitions"));
    // The show's item 2 agrees with external item 1 in provider, model and variant, so it takes
    // that content and keeps number 2. Acme Spot has no such counterpart, so item 1 is replaced by
    // number.
    QCOMPARE(xmlDump(*p.projectLibrary()),
        QString("library{item[nr=1]{provider:'Generic';model:'Par';variant:'4 ch';dmx{range:'4'}};"
                "item[nr=2]{provider:'Generic';model:'Par';variant:'4 ch';dmx{range:'4'}}}"));
    QCOMPARE(p.fixtures[0]->libItem, p.projectLibrary()->childAt(0));
    QCOMPARE(p.fixtures[1]->libItem, p.projectLibrary()->childAt(1));
    // 4 channels tell the right variant from external item 2, which would have given 6.
    QCOMPARE(p.fixtures[1]->channelCount, 4);
}

void TestVProject::readLibrary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("hierarchy");
    // The hierarchy goes from provider to model and then to the item number. A model without a
    // variant is entered under _basic_.
    QTest::newRow("library") << QByteArray(externalLibrary) << true << QStringList()
                             << "Hierarchy{Acme{New{_basic_:'10'};Other{_basic_:'11'}}}";
    QTest::newRow("first line not a tag")
        << QByteArray("Fixtures library\n") + externalLibrary << false << QStringList { "Invalid file!" } << "";
    QTest::newRow("no contents leaf") << QByteArray("<item nr=\"1\">\n <model>M</model>\n</item>\n") << false
                                      << QStringList { "Invalid file!" } << "";
    // Well formed, but its contents line names something other than a fixtures library. The
    // accepted row reads "Fixtures library 2.0", so further text after those words does no harm.
    QTest::newRow("contents of another kind")
        << QByteArray("<contents>Remote control</contents>\n") << false << QStringList { "Invalid file!" } << "";
    // Reported, and refused: half a library never replaces the one in use.
    QTest::newRow("parse error") << QByteArray("<contents>Fixtures library</contents>\n<item nr=\"1\">\n <model>M")
                                 << false << QStringList { "Errors occured!" } << "";
    QTest::newRow("cut short between items")
        << QByteArray("<contents>Fixtures library</contents>\n<item nr=\"1\">\n <model>M</model>\n") << false
        << QStringList { "Errors occured!" } << "";
    // The length is given because the bytes include a zero, at which a plain string constructor
    // would stop.
    QTest::newRow("binary") << QByteArray("<\x01\xff\x00\x02>>\x7f<<", 10) << false
                            << QStringList { "Errors occured!" } << "";
    // Empty bytes are a signal to the test, which then writes no file and uses a path in a folder
    // that does not exist.
    QTest::newRow("cannot be opened") << QByteArray() << false << QStringList { "File error" } << "";
}

void TestVProject::readLibrary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(QStringList, titles);
    QFETCH(QString, hierarchy);
    FakePrompt fake;
    v_project p;
    loadProjectText(p, twoFixtures);
    // A library already in use must survive a refused file.
    QVERIFY(p.readLibrary(writeFile("old.fxl",
        "<contents>Fixtures library</contents>\n<item nr=\"7\">\n"
        " <provider>Old</provider>\n <model>M</model>\n</item>\n")));
    // Kept for comparing addresses only. Once a new library has been accepted, this pointer must
    // not be followed.
    xml_node* old = p.extLibrary;
    // Dumped to text now, because the hierarchy tree may be replaced by the call under test.
    const QString oldHierarchy = xmlDump(*p.hierarchy);
    const QString fixturesBefore = xmlDump(*p.projectDesc);

    const QString path = bytes.isEmpty() ? QString("no-such-folder/new.fxl") : writeFile("new.fxl", bytes);
    QCOMPARE(p.readLibrary(path), accepted);
    QCOMPARE(xmlDump(*p.projectDesc), fixturesBefore);
    QCOMPARE(p.fixtures.size(), 3);
    // The prompt has recorded since before old.fxl was read, so this also shows that reading a
    // good library opens no box.
    QCOMPARE(fake.titles(), titles);
    // The log belongs to parse errors alone. A file refused for its contents, or one that cannot
    // be opened, leaves none.
    QCOMPARE(QFile::exists("xml_report.log"), titles.contains("Errors occured!"));
    if (accepted) {
        QVERIFY(p.extLibrary != old);
        QCOMPARE(p.activeLibrary, p.extLibrary);
        QCOMPARE(p.libraryPath, path);
        if (hierarchy.isEmpty())
            QVERIFY(!p.hierarchy);
        else
            QCOMPARE(xmlDump(*p.hierarchy), hierarchy);
    } else {
        QVERIFY(fake.texts().last().contains(path));
        QCOMPARE(p.extLibrary, old);
        QCOMPARE(p.activeLibrary, old);
        // The tree for choosing models has to go on matching the library in use, so a refused file
        // must not touch it.
        QCOMPARE(xmlDump(*p.hierarchy), oldHierarchy);
        QVERIFY(p.libraryPath.endsWith("old.fxl"));
    }
}

void TestVProject::damagedLibrary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // the one box's text ("%1" the path); empty: taken
    QTest::addColumn<QString>("hierarchy"); // when taken
    const QByteArray lib(threeModels);
    const QString three = "Hierarchy{Acme{Par{_basic_:'10';Wide:'20'}};Beta{Fountain{_basic_:'30'}}}";
    QTest::newRow("whole") << lib << QString() << three;
    // Only the final line feed goes; the last closing tag is whole, so the library counts as
    // complete.
    QTest::newRow("whole, without its last line end") << lib.chopped(1) << QString() << three;
    QTest::newRow("contents line alone") << QByteArray("<contents>Fixtures library</contents>\n") << noModel
                                         << QString();
    // Each copy is valid by itself. The file is refused for holding two libraries, and that is the
    // reason given, not the repeated item numbers.
    QTest::newRow("library twice") << lib + lib << "This file holds more than one library:\n\"%1\"!" << QString();
    QTest::newRow("library and an HTML page")
        << lib + "<!DOCTYPE html>\n<html>\n <body>\n  <p>Saved from the web</p>\n </body>\n</html>\n"
        << "This library file holds an element \"html\" that belongs to no library:\n\"%1\"!" << QString();
    // Provider and model differ from the first item 20, so the number alone makes the clash.
    QTest::newRow("an item number twice")
        << lib + "  <item nr=\"20\">\n   <provider>Gamma</provider>\n   <model>Spot</model>\n  </item>\n"
        << "Item 20 is defined twice in this library file:\n\"%1\"!" << QString();
    // Another writer's leaf at the top level is let be.
    QTest::newRow("a leaf beside the items") << "<date>2024-05-01</date>\n" + lib << QString() << three;

    // Every length the library can be cut to. Cut inside an element, it
    // leaves that element open (reported); cut after its contents line it
    // holds no model. Cut between two items it is a whole library of fewer
    // items: nothing in a file without a root element tells the two apart.
    const qsizetype contentsEnd = lib.indexOf('\n');
    // Starts at one byte and stops one short of the full length, which the first row covers.
    for (qsizetype n = 1; n < lib.size(); ++n) {
        const QByteArray cut = lib.left(n);
        // Line ends and indentation after a closed element do not count, so a cut within them
        // expects the same as a cut right after the tag.
        const QByteArray trimmed = cut.trimmed();
        QString text = parseErrors;
        QString hierarchy;
        // The contents line is 37 bytes long. Cuts at 37 to 40 add only its line end and the next
        // indentation, so they trim back to 37 and hold no model. At 41 the "<" of the first item
        // follows, which is a parse error.
        if (n >= contentsEnd && trimmed.size() == contentsEnd) {
            text = noModel;
        } else if (trimmed.endsWith("</item>")) {
            text.clear();
            // Counts opening tags only, since closing ones have a slash after the bracket. The
            // third case below comes up just once, when the cut removes nothing but the final line
            // end.
            const qsizetype items = trimmed.count("<item");
            hierarchy = items == 1 ? "Hierarchy{Acme{Par{_basic_:'10'}}}"
                : items == 2       ? "Hierarchy{Acme{Par{_basic_:'10';Wide:'20'}}}"
                                   : three;
        }
        // The cast matches the %d of the format, as qsizetype may be wider than int. The length in
        // the row's name points straight to the cut that failed.
        QTest::addRow("cut to %d bytes", int(n)) << cut << text << hierarchy;
    }
}

// A library that is damaged, or more or less than one library, never takes
// the place of the one in use: one box says why, and the library, its
// hierarchy and the project stay as they were.
void TestVProject::damagedLibrary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, hierarchy);
    FakePrompt fake;
    v_project p;
    loadWithLibrary(p);
    xml_node* old = p.extLibrary;
    const QString oldHierarchy = xmlDump(*p.hierarchy);
    const QString projectBefore = xmlDump(*p.projectDesc);
    // Makes sure that setting up opened no box, so the boxes counted below all come from the file
    // under test.
    QVERIFY(fake.shown.isEmpty());

    const QString path = writeFile("new.fxl", bytes);
    // An empty text stands for a file that is taken, so the expected result needs no column of its
    // own.
    QCOMPARE(p.readLibrary(path), text.isEmpty());
    QCOMPARE(xmlDump(*p.projectDesc), projectBefore);
    if (text.isEmpty()) {
        QVERIFY(fake.shown.isEmpty());
        QVERIFY(p.extLibrary != old);
        QCOMPARE(p.libraryPath, path);
        QCOMPARE(xmlDump(*p.hierarchy), hierarchy);
        return;
    }
    // Compares the whole list, so a second box for the same file would fail as well.
    QCOMPARE(fake.texts(), QStringList { text.arg(path) });
    QCOMPARE(fake.titles(), QStringList { text == parseErrors ? "Errors occured!" : "Invalid file!" });
    QCOMPARE(QFile::exists("xml_report.log"), text == parseErrors);
    QCOMPARE(p.extLibrary, old);
    QCOMPARE(p.activeLibrary, old);
    QCOMPARE(xmlDump(*p.hierarchy), oldHierarchy);
    QVERIFY(p.libraryPath.endsWith("old.fxl"));
}

void TestVProject::releaseLibrary()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, twoFixtures);
    QVERIFY(p.readLibrary(writeFile("lib.fxl", externalLibrary)));
    p.releaseLibrary();
    QVERIFY(!p.extLibrary);
    QVERIFY(p.libraryPath.isEmpty());
    // Reading a library makes the external one active. After the release the project's own library
    // takes its place, so the pointer does not stay on the released tree.
    QCOMPARE(p.activeLibrary, p.projectLibrary());
    QVERIFY(p.hierarchy); // not rebuilt on release
}

void TestVProject::destructorClosesWindow()
{
    // Guarded, so that it shows whether the project's destructor has destroyed the window. The
    // inner scope ends the project's life while the test still runs.
    QPointer<QObject> window = new QObject;
    {
        v_project p;
        p.visWindow = window.data();
    }
    QVERIFY(!window);
    // A window that went first leaves nothing to delete twice.
    auto* gone = new QObject;
    v_project p;
    p.visWindow = gone;
    // The project's pointer to the window is guarded as well and clears itself here, so its
    // destructor finds null at the end of the test.
    delete gone;
    QVERIFY(!p.visWindow);
}

QTEST_MAIN(TestVProject)
#include "tst_v_project.moc"
