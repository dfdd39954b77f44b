// The Visual Project page: its controls, the field it loads from and gives
// to the configuration file, the project's state, the pictures, the
// fixtures library and old-style projects, the files of the command line,
// and the visualisation window it opens and the clear closes.

#include "app/clearconf_dialog.h"
#include "app/command_line.h"
#include "app/program_run.h"
#include "app/shown_page.h"
#include "model/clear_flags.h"
#include "resources/init_resources.h"
#include "tests/app/main_window_test.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/project/light_effect.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Items 3 and 7 are the whole library, and oldProject counts on item 9 being absent. The
// damaged-library rows of readLibrary_data cut this text at the item 7 tag and at the width tag,
// so each of the two has to stay in it, and stay unique.
const char* const library = "<contents>Fixtures library 1.0</contents>\n"
                            "<item nr=\"3\">\n <provider>Acme</provider>\n <model>Par</model>\n"
                            " <geometry shape=\"circle\">\n  <diameter>50</diameter>\n </geometry>\n"
                            " <dmx>\n  <range>1</range>\n  <channel nr=\"1\">\n   <function>dimmer</function>\n"
                            "  </channel>\n </dmx>\n</item>\n"
                            "<item nr=\"7\">\n <provider>Acme</provider>\n <model>Bar</model>\n"
                            " <geometry>\n  <width>80</width>\n </geometry>\n</item>\n";

// The four devices name items 3, 3, 7 and 9: one item used twice, one used once and one that the
// library above lacks. readProject() relies on this mix, and on the dark value 2 and the 5000 x
// 3000 area, which differ from the page's defaults.
const char* const oldProject = "<contents>Orvanta visualisation project</contents>\n"
                               "<devices>\n"
                               " <device nr=\"1\">\n  <library>3</library>\n </device>\n"
                               " <device nr=\"2\">\n  <library>3</library>\n </device>\n"
                               " <device nr=\"3\">\n  <library>7</library>\n </device>\n"
                               " <device nr=\"4\">\n  <library>9</library>\n </device>\n"
                               "</devices>\n"
                               "<groups>\n <group name=\"front\">\n  <dev nr=\"1\"></dev>\n </group>\n</groups>\n"
                               "<field>\n <image dark=\"2\">bk.png</image>\n <width>5000</width>\n"
                               " <height>3000</height>\n</field>\n";

// Writes the bytes exactly as given, with no line-end translation, so that the cut and damaged
// files reach the reader unchanged. A file of the same name is replaced. The path comes back for
// direct use in a file field.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return path;
}

// Builds a "field" node from a short notation, with leaves separated by ";". For
// "image@dark=4=a.png" the split at "=" gives "image@dark", "4" and "a.png": a leaf "image" with
// attribute dark 4 and text a.png. "width=50" gives a leaf with text only. Neither "=" nor ";" can
// be part of a value. The caller owns the node.
std::unique_ptr<xml_node> fieldNode(const QString& leaves)
{
    auto field = std::make_unique<xml_node>(0);
    field->name = "field";
    for (const QString& leaf : leaves.split(u';', Qt::SkipEmptyParts)) {
        // name[@attribute=value]=text
        const QStringList parts = leaf.split(u'=');
        QString name = parts.at(0);
        QString attribute;
        QString attributeValue;
        // The text is the last part, whether or not an attribute value stands before it. A leaf
        // with an attribute must therefore spell out its text too, or the attribute's value would
        // be taken for both.
        QString text = parts.size() > 1 ? parts.last() : QString();
        if (name.contains(u'@')) {
            // The attribute is cut out before the name is shortened, since both come from the same
            // string. Its value is the second part, so "@" without a following "=value" is not
            // allowed here.
            attribute = name.section(u'@', 1);
            name = name.section(u'@', 0, 0);
            attributeValue = parts.at(1);
        }
        xml_elem* e = field->setElement(name, text);
        if (!attribute.isEmpty())
            e->setAttribute(attribute, attributeValue);
    }
    return field;
}

// Reads the colour from the label's palette, the place where the status labels are expected to
// carry it: green for good, red for bad.
QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

// Gives null both when no window is open and when the project's window is of another class, so the
// tests use it as the check for "open" as well as to reach the window.
zrVGraph_class* openWindow() { return qobject_cast<zrVGraph_class*>(vis_project->visWindow.data()); }

} // namespace

// Each test works on three things in turn: the page's widgets in w, the shared vis_project behind
// them, and the fake prompt, which answers dialogs and records what was shown. Changes go in
// through one side and are checked on the other, so that page and project cannot drift apart
// unnoticed. init() and cleanup() run around every data row, which gives each row a fresh bench
// and folder. Tests build the window themselves, because some need work done before it exists;
// those that use the mouse take buildShown() instead of build().
class TestVisualPage : public MainWindowTest
{
    Q_OBJECT
private slots:
    // QtTest calls this once, before the first init(), so the resources are there for every window
    // built later.
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void setProjectField_data();
    void setProjectField();
    void divisorEntry_data();
    void divisorEntry();
    void fieldTravelsWithTheFile();
    void fieldSurvivesANewWindow();
    void incompleteFixturesWarnedOncePerOpen();
    void validity();
    void browsePicture_data();
    void browsePicture();
    void readLibrary_data();
    void readLibrary();
    void releaseLibrary();
    void readProject();
    void readProjectRefused();
    void startUpFiles_data();
    void startUpFiles();
    void designMode();
    void visualisationMode();
    void clearClosesTheWindow();
    void viewsTicksFollowTheWindow();
    void warningInTheWindowInFront();

private:
    // The window built and shown at the Visual Project page, for the mouse.
    gui_class* buildShown()
    {
        // build() makes w, so it has to come first. The page is made current before the window is
        // shown, so that its buttons are on screen once the window is exposed.
        build();
        w->tabWidget_main->setCurrentIndex(mtVisual);
        // Large enough that the whole page shows, not scrolled away.
        w->resize(1400, 1000);
        w->show();
        // Only a warning, because QVERIFY leaves the function with a plain return and cannot be
        // used in one that returns a pointer. The test goes on and its own checks decide.
        if (!QTest::qWaitForWindowExposed(w))
            qWarning("the main window was not shown");
        // The region is empty when another tab covers the button or when it is scrolled out of
        // view. This one button stands in for the others on the page.
        if (w->libraryReadButton->visibleRegion().isEmpty())
            qWarning("the page's buttons are out of sight");
        return w;
    }

