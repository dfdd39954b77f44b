// The program step table and its cell editors, driven on the program editor
// page against the real program model: rendering with the running program
// time, the time rule, insert, delete, copy, paste and numbering at the step
// limit, and each column's editor.

#include "widgets/inf_time_class.h"
#include "widgets/my_time_edit.h"
#include "editors/programs/aprogram_conf_delegate.h"
#include "program_editor_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Program p with one step per entry: {fade-up, duration} in tenths, a
// negative duration for an infinite step.
void timedProgram(ProgramEditorFixture& f, int p, const QList<QPair<int, int>>& steps)
{
    // The program is created at its full length before the loop, so every setter below addresses a
    // step that already exists.
    f.program(p, int(steps.size()));
    for (int i = 0; i < steps.size(); ++i) {
        f.c->programList.setRiseTime(p, i, tenthsToTime(unsigned(steps[i].first)));
        if (steps[i].second < 0)
            f.c->programList.setInfinite(p, i);
        else
            f.c->programList.setLastTime(p, i, tenthsToTime(unsigned(steps[i].second)));
    }
}

// Reads the duration stored in the model, not the cell text, so a test can tell a value that was
// saved from one that is only displayed.
int tenthsOf(ProgramEditorFixture& f, int p, int i) { return timeToTenths(f.c->programList.lastTime(p, i)); }

// Scene numbers as stored, counted from 0, while the table shows them one higher. A program
// without a record reports a count of -1, which skips the loop and gives an empty list.
QList<int> scenes(ProgramEditorFixture& f, int p)
{
    QList<int> out;
    for (int i = 0; i < f.c->programList.stepCount(p); ++i)
        out << f.c->programList.scene(p, i);
    return out;
}

// Replaces the selection with whole rows. Going through the selection model leaves the current
// index where it was, which matters because copy and delete are tested on the selection, while
// insert, paste and numbering are tested on the current row.
void selectRows(aprogram_conf_widget* t, const QList<int>& rows)
{
    t->clearSelection();
    for (const int r : rows)
        t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// NoUpdate moves the current row without touching the selection, so rows picked by selectRows stay
// selected.
void setCurrentRow(aprogram_conf_widget* t, int row)
{
    t->selectionModel()->setCurrentIndex(t->model()->index(row, 0), QItemSelectionModel::NoUpdate);
}

// One cell edit through the delegate, as the view runs it.
struct CellEdit
{
    aprogram_conf_widget* table;
    // A plain index, not a persistent one: it is good only while no rows are inserted or removed
    // during the life of this object.
    QModelIndex index;
    QWidget* editor = nullptr;
    CellEdit(aprogram_conf_widget* t, int row, int column)
        : table(t)
        , index(t->model()->index(row, column))
    {
        // The editor becomes a child of the viewport, as in a real view. It stays null when the
        // delegate refuses to edit the cell, and then there is no data to load.
        editor = t->delegate->createEditor(t->viewport(), QStyleOptionViewItem(), index);
        if (editor)
            t->delegate->setEditorData(editor, index);
    }
    // The editor has to go before the table that parents it, or it would be deleted twice.
    // Declaring a CellEdit after the fixture ensures that order, and deleting a null editor does
    // nothing.
    ~CellEdit() { delete editor; }
    // Needs a non-null editor. It calls the delegate directly, so the write to the model is
    // complete when this returns and no event loop is needed.
    void commit() { table->delegate->setModelData(editor, table->model(), index); }
};

} // namespace

// Each test slot builds its own ProgramEditorFixture, so no program, clipboard or queued answer
// passes from one test to the next. Qt Test pairs a slot with its _data function by name and runs
// the slot once for each row. Most slots act through the page or the delegate and then compare the
// stored model, the shown cells and the step count box.
class TestProgramSteps : public QObject
{
    Q_OBJECT
private slots:
    void render();
    void fadeDownFollowsRecurrences_data();
    void fadeDownFollowsRecurrences();
    void ruleFixing_data();
    void ruleFixing();
    void copyAndPaste_data();
    void copyAndPaste();
    void insertAtTheLimit_data();
    void insertAtTheLimit();
    void pasteAtTheLimit_data();
    void pasteAtTheLimit();
    void insertWithoutRecord();
    void deleteSteps_data();
    void deleteSteps();
    void fillStopsAtTheLastScene();
    void keys();
    void boundaryMove();
    void boundaryMoveOnTheLastRow();
    void boundaryMoveKeepsDurationsStorable();
    void programTimeEditorAcrossMidnight();
    void sceneAndEventEditors();
    void timeEditors();
    void editorsFollowTheKeyboard();
};

