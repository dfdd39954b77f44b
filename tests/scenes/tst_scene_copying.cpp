// Copying scenes and masks on the "Copying" tab: ranges within the
// configuration (overlapping ones too, cut at the last item, only the
// channels in use, a mask's duration kept), the source range boxes, and
// copying from another configuration file through the temporary
// configuration in a real main window: at most one among the editors, a
// corrupt file leaving none, and the run's visual project, Visual Project
// page and window title untouched.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "scene_page_fixture.h"
#include "tests/visual/project_text.h"

#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Snapshot
{
    QByteArray image;
    QStringList descs;
};

Snapshot snapshot(zr733_controller_class& c, const scene_mask_kind& k)
{
    Snapshot s { QByteArray(reinterpret_cast<const char*>(c.confData), img::imageSize), {} };
    for (int i = 0; i < k.itemCount; ++i)
        s.descs << k.description(&c, i);
    return s;
}

// What the configuration must hold after items from..from+count-1 of
// `source` went onto to..to+count-1 of `before`.
Snapshot expectCopy(
    const Snapshot& before, const Snapshot& source, const scene_mask_kind& k, int from, int to, int count, int channels)
{
    Snapshot e = before;
    for (int n = 0; n < count; ++n) {
        const int s = from + n;
        const int d = to + n;
        e.image.replace(int(k.level(d, 0)), channels, source.image.mid(int(k.level(s, 0)), channels));
        for (u32 field : { img::recRise, img::recLast, img::recFall }) {
            if (field == img::recLast && !k.scenes)
                continue;
            e.image.replace(int(k.record(d) + field), 2, source.image.mid(int(k.record(s) + field), 2));
        }
        e.descs[d] = source.descs[s];
    }
    return e;
}

// A user's visual project with two fixtures.
const char* const userProject = R"(<project>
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
    <y>50</y>
   </geometry>
   <dmx>11</dmx>
   <library>10</library>
  </device>
 </devices>
</project>
)";

// The run as the program has it: its configuration, its visual project and
// the main window with every editor, prompts scripted.
struct Run
{
    FakePrompt prompts;
    zr733_controller_class controller;
    gui_class* w = nullptr;
    Run()
    {
        zr733_controller = &controller;
        vis_project = new v_project;
        w = new gui_class(&controller, nullptr);
        prompts.clear();
    }
    ~Run()
    {
        delete w;
        delete vis_project;
        vis_project = nullptr;
        zr733_controller = nullptr;
    }
    ascene_mask_editor* editor(bool scenes) const
    {
        return scenes ? static_cast<ascene_mask_editor*>(w->sceneEditor)
                      : static_cast<ascene_mask_editor*>(w->maskEditor);
    }
    // Opens a file on the editor's "Another Configuration" box.
    void open(ascene_mask_editor* e, const QString& path)
    {
        e->altFileEdit->setText(path);
        e->altOpenButton->click();
    }
};

// Another show's file: every scene and mask filled, written by an object
// that is not the run's.
void writeOtherShow(const QString& path, int salt)
{
    FakePrompt quiet;
    zr733_controller_class other;
    fillItems(other, scene_mask_kind::sceneKind(), salt);
    fillItems(other, scene_mask_kind::maskKind(), salt);
    QVERIFY(other.write_confDataToFile(path, false));
}
} // namespace

class TestSceneCopying : public QObject
{
    Q_OBJECT
private slots:
    void copyWithin_data();
    void copyWithin();
    void sourceRangeFollows_data();
    void sourceRangeFollows();
    void copyFromFile_data();
    void copyFromFile();
    void corruptFileLeavesNone_data();
    void corruptFileLeavesNone();
    void oneTemporaryAmongEditors();
    void releaseAndClear();
    void nothingShownOfAFileGone_data();
    void nothingShownOfAFileGone();
    void browse();
};