    // Points into link, so it is valid only between openBench() and closeBench().
    FakePrompt* fake = nullptr; // the bench's own

    // Held by pointer so that each test gets a new folder and cleanup() can choose the moment when
    // it is removed.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestVisualPage::init()
{
    // A new folder for each row also means no log or library left by an earlier row can influence
    // a check on whether a file exists.
    dir = std::make_unique<QTemporaryDir>();
    // Set before the bench opens, so that nothing the program writes under a relative name ends up
    // outside the temporary folder.
    QDir::setCurrent(dir->path()); // the error log lands here
    openBench();
    // link exists only after openBench(), so both this pointer and the global controller are set
    // after it.
    fake = &link->prompts;
    zr733_controller = link->object();
}

void TestVisualPage::cleanup()
{
    // The way back from init(): the global pointer goes first, so that it never points to a
    // controller the closing bench has destroyed.
    zr733_controller = nullptr;
    closeBench();
    // Objects given to deleteLater() normally wait for an event loop. They are destroyed here
    // instead, so that no window of this test lives on into the next one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake = nullptr;
    // Last of all, when the bench and the windows that might still use files in the folder are
    // gone.
    dir.reset();
}

// The state of a page just built, with nothing loaded. Positions are relative to each widget's
// parent, so two controls may have the same rectangle without lying on top of each other. The
// disabled rows are the ones that wait for something: a library for the refresh button and the
// old-style project, a complete project for the visualisation mode.
void TestVisualPage::controls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("bkBrowseButton") << "bkBrowseButton" << QRect(460, 20, 111, 23) << "Browse" << true;
    QTest::newRow("bkNoneButton") << "bkNoneButton" << QRect(590, 20, 111, 23) << "None" << true;
    QTest::newRow("bkImageEdit") << "bkImageEdit" << QRect(40, 50, 661, 22) << "" << true;
    QTest::newRow("sketchImageEdit") << "sketchImageEdit" << QRect(40, 120, 661, 22) << "" << true;
    QTest::newRow("refreshFixturesButton")
        << "refreshFixturesButton" << QRect(460, 156, 241, 31) << "Refresh fixtures definition" << false;
    QTest::newRow("fixturesCountLabel") << "fixturesCountLabel" << QRect(200, 220, 47, 16) << "0" << true;
    QTest::newRow("groupsCountLabel") << "groupsCountLabel" << QRect(420, 220, 47, 16) << "0" << true;
    QTest::newRow("projectStatusLabel") << "projectStatusLabel" << QRect(600, 220, 101, 16) << "invalid!" << true;
    QTest::newRow("hideMonitorBox") << "hideMonitorBox" << QRect(520, 254, 181, 20) << "Hide monitor window" << true;
    QTest::newRow("designModeButton") << "designModeButton" << QRect(290, 290, 181, 31) << "Design mode" << true;
    QTest::newRow("visModeButton") << "visModeButton" << QRect(520, 290, 181, 31) << "Visualisation mode" << false;
    QTest::newRow("libraryStatusLabel") << "libraryStatusLabel" << QRect(90, 30, 109, 21) << "not read" << true;
    QTest::newRow("libraryReadButton") << "libraryReadButton" << QRect(630, 30, 81, 23) << "Read" << true;
    QTest::newRow("libraryBrowseButton") << "libraryBrowseButton" << QRect(430, 30, 81, 23) << "Browse" << true;
    QTest::newRow("libraryReleaseButton") << "libraryReleaseButton" << QRect(530, 30, 81, 23) << "Release" << true;
    QTest::newRow("libraryFileEdit") << "libraryFileEdit" << QRect(80, 60, 631, 21) << "" << true;
    QTest::newRow("oldProjectFileEdit") << "oldProjectFileEdit" << QRect(80, 60, 631, 21) << "" << false;
}

void TestVisualPage::controls()
{
    QFETCH(QString, control);
    build();
    // Ties the row names to the members. A new row needs an entry here as well: value() gives null
    // for an unknown name, and the check below then fails the row.
    const QMap<QString, QWidget*> controls { { "bkBrowseButton", w->bkBrowseButton },
        { "bkNoneButton", w->bkNoneButton }, { "bkImageEdit", w->bkImageEdit },
        { "sketchImageEdit", w->sketchImageEdit }, { "refreshFixturesButton", w->refreshFixturesButton },
        { "fixturesCountLabel", w->fixturesCountLabel }, { "groupsCountLabel", w->groupsCountLabel },
        { "projectStatusLabel", w->projectStatusLabel }, { "hideMonitorBox", w->hideMonitorBox },
        { "designModeButton", w->designModeButton }, { "visModeButton", w->visModeButton },
        { "libraryStatusLabel", w->libraryStatusLabel }, { "libraryReadButton", w->libraryReadButton },
        { "libraryBrowseButton", w->libraryBrowseButton }, { "libraryReleaseButton", w->libraryReleaseButton },
        { "libraryFileEdit", w->libraryFileEdit }, { "oldProjectFileEdit", w->oldProjectFileEdit } };
    QWidget* widget = controls.value(control);
    QVERIFY(widget);
    QTEST(widget->geometry(), "geometry");
    // Qt has no common text() for widgets, so the three kinds are tried in turn. QAbstractButton
    // covers the check box as well as the push buttons.
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(widget))
        text = b->text();
    else if (auto* l = qobject_cast<QLabel*>(widget))
        text = l->text();
    else if (auto* e = qobject_cast<QLineEdit*>(widget))
        text = e->text();
    QTEST(text, "text");
    // isEnabled() also reports false when only a parent is disabled, which is how a field inside a
    // disabled group counts as disabled.
    QTEST(widget->isEnabled(), "enabled");
    // The combos, the area and the hidden old-style group.
    QStringList items;
    // Each entry carries its divisor as item data, and "---" carries 0. Index and divisor differ:
    // index 2 is 2x, 3 is 4x and 4 is 8x. Other tests choose entries by index and depend on this
    // order.
    for (int i = 0; i < w->bkDarkenCombo->count(); ++i)
        items << QString("%1=%2").arg(w->bkDarkenCombo->itemText(i)).arg(w->bkDarkenCombo->itemData(i).toInt());
    QCOMPARE(items, QStringList({ "---=0", "1x=1", "2x=2", "4x=4", "8x=8" }));
    QCOMPARE(w->sketchBrightenCombo->count(), 5);
    // The bounds 100 and 100000 come back in setProjectField_data(), where values outside them are
    // expected to end on them.
    QCOMPARE(w->areaWidthSpin->minimum(), 100);
    QCOMPARE(w->areaHeightSpin->maximum(), 100000);
    QCOMPARE(w->areaWidthSpin->value(), 1000);
    QVERIFY(!w->oldProjectGroup->isEnabled());
    // The group is both disabled and hidden. Reading a library enables it but does not show it, as
    // readLibrary() checks.
    QVERIFY(w->oldProjectGroup->isHidden());
    QCOMPARE(w->hideMonitorBox->layoutDirection(), Qt::RightToLeft);
}

