// The program editor page driven offscreen against the real configuration
// object: choosing programs, step counts, recurrences, descriptions, the
// chained event and break fade, the live step against the simulator, the
// undo point, the group tools and the extra entries.

#include "widgets/guarded_spin_box.h"
#include "widgets/inf_time_class.h"
#include "widgets/my_time_edit.h"
#include "editors/programs/aprogram_entry_delegate.h"
#include "link/protocol/controller_protocol.h"
#include "program_editor_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

class TestProgramEditor : public QObject
{
    Q_OBJECT
private slots:
    void programWithoutSteps();
    void choosingAndEditingWritesTheModel();
    void extraEntriesShortenTheList();
    void liveStepSendsItsScene_data();
    void liveStepSendsItsScene();
    void insertRaisesTheCountOnce();
    void descriptions();
    void otherTabsNeverOverwriteTheDescription();
    void typedDescriptionOutlivesAClick_data();
    void typedDescriptionOutlivesAClick();
    void chainCodes_data();
    void chainCodes();
    void chainKindSwitchClamps();
    void delayCorrection_data();
    void delayCorrection();
    void chainCodesNoKindShowsAreCleared_data();
    void chainCodesNoKindShowsAreCleared();
    void breakFade();
    void undoPoint();
    void pageGoesFirst();
    void groupSelection_data();
    void groupSelection();
    void groupSetters();
    void staleTicksAreNotApplied();
    void rangeBoxesKeepTheirOrder();
    void extraEntries();
    void entryEditors();
    void entriesTab();
};

// A program that never had steps shows 0 on a Base row, and showing it
// after a program with steps leaves it with a record of no steps.
void TestProgramEditor::programWithoutSteps()
{
    ProgramEditorFixture f;
    f.program(2, 5);
    auto* ed = f.build();
    f.choose(2);
    QCOMPARE(ed->stepCountBox->value(), 5);
    QCOMPARE(f.c->programList.stepCount(3), -1);
    f.choose(3);
    QCOMPARE(ed->stepCountBox->value(), 0);
    QCOMPARE(f.c->programList.stepCount(3), 0);
    QCOMPARE(f.steps()->model()->rowCount(), 0);
    QCOMPARE(ed->programTable->item(3, 0)->background(), QApplication::palette().base());
    QCOMPARE(ed->programTable->item(2, 0)->background().color(), QColor(230, 255, 230));
    QCOMPARE(ed->programNumberLabel->text(), QStringLiteral("4"));
    // The forced count after a read: every grid cell off, range maxima 1.
    ed->sceneCountChange(-1, true);
    QCOMPARE(ed->shownStepCount, 0);
    QVERIFY(!ed->stepBox(0)->isEnabled());
    QCOMPARE(ed->rangeToBox->maximum(), 1);
}

void TestProgramEditor::choosingAndEditingWritesTheModel()
{
    ProgramEditorFixture f;
    auto* ed = f.build();
    f.choose(6);
    ed->stepCountBox->setValue(4);
    QCOMPARE(f.c->programList.stepCount(6), 4);
    QCOMPARE(f.steps()->model()->rowCount(), 4);
    QCOMPARE(ed->shownStepCount, 4);
    QVERIFY(ed->stepBox(3)->isEnabled());
    QVERIFY(!ed->stepBox(4)->isEnabled());
    ed->recurrencesBox->setValue(0);
    QCOMPARE(f.c->programList.recurrences(6), 0);
    QCOMPARE(ed->recurrencesBox->text(), QStringLiteral("infinite"));
    ed->recurrencesBox->setValue(7);
    QCOMPARE(f.c->programList.recurrences(6), 7);
    ed->refresh();
    QCOMPARE(ed->programTable->item(6, 0)->background().color(), QColor(230, 255, 230));
    // Lowering the count keeps the steps beyond for a later raise.
    ed->stepCountBox->setValue(2);
    QCOMPARE(f.c->programList.stepCount(6), 2);
    QCOMPARE(f.c->programList.find(6)->heldCount(), 4);
    // Back to another program and again: the model, not the boxes, decides.
    f.choose(0);
    QCOMPARE(ed->stepCountBox->value(), 0);
    f.choose(6);
    QCOMPARE(ed->stepCountBox->value(), 2);
    QCOMPARE(ed->recurrencesBox->value(), 7);
}

