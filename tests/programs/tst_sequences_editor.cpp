// The sequences page and its step table, against the real model: building,
// lengthening, shortening, inserting and deleting steps checked on the
// action table, the delay records and the started delays; finishing the
// previous step; the delays limit; the step times; and the reload after a
// configuration file was read.

#include "widgets/my_time_edit.h"
#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_tableview_delegate.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/event_row_colours.h"
#include "editors/events/set_state_class.h"
#include "editors/events/stl_widget.h"
#include "editors/programs/aseq_conf_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "tests/events/events_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

namespace {
constexpr int seq = 2; // the sequence most tests build (shown as 3)
constexpr int start = evSequence + seq;
constexpr u32 freeRecord = 0xFFFFFFFFu;

u32 delayWord(int d) { return get32(zr733_controller->confData, img::delayRec(d)); }
int end(int d) { return evDelay + d; }
QList<u16> chain(int s = seq) { return zr733_controller->sequenceDelays[size_t(s)]; }

// Every Delay/Start action of the configuration, sorted.
QList<u16> startsInActions()
{
    QList<u16> out;
    const action_table& t = zr733_controller->actionTable;
    for (int e = 0; e < evCount; ++e)
        for (int i = 0; i < t.count(e); ++i)
            if (t.type(e, i) == action_type::delay && t.operation(e, i) == 0)
                out << u16(t.number(e, i));
    std::sort(out.begin(), out.end());
    return out;
}
QList<u16> started()
{
    QList<u16> out = zr733_controller->startedDelays;
    std::sort(out.begin(), out.end());
    return out;
}

// The action table and the delay records, to compare before and after.
QString snapshot()
{
    QString out;
    const action_table& t = zr733_controller->actionTable;
    for (int e = 0; e < evCount; ++e)
        for (int i = 0; i < t.count(e); ++i)
            out += action_table::actionText(t.action(e, i));
    for (int d = 0; d < img::delayCount; ++d)
        out += QString::number(delayWord(d), 16) + QLatin1Char(' ');
    for (const u16 d : started())
        out += QString::number(d) + QLatin1Char(',');
    return out;
}

QString cell(aseq_settings_widget& page, int row, int column)
{
    return page.stepTable->model()->index(row, column).data().toString();
}
} // namespace

class TestSequencesEditor : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = new EventsFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void layout();
    void emptySequence();
    void lengthenAndShorten();
    void shrinkDropsStartsOfTheRemovedRow();
    void deleteFirstStep();
    void insertAtFirstRow();
    void finishPreviousStep();
    void delaysLimit();
    void noOrphanAfterAStepWithoutDelay();
    void switchingSequencesChangesNothing();
    void stepTimes();
    void stepTimeEditor();
    void rowsShowTheirEvents();
    void description();
    void typedDescriptionOutlivesAReload_data();
    void typedDescriptionOutlivesAReload();
    void chainAfterAFileRead();
    void allocationSkipsChainedDelays();
    void chainOnASequenceDelayCorrectedAtTheRead();
    void stateWindowCancelledByAnotherStep();

private:
    // The page with sequence `s` chosen.
    std::unique_ptr<aseq_settings_widget> pageOn(int s = seq)
    {
        auto page = std::make_unique<aseq_settings_widget>(nullptr);
        page->sequenceList->setCurrentCell(s, 0);
        return page;
    }
    void chooseRow(aseq_settings_widget& page, int row)
    {
        page.stepTable->setCurrentIndex(page.stepTable->model()->index(row, 0));
    }
    // A marker action at every event of the chain: Scene 1000 + row, Off.
    void markRows(int steps)
    {
        f->add(start, action_type::scene, 4, 1000);
        for (int r = 1; r <= steps; ++r)
            f->add(end(chain()[r - 1]), action_type::scene, 4, 1000 + r);
    }
    QList<int> markers(int event)
    {
        QList<int> out;
        for (int i = 0; i < f->actions().count(event); ++i)
            if (f->actions().type(event, i) == action_type::scene)
                out << f->actions().number(event, i);
        return out;
    }
    // The event holds exactly the link to delay d.
    bool onlyLinkTo(int event, int d)
    {
        return f->actions().count(event) == 1 && f->actions().type(event, 0) == action_type::delay
            && f->actions().operation(event, 0) == 0 && f->actions().number(event, 0) == d;
    }

    EventsFixture* f = nullptr;
};