// The field column uses the notation of fieldNode(). The rows separate three cases: a leaf that is
// given, a leaf that is absent, and a leaf given without its attribute. What is absent leaves the
// page as it was.
void TestVisualPage::setProjectField_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("bkImage");
    QTest::addColumn<QString>("dark");
    QTest::addColumn<QString>("sketch");
    QTest::addColumn<QString>("pale");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");

    // The page starts from: b.png at 8x, s.png at 2x, 2000 x 3000.
    QTest::newRow("dark 4 and pale 0") << "image@dark=4=a.png;outline@pale=0=o.png"
                                       << "a.png"
                                       << "4x"
                                       << "o.png"
                                       << "1x" << 2000 << 3000;
    // The picture changes to a.png while its combo stays at 8x: a missing attribute means "no
    // change", not "none".
    QTest::newRow("image without dark keeps the combo") << "image=a.png"
                                                        << "a.png"
                                                        << "8x"
                                                        << "s.png"
                                                        << "2x" << 2000 << 3000;
    QTest::newRow("no image keeps both") << "width=1500"
                                         << "b.png"
                                         << "8x"
                                         << "s.png"
                                         << "2x" << 1500 << 3000;
    // Both values are outside the spin boxes' range and end on its borders: 50 becomes 100 and
    // 200000 becomes 100000.
    QTest::newRow("width 50 gives the least") << "width=50;height=200000"
                                              << "b.png"
                                              << "8x"
                                              << "s.png"
                                              << "2x" << 100 << 100000;
    // Text that is no number ends at the minimum 100 and does not keep the 2000 from before. The
    // upper-case HEIGHT is still recognised and gives 700.
    QTest::newRow("width not a number") << "width=wide;HEIGHT=700"
                                        << "b.png"
                                        << "8x"
                                        << "s.png"
                                        << "2x" << 100 << 700;
    QTest::newRow("leaf names in any case") << "IMAGE@dark=2=c.png;Outline=d.png"
                                            << "c.png"
                                            << "2x"
                                            << "d.png"
                                            << "2x" << 2000 << 3000;
}

// Three kinds of node go through the same setProjectField(), which goes by the node's name:
// "field" fills the controls, "devices" and "groups" only set their counts.
void TestVisualPage::setProjectField()
{
    QFETCH(QString, field);
    build();
    // None of these values is a default, so a kept value can be told from one that was reset.
    w->bkImageEdit->setText("b.png");
    w->bkDarkenCombo->setCurrentIndex(4);
    w->sketchImageEdit->setText("s.png");
    w->sketchBrightenCombo->setCurrentIndex(2);
    w->areaWidthSpin->setValue(2000);
    w->areaHeightSpin->setValue(3000);
    const auto node = fieldNode(field);
    w->setProjectField(node.get());
    QTEST(w->bkImageEdit->text(), "bkImage");
    QTEST(w->bkDarkenCombo->currentText(), "dark");
    QTEST(w->sketchImageEdit->text(), "sketch");
    QTEST(w->sketchBrightenCombo->currentText(), "pale");
    QTEST(w->areaWidthSpin->value(), "width");
    QTEST(w->areaHeightSpin->value(), "height");
    // The project's own size has to follow the page, clamped values included, since the
    // visualisation takes its area from there.
    QTEST(vis_project->fieldWidth, "width");
    QTEST(vis_project->fieldHeight, "height");

    // Counts from "devices" and "groups"; null resets the page.
    xml_node devices;
    // The node's children are counted, not the project's fixtures: vis_project has none at this
    // point and the label still shows 2.
    devices.name = "devices";
    devices.addChild("device");
    devices.addChild("device");
    w->setProjectField(&devices);
    QCOMPARE(w->fixturesCountLabel->text(), QString("2"));
    xml_node groups;
    groups.name = "groups";
    groups.addChild("group");
    w->setProjectField(&groups);
    QCOMPARE(w->groupsCountLabel->text(), QString("1"));
    // Comes last, when every control and both counts differ from their defaults, so each check
    // below proves a real reset.
    w->setProjectField(nullptr);
    QVERIFY(w->bkImageEdit->text().isEmpty());
    QVERIFY(w->sketchImageEdit->text().isEmpty());
    QCOMPARE(w->bkDarkenCombo->currentText(), QString("---"));
    QCOMPARE(w->sketchBrightenCombo->currentText(), QString("---"));
    QCOMPARE(w->areaWidthSpin->value(), 1000);
    QCOMPARE(w->areaHeightSpin->value(), 1000);
    QCOMPARE(w->fixturesCountLabel->text(), QString("0"));
    QCOMPARE(w->groupsCountLabel->text(), QString("0"));
}

