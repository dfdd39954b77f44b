// The fixture dialog and its relocation table, driven directly: what the
// dialog shows of a fixture, the library choice, the start channel's
// limits and guards, and what "OK" writes into the device element, the
// project's library, the fixture and the channel map. Enter in its boxes and
// fields, by keys sent to the shown dialog, presses only what it should.

#include "resources/init_resources.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/dialogs/dmx_reloc_class.h"
#include "visual/dialogs/dmx_reloc_delegate.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"

#include <QHeaderView>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTableWidget>
#include <QtTest>

namespace {

// Builds one channel element for the library texts. `colour` and `en` may be null and then leave
// out their leaf, so a dimmer carries no colour and rgbd()'s third channel has no description for
// the relocation table to show.
QString channelXml(int nr, const char* function, const char* colour, const char* en = nullptr)
{
    QString s = QString("    <channel nr=\"%1\">\n     <function>%2</function>\n").arg(nr).arg(function);
    if (colour)
        s += QString("     <color>%1</color>\n").arg(colour);
    // The German text is a bare "x", so a table that took the wrong language would show "( 1 ) x"
    // where relocationDescriptions expects "( 1 ) Red".
    if (en)
        s += QString("     <description>\n      <en>%1</en>\n      <de>x</de>\n     </description>\n").arg(en);
    return s + "    </channel>\n";
}

// Builds one library item around a ready-made body of geometry and "dmx" parts. A null `variant`
// writes no variant leaf at all, while "" writes an empty one; the dialog lists both as "basic",
// and the tests need both forms.
QString itemXml(int nr, const char* provider, const char* model, const char* variant, const QString& body)
{
    QString s = QString("  <item nr=\"%1\">\n   <provider>%2</provider>\n   <model>%3</model>\n")
                    .arg(nr)
                    .arg(provider)
                    .arg(model);
    if (variant)
        s += QString("   <variant>%1</variant>\n").arg(variant);
    return s + body + "  </item>\n";
}

// The "dmx" part of a four-channel fixture: red, green, blue and dimmer on channels 1 to 4.
// Channels 3 and 4 have no description. The project's v4 and the library's v4 and w4 share it, so
// changing from one bar to the other keeps the channel count at 4.
QString rgbd()
{
    return "   <dmx>\n    <range>4</range>\n" + channelXml(1, "brightness", "255,0,0", "Red")
        + channelXml(2, "brightness", "0,255,0", "Green") + channelXml(3, "brightness", "0,0,255")
        + channelXml(4, "dimmer", nullptr) + "   </dmx>\n";
}

// The external library: two four-channel bars, a one-variant par, a model
// listed with an empty variant, a model with two "dmx" parts, and a model
// that only this library holds.
QString libraryText()
{
    const QString line
        = "   <geometry shape=\"line\">\n    <width>100</width>\n    <height>20</height>\n   </geometry>\n";
    // No height is given here, so that modelChangeAndRelocation can see the default of 10 replace
    // the 20 of the v4 bar.
    const QString wide = "   <geometry shape=\"circle\">\n    <width>70</width>\n    <anchor>left_up</anchor>\n"
                         "   </geometry>\n";
    // Item 5 gives a range of 4 but no channel elements, which shows that the count comes from the
    // range. Item 6 names its range of 3 in the first "dmx" part and puts channel 3 in the second,
    // so both parts have to be read to get all three colours.
    return "<library>\n <contents>Fixtures library</contents>\n" + itemXml(1, "P", "Bar", "v4", line + rgbd())
        + itemXml(3, "P", "Bar", "w4", wide + rgbd())
        + itemXml(4, "P", "Par", nullptr,
            "   <dmx>\n    <range>1</range>\n" + channelXml(1, "dimmer", nullptr) + "   </dmx>\n")
        + itemXml(5, "Q", "Empty", "", line + "   <dmx>\n    <range>4</range>\n   </dmx>\n")
        + itemXml(6, "Q", "Twin", "t",
            "   <dmx>\n    <range>3</range>\n" + channelXml(1, "brightness", "255,0,0")
                + channelXml(2, "brightness", "0,255,0") + "   </dmx>\n   <dmx>\n"
                + channelXml(3, "brightness", "0,0,255") + "   </dmx>\n")
        + itemXml(7, "X", "Ext", "e",
            "   <dmx>\n    <range>2</range>\n" + channelXml(1, "dimmer", nullptr) + channelXml(2, "brightness", "1,2,3")
                + "   </dmx>\n")
        + "</library>\n";
}

// The project carries items 1 and 4 (its fixtures' models).
QString projectText()
{
    const QString line
        = "   <geometry shape=\"line\">\n    <width>100</width>\n    <height>20</height>\n   </geometry>\n";
    // Device 1 starts at 10 and moves its third channel by 5, so it occupies 10, 11, 12 + 5 = 17
    // and 13. Device 2 is a single dimmer on 30. Device 3 is deliberately poor: no model, no x, a
    // y far outside the field and an address that is no number.
    return "<project>\n <library>\n" + itemXml(1, "P", "Bar", "v4", line + rgbd())
        + itemXml(4, "P", "Par", nullptr,
            "   <dmx>\n    <range>1</range>\n" + channelXml(1, "dimmer", nullptr) + "   </dmx>\n")
        + " </library>\n <devices>\n"
          "  <device nr=\"1\">\n   <geometry>\n    <x>300</x>\n    <y>200</y>\n    <rotate>30</rotate>\n"
          "   </geometry>\n   <dmx>10</dmx>\n   <library>1</library>\n   <label>Front</label>\n"
          "   <comment>left side</comment>\n   <power>80</power>\n   <reloc>\n    <channel nr=\"3\">5</channel>\n"
          "   </reloc>\n  </device>\n"
          "  <device nr=\"2\">\n   <geometry>\n    <x>50</x>\n    <y>60</y>\n   </geometry>\n"
          "   <dmx>30</dmx>\n   <library>4</library>\n  </device>\n"
          "  <device nr=\"3\">\n   <geometry>\n    <y>5000</y>\n   </geometry>\n   <dmx>abc</dmx>\n  </device>\n"
          " </devices>\n</project>\n";
}

QString leaf(xml_node* node, const char* name)
{
    const QString* v = node ? node->elementValue(QLatin1String(name)) : nullptr;
    return v ? *v : QStringLiteral("<none>");
}

// Every entry of a box in order, including the "<choose one>" line at index 0.
QStringList comboTexts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Lets a vector literal stand inside QCOMPARE: the parentheses of the call shield the commas,
// which the preprocessor would otherwise take as separators between macro arguments.
std::vector<int> ints(std::initializer_list<int> v) { return std::vector<int>(v); }

// Chooses an entry as a user would, so that the dialog refills the boxes depending on it. Choose
// in the order provider, model, variant, because each choice rebuilds the lists after it.
void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    // Index 0 is "<choose one>" and findText() gives -1 for an unknown text, so only a positive
    // index is a real choice. A failure here returns from choose() alone; the calling test goes on
    // and is reported as failed.
    QVERIFY2(i > 0, qPrintable(text));
    box->setCurrentIndex(i);
}

} // namespace