// Times, "undetermined" from an infinite step on, days before the time of
// day and the event numbers.
void TestProgramSteps::render()
{
    ProgramEditorFixture f;
    // The running time adds fade-up and duration: 1.0 + 2.0 = 3.0, then + 5.0 = 8.0, then + 0.5 +
    // 1.0 = 9.5. The infinite fourth step leaves its own end and that of the fifth step
    // undetermined.
    timedProgram(f, 0, { { 10, 20 }, { 0, 50 }, { 5, 10 }, { 0, -1 }, { 10, 10 } });
    // An event is shown as its stored value minus 1023, so 1024 appears as 1 and 2047 as 1024, the
    // two ends of the range tried here.
    f.c->programList.setEvent(0, 0, 1024);
    f.c->programList.setEvent(0, 1, 2047);
    f.c->programList.setScene(0, 2, 3071);
    QList<QPair<int, int>> long25;
    for (int i = 0; i < 15; ++i)
        long25 << qMakePair(0, 60000); // 15 x 1 h 40 min
    // Fourteen steps of 6000 s end at 84000 s, which is 23:20:00, and the fifteenth ends at 90000
    // s, one day and one hour.
    timedProgram(f, 1, long25);
    f.build();
    // Six cells a row: scene, fade-up, duration, fade-down, program time and event. Only the last
    // step can show a fade-down time; the others show a dash.
    const QStringList expected0 { "   1", "00:00:01.0", "00:00:02.0", " - ", "00:00:03.0", "1", //
        "   2", "00:00:00.0", "00:00:05.0", " - ", "00:00:08.0", "1024", //
        "   3072", "00:00:00.5", "00:00:01.0", " - ", "00:00:09.5", "not set", //
        "   4", "00:00:00.0", "  infinite", " - ", "undetermined", "not set", //
        "   5", "00:00:01.0", "00:00:01.0", "00:00:00.0", "undetermined", "not set" };
    QStringList shown;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            shown << f.cell(r, c);
    QCOMPARE(shown, expected0);
    // The user role carries the program time as a QTime beside the text, and an invalid QTime
    // stands for an undetermined one.
    QCOMPARE(f.steps()->model()->index(2, 4).data(Qt::UserRole).toTime(), QTime(0, 0, 9, 500));
    QVERIFY(!f.steps()->model()->index(3, 4).data(Qt::UserRole).toTime().isValid());

    f.choose(1);
    QCOMPARE(f.cell(13, 4), QStringLiteral("23:20:00.0"));
    QCOMPARE(f.cell(14, 4), QStringLiteral("1+01:00:00.0"));
    // The QTime holds the time of day alone; the day count exists only in the cell text.
    QCOMPARE(f.steps()->model()->index(14, 4).data(Qt::UserRole).toTime(), QTime(1, 0));
}

void TestProgramSteps::fadeDownFollowsRecurrences_data()
{
    QTest::addColumn<int>("recurrences");
    QTest::addColumn<int>("storedFall"); // tenths
    QTest::addColumn<QString>("fallText");
    QTest::addColumn<QString>("programTime");
    QTest::addColumn<int>("fallAfter");
    // With 0 recurrences the program repeats without end, so the stored 3.0 s fade-down is kept
    // but neither shown nor counted: 1.0 + 1.0 = 2.0.
    QTest::newRow("endless") << 0 << 30 << " - "
                             << "00:00:02.0" << 30;
    // A finite program counts the fade-down of its last step: 1.0 + 1.0 + 3.0 = 5.0.
    QTest::newRow("once") << 1 << 30 << "00:00:03.0"
                          << "00:00:05.0" << 30;
    // 65534 tenths is one more than the longest fade-down the editor accepts, 65533, so the value
    // is set to zero in the model as well as in the table.
    QTest::newRow("too long, reset") << 2 << 65534 << "00:00:00.0"
                                     << "00:00:02.0" << 0;
}

void TestProgramSteps::fadeDownFollowsRecurrences()
{
    QFETCH(int, recurrences);
    QFETCH(int, storedFall);
    QFETCH(QString, fallText);
    QFETCH(QString, programTime);
    QFETCH(int, fallAfter);
    ProgramEditorFixture f;
    timedProgram(f, 3, { { 0, 10 }, { 0, 10 } });
    // A fade-down on a step that is not the last must stay out of both the cell and the sum; if it
    // were counted, the program time would be 9 seconds longer.
    f.c->programList.setFallTime(3, 0, QTime(0, 0, 9));
    f.c->programList.setFallTime(3, 1, tenthsToTime(unsigned(storedFall)));
    f.c->programList.setRecurrences(3, recurrences);
    f.build();
    f.choose(3);
    QCOMPARE(f.cell(0, 3), QStringLiteral(" - "));
    QCOMPARE(f.cell(1, 3), fallText);
    QCOMPARE(f.cell(1, 4), programTime);
    QCOMPARE(timeToTenths(f.c->programList.fallTime(3, 1)), fallAfter);
}

void TestProgramSteps::ruleFixing_data()
{
    // The answer is the index of the button pressed. Two steps are broken, so answering each one
    // takes two boxes, while button 1 settles the rest after the first box.
    QTest::addColumn<int>("firstAnswer");
    QTest::addColumn<int>("boxes");
    QTest::newRow("O.K. to each") << 0 << 2;
    QTest::newRow("Fix all steps") << 1 << 1;
}

