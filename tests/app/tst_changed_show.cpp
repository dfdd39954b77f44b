// A changed show is not lost: File > Exit, the window's close button, File >
// Open and the panel's open button ask first whether to save the
// configuration when its image differs from what was last saved, opened,
// read from or sent to the controller (a simulated one), or what only a file
// keeps (the descriptions, the visual project) from what was last saved or
// opened; the panel's read-from-controller button asks only about the image,
// the one thing the read replaces. Save runs the normal save, Discard goes
// on, Cancel (the default, Escape) leaves the window and the configuration
// as they are. A configuration as it was shown, saved, opened, read or sent
// asks nothing, unless a description or the visual project changed since
// the last save or open.

#include "app/shown_page.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "link/panel/right_panel_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/clear_flags.h"
#include "resources/init_resources.h"
#include "sim/sim_config_memory.h"
#include "tests/app/design_window.h"
#include "tests/support/show_images.h"
#include "tests/visual/project_text.h"
#include "window_bench.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString question = QStringLiteral("The configuration has been changed.\nDo you want to save the changes?");

// How the user changes the show.
enum class Edit {
    nothing,
    level, // a scene level typed into its strip's box
    levelTyped, // the same, Enter not pressed and the box not left
    description, // a scene description typed, the field not left
    program, // a program's steps (packed into the image)
    coupledScene, // a scene coupled into a group (packed into the image)
    field, // the project area typed on the Visual Project page
    fixture, // a fixture in the visual project
    designedFixture, // a fixture added in the visualisation window's design mode
};

// How the user leaves the window.
enum class Road { exitMenu, closeButton };

// Types `text` over the whole content of a shown spin box and presses Enter.
void typeInto(QSpinBox* spin, const QString& text)
{
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

// One fixture of a one-model library.
const QString oneFixture = QStringLiteral("<project>\n <library>\n  <item nr=\"1\">\n   <provider>Acme</provider>\n"
                                          "   <model>Spot</model>\n  </item>\n </library>\n <devices>\n"
                                          "  <device nr=\"1\">\n   <geometry>\n    <x>100</x>\n    <y>200</y>\n"
                                          "   </geometry>\n   <dmx>1</dmx>\n   <library>1</library>\n  </device>\n"
                                          " </devices>\n <groups>\n </groups>\n</project>\n");

// A main window over a connected simulated controller, shown and active,
// whose configuration counts as saved as the window loop makes it count
// for its first window.
struct ShownBench : WindowBench
{
    ShownBench()
    {
        link.object()->takeBaseline();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        link.prompts.clear();
    }
    zr733_controller_class* model() { return link.object(); }
    u8 level(int scene, int channel) { return model()->confData[img::sceneLevel(scene, channel)]; }

    void edit(Edit e)
    {
        switch (e) {
        case Edit::nothing:
            break;
        case Edit::level:
            typeInto(w->sceneEditor->sliderBank->strips[0]->spinBox, QStringLiteral("200"));
            break;
        case Edit::levelTyped: {
            QSpinBox* spin = w->sceneEditor->sliderBank->strips[0]->spinBox;
            spin->setFocus();
            QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(spin, QStringLiteral("200"));
            break;
        }
        case Edit::description:
            QTest::mouseClick(w->sceneEditor->descEdit, Qt::LeftButton);
            QTest::keyClicks(w->sceneEditor->descEdit, QStringLiteral("Front wash"));
            break;
        case Edit::program:
            model()->programList.setStepCount(3, 2);
            break;
        case Edit::coupledScene:
            model()->sceneGroups[2].append(17);
            break;
        case Edit::field:
            w->tabWidget_main->setCurrentIndex(mtVisual);
            typeInto(w->areaWidthSpin, QStringLiteral("2500"));
            break;
        case Edit::fixture:
            loadProjectText(*vis_project, oneFixture);
            break;
        case Edit::designedFixture:
            QVERIFY(design_window::open(w));
            QVERIFY(design_window::addFixture(
                link.prompts, { 200, 150 }, QStringLiteral("Par"), QStringLiteral("basic"), 1, true));
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            break;
        }
    }
    // The change is in the configuration (the description once its field
    // was left).
    bool holds(Edit e)
    {
        switch (e) {
        case Edit::nothing:
            return true;
        case Edit::level:
        case Edit::levelTyped:
            return level(0, 0) == 200;
        case Edit::description:
            return model()->sceneDesc[0] == QLatin1String("Front wash");
        case Edit::program:
            return model()->programList.stepCount(3) == 2;
        case Edit::coupledScene:
            return model()->sceneGroups[2].contains(17);
        case Edit::field:
            return w->fieldValues().width == 2500;
        case Edit::fixture:
        case Edit::designedFixture:
            return vis_project->fixtures.size() == 1;
        }
        return false;
    }
    void leave(Road r)
    {
        if (r == Road::exitMenu)
            w->exitAction->trigger();
        else
            w->close(); // what the window manager's close button sends
    }
    // The questions about a changed configuration asked so far.
    int questions() const
    {
        int n = 0;
        for (const FakePrompt::Shown& s : link.prompts.shown)
            n += s.kind == QLatin1String("question") && s.text == question;
        return n;
    }
    // Every tab of every tab widget brought forward once, each page made
    // and shown, and the window's idle work done.
    void visitEveryPage()
    {
        QTRY_VERIFY_WITH_TIMEOUT(w->idleWorkDone(), 30000);
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i)) {
                    tabs->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                }
        w->tabWidget_main->setCurrentIndex(mtScenes);
        QCoreApplication::processEvents();
    }
    QByteArray image() { return QByteArray(reinterpret_cast<const char*>(model()->confData), int(img::imageSize)); }
};

