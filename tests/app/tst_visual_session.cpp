// A visual project as a person builds it: the main window and its
// visualisation window, fixtures added and edited with the fixture dialog
// from the corpus's fixtures library (Acme / Par basic and "Wide", Beta /
// Fountain), groups named in the group management dialog, and the show
// saved and opened again through the File menu. What a Save and an Open
// keep, and when the incomplete-fixtures warning shows and over which
// window.

#include "app/shown_page.h"
#include "resources/init_resources.h"
#include "tests/app/design_window.h"
#include "tests/app/main_window_test.h"
#include "tests/support/fake_prompt.h"
#include "tests/visual/project_text.h"
#include "visual/dialogs/modi_fxt_class.h"
#include "visual/dialogs/modi_grp_class.h"
#include "visual/project/light_effect.h"
#include "visual/window/canvas_item.h"
#include "visual/window/vis_canvas.h"
#include "visual/window/zr_vgraph_class.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

using design_window::choose;
using design_window::corpusLibrary;
using design_window::openWindow;
using design_window::rightPress;

const QString warningTitle = QStringLiteral("Incomplete fixture(s) found!");

// What a Save and an Open must keep of a fixture.
QString fixtureState(const lightEffect& fx)
{
    return QStringLiteral("%1: %2 %3x%4 shape %5 anchor %6 %7 ch %8+%9")
        .arg(fx.number)
        .arg(fx.complete ? "complete" : "incomplete")
        .arg(fx.lightWidth)
        .arg(fx.lightHeight)
        .arg(fx.shape)
        .arg(fx.anchor)
        .arg(fx.functions)
        .arg(fx.firstChannel + 1)
        .arg(fx.channelCount);
}

QStringList projectState()
{
    QStringList out;
    for (const lightEffect* fx : vis_project->fixtures)
        out << fixtureState(*fx);
    return out;
}

// A show with a complete Par (fixture 1) and a fixture without an address
// (fixture 2): incomplete.
QString incompleteProject()
{
    QFile f(corpusLibrary());
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QString items = QString::fromUtf8(f.readAll());
    items.remove(QStringLiteral("<contents>Fixtures library</contents>\n"));
    return "<project>\n <library>\n" + items
        + " </library>\n <devices>\n"
          "  <device nr=\"1\">\n   <geometry>\n    <x>100</x>\n    <y>100</y>\n   </geometry>\n"
          "   <dmx>1</dmx>\n   <library>10</library>\n  </device>\n"
          "  <device nr=\"2\">\n   <geometry>\n    <x>400</x>\n    <y>300</y>\n   </geometry>\n"
          "   <library>20</library>\n  </device>\n </devices>\n</project>\n";
}

} // namespace

class TestVisualSession : public MainWindowTest
{
    Q_OBJECT
private slots:
    void initTestCase() { initResources(); }
    void init();
    void cleanup();
    void groupNamedLikeTheSelection_data();
    void groupNamedLikeTheSelection();
    void completeAcrossSaveAndOpen();
    void noWarningWhileDesigning_data();
    void noWarningWhileDesigning();
    void removingTheIncompleteFixture();
    void warningOverTheWindowWorkedIn_data();
    void warningOverTheWindowWorkedIn();
    void warningAfterTheReadsOwnBox();

private:
    // The main window shown, the corpus library read and the design window
    // opened from the Visual Project page.
    zrVGraph_class* openDesign();
    // "Add fixture" at the canvas point, the dialog given provider, model
    // and variant (none: left on "<choose one>") and the first channel, then
    // OK or Cancel.
    lightEffect* addFixture(const QPoint& at, const QString& model, const QString& variant, int dmx, bool ok);
    // "Edit fixture" from the fixture's own menu, the variant changed (none:
    // unchanged), then OK or Cancel.
    void editFixture(lightEffect* fx, const QString& variant, bool ok);
    // File > Save as the person does it, then File > Open of the same file.
    void saveAndOpen(const QString& name);
    void saveAs(const QString& path);
    void open(const QString& path);
    QString status() const { return w->projectStatusLabel->text(); }

    FakePrompt* fake = nullptr;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestVisualSession::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dir->path());
    openBench();
    fake = &link->prompts;
    zr733_controller = link->object();
    QVERIFY2(QFileInfo::exists(corpusLibrary()), "the corpus is missing: is ZR_SOURCE_DIR set?");
}