// Three extra entries take the top three programs out of the list; the
// entries table marks what cannot be played.
void TestProgramEditor::extraEntriesShortenTheList()
{
    ProgramEditorFixture f;
    f.program(0, 1);
    f.program(1, 4);
    f.c->extraEntries << new extra_entry(0, 1, 511) << new extra_entry(1, 0, 510) << new extra_entry(1, 2, 509)
                      << new extra_entry(0xFFFF, 0xFFFF, 508);
    auto* ed = f.build();
    QCOMPARE(ed->programTable->rowCount(), 508);
    QCOMPARE(ed->programCount, 508);
    ed->entriesTabEnable(true);
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabEntries);
    const QStringList expected { "Program 1", "Program too short", "---", "Program 2", "Invalid step", "---",
        "Program 2", "Step 3", "510", "Not defined", "---", "---" };
    QStringList shown;
    for (int r = 0; r < ed->entriesModel->rowCount(); ++r)
        for (int col = 0; col < 3; ++col)
            shown << ed->entriesModel->index(r, col).data().toString();
    QCOMPARE(shown, expected);
}

void TestProgramEditor::liveStepSendsItsScene_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("rows"); // made current in turn, -1 clears the current row
    QTest::addColumn<QList<int>>("scenes"); // scenes the controller was sent, in order
    QTest::newRow("live, three rows") << int(umLive) << QList<int> { 0, 2, 1 } << QList<int> { 40, 42, 41 };
    QTest::newRow("live, no row") << int(umLive) << QList<int> { -1 } << QList<int> {};
    QTest::newRow("normal") << int(umNormal) << QList<int> { 0, 2 } << QList<int> {};
}

void TestProgramEditor::liveStepSendsItsScene()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, rows);
    QFETCH(QList<int>, scenes);
    ProgramEditorFixture f;
    SimController* sim = f.link.add(serials::a);
    f.program(1, 3, 40);
    for (int s = 40; s < 43; ++s)
        for (int ch = 0; ch < img::channelCount; ++ch)
            f.c->confData[img::sceneLevel(s, ch)] = u8(s + ch);
    f.c->sceneDesc[41] = QStringLiteral("middle");
    auto* ed = f.build();
    f.choose(1);
    f.c->setConnection(true);
    f.c->ch_mode(mode);
    QList<QByteArray> outputs;
    for (const int row : rows) {
        const int before = sim->live().scenesTaken;
        f.steps()->setCurrentIndex(row < 0 ? QModelIndex() : f.steps()->model()->index(row, 0));
        if (sim->live().scenesTaken > before)
            outputs << sim->live().output();
    }
    QList<QByteArray> expected;
    for (const int s : scenes)
        expected << QByteArray(reinterpret_cast<const char*>(f.c->confData + img::sceneLevel(s, 0)), 512);
    QCOMPARE(outputs, expected);
    if (rows.last() == 1)
        QCOMPARE(ed->sceneDescEdit->text(), QStringLiteral("middle"));
    if (rows.last() < 0)
        QVERIFY(ed->sceneDescEdit->text().isEmpty());
}

// The table changes the model; the box only follows.
void TestProgramEditor::insertRaisesTheCountOnce()
{
    ProgramEditorFixture f;
    f.program(4, 3, 10);
    auto* ed = f.build();
    f.choose(4);
    f.steps()->setCurrentIndex(f.steps()->model()->index(1, 0));
    QSignalSpy boxChanges(ed->stepCountBox, &QSpinBox::valueChanged);
    ed->insertStepButton->click();
    QCOMPARE(ed->stepCountBox->value(), 4);
    QCOMPARE(boxChanges.count(), 1);
    QCOMPARE(f.c->programList.stepCount(4), 4);
    QCOMPARE(f.c->programList.scene(4, 1), 0); // the new default step
    QCOMPARE(f.c->programList.scene(4, 2), 11);
    // The box is connected again: it still sets the count.
    ed->stepCountBox->setValue(2);
    QCOMPARE(f.c->programList.stepCount(4), 2);
}