// A show other than the cleared one, with active scenes on DMX input
// channel 4, whose permission to set phases the DMX input page grants when
// it is made.
void fillSmallShowWithActiveScenes(zr733_controller_class& c)
{
    fillSmallShow(c);
    put16(c.confData, img::asControlChannel, 3);
}

// A configuration file of that show, written by a configuration of its own.
void writeSmallShow(const QString& path)
{
    zr733_controller_class source;
    fillSmallShowWithActiveScenes(source);
    QVERIFY(source.write_confDataToFile(path, false));
}

// Level 0 of scene 0 as a file holds it.
int fileLevel(const QString& path)
{
    zr733_controller_class back;
    if (back.read_confDataFromFile(path) != ConfigReadResult::Loaded)
        return -1;
    return back.confData[img::sceneLevel(0, 0)];
}
} // namespace

Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Road)

class TestChangedShow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void changeAsksFirst_data();
    void changeAsksFirst();
    void answerDecides_data();
    void answerDecides();
    void unchangedAsksNothing_data();
    void unchangedAsksNothing();
    void reopenedShowAsksNothing();
    void openOrReadOverChangeAsks_data();
    void openOrReadOverChangeAsks();
    void readAsksOverImageChangeOnly_data();
    void readAsksOverImageChangeOnly();
    void fileKeptChangeAsksAfterTransfer_data();
    void fileKeptChangeAsksAfterTransfer();
};

void TestChangedShow::changeAsksFirst_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Road>("road");
    const QList<std::pair<const char*, Edit>> edits { { "scene level", Edit::level },
        { "description typed", Edit::description }, { "program steps", Edit::program },
        { "coupled scene", Edit::coupledScene }, { "project area", Edit::field }, { "fixture", Edit::fixture } };
    for (const auto& [name, edit] : edits) {
        QTest::addRow("%s, Exit", name) << edit << Road::exitMenu;
        QTest::addRow("%s, close button", name) << edit << Road::closeButton;
    }
}