// A stored divisor need not be one that the combo offers. It goes to the smallest entry that is
// not below it: 3 gives 4x and 5 gives 8x. Zero and text that is no number give 1x. "---" is not a
// result for any row, as an attribute that is present means that some divisor was wanted.
void TestVisualPage::divisorEntry_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entry");
    QTest::newRow("0") << "0"
                       << "1x";
    QTest::newRow("1") << "1"
                       << "1x";
    QTest::newRow("2") << "2"
                       << "2x";
    QTest::newRow("3") << "3"
                       << "4x";
    QTest::newRow("4") << "4"
                       << "4x";
    QTest::newRow("5") << "5"
                       << "8x";
    QTest::newRow("8") << "8"
                       << "8x";
    // No entry shows 9: the page holds the largest rather than none.
    QTest::newRow("9") << "9"
                       << "8x";
    QTest::newRow("x") << "x"
                       << "1x";
}

void TestVisualPage::divisorEntry()
{
    QFETCH(QString, stored);
    build();
    // arg() replaces both places marked %1, so one stored value tests the two combos, which have
    // to follow the same rule.
    const auto node = fieldNode(QString("image@dark=%1=a.png;outline@pale=%1=b.png").arg(stored));
    w->setProjectField(node.get());
    QTEST(w->bkDarkenCombo->currentText(), "entry");
    QTEST(w->sketchBrightenCombo->currentText(), "entry");
    // The writer always finds a divisor to write.
    QCOMPARE(w->fieldValues().darkDivisor, w->bkDarkenCombo->currentData().toString());
}

