// The program editor's "Copying" tab driven offscreen against the real
// configuration object: refusals and the overlap question, copies within
// the configuration with the scene pool, reversed order, overwriting and
// skipping, the undo of an aborted copy, and copies out of another
// configuration file, a hostile one among them.

#include "model/config_file_format.h"
#include "model/config_file_header.h"
#include "program_editor_fixture.h"
#include "seams/run_hooks.h"
#include "tests/support/file_bytes.h"
#include "visual/project/light_effect.h"
#include "visual/project/v_project.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The program tables, step records, scene levels and descriptions a copy
// may touch, to compare before and after.
struct Snapshot
{
    QByteArray image;
    QList<QList<int>> steps; // scene, rise, duration, fall per step of each program
    QList<int> recurrences;
    QStringList programDesc;
    QStringList sceneDesc;

    explicit Snapshot(const zr733_controller_class& c)
        : image(imageOf(c))
    {
        for (int p = 0; p < img::programCount; ++p) {
            QList<int> s;
            for (int i = 0; i < c.programList.stepCount(p); ++i) {
                const program_step* st = c.programList.step(p, i);
                s << st->scene << timeToTenths(st->riseTime) << timeToTenths(st->lastTime)
                  << timeToTenths(st->fallTime);
            }
            steps << s;
            recurrences << c.programList.recurrences(p);
            programDesc << c.programDesc[size_t(p)];
        }
        for (const QString& d : c.sceneDesc)
            sceneDesc << d;
    }
    bool operator==(const Snapshot& o) const
    {
        return steps == o.steps && recurrences == o.recurrences && programDesc == o.programDesc
            && sceneDesc == o.sceneDesc
            && image.mid(int(img::sceneLevels), 3072 * 512) == o.image.mid(int(img::sceneLevels), 3072 * 512)
            && image.mid(int(img::programChain), 0x400) == o.image.mid(int(img::programChain), 0x400)
            && image.mid(int(img::programBreakFade), 0x400) == o.image.mid(int(img::programBreakFade), 0x400);
    }
};

} // namespace

class TestProgramCopying : public QObject
{
    Q_OBJECT
private slots:
    void refusalsAndTheOverlapQuestion_data();
    void refusalsAndTheOverlapQuestion();
    void confirmedOverlapCopiesEachSourceAsItWas();
    void scenePoolSharedByTheRange();
    void poolScenesThatAreSourcesToo();
    void scenePoolExhaustedChangesNothing();
    void doNotCopyScenes();
    void reversedOrderKeepsTheFinalFade();
    void overwriteAndSuppressWarnings();
    void cancelRestoresTheProgramsAndSkipsLeaveTheRest();
    void copyFromAnotherFile();
    void browseAndFailedRead();
    void nothingShownOfAFileGone_data();
    void nothingShownOfAFileGone();
    void hostileFile();
};

// The answers each range gets before anything is copied.
void TestProgramCopying::refusalsAndTheOverlapQuestion_data()
{
    QTest::addColumn<int>("from"); // 1-based, as the boxes show
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("destination");
    QTest::addColumn<QString>("title"); // the first box, empty for none
    QTest::addColumn<bool>("copied"); // with the question, if any, cancelled
    QTest::newRow("onto its own first program") << 1 << 3 << 1 << "Useless action!" << false;
    QTest::newRow("overlap asks") << 1 << 3 << 2 << "You are warned!" << false;
    QTest::newRow("destination below the sources") << 5 << 7 << 4 << "Some problems" << true;
    QTest::newRow("one program onto 512") << 1 << 1 << 512 << "Unrealisable action!" << false;
    QTest::newRow("one program onto 511") << 1 << 1 << 511 << QString() << true;
    QTest::newRow("three ending past 511") << 1 << 3 << 510 << "Unrealisable action!" << false;
}