void TestVisualSession::cleanup()
{
    zr733_controller = nullptr;
    closeBench();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    fake = nullptr;
    dir.reset();
}

zrVGraph_class* TestVisualSession::openDesign()
{
    if (!w)
        build();
    return design_window::open(w);
}

lightEffect* TestVisualSession::addFixture(
    const QPoint& at, const QString& model, const QString& variant, int dmx, bool ok)
{
    return design_window::addFixture(*fake, at, model, variant, dmx, ok);
}

void TestVisualSession::editFixture(lightEffect* fx, const QString& variant, bool ok)
{
    zrVGraph_class* window = openWindow();
    auto* icon = qobject_cast<canvas_item*>(fx->icon.data());
    QVERIFY(icon);
    rightPress(icon->geometry().center());
    QCOMPARE(window->contextFixture, fx);
    fake->onExec = [&](QDialog* d) {
        auto* f = qobject_cast<ModiFxt_class*>(d);
        if (!f)
            return;
        if (!variant.isEmpty())
            choose(f->cbVariant, variant);
        QTest::mouseClick(ok ? f->okButton : f->cancelButton, Qt::LeftButton);
    };
    window->actEditFixture->trigger();
    fake->onExec = nullptr;
}

void TestVisualSession::saveAs(const QString& path)
{
    fake->answers.enqueue(path);
    w->saveAction->trigger();
}

void TestVisualSession::open(const QString& path)
{
    fake->answers.enqueue(path);
    w->openAction->trigger();
}

void TestVisualSession::saveAndOpen(const QString& name)
{
    const QString path = dir->filePath(name);
    saveAs(path);
    QVERIFY(QFileInfo::exists(path));
    open(path);
    QVERIFY(fake->texts().contains("Data read from file\n    successful!"));
}

void TestVisualSession::groupNamedLikeTheSelection_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the selection's own name") << "default" << true;
    QTest::newRow("capitalised") << "Default" << false;
    QTest::newRow("with a blank after it") << "default " << false;
}

// The file keeps the selection as the group "default": a group may not be
// named so, and whatever it may be named comes back from the file.
void TestVisualSession::groupNamedLikeTheSelection()
{
    QFETCH(QString, typed);
    QFETCH(bool, refused);
    QVERIFY(openDesign());
    lightEffect* fx = addFixture({ 200, 150 }, "Par", "basic", 1, true);
    QVERIFY(fx && fx->complete);
    fake->clear();

    QString nameAfterRename;
    bool refusalOverDialog = false;
    fake->onExec = [&](QDialog* d) {
        auto* g = qobject_cast<ModiGrp_class*>(d);
        if (!g)
            return;
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QTest::mouseClick(g->pbCreate, Qt::LeftButton);
        g->leGName->setFocus();
        g->leGName->selectAll();
        QTest::keyClicks(g->leGName, typed);
        QTest::keyClick(g->leGName, Qt::Key_Return);
        nameAfterRename = g->cbGroups->currentText();
        refusalOverDialog = !fake->shown.isEmpty() && fake->shown.last().parent.data() == g;
        if (refused) {
            // Refused, the person names it otherwise.
            QCOMPARE(g->leGName->text(), g->cbGroups->currentText());
            g->leGName->selectAll();
            QTest::keyClicks(g->leGName, "front");
            QTest::mouseClick(g->pbRename, Qt::LeftButton);
        }
        g->lwOutGroup->item(0)->setSelected(true);
        QTest::mouseClick(g->tbAdd, Qt::LeftButton);
        QTest::mouseClick(g->pbClose, Qt::LeftButton);
    };
    openWindow()->actGroupManagement->trigger();
    fake->onExec = nullptr;

    const QString kept = refused ? QStringLiteral("front") : typed;
    if (refused) {
        QCOMPARE(nameAfterRename, QString("-- no name --"));
        QCOMPARE(fake->count("warning"), 1);
        QCOMPARE(fake->shown.at(1).title, QString("Invalid entry"));
        QCOMPARE(fake->shown.at(1).text,
            QString("The name \"default\" is reserved for the selected fixtures!\nChoose another name!"));
        QVERIFY(refusalOverDialog);
    } else {
        QCOMPARE(nameAfterRename, typed);
        QCOMPARE(fake->count("warning"), 0);
    }
    QCOMPARE(vis_project->groups.size(), 1);
    QCOMPARE(vis_project->groups.first()->name, kept);
    QCOMPARE(w->groupsCountLabel->text(), QString("1"));
    QVERIFY(!fx->selected);
    const int number = fx->number;
    saveAndOpen("groups.cfg733");
    QCOMPARE(vis_project->groups.size(), 1);
    QCOMPARE(vis_project->groups.first()->name, kept);
    QCOMPARE(vis_project->groups.first()->members.size(), 1);
    QCOMPARE(vis_project->groups.first()->members.first()->number, number);
    QVERIFY(vis_project->defaultGroup.members.isEmpty());
    QVERIFY(!vis_project->fixtures.first()->selected);
    QCOMPARE(w->groupsCountLabel->text(), QString("1"));
}