// Cancel, the default, and Escape keep the window, the monitoring window
// open beside it and the change.
void TestChangedShow::changeAsksFirst()
{
    QFETCH(Edit, edit);
    QFETCH(Road, road);
    ShownBench b;
    b.w->viewInputsAction->trigger();
    b.edit(edit);
    b.link.prompts.clear();

    b.leave(road);
    QCOMPARE(b.questions(), 1);
    const FakePrompt::Shown asked = b.link.prompts.shown.first();
    QCOMPARE(b.link.prompts.shown.size(), 1);
    QCOMPARE(asked.title, QStringLiteral("Orvanta733"));
    QCOMPARE(asked.standardButtons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(asked.standardDefault, QMessageBox::Cancel);
    QCOMPARE(asked.parent.data(), b.w);
    QVERIFY(b.w->isVisible());
    QVERIFY(b.holds(edit));
    QCOMPARE(b.box()->shownWindows, u16(shInputs));

    b.link.prompts.answers << QStringLiteral("Escape");
    b.leave(road);
    QCOMPARE(b.questions(), 2);
    QCOMPARE(b.link.prompts.shown.size(), 2);
    QVERIFY(b.w->isVisible());
    QVERIFY(b.holds(edit));
    QCOMPARE(b.box()->shownWindows, u16(shInputs));
}

void TestChangedShow::answerDecides_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QVariantList>("answers"); // "<file>" stands for a file in a folder of the test's
    QTest::addColumn<bool>("closes");
    QTest::addColumn<int>("fileLevel"); // level 0 of scene 0 in the file, -1 for no file
    const int discard = QMessageBox::Discard;
    const int save = QMessageBox::Save;
    QTest::newRow("discard, Exit") << Road::exitMenu << QVariantList { discard } << true << -1;
    QTest::newRow("discard, close button") << Road::closeButton << QVariantList { discard } << true << -1;
    QTest::newRow("save, Exit") << Road::exitMenu << QVariantList { save, "<file>.cfg733" } << true << 200;
    QTest::newRow("save, close button") << Road::closeButton << QVariantList { save, "<file>.cfg733" } << true << 200;
    QTest::newRow("save in the old style")
        << Road::exitMenu << QVariantList { save, "<file>.cfg", int(QMessageBox::Yes) } << true << 200;
    QTest::newRow("save dialog cancelled") << Road::exitMenu << QVariantList { save, "" } << false << -1;
    QTest::newRow("old style refused") << Road::exitMenu << QVariantList { save, "<file>.cfg", int(QMessageBox::No) }
                                       << false << -1;
    QTest::newRow("save fails") << Road::closeButton << QVariantList { save, "<file>/missing/show.cfg733" } << false
                                << -1;
}

void TestChangedShow::answerDecides()
{
    QFETCH(Road, road);
    QFETCH(QVariantList, answers);
    QFETCH(bool, closes);
    QFETCH(int, fileLevel);
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("show"));
    QString file;
    ShownBench b;
    b.w->viewInputsAction->trigger();
    b.edit(Edit::level);
    for (QVariant a : answers) {
        if (a.typeId() == QMetaType::QString && a.toString().startsWith(QLatin1String("<file>"))) {
            file = a.toString().replace(QLatin1String("<file>"), base);
            a = file;
        }
        b.link.prompts.answers << a;
    }
    b.link.prompts.clear();

    b.leave(road);
    QCOMPARE(b.questions(), 1);
    QVERIFY(b.link.prompts.answers.isEmpty());
    QCOMPARE(b.w->isVisible(), !closes);
    QCOMPARE(b.box()->shownWindows, closes ? u16(0) : u16(shInputs));
    QVERIFY(b.holds(Edit::level));
    QCOMPARE(::fileLevel(file), fileLevel);
}

void TestChangedShow::unchangedAsksNothing_data()
{
    QTest::addColumn<QString>("after");
    QTest::newRow("every page shown") << "shown";
    QTest::newRow("saved") << "saved";
    QTest::newRow("opened, every page shown") << "opened";
    QTest::newRow("read from the controller, every page shown") << "read";
    QTest::newRow("sent to the controller") << "sent";
}

// The configuration is as it was last shown, saved, opened, read or sent:
// Exit closes at once.
void TestChangedShow::unchangedAsksNothing()
{
    QFETCH(QString, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("show.cfg733"));
    ShownBench b;
    if (after == QLatin1String("shown")) {
        b.visitEveryPage();
    } else if (after == QLatin1String("saved")) {
        b.edit(Edit::level);
        b.edit(Edit::description);
        b.link.prompts.answers << path;
        QTest::mouseClick(b.w->rightPanel->saveConfButton, Qt::LeftButton);
        QCOMPARE(fileLevel(path), 200);
    } else if (after == QLatin1String("opened")) {
        writeSmallShow(path);
        b.link.prompts.answers << path;
        QTest::mouseClick(b.w->rightPanel->readFileButton, Qt::LeftButton);
        QCOMPARE(b.model()->sceneDesc[0], QStringLiteral("Scene 1"));
        b.visitEveryPage();
    } else if (after == QLatin1String("read")) {
        zr733_controller_class source;
        fillSmallShowWithActiveScenes(source);
        source.packModel();
        b.sim->configMemory().bytes() = QByteArray(reinterpret_cast<const char*>(source.confData), int(img::imageSize));
        QTest::mouseClick(b.w->rightPanel->readConfButton, Qt::LeftButton);
        QVERIFY(b.sim->count(reqRead8k) > 0);
        QCOMPARE(b.level(0, 0), source.confData[img::sceneLevel(0, 0)]);
        b.visitEveryPage();
    } else {
        b.edit(Edit::level);
        QTest::mouseClick(b.w->rightPanel->sendConfButton, Qt::LeftButton);
        QCOMPARE(b.sim->configMemory().written.size(), 39);
    }
    QCOMPARE(b.questions(), 0);
    b.link.prompts.clear();

    b.w->exitAction->trigger();
    QCOMPARE(b.questions(), 0);
    QVERIFY(!b.w->isVisible());
}