void TestProgramCopying::refusalsAndTheOverlapQuestion()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, destination);
    QFETCH(QString, title);
    QFETCH(bool, copied);
    ProgramEditorFixture f;
    for (int p = 0; p < 8; ++p)
        f.program(p, p + 1, 10 * p);
    auto* ed = f.build();
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabCopying);
    f.choose(destination - 1);
    ed->copyFromBox->setValue(from);
    ed->copyToBox->setValue(to);
    ed->noScenesBox->setChecked(true);
    f.link.prompts.answers << 0; // Cancel the overlap question; Overwrite every taken destination
    f.link.prompts.clear();
    const Snapshot before(*f.c);
    QTest::mouseClick(ed->copyButton, Qt::LeftButton);
    if (title.isEmpty())
        QVERIFY2(f.link.prompts.shown.isEmpty(), qPrintable(f.link.prompts.titles().join(',')));
    else
        QCOMPARE(f.link.prompts.titles().value(0), title);
    if (title != QLatin1String("You are warned!"))
        QVERIFY(!f.link.prompts.titles().contains(QStringLiteral("You are warned!")));
    if (!copied) {
        QVERIFY(Snapshot(*f.c) == before);
        return;
    }
    // Every destination holds its source as it was, overlap or not.
    for (int k = 0; k <= to - from; ++k) {
        const int src = from - 1 + k;
        const int dst = destination - 1 + k;
        QCOMPARE(f.c->programList.stepCount(dst), src + 1);
        for (int i = 0; i <= src; ++i)
            QCOMPARE(f.c->programList.scene(dst, i), 10 * src + i);
    }
}

// "Yes, I do!" to range 1..3 onto program 2: programs 2, 3 and 4 get
// programs 1, 2 and 3 as they were, with their descriptions, chained events
// and break fade times (not program 1 three times over).
void TestProgramCopying::confirmedOverlapCopiesEachSourceAsItWas()
{
    ProgramEditorFixture f;
    for (int p = 0; p < 4; ++p) {
        f.program(p, p + 2, 100 * p);
        f.c->programDesc[size_t(p)] = QStringLiteral("program %1").arg(p + 1);
        f.setChain(p, u16(0x400 + p));
        f.setBreakFade(p, u16(10 + p));
    }
    f.c->programList.setRecurrences(1, 7);
    auto* ed = f.build();
    f.choose(1);
    ed->copyFromBox->setValue(1);
    ed->copyToBox->setValue(3);
    ed->noScenesBox->setChecked(true);
    f.link.prompts.answers << 1 << 0 << 0 << 0; // Yes, then Overwrite each taken destination
    QSignalSpy relabelled(ed, &aprogram_settings_widget::relabelScenes);
    ed->copyPgm();
    QCOMPARE(
        f.link.prompts.titles(), QStringList({ "You are warned!", "Some problems", "Some problems", "Some problems" }));
    QCOMPARE(f.link.prompts.shown.at(1).text, QStringLiteral("Destination program 2 does exist!"));
    QCOMPARE(f.link.prompts.shown.at(1).buttons, QStringList({ "Overwrite", "Supress warnings", "Cancel" }));
    QCOMPARE(relabelled.count(), 1);
    for (int src = 0; src < 3; ++src) {
        const int dst = src + 1;
        QCOMPARE(f.c->programList.stepCount(dst), src + 2);
        QCOMPARE(f.c->programList.scene(dst, src + 1), 100 * src + src + 1);
        QCOMPARE(f.c->programDesc[size_t(dst)], QStringLiteral("program %1").arg(src + 1));
        QCOMPARE(f.chain(dst), u16(0x400 + src));
        QCOMPARE(f.breakFade(dst), u16(10 + src));
    }
    QCOMPARE(f.c->programList.recurrences(2), 7);
    // The copy is packed: the image agrees with the model.
    QCOMPARE(get16(f.c->confData, img::programLength + 2 * 3), u16(4));
    QCOMPARE(ed->programTable->item(3, 0)->text(), QStringLiteral("program 3"));
}