void TestSceneCopying::copyWithin_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("current"); // 1-based
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("channels"); // in use
    QTest::addColumn<int>("copied"); // items expected to change, -1 "Useless action!"
    QTest::newRow("onto its own first item") << true << 5 << 5 << 9 << 512 << -1;
    QTest::newRow("mask onto its own first item") << false << 5 << 5 << 9 << 512 << -1;
    QTest::newRow("below the range") << true << 3 << 5 << 9 << 512 << 5;
    // Every item arrives as it was, not the first one five times over.
    QTest::newRow("one above the range's start") << true << 6 << 5 << 9 << 512 << 5;
    QTest::newRow("mask inside the range") << false << 8 << 5 << 9 << 512 << 5;
    QTest::newRow("apart") << true << 1000 << 1 << 3 << 512 << 3;
    QTest::newRow("cut at the last scene") << true << 3071 << 1 << 5 << 512 << 2;
    QTest::newRow("cut at the last mask") << false << 256 << 1 << 5 << 512 << 1;
    QTest::newRow("24 channels in use") << true << 20 << 1 << 2 << 24 << 2;
    QTest::newRow("mask, 24 channels") << false << 20 << 1 << 2 << 24 << 2;
}

void TestSceneCopying::copyWithin()
{
    QFETCH(bool, scenes);
    QFETCH(int, current);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, channels);
    QFETCH(int, copied);
    ScenePage p(scenes);
    fillItems(*p.model, p.kind(), 0);
    p.editor->limitChnls(channels);
    p.choose(current - 1);
    p.editor->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCopying);
    p.editor->copyFrom->setValue(from);
    p.editor->copyTo->setValue(to);
    const Snapshot before = snapshot(*p.model, p.kind());
    p.prompts.clear();

    p.editor->copyButton->click();

    const Snapshot after = snapshot(*p.model, p.kind());
    if (copied < 0) {
        QCOMPARE(p.prompts.titles(), QStringList { "Useless action!" });
        QCOMPARE(p.prompts.texts(),
            QStringList { scenes ? "Choose different source scene!" : "Choose different source mask!" });
        QVERIFY(after.image == before.image);
        QCOMPARE(after.descs, before.descs);
        return;
    }
    QVERIFY(p.prompts.shown.isEmpty());
    const Snapshot expected = expectCopy(before, before, p.kind(), from - 1, current - 1, copied, channels);
    QVERIFY(after.image == expected.image);
    QCOMPARE(after.descs, expected.descs);
    // The page shows the first destination as it is now.
    QCOMPARE(p.editor->descEdit->text(), expected.descs[current - 1]);
    QCOMPARE(p.editor->sceneList->item(current - 1, 0)->text(), expected.descs[current - 1]);
}

void TestSceneCopying::sourceRangeFollows_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::newRow("scenes") << true;
    QTest::newRow("masks") << false;
}

// "to" follows "from" upwards, never downwards, and the line shows the
// source item's description.
void TestSceneCopying::sourceRangeFollows()
{
    QFETCH(bool, scenes);
    ScenePage p(scenes);
    fillItems(*p.model, p.kind(), 0);
    ascene_mask_editor* e = p.editor.get();
    e->copyTo->setValue(3);
    e->copyFrom->setValue(7);
    QCOMPARE(e->copyTo->value(), 7);
    QCOMPARE(e->sourceDescEdit->text(), QStringLiteral("item 7/0"));
    e->copyFrom->setValue(2);
    QCOMPARE(e->copyTo->value(), 7);
    QCOMPARE(e->copyTo->minimum(), 2);
    QCOMPARE(e->sourceDescEdit->text(), QStringLiteral("item 2/0"));
    // Without a configuration read, the other box only limits its range.
    e->altCopyTo->setValue(2);
    e->altCopyFrom->setValue(4);
    QCOMPARE(e->altCopyTo->value(), 4);
    QCOMPARE(e->sourceDescEdit->text(), QStringLiteral("item 2/0"));
}

void TestSceneCopying::copyFromFile_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copied");
    QTest::newRow("scenes") << true << 10 << 3 << 6 << 4;
    // No same-item test: the source is another configuration.
    QTest::newRow("scene onto the same number") << true << 3 << 3 << 3 << 1;
    QTest::newRow("masks, cut at the last") << false << 250 << 1 << 20 << 7;
}