// No step may pass in no time: each broken step is reported and given one second.
void TestProgramSteps::ruleFixing()
{
    QFETCH(int, firstAnswer);
    QFETCH(int, boxes);
    ProgramEditorFixture f;
    // Steps 0 and 2 have neither fade-up nor duration. Once each is given 10 tenths, the three
    // steps last 1.0 s each and the program ends at 3.0 s.
    timedProgram(f, 2, { { 0, 0 }, { 0, 10 }, { 0, 0 } });
    f.build();
    f.link.prompts.answers << firstAnswer;
    f.choose(2);
    QCOMPARE(f.link.prompts.count("warning"), boxes);
    QCOMPARE(f.link.prompts.titles().first(), QStringLiteral("Rule broken!"));
    QCOMPARE(f.link.prompts.texts().first(), QStringLiteral("Both times cannot equal 0!\nDuration will be fixed."));
    QCOMPARE(f.link.prompts.shown.first().buttons, (QStringList { "O.K.", "Fix all steps" }));
    QCOMPARE(tenthsOf(f, 2, 0), 10);
    QCOMPARE(tenthsOf(f, 2, 2), 10);
    QCOMPARE(f.cell(0, 2), QStringLiteral("00:00:01.0"));
    QCOMPARE(f.cell(2, 4), QStringLiteral("00:00:03.0"));
    // Fixed for good: the next refresh has nothing to say.
    f.link.prompts.clear();
    // A repair made only in the cells would be lost here, and the warning would come up again.
    f.steps()->refresh();
    QCOMPARE(f.link.prompts.shown.size(), 0);
}

void TestProgramSteps::copyAndPaste_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("head"); // scenes of rows 9..14 afterwards
    // Inserting at row 10 puts the copies of 2 and 5 side by side at rows 10 and 11 and pushes old
    // step 10 to row 12, so 20 steps become 22.
    QTest::newRow("insert") << false << 22 << QList<int> { 9, 2, 5, 10, 11, 12 };
    // Replacing writes to row 10 and, after the gap of two, to row 13. Rows 11 and 12 between them
    // stay as they were, and so does the count.
    QTest::newRow("replace") << true << 20 << QList<int> { 9, 2, 11, 12, 5, 14 };
}

// Rows 2 and 5 copied keep their gap in replace mode; neither mode copies
// the event, and a pasted step has no fade-down.
void TestProgramSteps::copyAndPaste()
{
    QFETCH(bool, replace);
    QFETCH(int, count);
    QFETCH(QList<int>, head);
    ProgramEditorFixture f;
    f.program(1, 20);
    f.c->programList.setEvent(1, 2, 1030);
    f.c->programList.setFallTime(1, 5, QTime(0, 0, 4));
    // This event sits on the row that replace mode overwrites, to show that the target step keeps
    // its own event when its other data is replaced.
    f.c->programList.setEvent(1, 13, 1100);
    auto* ed = f.build();
    f.choose(1);
    selectRows(f.steps(), { 2, 5 });
    ed->copyStepButton->click();
    QCOMPARE(f.steps()->stepClipboard.size(), 2);
    // The gap counts the unselected rows between a copied step and the one copied before it: 5 - 2
    // - 1 = 2.
    QCOMPARE(f.steps()->stepClipboard[1].gap, 2);
    ed->replaceBox->setChecked(replace);
    setCurrentRow(f.steps(), 10);
    ed->pasteStepButton->click();
    QCOMPARE(f.c->programList.stepCount(1), count);
    QCOMPARE(scenes(f, 1).mid(9, 6), head);
    QCOMPARE(f.steps()->model()->rowCount(), count);
    QCOMPARE(ed->stepCountBox->value(), count);
    // Row of the second copy: 10 + 1 when inserted, 10 + 1 + 2 when the gap is kept.
    const int second = replace ? 13 : 11;
    // 0xFFFF is the stored form of an event that is not set.
    QCOMPARE(f.c->programList.event(1, 10), 0xFFFF);
    QCOMPARE(f.c->programList.event(1, second), replace ? 1100 : 0xFFFF);
    QCOMPARE(f.c->programList.fallTime(1, second), QTime(0, 0));
    QCOMPARE(f.c->programList.event(1, 2), 1030);
}

void TestProgramSteps::insertAtTheLimit_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("scene5"); // scene of step 5 afterwards
    QTest::addColumn<int>("last"); // scene of step 998 afterwards
    // Scenes start out equal to the step index, so 5 and 998 mean that nothing moved.
    QTest::newRow("No") << 0 << 5 << 998;
    // The new step has scene 0 and takes row 5. Everything from there shifts down by one, so old
    // step 997 ends up last and old step 998 is gone.
    QTest::newRow("Yes!") << 1 << 0 << 997;
}