void TestProgramEditor::descriptions()
{
    ProgramEditorFixture f;
    f.c->programDesc[1] = QStringLiteral("Second");
    const QString longText(150, QLatin1Char('x'));
    f.c->programDesc[2] = longText;
    auto* ed = f.build();
    QCOMPARE(ed->programTable->item(0, 0)->text(), QStringLiteral("no description"));
    QCOMPARE(ed->programTable->item(1, 0)->text(), QStringLiteral("Second"));
    QCOMPARE(ed->programTable->item(2, 0)->text(), longText); // refresh writes in full
    ed->relabel();
    const QString cut = ed->programTable->item(2, 0)->text();
    QVERIFY(cut.size() < longText.size());
    QVERIFY(cut.endsWith(QChar(0x2026)));

    f.choose(1);
    QCOMPARE(ed->programDescEdit->text(), QStringLiteral("Second"));
    ed->programDescEdit->setFocus();
    ed->programDescEdit->selectAll();
    QTest::keyClicks(ed->programDescEdit, QStringLiteral("Chase"));
    emit ed->programDescEdit->editingFinished();
    QCOMPARE(f.c->programDesc[1], QStringLiteral("Chase"));
    QCOMPARE(ed->programTable->item(1, 0)->text(), QStringLiteral("Chase"));
    ed->programDescEdit->clear();
    ed->programDescEdit->setModified(true);
    emit ed->programDescEdit->editingFinished();
    QCOMPARE(ed->programTable->item(1, 0)->text(), QStringLiteral("no description"));

    // A description longer than the field is kept while nobody edits it.
    f.choose(2);
    emit ed->programDescEdit->editingFinished();
    QCOMPARE(f.c->programDesc[2], longText);
}

// On "Copying" and on the entries page the field shows another program's
// description; leaving it there must not store that text into the current program.
void TestProgramEditor::otherTabsNeverOverwriteTheDescription()
{
    ProgramEditorFixture f;
    f.c->programDesc[0] = QStringLiteral("Source");
    f.c->programDesc[5] = QStringLiteral("Current");
    f.program(0, 3);
    f.c->extraEntries << new extra_entry(0, 1, 511);
    auto* ed = f.build();
    f.choose(5);
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabCopying);
    QCOMPARE(ed->programDescEdit->text(), QStringLiteral("Source"));
    QVERIFY(ed->programDescEdit->isReadOnly());
    ed->programDescEdit->setModified(true);
    emit ed->programDescEdit->editingFinished();
    QCOMPARE(f.c->programDesc[5], QStringLiteral("Current"));

    ed->entriesTabEnable(true);
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabEntries);
    ed->entriesView->setCurrentIndex(ed->entriesModel->index(0, 0));
    QCOMPARE(ed->programDescEdit->text(), QStringLiteral("Source"));
    ed->programDescEdit->setModified(true);
    emit ed->programDescEdit->editingFinished();
    QCOMPARE(f.c->programDesc[5], QStringLiteral("Current"));

    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabGroupSteps);
    QCOMPARE(ed->programDescEdit->text(), QStringLiteral("Current"));
    QVERIFY(!ed->programDescEdit->isReadOnly());
}

// Text typed into the description and not yet left is stored for the
// program it was typed for before anything shows another text in the field,
// also when a click takes no focus from it (a tab) or nothing is clicked
// at all (a reload by the main window). A field nobody typed into stores
// nothing, not even the first 100 characters of a longer description.
void TestProgramEditor::typedDescriptionOutlivesAClick_data()
{
    QTest::addColumn<int>("startTab");
    QTest::addColumn<QString>("typed"); // empty: the field is only given the focus
    QTest::addColumn<QString>("click"); // "tab" or "row" (of the program list), or "reload"
    QTest::addColumn<int>("target"); // the tab or the program
    QTest::addColumn<QString>("stored"); // description of program 6 afterwards; empty: as it was
    QTest::addColumn<QString>("shown"); // the field afterwards

    const int single = aprogram_settings_widget::tabSingleSteps;
    const int group = aprogram_settings_widget::tabGroupSteps;
    const int copying = aprogram_settings_widget::tabCopying;
    const QString typed = QStringLiteral("Typed");
    QTest::newRow("Single Steps, then Groupped Steps") << single << typed << "tab" << group << typed << typed;
    QTest::newRow("Single Steps, then Copying") << single << typed << "tab" << copying << typed << "Source";
    QTest::newRow("Groupped Steps, then Single Steps") << group << typed << "tab" << single << typed << typed;
    QTest::newRow("Groupped Steps, then Copying") << group << typed << "tab" << copying << typed << "Source";
    QTest::newRow("another program") << single << typed << "row" << 7 << typed << "Eighth";
    QTest::newRow("reload") << group << typed << "reload" << 0 << typed << typed;
    QTest::newRow("untouched, then Copying") << single << QString() << "tab" << copying << QString() << "Source";
    QTest::newRow("untouched, then reload") << single << QString() << "reload" << 0 << QString() << QString();
}