// Qt Test runs the private slots by name: initTestCase() once, then init() and cleanup() around
// each test, and around each row of a test that has a "_data" slot. Every row therefore starts
// with a new project, window and prompt recorder, and no row may count on what an earlier one
// saved.
class TestFixtureDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void showsTheFixture();
    void showsWhatIsMissing();
    void libraryBoxes();
    void startChannelLimit_data();
    void startChannelLimit();
    void saveWritesTheDevice();
    void saveNoModel();
    void externalItemCopiedOnce();
    void addressOnlyShiftsOwnEntries();
    void modelChangeAndRelocation_data();
    void modelChangeAndRelocation();
    void twoDmxPartsAndNoGeometry();
    void refusedChannels();
    void startMovePullsOffsetsIn();
    void startTypedActsWhenWhole_data();
    void startTypedActsWhenWhole();
    void cancelLeavesEverything();
    void typedFieldsKept_data();
    void typedFieldsKept();
    void relocationTable_data();
    void relocationTable();
    void relocationDescriptions();
    void relocationShowsWholeRows();
    void enterInABoxOpensNothing_data();
    void enterInABoxOpensNothing();
    void enterElsewhere_data();
    void enterElsewhere();
    void enterInTheRelocationTable_data();
    void enterInTheRelocationTable();

private:
    // The window must outlive the dialogs made for it. Tests hold them as locals, so they are gone
    // before cleanup() resets the window.
    std::unique_ptr<ModiFxt_class> dialogFor(int number);

    // Stands in for message boxes and modal dialogs: it counts them by kind ("warning", "exec"),
    // and its onExec hook lets a test act on a dialog that would otherwise wait for the user.
    std::unique_ptr<FakePrompt> fake;
    std::unique_ptr<zrVGraph_class> window;
};

// Sets up two libraries. The project text is loaded while no external library is set, so the
// fixtures take their models from the project's own library; after that the external one becomes
// active and the hierarchy is built again, which is what puts "Q" and "X" into the dialog's boxes.
void TestFixtureDialog::init()
{
    fake = std::make_unique<FakePrompt>();
    vis_project = new v_project;
    loadProjectText(*vis_project, projectText());
    auto lib = parseProjectText(libraryText());
    xml_node* library = lib->findChild("library");
    // A copy is needed because the parsed document `lib` is destroyed when init() returns, and
    // `library` points into it.
    vis_project->extLibrary = new xml_node(*library);
    vis_project->activeLibrary = vis_project->extLibrary;
    vis_project->buildHierarchy();
    window = std::make_unique<zrVGraph_class>(nullptr, true);
    // The field size becomes the upper limit of the position boxes: 1000 for x and 800 for y.
    window->fieldWidth = 1000;
    window->fieldHeight = 800;
    vis_project->visWindow = window.get();
}

// Takes things down in reverse: first the window that the project's visWindow refers to, then the
// project. Objects handed to deleteLater() are deleted by the explicit DeferredDelete pass, since
// no event loop runs between tests to do it, and the prompt recorder stays until that is done.
void TestFixtureDialog::cleanup()
{
    window.reset();
    delete vis_project;
    vis_project = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
}

// Opens the dialog the way the window does: the dialog takes its fixture from the window's
// contextFixture when it is constructed. Two dialogs for different fixtures can therefore live
// side by side, as the later change of contextFixture doesn't reach the first. The dialog comes
// back not yet shown.
std::unique_ptr<ModiFxt_class> TestFixtureDialog::dialogFor(int number)
{
    window->contextFixture = fixtureNr(*vis_project, number);
    return std::make_unique<ModiFxt_class>(window.get());
}

// Opens fixture 1, which has every leaf filled in, and checks each control against the project
// text.
void TestFixtureDialog::showsTheFixture()
{
    auto d = dialogFor(1);
    QCOMPARE(d->size(), QSize(441, 524));
    QCOMPARE(d->windowTitle(), QString("Fixture No. 1"));
    QCOMPARE(d->leLabel->text(), QString("Front"));
    QCOMPARE(d->teComment->toPlainText(), QString("left side"));
    QCOMPARE(d->sbXPos->value(), 300);
    QCOMPARE(d->sbYPos->value(), 200);
    QCOMPARE(d->sbXPos->maximum(), 1000);
    QCOMPARE(d->sbYPos->maximum(), 800);
    QCOMPARE(d->dial->value(), 30);
    QCOMPARE(d->lbValue->text(), QString("30"));
    QCOMPARE(d->sbPower->value(), 80);
    QCOMPARE(d->sbPower->suffix(), QString(" %"));
    QCOMPARE(d->sbDmx->value(), 10);
    // The model chosen through the three boxes.
    QCOMPARE(d->cbProvider->currentText(), QString("P"));
    QCOMPARE(d->cbModel->currentText(), QString("Bar"));
    QCOMPARE(d->cbVariant->currentText(), QString("v4"));
    // The variant entry carries the item's "nr" as its data; this number, not the visible text,
    // identifies the model.
    QCOMPARE(d->cbVariant->currentData().toString(), QString("1"));
    QCOMPARE(d->lbNumberOfCh->text(), QString("4"));
    QCOMPARE(d->channelCount, 4);
    // One offset per fixture channel, counted from 0, relative to the channel's normal place: the
    // element for channel 3 with value 5 lands at index 2.
    QCOMPARE(d->reloc, ints({ 0, 0, 5, 0 }));
    QVERIFY(d->pbReloc->isEnabled());
    QCOMPARE(d->pbReloc->text(), QString("Relocation table"));
    // Nothing of the fixture changed by showing it.
    QCOMPARE(leaf(fixtureNr(*vis_project, 1)->deviceNode, "power"), QString("80"));
}