// A round trip: fill the page, write the file, look at the bytes, empty the page, read the file
// and compare.
void TestVisualPage::fieldTravelsWithTheFile()
{
    build();
    // The angle brackets are markup in the file. The name must come back with them intact, which
    // fails if writer and reader do not agree on escaping.
    w->bkImageEdit->setText("pics/hall <1>.png");
    w->bkDarkenCombo->setCurrentIndex(3); // 4x
    w->sketchImageEdit->setText("sketch.png");
    w->areaWidthSpin->setValue(4200);
    w->areaHeightSpin->setValue(2100);
    const QString path = dir->filePath("field.cfg733");
    // Nothing was loaded or saved in between: the writer has to take the values from the page as
    // it stands.
    QVERIFY(link->object()->write_confDataToFile(path, false));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // "---" writes no attribute.
    QVERIFY(bytes.contains("<outline>sketch.png</outline>"));
    // Together with the check above this covers both forms: the sketch combo was left at "---" and
    // its leaf has no attribute, the background at 4x has one.
    QVERIFY(bytes.contains("<image dark=\"4\">"));

    // Without this reset the old values would still be on the page and the comparison would pass
    // even if nothing were read.
    w->setProjectField(nullptr);
    fake->clear();
    QCOMPARE(link->object()->read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(w->bkImageEdit->text(), QString("pics/hall <1>.png"));
    QCOMPARE(w->bkDarkenCombo->currentText(), QString("4x"));
    QCOMPARE(w->sketchImageEdit->text(), QString("sketch.png"));
    QCOMPARE(w->sketchBrightenCombo->currentText(), QString("---"));
    QCOMPARE(w->areaWidthSpin->value(), 4200);
    QCOMPARE(w->areaHeightSpin->value(), 2100);
    // The project behind the page has to receive the loaded width too, not just the spin box.
    QCOMPARE(vis_project->fieldWidth, 4200);
}

void TestVisualPage::fieldSurvivesANewWindow()
{
    // A configuration read before any window exists (as with "-c").
    build();
    w->bkImageEdit->setText("hall.png");
    w->sketchBrightenCombo->setCurrentIndex(2);
    w->areaWidthSpin->setValue(3300);
    const QString path = dir->filePath("start.cfg733");
    QVERIFY(link->object()->write_confDataToFile(path, false));
    // Here the window goes away so that the read below finds no page to fill and the project has
    // to hold the field until one is built.
    delete w;
    w = nullptr;
    // Makes the project forget the field it kept from the deleted window. Otherwise those values
    // could fill the new page and hide a failed read.
    vis_project->keepField(nullptr);
    QCOMPARE(link->object()->read_confDataFromFile(path), ConfigReadResult::Loaded);
    build();
    QCOMPARE(w->bkImageEdit->text(), QString("hall.png"));
    QCOMPARE(w->sketchBrightenCombo->currentText(), QString("2x"));
    QCOMPARE(w->areaWidthSpin->value(), 3300);
    // Edited, then rebuilt as after a language change.
    w->areaHeightSpin->setValue(777);
    w->bkDarkenCombo->setCurrentIndex(4);
    // No file is written this time, so the edits can reach the next window only through what the
    // project keeps when this one goes.
    delete w;
    w = nullptr;
    build();
    QCOMPARE(w->areaHeightSpin->value(), 777);
    QCOMPARE(w->bkDarkenCombo->currentText(), QString("8x"));
    QCOMPARE(w->bkImageEdit->text(), QString("hall.png"));
    // A cleared project starts again from the defaults.
    link->object()->ClearConfig(clrVProject);
    delete w;
    w = nullptr;
    build();
    // The old window was still open during the clear and was deleted after it. The check fails if
    // that deletion brings the old picture back.
    QVERIFY(w->bkImageEdit->text().isEmpty());
    QCOMPARE(w->areaHeightSpin->value(), 1000);
}

void TestVisualPage::validity()
{
    build();
    QCOMPARE(w->projectStatusLabel->text(), QString("invalid!"));
    // Red here and green below: the colour is part of the state shown and changes together with
    // the text.
    QCOMPARE(textColour(w->projectStatusLabel), QColor(220, 0, 0));
    QVERIFY(!w->visModeButton->isEnabled());
    QVERIFY(!w->visModeAction->isEnabled());
    for (int nr : { 1, 2 }) {
        // The fixture needs no library item or channels here, because its complete flag is set by
        // hand.
        auto* fx = new lightEffect(nr, 10, 10);
        fx->complete = true;
        vis_project->fixtures.append(fx);
    }
    vis_project->groups.append(new efGroup("g"));
    // The fixtures and the group were put straight into the project's lists, so this call is what
    // brings the status, the counts, the button and the menu action up to date.
    QVERIFY(vis_project->checkComplete());
    QCOMPARE(w->projectStatusLabel->text(), QString("valid"));
    QCOMPARE(textColour(w->projectStatusLabel), QColor(0, 155, 0));
    QVERIFY(w->visModeButton->isEnabled());
    QVERIFY(w->visModeAction->isEnabled());
    QCOMPARE(w->fixturesCountLabel->text(), QString("2"));
    QCOMPARE(w->groupsCountLabel->text(), QString("1"));
}

// A picture below the program's folder is kept with a relative path, any other with its full path.
// An empty answer stands for a cancelled dialog.
void TestVisualPage::browsePicture_data()
{
    QTest::addColumn<bool>("sketch");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("kept");
    const QString home = QCoreApplication::applicationDirPath();
    QTest::newRow("inside the program's folder") << false << home + "/pics/a.png"
                                                 << "pics/a.png";
    // The sibling's path begins with the same letters as the program's folder. For a program in
    // /opt/app it is /opt/app33/a.png, which a plain comparison of the beginnings would wrongly
    // cut. The separator after the folder's name has to count.
    QTest::newRow("a sibling folder with the same start") << true << home + "33/a.png" << home + "33/a.png";
    QTest::newRow("elsewhere") << false << "/srv/show/b.jpg"
                               << "/srv/show/b.jpg";
    // Cancelling leaves the old name in the field instead of emptying it.
    QTest::newRow("cancelled") << true << ""
                               << "before.png";
}

void TestVisualPage::browsePicture()
{
    QFETCH(bool, sketch);
    QFETCH(QString, chosen);
    buildShown();
    QLineEdit* edit = sketch ? w->sketchImageEdit : w->bkImageEdit;
    // Serves twice: as the path the dialog is expected to start from, and as the text that must
    // survive a cancelled choice.
    edit->setText("before.png");
    // Queued before the press, because the dialog opens and is answered while the press is still
    // being handled.
    fake->answers.enqueue(chosen);
    // The buttons act as the mouse button goes down.
    QTest::mousePress(sketch ? w->sketchBrowseButton : w->bkBrowseButton, Qt::LeftButton);
    QTEST(edit->text(), "kept");
    // Exactly one dialog for one press.
    QCOMPARE(fake->count("open"), 1);
    QCOMPARE(fake->shown.first().title,
        QString("Choose a %1 image for ZR733 visualisation project").arg(sketch ? "sketch" : "background"));
    QCOMPARE(fake->shown.first().text, QString("before.png")); // the start path
    QCOMPARE(fake->filters.first(), QString("Image files (*.bmp; *.jpg; *.png);;All files (*)"));
    // The release comes only after the checks, which proves that the press alone did the work. It
    // still has to be sent before the next button is pressed.
    QTest::mouseRelease(sketch ? w->sketchBrowseButton : w->bkBrowseButton, Qt::LeftButton);
    QTest::mousePress(sketch ? w->sketchNoneButton : w->bkNoneButton, Qt::LeftButton);
    QVERIFY(edit->text().isEmpty());
}

// Only the first row is accepted. Each of the others has to end with exactly the message named in
// its last column, which tells apart a missing name, an unreadable file, damaged XML, the wrong
// contents and a file that is too large.
void TestVisualPage::readLibrary_data()
{
    QTest::addColumn<QString>("file"); // "" none, "-" not there
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("titles");
    const QByteArray lib(library);
    QTest::newRow("valid") << "lib.fxl" << lib << true << QStringList();
    QTest::newRow("no name") << "" << QByteArray() << false << QStringList { "Name field empty!" };
    QTest::newRow("cannot open") << "-" << QByteArray() << false << QStringList { "File error" };
    QTest::newRow("first line not an element")
        << "lib.fxl" << QByteArray("Fixtures library\n") + lib << false << QStringList { "Invalid file!" };
    QTest::newRow("contents of another kind")
        << "lib.fxl" << QByteArray("<contents>Fixtures</contents>\n") << false << QStringList { "Invalid file!" };
    // Damaged libraries: half a library never takes the place of the whole
    // one in use.
    QTest::newRow("parse error after valid contents")
        << "lib.fxl" << lib + "<item nr=\"9\">\n <model>M" << false << QStringList { "Errors occured!" };
    // The tag is 13 characters long and the 14th is the line end, so the file stops on a whole
    // line with item 7 open and never closed.
    QTest::newRow("cut at a line") << "lib.fxl" << lib.left(lib.indexOf("<item nr=\"7\">") + 14) << false
                                   << QStringList { "Errors occured!" };
    // Seven characters for the tag and one more leave "<width>8", the first digit of 80. Such a
    // piece must not pass for a width of 8.
    QTest::newRow("cut inside a value") << "lib.fxl" << lib.left(lib.indexOf("<width>") + 8) << false
                                        << QStringList { "Errors occured!" };
    QTest::newRow("junk appended") << "lib.fxl" << lib + "\x01\x02 junk \x7f\n"
                                   << false << QStringList { "Errors occured!" };
    QTest::newRow("text after a closing tag") << "lib.fxl" << lib + "</item>\n<item nr=\"8\">\n</item>\n"
                                              << false << QStringList { "Errors occured!" };
    // Whole as documents go, yet no single library: none left of it, or
    // more than one.
    QTest::newRow("cut after its contents line")
        << "lib.fxl" << lib.left(lib.indexOf('\n') + 1) << false << QStringList { "Invalid file!" };
    // Each half is a valid library, and the two together still parse. The refusal comes from the
    // second contents line and the repeated items, not from the XML.
    QTest::newRow("library twice") << "lib.fxl" << lib + lib << false << QStringList { "Invalid file!" };
    QTest::newRow("HTML page appended") << "lib.fxl" << lib + "<html>\n <body>\n  <p>Saved</p>\n </body>\n</html>\n"
                                        << false << QStringList { "Invalid file!" };
    QTest::newRow("valid library with 32 MB appended")
        << "lib.fxl" << lib + QByteArray(32 << 20, ' ') << false << QStringList { "File too large!" };
}

// Reads a good library first, then tries the row's file over it. On refusal everything has to look
// as after the first read; on success only the library and its path change.
void TestVisualPage::readLibrary()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    buildShown();
    // The library in use before stays when the new one is refused.
    const QString oldPath = writeFile(*dir, "old.fxl", library);
    // The method is called directly here; the mouse click further down is kept for the file under
    // test.
    w->libraryFileEdit->setText(oldPath);
    w->readLibrary();
    // Kept only to see whether the project still has the same library. Once a new one is accepted
    // this pointer is compared but not followed.
    xml_node* old = vis_project->extLibrary;
    QVERIFY(old);
    fake->clear();
    QString path;
    if (file == "-")
        path = dir->filePath("missing.fxl");
    else if (!file.isEmpty())
        path = writeFile(*dir, file, bytes);
    // An empty path is the "no name" row, and a path to a file never written is the "-" row.
    w->libraryFileEdit->setText(path);
    QTest::mouseClick(w->libraryReadButton, Qt::LeftButton);
    QTEST(fake->titles(), "titles");
    // This and the checks up to the hierarchy hold for every row, since a library is in use
    // afterwards either way: the new one or the one before.
    QCOMPARE(w->libraryStatusLabel->text(), QString("read"));
    QCOMPARE(textColour(w->libraryStatusLabel), QColor(0, 155, 0));
    QVERIFY(w->refreshFixturesButton->isEnabled());
    QVERIFY(w->oldProjectGroup->isEnabled());
    QVERIFY(vis_project->hierarchy);
    // The report is written to the current folder, which init() made new. It has to appear exactly
    // when the parser found errors, and not for a file refused for its kind or size.
    QCOMPARE(QFile::exists(dir->filePath("xml_report.log")), fake->titles().contains("Errors occured!"));
    QVERIFY(w->oldProjectGroup->isHidden());
    if (file.isEmpty()) {
        // Nothing happened at all.
        QCOMPARE(vis_project->extLibrary, old);
        return;
    }
    QCOMPARE(vis_project->extLibrary != old, accepted);
    // The active library has to move with the external one, or fixtures would go on using the
    // library that was replaced.
    QCOMPARE(vis_project->activeLibrary, vis_project->extLibrary);
    // After a refusal the field shows the old path again, so that the page never names a file
    // other than the library in use.
    QCOMPARE(vis_project->libraryPath, accepted ? path : oldPath);
    QCOMPARE(w->libraryFileEdit->text(), accepted ? path : oldPath);
    if (!accepted)
        QVERIFY(fake->texts().join("\n").contains(path));
}