// A fixture the fixture dialog makes complete is complete after the file
// is read: a model without a figure of its own (Acme / Par "Wide") draws
// the default figure, in the session as after the Open.
void TestVisualSession::completeAcrossSaveAndOpen()
{
    QVERIFY(openDesign());
    QVERIFY(addFixture({ 100, 100 }, "Par", "basic", 1, true));
    QVERIFY(addFixture({ 300, 100 }, "Par", "Wide", 10, true));
    QVERIFY(addFixture({ 500, 100 }, "Fountain", QString(), 20, true));
    // A basic Par made a Wide one: its figure goes with its model.
    lightEffect* changed = addFixture({ 100, 300 }, "Par", "basic", 30, true);
    QVERIFY(changed);
    QCOMPARE(changed->lightWidth, 30);
    editFixture(changed, "Wide", true);
    QVERIFY(!fake->titles().contains(warningTitle));

    const QStringList before = projectState();
    for (const lightEffect* fx : vis_project->fixtures)
        QVERIFY2(fx->complete, qPrintable(fixtureState(*fx)));
    // Closed, the page's details are in reach again.
    openWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!openWindow());
    QCOMPARE(status(), QString("valid"));
    QVERIFY(w->visModeButton->isEnabled());
    QVERIFY(w->visModeAction->isEnabled());

    saveAndOpen("wide.cfg733");
    QCOMPARE(projectState(), before);
    QCOMPARE(status(), QString("valid"));
    QVERIFY(w->visModeButton->isEnabled());
    QVERIFY(w->visModeAction->isEnabled());
    QVERIFY(!fake->titles().contains(warningTitle));
    // And the live show opens on it.
    QTest::mouseClick(w->visModeButton, Qt::LeftButton);
    QVERIFY(openWindow());
    QVERIFY(!openWindow()->designMode);
}

void TestVisualSession::noWarningWhileDesigning_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Add fixture, Cancel") << "add-cancel";
    QTest::newRow("Add fixture, OK") << "add-ok";
    QTest::newRow("Edit fixture, OK") << "edit-ok";
    QTest::newRow("Edit fixture, Cancel") << "edit-cancel";
    QTest::newRow("Paste, OK") << "paste-ok";
    QTest::newRow("Group management, Close") << "groups-close";
}

// While a fixture is incomplete, the work of design mode tells it quietly:
// the page's status, no box over the window worked in.
void TestVisualSession::noWarningWhileDesigning()
{
    QFETCH(QString, action);
    loadProjectText(*vis_project, incompleteProject());
    QVERIFY(!vis_project->isComplete());
    QVERIFY(openDesign());
    QCOMPARE(status(), QString("invalid!"));
    fake->clear();
    lightEffect* complete = fixtureNr(*vis_project, 1);
    if (action == "add-cancel") {
        addFixture({ 600, 400 }, "Par", "basic", 40, false);
    } else if (action == "add-ok") {
        QVERIFY(addFixture({ 600, 400 }, "Par", "Wide", 40, true));
    } else if (action == "edit-ok") {
        editFixture(complete, "Wide", true);
        QVERIFY(complete->complete);
    } else if (action == "edit-cancel") {
        editFixture(complete, "Wide", false);
    } else if (action == "paste-ok") {
        rightPress(qobject_cast<canvas_item*>(complete->icon.data())->geometry().center());
        QCOMPARE(openWindow()->contextFixture, complete);
        openWindow()->actCopy->trigger();
        rightPress({ 600, 400 });
        fake->onExec = [](QDialog* d) {
            if (auto* f = qobject_cast<ModiFxt_class*>(d))
                QTest::mouseClick(f->okButton, Qt::LeftButton);
        };
        openWindow()->actPaste->trigger();
        fake->onExec = nullptr;
    } else if (action == "groups-close") {
        fake->onExec = [](QDialog* d) {
            if (auto* g = qobject_cast<ModiGrp_class*>(d))
                QTest::mouseClick(g->pbClose, Qt::LeftButton);
        };
        openWindow()->actGroupManagement->trigger();
        fake->onExec = nullptr;
    }
    QVERIFY2(fake->count("exec") >= 1, "no dialog ran");
    QCOMPARE(fake->count("warning"), 0);
    QVERIFY(!fake->titles().contains(warningTitle));
    // Fixture 2 still has no address: the page says so, quietly.
    QVERIFY(!fixtureNr(*vis_project, 2)->complete);
    QCOMPARE(status(), QString("invalid!"));
    QVERIFY(!w->visModeButton->isEnabled());
    QCOMPARE(w->fixturesCountLabel->text(), QString::number(vis_project->fixtures.size()));
    // Asked for a presentation, the window warns.
    openWindow()->actionSwitch_mode->trigger();
    QVERIFY(openWindow()->designMode);
    QCOMPARE(fake->titles().count(warningTitle), 1);
    QCOMPARE(fake->texts().last(),
        QString("All fixtures should be completely defined\nbefore entering visualisation mode!"));
}