void TestProgramEditor::typedDescriptionOutlivesAClick()
{
    QFETCH(int, startTab);
    QFETCH(QString, typed);
    QFETCH(QString, click);
    QFETCH(int, target);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    ProgramEditorFixture f;
    const QString longText = QString(120, QLatin1Char('x')) + QStringLiteral("end");
    f.c->programDesc[0] = QStringLiteral("Source"); // the first program of the copy range
    f.c->programDesc[5] = longText;
    f.c->programDesc[7] = QStringLiteral("Eighth");
    auto* ed = f.build();
    f.page.show();
    QVERIFY(QTest::qWaitForWindowActive(&f.page));
    f.choose(5);
    ed->editorTabs->setCurrentIndex(startTab);
    ed->programDescEdit->setFocus();
    QVERIFY(ed->programDescEdit->hasFocus());
    if (!typed.isEmpty()) {
        ed->programDescEdit->selectAll();
        QTest::keyClicks(ed->programDescEdit, typed);
    }

    if (click == QLatin1String("tab")) {
        QTabBar* tabs = ed->editorTabs->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(target).center());
        QCOMPARE(ed->editorTabs->currentIndex(), target);
    } else if (click == QLatin1String("row")) {
        QTableWidget* list = ed->programTable;
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(target, 0)).center());
        QCOMPARE(ed->currentProgram, target);
    } else {
        ed->refresh(); // the main window's, with the focus left where it is
    }

    const QString expected = stored.isEmpty() ? longText : stored;
    QCOMPARE(f.c->programDesc[5], expected);
    if (!stored.isEmpty())
        QCOMPARE(ed->programTable->item(5, 0)->text(), stored);
    QCOMPARE(f.c->programDesc[7], QStringLiteral("Eighth"));
    QCOMPARE(f.c->programDesc[0], QStringLiteral("Source"));
    QCOMPARE(ed->programDescEdit->text(), shown.isEmpty() ? longText.left(100) : shown);
}

void TestProgramEditor::chainCodes_data()
{
    QTest::addColumn<int>("kind"); // combo index
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("code");
    QTest::newRow("internal 1024") << 3 << 1024 << 0x7FF;
    QTest::newRow("internal 1") << 3 << 1 << 0x400;
    QTest::newRow("sequence 128") << 1 << 128 << 0x127F;
    QTest::newRow("delay 1") << 2 << 1 << 0x1000;
    QTest::newRow("delay 512") << 2 << 512 << 0x11FF;
    QTest::newRow("nothing") << 0 << 0 << 0xFFFF;
}

void TestProgramEditor::chainCodes()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, code);
    ProgramEditorFixture f;
    f.setChain(7, 0x1300); // above every block: shown as Nothing
    auto* ed = f.build();
    f.choose(7);
    QCOMPARE(f.chain(7), u16(0xFFFF));
    ed->chainTypeBox->setCurrentIndex(kind);
    ed->chainNumberBox->setValue(number);
    emit ed->chainNumberBox->editingFinished();
    QCOMPARE(int(f.chain(7)), code);
    QCOMPARE(ed->chainNumberBox->isEnabled(), kind != 0);
    QCOMPARE(f.chain(6), u16(0xFFFF));
    // Shown again, the code comes back as the same kind and number.
    f.choose(6);
    f.choose(7);
    QCOMPARE(ed->chainTypeBox->currentIndex(), kind);
    QCOMPARE(ed->chainNumberBox->value(), number);
    QCOMPARE(int(f.chain(7)), code);
    QCOMPARE(f.link.prompts.shown.size(), 0);
}

void TestProgramEditor::chainKindSwitchClamps()
{
    ProgramEditorFixture f;
    f.setChain(0, 0x400 + 699); // Internal Event 700
    auto* ed = f.build();
    QCOMPARE(ed->chainTypeBox->currentText(), QStringLiteral("Internal Event"));
    QCOMPARE(ed->chainNumberBox->value(), 700);
    ed->chainTypeBox->setCurrentIndex(2); // Delay
    QCOMPARE(ed->chainNumberBox->value(), 512);
    QCOMPARE(f.chain(0), u16(0x11FF));
    ed->chainTypeBox->setCurrentIndex(0);
    QCOMPARE(ed->chainNumberBox->text(), QStringLiteral("- -"));
    QCOMPARE(f.chain(0), u16(0xFFFF));
}

void TestProgramEditor::delayCorrection_data()
{
    QTest::addColumn<QList<int>>("owned"); // 0-based delays owned by sequence 3
    QTest::addColumn<int>("started"); // delays 0 .. started-1 are started by actions
    QTest::addColumn<bool>("onLoad"); // the chain is already stored when the program is shown
    QTest::addColumn<int>("shown"); // number box afterwards, 0 for Nothing
    QTest::addColumn<int>("code");
    QTest::newRow("lowest free") << QList<int> { 4 } << 3 << false << 4 << 0x1003;
    QTest::newRow("replacement owned too") << QList<int> { 3, 4 } << 3 << false << 6 << 0x1005;
    QTest::newRow("every delay started") << QList<int> { 4 } << 512 << false << 0 << 0xFFFF;
    QTest::newRow("corrected when shown") << QList<int> { 4 } << 3 << true << 4 << 0x1003;
}