// Releasing takes back what reading gave: the status, the two enabled parts and the path.
void TestVisualPage::releaseLibrary()
{
    buildShown();
    w->libraryFileEdit->setText(writeFile(*dir, "lib.fxl", library));
    QTest::mouseClick(w->libraryReadButton, Qt::LeftButton);
    QVERIFY(w->refreshFixturesButton->isEnabled());
    QTest::mouseClick(w->libraryReleaseButton, Qt::LeftButton);
    QCOMPARE(w->libraryStatusLabel->text(), QString("not read"));
    QCOMPARE(textColour(w->libraryStatusLabel), QColor(110, 0, 0));
    QVERIFY(!w->refreshFixturesButton->isEnabled());
    QVERIFY(!w->oldProjectGroup->isEnabled());
    QVERIFY(w->libraryFileEdit->text().isEmpty());
    QVERIFY(!vis_project->extLibrary);
    // With the external library gone the project falls back on its own one and is not left
    // without.
    QCOMPARE(vis_project->activeLibrary, vis_project->projectLibrary());
    QVERIFY(fake->shown.isEmpty());
}

void TestVisualPage::readProject()
{
    build();
    w->oldProjectFileEdit->setText(writeFile(*dir, "old.zrp", oldProject));
    // Without a library nothing is read.
    w->readProject();
    QCOMPARE(w->oldProjectStatusLabel->text(), QString("not read"));
    // The project's description must stay untouched as well, not only the label.
    QVERIFY(!vis_project->projectDesc->findChild("devices"));

    w->libraryFileEdit->setText(writeFile(*dir, "lib.fxl", library));
    w->readLibrary();
    w->readProject();
    QVERIFY(fake->shown.isEmpty());
    QCOMPARE(w->oldProjectStatusLabel->text(), QString("read"));
    QCOMPARE(textColour(w->oldProjectStatusLabel), QColor(0, 155, 0));
    QCOMPARE(vis_project->projectPath, w->oldProjectFileEdit->text());
    // Items 3 and 7 once each; item 9 is not in the library.
    QStringList items;
    // Each item is expected to have an "nr"; the result of attribute() is followed without a test
    // for null.
    for (const auto& item : vis_project->projectLibrary()->children)
        items << *item->attribute("nr");
    // The devices name 3, 3, 7 and 9. The second 3 adds no copy and 9 has nothing to copy.
    QCOMPARE(items, QStringList({ "3", "7" }));
    // All four devices are kept, including the one whose item was not found.
    QCOMPARE(vis_project->projectDesc->findChild("devices")->children.size(), size_t(4));
    QVERIFY(vis_project->projectDesc->findChild("groups")->findChild("group"));
    // The fixtures themselves come with the next configuration read: the
    // field's completeness check shows the project's own counts.
    QCOMPARE(w->fixturesCountLabel->text(), QString::number(vis_project->fixtures.size()));
    // The file's field goes to the page on the same path as a configuration's: dark 2 shows as 2x
    // and the size reaches the project.
    QCOMPARE(w->bkImageEdit->text(), QString("bk.png"));
    QCOMPARE(w->bkDarkenCombo->currentText(), QString("2x"));
    QCOMPARE(w->areaWidthSpin->value(), 5000);
    QCOMPARE(vis_project->fieldHeight, 3000);
    QVERIFY(!vis_project->modified);
}

void TestVisualPage::readProjectRefused()
{
    buildShown();
    w->libraryFileEdit->setText(writeFile(*dir, "lib.fxl", library));
    w->readLibrary();
    // A copy, because the description itself is what must not change. Its number of children is
    // compared after the refusal.
    const xml_node before(*vis_project->projectDesc);
    // Well-formed, but its contents line is that of a library, so it is refused for its kind and
    // not for its syntax.
    const QString path = writeFile(*dir, "other.zrp", "<contents>Fixtures library</contents>\n");
    w->oldProjectFileEdit->setText(path);
    QTest::mouseClick(w->oldProjectReadButton, Qt::LeftButton);
    QCOMPARE(fake->titles(), QStringList { "Invalid file!" });
    QCOMPARE(fake->texts(), QStringList { QString("This file is not a valid project file:\n\"%1\"!").arg(path) });
    // Back to the folder, for the next choice.
    QCOMPARE(w->oldProjectFileEdit->text(), dir->path());
    QCOMPARE(vis_project->projectPath, dir->path());
    QCOMPARE(textColour(w->oldProjectStatusLabel), QColor(220, 0, 0));
    QCOMPARE(vis_project->projectDesc->children.size(), before.children.size());
    fake->clear();
    w->oldProjectFileEdit->clear();
    w->readProject();
    // A name left empty is told separately, before any file is tried.
    QCOMPARE(fake->titles(), QStringList { "Name field empty!" });
    QCOMPARE(fake->texts(), QStringList { "Choose a project file!" });
}