// A full show with its visual project saved, cleared (which does not count
// as saved: the open asks) and opened again, every page then shown: nothing
// the pages did to it counts as a change.
void TestChangedShow::reopenedShowAsksNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.cfg733"));
    ShownBench b;
    fillConfiguration(*b.model(), ShowImage::FewLevels);
    loadProjectText(*vis_project, oneFixture);
    b.edit(Edit::field);
    b.link.prompts.answers << path;
    b.w->saveAction->trigger();
    QCOMPARE(b.link.prompts.count(QStringLiteral("critical")), 0);
    b.w->ClearExec(clrAll);
    QVERIFY(vis_project->fixtures.isEmpty());
    b.link.prompts.clear();

    b.link.prompts.answers << int(QMessageBox::Discard) << path;
    b.w->openAction->trigger();
    QCOMPARE(b.questions(), 1);
    QCOMPARE(b.model()->sceneDesc[0], QStringLiteral("Scene 1 <stage> & wings"));
    QCOMPARE(vis_project->fixtures.size(), 1);
    QVERIFY(b.holds(Edit::field));
    b.visitEveryPage();
    b.link.prompts.clear();

    b.w->close();
    QCOMPARE(b.questions(), 0);
    QVERIFY(!b.w->isVisible());
}

void TestChangedShow::openOrReadOverChangeAsks_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    for (const char* road : { "File > Open", "panel's open button", "panel's read button" }) {
        QTest::addRow("%s, cancel", road) << road << int(QMessageBox::Cancel) << false;
        QTest::addRow("%s, discard", road) << road << int(QMessageBox::Discard) << true;
        QTest::addRow("%s, save", road) << road << int(QMessageBox::Save) << true;
    }
}

// Cancel leaves the configuration as it is and opens or reads nothing;
// Discard and a save that succeeds go on with the open or the read.
void TestChangedShow::openOrReadOverChangeAsks()
{
    QFETCH(QString, road);
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    QTemporaryDir dir;
    const QString savePath = dir.filePath(QStringLiteral("changed.cfg733"));
    const QString openPath = dir.filePath(QStringLiteral("other.cfg733"));
    const bool reads = road == QLatin1String("panel's read button");
    const u8 other = 77; // level 0 of scene 0 in the file and in the controller
    ShownBench b;
    {
        zr733_controller_class source;
        source.confData[img::sceneLevel(0, 0)] = other;
        QVERIFY(source.write_confDataToFile(openPath, false));
        b.sim->configMemory().bytes() = QByteArray(reinterpret_cast<const char*>(source.confData), int(img::imageSize));
    }
    b.edit(Edit::level);
    const QByteArray edited = b.image();
    b.link.prompts.clear();
    b.link.prompts.answers << answer;
    if (answer == QMessageBox::Save)
        b.link.prompts.answers << savePath << int(QMessageBox::Ok); // the save's own box
    if (goesOn && !reads)
        b.link.prompts.answers << openPath;

    if (road == QLatin1String("File > Open"))
        b.w->openAction->trigger();
    else
        QTest::mouseClick(reads ? b.w->rightPanel->readConfButton : b.w->rightPanel->readFileButton, Qt::LeftButton);
    QCOMPARE(b.questions(), 1);
    QCOMPARE(b.link.prompts.shown.first().text, question); // before any dialog
    QVERIFY(b.link.prompts.answers.isEmpty());
    QCOMPARE(b.link.prompts.count(QStringLiteral("open")), goesOn && !reads ? 1 : 0);
    QCOMPARE(b.sim->count(reqRead8k), goesOn && reads ? 1 : 0);
    QCOMPARE(fileLevel(savePath), answer == QMessageBox::Save ? 200 : -1);
    if (goesOn) {
        QCOMPARE(b.level(0, 0), other);
        QVERIFY(!b.model()->differsFromBaseline());
    } else {
        QCOMPARE(b.level(0, 0), u8(200));
        QVERIFY(b.image() == edited);
    }
}