void TestSequencesEditor::layout()
{
    aseq_settings_widget page(nullptr);
    QCOMPARE(page.sequenceList->rowCount(), 128);
    QCOMPARE(page.sequenceList->horizontalHeaderItem(0)->text(), QStringLiteral("Sequences"));
    QCOMPARE(page.sequenceList->columnWidth(0), 115);
    QCOMPARE(page.sequenceList->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(page.sequenceList->currentRow(), 0);
    QCOMPARE(page.sequenceList->item(5, 0)->text(), QStringLiteral("no description"));
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Sequence No. 1"));
    QCOMPARE(page.currentSequence, 0);
    QCOMPARE(page.stepCountBox->minimum(), 0);
    QCOMPARE(page.stepCountBox->maximum(), 512);
    QVERIFY(!page.stepCountBox->keyboardTracking());
    QCOMPARE(page.finishButton->text(), QStringLiteral("Finish\nprev. step"));
    QCOMPARE(page.actionPane->paneKind, 103);
    QCOMPARE(page.actionPane->currentEvent, 0xFFFF);
    QCOMPARE(page.descLabel->text(), QStringLiteral("Seq. description:"));
    QCOMPARE(page.descEdit->maxLength(), 100);
    auto* steps = static_cast<QStandardItemModel*>(page.stepTable->model());
    QCOMPARE(steps->columnCount(), 3);
    QCOMPARE(steps->horizontalHeaderItem(0)->text(), QStringLiteral("Step No."));
    QCOMPARE(steps->horizontalHeaderItem(1)->text(), QStringLiteral("Delay Time"));
    QCOMPARE(steps->horizontalHeaderItem(2)->text(), QStringLiteral("Global Time"));
    QCOMPARE(page.stepTable->columnWidth(2), 190);
    QCOMPARE(steps->rowCount(), 0);
}

// An empty sequence: no rows and the buttons inert; one step through the
// box gives a finish row and a green list row; back to 0 undoes it all.
void TestSequencesEditor::emptySequence()
{
    f->add(start, action_type::program, 0, 4); // the finish
    auto page = pageOn();
    QCOMPARE(page->titleLabel->text(), QStringLiteral("Sequence No. 3"));
    const QString before = snapshot();
    page->insertButton->click();
    page->deleteButton->click();
    page->finishButton->click();
    QCOMPARE(snapshot(), before);
    QCOMPARE(page->stepTable->model()->rowCount(), 0);

    page->stepCountBox->setValue(1);
    QCOMPARE(chain(), QList<u16>({ 0 }));
    QCOMPARE(delayWord(0), (u32(seq) << 20) | 1u);
    QVERIFY(onlyLinkTo(start, 0));
    QCOMPARE(f->actions().number(end(0), 0), 4); // the finish follows the delay
    QCOMPARE(started(), QList<u16>({ 0 }));
    QCOMPARE(page->stepTable->model()->rowCount(), 2);
    QCOMPARE(cell(*page, 0, 0), QStringLiteral("   1"));
    QCOMPARE(cell(*page, 0, 1), QStringLiteral("0:00:00:100"));
    QCOMPARE(cell(*page, 1, 0), QStringLiteral("finish"));
    QCOMPARE(page->sequenceList->item(seq, 0)->background(), inUseBrush());

    page->stepCountBox->setValue(0);
    QVERIFY(chain().isEmpty());
    QCOMPARE(snapshot(), before);
    QCOMPARE(page->stepTable->model()->rowCount(), 0);
    QCOMPARE(page->sequenceList->item(seq, 0)->background(), plainBrush());
    QCOMPARE(page->actionPane->currentEvent, 0xFFFF);
}

// 0 -> 1 -> 3 steps with delays 0 and 2 started elsewhere, then back to 0.
void TestSequencesEditor::lengthenAndShorten()
{
    f->add(evVirtual, action_type::delay, 0, 0);
    f->add(evVirtual, action_type::delay, 0, 2);
    f->object->startedDelays = { 0, 2 };
    f->add(start, action_type::scene, 4, 999); // the finish
    const QString before = snapshot();
    auto page = pageOn();
    page->stepCountBox->setValue(1);
    QCOMPARE(chain(), QList<u16>({ 1 }));
    page->stepCountBox->setValue(3);
    QCOMPARE(chain(), QList<u16>({ 1, 3, 4 }));
    for (const int d : { 1, 3, 4 })
        QCOMPARE(delayWord(d), (u32(seq) << 20) | 1u);
    QVERIFY(onlyLinkTo(start, 1));
    QVERIFY(onlyLinkTo(end(1), 3));
    QVERIFY(onlyLinkTo(end(3), 4));
    QCOMPARE(markers(end(4)), QList<int>({ 999 }));
    QCOMPARE(started(), startsInActions());
    QCOMPARE(page->stepCountBox->value(), 3);
    QCOMPARE(page->stepTable->model()->rowCount(), 4);
    QCOMPARE(cell(*page, 2, 2), QStringLiteral("0:00:00:300"));

    page->stepCountBox->setValue(0);
    QCOMPARE(snapshot(), before);
    QCOMPARE(markers(start), QList<int>({ 999 }));
}

// The actions at the start of a step that goes when the chain is shortened
// are dropped; a delay one of them started is free again.
void TestSequencesEditor::shrinkDropsStartsOfTheRemovedRow()
{
    auto page = pageOn();
    page->stepCountBox->setValue(2);
    const int second = chain()[1];
    f->add(end(chain()[0]), action_type::delay, 0, 50); // a free delay started at step 2
    f->object->startedDelays.append(50);
    page->stepCountBox->setValue(1);
    QCOMPARE(delayWord(second), freeRecord);
    QVERIFY(!f->object->startedDelays.contains(50));
    QCOMPARE(started(), startsInActions());
}

// Delete step 1 of three: the start's own actions go, step 2's actions (with
// its link) become the start's; the freed delay has no time and no owner.
void TestSequencesEditor::deleteFirstStep()
{
    auto page = pageOn();
    page->stepCountBox->setValue(3);
    const QList<u16> was = chain();
    markRows(3);
    chooseRow(*page, 0);
    page->deleteButton->click();
    QCOMPARE(chain(), QList<u16>({ was[1], was[2] }));
    QCOMPARE(delayWord(was[0]), freeRecord);
    QCOMPARE(f->actions().count(start), 2);
    QCOMPARE(f->actions().number(start, 0), int(was[1]));
    QCOMPARE(markers(start), QList<int>({ 1001 }));
    QCOMPARE(markers(end(was[1])), QList<int>({ 1002 }));
    QCOMPARE(markers(end(was[2])), QList<int>({ 1003 }));
    QCOMPARE(f->actions().count(end(was[0])), 0);
    QCOMPARE(started(), startsInActions());
    QCOMPARE(page->stepCountBox->value(), 2);
    QCOMPARE(page->stepTable->model()->rowCount(), 3);
    QCOMPARE(page->actionPane->currentEvent, start);

    // The finish row and, on it, Delete and Insert change nothing.
    const QString before = snapshot();
    chooseRow(*page, 2);
    page->deleteButton->click();
    page->insertButton->click();
    QCOMPARE(snapshot(), before);
}

// Insert at row 0: the start holds only the new step's link; the former row
// 0 actions are found on the new row 1.
void TestSequencesEditor::insertAtFirstRow()
{
    auto page = pageOn();
    page->stepCountBox->setValue(2);
    const QList<u16> was = chain();
    markRows(2);
    chooseRow(*page, 0);
    page->insertButton->click();
    QCOMPARE(chain().size(), 3);
    const int added = chain()[0];
    QCOMPARE(added, 2);
    QCOMPARE(chain().mid(1), was);
    QCOMPARE(delayWord(added), (u32(seq) << 20) | 1u);
    QVERIFY(onlyLinkTo(start, added));
    QCOMPARE(f->actions().number(end(added), 0), int(was[0]));
    QCOMPARE(markers(end(added)), QList<int>({ 1000 }));
    QCOMPARE(markers(end(was[0])), QList<int>({ 1001 }));
    QCOMPARE(markers(end(was[1])), QList<int>({ 1002 }));
    QCOMPARE(started(), startsInActions());
    QCOMPARE(page->stepCountBox->value(), 3);
    QCOMPARE(page->stepTable->model()->rowCount(), 4);

    // Insert before step 3: after step 2's delay, the new one.
    chooseRow(*page, 2);
    page->insertButton->click();
    QCOMPARE(chain(), QList<u16>({ u16(added), was[0], 3, was[1] }));
    QVERIFY(onlyLinkTo(end(was[0]), 3));
    QCOMPARE(markers(end(3)), QList<int>({ 1001 }));
    QCOMPARE(page->actionPane->currentEvent, end(was[0]));
}

// Off actions for the scenes and programs switched on a row before, once,
// and none for toggles, next steps, masks or delays.
void TestSequencesEditor::finishPreviousStep()
{
    auto page = pageOn();
    page->stepCountBox->setValue(2);
    const int p = end(chain()[0]);
    const int q = end(chain()[1]);
    f->add(p, action_type::scene, 0, 5); // On
    f->add(p, action_type::program, 0, 7); // Start
    f->add(p, action_type::scene, 2, 6); // Toggle
    f->add(p, action_type::program, 3, 8); // Next step
    f->add(p, action_type::mask, 0, 3);
    f->add(p, action_type::scene, 0, 9);
    f->add(q, action_type::scene, 4, 9); // already switched off
    f->add(q, action_type::scene, 4, 77);
    chooseRow(*page, 0);
    page->finishButton->click(); // row 0 has no previous row
    QCOMPARE(f->actions().count(q), 2);
    chooseRow(*page, 2); // the finish row counts
    page->finishButton->click();
    page->finishButton->click();
    QCOMPARE(f->actions().count(q), 4);
    QCOMPARE(f->actions().type(q, 2), action_type::scene);
    QCOMPARE(f->actions().number(q, 2), 5);
    QCOMPARE(f->actions().operation(q, 2), 4);
    QCOMPARE(f->actions().type(q, 3), action_type::program);
    QCOMPARE(f->actions().number(q, 3), 7);
    QCOMPARE(f->actions().operation(q, 3), 4);
    QCOMPARE(f->actions().dayStart(q, 3), 0xFF);
    QCOMPARE(page->actionPane->currentEvent, q);
    QCOMPARE(page->actionPane->table->rowCount(), 4);
}

// Every delay started elsewhere: Insert warns and changes nothing; two more
// steps through the box stay undefined, with one warning.
void TestSequencesEditor::delaysLimit()
{
    auto page = pageOn();
    page->stepCountBox->setValue(1);
    for (u16 d = 1; d < img::delayCount; ++d)
        f->object->startedDelays.append(d);
    chooseRow(*page, 0);
    const QString before = snapshot();
    page->insertButton->click();
    QCOMPARE(snapshot(), before);
    QCOMPARE(f->prompts.titles(), QStringList({ "Action failed!" }));
    QCOMPARE(f->prompts.texts(), QStringList({ "To many delays defined!" }));

    f->prompts.clear();
    page->stepCountBox->setValue(3);
    QCOMPARE(f->prompts.texts(), QStringList({ "To many delays defined!" }));
    QCOMPARE(chain(), QList<u16>({ 0, 0xFFFF, 0xFFFF }));
    QCOMPARE(snapshot(), before);
    QCOMPARE(cell(*page, 1, 1), QString());
    QCOMPARE(cell(*page, 1, 2), QStringLiteral("undefined"));
    QCOMPARE(cell(*page, 2, 2), QStringLiteral("undefined"));
    QCOMPARE(cell(*page, 3, 0), QStringLiteral("finish"));
    chooseRow(*page, 2);
    QCOMPARE(page->actionPane->currentEvent, 0xFFFF);

    // Back to one step: the undefined steps go and nothing else changes.
    page->stepCountBox->setValue(1);
    QCOMPARE(chain(), QList<u16>({ 0 }));
    QCOMPARE(snapshot(), before);
}

// A delay is never taken where no link can start it: after a step without a
// delay, further steps stay undefined even once delays are free.
void TestSequencesEditor::noOrphanAfterAStepWithoutDelay()
{
    auto page = pageOn();
    for (u16 d = 0; d < img::delayCount; ++d)
        f->object->startedDelays.append(d);
    page->stepCountBox->setValue(1);
    QCOMPARE(chain(), QList<u16>({ 0xFFFF }));
    f->object->startedDelays.clear();
    f->prompts.clear();
    page->stepCountBox->setValue(2);
    QCOMPARE(chain(), QList<u16>({ 0xFFFF, 0xFFFF }));
    for (int d = 0; d < img::delayCount; ++d)
        QCOMPARE(delayWord(d), freeRecord);
    QVERIFY(f->object->startedDelays.isEmpty());
    QCOMPARE(f->prompts.count("warning"), 1);

    // Insert before the first step can link from the start.
    chooseRow(*page, 0);
    page->insertButton->click();
    QCOMPARE(chain(), QList<u16>({ 0, 0xFFFF, 0xFFFF }));
    QVERIFY(onlyLinkTo(start, 0));
    page->stepCountBox->setValue(0);
    QCOMPARE(delayWord(0), freeRecord);
    QVERIFY(f->object->startedDelays.isEmpty());
}

void TestSequencesEditor::switchingSequencesChangesNothing()
{
    auto page = pageOn(1);
    page->stepCountBox->setValue(3);
    markRows(0);
    page->sequenceList->setCurrentCell(seq, 0);
    page->stepCountBox->setValue(2);
    const QString before = snapshot();
    for (const int s : { 1, 0, seq, 127, 1 }) {
        page->sequenceList->setCurrentCell(s, 0);
        QCOMPARE(page->currentSequence, s);
        QCOMPARE(page->stepCountBox->value(), int(chain(s).size()));
        QCOMPARE(page->titleLabel->text(), QStringLiteral("Sequence No. %1").arg(s + 1));
    }
    QCOMPARE(snapshot(), before);
    QCOMPARE(page->stepTable->model()->rowCount(), 4);
    QCOMPARE(page->sequenceList->item(1, 0)->background(), inUseBrush());
    QCOMPARE(page->sequenceList->item(0, 0)->background(), plainBrush());
}

// Delay and running times; a sum past a day counts the days first.
void TestSequencesEditor::stepTimes()
{
    auto page = pageOn();
    page->stepCountBox->setValue(3);
    const u32 times[3] = { 15, 72000, 828000 };
    for (int r = 0; r < 3; ++r)
        put32(f->object->confData, img::delayRec(chain()[r]), (u32(seq) << 20) | times[r]);
    page->refresh();
    QCOMPARE(cell(*page, 0, 1), QStringLiteral("0:00:01:500"));
    QCOMPARE(cell(*page, 1, 1), QStringLiteral("2:00:00:000"));
    QCOMPARE(cell(*page, 2, 1), QStringLiteral("23:00:00:000"));
    QCOMPARE(cell(*page, 0, 2), QStringLiteral("0:00:01:500"));
    QCOMPARE(cell(*page, 1, 2), QStringLiteral("2:00:01:500"));
    QCOMPARE(cell(*page, 2, 2), QStringLiteral("1 day(s) 1:00:01:500"));
    QCOMPARE(aseq_conf_widget::stepTimeText(864000), QString());
}

// The step time editor writes the time bits and keeps the owner; the
// running times follow once it closes. Only assigned steps' times open one.
void TestSequencesEditor::stepTimeEditor()
{
    auto page = pageOn();
    page->stepCountBox->setValue(2);
    aseq_conf_widget* table = page->stepTable;
    const QModelIndex time0 = table->model()->index(0, 1);
    table->setCurrentIndex(time0);
    table->edit(time0);
    auto* edit = table->findChild<MyTimeEdit*>();
    QVERIFY(edit);
    QCOMPARE(edit->minimumTime(), QTime(0, 0, 0, 100));
    QCOMPARE(edit->time(), QTime(0, 0, 0, 100));
    edit->setTime(QTime(23, 59, 59, 900));
    QTest::keyClick(edit, Qt::Key_Return);
    QCoreApplication::processEvents(); // the commit is queued
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(delayWord(chain()[0]), (u32(seq) << 20) | 863999u);
    QCOMPARE(cell(*page, 0, 1), QStringLiteral("23:59:59:900"));
    QCOMPARE(cell(*page, 1, 2), QStringLiteral("1 day(s) 0:00:00:000"));
    QVERIFY(!table->findChild<MyTimeEdit*>());

    for (const QModelIndex& index : { table->model()->index(0, 0), table->model()->index(2, 1) }) {
        table->edit(index);
        QVERIFY(!table->findChild<MyTimeEdit*>());
    }
}

// Row 0 shows the start's actions without the link; the finish row those
// of the last delay's end.
void TestSequencesEditor::rowsShowTheirEvents()
{
    auto page = pageOn();
    page->stepCountBox->setValue(2);
    markRows(2);
    chooseRow(*page, 0);
    QCOMPARE(page->actionPane->currentEvent, start);
    QCOMPARE(page->actionPane->table->rowCount(), 1);
    QCOMPARE(page->actionPane->table->actionOfRow(0), 1);
    chooseRow(*page, 2);
    QCOMPARE(page->actionPane->currentEvent, end(chain()[1]));
    QCOMPARE(page->actionPane->table->rowCount(), 1);
    chooseRow(*page, 1);
    QCOMPARE(page->actionPane->currentEvent, end(chain()[0]));
}

void TestSequencesEditor::description()
{
    auto page = pageOn();
    page->descEdit->setText(QStringLiteral("  Finale  "));
    page->descEdit->setModified(true); // as typed
    emit page->descEdit->editingFinished();
    QCOMPARE(f->object->eventDesc[start], QStringLiteral("  Finale  "));
    QCOMPARE(page->sequenceList->item(seq, 0)->text(), QStringLiteral("  Finale  "));
    page->descEdit->clear();
    page->descEdit->setModified(true);
    emit page->descEdit->editingFinished();
    QVERIFY(f->object->eventDesc[start].isEmpty());
    QCOMPARE(page->sequenceList->item(seq, 0)->text(), QStringLiteral("no description"));
}

// Text typed into the description and not yet left is stored for the
// sequence it was typed for, also when the page is reloaded while the
// focus stays in the field (a reload by the main window). A field nobody
// typed into stores nothing, not even the first 100 characters of a longer
// description.
void TestSequencesEditor::typedDescriptionOutlivesAReload_data()
{
    QTest::addColumn<QString>("typed"); // empty: the field is only given the focus
    QTest::addColumn<bool>("reload"); // else another sequence's row is clicked
    QTest::addColumn<QString>("stored"); // empty: as it was
    QTest::addColumn<QString>("shown");

    const QString typed = QStringLiteral("Typed");
    QTest::newRow("another sequence") << typed << false << typed << "Fifth";
    QTest::newRow("reload") << typed << true << typed << typed;
    QTest::newRow("untouched, then another sequence") << QString() << false << QString() << "Fifth";
    QTest::newRow("untouched, then reload") << QString() << true << QString() << QString();
}

void TestSequencesEditor::typedDescriptionOutlivesAReload()
{
    QFETCH(QString, typed);
    QFETCH(bool, reload);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const QString longText = QString(120, QLatin1Char('x')) + QStringLiteral("end");
    f->object->eventDesc[start] = longText;
    f->object->eventDesc[evSequence + 4] = QStringLiteral("Fifth");
    auto page = pageOn();
    page->show();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    page->descEdit->setFocus();
    QVERIFY(page->descEdit->hasFocus());
    if (!typed.isEmpty()) {
        page->descEdit->selectAll();
        QTest::keyClicks(page->descEdit, typed);
    }
    if (reload) {
        page->refresh(); // the main window's, with the focus left where it is
    } else {
        QTableWidget* list = page->sequenceList;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(4, 0)).center());
        QCOMPARE(page->currentSequence, 4);
    }
    QCOMPARE(f->object->eventDesc[start], stored.isEmpty() ? longText : stored);
    QCOMPARE(page->sequenceList->item(seq, 0)->text(), stored.isEmpty() ? longText : stored);
    QCOMPARE(f->object->eventDesc[evSequence + 4], QStringLiteral("Fifth"));
    QCOMPARE(page->descEdit->text(), shown.isEmpty() ? longText.left(100) : shown);
}

