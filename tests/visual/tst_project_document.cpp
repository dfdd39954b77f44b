// The project's document sections: a small project read, queried and
// written back; groups text, escaped names, geometry, descriptions, and
// clearing that leaves no stale devices behind.

#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "tests/xml/xml_dump.h"
#include "xml/xml_writer.h"

#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

namespace {

// Each oddity here is checked below. Devices are out of number order, one has no number and is
// left out on reading, device 2 has no geometry and device 4 names library item 99, which does not
// exist. The groups repeat device 3, refer to an unknown device 77, and include two without a
// name. Changing a value here shifts the expected numbers in many of the tests.
const char* const sampleProject = R"(<project>
 <library>
  <item nr="10">
   <provider>Acme</provider>
   <model>Par</model>
   <geometry shape="circle">
    <width>50</width>
    <diameter>30</diameter>
    <anchor>left_up</anchor>
   </geometry>
   <dmx>
    <range>4</range>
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
     <color name="B"/>
    </channel>
    <channel nr="4">
     <function>dimmer</function>
    </channel>
   </dmx>
  </item>
  <item nr="20">
   <provider>Acme</provider>
   <model>Par</model>
   <variant>Wide</variant>
   <dmx>
    <range>2</range>
    <channel nr="1">
     <function>dimmer</function>
    </channel>
   </dmx>
  </item>
  <item nr="30">
   <provider>Beta</provider>
   <model>Fountain</model>
   <geometry shape="fountain">
    <width>100</width>
    <height>300</height>
   </geometry>
   <dmx>
    <range>2</range>
    <channel nr="1">
     <function>spring</function>
    </channel>
    <channel nr="2">
     <function>spring-switch</function>
     <mode lvllo="10" lvlhi="200"/>
    </channel>
   </dmx>
  </item>
 </library>
 <devices>
  <device nr="3">
   <geometry>
    <x>100</x>
    <y>200</y>
    <rotate>45</rotate>
   </geometry>
   <dmx>10</dmx>
   <library>10</library>
   <label>Stage left</label>
   <reloc>
    <channel nr="2">5</channel>
   </reloc>
  </device>
  <device nr="1">
   <geometry>
    <x>0</x>
    <y>0</y>
   </geometry>
   <dmx>1</dmx>
   <library>30</library>
  </device>
  <device nr="2">
   <dmx>20</dmx>
   <library>20</library>
  </device>
  <device>
   <dmx>40</dmx>
  </device>
  <device nr="4">
   <geometry>
    <x>1</x>
    <y>1</y>
   </geometry>
   <library>99</library>
  </device>
 </devices>
 <groups>
  <group name="default">
   <dev nr="3"></dev>
   <dev nr="1"></dev>
   <dev nr="3"></dev>
  </group>
  <group name="Front">
   <dev nr="1"></dev>
   <dev nr="2"></dev>
   <dev nr="77"></dev>
  </group>
  <group>
   <dev nr="4"></dev>
  </group>
  <group>
   <dev nr="3"></dev>
  </group>
 </groups>
</project>
)";

// What writeGroups() gives for the sample. It differs from the input: the selection is in fixture
// order 1, 3 without the repeat, device 77 is gone, and both nameless groups carry the name they
// got on reading, which is not made unique.
const char* const sampleGroups = " <groups>\n"
                                 "  <group name=\"default\">\n"
                                 "   <dev nr=\"1\"></dev>\n"
                                 "   <dev nr=\"3\"></dev>\n"
                                 "  </group>\n"
                                 "  <group name=\"Front\">\n"
                                 "   <dev nr=\"1\"></dev>\n"
                                 "   <dev nr=\"2\"></dev>\n"
                                 "  </group>\n"
                                 "  <group name=\"no_name_1\">\n"
                                 "   <dev nr=\"4\"></dev>\n"
                                 "  </group>\n"
                                 "  <group name=\"no_name_1\">\n"
                                 "   <dev nr=\"3\"></dev>\n"
                                 "  </group>\n"
                                 " </groups>\n";