// Choosing delay 5, which a sequence owns: the lowest delay neither started
// nor owned takes its place, and the user is told.
void TestProgramEditor::delayCorrection()
{
    QFETCH(QList<int>, owned);
    QFETCH(int, started);
    QFETCH(bool, onLoad);
    QFETCH(int, shown);
    QFETCH(int, code);
    ProgramEditorFixture f;
    for (const int d : owned)
        f.ownDelay(d, 3);
    for (int d = 0; d < started; ++d)
        f.c->startedDelays << u16(d);
    if (onLoad)
        f.setChain(2, 0x1004);
    auto* ed = f.build();
    f.choose(2);
    if (!onLoad) {
        ed->chainTypeBox->setCurrentIndex(2);
        ed->chainNumberBox->setValue(5);
        emit ed->chainNumberBox->editingFinished();
    }
    QCOMPARE(int(f.chain(2)), code);
    QCOMPARE(f.link.prompts.titles(), QStringList { "Delay already in use!" });
    QCOMPARE(f.link.prompts.texts(), QStringList { "Delay #5 is blocked by sequence!\nCorrected!" });
    if (shown) {
        QCOMPARE(ed->chainTypeBox->currentIndex(), 2);
        QCOMPARE(ed->chainNumberBox->value(), shown);
    } else {
        QCOMPARE(ed->chainTypeBox->currentIndex(), 0);
        QVERIFY(!ed->chainNumberBox->isEnabled());
    }
}

void TestProgramEditor::chainCodesNoKindShowsAreCleared_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("DMX input event") << 0x0005;
    QTest::newRow("clock event") << 0x0900;
    QTest::newRow("zero") << 0x0000;
}

void TestProgramEditor::chainCodesNoKindShowsAreCleared()
{
    QFETCH(int, stored);
    ProgramEditorFixture f;
    f.setChain(9, u16(stored));
    auto* ed = f.build();
    f.choose(9);
    QCOMPARE(ed->chainTypeBox->currentIndex(), -1);
    QVERIFY(!ed->chainNumberBox->isEnabled());
    QCOMPARE(ed->chainNumberBox->text(), QStringLiteral("- -"));
    QCOMPARE(f.chain(9), u16(0xFFFF));
    // The connections are back after the load.
    ed->chainTypeBox->setCurrentIndex(1);
    QCOMPARE(f.chain(9), u16(0x1200));
}

void TestProgramEditor::breakFade()
{
    ProgramEditorFixture f;
    f.setBreakFade(3, 0xFFFF);
    f.setBreakFade(4, 123);
    auto* ed = f.build();
    infTime_class* edit = ed->breakFadeEdit;
    f.choose(4);
    QVERIFY(!edit->infiniteBox->isChecked());
    QCOMPARE(edit->timeEdit->time(), QTime(0, 0, 12, 300));
    f.choose(3);
    QVERIFY(edit->infiniteBox->isChecked());
    QVERIFY(!edit->timeEdit->isEnabled());
    QCOMPARE(f.breakFade(3), u16(0xFFFF));

    edit->infiniteBox->setChecked(false);
    QCOMPARE(f.breakFade(3), u16(10));
    QVERIFY(edit->timeEdit->isEnabled());
    edit->timeEdit->setTime(QTime(1, 49, 13, 400));
    QCOMPARE(f.breakFade(3), u16(65534));
    edit->timeEdit->setTime(QTime(0, 0, 2, 500));
    put16(f.c->confData, img::programBreakFade + 6, 0); // leaving stores what is shown
    emit edit->leaved(edit);
    QCOMPARE(f.breakFade(3), u16(25));

    edit->infiniteBox->setChecked(true);
    QCOMPARE(f.breakFade(3), u16(0xFFFF));
    // While "Do not use" is checked a time shown is not stored.
    edit->timeEdit->setTime(QTime(0, 0, 5));
    QCOMPARE(f.breakFade(3), u16(0xFFFF));
    QCOMPARE(f.breakFade(4), u16(123));
}

