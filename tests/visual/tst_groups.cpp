// Named fixture groups: the group management dialog on the project, the
// "Select group" submenu, the "Light control by groups" menu split by
// channel layout, and quick fixture addressing with the channel map.

#include "resources/init_resources.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/dialogs/ctrl_effects.h"
#include "visual/dialogs/modi_grp_class.h"
#include "visual/window/ctrl_group.h"
#include "visual/window/zr_vgraph_class.h"
#include "xml/xml_node.h"
#include "xml/xml_text_escape.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QtTest>

#include <array>

namespace {

// A model of `range` channels with the given functions ("dimmer", or a
// brightness colour as "r,g,b").
QString item(int nr, const char* model, const QStringList& functions, bool withRange = true)
{
    QString s = QString("  <item nr=\"%1\">\n   <provider>P</provider>\n   <model>%2</model>\n"
                        "   <geometry shape=\"line\">\n    <width>10</width>\n   </geometry>\n   <dmx>\n")
                    .arg(nr)
                    .arg(model);
    if (withRange)
        s += QString("    <range>%1</range>\n").arg(functions.size());
    for (int i = 0; i < functions.size(); ++i) {
        s += QString("    <channel nr=\"%1\">\n").arg(i + 1);
        if (functions.at(i) == "dimmer")
            s += "     <function>dimmer</function>\n";
        else
            s += "     <function>brightness</function>\n     <color>" + functions.at(i) + "</color>\n";
        s += "    </channel>\n";
    }
    return s + "   </dmx>\n  </item>\n";
}

QString device(int nr, int dmx, int library)
{
    return QString("  <device nr=\"%1\">\n   <geometry>\n    <x>%2</x>\n    <y>50</y>\n   </geometry>\n"
                   "   <dmx>%3</dmx>\n   <library>%4</library>\n  </device>\n")
        .arg(nr)
        .arg(nr * 40)
        .arg(dmx)
        .arg(library);
}

// Items: 1 six channels, 2 three (RGB), 3 four (RGB + dimmer), 4 one
// dimmer, 5 three channels without a "range".
QString library()
{
    return " <library>\n" + item(1, "Six", { "255,0,0", "0,255,0", "0,0,255", "dimmer", "dimmer", "dimmer" })
        + item(2, "Rgb", { "255,0,0", "0,255,0", "0,0,255" })
        + item(3, "Rgbd", { "255,0,0", "0,255,0", "0,0,255", "dimmer" }) + item(4, "Dim", { "dimmer" })
        + item(5, "NoRange", { "dimmer", "dimmer", "dimmer" }, false) + " </library>\n";
}

QString project(const QString& devices, const QString& groups = QString())
{
    return "<project>\n" + library() + " <devices>\n" + devices + " </devices>\n" + groups + "</project>\n";
}

QString groupXml(const QString& name, const QList<int>& members)
{
    QString s = QString("  <group name=\"%1\">\n").arg(name);
    for (int m : members)
        s += QString("   <dev nr=\"%1\"></dev>\n").arg(m);
    return s + "  </group>\n";
}

QStringList listTexts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList groupNames()
{
    QStringList out;
    for (const efGroup* g : vis_project->groups)
        out << g->name;
    return out;
}

QStringList memberNumbers(const efGroup* g)
{
    QStringList out;
    for (const lightEffect* fx : g->members)
        out << QString::number(fx->number);
    return out;
}

// The menu as text: entries "name", submenus "name[a,b]".
QString menuText(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (QMenu* sub = a->menu())
            out << a->text() + "[" + menuText(sub) + "]";
        else
            out << a->text();
    }
    return out.join(',');
}

// The menu as the person reads it: each entry's text without its shortcut
// mark, as Qt takes it off ("&&" shows one "&"), submenus "title[a|b]";
// the entries that would take a shortcut letter are added to `marked`.
QString shownMenuText(QMenu* menu, QStringList& marked)
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (!QKeySequence::mnemonic(a->text()).isEmpty())
            marked << a->text();
        if (QMenu* sub = a->menu())
            out << a->iconText() + "[" + shownMenuText(sub, marked) + "]";
        else
            out << a->iconText();
    }
    return out.join('|');
}

} // namespace