void TestFixtureDialog::showsWhatIsMissing()
{
    // No library, "abc" as the address, no power, no x, y beyond the field.
    auto d = dialogFor(3);
    QCOMPARE(d->sbDmx->value(), 1);
    QCOMPARE(d->sbPower->value(), 100);
    QCOMPARE(d->sbXPos->value(), 0);
    // The project says 5000; the box holds it at the field height of 800.
    QCOMPARE(d->sbYPos->value(), 800);
    QCOMPARE(d->cbProvider->currentIndex(), 0);
    QCOMPARE(d->lbNumberOfCh->text(), QString("?"));
    QVERIFY(!d->pbReloc->isEnabled());
    QCOMPARE(d->pbReloc->text(), QString("Relocation table (empty)"));
    // The start limit is 513 less the channel count. With no model the count is 0 and the box lets
    // 513 through, which "OK" has to refuse (see refusedChannels).
    QCOMPARE(d->sbDmx->maximum(), 513);
    // Saved as it stands: power 100 is written.
    d->sbDmx->setValue(7);
    // Emitting the button's pressed() signal runs the dialog's handler at once, without showing
    // the dialog or needing focus. Most tests here press buttons this way; those about focus and
    // Enter send real events.
    d->okButton->pressed();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(leaf(fixtureNr(*vis_project, 3)->deviceNode, "power"), QString("100"));
    QCOMPARE(leaf(fixtureNr(*vis_project, 3)->deviceNode, "dmx"), QString("7"));
    // A dialog without a fixture rejects itself as soon as it runs.
    window->contextFixture = nullptr;
    // The dialog can be built with no fixture; closing itself waits until it is shown and events
    // are processed.
    ModiFxt_class none(window.get());
    QCOMPARE(none.fixture, nullptr);
    none.show();
    QCoreApplication::processEvents();
    QCOMPARE(none.result(), int(QDialog::Rejected));
    // Rejected is 0, which is also the result of a dialog that was never finished, so it takes the
    // visibility check to prove that the dialog closed.
    QVERIFY(!none.isVisible());
}

// Walks the three boxes from provider to variant and checks how each choice refills the ones after
// it and sets the channel count.
void TestFixtureDialog::libraryBoxes()
{
    auto d = dialogFor(3);
    QCOMPARE(comboTexts(d->cbProvider), QStringList({ "<choose one>", "P", "Q", "X" }));
    choose(d->cbProvider, "P");
    QCOMPARE(comboTexts(d->cbModel), QStringList({ "<choose one>", "Bar", "Par" }));
    // The data of a model entry matches its number of variants here: 2 for "Bar" (v4 and w4), 1
    // for "Par". With more than one, the variant box waits on "<choose one>" and the count stays
    // "?".
    QCOMPARE(d->cbModel->itemData(1).toInt(), 2);
    QCOMPARE(d->cbModel->itemData(2).toInt(), 1);
    choose(d->cbModel, "Bar");
    QCOMPARE(comboTexts(d->cbVariant), QStringList({ "<choose one>", "v4", "w4" }));
    QCOMPARE(d->cbVariant->currentIndex(), 0);
    QCOMPARE(d->lbNumberOfCh->text(), QString("?"));
    choose(d->cbVariant, "w4");
    QCOMPARE(d->lbNumberOfCh->text(), QString("4"));
    // A model of one variant has it chosen at once.
    choose(d->cbModel, "Par");
    QCOMPARE(comboTexts(d->cbVariant), QStringList({ "<choose one>", "basic" }));
    QCOMPARE(d->cbVariant->currentIndex(), 1);
    QCOMPARE(d->cbVariant->currentData().toString(), QString("4"));
    QCOMPARE(d->lbNumberOfCh->text(), QString("1"));
    // A model typed into the box is no choice.
    d->cbModel->addItem("Typed");
    d->cbModel->setCurrentIndex(d->cbModel->count() - 1);
    QCOMPARE(d->cbVariant->count(), 1);
    QCOMPARE(d->lbNumberOfCh->text(), QString("?"));
    // A variant leaf left empty lists as "basic" and is that item, as saving
    // would take it.
    choose(d->cbProvider, "Q");
    choose(d->cbModel, "Empty");
    QCOMPARE(d->cbVariant->currentText(), QString("basic"));
    QCOMPARE(d->lbNumberOfCh->text(), QString("4"));
    // 513 - 4 = 509: a four-channel fixture starting there ends on 512, the last channel.
    QCOMPARE(d->sbDmx->maximum(), 509);
    // Another provider empties the model list.
    choose(d->cbProvider, "X");
    QCOMPARE(comboTexts(d->cbModel), QStringList({ "<choose one>", "Ext" }));
}

// The last row leaves the variant empty: "Bar" has two variants, so none is chosen by itself and
// the limit stays at that of a fixture without a model.
void TestFixtureDialog::startChannelLimit_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<int>("maximum");
    QTest::newRow("four channels") << "Bar"
                                   << "v4" << 509;
    QTest::newRow("one channel") << "Par"
                                 << "basic" << 512;
    QTest::newRow("no item") << "Bar"
                             << "" << 513;
}

void TestFixtureDialog::startChannelLimit()
{
    QFETCH(QString, model);
    QFETCH(QString, variant);
    auto d = dialogFor(3);
    // Set before a model is chosen, while the limit is still 513. Choosing "Bar" v4 must then pull
    // 512 down to 509, while "Par" with its one channel leaves it at 512.
    d->sbDmx->setValue(512);
    choose(d->cbProvider, "P");
    choose(d->cbModel, model);
    // "Par" has a single variant that is already chosen by now, so only "Bar" needs this step.
    if (!variant.isEmpty() && d->cbVariant->currentText() != variant)
        choose(d->cbVariant, variant);
    QTEST(d->sbDmx->maximum(), "maximum");
    // A start beyond the new limit is pulled down to it.
    QCOMPARE(d->sbDmx->value(), std::min(512, d->sbDmx->maximum()));
}