// The page follows a removal as any other edit: without its incomplete
// fixture the project is valid at once.
void TestVisualSession::removingTheIncompleteFixture()
{
    loadProjectText(*vis_project, incompleteProject());
    QVERIFY(openDesign());
    QCOMPARE(status(), QString("invalid!"));
    fake->clear();
    lightEffect* incomplete = fixtureNr(*vis_project, 2);
    rightPress(qobject_cast<canvas_item*>(incomplete->icon.data())->geometry().center());
    QCOMPARE(openWindow()->contextFixture, incomplete);
    openWindow()->actRemove->trigger();
    QCOMPARE(vis_project->fixtures.size(), 1);
    QCOMPARE(status(), QString("valid"));
    QVERIFY(w->visModeAction->isEnabled());
    QVERIFY(fake->shown.isEmpty());
}

void TestVisualSession::warningOverTheWindowWorkedIn_data()
{
    QTest::addColumn<bool>("inVisualisation");
    QTest::newRow("worked in the visualisation window") << true;
    QTest::newRow("worked in the main window") << false;
}

// Right after a dialog closed no window has the focus for a moment (the
// window manager gives it back a little later): a box then goes to the
// window the person worked in, not to the main window behind the
// maximised visualisation window.
void TestVisualSession::warningOverTheWindowWorkedIn()
{
    QFETCH(bool, inVisualisation);
    loadProjectText(*vis_project, incompleteProject());
    zrVGraph_class* window = openDesign();
    QVERIFY(window);
    QWidget* worked = inVisualisation ? static_cast<QWidget*>(window) : static_cast<QWidget*>(w);
    worked->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), worked);
    // A dialog of that window has just closed: no window is active yet.
    QApplication::setActiveWindow(nullptr);
    QCOMPARE(QApplication::activeWindow(), nullptr);
    fake->clear();
    if (inVisualisation)
        window->actionSwitch_mode->trigger();
    else
        w->startVisMode();
    QCOMPARE(fake->titles(), QStringList { warningTitle });
    QCOMPARE(fake->shown.last().parent.data(), worked);
}

// Opening a show with an incomplete fixture tells the read's outcome first,
// then the fixtures' state, once, over the main window.
void TestVisualSession::warningAfterTheReadsOwnBox()
{
    loadProjectText(*vis_project, incompleteProject());
    const QString path = dir->filePath("incomplete.cfg733");
    QVERIFY(link->object()->write_confDataToFile(path, false));
    QVERIFY(openDesign());
    fake->clear();
    open(path);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!openWindow());
    const QStringList texts = fake->texts();
    const qsizetype read = texts.indexOf("Data read from file\n    successful!");
    QVERIFY(read >= 0);
    QCOMPARE(fake->titles().count(warningTitle), 1);
    QCOMPARE(fake->titles().indexOf(warningTitle), read + 1);
    QCOMPARE(fake->shown.at(read + 1).parent.data(), w);
    QCOMPARE(status(), QString("invalid!"));
}

QTEST_MAIN(TestVisualSession)
#include "tst_visual_session.moc"