// Open reads the other file into a temporary configuration: the run keeps
// its visual project, its Visual Project page and its title, and Copy takes
// the other file's items.
void TestSceneCopying::copyFromFile()
{
    QFETCH(bool, scenes);
    QFETCH(int, current);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copied);
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.cfg733"));
    writeOtherShow(other, 40);

    Run run;
    const QString own = dir.filePath(QStringLiteral("own.cfg733"));
    QVERIFY(run.controller.write_confDataToFile(own, false));
    const scene_mask_kind& k = scenes ? scene_mask_kind::sceneKind() : scene_mask_kind::maskKind();
    fillItems(run.controller, k, 0);
    loadProjectText(*vis_project, userProject);
    const xml_node* projectDesc = vis_project->projectDesc;
    run.w->areaWidthSpin->setValue(777);
    const QString title = run.w->windowTitle();
    QCOMPARE(title, QStringLiteral("Orvanta733 - own.cfg733"));

    ascene_mask_editor* e = run.editor(scenes);
    e->sceneList->setCurrentCell(current - 1, 0);
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCopying);
    e->altCopyFrom->setValue(from);
    e->altCopyTo->setValue(to);
    const Snapshot before = snapshot(run.controller, k);
    run.prompts.clear();
    run.open(e, other);

    QVERIFY(e->tmpDev);
    QVERIFY(e->altCopyButton->isEnabled());
    QCOMPARE(run.prompts.texts(), QStringList { "Data read from file\n    successful!" });
    QCOMPARE(run.w->windowTitle(), title);
    QCOMPARE(vis_project->projectDesc, projectDesc);
    QCOMPARE(vis_project->fixtures.size(), 2);
    QCOMPARE(run.w->areaWidthSpin->value(), 777);
    QVERIFY(snapshot(run.controller, k).image == before.image);
    // The line shows the other file's description of the first source item.
    QCOMPARE(e->sourceDescEdit->text(), QStringLiteral("item %1/40").arg(from));
    QCOMPARE(e->altCopyTo->minimum(), from);

    e->altCopyButton->click();
    const Snapshot expected = expectCopy(before, snapshot(*e->tmpDev, k), k, from - 1, current - 1, copied, 512);
    const Snapshot after = snapshot(run.controller, k);
    QVERIFY(after.image == expected.image);
    QCOMPARE(after.descs, expected.descs);
    QCOMPARE(e->descEdit->text(), expected.descs[current - 1]);
    QCOMPARE(run.w->windowTitle(), title);
    QCOMPARE(vis_project->fixtures.size(), 2);
    // Several ranges can be taken from the same file.
    QVERIFY(e->altCopyButton->isEnabled());
}

void TestSceneCopying::corruptFileLeavesNone_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: the file does not exist
    QTest::addColumn<bool>("loadedBefore"); // another file was open first
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a configuration") << QByteArray("hello\nworld\n") << false;
    QTest::newRow("corrupted, after a good one") << QByteArray("corrupt") << true;
    QTest::newRow("oldest format, after a good one") << QByteArray("Zr733CFG\nrest") << true;
}

// A file that does not load says so and leaves no temporary configuration:
// nothing stale or half-read can be copied, and the user's items stay.
void TestSceneCopying::corruptFileLeavesNone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loadedBefore);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.cfg733"));
    writeOtherShow(good, 40);
    const QString bad = dir.filePath(QStringLiteral("bad.cfg733"));
    if (!bytes.isEmpty()) {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // A corrupted file that starts like a real one.
        if (bytes == "corrupt") {
            QFile g(good);
            QVERIFY(g.open(QIODevice::ReadOnly));
            QByteArray whole = g.readAll();
            // Inside the compressed image, well before the text part.
            const qsizetype at = whole.indexOf("<descriptions>") / 2;
            QVERIFY(at > 100);
            whole[at] = char(whole[at] ^ 0x55);
            f.seek(0);
            f.write(whole);
        }
    }

    Run run;
    fillItems(run.controller, scene_mask_kind::sceneKind(), 0);
    ascene_mask_editor* e = run.editor(true);
    if (loadedBefore) {
        run.open(e, good);
        QVERIFY(e->tmpDev);
    }
    const QString title = run.w->windowTitle();
    const Snapshot before = snapshot(run.controller, e->kind);
    run.prompts.clear();
    run.open(e, bad);

    QVERIFY(!e->tmpDev);
    QVERIFY(!e->altCopyButton->isEnabled());
    QCOMPARE(run.prompts.shown.size(), 1);
    QVERIFY(run.prompts.shown[0].kind == "critical" || run.prompts.shown[0].kind == "warning");
    // A typed name that is not there is not called damaged: the box names it.
    if (bytes.isEmpty())
        QCOMPARE(run.prompts.shown[0].text, "Data read from file\n       failed!\n\nFile not found:\n\"" + bad + '"');
    QCOMPARE(run.w->windowTitle(), title);
    e->copyAltScene(); // the slot alone, as a caller of the interface could
    const Snapshot after = snapshot(run.controller, e->kind);
    QVERIFY(after.image == before.image);
    QCOMPARE(after.descs, before.descs);
}