// Two source programs that both use scene 7, pool from 301: scene 7 goes
// once to 301, with its levels and description, and both copies use it.
void TestProgramCopying::scenePoolSharedByTheRange()
{
    ProgramEditorFixture f;
    f.program(0, 2, 6); // scenes 6, 7
    f.program(1, 2, 7); // scenes 7, 8
    f.c->confData[img::sceneLevel(6, 0)] = 66;
    f.c->confData[img::sceneLevel(7, 511)] = 77;
    f.c->sceneDesc[7] = QStringLiteral("seven");
    auto* ed = f.build();
    f.choose(10);
    ed->copyFromBox->setValue(1);
    ed->copyToBox->setValue(2);
    ed->scenePoolBox->setValue(301);
    ed->copyPgm();
    QVERIFY(f.link.prompts.shown.isEmpty());
    QCOMPARE(f.c->programList.scene(10, 0), 300);
    QCOMPARE(f.c->programList.scene(10, 1), 301);
    QCOMPARE(f.c->programList.scene(11, 0), 301);
    QCOMPARE(f.c->programList.scene(11, 1), 302);
    QCOMPARE(f.c->confData[img::sceneLevel(300, 0)], u8(66));
    QCOMPARE(f.c->confData[img::sceneLevel(301, 511)], u8(77));
    QCOMPARE(f.c->sceneDesc[301], QStringLiteral("seven"));
    // The sources keep theirs; the scene's time record does not move.
    QCOMPARE(f.c->programList.scene(1, 0), 7);
    QCOMPARE(f.c->confData[img::sceneLevel(7, 511)], u8(77));
    QCOMPARE(imageOf(*f.c).mid(int(img::sceneRec(301)), 8), imageOf(*f.c).mid(int(img::sceneRec(2000)), 8));
}

// A pool scene that is also a later source scene is read before it is
// overwritten: each new scene gets the levels its source had.
void TestProgramCopying::poolScenesThatAreSourcesToo()
{
    ProgramEditorFixture f;
    f.program(0, 2, 299); // scenes 299, 300 (1-based 300, 301)
    f.c->confData[img::sceneLevel(299, 0)] = 1;
    f.c->confData[img::sceneLevel(300, 0)] = 2;
    f.c->sceneDesc[300] = QStringLiteral("old 301");
    auto* ed = f.build();
    f.choose(5);
    ed->scenePoolBox->setValue(301); // 299 -> 300, 300 -> 301
    ed->copyPgm();
    QCOMPARE(f.c->programList.scene(5, 0), 300);
    QCOMPARE(f.c->programList.scene(5, 1), 301);
    QCOMPARE(f.c->confData[img::sceneLevel(300, 0)], u8(1));
    QCOMPARE(f.c->confData[img::sceneLevel(301, 0)], u8(2));
    QCOMPARE(f.c->sceneDesc[301], QStringLiteral("old 301"));
}

// Pool at 3072 with two distinct source scenes: the second is beyond the
// last scene, the copy is refused and nothing of it stays: programs,
// break fade times, descriptions, chains and scenes as they were.
void TestProgramCopying::scenePoolExhaustedChangesNothing()
{
    ProgramEditorFixture f;
    f.program(0, 2, 3);
    f.program(4, 6, 40);
    f.c->programDesc[0] = QStringLiteral("source");
    f.setBreakFade(0, 50);
    f.setChain(0, 0x1001);
    auto* ed = f.build();
    f.choose(4);
    ed->scenePoolBox->setValue(3072);
    f.link.prompts.answers << 0; // Overwrite program 5
    const Snapshot before(*f.c);
    ed->copyPgm();
    QCOMPARE(f.link.prompts.titles(), QStringList({ "Some problems", "Unrealisable action!" }));
    QCOMPARE(f.link.prompts.texts().last(), QStringLiteral("Scene number limit exceeded!"));
    QVERIFY(Snapshot(*f.c) == before);
    QCOMPARE(ed->programTable->item(4, 0)->background().color(), QColor(230, 255, 230));
}

// "Do not copy scenes": the copies use the source scene numbers and no
// scene data moves, whatever the pool says.
void TestProgramCopying::doNotCopyScenes()
{
    ProgramEditorFixture f;
    f.program(0, 3, 20);
    f.c->confData[img::sceneLevel(20, 0)] = 9;
    auto* ed = f.build();
    f.choose(1);
    ed->scenePoolBox->setValue(3072);
    ed->noScenesBox->setChecked(true);
    const QByteArray levels = imageOf(*f.c).mid(int(img::sceneLevels), 3072 * 512);
    ed->copyPgm();
    QVERIFY(f.link.prompts.shown.isEmpty());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(f.c->programList.scene(1, i), 20 + i);
    QCOMPARE(imageOf(*f.c).mid(int(img::sceneLevels), 3072 * 512), levels);
}