// A file with a three-delay chain for sequence 1: after reading it and the
// main window's seqNumberChange(0, 0, 0, 0), sequence 1 shows that chain.
void TestSequencesEditor::chainAfterAFileRead()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chain.cfg733"));
    {
        zr733_controller_class other;
        zr733_controller = &other;
        int from = evSequence;
        for (const int d : { 7, 3, 9 }) {
            put32(other.confData, img::delayRec(d), 25u);
            const int i = other.actionTable.appendAction(from);
            other.actionTable.setType(from, i, action_type::delay);
            other.actionTable.setOperation(from, i, 0);
            other.actionTable.setNumber(from, i, d);
            from = end(d);
        }
        QVERIFY(other.write_confDataToFile(file, false));
        zr733_controller = f->object.get();
    }
    auto page = pageOn();
    page->stepCountBox->setValue(1);
    QCOMPARE(f->object->read_confDataFromFile(file), ConfigReadResult::Loaded);
    page->seqNumberChange(0, 0, 0, 0);
    QCOMPARE(page->currentSequence, 0);
    QCOMPARE(page->sequenceList->currentRow(), 0);
    QCOMPARE(chain(0), QList<u16>({ 7, 3, 9 }));
    QCOMPARE(page->stepCountBox->value(), 3);
    QCOMPARE(page->stepTable->model()->rowCount(), 4);
    QCOMPARE(cell(*page, 2, 2), QStringLiteral("0:00:07:500"));
    QCOMPARE(page->sequenceList->item(0, 0)->background(), inUseBrush());
    QCOMPARE(page->sequenceList->item(seq, 0)->background(), plainBrush());
}

