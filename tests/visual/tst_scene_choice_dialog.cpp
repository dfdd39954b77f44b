// The visualisation's scene choice dialog: its form, the scene/step
// variant (programs moving the scene box, a scene typed by hand dropping
// the program, programs without steps), the level-set variant, what Ok and
// Cancel hand to the window and to the compound scenes editor.

#include "tests/visual/light_bench.h"
#include "visual/dialogs/sc_no_dlg.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {
// Presses the real Ok button instead of calling accept(), so whatever the dialog has wired to its
// button box runs as it would for a user.
void clickOk(scNoDlg& d) { d.bBox->button(QDialogButtonBox::Ok)->click(); }

// Gives the arguments of the sole emission. With any other count it gives one string, such as
// "signals: 2", so the QCOMPARE in the caller fails and its message shows how many signals came.
QList<QVariant> only(const QSignalSpy& spy)
{
    return spy.size() == 1 ? spy.at(0) : QList<QVariant>({ QString("signals: %1").arg(spy.size()) });
}
} // namespace

// Two ways of counting meet in these tests. The boxes and window titles count scenes, programs and
// steps from 1; the dialog's constructor, the setScene arguments and vis_project count from 0. In
// setScene, -1 stands for no program and no step.
class TestSceneChoiceDialog : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test function and each data row. Objects released with deleteLater are
    // destroyed here, so none of them lives on into the next test's bench.
    void cleanup() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    void form();
    void sceneAlone();
    void programShown();
    void choosingAProgram();
    void choosingAStep();
    void typingASceneDropsTheProgram();
    void typedNumbersActWhenWhole_data();
    void typedNumbersActWhenWhole();
    void programWithoutSteps_data();
    void programWithoutSteps();
    void cancelSendsNothing();
    void levelSetVariant_data();
    void levelSetVariant();
    void chosenFromTheWindow();
};

void TestSceneChoiceDialog::form()
{
    LightBench b;
    // The offline action leads to the scene/step form. levelSetVariant triggers actCompound
    // instead and gets the other form from the same constructor.
    b.window()->actOffline->trigger();
    scNoDlg d(41, b.shown());
    QCOMPARE(d.size(), QSize(348, 142));
    QCOMPARE(d.windowTitle(), QString("Choose scene or step"));
    QCOMPARE(d.lbChoose->text(), QString("Choose scene number for visual design"));
    QCOMPARE(d.lbPgmStep->text(), QString("or program/step number"));
    QCOMPARE(d.lbSlash->text(), QString("/"));
    QCOMPARE(d.cbIsStatic->text(), QString("static scene"));
    // isHidden, not isVisible: the dialog is never shown in this test, so isVisible would be false
    // for every widget in it.
    QVERIFY(d.cbIsStatic->isHidden());
    QVERIFY(!d.levelSets());
    QCOMPARE(d.sbScNo->minimum(), 1);
    QCOMPARE(d.sbScNo->maximum(), 3072);
    QCOMPARE(d.sbScNo->value(), 42);
    QCOMPARE(d.sbProgram->maximum(), 512);
    // Every label fits its text in the fonts of this system.
    for (QLabel* l : { d.lbChoose, d.lbPgmStep })
        QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
    // QRect::bottom() is the last row inside the rectangle, so in a dialog 142 high the buttons
    // may reach row 141 at most.
    const QRect buttons = d.bBox->geometry();
    QVERIFY(buttons.bottom() < d.height() && buttons.top() > d.sbStep->geometry().bottom());
}

void TestSceneChoiceDialog::sceneAlone()
{
    LightBench b;
    b.window()->actOffline->trigger();
    scNoDlg d(7, b.shown());
    QCOMPARE(d.sbProgram->text(), QString("----"));
    QCOMPARE(d.sbStep->minimum(), 0);
    QCOMPARE(d.sbStep->maximum(), 0);
    QCOMPARE(d.sbStep->text(), QString("0"));
    QSignalSpy chosen(&d, &scNoDlg::setScene);
    clickOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Box value 8 goes out as scene 7. With no program chosen, both other arguments are -1.
    QCOMPARE(only(chosen), QList<QVariant>({ 7, -1, -1 }));
}