// x, y, z with z fading out in 5 s copy reversed as z, y, x, and x fades
// out in 5 s, so the program still ends with the source's final fade.
void TestProgramCopying::reversedOrderKeepsTheFinalFade()
{
    ProgramEditorFixture f;
    f.program(0, 3, 0);
    f.c->programList.setRiseTime(0, 0, QTime(0, 0, 1));
    f.c->programList.setFallTime(0, 2, QTime(0, 0, 5));
    f.c->programList.setEvent(0, 1, 1030);
    auto* ed = f.build();
    f.choose(3);
    ed->reverseBox->setChecked(true);
    ed->noScenesBox->setChecked(true);
    ed->copyPgm();
    QCOMPARE(f.c->programList.stepCount(3), 3);
    QCOMPARE(f.c->programList.scene(3, 0), 2);
    QCOMPARE(f.c->programList.scene(3, 1), 1);
    QCOMPARE(f.c->programList.scene(3, 2), 0);
    QCOMPARE(f.c->programList.riseTime(3, 2), QTime(0, 0, 1));
    QCOMPARE(f.c->programList.event(3, 1), 1030);
    QCOMPARE(f.c->programList.fallTime(3, 2), QTime(0, 0, 5));
    // As stored for the controller: the last step's fade-down word.
    const u32 start = get32(f.c->confData, img::programStart + 4 * 3);
    const u32 last = (start - img::stepBaseAddress) / 8 + 2;
    QCOMPARE(get16(f.c->confData, img::stepRec(int(last)) + 6), u16(50));
}

// "Overwrite" of a 10-step program (with steps hidden beyond its count) by
// a 3-step source leaves exactly the 3; "Supress warnings" on the first
// question overwrites and skips all later ones silently.
void TestProgramCopying::overwriteAndSuppressWarnings()
{
    ProgramEditorFixture f;
    f.program(0, 3, 0);
    f.program(2, 2, 50);
    f.program(5, 10, 60);
    f.c->programList.setStepCount(5, 8); // two held beyond the count
    f.program(6, 4, 70);
    f.program(7, 4, 80);
    auto* ed = f.build();
    f.choose(5);
    ed->copyFromBox->setValue(1);
    ed->copyToBox->setValue(3); // program 2 has no record
    ed->noScenesBox->setChecked(true);
    f.link.prompts.answers << 1; // Supress warnings
    ed->copyPgm();
    QCOMPARE(f.link.prompts.count("question"), 1);
    QCOMPARE(f.link.prompts.texts(), QStringList({ "Destination program 6 does exist!" }));
    QCOMPARE(f.c->programList.stepCount(5), 3);
    QCOMPARE(f.c->programList.find(5)->heldCount(), 3);
    QCOMPARE(f.c->programList.stepCount(6), 4); // its source was skipped
    QCOMPARE(f.c->programList.scene(6, 0), 70);
    QCOMPARE(f.c->programList.stepCount(7), 2);
    QCOMPARE(f.c->programList.scene(7, 1), 51);
}

// "Cancel" on a later question brings back every program copied so far;
// a skipped source leaves its destination, description and chain alone.
void TestProgramCopying::cancelRestoresTheProgramsAndSkipsLeaveTheRest()
{
    ProgramEditorFixture f;
    f.program(0, 3, 0);
    f.program(2, 2, 50);
    f.program(10, 5, 100);
    f.program(12, 1, 120);
    f.c->programDesc[11] = QStringLiteral("kept");
    f.setChain(11, 0x405);
    f.setBreakFade(0, 30);
    auto* ed = f.build();
    f.choose(10);
    ed->copyToBox->setValue(3);
    ed->noScenesBox->setChecked(true);
    {
        f.link.prompts.answers << 0 << 2; // Overwrite 11, then Cancel at missing source 2
        const Snapshot before(*f.c);
        ed->copyPgm();
        QCOMPARE(f.link.prompts.texts(),
            QStringList({ "Destination program 11 does exist!", "Source program 2 does not exist!" }));
        QCOMPARE(f.link.prompts.shown.last().buttons, QStringList({ "Skip", "Supress warnings", "Cancel" }));
        QVERIFY(Snapshot(*f.c) == before);
        QCOMPARE(f.breakFade(10), u16(0xFFFF));
    }
    f.link.prompts.clear();
    f.link.prompts.answers << 0 << 0 << 0; // Overwrite, Skip, Overwrite
    ed->copyPgm();
    QCOMPARE(f.link.prompts.count("question"), 3);
    QCOMPARE(f.c->programList.stepCount(10), 3);
    QCOMPARE(f.breakFade(10), u16(30));
    QCOMPARE(f.c->programDesc[11], QStringLiteral("kept"));
    QCOMPARE(f.chain(11), u16(0x405));
    QCOMPARE(f.c->programList.stepCount(12), 2);
}