void TestProgramSteps::insertAtTheLimit()
{
    QFETCH(int, answer);
    QFETCH(int, scene5);
    QFETCH(int, last);
    ProgramEditorFixture f;
    f.program(0, 999);
    auto* ed = f.build();
    setCurrentRow(f.steps(), 5);
    f.link.prompts.answers << answer;
    ed->insertStepButton->click();
    QCOMPARE(f.link.prompts.texts(),
        QStringList { "This action will remove last step from program.\n\tReally want to do so?" });
    QCOMPARE(f.c->programList.stepCount(0), 999);
    QCOMPARE(f.c->programList.scene(0, 5), scene5);
    QCOMPARE(f.c->programList.scene(0, 998), last);
    QCOMPARE(f.steps()->model()->rowCount(), 999);
}

void TestProgramSteps::pasteAtTheLimit_data()
{
    QTest::addColumn<bool>("replace");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question"); // empty: none asked
    QTest::addColumn<QList<int>>("tail"); // scenes of steps 994..998 afterwards
    // Three copies inserted into a full program push out three old steps, and all the copies find
    // room.
    const QString insertText = "A program holds at most 999 steps: this paste removes 3 step(s) from the end of the "
                               "program\nand leaves out 0 of the copied steps.\n\tReally want to do so?";
    // Starting at row 998, the first copy overwrites the last step and the other two would fall
    // beyond the limit, so they are left out and nothing old is pushed off the end.
    const QString replaceText = "A program holds at most 999 steps: this paste removes 0 step(s) from the end of the "
                                "program\nand leaves out 2 of the copied steps.\n\tReally want to do so?";
    QTest::newRow("insert, No") << false << 5 << 0 << insertText << QList<int> { 994, 995, 996, 997, 998 };
    QTest::newRow("insert, Yes!") << false << 5 << 1 << insertText << QList<int> { 991, 992, 993, 994, 995 };
    QTest::newRow("replace past the end, Yes!")
        << true << 998 << 1 << replaceText << QList<int> { 994, 995, 996, 997, 3000 };
    // Rows 990 to 992 are overwritten within the program, so nothing is lost, no question appears
    // and the queued answer is not used.
    QTest::newRow("replace inside") << true << 990 << 0 << QString() << QList<int> { 994, 995, 996, 997, 998 };
}

// A paste never loses steps without asking and never leaves the rows
// disagreeing with the model.
void TestProgramSteps::pasteAtTheLimit()
{
    QFETCH(bool, replace);
    QFETCH(int, row);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QList<int>, tail);
    ProgramEditorFixture f;
    f.program(0, 999);
    // The scenes here start at 3000, so a pasted step can be told from the steps of program 0,
    // numbered 0 to 998.
    f.program(1, 3, 3000);
    auto* ed = f.build();
    f.choose(1);
    selectRows(f.steps(), { 0, 1, 2 });
    ed->copyStepButton->click();
    // The clipboard has to survive the change of program, since the copies come from program 1 and
    // go into program 0.
    f.choose(0);
    ed->replaceBox->setChecked(replace);
    setCurrentRow(f.steps(), row);
    f.link.prompts.answers << answer;
    ed->pasteStepButton->click();
    QCOMPARE(f.link.prompts.texts(), question.isEmpty() ? QStringList() : QStringList { question });
    QCOMPARE(f.c->programList.stepCount(0), 999);
    // The steps actually held must match the reported count; a paste that let the two drift apart
    // would pass the check above and fail here.
    QCOMPARE(f.c->programList.find(0)->heldCount(), 999);
    QCOMPARE(scenes(f, 0).mid(994), tail);
    QCOMPARE(f.steps()->model()->rowCount(), 999);
    QCOMPARE(ed->stepCountBox->value(), 999);
}

// A program the page showed with 0 steps may have no record yet: insert
// makes one and never reports a count of -1.
void TestProgramSteps::insertWithoutRecord()
{
    ProgramEditorFixture f;
    auto* ed = f.build();
    // A count of -1 means that the program has no record, which is different from a record with 0
    // steps.
    QCOMPARE(f.c->programList.stepCount(0), -1);
    // The spy is attached before the click so that it catches every count sent; a passing -1 ahead
    // of the final 1 would raise the number of signals to two.
    QSignalSpy counts(f.steps(), &aprogram_conf_widget::changeStepNumber);
    ed->insertStepButton->click();
    QCOMPARE(f.c->programList.stepCount(0), 1);
    QCOMPARE(counts.count(), 1);
    QCOMPARE(counts.first().first().toInt(), 1);
    QCOMPARE(ed->stepCountBox->value(), 1);
    QCOMPARE(f.steps()->model()->rowCount(), 1);
}