class TestGroups : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void dialogOpensOnTheFixturesGroup();
    void dialogEntriesNameTheFixtures();
    void dialogNamesAndClosing();
    void enterInTheNameFieldRenames_data();
    void enterInTheNameFieldRenames();
    void enterElsewhereMakesNoGroup_data();
    void enterElsewhereMakesNoGroup();
    void dialogMembers();
    void dialogRemovesGroups();
    void typedNameKept_data();
    void typedNameKept();
    void selectGroupMenu();
    void controlGroupsMenu();
    void typedNamesInMenus_data();
    void typedNamesInMenus();
    void controlGroupsWithoutLibrary();
    void lightControlDialogs();
    void autoAddress_data();
    void autoAddress();

private:
    void load(const QString& text);

    std::unique_ptr<FakePrompt> fake;
    std::unique_ptr<zrVGraph_class> window;
};

void TestGroups::init()
{
    fake = std::make_unique<FakePrompt>();
    vis_project = new v_project;
}

void TestGroups::cleanup()
{
    window.reset();
    delete vis_project;
    vis_project = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake.reset();
}

void TestGroups::load(const QString& text)
{
    loadProjectText(*vis_project, text);
    window = std::make_unique<zrVGraph_class>(nullptr, true);
    vis_project->visWindow = window.get();
}

void TestGroups::dialogOpensOnTheFixturesGroup()
{
    QString devices;
    for (int n = 1; n <= 12; ++n)
        devices += device(n, n, 4);
    load(project(devices,
        " <groups>\n" + groupXml("a", { 1 }) + groupXml("b", { 5, 10, 2 }) + groupXml("c", { 5 }) + " </groups>\n"));
    ModiGrp_class d(fixtureNr(*vis_project, 5), window.get());
    QCOMPARE(d.windowTitle(), QString("Group management"));
    QCOMPARE(d.size(), QSize(623, 355));
    QCOMPARE(d.cbGroups->currentText(), QString("b"));
    QCOMPARE(d.gbFixt->title(), QString("Membership of \"b\""));
    QCOMPARE(d.leGName->text(), QString("b"));
    // Sorted as text: 10 before 2.
    QCOMPARE(listTexts(d.lwInGroup),
        QStringList({ "(10)  Dim: P ( 10 - 10 )", "(2)  Dim: P ( 2 - 2 )", "(5)  Dim: P ( 5 - 5 )" }));
    QCOMPARE(d.lwOutGroup->count(), 9);
    QCOMPARE(d.lwInGroup->selectedItems().size(), 1);
    QCOMPARE(d.lwInGroup->selectedItems().first()->text(), QString("(5)  Dim: P ( 5 - 5 )"));
    // A fixture in no group: the first group, the fixture among the others.
    ModiGrp_class e(fixtureNr(*vis_project, 7), window.get());
    QCOMPARE(e.cbGroups->currentIndex(), 0);
    QCOMPARE(e.lwOutGroup->selectedItems().size(), 1);
    QVERIFY(e.lwOutGroup->selectedItems().first()->text().startsWith("(7)"));
}

// Typing a name and pressing Enter (either key) renames the chosen group:
// the dialog's default button makes no new group. A name with '&' shows
// in the membership title as typed (doubled, a group box's title shows one).
void TestGroups::enterInTheNameFieldRenames_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::newRow("Return") << int(Qt::Key_Return) << "Front"
                            << "Membership of \"Front\"";
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "Back"
                                  << "Membership of \"Back\"";
    QTest::newRow("ampersand") << int(Qt::Key_Return) << "Stage & floor"
                               << "Membership of \"Stage && floor\"";
}