void TestSceneChoiceDialog::programShown()
{
    LightBench b;
    makeProgram(b.controller, 2, { 30, 16, 40 });
    // Set before the action is triggered, because the scene follows from them: step 2 of program 2
    // is the third entry of the list, scene 40.
    vis_project->pgmNo = 2;
    vis_project->stepNo = 2;
    b.window()->actOffline->trigger();
    QCOMPARE(vis_project->scNo, 40);
    scNoDlg d(vis_project->scNo, b.shown());
    QCOMPARE(d.sbProgram->value(), 3);
    QCOMPARE(d.sbStep->minimum(), 1);
    QCOMPARE(d.sbStep->maximum(), 3);
    // The step box starts at the first step, whatever the window shows.
    QCOMPARE(d.sbStep->value(), 1);
    QCOMPARE(d.sbScNo->value(), 41);
    QSignalSpy chosen(&d, &scNoDlg::setScene);
    // Each box value goes out less one: 41, 3 and 1 become 40, 2 and 0. Step 0 by itself plays
    // scene 30, so Ok does not work the scene out again from the step.
    clickOk(d);
    // The scene box's scene with the first step, as the user left them.
    QCOMPARE(only(chosen), QList<QVariant>({ 40, 2, 0 }));
}

void TestSceneChoiceDialog::choosingAProgram()
{
    LightBench b;
    makeProgram(b.controller, 4, { 16, 20 });
    b.window()->actOffline->trigger();
    scNoDlg d(0, b.shown());
    d.sbProgram->setValue(5);
    QCOMPARE(d.sbScNo->value(), 17);
    // The scene box has just been moved by the program. That move must not count as a scene
    // entered by hand, which would set the program back to 0.
    QCOMPARE(d.sbProgram->value(), 5);
    QCOMPARE(d.sbStep->maximum(), 2);
    QCOMPARE(d.sbStep->value(), 1);
    QSignalSpy chosen(&d, &scNoDlg::setScene);
    clickOk(d);
    // The test connects nothing but the spy, yet the project changes on Ok: the dialog's signal
    // already reaches the window once it is built over b.shown().
    QCOMPARE(only(chosen), QList<QVariant>({ 16, 4, 0 }));
    // The window shows the program step.
    QCOMPARE(vis_project->pgmNo, 4);
    QCOMPARE(b.shown()->windowTitle(), QString("Orvanta733 visualisation: Program 5, step 1 (scene 17) offline"));
}

void TestSceneChoiceDialog::choosingAStep()
{
    LightBench b;
    makeProgram(b.controller, 4, { 16, 20, 2000 });
    b.window()->actOffline->trigger();
    scNoDlg d(0, b.shown());
    d.sbProgram->setValue(5);
    // The third step plays scene 2000, shown as 2001. The program has to survive this move of the
    // scene box as well.
    d.sbStep->setValue(3);
    QCOMPARE(d.sbScNo->value(), 2001);
    QCOMPARE(d.sbProgram->value(), 5);
    d.sbStep->setValue(2);
    QCOMPARE(d.sbScNo->value(), 21);
    QSignalSpy chosen(&d, &scNoDlg::setScene);
    clickOk(d);
    QCOMPARE(only(chosen), QList<QVariant>({ 20, 4, 1 }));
    QCOMPARE(vis_project->stepNo, 1);
}

void TestSceneChoiceDialog::typingASceneDropsTheProgram()
{
    LightBench b;
    makeProgram(b.controller, 4, { 16, 20 });
    b.window()->actOffline->trigger();
    scNoDlg d(0, b.shown());
    d.sbProgram->setValue(5);
    d.sbStep->setValue(2);
    // Scene 100 belongs to neither step, whose scenes show as 17 and 21. The program falls to 0
    // and the step range shrinks to 0..0.
    d.sbScNo->setValue(100);
    QCOMPARE(d.sbProgram->value(), 0);
    QCOMPARE(d.sbProgram->text(), QString("----"));
    QCOMPARE(d.sbStep->maximum(), 0);
    QCOMPARE(d.sbStep->text(), QString("----"));
    QSignalSpy chosen(&d, &scNoDlg::setScene);
    clickOk(d);
    QCOMPARE(only(chosen), QList<QVariant>({ 99, -1, -1 }));
}

// A number typed key by key into the scene, program or step box: the
// numbers it passes through leave the other boxes as they are (program 2
// would cut the steps to its three, step 1 would show its scene, scene 1
// would drop the program); the whole number, when the box is left, does.
void TestSceneChoiceDialog::typedNumbersActWhenWhole_data()
{
    // The box column is an object name for findChild; the whole column is the text that look()
    // must give once the box has been left.
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("whole");
    // Program 25 has twenty steps, so step 10 stays and its scene is 100 * 25 + 10 = 2510. Had the
    // 2 acted on the way, the step would have been cut to 3 and could not come back as 10.
    QTest::newRow("program 25, passing through 2")
        << "sbProgram" << "25" << "scene 2510, program 25, step 10 of 1..20";
    QTest::newRow("step 12, passing through 1") << "sbStep" << "12" << "scene 3012, program 30, step 12 of 1..20";
    QTest::newRow("scene 100, passing through 1") << "sbScNo" << "100" << "scene 100, program 0, step 0 of 0..0";
}

