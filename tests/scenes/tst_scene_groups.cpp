// The coupled-scene groups editor over the real model: adding with its
// refusals and the move between groups, removing, and what the tables show.

#include "editors/scenes/ascene_groups_widget.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
// The background expected for a group that has members; the row of an empty group shows the
// palette's Base colour instead.
const QColor green(230, 255, 230);

// An editor over a fresh model, with a plain table standing for the scene list. Scenes and groups
// count from zero in the model and from one on screen, and the helpers below differ in which of
// the two they take. The table and the editor belong to the page, which is declared after the
// model and so is destroyed before it.
struct Groups
{
    FakePrompt prompts;
    zr733_controller_class model;
    QWidget page;
    QTableWidget* scenes;
    ascene_groups_widget* editor;

    Groups()
    {
        // The global pointer is set before the editor is created and cleared in the destructor, so
        // it does not keep pointing to a model that is gone.
        zr733_controller = &model;
        scenes = new QTableWidget(3072, 1, &page);
        // A new QTableWidget has no current cell, so a starting row has to be chosen.
        scenes->setCurrentCell(0, 0);
        editor = new ascene_groups_widget(scenes, &page);
        // Building the editor leaves the tables without items. rowColour and members read items
        // without a null check and rely on this call.
        editor->refresh();
    }
    ~Groups() { zr733_controller = nullptr; }
    // Takes a zero-based group and gives direct access to the model's list. Changes made through
    // it do not update the tables by themselves.
    QList<u16>& group(int g) { return model.sceneGroups[g]; }
    // Adds 1-based scene s to 1-based group g by hand.
    void add(int s, int g)
    {
        // The button takes its group and its scene from the current rows of the two tables, so
        // both have to be selected before the click.
        editor->groupTable->setCurrentCell(g - 1, 0);
        scenes->setCurrentCell(s - 1, 0);
        QTest::mouseClick(editor->addButton, Qt::LeftButton);
    }
    QColor rowColour(int g) const { return editor->groupTable->item(g - 1, 0)->background().color(); }
    QStringList members() const
    {
        QStringList out;
        // Goes through the 64 member rows and skips the blank ones. A shown member becomes "Scene
        // 10|Stage left".
        for (int i = 0; i < 64; ++i)
            if (!editor->memberTable->item(i, 0)->text().isEmpty())
                out << editor->memberTable->item(i, 0)->text() + "|" + editor->memberTable->item(i, 1)->text();
        return out;
    }
    // Fills groups from 1-based group `from` on with `count` scenes from
    // scene 1001 on, 10 per group.
    void fill(int count, int from = 2)
    {
        // fill(60) puts the stored numbers 1000 to 1059 into groups 2 to 7: i = 9 still goes to
        // group 2, and i = 10 starts group 3.
        for (int i = 0; i < count; ++i)
            group(from - 1 + i / 10).append(u16(1000 + i));
    }
};
} // namespace

class TestSceneGroups : public QObject
{
    Q_OBJECT
private slots:
    void construction();
    void addingShowsSortedAndAdvances();
    void addingTheLastSceneKeepsAValidRow();
    void refusals_data();
    void refusals();
    void removing();
    void noCurrentGroupShowsGroupOne();
};

// Builds the editor without the fixture and before a refresh. The editor is declared last so that
// it is destroyed before its parent page, which would otherwise try to delete an object on the
// stack.
void TestSceneGroups::construction()
{
    QWidget page;
    QTableWidget scenes(3072, 1);
    ascene_groups_widget editor(&scenes, &page);
    QCOMPARE(editor.groupTable->geometry(), QRect(30, 100, 116, 480));
    QCOMPARE(editor.memberTable->geometry(), QRect(190, 100, 434, 420));
    QCOMPARE(editor.addButton->geometry(), QRect(190, 556, 200, 24));
    QCOMPARE(editor.removeButton->geometry(), QRect(420, 556, 200, 24));
    QCOMPARE(editor.groupTable->rowCount(), 15);
    QCOMPARE(editor.memberTable->rowCount(), 64);
    QCOMPARE(editor.groupTable->horizontalHeaderItem(0)->text(), QStringLiteral("Group No."));
    QCOMPARE(editor.memberTable->horizontalHeaderItem(1)->text(), QStringLiteral("Description"));
    QCOMPARE(editor.groupTable->currentRow(), 0);
    QCOMPARE(editor.membersLabel->text(), QStringLiteral("Group 1 members:"));
    QCOMPARE(editor.addButton->text(), QStringLiteral("Add selected scene"));
    QCOMPARE(editor.removeButton->text(), QStringLiteral("Remove selected member"));
    // Nothing is filled before the first refresh.
    QVERIFY(!editor.groupTable->item(0, 0));
}