// Keeps the list's own order, so a comparison also checks sorting; an empty list gives an empty
// string.
QString numbers(const QList<lightEffect*>& list)
{
    QStringList parts;
    for (const lightEffect* fx : list)
        parts << QString::number(fx->number);
    return parts.join(u',');
}

// Gives text such as "Front[1,2] no_name_1[4]". The default group is held apart in defaultGroup
// and so does not appear here.
QString groupsText(const v_project& p)
{
    QStringList parts;
    for (const efGroup* g : p.groups)
        parts << g->name + u'[' + numbers(g->members) + u']';
    return parts.join(u' ');
}

// Replaces the project's "groups" section by the text given and reads it.
void reloadGroups(v_project& p, const QString& text)
{
    // The text must contain a groups section, as the result of findChild() is dereferenced below.
    // A failed QVERIFY in this helper returns from the helper, not from the test that called it.
    const auto doc = parseProjectText(text);
    QVERIFY(doc->isValid());
    while (xml_node* old = p.projectDesc->findChild("groups"))
        p.projectDesc->removeChild(old);
    // Added after the old sections are gone, so that readGroups() finds just this one.
    p.projectDesc->addChildCopy(*doc->findChild("groups"));
    // Changing the tree does not touch p.groups; this call rebuilds the list from it. Members are
    // matched against the fixtures already read, so the devices must have been loaded before.
    p.readGroups();
}

} // namespace

// Qt Test runs each private slot as a test of its own. Each one builds its own project and
// FakePrompt, so no state passes between them. The prompt is declared first and therefore outlives
// the project; it records the messages that the tests count or compare.
class TestProjectDocument : public QObject
{
    Q_OBJECT
private slots:
    void readSample();
    void hierarchy();
    void completeness();
    void descriptions();
    void writeGroupsText();
    void groupsRoundTrip();
    void groupNamesWithMarkup();
    void emptyGroupsSurvive();
    void missingSections();
    void duplicateAndOddNumbers();
    void storeGeometry();
    void clearThenWriteLeavesNoStaleDevices();
    void resetDescriptionDropsPointers();
};

void TestProjectDocument::readSample()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    QCOMPARE(numbers(p.fixtures), QString("1,2,3,4"));
    // Address to fixture number, counted from 1. Fixture 3 starts at 10 and would take 10 to 13,
    // but its second channel is moved by 5, from 11 to 16. Fixture 2 has a range of 2 but
    // describes one channel, so 21 is not in the map.
    QCOMPARE(mapText(p), QString("1:1 2:1 10:3 12:3 13:3 16:3 20:2"));

    const lightEffect* f1 = fixtureNr(p, 1);
    QVERIFY(f1->complete);
    // Each function has a fixed place in this string, with a dash where the fixture lacks it. Here
    // spring and spring-switch fill the places S and W.
    QCOMPARE(f1->functions, QString("---------SW-"));
    QCOMPARE(f1->shape, 2);
    // Stored counting from 0, so the address 1 in the project becomes 0. A device without an
    // address also has 0, as fixture 4 shows below.
    QCOMPARE(f1->firstChannel, 0);

    const lightEffect* f2 = fixtureNr(p, 2);
    QVERIFY(!f2->complete); // not placed, and its model has no figure
    // Without a geometry section the position is -1, which keeps it apart from fixture 1, validly
    // placed at 0,0.
    QCOMPARE(f2->posX, -1);
    QCOMPARE(f2->posY, -1);
    QCOMPARE(f2->functions, QString("----D-------"));

    const lightEffect* f3 = fixtureNr(p, 3);
    QVERIFY(f3->complete);
    QCOMPARE(f3->rotation, 45);
    QCOMPARE(f3->firstChannel, 9);
    // The colours come from two notations: channels 1 and 2 give RGB values, channel 3 a colour
    // name.
    QCOMPARE(f3->functions, QString("RGB-D-------"));
    // Channel 2 plus the relocation of 5. Added to firstChannel 9 this gives address 16, as in the
    // map above.
    QCOMPARE(f3->fnChannel[1], 7);
    QCOMPARE(f3->reloc, (std::vector<int> { 0, 5, 0, 0 }));
    // Taken from the diameter of 30, not from the width of 50.
    QCOMPARE(f3->lightWidth, 30);
    // The same node, not an equal copy: the fixture points into the project's tree, so what it
    // stores there becomes part of the project.
    QCOMPARE(f3->deviceNode, p.projectDesc->findChild("devices")->findChildByAttr("device", "nr", "3"));
    QCOMPARE(*f3->libItem->attribute("nr"), QString("10"));

    const lightEffect* f4 = fixtureNr(p, 4);
    QVERIFY(!f4->complete);
    QVERIFY(!f4->libItem);
    QCOMPARE(f4->firstChannel, 0);
    QCOMPARE(f4->functions, QString("-----------"));

    // The order of the file, with the second mention of 3 dropped. Reading this group also sets
    // the selected flags checked below.
    QCOMPARE(numbers(p.defaultGroup.members), QString("3,1"));
    QCOMPARE(groupsText(p), QString("Front[1,2] no_name_1[4] no_name_1[3]"));
    QVERIFY(f1->selected && f3->selected && !f2->selected && !f4->selected);
    QCOMPARE(fake.shown.size(), 0);
}