void TestGroups::enterInTheNameFieldRenames()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    load(project(device(1, 1, 4) + device(2, 2, 4), " <groups>\n" + groupXml("a", { 1 }) + " </groups>\n"));
    ModiGrp_class d(nullptr, window.get());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::mouseClick(d.leGName, Qt::LeftButton);
    d.leGName->selectAll();
    QTest::keyClicks(d.leGName, typed);
    QTest::keyClick(d.leGName, Qt::Key(key));
    QCOMPARE(groupNames(), QStringList({ typed }));
    QCOMPARE(d.cbGroups->count(), 1);
    QCOMPARE(d.cbGroups->currentText(), typed);
    QCOMPARE(d.gbFixt->title(), title);
    QVERIFY(d.isVisible());
    QCOMPARE(fake->shown.size(), 0);
}

// Enter in the group box, in either list or on a tool button presses no
// button: no group is made, none removed, the dialog stays.
void TestGroups::enterElsewhereMakesNoGroup_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    for (const char* control : { "cbGroups", "lwInGroup", "lwOutGroup", "tbAdd" }) {
        QTest::addRow("%s, Return", control) << QString(control) << int(Qt::Key_Return);
        QTest::addRow("%s, keypad Enter", control) << QString(control) << int(Qt::Key_Enter);
    }
}

void TestGroups::enterElsewhereMakesNoGroup()
{
    QFETCH(QString, control);
    QFETCH(int, key);
    load(project(device(1, 1, 4) + device(2, 2, 4),
        " <groups>\n" + groupXml("a", { 1 }) + groupXml("b", { 2 }) + " </groups>\n"));
    ModiGrp_class d(nullptr, window.get());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QWidget* target = d.findChild<QWidget*>(control);
    QVERIFY(target);
    target->setFocus();
    QTRY_COMPARE(d.focusWidget(), target);
    QTest::keyClick(target, Qt::Key_Down); // a choice made with the keyboard first
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(groupNames(), QStringList({ "a", "b" }));
    QCOMPARE(d.cbGroups->count(), 2);
    QVERIFY(d.isVisible());
    QCOMPARE(fake->shown.size(), 0);
}

// Fixtures of one model are told apart by their labels, shown first, and
// the lists are wide enough for their entries.
void TestGroups::dialogEntriesNameTheFixtures()
{
    const auto labelled = [](int nr, int dmx, const QString& label) {
        return device(nr, dmx, 3).replace("   <dmx>", "   <label>" + label + "</label>\n   <dmx>");
    };
    load(project(labelled(1, 1, "Front left") + labelled(2, 5, "Front right") + device(3, 9, 3)
            + labelled(4, 20, "Balcony, second row, far end above the stairs"),
        " <groups>\n" + groupXml("a", { 1 }) + " </groups>\n"));
    ModiGrp_class d(nullptr, window.get());
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(listTexts(d.lwInGroup), QStringList { "(1) Front left: Rgbd: P ( 1 - 4 )" });
    QCOMPARE(listTexts(d.lwOutGroup),
        QStringList({ "(2) Front right: Rgbd: P ( 5 - 8 )", "(3)  Rgbd: P ( 9 - 12 )",
            "(4) Balcony, second row, far end above the stairs: Rgbd: P ( 20 - 23 )" }));
    const int longest = QFontMetrics(d.lwOutGroup->font()).horizontalAdvance(listTexts(d.lwOutGroup).last());
    for (const QListWidget* list : { d.lwInGroup, d.lwOutGroup })
        QVERIFY2(list->viewport()->width() >= longest, qPrintable(QString::number(list->viewport()->width())));
    // Nothing overlaps, and everything lies inside the dialog.
    QVERIFY(d.lwInGroup->geometry().right() < d.tbAdd->geometry().left());
    QVERIFY(d.tbAdd->geometry().right() < d.lwOutGroup->geometry().left());
    QVERIFY(d.gbFixt->geometry().right() < d.width());
    QVERIFY(d.lwOutGroup->geometry().right() < d.gbFixt->width());
    QVERIFY(d.pbClose->geometry().right() < d.width());
}