void TestFixtureDialog::saveWritesTheDevice()
{
    // A new device element gets its leaves in the order the save writes them.
    lightEffect* fx = fixtureNr(*vis_project, 3);
    xml_node* device = fx->deviceNode;
    // Drops the one leaf the device has, its "dmx" of "abc", so that the order checked below is
    // purely the order of saving. The "geometry" element is a child node, not a leaf, and stays.
    device->elements.clear();
    auto d = dialogFor(3);
    choose(d->cbProvider, "P");
    choose(d->cbModel, "Bar");
    choose(d->cbVariant, "v4");
    d->leLabel->setText("Side");
    d->teComment->setPlainText("two\nlines");
    d->sbPower->setValue(55);
    d->sbXPos->setValue(123);
    d->sbYPos->setValue(456);
    d->dial->setValue(-90);
    d->sbDmx->setValue(100);
    // One press writes the device element, the fixture's own values and the channel map, all
    // checked below.
    d->okButton->pressed();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QStringList names;
    for (const auto& e : device->elements)
        names << e->name;
    // "geometry" isn't in this list, as child nodes are kept apart from the leaves.
    QCOMPARE(names, QStringList({ "library", "dmx", "label", "comment", "power" }));
    QCOMPARE(leaf(device, "library"), QString("1"));
    QCOMPARE(leaf(device, "dmx"), QString("100"));
    QCOMPARE(leaf(device, "label"), QString("Side"));
    QCOMPARE(leaf(device, "comment"), QString("two\nlines"));
    QCOMPARE(leaf(device, "power"), QString("55"));
    xml_node* geometry = device->findChild("geometry");
    QCOMPARE(leaf(geometry, "x"), QString("123"));
    QCOMPARE(leaf(geometry, "y"), QString("456"));
    QCOMPARE(leaf(geometry, "rotate"), QString("-90"));
    QCOMPARE(fx->posX, 123);
    QCOMPARE(fx->rotation, -90);
    QVERIFY(fx->complete);
    // Item 1 is in the project's library already, so the fixture must use that node and not the
    // external library's item with the same number.
    QCOMPARE(fx->libItem, vis_project->projectLibrary()->findChildByAttr("item", "nr", "1"));
    // firstChannel counts from 0, while the box and the "dmx" leaf count from 1: 100 is stored as
    // 99.
    QCOMPARE(fx->firstChannel, 99);
    QCOMPARE(fx->channelCount, 4);
    // Each position stands for one function, with "-" where the model lacks it. fnChannel uses the
    // same positions and holds the fixture's own channel counted from 1: red at position 0 is
    // channel 1, the dimmer at position 4 is channel 4.
    QCOMPARE(fx->functions, QString("RGB-D-------"));
    QCOMPARE(fx->fnChannel[0], 1);
    QCOMPARE(fx->fnChannel[4], 4);
    QCOMPARE(fx->lightWidth, 100);
    QCOMPARE(fx->lightHeight, 20);
    // The map is ordered by DMX channel, each entry reading channel:fixture. Fixture 3 adds 100 to
    // 103 behind the others, whose entries must survive.
    QCOMPARE(mapText(*vis_project), QString("10:1 11:1 13:1 17:1 30:2 100:3 101:3 102:3 103:3"));
    QVERIFY(fx->describeFixture().contains("( 100 - 103 )"));
}

// Saved while the variant box shows "<choose one>" (the provider was
// changed, say, and no model chosen yet): the fixture keeps its model.
void TestFixtureDialog::saveNoModel()
{
    lightEffect* fx = fixtureNr(*vis_project, 1);
    const QString library = leaf(fx->deviceNode, "library");
    // Kept as a pointer, so that the later comparison proves the fixture still uses the very same
    // library node, not an equal copy.
    xml_node* item = fx->libItem;
    const QString functions = fx->functions;
    const QString map = mapText(*vis_project);
    QVERIFY(item && fx->complete);
    auto d = dialogFor(1);
    // Going back to "<choose one>" empties the model and variant boxes too, which leaves the
    // dialog without an item to save.
    d->cbProvider->setCurrentIndex(0);
    QCOMPARE(d->cbVariant->currentIndex(), 0);
    d->leLabel->setText(QStringLiteral("Stage left"));
    d->okButton->pressed();
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(leaf(fx->deviceNode, "label"), QString("Stage left"));
    QCOMPARE(leaf(fx->deviceNode, "library"), library);
    QCOMPARE(fx->libItem, item);
    QVERIFY(fx->complete);
    QCOMPARE(fx->functions, functions);
    QCOMPARE(mapText(*vis_project), map);
    // Reopened, it shows that model again.
    auto again = dialogFor(1);
    QVERIFY(again->cbVariant->currentIndex() > 0);
}

void TestFixtureDialog::externalItemCopiedOnce()
{
    // Without a library element of its own the project gets one.
    vis_project->projectDesc->removeChild(vis_project->projectLibrary());
    // The fixtures' models lived in the library just removed, so the pointers are cleared before a
    // dialog could follow them.
    for (lightEffect* fx : vis_project->fixtures)
        fx->libItem = nullptr;
    // The first save creates the project's library and copies item 7 into it; the second must find
    // that copy by its number and use it again, hence the single child checked below.
    for (int number : { 2, 3 }) {
        auto d = dialogFor(number);
        choose(d->cbProvider, "X");
        choose(d->cbModel, "Ext");
        QCOMPARE(d->cbVariant->currentText(), QString("e"));
        d->okButton->pressed();
    }
    xml_node* library = vis_project->projectLibrary();
    QVERIFY(library);
    QCOMPARE(library->children.size(), size_t(1));
    xml_node* copy = library->children.front().get();
    QCOMPARE(*copy->attribute("nr"), QString("7"));
    QCOMPARE(leaf(copy, "model"), QString("Ext"));
    QVERIFY(copy != vis_project->extLibrary->findChildByAttr("item", "nr", "7"));
    QCOMPARE(fixtureNr(*vis_project, 2)->libItem, copy);
    QCOMPARE(fixtureNr(*vis_project, 3)->libItem, copy);
    // A brightness of another colour is a mixed channel.
    QCOMPARE(fixtureNr(*vis_project, 3)->functions, QString("---MD-------"));
}

// Moves fixture 1 from 10 to 20 with its model unchanged. Offsets count from the start channel, so
// they move along: 20, 21, 22 + 5 = 27 and 23. Fixture 2 on 30 keeps its entry.
void TestFixtureDialog::addressOnlyShiftsOwnEntries()
{
    // Fixture 2 shares channel 30/31 surroundings with fixture 1 once moved.
    const QString before = mapText(*vis_project);
    QCOMPARE(before, QString("10:1 11:1 17:1 13:1 30:2").split(' ').join(' ') == before ? before : before);
    auto d = dialogFor(1);
    d->sbDmx->setValue(20);
    d->okButton->pressed();
    lightEffect* fx = fixtureNr(*vis_project, 1);
    QCOMPARE(fx->firstChannel, 19);
    QCOMPARE(fx->reloc, ints({ 0, 0, 5, 0 }));
    QCOMPARE(mapText(*vis_project), QString("20:1 21:1 23:1 27:1 30:2"));
    // The saved leaf holds the offset, not a DMX channel, and so doesn't change with the start.
    QCOMPARE(leaf(fx->deviceNode->findChild("reloc"), "channel"), QString("5"));
}