void TestProjectDocument::hierarchy()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    QVERIFY(p.hierarchy);
    // The levels are provider, model and variant, with the item number as the value. Items 10 and
    // 20 share provider and model and so meet under one "Par" node.
    QCOMPARE(
        xmlDump(*p.hierarchy), QString("Hierarchy{Acme{Par{_basic_:'10';Wide:'20'}};Beta{Fountain{_basic_:'30'}}}"));

    // Incomplete items are reported and skipped; a repeated model replaces
    // the number; an empty variant is "_basic_".
    xml_node lib(0);
    // A nullptr leaves the element out, while "" adds an empty one. Items 1 and 2 thus test both
    // ways of having no variant, and item 2 replaces item 1 under the same key. Item 5 has no
    // provider and item 6 no model.
    for (const auto& [nr, provider, model, variant] :
        std::initializer_list<std::array<const char*, 4>> { { "1", "A", "X", "" }, { "2", "A", "X", nullptr },
            { "5", nullptr, "Y", nullptr }, { "6", "B", nullptr, "V" } }) {
        xml_node* item = lib.addChild("item");
        item->setAttribute("nr", nr);
        if (provider)
            item->setElement("provider", provider);
        if (model)
            item->setElement("model", model);
        if (variant)
            item->setElement("variant", variant);
    }
    // The project is handed a pointer to a local object, which has to live as long as the
    // hierarchy is being built from it.
    p.activeLibrary = &lib;
    p.buildHierarchy();
    QCOMPARE(xmlDump(*p.hierarchy), QString("Hierarchy{A{X{_basic_:'2'}}}"));
    QCOMPARE(fake.texts(), (QStringList { "Check item \"5\"!", "Check item \"6\"!" }));
    QCOMPARE(fake.shown[0].title, QString("Incomplete data!"));

    // Leaves items 5 and 6, both incomplete. With nothing usable the hierarchy is null rather than
    // a bare root, and the earlier tree is not kept.
    lib.children.erase(lib.children.begin(), lib.children.begin() + 2);
    p.buildHierarchy();
    QVERIFY(!p.hierarchy);
    p.activeLibrary = nullptr;
    p.buildHierarchy();
    QVERIFY(!p.hierarchy);
}

void TestProjectDocument::completeness()
{
    FakePrompt fake;
    v_project p;
    QSignalSpy spy(&p, &v_project::validated);
    // A project without fixtures does not count as complete, but this is no reason for a message.
    QVERIFY(!p.checkComplete());
    QCOMPARE(fake.shown.size(), 0);
    loadProjectText(p, sampleProject);
    QVERIFY(!p.checkComplete());
    QCOMPARE(fake.titles(), QStringList { "Incomplete fixture(s) found!" });
    QCOMPARE(
        fake.texts(), QStringList { "All fixtures should be completely defined\nbefore entering visualisation mode!" });
    // The check goes by these flags and does not work them out again: fixture 4 still has no
    // library item and passes all the same.
    for (lightEffect* fx : p.fixtures)
        fx->complete = true;
    QVERIFY(p.checkComplete());
    QCOMPARE(fake.shown.size(), 1);
    // One signal for each of the three checks, including the one on the empty project that showed
    // no message.
    QCOMPARE(spy.size(), 3);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    QCOMPARE(spy.at(2).at(0).toBool(), true);
}