void TestSceneChoiceDialog::typedNumbersActWhenWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    LightBench b;
    // Program p's step s plays scene 100 p + s (numbers as shown, from 1).
    for (const int p : { 2, 25, 30 }) {
        QList<int> scenes;
        // Stored numbers are one below the shown ones: step 10 of program 25 holds 2509 and shows
        // as 2510. The highest shown, 3020, stays below the scene box's limit of 3072.
        for (int s = 1; s <= (p == 2 ? 3 : 20); ++s)
            scenes << 100 * p + s - 1;
        makeProgram(b.controller, p - 1, scenes);
    }
    b.window()->actOffline->trigger();
    scNoDlg d(0, b.shown());
    d.sbProgram->setValue(30);
    d.sbStep->setValue(10);
    const auto look = [&d] {
        return QString("scene %1, program %2, step %3 of %4..%5")
            .arg(d.sbScNo->value())
            .arg(d.sbProgram->value())
            .arg(d.sbStep->value())
            .arg(d.sbStep->minimum())
            .arg(d.sbStep->maximum());
    };
    const QString before = look();
    QCOMPARE(before, QString("scene 3010, program 30, step 10 of 1..20"));
    d.show();
    d.activateWindow();
    // A widget has keyboard focus only in an active window, and the focus leaving the box is what
    // this test is about.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    auto* target = d.findChild<QSpinBox*>(box);
    QVERIFY(target);
    // Clicks near the left edge, in the text, because a click on the arrows would step the value.
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(6, target->height() / 2));
    QTRY_VERIFY(target->hasFocus());
    // Selects the old number so that the first key replaces it. Otherwise the digits would be
    // added to it.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    for (const QChar key : typed) {
        QTest::keyClicks(target, QString(key));
        // Checked after the last key too: even the complete number has no effect while the box
        // keeps the focus.
        QCOMPARE(look(), before);
    }
    QTest::keyClick(target, Qt::Key_Tab);
    QVERIFY(!target->hasFocus());
    QTEST(look(), "whole");
    QVERIFY(d.isVisible());
}

void TestSceneChoiceDialog::programWithoutSteps_data()
{
    QTest::addColumn<int>("program");
    QTest::newRow("a program never used") << 9;
    QTest::newRow("a program emptied") << 4;
    QTest::newRow("no program") << 0;
}

void TestSceneChoiceDialog::programWithoutSteps()
{
    QFETCH(int, program);
    LightBench b;
    makeProgram(b.controller, 3, { 16, 20 });
    // The second call for program 3 replaces its two steps with none, which is a different state
    // from program 9, for which makeProgram is never called.
    makeProgram(b.controller, 3, {}); // program 4 (number 3) held, no steps
    makeProgram(b.controller, 1, { 50 });
    b.window()->actOffline->trigger();
    scNoDlg d(5, b.shown());
    // Moves the scene box from 6 to 51 first. That it still reads 51 later shows that a program
    // without steps leaves it alone.
    d.sbProgram->setValue(2); // program 2 with its one step
    QCOMPARE(d.sbScNo->value(), 51);
    d.sbProgram->setValue(program);
    QCOMPARE(d.sbStep->minimum(), 0);
    QCOMPARE(d.sbStep->maximum(), 0);
    QCOMPARE(d.sbStep->text(), QString("----"));
    QCOMPARE(d.sbScNo->value(), 51); // no step, no scene to show
    QSignalSpy chosen(&d, &scNoDlg::setScene);
    clickOk(d);
    // Without a step the chosen program is not handed on either, so only the scene goes out.
    QCOMPARE(only(chosen), QList<QVariant>({ 50, -1, -1 }));
}

void TestSceneChoiceDialog::cancelSendsNothing()
{
    LightBench b;
    b.window()->actOffline->trigger();
    scNoDlg d(3, b.shown());
    QSignalSpy chosen(&d, &scNoDlg::setScene);
    // Gives Cancel a change to discard. The project must keep scene 0, so neither the 3 the dialog
    // opened with nor the 9 may reach it.
    d.sbScNo->setValue(9);
    d.bBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(chosen.size(), 0);
    QCOMPARE(vis_project->scNo, 0);
}