void TestGroups::dialogNamesAndClosing()
{
    load(project(device(1, 1, 4) + device(2, 2, 4), " <groups>\n" + groupXml("a", { 1 }) + " </groups>\n"));
    ModiGrp_class d(nullptr, window.get());
    d.show();
    d.pbCreate->pressed();
    QCOMPARE(groupNames(), QStringList({ "a", "-- no name --" }));
    QCOMPARE(d.cbGroups->currentIndex(), 1);
    QCOMPARE(d.lwInGroup->count(), 0);
    QCOMPARE(d.lwOutGroup->count(), 2);
    // Closing with an unnamed group: warned, still open, that group chosen.
    d.cbGroups->setCurrentIndex(0);
    d.pbClose->pressed();
    QCOMPARE(fake->titles(), QStringList({ "Invalid entry" }));
    QCOMPARE(fake->texts(), QStringList({ "Set the group name!" }));
    QVERIFY(d.isVisible());
    QCOMPARE(d.cbGroups->currentIndex(), 1);
    // Blanks only: no name.
    d.leGName->setText("   ");
    d.pbRename->pressed();
    QCOMPARE(groupNames().last(), QString("-- no name --"));
    // A name keeps its blanks, quotes and markup; the saved text escapes them.
    d.leGName->setText(" \"Front\" <left> ");
    d.pbRename->pressed();
    QCOMPARE(groupNames().last(), QString(" \"Front\" <left> "));
    QCOMPARE(d.cbGroups->currentText(), QString(" \"Front\" <left> "));
    QCOMPARE(d.gbFixt->title(), QString("Membership of \" \"Front\" <left> \""));
    QVERIFY(vis_project->writeGroups().contains("<group name=\" &quot;Front&quot; &lt;left&gt; \">"));
    d.pbClose->pressed();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
    QCOMPARE(fake->count("warning"), 1);
}

void TestGroups::dialogMembers()
{
    load(project(device(1, 1, 4) + device(2, 2, 4) + device(3, 3, 4) + device(4, 4, 4),
        " <groups>\n" + groupXml("a", { 3 }) + " </groups>\n"));
    efGroup* a = vis_project->groups.first();
    ModiGrp_class d(fixtureNr(*vis_project, 3), window.get());
    // Two entries chosen in descending order: exactly those move, in that order.
    d.lwOutGroup->clearSelection();
    d.lwOutGroup->item(2)->setSelected(true);
    d.lwOutGroup->item(0)->setSelected(true);
    d.tbAdd->pressed();
    QCOMPARE(memberNumbers(a), QStringList({ "3", "4", "1" }));
    QCOMPARE(listTexts(d.lwInGroup).size(), 3);
    QVERIFY(listTexts(d.lwInGroup).first().startsWith("(1)"));
    QCOMPARE(d.lwOutGroup->count(), 1);
    // Remove takes them out again.
    d.lwInGroup->clearSelection();
    d.lwInGroup->item(0)->setSelected(true);
    d.tbRemove->pressed();
    QCOMPARE(memberNumbers(a), QStringList({ "3", "4" }));
    // Add all: every fixture once.
    d.tbAddAll->pressed();
    QCOMPARE(memberNumbers(a), QStringList({ "3", "4", "1", "2" }));
    QCOMPARE(d.lwOutGroup->count(), 0);
    QCOMPARE(d.lwInGroup->count(), 4);
    // Copy selection: the canvas's selection, in project order.
    fixtureNr(*vis_project, 4)->selected = true;
    fixtureNr(*vis_project, 2)->selected = true;
    d.tbSelect->pressed();
    QCOMPARE(memberNumbers(a), QStringList({ "2", "4" }));
    d.tbClear->pressed();
    QVERIFY(a->members.isEmpty());
    QCOMPARE(d.lwOutGroup->count(), 4);
}