void TestProjectDocument::descriptions()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    // The last address is the first plus the range minus one: 10 + 4 - 1 = 13. The channel
    // relocated to 16 does not widen it.
    QCOMPARE(fixtureNr(p, 3)->describeFixture(), QString("Fixture No. 3 : Par: Acme ( 10 - 13 )"));
    QCOMPARE(fixtureNr(p, 2)->describeFixture(), QString("Fixture No. 2 : Par: Wide: Acme ( 20 - 21 )"));
    QCOMPARE(fixtureNr(p, 4)->describeFixture(), QString("Fixture No. 4 : undefined!"));
    lightEffect* f1 = fixtureNr(p, 1);
    // The text is built from the nodes at each call, so removing an element shows at once. Without
    // a range the end becomes "?"; without an address the whole bracket is dropped.
    f1->libItem->findChild("dmx")->removeElement("range");
    QCOMPARE(f1->describeFixture(), QString("Fixture No. 1 : Fountain: Beta ( 1 - ? )"));
    f1->deviceNode->removeElement("dmx");
    QCOMPARE(f1->describeFixture(), QString("Fixture No. 1 : Fountain: Beta"));

    // A language chosen after the project was read: the text follows it.
    class Polish : public QTranslator
    {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            if (QByteArray(context) == "lightEffect" && QByteArray(source) == "Fixture No. %1 ")
                return QStringLiteral("Urz\u0105dzenie nr %1 ");
            // A null string tells Qt that there is no translation, and the source text is used.
            return QString();
        }
        // With no translation file loaded the base class reports itself empty; this one answers
        // from code.
        bool isEmpty() const override { return false; }
    } polish;
    QCoreApplication::installTranslator(&polish);
    const QString translated = fixtureNr(p, 3)->describeFixture();
    // Removed before the comparison, because a failing QCOMPARE returns from the test at once.
    QCoreApplication::removeTranslator(&polish);
    QCOMPARE(translated, QString("Urz\u0105dzenie nr 3 : Par: Acme ( 10 - 13 )"));
}

void TestProjectDocument::writeGroupsText()
{
    FakePrompt fake;
    v_project p;
    // The default group is written even when nothing is selected, and it is the sole group here.
    QCOMPARE(p.writeGroups(), QString(" <groups>\n  <group name=\"default\">\n  </group>\n </groups>\n"));
    loadProjectText(p, sampleProject);
    QCOMPARE(p.writeGroups(), QString(sampleGroups));
    // The selection comes from the fixtures' flags, in fixture order.
    fixtureNr(p, 1)->selected = false;
    // Fixture 4 is not a member of the default group, yet it is written: the flags decide, not the
    // member list.
    fixtureNr(p, 4)->selected = true;
    QVERIFY(p.writeGroups().startsWith(" <groups>\n  <group name=\"default\">\n   <dev nr=\"3\"></dev>\n"
                                       "   <dev nr=\"4\"></dev>\n  </group>\n"));
}

void TestProjectDocument::groupsRoundTrip()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    const QString before = p.writeGroups();
    const QString groupsBefore = groupsText(p);
    reloadGroups(p, before);
    QCOMPARE(groupsText(p), groupsBefore);
    // It was 3,1 after the first reading. The written text is in fixture order, so the order
    // settles here and a second writing gives the same text.
    QCOMPARE(numbers(p.defaultGroup.members), QString("1,3"));
    QCOMPARE(p.writeGroups(), before);
}