// Program 1 chains delay 3 and program 2 delay 6: three steps take delays
// 1, 2 and 4, an insert takes 5; the file saved then holds both chains on
// delays no sequence owns, and reads back without a correction.
void TestSequencesEditor::allocationSkipsChainedDelays()
{
    put16(f->object->confData, img::programChain, u16(evDelay + 2));
    put16(f->object->confData, img::programChain + 2, u16(evDelay + 5));
    auto page = pageOn();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->stepCountBox->setFocus();
    page->stepCountBox->selectAll();
    QTest::keyClicks(page->stepCountBox, QStringLiteral("3"));
    QTest::keyClick(page->stepCountBox, Qt::Key_Return);
    QCOMPARE(chain(), QList<u16>({ 0, 1, 3 }));
    QTest::mouseClick(page->stepTable->viewport(), Qt::LeftButton, {},
        page->stepTable->visualRect(page->stepTable->model()->index(0, 0)).center());
    QTest::mouseClick(page->insertButton, Qt::LeftButton);
    QCOMPARE(chain(), QList<u16>({ 4, 0, 1, 3 }));
    QVERIFY(f->prompts.shown.isEmpty());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("chained.cfg733"));
    QVERIFY(f->object->write_confDataToFile(file, false));
    zr733_controller_class back;
    QCOMPARE(back.read_confDataFromFile(file), ConfigReadResult::Loaded);
    QCOMPARE(get16(back.confData, img::programChain), u16(evDelay + 2));
    QCOMPARE(get16(back.confData, img::programChain + 2), u16(evDelay + 5));
    for (const int d : { 2, 5 })
        QCOMPARE(get32(back.confData, img::delayRec(d)) >> 20, 0xFFFu);
    zr733_controller = f->object.get();
}

