// What a fixture takes from its library item: function letters, function
// channels, channel-map entries, relocation and the figure.

#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"

#include <QtTest>

namespace {

// Builds a project with one library item and one device that refers to it. The two-text arg() call
// fills %1 and %2 in a single pass, then dmx takes the remaining %3. Neither text may contain a %
// followed by a digit, because that last call would see it as a marker.
QString projectWith(const QString& itemBody, const QString& deviceExtra, int dmx)
{
    return QString("<project>\n <library>\n  <item nr=\"1\">\n   <provider>P</provider>\n   <model>M</model>\n"
                   "   <geometry>\n    <width>20</width>\n   </geometry>\n%1  </item>\n </library>\n"
                   " <devices>\n  <device nr=\"1\">\n   <geometry>\n    <x>5</x>\n    <y>5</y>\n   </geometry>\n"
                   "   <dmx>%3</dmx>\n   <library>1</library>\n%2  </device>\n </devices>\n</project>\n")
        .arg(itemBody, deviceExtra)
        .arg(dmx);
}

// The number is written as given, so rows can pass 0 or -1 to build an invalid channel. extra goes
// after the function element and must be complete lines of XML, such as a color element.
QString channel(int nr, const QString& function, const QString& extra = QString())
{
    return QString("    <channel nr=\"%1\">\n     <function>%2</function>\n%3    </channel>\n")
        .arg(nr)
        .arg(function, extra);
}

// channels goes in last, so its text is not searched again for markers.
QString dmxBlock(int range, const QString& channels)
{
    return QString("   <dmx>\n    <range>%1</range>\n%2   </dmx>\n").arg(range).arg(channels);
}

// Writes the set entries of fnChannel as "index:channel" in index order, with -1 meaning unset.
// The index is also the position of the letter in functions: "----D-------" goes with "4:1". With
// nothing set the result is an empty string.
QString fnChannels(const lightEffect* fx)
{
    QStringList parts;
    for (int c = 0; c < 12; ++c)
        if (fx->fnChannel[c] != -1)
            parts << QString("%1:%2").arg(c).arg(fx->fnChannel[c]);
    return parts.join(u' ');
}

} // namespace

// QtTest runs channels and figure once for each row of the matching _data slot; the last two slots
// each run once. Every test loads its project from text and then reads the resulting fixture.
class TestFixtureModel : public QObject
{
    Q_OBJECT
private slots:
    void channels_data();
    void channels();
    void figure_data();
    void figure();
    void itemWithoutGeometry();
    void modelTooLarge();
};