// Undo returns the programs to the packed image; after a pack that could
// not hold every step it refuses instead of bringing back emptied programs.
void TestProgramEditor::undoPoint()
{
    ProgramEditorFixture f;
    f.program(0, 3, 5);
    auto* ed = f.build();
    QVERIFY(ed->packUndoPoint());
    f.c->programList.setScene(0, 1, 99);
    f.c->programList.setStepCount(1, 4);
    ed->rollOver();
    QCOMPARE(f.c->programList.scene(0, 1), 6);
    QCOMPARE(f.c->programList.stepCount(1), -1);

    for (int p = 0; p < 9; ++p)
        f.program(p, 999);
    QVERIFY(!ed->packUndoPoint());
    QCOMPARE(f.link.prompts.texts().first(), QStringLiteral("Program steps limit exceed!"));
    f.c->programList.setScene(8, 998, 17);
    ed->rollOver();
    QCOMPARE(f.c->programList.stepCount(8), 999);
    QCOMPARE(f.c->programList.scene(8, 998), 17);
    QCOMPARE(f.link.prompts.count("warning"), 1);
}

// The program list is a child of the page: a page destroyed before the
// editor takes it along, and the editor must not delete it again.
void TestProgramEditor::pageGoesFirst()
{
    ProgramEditorFixture f;
    auto page = std::make_unique<QWidget>();
    auto ed = std::make_unique<aprogram_settings_widget>(f.c, page.get());
    QPointer<QTableWidget> table = ed->programTable.data();
    page.reset();
    QVERIFY(table.isNull());
    QVERIFY(ed->programTable.isNull());
    ed.reset();
}

void TestProgramEditor::groupSelection_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("mode"); // select, deselect, invert
    QTest::addColumn<int>("every"); // 0: every step
    QTest::addColumn<int>("from"); // 0: no range
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("ticked"); // cells ticked before
    QTest::addColumn<QList<int>>("expected"); // cells ticked after
    QList<int> odd;
    for (int i = 0; i < 25; i += 2)
        odd << i;
    QTest::newRow("select every 2") << 25 << "select" << 2 << 0 << 0 << QList<int> {} << odd;
    QTest::newRow("invert 5..10") << 25 << "invert" << 0 << 5 << 10 << QList<int> { 4, 11, 20 }
                                  << QList<int> { 5, 6, 7, 8, 9, 11, 20 };
    QTest::newRow("invert 5..10 every 3") << 25 << "invert" << 3 << 5 << 10 << QList<int> { 4 } << QList<int> { 7 };
    QTest::newRow("deselect all") << 12 << "deselect" << 0 << 0 << 0 << QList<int> { 0, 11 } << QList<int> {};
    QTest::newRow("no steps") << 0 << "select" << 0 << 0 << 0 << QList<int> {} << QList<int> {};
}

void TestProgramEditor::groupSelection()
{
    QFETCH(int, steps);
    QFETCH(QString, mode);
    QFETCH(int, every);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, expected);
    ProgramEditorFixture f;
    if (steps)
        f.program(1, steps);
    auto* ed = f.build();
    f.choose(1);
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabGroupSteps);
    for (const int i : ticked)
        ed->stepBox(i)->setChecked(true);
    (mode == "select" ? ed->selectRadio : mode == "invert" ? ed->invertRadio : ed->deselectRadio)->setChecked(true);
    ed->everyBox->setChecked(every > 0);
    if (every)
        ed->everyStepBox->setValue(every);
    ed->inRangeBox->setChecked(from > 0);
    if (from) {
        ed->rangeToBox->setValue(to);
        ed->rangeFromBox->setValue(from);
    }
    ed->executeButton->click();
    QList<int> now;
    for (int i = 0; i < 1000; ++i)
        if (ed->stepBox(i)->isChecked())
            now << i;
    QCOMPARE(now, expected);
}

void TestProgramEditor::groupSetters()
{
    ProgramEditorFixture f;
    f.program(0, 4);
    f.c->programList.setLastTime(0, 1, QTime(0, 0, 7));
    auto* ed = f.build();
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabGroupSteps);
    ed->stepBox(1)->setChecked(true);
    ed->stepBox(3)->setChecked(true);
    ed->groupSceneBox->setValue(3072);
    ed->setSceneButton->click();
    QCOMPARE(f.c->programList.scene(0, 1), 3071);
    QCOMPARE(f.c->programList.scene(0, 3), 3071);
    QCOMPARE(f.c->programList.scene(0, 2), 2);
    ed->groupRiseEdit->setTime(QTime(0, 0, 3, 200));
    ed->setRiseButton->click();
    QCOMPARE(f.c->programList.riseTime(0, 3), QTime(0, 0, 3, 200));
    QCOMPARE(f.c->programList.riseTime(0, 0), QTime(0, 0));

    ed->groupInfiniteBox->setChecked(true);
    ed->groupLastEdit->setTime(QTime(0, 0, 20));
    ed->setLastButton->click();
    QVERIFY(f.c->programList.isInfinite(0, 1));
    QCOMPARE(f.c->programList.lastTime(0, 1), QTime(0, 0, 7));
    ed->groupInfiniteBox->setChecked(false);
    ed->setLastButton->click();
    QVERIFY(!f.c->programList.isInfinite(0, 1));
    QCOMPARE(f.c->programList.lastTime(0, 1), QTime(0, 0, 20));
    QVERIFY(!f.c->programList.isInfinite(0, 0));
    // The step table shows what was set.
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabSingleSteps);
    QCOMPARE(f.cell(1, 0), QStringLiteral("   3072"));
}