// Opening in the mask editor releases the scene editor's configuration
// first; the program editor's goes the same way.
void TestSceneCopying::oneTemporaryAmongEditors()
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.cfg733"));
    writeOtherShow(other, 40);
    Run run;
    ascene_mask_editor* scenes = run.editor(true);
    ascene_mask_editor* masks = run.editor(false);
    run.open(scenes, other);
    QPointer<zr733_controller_class> sceneCopy = scenes->tmpDev;
    QVERIFY(sceneCopy);

    run.open(masks, other);
    QVERIFY(sceneCopy.isNull());
    QVERIFY(!scenes->tmpDev);
    QVERIFY(!scenes->altCopyButton->isEnabled());
    QVERIFY(masks->tmpDev);
    QVERIFY(masks->altCopyButton->isEnabled());
    QCOMPARE(masks->sourceDescEdit->text(), QStringLiteral("item 1/40"));

    // Reading again while holding one refills the same object.
    QPointer<zr733_controller_class> maskCopy = masks->tmpDev;
    run.open(masks, other);
    QCOMPARE(masks->tmpDev, maskCopy.data());

    // A program editor's configuration goes too.
    auto* programCopy = new zr733_controller_class;
    QPointer<zr733_controller_class> programGuard = programCopy;
    masks->destTmpDev();
    run.w->programEditor->tmpDev = programCopy;
    run.open(scenes, other);
    QVERIFY(programGuard.isNull());
    QVERIFY(scenes->tmpDev);
}

// "Release" drops the configuration and Copy with it; "Open" again builds a
// new one. Clearing keeps the object but empties it, and Copy goes.
void TestSceneCopying::releaseAndClear()
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.cfg733"));
    writeOtherShow(other, 40);
    Run run;
    ascene_mask_editor* e = run.editor(true);
    run.open(e, other);
    QPointer<zr733_controller_class> first = e->tmpDev;
    e->altCopyFrom->setValue(4);
    e->altCopyTo->setValue(9);
    e->releaseButton->click();
    QVERIFY(first.isNull());
    QVERIFY(!e->tmpDev);
    QVERIFY(!e->altCopyButton->isEnabled());
    // The path and the range stay for another Open; the source line names
    // nothing of the file gone (item 1 of this configuration has no
    // description).
    QCOMPARE(e->altFileEdit->text(), other);
    QCOMPARE(e->altCopyFrom->value(), 4);
    QCOMPARE(e->altCopyTo->value(), 9);
    QCOMPARE(e->sourceDescEdit->text(), QString());
    e->releaseButton->click(); // nothing left: nothing happens

    run.open(e, other);
    QVERIFY(e->tmpDev);
    QVERIFY(e->altCopyButton->isEnabled());

    e->clrCfg();
    QVERIFY(e->tmpDev);
    QVERIFY(!e->altCopyButton->isEnabled());
    QVERIFY(e->sourceDescEdit->text().isEmpty());
    QCOMPARE(e->tmpDev->sceneDesc[3], QString());
}