void TestProgramSteps::deleteSteps_data()
{
    // Answers are button indexes: 0 for No, 1 for Yes! and 2 for All, which deletes the step in
    // question and the remaining selected ones without asking again.
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QList<int>>("left");
    QTest::newRow("Yes!, then All") << QList<int> { 1, 2 } << 2 << QList<int> { 0, 2, 5 };
    // Three selected steps give three questions, and only the middle one, step 3, is deleted.
    QTest::newRow("No, Yes!, No") << QList<int> { 0, 1, 0 } << 3 << QList<int> { 0, 1, 2, 4, 5 };
    QTest::newRow("All at once") << QList<int> { 2 } << 1 << QList<int> { 0, 2, 5 };
}

void TestProgramSteps::deleteSteps()
{
    QFETCH(QList<int>, answers);
    QFETCH(int, boxes);
    QFETCH(QList<int>, left);
    ProgramEditorFixture f;
    f.program(0, 6);
    auto* ed = f.build();
    selectRows(f.steps(), { 1, 3, 4 });
    for (const int a : answers)
        f.link.prompts.answers << a;
    ed->deleteStepButton->click();
    QCOMPARE(f.link.prompts.shown.size(), boxes);
    QCOMPARE(f.link.prompts.shown.first().buttons, (QStringList { "No", "Yes!", "All" }));
    QCOMPARE(scenes(f, 0), left);
    QCOMPARE(f.steps()->model()->rowCount(), left.size());
    QCOMPARE(ed->stepCountBox->value(), left.size());
}

void TestProgramSteps::fillStopsAtTheLastScene()
{
    ProgramEditorFixture f;
    f.program(0, 6);
    // Numbering continues from the scene of the current row: 3069, 3070, 3071. That is the highest
    // stored scene, so steps 4 and 5 keep their old values.
    f.c->programList.setScene(0, 1, 3069);
    auto* ed = f.build();
    setCurrentRow(f.steps(), 1);
    ed->fillStepsButton->click();
    QCOMPARE(scenes(f, 0), (QList<int> { 0, 3069, 3070, 3071, 4, 5 }));
    QCOMPARE(f.cell(3, 0), QStringLiteral("   3072"));
    // Without a current row nothing is numbered.
    f.steps()->setCurrentIndex(QModelIndex());
    // If numbering ran from step 4 it would give step 5 the scene 8, so the unchanged 5 proves
    // that nothing was written.
    f.c->programList.setScene(0, 4, 7);
    ed->fillStepsButton->click();
    QCOMPARE(f.c->programList.scene(0, 5), 5);
}