// A tick on a cell of a longer program stays, is not applied to a shorter
// one, and counts again once the step count reaches it.
void TestProgramEditor::staleTicksAreNotApplied()
{
    ProgramEditorFixture f;
    f.program(0, 10);
    f.program(1, 3);
    auto* ed = f.build();
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabGroupSteps);
    ed->stepBox(8)->setChecked(true);
    f.choose(1);
    QVERIFY(ed->stepBox(8)->isChecked());
    QVERIFY(!ed->stepBox(8)->isEnabled());
    ed->groupSceneBox->setValue(50);
    ed->setSceneButton->click();
    QCOMPARE(f.c->programList.scene(1, 2), 2);
    f.c->programList.setStepCount(1, 9);
    ed->sceneCountChange(9, true);
    ed->setSceneButton->click();
    QCOMPARE(f.c->programList.scene(1, 8), 49);
    // The step count box lowering the count unticks what falls away.
    ed->sceneCountChange(5);
    QVERIFY(!ed->stepBox(8)->isChecked());
}

void TestProgramEditor::rangeBoxesKeepTheirOrder()
{
    ProgramEditorFixture f;
    f.program(0, 20);
    auto* ed = f.build();
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabGroupSteps);
    QCOMPARE(ed->rangeToBox->maximum(), 20);
    ed->inRangeBox->setChecked(true);
    ed->rangeToBox->setValue(3);
    ed->rangeFromBox->setValue(8);
    QTest::keyClick(ed->rangeFromBox, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(ed->rangeToBox->value(), 8);
    ed->rangeToBox->setValue(3);
    QTest::keyClick(ed->rangeToBox, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(ed->rangeFromBox->value(), 3);
}

void TestProgramEditor::extraEntries()
{
    ProgramEditorFixture f;
    f.program(0, 5);
    f.program(510, 2);
    auto* ed = f.build();
    ed->entriesTabEnable(true);
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabEntries);
    f.choose(511);
    ed->addEntryButton->click();
    QCOMPARE(f.c->extraEntries.size(), 1);
    QCOMPARE(f.c->extraEntries[0]->source, u16(0));
    QCOMPARE(f.c->extraEntries[0]->from, u16(1));
    QCOMPARE(f.c->extraEntries[0]->as, u16(511));
    QCOMPARE(ed->programTable->rowCount(), 511);
    QCOMPARE(ed->programTable->currentRow(), 510);
    QCOMPARE(ed->entriesModel->index(0, 2).data().toString(), QStringLiteral("512"));

    // Program 511 has steps: "No" adds nothing, "Yes, I do!" takes it.
    ed->addEntryButton->click();
    QCOMPARE(f.link.prompts.titles(), QStringList { "Program exists!" });
    QCOMPARE(f.link.prompts.texts(), QStringList { "Do you want to overwrite program No. 511?" });
    QCOMPARE(f.c->extraEntries.size(), 1);
    f.link.prompts.answers << 1;
    ed->addEntryButton->click();
    f.link.prompts.clear();
    ed->addEntryButton->click();
    QCOMPARE(f.c->extraEntries.size(), 3);
    QCOMPARE(ed->programTable->rowCount(), 509);

    // Removing the middle entry frees its slot; Add takes it back unasked.
    ed->entriesView->setCurrentIndex(ed->entriesModel->index(1, 0));
    ed->removeEntryButton->click();
    QCOMPARE(f.c->extraEntries.size(), 3);
    QVERIFY(f.c->extraEntries[1]->source > 512);
    QCOMPARE(ed->entriesModel->index(1, 0).data().toString(), QStringLiteral("Not defined"));
    ed->addEntryButton->click();
    QCOMPARE(f.link.prompts.shown.size(), 0);
    QCOMPARE(f.c->extraEntries[1]->source, u16(0));
    QCOMPARE(f.c->extraEntries[1]->as, u16(510));

    // Removing the last gives the list a row back.
    ed->entriesView->setCurrentIndex(ed->entriesModel->index(2, 0));
    ed->removeEntryButton->click();
    QCOMPARE(f.c->extraEntries.size(), 2);
    QCOMPARE(ed->programTable->rowCount(), 510);

    // Packed and read back through the image, the entries stay (the main
    // window's switch that shows the page also turns the entries on).
    put16(f.c->confData, img::firstExtraProgram, 512);
    f.c->extraEntries[1]->from = 3;
    QVERIFY(f.c->programList.packPrograms(f.c->confData) == 0);
    f.c->programList.unpackPrograms(f.c->confData);
    QCOMPARE(f.c->extraEntries.size(), 2);
    QCOMPARE(f.c->extraEntries[1]->from, u16(3));
    QCOMPARE(get16(f.c->confData, img::programLength + 2 * 510), u16(2));
    // Entries the table marks as unplayable pack as empty programs.
    for (const int from : { 5, 9 }) {
        f.c->extraEntries[1]->from = u16(from);
        QCOMPARE(f.c->programList.packPrograms(f.c->confData), 0);
        QCOMPARE(get16(f.c->confData, img::programLength + 2 * 510), u16(0));
        QCOMPARE(get32(f.c->confData, img::programStart + 4 * 510), 0xFFFFFFFFu);
    }

    ed->removeAllButton->click();
    QCOMPARE(f.c->extraEntries.size(), 0);
    QCOMPARE(ed->programTable->rowCount(), 512);
}