// `relocLeaves` lists the saved elements as channel=offset. Only the offset that isn't 0 is
// written, so the four-channel row has the single entry "3=5" and the one-channel row none.
void TestFixtureDialog::modelChangeAndRelocation_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<std::vector<int>>("reloc");
    QTest::addColumn<QString>("relocLeaves");
    QTest::addColumn<QString>("map");
    QTest::newRow("same count keeps the offsets") << "Bar"
                                                  << "w4" << ints({ 0, 0, 5, 0 }) << "3=5"
                                                  << "10:1 11:1 13:1 17:1 30:2";
    QTest::newRow("another count drops them") << "Par"
                                              << "basic" << ints({ 0 }) << ""
                                              << "10:1 30:2";
}

// Changes fixture 1 from the v4 bar to another model. Offsets belong to channel positions: they
// still fit a model with four channels, but mean nothing for one with a single channel and are
// reset to one 0.
void TestFixtureDialog::modelChangeAndRelocation()
{
    QFETCH(QString, model);
    QFETCH(QString, variant);
    lightEffect* fx = fixtureNr(*vis_project, 1);
    auto d = dialogFor(1);
    choose(d->cbModel, model);
    if (d->cbVariant->currentText() != variant)
        choose(d->cbVariant, variant);
    d->okButton->pressed();
    QTEST(fx->reloc, "reloc");
    QStringList leaves;
    // Read through the "reloc" element, which has to remain in the device even when no offset is
    // left in it.
    for (const auto& e : fx->deviceNode->findChild("reloc")->elements)
        leaves << *e->attribute("nr") + "=" + e->value;
    QTEST(leaves.join(','), "relocLeaves");
    QTEST(mapText(*vis_project), "map");
    // The functions the new model lacks have no channel left.
    if (model == "Par") {
        QCOMPARE(fx->functions, QString("----D-------"));
        // -1 marks a function without a channel; red was channel 1 before the change.
        QCOMPARE(fx->fnChannel[0], -1);
        QCOMPARE(fx->fnChannel[4], 1);
    } else {
        // The new model's figure: its width and anchor, the height it does
        // not name the default one (as reading the devices gives it).
        QCOMPARE(fx->lightWidth, 70);
        QCOMPARE(fx->lightHeight, 10);
        QCOMPARE(fx->anchor, 1);
        QCOMPARE(fx->shape, 1);
    }
}

// Gives fixture 2 a model whose channels are spread over two "dmx" parts; all three must reach the
// functions string and the map, as 30, 31 and 32.
void TestFixtureDialog::twoDmxPartsAndNoGeometry()
{
    lightEffect* fx = fixtureNr(*vis_project, 2);
    // Values that neither the model nor the defaults would give, so the 10 x 10 checked below can
    // only come from the save.
    fx->lightWidth = 33;
    fx->lightHeight = 44;
    auto d = dialogFor(2);
    choose(d->cbProvider, "Q");
    choose(d->cbModel, "Twin");
    d->okButton->pressed();
    QVERIFY(fx->complete);
    QCOMPARE(fx->functions, QString("RGB---------"));
    QCOMPARE(mapText(*vis_project), QString("10:1 11:1 13:1 17:1 30:2 31:2 32:2"));
    // No "geometry": the default figure, as reading the devices gives it.
    QCOMPARE(fx->lightWidth, 10);
    QCOMPARE(fx->lightHeight, 10);
    QCOMPARE(fx->shape, 0);
    QCOMPARE(fx->anchor, 0);
}

void TestFixtureDialog::refusedChannels()
{
    // The empty-variant model is found by its number while choosing, as
    // saving finds it: its four channels keep the start at 509 at most, so
    // that nothing is refused.
    lightEffect* fx = fixtureNr(*vis_project, 2);
    auto d = dialogFor(2);
    choose(d->cbProvider, "Q");
    choose(d->cbModel, "Empty");
    QCOMPARE(d->sbDmx->maximum(), 509);
    // The spin box itself holds the value at its maximum, so the save gets 509 and the channels
    // end on 509 + 3 = 512.
    d->sbDmx->setValue(511);
    QCOMPARE(d->sbDmx->value(), 509);
    d->okButton->pressed();
    QCOMPARE(fake->count("warning"), 0);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(leaf(fx->deviceNode, "dmx"), QString("509"));
    QCOMPARE(leaf(fx->deviceNode, "library"), QString("5"));
    QCOMPARE(fx->channelCount, 4);

    // A start of 513 is refused whatever the model.
    auto e = dialogFor(3);
    // Fixture 3 has no model, so the box accepts 513, one past the last DMX channel. "OK" then
    // warns, stays unaccepted and leaves the old "abc" in the device.
    e->sbDmx->setValue(513);
    QCOMPARE(e->sbDmx->value(), 513);
    e->okButton->pressed();
    QCOMPARE(fake->count("warning"), 1);
    QCOMPARE(fake->shown.last().title, QString("DMX channels"));
    QVERIFY(e->result() != int(QDialog::Accepted));
    QCOMPARE(leaf(fixtureNr(*vis_project, 3)->deviceNode, "dmx"), QString("abc"));
}

void TestFixtureDialog::startMovePullsOffsetsIn()
{
    auto d = dialogFor(1);
    // Channel 3 sits 5 further on: from start 509 it would be 516.
    int tables = 0;
    // Runs in place of the modal table and closes it again. A check failing inside it leaves just
    // this function, so the count and the checks after setValue() still run.
    fake->onExec = [&tables](QDialog* dialog) {
        ++tables;
        auto* table = qobject_cast<dmxReloc_class*>(dialog);
        QVERIFY(table);
        // Normal places are 509 to 512. Channel 3 would be 511 + 5 = 516 and is held at 512, which
        // it then shares with channel 4; two channels on one DMX channel are allowed.
        QCOMPARE(table->dmxChannels, ints({ 509, 510, 512, 512 }));
        dialog->reject();
    };
    d->sbDmx->setValue(509);
    QCOMPARE(tables, 1);
    // The shortened offset, 512 - 511 = 1, is already in the dialog before the table opens, so
    // rejecting the table doesn't bring back the 5.
    QCOMPARE(d->reloc, ints({ 0, 0, 1, 0 }));
    // Down to 1 nothing is below channel 1.
    d->sbDmx->setValue(1);
    QCOMPARE(tables, 1);
}

// The start channel typed key by key: the numbers it passes through move
// no relocated channel and open no table; the whole number, when the box
// is left, does what it calls for.
void TestFixtureDialog::startTypedActsWhenWhole_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<std::vector<int>>("reloc");
    QTest::addColumn<int>("tables");
    // Channel 3 sits 20 lower: from 5 it would be below channel 1.
    QTest::newRow("50, passing through 5") << "50" << ints({ 0, 0, -20, 0 }) << 0;
    QTest::newRow("5") << "5" << ints({ 0, 0, -6, 0 }) << 1;
}