namespace {

// Records what reaches the main window.
struct TitleHooks : RunHooks
{
    TitleHooks() { setRunHooks(this); }
    ~TitleHooks() override { setRunHooks(nullptr); }
    void setWindowTitle(const QString& t) override { titles << t; }
    QStringList titles;
};

// Another configuration: program 4 with steps on scenes 5 and 6, endless
// (its last fade-down word 0xFFFE), its description, chained event and
// break fade, scene 6's levels and description.
void otherShow(zr733_controller_class& o)
{
    o.programList.setStepCount(3, 2);
    o.programList.setScene(3, 0, 5);
    o.programList.setScene(3, 1, 6);
    o.programList.setRiseTime(3, 1, QTime(0, 0, 2));
    o.programList.setEvent(3, 0, 1100);
    o.programList.setRecurrences(3, 0);
    o.programDesc[3] = QStringLiteral("from the other show");
    put16(o.confData, img::programChain + 6, 0x1202);
    put16(o.confData, img::programBreakFade + 6, 25);
    o.confData[img::sceneLevel(6, 100)] = 99;
    o.sceneDesc[6] = QStringLiteral("other six");
}

} // namespace

// A program of another file: its steps renumbered into the pool, endless
// from the 0xFFFE word, with description, chain, break fade and scenes;
// the visual project and the window title stay the run's.
void TestProgramCopying::copyFromAnotherFile()
{
    ProgramEditorFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("other.cfg733");
    {
        zr733_controller_class other;
        otherShow(other);
        QVERIFY(other.write_confDataToFile(path, false));
        QCOMPARE(get16(other.confData, img::stepRec(1) + 6), u16(0xFFFE));
    }
    v_project project;
    project.fixtures.append(new lightEffect(1, 0, 0));
    vis_project = &project;
    TitleHooks hooks;
    f.program(9, 4, 40);
    auto* ed = f.build();
    f.choose(9);
    QVERIFY(!ed->altCopyButton->isEnabled());
    ed->fileEdit->setText(path);
    f.link.prompts.clear();
    QTest::mouseClick(ed->openButton, Qt::LeftButton);
    QVERIFY(ed->tmpDev);
    QVERIFY(ed->altCopyButton->isEnabled());
    QCOMPARE(project.fixtures.size(), 1);
    QVERIFY(hooks.titles.isEmpty());

    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabCopying);
    ed->altFromBox->setValue(4);
    QCOMPARE(ed->altToBox->minimum(), 4);
    QCOMPARE(ed->programDescEdit->text(), QStringLiteral("from the other show"));
    ed->scenePoolBox->setValue(2001);
    ed->noScenesBox->setChecked(true); // plays no part for another file
    f.link.prompts.clear();
    f.link.prompts.answers << 0; // Overwrite program 10
    QTest::mouseClick(ed->altCopyButton, Qt::LeftButton);
    QCOMPARE(f.link.prompts.texts(), QStringList({ "Destination program 10 does exist!" }));
    QCOMPARE(f.c->programList.stepCount(9), 2);
    QCOMPARE(f.c->programList.scene(9, 0), 2000);
    QCOMPARE(f.c->programList.scene(9, 1), 2001);
    QCOMPARE(f.c->programList.riseTime(9, 1), QTime(0, 0, 2));
    QCOMPARE(f.c->programList.event(9, 0), 1100);
    QCOMPARE(f.c->programList.recurrences(9), 0);
    QCOMPARE(f.c->programDesc[9], QStringLiteral("from the other show"));
    QCOMPARE(f.chain(9), u16(0x1202));
    QCOMPARE(f.breakFade(9), u16(25));
    QCOMPARE(f.c->confData[img::sceneLevel(2001, 100)], u8(99));
    QCOMPARE(f.c->sceneDesc[2001], QStringLiteral("other six"));
    QCOMPARE(project.fixtures.size(), 1);
    QVERIFY(hooks.titles.isEmpty());

    QTest::mouseClick(ed->releaseButton, Qt::LeftButton);
    QVERIFY(!ed->tmpDev);
    QVERIFY(!ed->altCopyButton->isEnabled());
    ed->copyAltPgm(); // nothing to copy from: nothing happens
    QCOMPARE(f.c->programList.stepCount(9), 2);
    vis_project = nullptr;
}