void TestProjectDocument::emptyGroupsSurvive()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    const int before = int(p.groups.size());
    p.groups.append(new efGroup("spare"));
    // Differs from the sample's "Front" in case alone. The count below shows that the two are not
    // merged.
    auto* full = new efGroup("front");
    full->addMember(fixtureNr(p, 2));
    p.groups.append(full);
    reloadGroups(p, p.writeGroups());
    QCOMPARE(int(p.groups.size()), before + 2);
    QStringList names;
    for (const efGroup* g : p.groups)
        names << g->name;
    QVERIFY(names.contains("spare"));
    QCOMPARE(numbers(p.groups[names.indexOf("spare")]->members), QString());
    QCOMPARE(numbers(p.groups[names.indexOf("front")]->members), QString("2"));
    QCOMPARE(fake.shown.size(), 0);
}

void TestProjectDocument::groupNamesWithMarkup()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    // Quotes, angle brackets and ampersands must be escaped in an attribute. The fourth name
    // already looks like an entity and must come back as those six characters, not as a quote. The
    // last has a line break, which a standard XML parser turns into a space unless it is escaped.
    const QStringList names { "He said \"go\"", "<b>bold</b>", "R&D > sales", "&quot;", "two\nlines" };
    for (const QString& n : names) {
        auto* g = new efGroup(n);
        g->addMember(fixtureNr(p, 2));
        p.groups.append(g);
    }
    const QString text = p.writeGroups();
    reloadGroups(p, text);
    QStringList read;
    for (const efGroup* g : p.groups)
        read << g->name;
    // The first three groups are those of the sample.
    QCOMPARE(read.mid(3), names);
    QCOMPARE(numbers(p.groups.last()->members), QString("2"));
    QCOMPARE(fake.shown.size(), 0);
}

void TestProjectDocument::missingSections()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    // Loaded over the full sample, so the empty lists below show that the second load clears what
    // the first one left.
    loadProjectText(p, "<project>\n <field>\n  <width>5</width>\n </field>\n</project>\n");
    QVERIFY(p.fixtures.isEmpty());
    QVERIFY(p.chnlMap.isEmpty());
    QVERIFY(p.groups.isEmpty());
    QVERIFY(p.defaultGroup.members.isEmpty());
    QVERIFY(!p.hierarchy);
    // The writer's empty sections on one line are leaves, not sections.
    loadProjectText(p,
        "<project>\n<library></library><devices></devices> <groups>\n  <group name=\"x\">\n"
        "   <dev nr=\"1\"></dev>\n  </group>\n </groups>\n</project>\n");
    QVERIFY(p.fixtures.isEmpty());
    // The group is kept although its one device does not exist; just the member is dropped.
    QCOMPARE(groupsText(p), QString("x[]"));
}

void TestProjectDocument::duplicateAndOddNumbers()
{
    // Read as they stand: duplicates kept in document order, a number that
    // is not a number counts as 0, nothing is reported.
    FakePrompt fake;
    v_project p;
    loadProjectText(p, "<project>\n <devices>\n"
                       "  <device nr=\"2\">\n   <label>first</label>\n  </device>\n"
                       "  <device nr=\"1\">\n   <dmx>99999999999</dmx>\n  </device>\n"
                       "  <device nr=\"2\">\n   <label>second</label>\n  </device>\n"
                       "  <device nr=\"x\">\n   <dmx>-5</dmx>\n  </device>\n"
                       " </devices>\n <groups>\n  <group name=\"g\">\n   <dev nr=\"2\"></dev>\n"
                       "   <dev nr=\"2\"></dev>\n  </group>\n </groups>\n</project>\n");
    // Sorted by number, with "x" as 0 in front. The two fixtures numbered 2 keep their document
    // order, which the label check confirms.
    QCOMPARE(numbers(p.fixtures), QString("0,1,2,2"));
    QCOMPARE(*p.fixtures[2]->deviceNode->elementValue("label"), QString("first"));
    // The address is not limited to valid values: -5 minus 1 gives -6.
    QCOMPARE(p.fixtures[0]->firstChannel, -6);
    QCOMPARE(p.fixtures[1]->firstChannel, -1); // not a 32-bit number: 0
    // Both entries lead to the first fixture numbered 2, and the repeat is then dropped. The
    // second fixture with that number cannot be reached through a group.
    QCOMPARE(groupsText(p), QString("g[2]"));
    QCOMPARE(p.groups.first()->members.first(), p.fixtures[2]);
    // 0, 1 and 2 are taken. Counting starts at 1, as the emptied project further below shows.
    QCOMPARE(p.firstFreeNumber(), 3);
    QCOMPARE(fake.shown.size(), 0);
}