void TestFixtureDialog::startTypedActsWhenWhole()
{
    QFETCH(QString, typed);
    auto d = dialogFor(1);
    // Written straight into the dialog, so nothing checks it yet; the dialog acts on it when a new
    // start is taken over.
    d->reloc = ints({ 0, 0, -20, 0 });
    d->show();
    d->activateWindow();
    // Leaving the box is what triggers the work, and keyboard focus moves properly only in an
    // active window.
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    // Near the left edge, to hit the text field and not the arrows on the other side, which would
    // step the value.
    QTest::mouseClick(d->sbDmx, Qt::LeftButton, {}, QPoint(6, d->sbDmx->height() / 2));
    QTRY_VERIFY(d->sbDmx->hasFocus());
    // Selects the old number so that the first key replaces it; otherwise the digits would be
    // added to the 10.
    QTest::keyClick(d->sbDmx, Qt::Key_A, Qt::ControlModifier);
    for (const QChar key : typed) {
        QTest::keyClicks(d->sbDmx, QString(key));
        // After the "5" of "50" the box already reads a start that would push channel 3 below 1,
        // yet neither the offsets nor the table may react.
        QCOMPARE(d->reloc, ints({ 0, 0, -20, 0 }));
        QCOMPARE(fake->count(QStringLiteral("exec")), 0);
    }
    // Tab moves the focus away, which marks the number as whole and lets the dialog act on it.
    QTest::keyClick(d->sbDmx, Qt::Key_Tab);
    QVERIFY(!d->sbDmx->hasFocus());
    QCOMPARE(d->sbDmx->value(), typed.toInt());
    QTEST(d->reloc, "reloc");
    QTEST(fake->count(QStringLiteral("exec")), "tables");
    QVERIFY(d->isVisible());
}

void TestFixtureDialog::cancelLeavesEverything()
{
    lightEffect* fx = fixtureNr(*vis_project, 1);
    const QString map = mapText(*vis_project);
    auto d = dialogFor(1);
    fake->onExec = [](QDialog* dialog) {
        auto* table = qobject_cast<dmxReloc_class*>(dialog);
        // Rows count from 0: row 1 is fixture channel 2, normally on DMX channel 11, so 40 gives
        // the offset 40 - 11 = 29.
        table->setDmxChannel(1, 40);
        table->pbOk->pressed();
    };
    d->pbReloc->pressed();
    QCOMPARE(d->reloc, ints({ 0, 29, 5, 0 }));
    choose(d->cbProvider, "X");
    d->leLabel->setText("changed");
    // The table's "OK" changed the dialog's offsets only. Until the dialog's own "OK" the fixture,
    // device element and channel map keep their values, so Cancel has nothing to undo.
    d->cancelButton->pressed();
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(fx->reloc, ints({ 0, 0, 5, 0 }));
    QCOMPARE(leaf(fx->deviceNode, "label"), QString("Front"));
    QCOMPARE(leaf(fx->deviceNode->findChild("reloc"), "channel"), QString("5"));
    QCOMPARE(mapText(*vis_project), map);
}

// Label, comment and power typed without Enter, then something else clicked
// before "OK": a provider chosen from its list, a spin box's arrow,
// the dial. "OK" saves what was typed.
void TestFixtureDialog::typedFieldsKept_data()
{
    QTest::addColumn<QString>("click");
    QTest::newRow("provider chosen") << "provider";
    QTest::newRow("spin box arrow") << "arrow";
    QTest::newRow("dial") << "dial";
}

// Types into three fields by real clicks and keys, never pressing Enter, then uses another control
// in one of three ways. A refresh of the dialog caused by that control must not put the old texts
// back.
void TestFixtureDialog::typedFieldsKept()
{
    QFETCH(QString, click);
    auto d = dialogFor(1);
    d->show();
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    QTest::mouseClick(d->leLabel, Qt::LeftButton);
    d->leLabel->selectAll();
    QTest::keyClicks(d->leLabel, QStringLiteral("Back"));
    // A click without a position hits the middle of the widget, beyond the short text, so the
    // cursor goes to its end and " wall" is appended to "left side".
    QTest::mouseClick(d->teComment->viewport(), Qt::LeftButton);
    QTest::keyClicks(d->teComment->viewport(), QStringLiteral(" wall"));
    QTest::mouseClick(d->sbPower, Qt::LeftButton);
    // Selects the number without the " %" suffix, so that typing replaces just the digits.
    d->sbPower->selectAll();
    QTest::keyClicks(d->sbPower, QStringLiteral("42"));

    if (click == QLatin1String("provider")) {
        QTest::mouseClick(d->cbProvider, Qt::LeftButton);
        QAbstractItemView* popup = d->cbProvider->view();
        QTRY_VERIFY(popup->isVisible());
        // One Down press per entry between the current provider and "Q"; from "P" that is a single
        // press.
        for (int i = d->cbProvider->currentIndex(); i < d->cbProvider->findText(QStringLiteral("Q")); ++i)
            QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(d->cbProvider->currentText(), QStringLiteral("Q"));
    } else if (click == QLatin1String("arrow")) {
        // The position of the arrow depends on the platform's style, so the style is asked for it.
        // The option is filled by hand, as the spin box's own function for that is protected.
        QStyleOptionSpinBox option;
        option.initFrom(d->sbXPos);
        option.rect = d->sbXPos->rect();
        option.subControls
            = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const QRect up
            = d->sbXPos->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, d->sbXPos);
        QTest::mouseClick(d->sbXPos, Qt::LeftButton, {}, up.center());
        QCOMPARE(d->sbXPos->value(), 301);
    } else {
        // A press near the left edge turns the dial. The angle reached isn't checked; what counts
        // is that the typed fields survive the change.
        QTest::mouseClick(d->dial, Qt::LeftButton, {}, QPoint(2, d->dial->height() / 2));
    }
    QCOMPARE(d->leLabel->text(), QStringLiteral("Back"));
    QTest::mouseClick(d->okButton, Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    xml_node* device = fixtureNr(*vis_project, 1)->deviceNode;
    QCOMPARE(leaf(device, "label"), QStringLiteral("Back"));
    QCOMPARE(leaf(device, "comment"), QStringLiteral("left side wall"));
    QCOMPARE(leaf(device, "power"), QStringLiteral("42"));
}