// Adds a higher scene before a lower one, so the sorted result cannot come from the order of the
// clicks.
void TestSceneGroups::addingShowsSortedAndAdvances()
{
    Groups t;
    // Index 9 is scene 10; scene 40 keeps the default text, so both kinds of description are seen.
    t.model.sceneDesc[9] = QStringLiteral("Stage left");
    QCOMPARE(t.rowColour(3), QApplication::palette().brush(QPalette::Base).color());
    t.add(40, 3);
    t.add(10, 3);
    QCOMPARE(t.group(2), (QList<u16> { 9, 39 }));
    // Scene 10 is row 9, and after it is added the selection moves on to row 10, ready for the
    // next click.
    QCOMPARE(t.scenes->currentRow(), 10);
    QCOMPARE(t.rowColour(3), green);
    QCOMPARE(t.editor->groupTable->item(2, 0)->text(), QStringLiteral("Group 3"));
    QCOMPARE(t.editor->membersLabel->text(), QStringLiteral("Group 3 members:"));
    QCOMPARE(t.members(), (QStringList { "Scene 10|Stage left", "Scene 40|no description" }));
    // The row shows "Scene 40" but stores the zero-based 39 under Qt::UserRole.
    QCOMPARE(t.editor->memberTable->item(1, 0)->data(Qt::UserRole).toInt(), 39);
    QCOMPARE(t.prompts.shown.size(), 0);
}

void TestSceneGroups::addingTheLastSceneKeepsAValidRow()
{
    Groups t;
    // The last scene is row 3071. There is no row after it, so the selection stays there.
    t.add(3072, 1);
    QCOMPARE(t.group(0), (QList<u16> { 3071 }));
    QCOMPARE(t.scenes->currentRow(), 3071);
}

// Each row seeds the groups, tries to add one scene to group 1 and states what must follow. The
// answer is the index of the chosen button, or -1 for a closed box; an invalid QVariant means that
// no question is expected.
void TestSceneGroups::refusals_data()
{
    QTest::addColumn<int>("othersCoupled"); // scenes 1001.. in groups 2.., 10 each
    QTest::addColumn<int>("inGroup1"); // scenes 1..n in group 1
    QTest::addColumn<int>("scene"); // 1-based scene to add to group 1
    QTest::addColumn<QVariant>("answer"); // the choice, when asked
    QTest::addColumn<QString>("title"); // the box shown, empty for none
    QTest::addColumn<bool>("added");
    QTest::addColumn<int>("total");

    QTest::newRow("already in the group") << 0 << 3 << 2 << QVariant() << "Nothing to do!" << false << 3;
    // Scene 1003 is one of the five in group 2. Moving it leaves the total at 5, because it leaves
    // one group as it enters the other.
    QTest::newRow("moved from group 2") << 5 << 0 << 1003 << QVariant(1) << "Are you sure?" << true << 5;
    QTest::newRow("move cancelled") << 5 << 0 << 1003 << QVariant(0) << "Are you sure?" << false << 5;
    QTest::newRow("move closed") << 5 << 0 << 1003 << QVariant(-1) << "Are you sure?" << false << 5;
    // 60 + 4 scenes make the full 64. A move does not raise the total and is still allowed, while
    // the uncoupled scene of the next row would be number 65 and is refused.
    QTest::newRow("64 coupled, move allowed") << 60 << 4 << 1001 << QVariant(1) << "Are you sure?" << true << 64;
    QTest::newRow("64 coupled, uncoupled scene")
        << 60 << 4 << 500 << QVariant() << "Unrealisable action!" << false << 64;
    QTest::newRow("group full, own scene: silent") << 0 << 64 << 5 << QVariant() << "" << false << 64;
    QTest::newRow("group full, new scene: silent") << 0 << 64 << 500 << QVariant() << "" << false << 64;
}