// "Browse" offers the configuration files and opens the one chosen; a
// file that does not load leaves nothing to copy from and the
// configuration as it was.
void TestProgramCopying::browseAndFailedRead()
{
    ProgramEditorFixture f;
    QTemporaryDir dir;
    const QString good = dir.filePath("good.cfg733");
    const QString bad = dir.filePath("bad.cfg733");
    {
        zr733_controller_class other;
        otherShow(other);
        QVERIFY(other.write_confDataToFile(good, false));
        QByteArray bytes = readAll(good);
        bytes[300] = char(bytes[300] ^ 0x55);
        writeAll(bad, bytes);
    }
    f.program(0, 3, 0);
    auto* ed = f.build();
    f.link.prompts.clear();
    f.link.prompts.answers << good;
    QTest::mouseClick(ed->browseButton, Qt::LeftButton);
    QCOMPARE(f.link.prompts.shown.value(0).kind, QStringLiteral("open"));
    QCOMPARE(
        f.link.prompts.shown.value(0).title, QStringLiteral("Choose a project description file for Zr733 controller"));
    QCOMPARE(f.link.prompts.filters.value(0),
        QStringLiteral("Orvanta 733 project/config files (*.zrg;*.cfg;*.cfg733);;All files (*)"));
    QCOMPARE(ed->fileEdit->text(), good);
    QVERIFY(ed->tmpDev && ed->altCopyButton->isEnabled());

    // Cancelled: nothing changes.
    f.link.prompts.answers << QString();
    QTest::mouseClick(ed->browseButton, Qt::LeftButton);
    QCOMPARE(ed->fileEdit->text(), good);
    QVERIFY(ed->tmpDev);

    const Snapshot before(*f.c);
    ed->fileEdit->setText(bad);
    f.link.prompts.clear();
    QTest::mouseClick(ed->openButton, Qt::LeftButton);
    QCOMPARE(f.link.prompts.count("critical"), 1);
    QVERIFY(!ed->tmpDev);
    QVERIFY(!ed->altCopyButton->isEnabled());
    ed->copyAltPgm();
    QVERIFY(Snapshot(*f.c) == before);
}

void TestProgramCopying::nothingShownOfAFileGone_data()
{
    QTest::addColumn<QString>("way"); // how the file goes
    QTest::addColumn<QString>("ownSource"); // this configuration's program 1
    QTest::newRow("a refused file") << QStringLiteral("refused") << QString();
    QTest::newRow("a refused file, own program described") << QStringLiteral("refused") << QStringLiteral("Opening");
    QTest::newRow("Release") << QStringLiteral("release") << QStringLiteral("Opening");
    // Another editor opened a file while the steps were shown: the line is
    // the current program's own description there, and stays.
    QTest::newRow("released elsewhere, steps shown") << QStringLiteral("elsewhere") << QStringLiteral("Opening");
}

