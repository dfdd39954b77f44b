// Clearing with the visual-project flag empties the run's visual project
// (fixtures, groups and their stored sections) and re-validates it; an
// editor's temporary configuration leaves it alone.

#include "model/clear_flags.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// The device refers to the library item by its number and the group to the device, so the parsed
// project starts with a fixture, a group and a model, and each later check has something to lose
// or to keep.
const char* const project = "<project>\n <library>\n  <item nr=\"1\">\n   <provider>P</provider>\n"
                            "   <model>M</model>\n  </item>\n </library>\n <devices>\n  <device nr=\"1\">\n"
                            "   <library>1</library>\n  </device>\n </devices>\n <groups>\n"
                            "  <group name=\"g\">\n   <dev nr=\"1\"></dev>\n  </group>\n </groups>\n</project>\n";

} // namespace

class TestClearVisualProject : public QObject
{
    Q_OBJECT
private slots:
    void clearsTheRunsProject_data();
    void clearsTheRunsProject();
};

void TestClearVisualProject::clearsTheRunsProject_data()
{
    QTest::addColumn<bool>("primary");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("run's object, visual project") << true << uint(clrVProject) << true;
    QTest::newRow("run's object, everything") << true << 0xFFFFFu << true;
    // These flags leave out the visual project, so it has to outlive a call on the run's own
    // object.
    QTest::newRow("run's object, scenes only") << true << 0x1u << false;
    QTest::newRow("temporary object") << false << uint(clrVProject) << false;
}

void TestClearVisualProject::clearsTheRunsProject()
{
    QFETCH(bool, primary);
    QFETCH(uint, flags);
    QFETCH(bool, cleared);
    FakePrompt fake;
    v_project p;
    loadProjectText(p, project);
    QCOMPARE(p.fixtures.size(), 1);
    QSignalSpy validated(&p, &v_project::validated);
    vis_project = &p;
    zr733_controller_class runs;
    // The object this pointer names counts as the run's; clearing any other one must leave the
    // project as it is.
    zr733_controller = &runs;
    {
        // The temporary object dies at the end of this block while both pointers are still set, so
        // its destruction falls under the checks too.
        zr733_controller_class temporary;
        (primary ? runs : temporary).ClearConfig(flags);
    }
    // Both pointers name locals and a failing QCOMPARE returns at once, so they are reset before
    // the checks.
    zr733_controller = nullptr;
    vis_project = nullptr;
    QCOMPARE(p.fixtures.isEmpty(), cleared);
    QCOMPARE(p.groups.isEmpty(), cleared);
    QCOMPARE(p.projectDesc->findChild("devices") == nullptr, cleared);
    QCOMPARE(p.projectLibrary() != nullptr, true); // the models stay
    QCOMPARE(validated.size(), cleared ? 1 : 0);
    if (cleared)
        QCOMPARE(validated.at(0).at(0).toBool(), false);
}

QTEST_MAIN(TestClearVisualProject)
#include "tst_clear_visual_project.moc"