// Seeds the model directly, clicks once, then checks the box shown, the total, the groups and the
// scene list's selection.
void TestSceneGroups::refusals()
{
    QFETCH(int, othersCoupled);
    QFETCH(int, inGroup1);
    QFETCH(int, scene);
    QFETCH(QVariant, answer);
    QFETCH(QString, title);
    QFETCH(bool, added);
    QFETCH(int, total);
    Groups t;
    t.fill(othersCoupled);
    for (int s = 0; s < inGroup1; ++s)
        t.group(0).append(u16(s));
    if (answer.isValid())
        t.prompts.answers << answer;
    // Taken after the groups are filled and before the click, so it is the state a refusal has to
    // keep.
    const auto before = t.model.sceneGroups;

    t.add(scene, 1);
    QCOMPARE(t.prompts.titles(), title.isEmpty() ? QStringList() : QStringList { title });
    QCOMPARE(t.model.coupledSceneCount(), total);
    if (added) {
        QVERIFY(t.group(0).contains(u16(scene - 1)));
        // The added scene was at row scene - 1, so the next row has the same number as the
        // one-based scene: 1003 is added from row 1002, and row 1003 becomes current.
        QCOMPARE(t.scenes->currentRow(), scene);
        // A move also has to take the scene out of its old group, so the other 14 groups are
        // searched for it.
        for (int g = 1; g < 15; ++g)
            QVERIFY(!t.group(g).contains(u16(scene - 1)));
    } else {
        QVERIFY(t.model.sceneGroups == before);
        QCOMPARE(t.scenes->currentRow(), scene - 1);
    }
    if (title == QLatin1String("Nothing to do!"))
        QCOMPARE(t.prompts.texts().first(), QStringLiteral("Scene 2 already coupled with group 1!"));
    if (title == QLatin1String("Are you sure?")) {
        QCOMPARE(t.prompts.texts().first(),
            QStringLiteral("Scene %1 is coupled with group 2!\nDo you really move it to group 1?").arg(scene));
        QCOMPARE(t.prompts.shown.first().buttons, (QStringList { "Cancel", "Yes, I do!" }));
    }
    if (title == QLatin1String("Unrealisable action!"))
        QCOMPARE(t.prompts.texts().first(), QStringLiteral("To many coupled scenes!"));
}

void TestSceneGroups::removing()
{
    Groups t;
    // Stored out of order on purpose. Selecting the group shows the members sorted, and the check
    // after the first click finds the model's own list sorted as well.
    t.group(4) = { 300, 20 };
    t.editor->groupTable->setCurrentCell(4, 0);
    QCOMPARE(t.members(), (QStringList { "Scene 21|no description", "Scene 301|no description" }));

    // A blank row at or past the member count removes nothing, even though
    // it may still carry an old scene number.
    t.editor->memberTable->setCurrentCell(2, 0);
    QTest::mouseClick(t.editor->removeButton, Qt::LeftButton);
    QCOMPARE(t.group(4), (QList<u16> { 20, 300 }));

    t.editor->memberTable->setCurrentCell(0, 0);
    QTest::mouseClick(t.editor->removeButton, Qt::LeftButton);
    QCOMPARE(t.group(4), (QList<u16> { 300 }));
    QCOMPARE(t.members(), (QStringList { "Scene 301|no description" }));
    // Row 1 is blank now but keeps scene 301's number: still not used.
    t.editor->memberTable->setCurrentCell(1, 0);
    QTest::mouseClick(t.editor->removeButton, Qt::LeftButton);
    QCOMPARE(t.group(4), (QList<u16> { 300 }));

    t.editor->memberTable->setCurrentCell(0, 0);
    QTest::mouseClick(t.editor->removeButton, Qt::LeftButton);
    QVERIFY(t.group(4).isEmpty());
    // With its last member gone, the group's row returns to the colour of an empty group.
    QCOMPARE(t.rowColour(5), QApplication::palette().brush(QPalette::Base).color());
    QCOMPARE(t.prompts.shown.size(), 0);
}

// With no current group the editor still shows the first group's members, but that is display
// only: neither button may act on what is shown.
void TestSceneGroups::noCurrentGroupShowsGroupOne()
{
    Groups t;
    t.group(0) = { 7 };
    t.group(1) = { 8 };
    t.editor->groupTable->setCurrentCell(1, 0);
    // Clears the current cell. The groups hold one scene each, so the refresh below shows clearly
    // which one it chose.
    t.editor->groupTable->setCurrentCell(-1, -1);
    QCOMPARE(t.editor->groupTable->currentRow(), -1);
    t.editor->refresh();
    QCOMPARE(t.editor->membersLabel->text(), QStringLiteral("Group 1 members:"));
    QCOMPARE(t.members(), (QStringList { "Scene 8|no description" }));
    // Without a group, the buttons do nothing.
    t.scenes->setCurrentCell(99, 0);
    QTest::mouseClick(t.editor->addButton, Qt::LeftButton);
    t.editor->memberTable->setCurrentCell(0, 0);
    QTest::mouseClick(t.editor->removeButton, Qt::LeftButton);
    // Still one scene in each group: scene 100 was not added, and the visible member in row 0 was
    // not removed. The scene list did not advance either.
    QCOMPARE(t.model.coupledSceneCount(), 2);
    QCOMPARE(t.scenes->currentRow(), 99);
}

QTEST_MAIN(TestSceneGroups)
#include "tst_scene_groups.moc"