void TestSceneChoiceDialog::levelSetVariant_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("check"); // the box is toggled before Ok
    QTest::addColumn<int>("box");
    QTest::addColumn<bool>("shownStatic");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("set");
    // Items are numbered 3072 + 2 * range + set, where set 0 is static and set 1 in motion. Here
    // 11 = 2 * 5 + 1, so range 5 shows as 6 with the check box clear, and toggling it gives set 0.
    QTest::newRow("range 6 in motion, checked") << 3072 + 11 << true << 6 << false << 5 << 0;
    QTest::newRow("range 6 in motion, as it is") << 3072 + 11 << false << 6 << false << 5 << 1;
    QTest::newRow("range 1 static, unchecked") << 3072 << true << 1 << true << 0 << 1;
    QTest::newRow("range 16 static") << 3102 << false << 16 << true << 15 << 0;
}

void TestSceneChoiceDialog::levelSetVariant()
{
    QFETCH(int, item);
    QFETCH(bool, check);
    QFETCH(int, range);
    QFETCH(int, set);
    LightBench b;
    // The scene box ends at 3072, which is number 3071 counted from 0, so numbers from 3072 on are
    // free for the level sets.
    vis_project->scNo = item;
    b.window()->actCompound->trigger();
    scNoDlg d(vis_project->scNo, b.shown());
    QVERIFY(d.levelSets());
    QCOMPARE(d.windowTitle(), QString("Choose range and mode"));
    QCOMPARE(d.lbChoose->text(), QString("Choose active scenes control range"));
    QCOMPARE(d.sbScNo->maximum(), 16);
    QTEST(d.sbScNo->value(), "box");
    QTEST(d.cbIsStatic->isChecked(), "shownStatic");
    for (QWidget* hidden : std::initializer_list<QWidget*> { d.sbProgram, d.sbStep, d.lbSlash, d.lbPgmStep })
        QVERIFY(hidden->isHidden());
    QVERIFY(!d.cbIsStatic->isHidden());
    if (check)
        d.cbIsStatic->toggle();
    // setAScene before setScene.
    QStringList order;
    // Both lambdas append to one list, which keeps the order between the two signals. Two separate
    // spies would lose it.
    connect(&d, &scNoDlg::setAScene, &d, [&](int r, int s) { order << QString("range %1 set %2").arg(r).arg(s); });
    connect(&d, &scNoDlg::setScene, &d,
        [&](int sc, int p, int st) { order << QString("%1 %2 %3").arg(sc).arg(p).arg(st); });
    clickOk(d);
    const int chosen = 3072 + 2 * range + set;
    QCOMPARE(order, QStringList({ QString("range %1 set %2").arg(range).arg(set), QString("%1 -1 -1").arg(chosen) }));
    const QList<QPair<int, int>> shownSets { qMakePair(range, set) };
    QCOMPARE(b.host.levelSetsShown, shownSets);
    QCOMPARE(vis_project->scNo, chosen);
    // Ok also loads the levels of the chosen range and set into the project, not just the item's
    // number.
    QCOMPARE(vis_project->dmxValues, b.controller->activeSceneLevels[range][set]);
    QVERIFY(b.shown()->windowTitle().startsWith("Orvanta733 visualisation: Active compound scene (range "));
}

void TestSceneChoiceDialog::chosenFromTheWindow()
{
    LightBench b;
    b.paintScene(77);
    zrVGraph_class* w = b.window();
    w->actOffline->trigger();
    QVERIFY(w->actChooseScene->isVisible());
    // Has to be set before the action is triggered, since it is called with the dialog while the
    // action runs. A failed QVERIFY in it leaves only the lambda, not the test.
    b.prompts->onExec = [](QDialog* dialog) {
        auto* d = qobject_cast<scNoDlg*>(dialog);
        QVERIFY(d);
        d->sbScNo->setValue(78);
        d->bBox->button(QDialogButtonBox::Ok)->click();
    };
    w->actChooseScene->trigger();
    QCOMPARE(vis_project->scNo, 77);
    QCOMPARE(w->windowTitle(), QString("Orvanta733 visualisation: Scene 78 offline"));
    QCOMPARE(w->actChooseScene->text(), QString("Choose scene no. (78)"));
    // The fixture takes the colour of scene 77's levels, so the choice reaches the drawing and not
    // only the titles.
    QCOMPARE(b.fixture(1)->color, b.expected(b.scene(77), 1));
}

QTEST_MAIN(TestSceneChoiceDialog)
#include "tst_scene_choice_dialog.moc"