void TestChangedShow::readAsksOverImageChangeOnly_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("asks"); // before the read: the image would lose the change
    QTest::addColumn<bool>("kept"); // the change survives the read: Exit asks after it
    QTest::newRow("description typed") << Edit::description << false << true;
    QTest::newRow("fixture") << Edit::fixture << false << true;
    QTest::newRow("scene level") << Edit::level << true << false;
    QTest::newRow("scene level typed, the box not left") << Edit::levelTyped << true << false;
    QTest::newRow("program steps, not packed yet") << Edit::program << true << false;
    QTest::newRow("coupled scene, not packed yet") << Edit::coupledScene << true << false;
}

// The read replaces the image and nothing else: it asks only when the image,
// with the model packed into it and the edit in the focused field finished,
// differs from what was last kept. A change it keeps (Discard answered, or
// nothing asked) still makes Exit ask.
void TestChangedShow::readAsksOverImageChangeOnly()
{
    QFETCH(Edit, edit);
    QFETCH(bool, asks);
    QFETCH(bool, kept);
    const u8 other = 77; // level 0 of scene 0 in the controller
    ShownBench b;
    {
        zr733_controller_class source;
        source.confData[img::sceneLevel(0, 0)] = other;
        b.sim->configMemory().bytes() = QByteArray(reinterpret_cast<const char*>(source.confData), int(img::imageSize));
    }
    b.edit(edit);
    b.link.prompts.clear();
    if (asks)
        b.link.prompts.answers << int(QMessageBox::Discard);

    QTest::mouseClick(b.w->rightPanel->readConfButton, Qt::LeftButton);
    QCOMPARE(b.questions(), asks ? 1 : 0);
    QVERIFY(b.link.prompts.answers.isEmpty());
    QCOMPARE(b.sim->count(reqRead8k), 1);
    QVERIFY(b.link.prompts.texts().contains(QStringLiteral("Configuration reading\nsuccessful!")));
    QCOMPARE(b.level(0, 0), other);
    QCOMPARE(b.holds(edit), kept);
    if (edit == Edit::description)
        QCOMPARE(b.w->sceneEditor->descEdit->text(), QStringLiteral("Front wash"));
    QCOMPARE(b.model()->differsFromBaseline(), kept);
    b.link.prompts.clear();

    b.w->exitAction->trigger();
    QCOMPARE(b.questions(), kept ? 1 : 0);
    QCOMPARE(b.w->isVisible(), kept); // Cancel, the default, keeps the window
}

void TestChangedShow::fileKeptChangeAsksAfterTransfer_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("reads"); // read from the controller, else sent to it
    QTest::addColumn<bool>("asks");
    QTest::newRow("description typed, then Send") << Edit::description << false << true;
    QTest::newRow("description typed, then Read") << Edit::description << true << true;
    QTest::newRow("nothing changed, then Send") << Edit::nothing << false << false;
    QTest::newRow("a scene value changed, then Send") << Edit::level << false << false;
    QTest::newRow("a fixture added in the visualisation window, then Send") << Edit::designedFixture << false << true;
}

// The controller keeps the image alone: a send or a read counts as saved
// for the image, never for what only a file keeps. The read keeps the
// descriptions and the visual project it finds.
void TestChangedShow::fileKeptChangeAsksAfterTransfer()
{
    QFETCH(Edit, edit);
    QFETCH(bool, reads);
    QFETCH(bool, asks);
    ShownBench b;
    b.edit(edit);
    if (reads) {
        QTest::mouseClick(b.w->rightPanel->readConfButton, Qt::LeftButton);
        QCOMPARE(b.sim->count(reqRead8k), 1);
        QVERIFY(b.link.prompts.texts().contains(QStringLiteral("Configuration reading\nsuccessful!")));
    } else {
        QTest::mouseClick(b.w->rightPanel->sendConfButton, Qt::LeftButton);
        QCOMPARE(b.sim->configMemory().written.size(), 39);
        QVERIFY(b.link.prompts.texts().contains(QStringLiteral("Config and data writing\n     successful!")));
    }
    QVERIFY(b.link.prompts.answers.isEmpty());
    // The change is in the configuration before the transfer's end, not
    // only when the window is left.
    QVERIFY(b.holds(edit));
    b.link.prompts.clear();

    b.w->exitAction->trigger();
    QCOMPARE(b.questions(), asks ? 1 : 0);
    QCOMPARE(b.w->isVisible(), asks); // Cancel, the default, keeps the window
}

QTEST_MAIN(TestChangedShow)
#include "tst_changed_show.moc"