void TestSceneCopying::nothingShownOfAFileGone_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<QString>("way"); // how the file goes
    QTest::addColumn<QString>("ownSource"); // this configuration's item 1
    QTest::newRow("scenes, a refused file") << true << QStringLiteral("refused") << QString();
    QTest::newRow("scenes, a refused file, own item described")
        << true << QStringLiteral("refused") << QStringLiteral("Front wash");
    QTest::newRow("scenes, Release") << true << QStringLiteral("release") << QString();
    QTest::newRow("scenes, the masks open a file")
        << true << QStringLiteral("other editor") << QStringLiteral("Front wash");
    QTest::newRow("masks, a refused file") << false << QStringLiteral("refused") << QString();
    QTest::newRow("masks, Release") << false << QStringLiteral("release") << QStringLiteral("Back light");
}

// Open a good file, then the file goes: the source line no longer names an
// item of it, but shows what it showed before any file was read, this
// configuration's source item.
void TestSceneCopying::nothingShownOfAFileGone()
{
    QFETCH(bool, scenes);
    QFETCH(QString, way);
    QFETCH(QString, ownSource);
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.cfg733"));
    writeOtherShow(good, 7);
    const QString bad = dir.filePath(QStringLiteral("notes.cfg733"));
    {
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("hello\nworld\n");
    }
    Run run;
    ascene_mask_editor* e = run.editor(scenes);
    e->kind.description(&run.controller, 0) = ownSource;
    run.w->resize(1100, 760);
    run.w->show();
    QVERIFY(QTest::qWaitForWindowExposed(run.w));
    run.w->tabWidget_main->setCurrentIndex(scenes ? mtScenes : mtMasks);
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabCopying);
    QCOMPARE(e->sourceDescEdit->text(), ownSource);

    run.prompts.answers << good;
    QTest::mouseClick(e->altBrowseButton, Qt::LeftButton);
    QVERIFY(e->altCopyButton->isEnabled());
    QCOMPARE(e->sourceDescEdit->text(), QStringLiteral("item 1/7"));

    run.prompts.clear();
    if (way == QLatin1String("refused")) {
        run.prompts.answers << bad;
        QTest::mouseClick(e->altBrowseButton, Qt::LeftButton);
        QCOMPARE(run.prompts.count("open"), 1);
        QCOMPARE(run.prompts.shown.size(), 2); // the reader said why
    } else if (way == QLatin1String("release")) {
        QTest::mouseClick(e->releaseButton, Qt::LeftButton);
    } else {
        run.open(run.editor(!scenes), good);
    }
    QVERIFY(!e->tmpDev);
    QVERIFY(!e->altCopyButton->isEnabled());
    QCOMPARE(e->sourceDescEdit->text(), ownSource);
}

// Browse offers the editor's filter without a parent; a cancelled dialog
// changes nothing, a chosen file is opened at once.
void TestSceneCopying::browse()
{
    QTemporaryDir dir;
    const QString other = dir.filePath(QStringLiteral("other.cfg733"));
    writeOtherShow(other, 40);
    Run run;
    ascene_mask_editor* scenes = run.editor(true);
    ascene_mask_editor* masks = run.editor(false);
    scenes->altFileEdit->setText(QStringLiteral("typed.cfg733"));
    run.prompts.answers << QString();
    scenes->altBrowseButton->click();
    QCOMPARE(run.prompts.shown.size(), 1);
    QCOMPARE(run.prompts.shown[0].kind, QStringLiteral("open"));
    QCOMPARE(run.prompts.shown[0].title, QStringLiteral("Choose a project description file for Zr733 controller"));
    QCOMPARE(
        run.prompts.filters, QStringList { "Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)" });
    QCOMPARE(scenes->altFileEdit->text(), QStringLiteral("typed.cfg733"));
    QVERIFY(!scenes->tmpDev);

    run.prompts.clear();
    run.prompts.answers << other;
    masks->altBrowseButton->click();
    QCOMPARE(
        run.prompts.filters, QStringList { "Orvanta 733 project/config files (*.cfg733;*.zrg;*.cfg);;All files (*)" });
    QCOMPARE(masks->altFileEdit->text(), other);
    QVERIFY(masks->tmpDev);
    QVERIFY(masks->altCopyButton->isEnabled());
}

QTEST_MAIN(TestSceneCopying)
#include "tst_scene_copying.moc"