void TestGroups::dialogRemovesGroups()
{
    load(project(device(1, 1, 4),
        " <groups>\n" + groupXml("a", { 1 }) + groupXml("b", {}) + groupXml("c", { 1 }) + " </groups>\n"));
    ModiGrp_class d(nullptr, window.get());
    d.cbGroups->setCurrentIndex(d.cbGroups->findText("b"));
    d.pbRemove->pressed();
    QCOMPARE(groupNames(), QStringList({ "a", "c" }));
    QCOMPARE(d.cbGroups->count(), 2);
    QCOMPARE(d.leGName->text(), d.cbGroups->currentText());
    d.pbDelAll->pressed();
    QVERIFY(vis_project->groups.isEmpty());
    QCOMPARE(d.cbGroups->count(), 0);
    QCOMPARE(d.lwInGroup->count() + d.lwOutGroup->count(), 0);
    QCOMPARE(d.gbFixt->title(), QString("Membership of \"\""));
    QVERIFY(d.leGName->text().isEmpty());
    // Without a group the member buttons do nothing.
    d.tbAddAll->pressed();
    d.tbSelect->pressed();
    d.pbRename->pressed();
    d.pbRemove->pressed();
    d.pbClose->pressed();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // Groups are saved as they now stand: only the selection.
    QCOMPARE(vis_project->writeGroups().count("<group "), 1);
}

// A name typed for the chosen group but not yet taken (no Enter, no
// "Rename") is taken for that group before anything shows another name in
// the field: another group chosen, a new group made, the members rebuilt,
// the dialog closed. A name of blanks only stays refused.
void TestGroups::typedNameKept_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("field"); // what the name field shows afterwards
    const QStringList front { "Front", "b" };
    QTest::newRow("other group chosen") << "cbGroups"
                                        << "Front" << front << "b";
    QTest::newRow("create new") << "pbCreate"
                                << "Front" << QStringList { "Front", "b", "-- no name --" } << "-- no name --";
    QTest::newRow("add all") << "tbAddAll"
                             << "Front" << front << "Front";
    QTest::newRow("remove all") << "tbClear"
                                << "Front" << front << "Front";
    QTest::newRow("copy selection") << "tbSelect"
                                    << "Front" << front << "Front";
    QTest::newRow("close") << "pbClose"
                           << "Front" << front << "Front";
    QTest::newRow("blanks only, other group chosen") << "cbGroups"
                                                     << "   " << QStringList { "a", "b" } << "b";
}