// An old-style project can be read only with a library in place, so "-p" depends on "-l" whatever
// their order on the command line.
void TestVisualPage::startUpFiles_data()
{
    QTest::addColumn<QStringList>("options"); // "LIB", "BADLIB", "PRJ" stand for files
    QTest::addColumn<QString>("libraryStatus");
    QTest::addColumn<QString>("projectStatus");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("-l and -p") << QStringList { "-l", "LIB", "-p", "PRJ" } << "read"
                               << "read" << QStringList();
    // Without a library the project is skipped silently: both states stay "not read" and no
    // message is shown.
    QTest::newRow("-p alone") << QStringList { "-p", "PRJ" } << "not read"
                              << "not read" << QStringList();
    // "-p" stands first here, yet the library decides. Its refusal gives the one message, and the
    // project is not refused a second time.
    QTest::newRow("bad -l with -p") << QStringList { "-p", "PRJ", "-l", "BADLIB" } << "not read"
                                    << "not read" << QStringList { "Invalid file!" };
    QTest::newRow("-l naming no file") << QStringList { "-l", "NOLIB" } << "not read"
                                       << "not read" << QStringList { "File error" };
}

void TestVisualPage::startUpFiles()
{
    QFETCH(QStringList, options);
    QFETCH(QString, libraryStatus);
    QFETCH(QString, projectStatus);
    // NOLIB is a path only; no file is made for it. The others have to be on disk before the
    // command line is applied.
    const QMap<QString, QString> files { { "LIB", writeFile(*dir, "lib.fxl", library) },
        { "BADLIB", writeFile(*dir, "bad.fxl", "<contents>nothing</contents>\n") },
        { "NOLIB", dir->filePath("none.fxl") }, { "PRJ", writeFile(*dir, "old.zrp", oldProject) } };
    QStringList arguments { "prog" };
    // Words that are not in the map, such as "-l", go through unchanged.
    for (const QString& o : options)
        arguments << files.value(o, o);
    // Applied before any window is built, as at a real start. The page built afterwards has to
    // show the result.
    applyCommandLine(scanCommandLine(arguments));
    build();
    QTEST(w->libraryStatusLabel->text(), "libraryStatus");
    QTEST(w->oldProjectStatusLabel->text(), "projectStatus");
    QTEST(fake->titles(), "titles");
    QVERIFY(w->oldProjectGroup->isHidden());
    // The project's name is shown in the field even when the project was not read.
    if (options.contains("PRJ"))
        QCOMPARE(w->oldProjectFileEdit->text(), files.value("PRJ"));
    const bool projectRead = projectStatus == "read";
    xml_node* devices = vis_project->projectDesc->findChild("devices");
    QCOMPARE(bool(devices), projectRead);
    if (devices)
        QCOMPARE(devices->children.size(), size_t(4));
}

void TestVisualPage::designMode()
{
    buildShown();
    // Refused without a library. Nothing may be left half done: no window, and the details still
    // open to editing.
    w->designModeAction->trigger();
    QCOMPARE(fake->titles(), QStringList { "Warning!" });
    QCOMPARE(fake->texts(), QStringList { "No active library information!" });
    QVERIFY(!openWindow());
    QVERIFY(w->projectDetailsGroup->isEnabled());

    w->libraryFileEdit->setText(writeFile(*dir, "lib.fxl", library));
    w->readLibrary();
    w->sketchBrightenCombo->setCurrentIndex(3);
    // Set before the window opens, so that the 2500 found in the window proves it took its size
    // from the page.
    w->areaWidthSpin->setValue(2500);
    QTest::mouseClick(w->designModeButton, Qt::LeftButton);
    zrVGraph_class* window = openWindow();
    QVERIFY(window);
    QVERIFY(window->designMode);
    QVERIFY(window->isVisible());
    QCOMPARE(window->parentWidget(), w);
    QCOMPARE(window->fieldWidth, 2500);
    // The details are locked while a window shows the project, as the window has already taken
    // over their values.
    QVERIFY(!w->projectDetailsGroup->isEnabled());
    // The open window is reused, in the mode it has.
    w->startVisMode(); // no fixtures: refused
    // The same pointer proves that neither a refused request nor a second click closed the window
    // or opened another.
    QCOMPARE(openWindow(), window);
    QTest::mouseClick(w->designModeButton, Qt::LeftButton);
    QCOMPARE(openWindow(), window);
    // Closing it gives the details back.
    w->closeAuxAction->trigger();
    // The closed window goes through a deferred delete, which is delivered here by hand. Until
    // then the project's pointer to it would not be empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!openWindow());
    QVERIFY(w->projectDetailsGroup->isEnabled());
}

void TestVisualPage::visualisationMode()
{
    buildShown();
    // No library needed, but a complete project.
    auto* fx = new lightEffect(1, 10, 10);
    // A fixture just made is not complete, so this project is refused as it stands.
    vis_project->fixtures.append(fx);
    w->startVisMode(true);
    QVERIFY(!openWindow());
    QCOMPARE(fake->titles(), QStringList { "Incomplete fixture(s) found!" });
    fx->complete = true;
    // The button stays disabled until this check has passed, and a disabled button would ignore
    // the click below.
    QVERIFY(vis_project->checkComplete());
    QTest::mouseClick(w->visModeButton, Qt::LeftButton);
    zrVGraph_class* window = openWindow();
    QVERIFY(window);
    QVERIFY(!window->designMode);
    // The cast gives both sides the same type, which QCOMPARE requires. The visualisation is
    // expected to start with all lights on.
    QCOMPARE(window->lightMode, int(lmAllOn));
    QVERIFY(!w->projectDetailsGroup->isEnabled());
}