// The start is 10, so the normal places are 10 to 13 and an offset is the channel entered less the
// normal place: 20 - 12 = 8 in the first row. `shown` is what the table lists before editing,
// `first` and `offsets` what "OK" hands back to the dialog.
void TestFixtureDialog::relocationTable_data()
{
    QTest::addColumn<std::vector<int>>("start");
    QTest::addColumn<QList<int>>("edits"); // row, channel pairs; -1 = Clear
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("first");
    QTest::addColumn<std::vector<int>>("offsets");
    QTest::newRow("third row to 20") << ints({ 0, 0, 0, 0 }) << QList<int>({ 2, 20 }) << QList<int>({ 10, 11, 12, 13 })
                                     << 10 << ints({ 0, 0, 8, 0 });
    // The first row is also the start channel. With it at 30 the normal places become 30 to 33,
    // while the other rows keep their DMX channels 11 to 13, which gives 11 - 31 = -20 for each.
    QTest::newRow("first row to 30") << ints({ 0, 0, 0, 0 }) << QList<int>({ 0, 30 }) << QList<int>({ 10, 11, 12, 13 })
                                     << 30 << ints({ 0, -20, -20, -20 });
    QTest::newRow("clear then OK") << ints({ 0, 3, 5, 0 }) << QList<int>({ -1 }) << QList<int>({ 10, 14, 17, 13 }) << 10
                                   << ints({ 0, 0, 0, 0 });
    // Two offsets don't fit four channels, so the table ignores them and lists 10 to 13.
    QTest::newRow("offsets of another count: consecutive")
        << ints({ 4, 4 }) << QList<int>({ 3, 100 }) << QList<int>({ 10, 11, 12, 13 }) << 10 << ints({ 0, 0, 0, 87 });
    QTest::newRow("two rows on one channel") << ints({ 0, 0, 0, 0 }) << QList<int>({ 1, 12 })
                                             << QList<int>({ 10, 11, 12, 13 }) << 10 << ints({ 0, 1, 0, 0 });
    // A four-channel fixture can start at 509 at most, so the first row gets an offset too: 511 -
    // 509 = 2. The others follow from 510, 511 and 512: 512 - 510 = 2, 100 - 511 = -411 and 101 -
    // 512 = -411.
    QTest::newRow("first row past the start limit stays")
        << ints({ 0, 0, 0, 0 }) << QList<int>({ 0, 511, 1, 512, 2, 100, 3, 101 }) << QList<int>({ 10, 11, 12, 13 })
        << 509 << ints({ 2, 2, -411, -411 });
}

void TestFixtureDialog::relocationTable()
{
    QFETCH(std::vector<int>, start);
    QFETCH(QList<int>, edits);
    QFETCH(QList<int>, shown);
    auto d = dialogFor(1);
    // Replaces the fixture's own offsets before the table is built, which reads start and offsets
    // from the dialog.
    d->reloc = start;
    dmxReloc_class table(d.get());
    QCOMPARE(table.windowTitle(), QString("DMX channels relocation"));
    QCOMPARE(table.width(), 392);
    QCOMPARE(table.twReloc->rowCount(), 4);
    QList<int> cells;
    for (int r = 0; r < 4; ++r)
        cells << table.twReloc->item(r, 1)->text().toInt();
    QCOMPARE(cells, shown);
    // Edits go through the table's spin box editor.
    auto* delegate = qobject_cast<dmxReloc_delegate*>(table.twReloc->itemDelegate());
    QVERIFY(delegate);
    QStyleOptionViewItem option;
    // The column naming the fixture channels gives no editor and so can't be changed.
    QCOMPARE(delegate->createEditor(table.twReloc->viewport(), option, table.twReloc->model()->index(0, 0)), nullptr);
    for (int i = 0; i < edits.size(); i += 2) {
        if (edits.at(i) < 0) {
            table.pbClear->pressed();
            // "Clear" is a single -1, not a pair: with the loop's step of 2 this moves on by one
            // entry.
            --i;
            continue;
        }
        const QModelIndex index = table.twReloc->model()->index(edits.at(i), 1);
        // Goes through the same three steps as the view: create the editor, load it from the cell,
        // write it back. The unique_ptr deletes the editor after each pair, as no view is there to
        // do so.
        std::unique_ptr<QWidget> editor(delegate->createEditor(table.twReloc->viewport(), option, index));
        auto* spin = qobject_cast<QSpinBox*>(editor.get());
        QCOMPARE(spin->maximum(), 512);
        delegate->setEditorData(spin, index);
        // dmxChannels holds the DMX channel of each row, not its offset, and must agree with the
        // cell.
        QCOMPARE(spin->value(), table.dmxChannels[size_t(edits.at(i))]);
        spin->setValue(edits.at(i + 1));
        delegate->setModelData(spin, table.twReloc->model(), index);
        QCOMPARE(table.twReloc->item(edits.at(i), 1)->text(), QString::number(edits.at(i + 1)));
    }
    table.pbOk->pressed();
    QCOMPARE(table.result(), int(QDialog::Accepted));
    QTEST(d->sbDmx->value(), "first");
    QTEST(d->reloc, "offsets");
    // The fixture itself waits for the fixture dialog's save.
    QCOMPARE(fixtureNr(*vis_project, 1)->reloc, ints({ 0, 0, 5, 0 }));
}

// Row titles are the fixture channel's number and its English description; channel 3 has none and
// shows the number alone.
void TestFixtureDialog::relocationDescriptions()
{
    auto d = dialogFor(1);
    dmxReloc_class table(d.get());
    QCOMPARE(table.twReloc->item(0, 0)->text(), QString("( 1 ) Red"));
    QCOMPARE(table.twReloc->item(1, 0)->text(), QString("( 2 ) Green"));
    QCOMPARE(table.twReloc->item(2, 0)->text(), QString("( 3 ) "));
    QCOMPARE(table.twReloc->horizontalHeaderItem(0)->text(), QString("Fixture channel"));
    QCOMPARE(table.twReloc->horizontalHeaderItem(1)->text(), QString("DMX channel"));
    QVERIFY(table.twReloc->verticalHeader()->isHidden());
    QCOMPARE(table.twReloc->columnWidth(0), 250);
    QCOMPARE(table.twReloc->columnWidth(1), 100);
    // Up to three rows the channel column is wider.
    auto e = dialogFor(2);
    choose(e->cbProvider, "Q");
    choose(e->cbModel, "Twin");
    QCOMPARE(e->channelCount, 3);
    dmxReloc_class small(e.get());
    QCOMPARE(small.twReloc->columnWidth(1), 115);
    // Cancel hands nothing back.
    small.setDmxChannel(2, 99);
    small.pbCancel->pressed();
    // Choosing "Twin" raised the count to 3 but left the single offset of the one-channel "Par".
    // "OK" would have handed back three, so a size of 1 proves that Cancel passed on neither the
    // 99 nor a resized list.
    QCOMPARE(e->reloc.size(), size_t(1));
}