void TestGroups::typedNameKept()
{
    QFETCH(QString, click);
    QFETCH(QString, typed);
    QFETCH(QStringList, names);
    QFETCH(QString, field);
    load(project(device(1, 1, 4) + device(2, 2, 4),
        " <groups>\n" + groupXml("a", { 1 }) + groupXml("b", { 2 }) + " </groups>\n"));
    ModiGrp_class d(nullptr, window.get());
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::mouseClick(d.leGName, Qt::LeftButton);
    d.leGName->selectAll();
    QTest::keyClicks(d.leGName, typed);

    if (click == "cbGroups") {
        // The list of the box opened with the mouse, the next entry taken
        // with the keyboard.
        QTest::mouseClick(d.cbGroups, Qt::LeftButton);
        QAbstractItemView* popup = d.cbGroups->view();
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(d.cbGroups->currentIndex(), 1);
    } else {
        auto* button = d.findChild<QAbstractButton*>(click);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QCOMPARE(groupNames(), names);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(d.cbGroups->itemText(i), names.at(i));
    QCOMPARE(d.leGName->text(), field);
    QCOMPARE(d.isVisible(), click != "pbClose");
    QCOMPARE(fake->shown.size(), 0);
}

void TestGroups::selectGroupMenu()
{
    load(project(device(1, 1, 4) + device(2, 2, 4) + device(3, 3, 4),
        " <groups>\n" + groupXml("odd", { 3, 1 }) + groupXml("two", { 2 }) + " </groups>\n"));
    // The placeholder stays until "Select" is hovered.
    QCOMPARE(window->menuSelect_group->actions().size(), 1);
    emit window->menuBar()->hovered(window->menuZoom->menuAction());
    QCOMPARE(window->menuSelect_group->actions().size(), 1);
    emit window->menuBar()->hovered(window->menuSelect->menuAction());
    QCOMPARE(menuText(window->menuSelect_group), QString("odd,two"));
    QCOMPARE(window->menuSelect_group->actions().at(1)->data().toInt(), 1);
    window->menuSelect_group->actions().at(0)->trigger();
    QCOMPARE(memberNumbers(&vis_project->defaultGroup), QStringList({ "1", "3" }));
    // A group made later shows at the next hover.
    vis_project->groups.append(new efGroup("new"));
    emit window->menuBar()->hovered(window->menuSelect->menuAction());
    QCOMPARE(menuText(window->menuSelect_group), QString("odd,two,new"));
}

void TestGroups::controlGroupsMenu()
{
    // Fixtures 1..3 alike (RGB + dimmer), 4 and 5 of two other layouts.
    load(project(device(1, 1, 3) + device(2, 5, 3) + device(3, 9, 3) + device(4, 13, 2) + device(5, 16, 4),
        " <groups>\n" + groupXml("mixed", { 4, 1 }) + groupXml("empty", {}) + groupXml("dims", { 5 })
            + " </groups>\n"));
    for (int n : { 1, 2, 3 })
        fixtureNr(*vis_project, n)->selected = true;
    window->buildControlGroups();
    QCOMPARE(window->groupControlMenu->title(), QString("Light control by groups"));
    QVERIFY(window->groupControlMenu->isEnabled());
    QCOMPARE(menuText(window->groupControlMenu), QString("selected,mixed[Rgb (4),Rgbd (1)],dims"));
    const QList<ctrlGroup*>& records = vis_project->ctrlGroups;
    QCOMPARE(records.size(), 4);
    QCOMPARE(records.at(0)->name, QString("selected"));
    QCOMPARE(records.at(0)->fixtures.size(), 3);
    QCOMPARE(records.at(1)->name, QString("mixed"));
    QCOMPARE(records.at(1)->fixtures, QList<lightEffect*>({ fixtureNr(*vis_project, 4) }));
    QCOMPARE(records.at(2)->fixtures, QList<lightEffect*>({ fixtureNr(*vis_project, 1) }));
    QCOMPARE(records.at(1)->action->text(), QString("Rgb (4)"));
    QCOMPARE(records.at(3)->name, QString("dims"));
    // Rebuilt from scratch: nothing selected, the groups alone.
    for (int n : { 1, 2, 3 })
        fixtureNr(*vis_project, n)->selected = false;
    window->buildControlGroups();
    QCOMPARE(menuText(window->groupControlMenu), QString("mixed[Rgb (4),Rgbd (1)],dims"));
    QCOMPARE(records.size(), 3);
    // Selection changes rebuild it in offline and live design only.
    window->lightMode = lmAllOn;
    window->selectAll();
    QCOMPARE(records.size(), 3);
    window->lightMode = lmOffline;
    window->deselectAll();
    window->contextFixture = fixtureNr(*vis_project, 2);
    window->invertFixt();
    QCOMPARE(menuText(window->groupControlMenu), QString("selected,mixed[Rgb (4),Rgbd (1)],dims"));
    // A removed fixture leaves its records.
    window->deleteFixture();
    QCOMPARE(records.at(0)->fixtures.size(), 0);
    // No selection and no groups: titled and enabled, without entries.
    qDeleteAll(vis_project->groups);
    vis_project->groups.clear();
    window->buildControlGroups();
    QVERIFY(window->groupControlMenu->actions().isEmpty());
    QVERIFY(window->groupControlMenu->isEnabled());
    QVERIFY(records.isEmpty());
}

// A name shows in the menus as it was typed, none of its '&' taken for a
// shortcut mark: a group's in "Select group" and in "Light control by
// groups" (as an entry, and as the title of a group of several layouts),
// a library model's in the entries of such a group. Groups and models come
// from the file as the program writes it.
void TestGroups::typedNamesInMenus_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("between words") << "Front & side";
    QTest::newRow("doubled") << "A&&B";
    QTest::newRow("first") << "&lead";
    QTest::newRow("last") << "end&";
    QTest::newRow("an entity typed") << "Front &amp; side";
    QTest::newRow("none") << "Front wash";
}