void TestProgramEditor::entryEditors()
{
    ProgramEditorFixture f;
    f.program(4, 5);
    f.program(6, 1);
    f.c->programDesc[6] = QStringLiteral("Six");
    f.c->extraEntries << new extra_entry(4, 1, 511) << new extra_entry(6, 1, 510);
    auto* ed = f.build();
    ed->entriesTabEnable(true);
    ed->editorTabs->setCurrentIndex(aprogram_settings_widget::tabEntries);
    QStyleOptionViewItem option;
    QWidget* viewport = ed->entriesView->viewport();
    auto* step
        = qobject_cast<QSpinBox*>(ed->entryDelegate->createEditor(viewport, option, ed->entriesModel->index(0, 1)));
    QVERIFY(step);
    QCOMPARE(step->minimum(), 2);
    QCOMPARE(step->maximum(), 5);
    auto* shortStep
        = qobject_cast<QSpinBox*>(ed->entryDelegate->createEditor(viewport, option, ed->entriesModel->index(1, 1)));
    QCOMPARE(shortStep->maximum(), 2);
    auto* source
        = qobject_cast<QSpinBox*>(ed->entryDelegate->createEditor(viewport, option, ed->entriesModel->index(0, 0)));
    QCOMPARE(source->maximum(), 510);
    QVERIFY(!ed->entryDelegate->createEditor(viewport, option, ed->entriesModel->index(0, 2)));
    ed->entryDelegate->setEditorData(source, ed->entriesModel->index(0, 0));
    QCOMPARE(source->value(), 5);
    source->setValue(7);
    QCOMPARE(ed->programDescEdit->text(), QStringLiteral("Six"));
    ed->entryDelegate->setModelData(source, ed->entriesModel, ed->entriesModel->index(0, 0));
    QCOMPARE(f.c->extraEntries[0]->source, u16(6));
    QCOMPARE(f.c->extraEntries[0]->from, u16(1)); // the start step stays
    QCOMPARE(ed->entriesModel->index(0, 1).data().toString(), QStringLiteral("Program too short"));
    delete step;
    delete shortStep;
    delete source;
}

// The main window's switch shows and hides the page as the fourth tab.
void TestProgramEditor::entriesTab()
{
    ProgramEditorFixture f;
    auto* ed = f.build();
    QCOMPARE(ed->editorTabs->count(), 3);
    ed->entriesTabEnable(true);
    ed->entriesTabEnable(true);
    QCOMPARE(ed->editorTabs->count(), 4);
    QCOMPARE(ed->editorTabs->widget(aprogram_settings_widget::tabEntries), ed->entriesPage);
    ed->entriesTabEnable(false);
    QCOMPARE(ed->editorTabs->count(), 3);
    QCOMPARE(ed->editorTabs->indexOf(ed->entriesPage), -1);
}

QTEST_MAIN(TestProgramEditor)
#include "tst_program_editor.moc"