void TestProjectDocument::storeGeometry()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    lightEffect* f2 = fixtureNr(p, 2);
    QVERIFY(!f2->deviceNode->findChild("geometry"));
    f2->posX = 12;
    f2->posY = 34;
    f2->rotation = -90;
    // Creates the missing geometry section; for fixture 3 below, the existing one is updated and
    // keeps its other values. The angle is stored as given, so -90 does not become 270.
    f2->storeGeometry();
    QCOMPARE(xmlDump(*f2->deviceNode->findChild("geometry")), QString("geometry{x:'12';y:'34';rotate:'-90'}"));
    lightEffect* f3 = fixtureNr(p, 3);
    f3->posX = 7;
    f3->storeGeometry();
    QCOMPARE(xmlDump(*f3->deviceNode->findChild("geometry")), QString("geometry{x:'7';y:'200';rotate:'45'}"));
    // Rebuilds the fixtures from the tree, which proves that the values were stored there. They
    // are looked up anew afterwards, as f2 and f3 belong to the list before this call.
    p.readDevices();
    QCOMPARE(fixtureNr(p, 2)->posX, 12);
    QCOMPARE(fixtureNr(p, 2)->rotation, -90);
}

void TestProjectDocument::clearThenWriteLeavesNoStaleDevices()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    // The spies are set up after loading, so they count just what clearProject() emits: one signal
    // per fixture and one for the project.
    QSignalSpy removed(&p, &v_project::fixtureRemoved);
    QSignalSpy cleared(&p, &v_project::projectCleared);
    p.clearProject();
    QCOMPARE(removed.size(), 4);
    QCOMPARE(cleared.size(), 1);
    QVERIFY(p.fixtures.isEmpty() && p.groups.isEmpty() && p.chnlMap.isEmpty());
    // The sections must leave the tree as well as the lists, since both the writer and
    // readDevices() work from the tree.
    QVERIFY(!p.projectDesc->findChild("devices"));
    QVERIFY(!p.projectDesc->findChild("groups"));
    QVERIFY(p.projectLibrary()); // the models stay
    QVERIFY(p.hierarchy);

    // What the file writer would save, read back: no fixture returns, and
    // the next new fixture's number is not taken.
    QString saved;
    QTextStream out(&saved);
    writeNode(out, *p.projectDesc);
    out.flush();
    // The search text matches the section name "devices" as well as a single "device".
    QVERIFY(!saved.contains("device"));
    p.readDevices();
    p.readGroups();
    QVERIFY(p.fixtures.isEmpty());
    QCOMPARE(p.firstFreeNumber(), 1);
    QCOMPARE(p.writeGroups(), QString(" <groups>\n  <group name=\"default\">\n  </group>\n </groups>\n"));
}

void TestProjectDocument::resetDescriptionDropsPointers()
{
    FakePrompt fake;
    v_project p;
    loadProjectText(p, sampleProject);
    // Points into the project's own tree, so it has to be dropped together with that tree.
    QCOMPARE(p.activeLibrary, p.projectLibrary());
    p.resetProjectDesc();
    QVERIFY(!p.activeLibrary);
    // The fixtures themselves outlive the reset; just their pointers into the old tree are
    // cleared. They go when readDevices() finds no devices section.
    for (const lightEffect* fx : p.fixtures)
        QVERIFY(!fx->deviceNode && !fx->libItem);
    fixtureNr(p, 3)->storeGeometry(); // nothing to write into; must not touch freed memory
    p.readDevices();
    QVERIFY(p.fixtures.isEmpty());
}

// Supplies main() with an application object, which the translator test needs. The .moc file is
// included below because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestProjectDocument)
#include "tst_project_document.moc"