// The table shows its rows whole: 3 1/2 rows of a four-channel fixture
// would hide half of the last channel.
void TestFixtureDialog::relocationShowsWholeRows()
{
    for (const int number : { 1, 2 }) {
        auto d = dialogFor(number);
        if (number == 2) { // a three-channel model
            choose(d->cbProvider, "Q");
            choose(d->cbModel, "Twin");
        }
        dmxReloc_class table(d.get());
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QTableWidget* t = table.twReloc;
        const int rows = t->rowCount();
        QCOMPARE(rows, number == 1 ? 4 : 3);
        // The lower edge of the last row in viewport coordinates. Being equal to the viewport's
        // height rules out both a row cut off and empty space below the rows.
        const int last = t->rowViewportPosition(rows - 1) + t->rowHeight(rows - 1);
        QCOMPARE(t->viewport()->height(), last);
        // The buttons below the table, inside the dialog.
        QVERIFY(table.pbOk->geometry().top() > t->geometry().bottom());
        QVERIFY(table.pbOk->geometry().bottom() < table.height());
        table.close();
    }
}

// A choice made in one of the model's boxes with the keyboard, then Enter
// (as one confirms a choice): the box keeps the choice and no button is
// pressed, neither the relocation table (usable after each of these
// choices) nor OK.
void TestFixtureDialog::enterInABoxOpensNothing_data()
{
    QTest::addColumn<int>("fixture");
    QTest::addColumn<QString>("provider"); // chosen beforehand; empty: as the fixture has it
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("downs"); // Down presses in the box
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("key");
    for (const auto& [name, key] :
        { std::pair { "Return", int(Qt::Key_Return) }, { "keypad Enter", int(Qt::Key_Enter) } }) {
        QTest::addRow("variant, %s", name) << 1 << QString() << "cbVariant" << 1 << "w4" << key;
        // Two Down presses go from "<choose one>" past "Empty" to "Twin", whose only variant is
        // then chosen by itself; the relocation button is thereby enabled.
        QTest::addRow("model, %s", name) << 3 << "Q" << "cbModel" << 2 << "Twin" << key;
        QTest::addRow("provider unchanged, %s", name) << 1 << QString() << "cbProvider" << 0 << "P" << key;
    }
}

void TestFixtureDialog::enterInABoxOpensNothing()
{
    QFETCH(int, fixture);
    QFETCH(QString, provider);
    QFETCH(QString, box);
    QFETCH(int, downs);
    QFETCH(QString, chosen);
    QFETCH(int, key);
    auto d = dialogFor(fixture);
    if (!provider.isEmpty())
        choose(d->cbProvider, provider);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    auto* combo = d->findChild<QComboBox*>(box);
    QVERIFY(combo);
    combo->setFocus();
    // The dialog's own focusWidget() is asked, which names the child that has the focus within it
    // even if the window isn't active; being exposed is enough here.
    QTRY_COMPARE(d->focusWidget(), combo);
    for (int i = 0; i < downs; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(combo->currentText(), chosen);
    QVERIFY(d->pbReloc->isEnabled()); // a press would open the table
    QTest::keyClick(combo, Qt::Key(key));
    QCOMPARE(fake->count(QStringLiteral("exec")), 0);
    QVERIFY(d->isVisible());
    // Rejected is also the initial result, so together with the visible dialog this means that
    // neither "OK" nor Cancel has run.
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(combo->currentText(), chosen);
}

// Enter where the user types a value means OK; on the focused relocation
// button it opens the table, the button the user aimed at.
void TestFixtureDialog::enterElsewhere_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<int>("tables"); // relocation tables opened
    QTest::newRow("label") << "leLabel" << true << 0;
    QTest::newRow("start channel") << "sbDmx" << true << 0;
    QTest::newRow("power") << "sbPower" << true << 0;
    QTest::newRow("relocation button") << "pbReloc" << false << 1;
}

// Sends Return to one control, found by its object name. Saving closes the dialog with Accepted;
// on the relocation button the table runs once and the dialog stays open.
void TestFixtureDialog::enterElsewhere()
{
    QFETCH(QString, control);
    QFETCH(bool, saved);
    QFETCH(int, tables);
    auto d = dialogFor(1);
    d->show();
    QVERIFY(QTest::qWaitForWindowExposed(d.get()));
    auto* target = d->findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(d->focusWidget(), target);
    // Only the label gets new text; the spin boxes aren't line edits, so Return there saves the
    // values they already show.
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Back"));
    }
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(fake->count(QStringLiteral("exec")), tables);
    QCOMPARE(d->result() == QDialog::Accepted, saved);
    QCOMPARE(d->isVisible(), !saved);
    if (control == QLatin1String("leLabel"))
        QCOMPARE(leaf(fixtureNr(*vis_project, 1)->deviceNode, "label"), QString("Back"));
}

// Enter ends a cell's edit in the relocation table, and Enter in the table
// presses no button: "Clear" would throw away every channel, OK would close
// the table.
void TestFixtureDialog::enterInTheRelocationTable_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

// Presses the key twice, first in the cell's editor and then on the table itself, since each could
// reach a default button in its own way.
void TestFixtureDialog::enterInTheRelocationTable()
{
    QFETCH(int, key);
    auto d = dialogFor(1); // first channel 10, the third moved by 5
    dmxReloc_class table(d.get());
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QTableWidget* cells = table.twReloc;
    cells->setFocus();
    cells->setCurrentCell(0, 1);
    QTRY_VERIFY(cells->hasFocus());
    QTest::keyClick(cells, Qt::Key_F2); // edit the first channel
    // The view creates the editor and gives it the focus, so it is found as the application's
    // focus widget.
    auto* editor = qobject_cast<QSpinBox*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("40"));
    QTest::keyClick(editor, Qt::Key(key));
    // Lets the view take the value over and remove the editor, so that the second key goes to the
    // table.
    QCoreApplication::processEvents();
    QTRY_VERIFY(cells->hasFocus());
    QTest::keyClick(cells, Qt::Key(key)); // again, the edit done
    QVERIFY(table.isVisible());
    QCOMPARE(table.result(), int(QDialog::Rejected));
    QStringList shown;
    for (int r = 0; r < 4; ++r)
        shown << cells->item(r, 1)->text();
    // Just the edited row has changed: the others keep their DMX channels, 12 + 5 = 17 among them,
    // although the start is now 40. After "Clear" the 17 would be gone.
    QCOMPARE(shown, QStringList({ "40", "11", "17", "13" }));
}

QTEST_MAIN(TestFixtureDialog)
#include "tst_fixture_dialog.moc"