void TestGroups::typedNamesInMenus()
{
    QFETCH(QString, name);
    // Fixture 1 (model "Rgbd") alone in the group `name`; fixtures 4 (model
    // `name`) and 1 in a group of two layouts.
    const QString mixed = "Mixed: " + name;
    QString text = project(device(1, 1, 3) + device(4, 13, 2),
        " <groups>\n" + groupXml(escapeAttributeText(name), { 1 }) + groupXml(escapeAttributeText(mixed), { 4, 1 })
            + " </groups>\n");
    text.replace("<model>Rgb</model>", "<model>" + escapeElementText(name) + "</model>");
    load(text);
    QCOMPARE(groupNames(), QStringList({ name, mixed }));

    QStringList marked;
    emit window->menuBar()->hovered(window->menuSelect->menuAction());
    QCOMPARE(shownMenuText(window->menuSelect_group, marked), name + "|" + mixed);
    window->buildControlGroups();
    QCOMPARE(shownMenuText(window->groupControlMenu, marked), name + "|" + mixed + "[" + name + " (4)|Rgbd (1)]");
    QCOMPARE(marked, QStringList());
    // The entries still reach their groups.
    QStringList recordNames;
    for (const ctrlGroup* record : std::as_const(vis_project->ctrlGroups))
        recordNames << record->name;
    QCOMPARE(recordNames, QStringList({ name, mixed, mixed }));
    window->menuSelect_group->actions().at(1)->trigger();
    QCOMPARE(memberNumbers(&vis_project->defaultGroup), QStringList({ "1", "4" }));
}

void TestGroups::controlGroupsWithoutLibrary()
{
    load(project(device(1, 1, 3), " <groups>\n" + groupXml("g", { 1 }) + " </groups>\n"));
    window->buildControlGroups();
    QCOMPARE(menuText(window->groupControlMenu), QString("g"));
    vis_project->activeLibrary = nullptr;
    fixtureNr(*vis_project, 1)->selected = true;
    window->buildControlGroups();
    QCOMPARE(menuText(window->groupControlMenu), QString("g"));
    QCOMPARE(vis_project->ctrlGroups.size(), 1);
}