// A file whose program 1 chains delay 3 while sequence 1 owns it: the read
// moves the chain to the lowest free delay and says so once, right after
// the read's own box; nothing more when the file is read again corrected.
void TestSequencesEditor::chainOnASequenceDelayCorrectedAtTheRead()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("conflict.cfg733"));
    {
        zr733_controller_class other;
        zr733_controller = &other;
        put32(other.confData, img::delayRec(2), 5u); // sequence 1's one step
        const int i = other.actionTable.appendAction(evSequence);
        other.actionTable.setType(evSequence, i, action_type::delay);
        other.actionTable.setOperation(evSequence, i, 0);
        other.actionTable.setNumber(evSequence, i, 2);
        put16(other.confData, img::programChain, u16(evDelay + 2));
        QVERIFY(other.write_confDataToFile(file, false));
        zr733_controller = f->object.get();
    }
    f->prompts.clear();
    QCOMPARE(f->object->read_confDataFromFile(file), ConfigReadResult::Loaded);
    QCOMPARE(chain(0), QList<u16>({ 2 }));
    QCOMPARE(get16(f->object->confData, img::programChain), u16(evDelay + 0));
    QCOMPARE(f->prompts.texts(),
        QStringList({ QStringLiteral("Data read from file\n    successful!"),
            QStringLiteral("Delay #3 is blocked by sequence!\nCorrected!") }));
    QCOMPARE(f->prompts.titles().last(), QStringLiteral("Delay already in use!"));

    QVERIFY(f->object->write_confDataToFile(file, false));
    f->prompts.clear();
    QCOMPARE(f->object->read_confDataFromFile(file), ConfigReadResult::Loaded);
    QCOMPARE(f->prompts.count(QStringLiteral("information")), 1);
    QCOMPARE(get16(f->object->confData, img::programChain), u16(evDelay + 0));
}