// Open a good file, then the file goes: the description line of the
// "Copying" tab no longer names a program of it, but this configuration's
// source program, as before any file was read.
void TestProgramCopying::nothingShownOfAFileGone()
{
    QFETCH(QString, way);
    QFETCH(QString, ownSource);
    ProgramEditorFixture f;
    QTemporaryDir dir;
    const QString good = dir.filePath("good.cfg733");
    const QString bad = dir.filePath("bad.cfg733");
    {
        zr733_controller_class other;
        otherShow(other);
        QVERIFY(other.write_confDataToFile(good, false));
        writeAll(bad, "hello\nworld\n");
    }
    f.c->programDesc[0] = ownSource;
    f.c->programDesc[6] = QStringLiteral("Finale");
    auto* ed = f.build();
    f.choose(6);
    f.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabCopying);
    QCOMPARE(ed->programDescEdit->text(), ownSource);
    ed->altFromBox->setValue(4);
    f.link.prompts.clear();
    f.link.prompts.answers << good;
    QTest::mouseClick(ed->browseButton, Qt::LeftButton);
    QVERIFY(ed->altCopyButton->isEnabled());
    QCOMPARE(ed->programDescEdit->text(), QStringLiteral("from the other show"));

    QString expected = ownSource;
    if (way == QLatin1String("refused")) {
        f.link.prompts.answers << bad;
        QTest::mouseClick(ed->browseButton, Qt::LeftButton);
        QCOMPARE(f.link.prompts.count("critical"), 1);
    } else if (way == QLatin1String("release")) {
        QTest::mouseClick(ed->releaseButton, Qt::LeftButton);
    } else {
        ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabSingleSteps);
        expected = QStringLiteral("Finale");
        QCOMPARE(ed->programDescEdit->text(), expected);
        ed->destTmpDev(); // as the main window does for another editor's file
    }
    QVERIFY(!ed->tmpDev);
    QVERIFY(!ed->altCopyButton->isEnabled());
    QCOMPARE(ed->programDescEdit->text(), expected);
    QCOMPARE(f.c->programDesc[6], QStringLiteral("Finale"));
}

// A hostile file: a program whose steps would run past the step area, a
// step on scene 4000 and unbounded recurrences. The copy takes what lies
// inside the areas, hands pool scenes only to real scenes and reads no
// levels beyond the image.
void TestProgramCopying::hostileFile()
{
    ProgramEditorFixture f;
    QTemporaryDir dir;
    const QString path = dir.filePath("hostile.cfg733");
    {
        zr733_controller_class other;
        other.programList.setStepCount(1, 3);
        other.programList.packPrograms(other.confData);
        u8* d = other.confData;
        // Program 1: two records before the end of the area, 999 long.
        put32(d, img::programStart, img::stepBaseAddress + 8u * 8190);
        put16(d, img::programLength, 999);
        for (int i = 8190; i < 8192; ++i)
            put16(d, img::stepRec(i), u16(i - 8000));
        // Program 2: its middle step on scene 4000, recurrences 0xFFFF.
        const u32 second = (get32(d, img::programStart + 4) - img::stepBaseAddress) / 8;
        put16(d, img::stepRec(int(second) + 1), 4000);
        put16(d, img::programRepeat + 2, 0xFFFF);
        // Program 3: starting beyond the area.
        put32(d, img::programStart + 8, img::stepBaseAddress + 0x20000);
        put16(d, img::programLength + 4, 5);
        QByteArray image(reinterpret_cast<const char*>(d), int(img::imageSize));
        writeAll(path, cfgfile::buildFixedPart(d, fileHeader(false, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)))));
    }
    auto* ed = f.build();
    f.choose(20);
    ed->fileEdit->setText(path);
    ed->readFile();
    QVERIFY(ed->tmpDev);
    ed->altToBox->setValue(3);
    ed->scenePoolBox->setValue(3070);
    f.link.prompts.clear();
    ed->copyAltPgm();
    QVERIFY2(f.link.prompts.shown.isEmpty(), qPrintable(f.link.prompts.texts().join('|')));
    QCOMPARE(f.c->programList.stepCount(20), 2);
    QCOMPARE(f.c->programList.scene(20, 0), 3069);
    QCOMPARE(f.c->programList.scene(20, 1), 3070);
    QCOMPARE(f.c->programList.stepCount(21), 2); // the step on scene 4000 dropped
    QCOMPARE(f.c->programList.scene(21, 1), 3071);
    QCOMPARE(f.c->programList.recurrences(21), 1);
    QCOMPARE(f.c->programList.stepCount(22), 0);
}

QTEST_MAIN(TestProgramCopying)
#include "tst_program_copying.moc"