// The fixture starts at DMX address 10, so a map key is 10 + channel - 1 and the value after the
// colon is the fixture number. fn holds channels counted from 1 within the fixture, after
// relocation.
void TestFixtureModel::channels_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("functions");
    QTest::addColumn<QString>("fn");
    QTest::addColumn<QString>("map");

    const QString red = "     <color>255,0,0</color>\n";
    QTest::newRow("R at 255,0,0") << dmxBlock(1, channel(1, "brightness", red)) << ""
                                  << "R-----------"
                                  << "0:1"
                                  << "10:1";
    QTest::newRow("M at 255,255,0") << dmxBlock(1, channel(1, "brightness", "     <color>255,255,0</color>\n")) << ""
                                    << "---M--------"
                                    << "3:1"
                                    << "10:1";
    // A filter function gives a lower case letter with its own index, where brightness gives upper
    // case.
    QTest::newRow("g from a name only") << dmxBlock(1, channel(1, "filter", "     <color name=\"G\"/>\n")) << ""
                                        << "------g-----"
                                        << "6:1"
                                        << "10:1";
    QTest::newRow("name ignores case") << dmxBlock(1, channel(1, "brightness", "     <COLOR name=\"b\"/>\n")) << ""
                                       << "--B---------"
                                       << "2:1"
                                       << "10:1";
    // The name says red and the value says green; red is the expected result.
    QTest::newRow("red before green") << dmxBlock(1, channel(1, "filter", "     <color name=\"R\">0,255,0</color>\n"))
                                      << ""
                                      << "-----r------"
                                      << "5:1"
                                      << "10:1";
    // Without a colour, brightness yields no letter, and the channel stays out of the map too.
    QTest::newRow("no colour gives nothing") << dmxBlock(1, channel(1, "brightness")) << ""
                                             << "------------"
                                             << ""
                                             << "";
    // Relocation adds to the channel number: 2 + 5 = 7, which lands on address 10 + 7 - 1 = 16.
    QTest::newRow("range 4, channel 2 moved by 5")
        << dmxBlock(4, channel(2, "dimmer")) << "   <reloc>\n    <channel nr=\"2\">5</channel>\n   </reloc>\n"
        << "----D-------"
        << "4:7"
        << "16:1";
    // Each entry fails for a different reason: number 0, number above the range of 4, number not
    // numeric, offset not numeric, wrong element name. Channel 1 therefore stays at 1.
    QTest::newRow("ignored relocation leaves")
        << dmxBlock(4, channel(1, "dimmer"))
        << "   <reloc>\n    <channel nr=\"0\">3</channel>\n    <channel nr=\"5\">3</channel>\n"
           "    <channel nr=\"x\">3</channel>\n    <channel nr=\"1\">abc</channel>\n    <chan nr=\"1\">3</chan>\n"
           "   </reloc>\n"
        << "----D-------"
        << "4:1"
        << "10:1";
    // A function has one slot, so the later channel 3 replaces channel 1 in fn, yet both channels
    // keep their map entries.
    QTest::newRow("two dimmers") << dmxBlock(4, channel(1, "dimmer") + channel(3, "dimmer")) << ""
                                 << "----D-------"
                                 << "4:3"
                                 << "10:1 12:1";
    QTest::newRow("spring and switch") << dmxBlock(2, channel(1, "spring") + channel(2, "spring-switch")) << ""
                                       << "---------SW-"
                                       << "9:1 10:2"
                                       << "10:1 11:1";
    // Skipped here are numbers 0 and -1, an unknown function, a channel without a number and one
    // without a function. The fixture still counts as complete.
    QTest::newRow("bad channels skipped") << dmxBlock(4,
        channel(0, "dimmer") + channel(-1, "dimmer") + channel(2, "strobe")
            + "    <channel>\n     <function>dimmer</function>\n    </channel>\n"
            + "    <channel nr=\"3\">\n     <x>1</x>\n    </channel>\n")
                                          << ""
                                          << "------------"
                                          << ""
                                          << "";
    // The spring channel sits in the second dmx element and is still found.
    QTest::newRow("channels from every dmx element")
        << dmxBlock(2, channel(1, "dimmer")) + "   <dmx>\n    <range>9</range>\n" + channel(2, "spring") + "   </dmx>\n"
        << ""
        << "----D----S--"
        << "4:1 9:2"
        << "10:1 11:1";
    // 2 + 600 = 602, and 10 + 602 - 1 = 611; neither number is cut off at 512.
    QTest::newRow("beyond channel 512 stays in the map")
        << dmxBlock(2, channel(2, "dimmer")) << "   <reloc>\n    <channel nr=\"2\">600</channel>\n   </reloc>\n"
        << "----D-------"
        << "4:602"
        << "611:1";
}

void TestFixtureModel::channels()
{
    QFETCH(QString, item);
    QFETCH(QString, device);
    FakePrompt fake;
    v_project p;
    loadProjectText(p, projectWith(item, device, 10));
    // A failed QCOMPARE leaves the test, so first() below is not reached on an empty list.
    QCOMPARE(p.fixtures.size(), 1);
    const lightEffect* fx = p.fixtures.first();
    QTEST(fx->functions, "functions");
    QTEST(fnChannels(fx), "fn");
    QTEST(mapText(p), "map");
    QVERIFY(fx->complete);
    QCOMPARE(fake.shown.size(), 0);
}