// The state limits window of a step's action, left open while the user
// chooses another step: it closes without writing, and no action of either
// step gets the choice.
void TestSequencesEditor::stateWindowCancelledByAnotherStep()
{
    auto page = pageOn();
    page->resize(900, 700);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    page->stepCountBox->setValue(2);
    markRows(2);
    aevents_tableview_widget* actions = page->actionPane->table;
    QTableView* steps = page->stepTable;
    auto rowCentre = [](QAbstractItemView* v, int row, int column) {
        return v->visualRect(v->model()->index(row, column)).center();
    };
    QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, rowCentre(steps, 0, 0));
    QCOMPARE(actions->rowCount(), 1); // the marker; the link is not listed
    const QPoint cell = rowCentre(actions, 0, aevents_tableview_widget::colStates);
    QTest::mouseClick(actions->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(actions->viewport(), Qt::LeftButton, {}, cell);
    auto* stl = qobject_cast<StL_widget*>(actions->delegate->openEditor.widget());
    QVERIFY(stl);
    QTest::mouseClick(stl->choice(0)->rbWhenSet, Qt::LeftButton);
    QTest::mouseClick(steps->viewport(), Qt::LeftButton, {}, rowCentre(steps, 1, 0));
    QTRY_VERIFY(!stl->isVisible());
    QVERIFY(!actions->delegate->openEditor.widget());
    u32 words[4];
    for (const int e : { start, end(chain()[0]) })
        for (int i = 0; i < f->actions().count(e); ++i)
            QCOMPARE(f->actions().stateLimits(e, i, words), u8(0xFF));
}

QTEST_MAIN(TestSequencesEditor)
#include "tst_sequences_editor.moc"