void TestProgramSteps::keys()
{
    ProgramEditorFixture f;
    f.program(0, 4);
    f.build();
    aprogram_conf_widget* t = f.steps();
    // The selection says what is copied and the current row says where it goes: step 3 is pasted
    // in front of step 0.
    selectRows(t, { 3 });
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    setCurrentRow(t, 0);
    QTest::keyClick(t, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(scenes(f, 0), (QList<int> { 3, 0, 1, 2, 3 }));
    setCurrentRow(t, 0);
    QTest::keyClick(t, Qt::Key_Insert);
    QCOMPARE(f.c->programList.stepCount(0), 6);
    // Rows 0 and 1 are the step just inserted and the one pasted before it, so deleting both
    // brings back the original four scenes.
    selectRows(t, { 0, 1 });
    f.link.prompts.answers << 2;
    QTest::keyClick(t, Qt::Key_Delete);
    QCOMPARE(scenes(f, 0), (QList<int> { 0, 1, 2, 3 }));
    // Ctrl+Shift+C is no copy.
    t->stepClipboard.clear();
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(t->stepClipboard.isEmpty());
}

// The program time of step 2 moves the boundary to step 3 only.
void TestProgramSteps::boundaryMove()
{
    ProgramEditorFixture f;
    // The steps end at 40, 60, 90 and 100 s. The end of the second can move between its own start
    // at 40 s and the end of the third at 90 s.
    timedProgram(f, 0, { { 0, 400 }, { 0, 200 }, { 0, 300 }, { 0, 100 } });
    f.build();
    QCOMPARE(f.cell(1, 4), QStringLiteral("00:01:00.0"));
    CellEdit e(f.steps(), 1, aprogram_conf_widget::colProgramTime);
    auto* edit = qobject_cast<MyTimeEdit*>(e.editor);
    QVERIFY(edit);
    QCOMPARE(edit->minimumTime(), QTime(0, 0, 40));
    QCOMPARE(edit->maximumTime(), QTime(0, 1, 30));
    QCOMPARE(edit->time(), QTime(0, 1));
    edit->setTime(QTime(0, 1, 10));
    e.commit();
    // Moving the boundary from 60 to 70 s lengthens this step from 20 to 30 s and shortens the
    // next from 30 to 20 s, so the later program times stay put.
    QCOMPARE(tenthsOf(f, 0, 1), 300);
    QCOMPARE(tenthsOf(f, 0, 2), 200);
    QCOMPARE(f.cell(1, 4), QStringLiteral("00:01:10.0"));
    QCOMPARE(f.cell(2, 4), QStringLiteral("00:01:30.0"));
}

void TestProgramSteps::boundaryMoveOnTheLastRow()
{
    ProgramEditorFixture f;
    timedProgram(f, 0, { { 0, 400 }, { 0, 200 } });
    f.build();
    CellEdit e(f.steps(), 1, aprogram_conf_widget::colProgramTime);
    auto* edit = qobject_cast<MyTimeEdit*>(e.editor);
    QVERIFY(edit);
    QCOMPARE(edit->minimumTime(), QTime(0, 0, 40));
    // The end of the day, unless the longest storable duration comes first.
    QCOMPARE(edit->maximumTime(), QTime(0, 1).addMSecs(6553400 - 20000));
    // No following step gives way here, so the program simply gets longer: 85 s minus the start at
    // 40 s gives 450 tenths.
    edit->setTime(QTime(0, 1, 25));
    e.commit();
    QCOMPARE(tenthsOf(f, 0, 0), 400);
    QCOMPARE(tenthsOf(f, 0, 1), 450);
}

// A duration above 65534 tenths would be stored as infinite or wrapped:
// the boundary stops where either step reaches the longest storable time.
void TestProgramSteps::boundaryMoveKeepsDurationsStorable()
{
    ProgramEditorFixture f;
    // Each step lasts 60000 tenths, or 1 h 40 min, which leaves 65534 - 60000 = 5534 tenths of
    // room to grow. That is the 553400 ms by which the boundary can move either way.
    timedProgram(f, 0, { { 0, 60000 }, { 0, 60000 }, { 0, 60000 } });
    f.build();
    const QTime end = f.steps()->model()->index(0, 4).data(Qt::UserRole).toTime();
    QCOMPARE(end, QTime(1, 40));
    {
        CellEdit e(f.steps(), 0, aprogram_conf_widget::colProgramTime);
        auto* edit = qobject_cast<MyTimeEdit*>(e.editor);
        QCOMPARE(edit->maximumTime(), end.addMSecs(553400));
        QCOMPARE(edit->minimumTime(), end.addMSecs(-553400));
        // Three o'clock lies beyond the maximum, so the time edit holds it at the limit and the
        // step ends up at exactly 65534 tenths.
        edit->setTime(QTime(3, 0));
        e.commit();
    }
    QCOMPARE(tenthsOf(f, 0, 0), 65534);
    QCOMPARE(tenthsOf(f, 0, 1), 60000 - 5534);
    // The next step grows no further than the longest time either.
    {
        CellEdit e(f.steps(), 1, aprogram_conf_widget::colProgramTime);
        auto* edit = qobject_cast<MyTimeEdit*>(e.editor);
        // The lowest boundary shortens this step by the 5534 tenths that the next one can still
        // take, well before this step would reach zero.
        edit->setTime(edit->minimumTime());
        e.commit();
    }
    QCOMPARE(tenthsOf(f, 0, 2), 65534);
    QCOMPARE(tenthsOf(f, 0, 1), 60000 - 5534 - 5534);
    QCOMPARE(f.c->programList.packPrograms(f.c->confData), 0);
    // Checks the 16-bit value in the packed data too, since a duration that looks right in the
    // model could still be altered on packing.
    QCOMPARE(get16(f.c->confData, img::stepRec(0) + img::stepLast), u16(65534));
}

// An undetermined program time has no editor; past midnight the bounds stay
// inside the day rather than crossing.
void TestProgramSteps::programTimeEditorAcrossMidnight()
{
    ProgramEditorFixture f;
    QList<QPair<int, int>> steps;
    // Fourteen steps end at 863996 tenths, or 23:59:59.6. The next 20 s carry the end of step 14
    // over midnight to 00:00:19.6 on the second day.
    for (int i = 0; i < 14; ++i)
        steps << qMakePair(0, 61714); // 14 x 61714 = 864000 - 4
    steps << qMakePair(0, 200) << qMakePair(0, 300) << qMakePair(0, -1) << qMakePair(0, 100);
    timedProgram(f, 0, steps);
    f.build();
    QCOMPARE(f.cell(14, 4), QStringLiteral("1+00:00:19.6"));
    {
        CellEdit e(f.steps(), 14, aprogram_conf_widget::colProgramTime);
        auto* edit = qobject_cast<MyTimeEdit*>(e.editor);
        QVERIFY(edit);
        QVERIFY(edit->minimumTime() < edit->maximumTime());
        // The step starts at 23:59:59.6 on the day before. Used as a bare time of day, that start
        // would lie above the maximum, so the lower bound becomes midnight.
        QCOMPARE(edit->minimumTime(), QTime(0, 0));
        // Ten seconds later than before: step 14 grows from 200 to 300 tenths and step 15 shrinks
        // from 300 to 200.
        edit->setTime(QTime(0, 0, 29, 600));
        e.commit();
    }
    QCOMPARE(tenthsOf(f, 0, 14), 300);
    QCOMPARE(tenthsOf(f, 0, 15), 200);
    // Row 17 follows the infinite step 16, so its program time is undetermined and CellEdit is
    // left with a null editor.
    CellEdit none(f.steps(), 17, aprogram_conf_widget::colProgramTime);
    QVERIFY(!none.editor);
}

void TestProgramSteps::sceneAndEventEditors()
{
    ProgramEditorFixture f;
    f.program(0, 2);
    // Descriptions are indexed from 0 like the stored scenes, so entry 11 belongs to the scene
    // shown as 12.
    f.c->sceneDesc[11] = QStringLiteral("Twelve");
    auto* ed = f.build();
    QSignalSpy desc(f.steps()->delegate, &aprogram_conf_delegate::changeDesc);
    {
        CellEdit e(f.steps(), 1, aprogram_conf_widget::colScene);
        auto* box = qobject_cast<QSpinBox*>(e.editor);
        QCOMPARE(box->value(), 2);
        QCOMPARE(box->maximum(), 3072);
        box->setValue(12);
        e.commit();
    }
    QCOMPARE(f.c->programList.scene(0, 1), 11);
    // The signal carries the number as shown, one above the stored scene. Only the last emission
    // is checked, so earlier ones do no harm.
    QCOMPARE(desc.last().first().toInt(), 12);
    QCOMPARE(ed->sceneDescEdit->text(), QStringLiteral("Twelve"));
    QCOMPARE(f.cell(1, 0), QStringLiteral("   12"));

    // The editor adds 1023 on the way to the model, so 5 becomes 1028 and 1024 becomes 2047. Zero
    // is a special case stored as 0xFFFF, not as 1023.
    for (const auto& [value, code, text] :
        { std::tuple<int, int, QString> { 5, 1028, "5" }, std::tuple<int, int, QString> { 1024, 2047, "1024" },
            std::tuple<int, int, QString> { 0, 0xFFFF, "not set" } }) {
        CellEdit e(f.steps(), 0, aprogram_conf_widget::colEvent);
        auto* box = qobject_cast<QSpinBox*>(e.editor);
        box->setValue(value);
        QCOMPARE(box->text(), value ? QString::number(value) : QStringLiteral("not set"));
        e.commit();
        QCOMPARE(f.c->programList.event(0, 0), code);
        QCOMPARE(f.cell(0, 5), text);
        // Opening a second editor checks the way back, from the stored code to the number in the
        // box.
        CellEdit again(f.steps(), 0, aprogram_conf_widget::colEvent);
        QCOMPARE(qobject_cast<QSpinBox*>(again.editor)->value(), value);
    }
}

void TestProgramSteps::timeEditors()
{
    ProgramEditorFixture f;
    timedProgram(f, 0, { { 0, 10 }, { 0, 20 } });
    f.c->programList.setRecurrences(0, 0);
    auto* ed = f.build();
    {
        CellEdit e(f.steps(), 1, aprogram_conf_widget::colFall);
        // In an endless program the last step has no fade-down to edit, so the delegate supplies a
        // label with the dash in place of a time edit.
        QVERIFY(qobject_cast<QLabel*>(e.editor));
        QCOMPARE(qobject_cast<QLabel*>(e.editor)->text(), QStringLiteral(" - "));
    }
    ed->recurrencesBox->setValue(1);
    {
        CellEdit e(f.steps(), 1, aprogram_conf_widget::colFall);
        auto* edit = qobject_cast<MyTimeEdit*>(e.editor);
        QVERIFY(edit);
        // 1:49:13.3 is 65533 tenths, two below the fade-up limit of 65535 checked further down.
        QCOMPARE(edit->maximumTime(), QTime(1, 49, 13, 300));
        edit->setTime(QTime(0, 0, 4));
        e.commit();
        QCOMPARE(f.c->programList.fallTime(0, 1), QTime(0, 0, 4));
        // 1.0 + 2.0 + 4.0 = 7.0: the new fade-down now counts towards the end of the program.
        QCOMPARE(f.cell(1, 4), QStringLiteral("00:00:07.0"));
    }
    {
        // Even with one recurrence, a step that is not the last offers only the label.
        CellEdit e(f.steps(), 0, aprogram_conf_widget::colFall);
        QVERIFY(qobject_cast<QLabel*>(e.editor));
    }
    {
        CellEdit e(f.steps(), 0, aprogram_conf_widget::colRise);
        auto* edit = qobject_cast<MyTimeEdit*>(e.editor);
        QCOMPARE(edit->maximumTime(), QTime(1, 49, 13, 500));
        edit->setTime(QTime(0, 0, 2, 500));
        e.commit();
        QCOMPARE(f.c->programList.riseTime(0, 0), QTime(0, 0, 2, 500));
    }
    {
        // Infinite keeps the stored duration; unchecked writes the time and clears the mark.
        CellEdit e(f.steps(), 1, aprogram_conf_widget::colLast);
        auto* edit = qobject_cast<infTime_class*>(e.editor);
        QCOMPARE(edit->timeEdit->time(), QTime(0, 0, 2));
        edit->infiniteBox->setChecked(true);
        e.commit();
        QVERIFY(f.c->programList.isInfinite(0, 1));
        QCOMPARE(f.c->programList.lastTime(0, 1), QTime(0, 0, 2));
        QCOMPARE(f.cell(1, 2), QStringLiteral("  infinite"));
    }
    {
        // A fresh editor must show the mark from the model; otherwise committing it unchanged
        // would silently clear the infinite setting.
        CellEdit e(f.steps(), 1, aprogram_conf_widget::colLast);
        auto* edit = qobject_cast<infTime_class*>(e.editor);
        QVERIFY(edit->infiniteBox->isChecked());
        edit->infiniteBox->setChecked(false);
        edit->timeEdit->setTime(QTime(0, 0, 6));
        e.commit();
        QVERIFY(!f.c->programList.isInfinite(0, 1));
        QCOMPARE(f.c->programList.lastTime(0, 1), QTime(0, 0, 6));
    }
}

// The editors as a person reaches them on the shown page: digits typed into
// a Duration editor the moment it opens go into its time; the "Prog. Time"
// editor shows its tenths; a Duration editor left open while another program
// is chosen commits into its own program's step; on the Copying tab the
// description box takes no typing it would drop.
void TestProgramSteps::editorsFollowTheKeyboard()
{
    ProgramEditorFixture f;
    timedProgram(f, 0, { { 0, 10 }, { 0, 20 } });
    timedProgram(f, 1, { { 0, 30 }, { 0, 40 } });
    auto* ed = f.build();
    // Focus, cell positions and mouse clicks depend on a window that is really on screen, so the
    // test waits until it is exposed.
    f.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.page));
    aprogram_conf_widget* t = f.steps();
    // Opens a cell as a user would, with a click and then a double click at its centre, and
    // returns the editor the delegate currently holds.
    auto openCell = [t](int row, int column) {
        const QPoint at = t->visualRect(t->model()->index(row, column)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, at);
        return t->delegate->openEditor.widget();
    };

    auto* duration = qobject_cast<infTime_class*>(openCell(0, aprogram_conf_widget::colLast));
    QVERIFY(duration);
    // Focus has to reach the time field inside the combined editor; if it stayed on the outer
    // widget, the first digits typed could be lost.
    QVERIFY(duration->timeEdit->hasFocus());
    // Keys go to whichever widget has the focus, not straight to the time field, so wrong focus
    // handling makes the test fail. The six digits fill hours, minutes and seconds.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000007"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Polled, because the commit after Return may arrive only once the event loop runs.
    QTRY_COMPARE(f.c->programList.lastTime(0, 0), QTime(0, 0, 7));

    QWidget* programTime = openCell(0, aprogram_conf_widget::colProgramTime);
    QVERIFY(qobject_cast<MyTimeEdit*>(programTime));
    // The editor must be at least as wide as its size hint, or the tenths at the end would be cut
    // off.
    QVERIFY(programTime->width() >= programTime->sizeHint().width());
    // Escape closes the editor without a commit, so the next cell opens from a clean state.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    duration = qobject_cast<infTime_class*>(openCell(1, aprogram_conf_widget::colLast));
    QVERIFY(duration);
    // No Return follows, so the edit is still pending when the other program is chosen.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000009"));
    QTableWidget* programs = ed->programTable;
    QTest::mouseClick(
        programs->viewport(), Qt::LeftButton, {}, programs->visualRect(programs->model()->index(1, 0)).center());
    QCOMPARE(ed->currentProgram, 1);
    QCOMPARE(f.c->programList.lastTime(0, 1), QTime(0, 0, 9));
    // Step 1 of the newly chosen program keeps its 4.0 s. A commit made after the switch would
    // have put the 9 s here.
    QCOMPARE(f.c->programList.lastTime(1, 1), QTime(0, 0, 4));
    QVERIFY(!t->delegate->openEditor.widget());

    f.c->programDesc[1] = QStringLiteral("Kept");
    QTabBar* tabs = ed->editorTabs->tabBar();
    // Program 1 is still the current one, so typing accepted on this tab would be aimed at the
    // description set just above.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(aprogram_settings_widget::tabCopying).center());
    QTest::mouseClick(ed->programDescEdit, Qt::LeftButton);
    QVERIFY(!ed->programDescEdit->hasFocus());
    QVERIFY(!ed->programDescEdit->isEnabled() || ed->programDescEdit->focusPolicy() == Qt::NoFocus);
    QCOMPARE(f.c->programDesc[1], QStringLiteral("Kept"));
}

// Creates the QApplication that the widgets need and runs the slots. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestProgramSteps)
#include "tst_program_steps.moc"