// The expected codes are 0 for a line, 1 for circle or ellipse and 2 for a fountain; anchors run
// left_up 1, left_down 2, right_up 3, right_down 4, with 0 for none. A size that is not given is
// 10.
void TestFixtureModel::figure_data()
{
    QTest::addColumn<QString>("geometry");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("anchor");
    // The diameter sets both sides to 30, and the width of 50 is ignored.
    QTest::newRow("diameter wins over width")
        << "<geometry shape=\"circle\">\n<width>50</width>\n<diameter>30</diameter>\n"
           "<anchor>left_up</anchor>\n</geometry>\n"
        << 30 << 30 << 1 << 1;
    QTest::newRow("no shape draws a line")
        << "<geometry>\n<height>7</height>\n<anchor>right_down</anchor>\n</geometry>\n"
        << 10 << 7 << 0 << 4;
    QTest::newRow("ellipse like circle") << "<geometry shape=\"ellipse\">\n<anchor>left_down</anchor>\n</geometry>\n"
                                         << 10 << 10 << 1 << 2;
    QTest::newRow("fountain") << "<geometry shape=\"fountain\">\n<width>100</width>\n<height>300</height>\n"
                                 "<anchor>right_up</anchor>\n</geometry>\n"
                              << 100 << 300 << 2 << 3;
    // Shape texts are case sensitive, so "Circle" falls back to the line, and an unknown anchor
    // gives 0.
    QTest::newRow("unknown texts") << "<geometry shape=\"Circle\">\n<anchor>middle</anchor>\n</geometry>\n"
                                   << 10 << 10 << 0 << 0;
}

void TestFixtureModel::figure()
{
    QFETCH(QString, geometry);
    FakePrompt fake;
    v_project p;
    QString text = projectWith(dmxBlock(1, channel(1, "dimmer")), "", 1);
    // This matches the geometry text of projectWith character for character. If the layout there
    // changes, nothing is replaced and the rows would test the width of 20 instead.
    text.replace("   <geometry>\n    <width>20</width>\n   </geometry>\n", geometry);
    loadProjectText(p, text);
    const lightEffect* fx = p.fixtures.first();
    QTEST(fx->lightWidth, "width");
    QTEST(fx->lightHeight, "height");
    QTEST(fx->shape, "shape");
    QTEST(fx->anchor, "anchor");
    QVERIFY(fx->complete);
}

void TestFixtureModel::itemWithoutGeometry()
{
    FakePrompt fake;
    v_project p;
    QString text = projectWith(dmxBlock(3, channel(1, "dimmer")), "", 1);
    text.replace("   <geometry>\n    <width>20</width>\n   </geometry>\n", "");
    loadProjectText(p, text);
    const lightEffect* fx = p.fixtures.first();
    // Complete, as the fixture dialog made it: the default figure.
    QVERIFY(fx->complete);
    QCOMPARE(fx->lightWidth, 10);
    QCOMPARE(fx->lightHeight, 10);
    QCOMPARE(fx->shape, 0);
    QCOMPARE(fx->anchor, 0);
    // The channel count comes from the range, not from the single channel described.
    QCOMPARE(fx->channelCount, 3);
    QCOMPARE(fx->functions, QString("----D-------"));
}

void TestFixtureModel::modelTooLarge()
{
    // A hostile "range" must not make a huge relocation table.
    FakePrompt fake;
    v_project p;
    // The range still fits in an int, so the limit is tested rather than a failed number
    // conversion.
    loadProjectText(p, projectWith(dmxBlock(2000000000, channel(1, "dimmer")), "", 1));
    const lightEffect* fx = p.fixtures.first();
    QVERIFY(!fx->complete);
    // The count is cut to 512, the size of a DMX universe, and the relocation table has the same
    // length. The fixture is marked incomplete even though its dimmer channel is valid.
    QCOMPARE(fx->channelCount, 512);
    QCOMPARE(fx->reloc.size(), size_t(512));
}

// Supplies main(). The moc include after it is needed because the Q_OBJECT class is declared in a
// source file, not a header.
QTEST_MAIN(TestFixtureModel)
#include "tst_fixture_model.moc"