void TestGroups::lightControlDialogs()
{
    load(project(device(1, 1, 3) + device(2, 5, 3) + device(4, 13, 2),
        " <groups>\n" + groupXml("mixed", { 4, 1 }) + " </groups>\n"));
    std::array<quint8, 512> values {};
    vis_project->dmxValues = values.data();
    window->buildControlGroups();
    QAction* rgb = vis_project->ctrlGroups.at(0)->action;
    // One dialog per set of fixtures: the same entry again raises it.
    rgb->trigger();
    QCOMPARE(vis_project->ctrlDialogs.size(), 1);
    auto* dialog = qobject_cast<ctrlEffects*>(vis_project->ctrlDialogs.first());
    QCOMPARE(dialog->fixtures, QList<lightEffect*>({ fixtureNr(*vis_project, 4) }));
    QCOMPARE(dialog->windowTitle(), QString("mixed: Light control: P: Rgb"));
    QVERIFY(dialog->isVisible());
    rgb->trigger();
    QCOMPARE(vis_project->ctrlDialogs.size(), 1);
    // A right click's single fixture finds the group dialog of that fixture
    // alone, but only in offline and live design.
    window->lightMode = lmAllOn;
    window->designFxt(fixtureNr(*vis_project, 1));
    QCOMPARE(vis_project->ctrlDialogs.size(), 1);
    window->lightMode = lmOffline;
    window->designFxt(fixtureNr(*vis_project, 4));
    QCOMPARE(vis_project->ctrlDialogs.size(), 1);
    window->designFxt(fixtureNr(*vis_project, 1));
    QCOMPARE(vis_project->ctrlDialogs.size(), 2);
    // A group in another order is the same set.
    efGroup both("both");
    both.members = { fixtureNr(*vis_project, 2), fixtureNr(*vis_project, 1) };
    window->controlByGroup(&both);
    QCOMPARE(vis_project->ctrlDialogs.size(), 3);
    both.members = { fixtureNr(*vis_project, 1), fixtureNr(*vis_project, 2) };
    window->controlByGroup(&both);
    QCOMPARE(vis_project->ctrlDialogs.size(), 3);
    // An entry whose sender is no current record does nothing.
    window->controlByGroup();
    QCOMPARE(vis_project->ctrlDialogs.size(), 3);
    // Each opened beside the last, none over another, all on the screen.
    QList<QRect> frames;
    for (QObject* o : std::as_const(vis_project->ctrlDialogs))
        frames << qobject_cast<QWidget*>(o)->frameGeometry();
    const QRect screen = window->screen()->availableGeometry();
    for (int i = 0; i < frames.size(); ++i) {
        QVERIFY(screen.contains(frames.at(i)));
        for (int j = i + 1; j < frames.size(); ++j)
            QVERIFY2(!frames.at(i).intersects(frames.at(j)), qPrintable(QString("%1 and %2").arg(i).arg(j)));
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(vis_project->ctrlDialogs.isEmpty());
    vis_project->dmxValues = nullptr;
    window.release();
}

void TestGroups::autoAddress_data()
{
    QTest::addColumn<QString>("devices");
    QTest::addColumn<QStringList>("dmx");
    QTest::addColumn<QString>("map");
    QTest::addColumn<bool>("fails");
    QTest::newRow("6, 3, 4") << device(1, 1, 1) + device(2, 40, 2) + device(3, 90, 3) << QStringList({ "1", "7", "10" })
                             << "1:1 2:1 3:1 4:1 5:1 6:1 7:2 8:2 9:2 10:3 11:3 12:3 13:3" << false;
    QTest::newRow("the second without a range")
        << device(1, 1, 1) + device(2, 40, 5) + device(3, 90, 3) << QStringList({ "1", "7", "90" })
        << "1:1 2:1 3:1 4:1 5:1 6:1 7:2 8:2 9:2 90:3 91:3 92:3 93:3" << true;
    QTest::newRow("the first without a range")
        << device(1, 1, 5) + device(2, 40, 2) << QStringList({ "1", "40" }) << "1:1 2:1 3:1 40:2 41:2 42:2" << true;
    QTest::newRow("no fixtures") << QString() << QStringList() << QString() << true;
}

void TestGroups::autoAddress()
{
    QFETCH(QString, devices);
    QFETCH(QStringList, dmx);
    QFETCH(bool, fails);
    load(project(devices));
    window->autoAddresses->trigger();
    QStringList got;
    for (lightEffect* fx : vis_project->fixtures)
        got << *fx->deviceNode->elementValue("dmx");
    QCOMPARE(got, dmx);
    for (lightEffect* fx : vis_project->fixtures)
        QCOMPARE(fx->firstChannel, fx->deviceNode->elementValue("dmx")->toInt() - 1);
    QTEST(mapText(*vis_project), "map");
    QCOMPARE(fake->count("critical"), fails ? 1 : 0);
    if (fails) {
        QCOMPARE(fake->titles(), QStringList({ "Invalid project!" }));
        QCOMPARE(fake->texts(), QStringList({ "There are invalid fixture descriptions!" }));
    } else {
        QVERIFY(fixtureNr(*vis_project, 3)->describeFixture().contains("( 10 - 13 )"));
    }
}

QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