void TestVisualPage::clearClosesTheWindow()
{
    build();
    auto* fx = new lightEffect(1, 10, 10);
    fx->complete = true;
    vis_project->fixtures.append(fx);
    w->startVisMode();
    // A QPointer becomes null when the window is destroyed, so it can be asked afterwards where a
    // plain pointer would dangle.
    QPointer<zrVGraph_class> window = openWindow();
    QVERIFY(window);
    // Set before ClearConfig() is called, because the dialog runs inside that call. The function
    // plays the user: it ticks the project's box and accepts.
    fake->onExec = [](QDialog* d) {
        // Found by object name, so renaming the box in the dialog breaks this line only at run
        // time.
        d->findChild<QCheckBox*>("cbVProject")->setChecked(true);
        static_cast<clearConf_dialog*>(d)->okButton->click();
    };
    w->ClearConfig();
    // Gone before the fixtures it showed were deleted.
    QVERIFY(window.isNull());
    QVERIFY(vis_project->fixtures.isEmpty());
    QVERIFY(w->projectDetailsGroup->isEnabled());
}

// A show whose fixture 2 names no library item: opening it warns of the
// incomplete fixtures once, in a running window as at start-up with "-c"
// (read first, the window built after).
void TestVisualPage::incompleteFixturesWarnedOncePerOpen()
{
    loadProjectText(*vis_project,
        "<project>\n <library>\n  <item nr=\"3\">\n   <provider>Acme</provider>\n   <model>Par</model>\n"
        "   <dmx>\n    <range>1</range>\n    <channel nr=\"1\">\n     <function>dimmer</function>\n"
        "    </channel>\n   </dmx>\n  </item>\n </library>\n <devices>\n"
        "  <device nr=\"1\">\n   <dmx>1</dmx>\n   <library>3</library>\n  </device>\n"
        "  <device nr=\"2\">\n   <dmx>2</dmx>\n   <library>9</library>\n  </device>\n </devices>\n</project>\n");
    // Both fixtures exist. The unknown item 9 makes the second one incomplete but does not drop
    // it, and the file written below keeps it that way.
    QCOMPARE(vis_project->fixtures.size(), 2);
    QVERIFY(!vis_project->isComplete());
    const QString path = dir->filePath("incomplete.cfg733");
    QVERIFY(link->object()->write_confDataToFile(path, false));
    const QString warning = QStringLiteral("Incomplete fixture(s) found!");

    build();
    // Cleared after build(), since the new window may itself have warned about the project already
    // loaded. Only the read is counted.
    fake->clear();
    QCOMPARE(link->object()->read_confDataFromFile(path), ConfigReadResult::Loaded);
    // Only this title is counted, so other messages do not disturb the result. Both 0 and 2 are
    // failures.
    QCOMPARE(fake->titles().count(warning), 1);

    delete w;
    w = nullptr;
    fake->clear();
    QCOMPARE(link->object()->read_confDataFromFile(path), ConfigReadResult::Loaded);
    build();
    // The count covers the read and the build together, so it fails if both warn as well as if
    // neither does.
    QCOMPARE(fake->titles().count(warning), 1);
}

// "Design mode" in the Views menu is ticked while the design window is
// open, not the other way round, however often it is opened and closed.
void TestVisualPage::viewsTicksFollowTheWindow()
{
    buildShown();
    w->libraryFileEdit->setText(writeFile(*dir, "lib.fxl", library));
    w->readLibrary();
    QVERIFY(!w->designModeAction->isChecked());
    // A second round finds a tick that got out of step in the first, which a single opening would
    // not show.
    for (int round = 0; round < 2; ++round) {
        // Triggering a checkable action turns its tick over by itself. The page has to set the
        // tick from the window, otherwise the two would part on the first refusal.
        w->designModeAction->trigger();
        QVERIFY(openWindow());
        QVERIFY(w->designModeAction->isChecked());
        QVERIFY(!w->visModeAction->isChecked());
        openWindow()->close();
        // The window has to be destroyed before the check, as the project still points to it until
        // the deferred delete is done.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!openWindow());
        QVERIFY(!w->designModeAction->isChecked());
    }
    // Refused (no complete project): no tick.
    w->visModeAction->trigger();
    QVERIFY(!openWindow());
    // The trigger alone could have left a tick here, so the refusal has to take it away again.
    QVERIFY(!w->visModeAction->isChecked());
}

// An incomplete fixture is told when the user asks for the presentation, in
// the visualisation window the user works in, not in the main window behind
// it; the fixture dialog before it shows nothing.
void TestVisualPage::warningInTheWindowInFront()
{
    buildShown();
    w->libraryFileEdit->setText(writeFile(*dir, "lib.fxl", library));
    w->readLibrary();
    w->startPrjMode();
    zrVGraph_class* window = openWindow();
    QVERIFY(window);
    // The user works in the maximised design window.
    QApplication::setActiveWindow(window);
    // The warning's parent is chosen by the window in front, so the rest proves nothing unless the
    // activation worked.
    QCOMPARE(QApplication::activeWindow(), window);
    // Added with the window already open and left incomplete, so that opening the window could not
    // warn of it.
    auto* fx = new lightEffect(1, 10, 10);
    vis_project->fixtures.append(fx);
    // Set by hand in place of choosing the fixture in the picture; the edit action below works on
    // it.
    window->contextFixture = fx;
    fake->clear();
    window->actEditFixture->trigger(); // the dialog is cancelled
    // The one title is that of the fixture dialog itself, which shows that no warning came with
    // it.
    QCOMPARE(fake->titles(), QStringList({ "Fixture No. 1" }));
    // Asks for the presentation from inside the design window, and this is where the incomplete
    // fixture has to be told.
    window->actionSwitch_mode->trigger();
    QCOMPARE(fake->titles(), QStringList({ "Fixture No. 1", "Incomplete fixture(s) found!" }));
    QCOMPARE(fake->shown.last().parent.data(), window);
}

// Makes the application object, runs the tests and returns their result. The include below it is
// needed because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestVisualPage)
#include "tst_visual_page.moc"
