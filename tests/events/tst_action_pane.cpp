// The action list pane: adding, inserting, deleting, copying and pasting
// whole actions of an event in the model, with locked delays, the started
// delays and the one enabling source kept right.

#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "events_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
constexpr int internal5 = evVirtual + 5;
// Input events come in pairs, On then Off, counted from zero: input 3 starts at 2 * 2 = 4, so 4 is
// its On event and 5 its Off event.
constexpr int input3On = evInput + 4;
constexpr int input3Off = evInput + 5;

// The rows a user selects with Ctrl held, in the order clicked.
void ctrlSelect(aevents_tableview_widget* t, const QList<int>& rows)
{
    // Starts from an empty selection and then adds one row per call. Select without Clear keeps
    // the earlier rows, and the separate calls preserve the click order, which the copy test
    // depends on.
    t->clearSelection();
    for (const int r : rows)
        t->selectionModel()->select(t->model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Lists the action types of an event in list order. count() gives -1 for an event without an
// action list, so the loop is skipped and the result is empty.
QList<int> types(action_table& t, int event)
{
    QList<int> out;
    for (int i = 0; i < t.count(event); ++i)
        out << t.type(event, i);
    return out;
}
} // namespace

// Each test drives a pane by clicks, key signals or direct slot calls, then reads the outcome back
// from the fixture: the model's lists, the started delays, the enabling source and the recorded
// prompts. Tests that need another kind of pane build a local one and leave the shared pane alone.
class TestActionPane : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again for each data row, so clipboard,
    // prompts and model start fresh. The pane is handed no model, yet its edits show up in the
    // fixture's, so the fixture has to exist first.
    void init()
    {
        f = new EventsFixture;
        pane = new aevents_conf_widget(pane_kind::internal, nullptr);
        pane->setEvent(internal5);
        pane->refresh();
    }
    // Tears down in the reverse order of init(), so that the pane is gone before the model it
    // works on.
    void cleanup()
    {
        delete pane;
        pane = nullptr;
        delete f;
        f = nullptr;
    }

    void layout_data();
    void layout();
    void addCopiesThePreviousAction_data();
    void addCopiesThePreviousAction();
    void addAfterALockedDelayWarns();
    void noEventNoChange();
    void insertBeforeTheFirstSelectedRow();
    void deleteSelectedRows();
    void deleteKeepsLockedLinksAndReleasesStartedDelays();
    void deleteReleasesTheEnablingSource_data();
    void deleteReleasesTheEnablingSource();
    void copyKeepsTheSelectionOrder();
    void clipboardOutlivesReadsAndClears();
    void pastePositions_data();
    void pastePositions();
    void pasteStartsDelaysAndSkipsLockedOnes();
    void pasteEnablingKeepsOneSource();
    void pasteEnablingOnlyWhereOffered_data();
    void pasteEnablingOnlyWhereOffered();
    void sequencesEditorActsOnTheSelectedAction();

private:
    // Owned by hand from init() to cleanup(). It gives access to the model object and records the
    // message boxes, so a test can check their titles and texts without a user to close them.
    EventsFixture* f = nullptr;
    // Created without a parent, so cleanup() has to delete it.
    aevents_conf_widget* pane = nullptr;
};

// dy shifts the whole button column. The clock pane has a table 30 narrower than the internal one
// and buttons 20 further left; the sequences pane has a shorter table and buttons 20 higher.
void TestActionPane::layout_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QRect>("table");
    QTest::newRow("internal") << pane_kind::internal << 540 << 0 << QRect(0, 0, 535, 475);
    QTest::newRow("clock") << pane_kind::clock << 520 << 0 << QRect(0, 0, 505, 475);
    QTest::newRow("sequences") << pane_kind::sequences << 540 << -20 << QRect(0, 0, 535, 264);
}

void TestActionPane::layout()
{
    QFETCH(int, kind);
    QFETCH(int, x);
    QFETCH(int, dy);
    QFETCH(QRect, table);
    // A fresh pane per row, because the kind is fixed at construction and the shared pane is of
    // the internal kind.
    aevents_conf_widget p(kind, nullptr);
    QCOMPARE(p.paneKind, kind);
    QCOMPARE(p.table->paneKind, kind);
    QCOMPARE(p.currentEvent, 0);
    QCOMPARE(p.table->geometry(), table);
    const QList<QPair<QAbstractButton*, QString>> buttons { { p.pushButton_add, "Add" }, { p.pushButton_ins, "Insert" },
        { p.pushButton_del, "Del" }, { p.pushButton_copy, "Copy" }, { p.pushButton_paste, "Paste" } };
    // Top edges before the shift. With dy = -20 the Add button lands at 30 and Paste at 200; the
    // wider step from 130 to 180 separates the clipboard buttons from the editing ones.
    const int ys[] = { 50, 90, 130, 180, 220 };
    for (int i = 0; i < buttons.size(); ++i) {
        QCOMPARE(buttons[i].first->text(), buttons[i].second);
        QCOMPARE(buttons[i].first->geometry(), QRect(x, ys[i] + dy, 60, 30));
        QCOMPARE(buttons[i].first->font().family(), QStringLiteral("MS Shell Dlg"));
    }
    QCOMPARE(p.checkBox_before->text(), QStringLiteral("Before"));
    // 60 wide, or as wide as its text needs in the font drawn.
    QCOMPARE(p.checkBox_before->geometry(), QRect(x, 252 + dy, qMax(60, p.checkBox_before->sizeHint().width()), 22));
    QVERIFY(!p.checkBox_before->isChecked());
}

// Each row: the previous action (type, number; none when -1), and what Add
// appends after it.
void TestActionPane::addCopiesThePreviousAction_data()
{
    // Numbers are stored from zero, so "program 5" is 4 and its successor 5. The last scene, 3071,
    // and the All value 0x8000 stay as they are. A panel message counts up in the low byte: 0x0207
    // becomes 0x0208.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("newType");
    QTest::addColumn<int>("newNumber");
    QTest::newRow("empty list") << -1 << 0 << 0 << 0;
    QTest::newRow("program 5") << 1 << 4 << 1 << 5;
    QTest::newRow("delay 7, 8 free") << 5 << 6 << 5 << 7;
    QTest::newRow("last scene") << 0 << 3071 << 0 << 3071;
    QTest::newRow("all masks") << 7 << 0x8000 << 7 << 0x8000;
    QTest::newRow("panel message") << 9 << 0x0207 << 9 << 0x0208;
}

void TestActionPane::addCopiesThePreviousAction()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, newType);
    QFETCH(int, newNumber);
    // Operation 2 and the limits 10 to 20 differ from what a new action gets, so copying them by
    // mistake would show in the checks below.
    if (type >= 0) {
        f->add(internal5, type, 2, number);
        f->actions().setDayLimits(internal5, 0, 10, 20);
    }
    QTest::mouseClick(pane->pushButton_add, Qt::LeftButton);
    const int last = f->actions().count(internal5) - 1;
    // With a previous action the new one is at index 1; on an empty list it is the sole action, at
    // index 0.
    QCOMPARE(last, type >= 0 ? 1 : 0);
    QCOMPARE(f->actions().type(internal5, last), newType);
    QCOMPARE(f->actions().number(internal5, last), newNumber);
    // Only type and target are taken over.
    QCOMPARE(f->actions().operation(internal5, last), 4);
    // 255 is the stored byte for a daytime limit that is not set; a copied limit would read 10
    // here.
    QCOMPARE(f->actions().dayStart(internal5, last), 255);
    QCOMPARE(pane->table->rowCount(), last + 1);
    QCOMPARE(f->prompts.shown.size(), 0);
}

void TestActionPane::addAfterALockedDelayWarns()
{
    f->setDelayOwner(7, 2); // delay 8 belongs to sequence 3
    // The next number after 6 is 7, which is the delay just given an owner. The previous action
    // itself is on a free delay, so the warning can come only from the successor.
    f->add(internal5, 5, 4, 6);
    pane->insertPressed(); // the Insert key appends like Add
    QCOMPARE(f->prompts.count("warning"), 1);
    QCOMPARE(f->prompts.shown[0].title, QStringLiteral("Warning!"));
    QCOMPARE(f->prompts.shown[0].text, QStringLiteral("This delay is locked!"));
    QCOMPARE(f->actions().count(internal5), 2);
    // The action is still appended, but as a default one, type 0 with number 0, instead of one on
    // the locked delay.
    QCOMPARE(f->actions().type(internal5, 1), 0);
    QCOMPARE(f->actions().number(internal5, 1), 0);
}

void TestActionPane::noEventNoChange()
{
    // Puts something on the clipboard first; with an empty one the paste below would do nothing
    // whatever the event.
    f->actions().copyToClipboard(action_rec::newAction(0));
    pane->setEvent(0xFFFF);
    pane->pushButton_addClicked(false);
    pane->pushButton_insClicked(false);
    pane->pushButton_delClicked(false);
    pane->pasteActions();
    // -1 rather than 0: the calls must not have created an action list for the number 0xFFFF.
    QCOMPARE(f->actions().count(0xFFFF), -1);
    QCOMPARE(pane->table->rowCount(), 0);
    // Copy with no rows empties the clipboard.
    pane->copyActions();
    QVERIFY(f->actions().actionClipboard.isEmpty());
    QVERIFY(!pane->pushButton_paste->isEnabled());
}

void TestActionPane::insertBeforeTheFirstSelectedRow()
{
    for (int n = 0; n < 4; ++n)
        f->add(internal5, 1, 0, n);
    pane->refresh();
    pane->pushButton_insClicked(false); // nothing selected: nothing happens
    QCOMPARE(f->actions().count(internal5), 4);
    // Clicked from the bottom up, so a pane that took the first clicked row would insert before
    // row 3 instead of row 1.
    ctrlSelect(pane->table, { 3, 1 });
    QTest::mouseClick(pane->pushButton_ins, Qt::LeftButton);
    QCOMPARE(f->numbers(internal5), QList<int>({ 0, 0, 1, 2, 3 }));
    // The numbers alone can't tell the new action from the old number 0. The types can: the new
    // one is a default type 0 at index 1, not a copy of its type 1 neighbours.
    QCOMPARE(types(f->actions(), internal5), QList<int>({ 1, 0, 1, 1, 1 }));
    QCOMPARE(pane->table->rowCount(), 5);
}

void TestActionPane::deleteSelectedRows()
{
    for (int n = 0; n < 6; ++n)
        f->add(internal5, 1, 0, n);
    pane->refresh();
    // Out of order and with gaps on purpose. Removing an action moves the later ones down, so a
    // deletion that ignored the shift would take the wrong actions; 1, 3 and 5 must remain.
    ctrlSelect(pane->table, { 4, 0, 2 });
    QTest::mouseClick(pane->pushButton_del, Qt::LeftButton);
    QCOMPARE(f->numbers(internal5), QList<int>({ 1, 3, 5 }));
    QCOMPARE(pane->table->rowCount(), 3);
    // The Delete key of the table deletes too.
    ctrlSelect(pane->table, { 1 });
    // The key press has to travel from the table to the pane, which does the removing. Row 1 now
    // shows number 3.
    QTest::keyClick(pane->table, Qt::Key_Delete);
    QCOMPARE(f->numbers(internal5), QList<int>({ 1, 5 }));
}

// Delay 30's end starts delay 31 of sequence 2: the sequence's link.
void TestActionPane::deleteKeepsLockedLinksAndReleasesStartedDelays()
{
    // Delays are counted from zero here, so delay 30 has index 29 and its link starts index 30.
    const int end30 = evDelay + 29;
    f->setDelayOwner(29, 1);
    f->setDelayOwner(30, 1);
    f->add(end30, 5, 0, 30); // a sequence's link
    f->add(end30, 5, 0, 11); // the only start of delay 12
    f->add(end30, 5, 4, 11); // an Off changes no start
    // Index 40 has no action in this test. It is there to show that deleting leaves unrelated
    // entries in the list.
    f->object->startedDelays = { 30, 11, 40 };
    pane->setEvent(end30);
    pane->refresh();
    QSignalSpy refreshes(pane, &aevents_conf_widget::forceRefresh);
    // Row 0 is the link and is kept without a message; row 2 is the Off and goes. As no start was
    // removed, forceRefresh must not be sent.
    ctrlSelect(pane->table, { 0, 2 });
    pane->deletePressed();
    QCOMPARE(f->numbers(end30), QList<int>({ 30, 11 }));
    QCOMPARE(refreshes.count(), 0);
    QCOMPARE(f->prompts.shown.size(), 0);

    // Again the link is selected along with a removable row. This time the start of index 11 goes,
    // so its entry leaves startedDelays and one refresh is sent.
    ctrlSelect(pane->table, { 0, 1 });
    pane->deletePressed();
    QCOMPARE(f->numbers(end30), QList<int>({ 30 }));
    QCOMPARE(f->object->startedDelays, QList<u16>({ 30, 40 }));
    QCOMPARE(refreshes.count(), 1);

    // A start of the sequence's delay from outside the sequence (a file may
    // hold one) is no link: it goes, and the link's start stays listed.
    f->add(internal5, 5, 0, 30);
    // The list now reads 30, 40, 30: one entry for the link and one for the outside start.
    f->object->startedDelays.append(30);
    pane->setEvent(internal5);
    ctrlSelect(pane->table, { 0 });
    pane->deletePressed();
    QCOMPARE(f->actions().count(internal5), 0);
    // One entry for 30 is taken out, not both: 30, 40, 30 becomes 40, 30, so the link's delay
    // still counts as started.
    QCOMPARE(f->object->startedDelays, QList<u16>({ 40, 30 }));
    QCOMPARE(refreshes.count(), 2);
}

// Input 3's On event loses an Enabling action; the enabling source (input 3)
// goes only when neither of its events carries one any more.
void TestActionPane::deleteReleasesTheEnablingSource_data()
{
    // The source is the input's number from zero, so input 3 is 2; -1 means that no source is set.
    QTest::addColumn<bool>("secondOnThisEvent");
    QTest::addColumn<bool>("onPartner");
    QTest::addColumn<int>("source");
    QTest::newRow("the last one") << false << false << -1;
    QTest::newRow("partner keeps one") << false << true << 2;
    QTest::newRow("this event keeps one") << true << false << 2;
}

void TestActionPane::deleteReleasesTheEnablingSource()
{
    QFETCH(bool, secondOnThisEvent);
    QFETCH(bool, onPartner);
    QFETCH(int, source);
    // Operation 0 is Enable. The further actions use 4, Disable, because either one is enough to
    // keep the input as the source.
    f->add(input3On, 2, 0, 0);
    if (secondOnThisEvent)
        f->add(input3On, 2, 4, 0);
    if (onPartner)
        f->add(input3Off, 2, 4, 0);
    f->actions().enablingSource = 2;
    // An inputs pane is needed here, and setEvent() alone fills its table, so row 0 can be
    // selected at once.
    aevents_conf_widget p(pane_kind::inputs, nullptr);
    p.setEvent(input3On);
    ctrlSelect(p.table, { 0 });
    p.pushButton_delClicked(true);
    QCOMPARE(f->actions().enablingSource, source);

    // A key's Toggle leaves the source held while another of its events
    // still enables.
    const int key1 = evRcu + 3;
    // Sources from 24 on are remote keys: 24 + 1 for key 1, whose three events start at evRcu + 3.
    // The value is set by hand, so the first half of the test has no effect on this one.
    f->actions().enablingSource = 25;
    f->add(key1 + 2, 2, 2, 0);
    f->add(key1 + 2, 2, 2, 0);
    aevents_conf_widget keys(pane_kind::remote, nullptr);
    keys.setEvent(key1 + 2);
    ctrlSelect(keys.table, { 0 });
    keys.pushButton_delClicked(true);
    // One of the two equal Toggle actions is left, so the key stays the source; the second
    // deletion brings it to -1.
    QCOMPARE(f->actions().enablingSource, 25);
    ctrlSelect(keys.table, { 0 });
    keys.pushButton_delClicked(true);
    QCOMPARE(f->actions().enablingSource, -1);
}

void TestActionPane::copyKeepsTheSelectionOrder()
{
    for (int n = 0; n < 7; ++n)
        f->add(internal5, 0, 0, n);
    pane->refresh();
    QVERIFY(!pane->pushButton_paste->isEnabled());
    // Row 5 is clicked before row 2. A copy in table order would paste 2, 5 instead of 5, 2.
    ctrlSelect(pane->table, { 5, 2 });
    QTest::mouseClick(pane->pushButton_copy, Qt::LeftButton);
    QVERIFY(pane->pushButton_paste->isEnabled());
    QCOMPARE(f->actions().actionClipboard.size(), 2);

    const int other = evVirtual + 9;
    pane->setEvent(other);
    // With an empty target list there is no row to paste before, so the check box must make no
    // difference.
    pane->checkBox_before->setChecked(true);
    QTest::mouseClick(pane->pushButton_paste, Qt::LeftButton);
    QCOMPARE(f->numbers(other), QList<int>({ 5, 2 }));
    // The copied records came from another event; pasting has to write the target event into them.
    QCOMPARE(f->actions().action(other, 0)->event, u16(other));
    // The copies are not the actions: editing the source leaves them.
    f->actions().setNumber(internal5, 5, 99);
    pane->pasteActions();
    // The clipboard still gives 5 although the source action now holds 99, and pasting once does
    // not use it up.
    QCOMPARE(f->numbers(other), QList<int>({ 5, 2, 5, 2 }));
}

void TestActionPane::clipboardOutlivesReadsAndClears()
{
    f->add(internal5, 6, 4, 17);
    pane->refresh();
    ctrlSelect(pane->table, { 0 });
    pane->copyActions();

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("other.cfg733"));
    // Clears the configuration, writes that state to a file and loads it back, so both ways of
    // replacing the model's content are covered while the clipboard holds one action.
    f->object->ClearConfig(0xFFFFF);
    QVERIFY(f->object->write_confDataToFile(file, false));
    QCOMPARE(f->object->read_confDataFromFile(file), ConfigReadResult::Loaded);
    // The event has lost its action list altogether, so the paste below also shows that a missing
    // list is created.
    QCOMPARE(f->actions().count(internal5), -1);
    QCOMPARE(f->actions().actionClipboard.size(), 1);
    pane->refresh();
    QVERIFY(pane->pushButton_paste->isEnabled());
    pane->pasteActions();
    QCOMPARE(f->numbers(internal5), QList<int>({ 17 }));
    QCOMPARE(types(f->actions(), internal5), QList<int>({ 6 }));

    // A Copy with nothing selected empties the clipboard.
    pane->table->clearSelection();
    pane->copyActions();
    QVERIFY(f->actions().actionClipboard.isEmpty());
    QVERIFY(!pane->pushButton_paste->isEnabled());
}

void TestActionPane::pastePositions_data()
{
    // The clipboard holds 50 and 51 and the list 0, 1, 2. Both pasted actions go in as a block and
    // in order. Without a current row they go to the front, whatever the Before box says.
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<bool>("before");
    QTest::addColumn<QList<int>>("numbers");
    QTest::newRow("after row 1") << 1 << false << QList<int>({ 0, 1, 50, 51, 2 });
    QTest::newRow("before row 1") << 1 << true << QList<int>({ 0, 50, 51, 1, 2 });
    QTest::newRow("after the last") << 2 << false << QList<int>({ 0, 1, 2, 50, 51 });
    QTest::newRow("no current row") << -1 << false << QList<int>({ 50, 51, 0, 1, 2 });
    QTest::newRow("no current row, before") << -1 << true << QList<int>({ 50, 51, 0, 1, 2 });
}

void TestActionPane::pastePositions()
{
    QFETCH(int, currentRow);
    QFETCH(bool, before);
    QFETCH(QList<int>, numbers);
    for (const int n : { 50, 51 }) {
        action_rec a = action_rec::newAction(0);
        a.number = u16(n);
        // Adds to the clipboard rather than replacing it, so after the loop it holds both actions.
        f->actions().copyToClipboard(a);
    }
    for (int n = 0; n < 3; ++n)
        f->add(internal5, 0, 0, n);
    pane->refresh();
    // A row of -1 leaves the table without a current cell. This comes after refresh(), since the
    // rows must exist before one can be made current.
    pane->table->setCurrentCell(currentRow, 0);
    pane->checkBox_before->setChecked(before);
    pane->pasteActions();
    QCOMPARE(f->numbers(internal5), numbers);
    QCOMPARE(pane->table->rowCount(), 5);
}

void TestActionPane::pasteStartsDelaysAndSkipsLockedOnes()
{
    // Gives delay index 9 to sequence 0, which locks it for other events.
    f->setDelayOwner(9, 0);
    action_rec start = action_rec::newAction(0);
    start.setType(5);
    start.setOperation(0);
    start.number = 12;
    action_rec locked = start;
    locked.number = 9;
    // Even an Off is refused on a locked delay, so the lock goes by the target and not by the
    // operation.
    locked.setOperation(4);
    f->actions().copyToClipboard(start);
    f->actions().copyToClipboard(locked);
    QSignalSpy refreshes(pane, &aevents_conf_widget::forceRefresh);
    pane->pasteActions();
    QCOMPARE(f->numbers(internal5), QList<int>({ 12 }));
    // The pasted start is recorded in startedDelays; the refused action leaves no entry and does
    // not stop the one before it.
    QCOMPARE(f->object->startedDelays, QList<u16>({ 12 }));
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(f->prompts.texts(), QStringList({ "This delay is locked!" }));

    // Deleting the pasted start takes it off the list again.
    ctrlSelect(pane->table, { 0 });
    // The opposite of the paste: the entry for 12 goes with the action, and the second
    // forceRefresh follows.
    pane->pushButton_delClicked(false);
    QVERIFY(f->object->startedDelays.isEmpty());
    QCOMPARE(refreshes.count(), 2);
}

void TestActionPane::pasteEnablingKeepsOneSource()
{
    action_rec enable = action_rec::newAction(0);
    enable.setType(2);
    enable.setOperation(0);
    f->actions().copyToClipboard(enable);
    // A plain Scene action rides along, so each paste shows whether the rest of the clipboard
    // survives a refused Enabling action.
    f->actions().copyToClipboard(action_rec::newAction(0));

    aevents_conf_widget inputs(pane_kind::inputs, nullptr);
    inputs.setEvent(evInput); // input 1
    inputs.pasteActions();
    // The first paste makes input 1 the source, stored as 0 and named 1 in the message below.
    QCOMPARE(f->actions().enablingSource, 0);
    QCOMPARE(types(f->actions(), evInput), QList<int>({ 2, 0 }));

    inputs.setEvent(evInput + 2); // input 2
    inputs.pasteActions();
    QCOMPARE(types(f->actions(), evInput + 2), QList<int>({ 0 }));
    QCOMPARE(f->prompts.titles(), QStringList({ " Illegal value!" }));
    QCOMPARE(f->prompts.texts(), QStringList({ "Enabling input already defined: 1" }));
    QCOMPARE(f->actions().enablingSource, 0);

    // A key holding the source is named as such.
    f->prompts.clear();
    // Key index 6, shown as RC 7. Input 1 still carries an Enabling action, but the stored source
    // is what the check goes by. The prompts are cleared first because texts() collects them from
    // the whole test.
    f->actions().enablingSource = 24 + 6;
    inputs.setEvent(evInput + 1);
    inputs.pasteActions();
    QCOMPARE(f->prompts.texts(), QStringList({ "Enabling input already defined: RC 7" }));
}

// An Enabling action goes only where the type editor would offer it: any
// input event with Enable or Disable, a key's pressed event with Toggle.
// One left out is named in a box that says why; the Scene action pasted
// with it goes in all the same.
void TestActionPane::pasteEnablingOnlyWhereOffered_data()
{
    // The source expected follows from the event: evInput + 3 is input 2's Off event, so 3 / 2 =
    // 1, and evRcu + 3 is key 1's pressed event, so 24 + 1 = 25. With -1 the action is left out.
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("named"); // the line naming the action left out
    QTest::newRow("enable on input off") << 0 << evInput + 3 << 1 << "";
    QTest::newRow("toggle on key pressed") << 2 << evRcu + 3 << 25 << "";
    QTest::newRow("toggle on key repeated") << 2 << evRcu + 4 << -1 << "  Enabling Toggle";
    QTest::newRow("toggle on key released") << 2 << evRcu + 5 << -1 << "  Enabling Toggle";
    QTest::newRow("enable on key pressed") << 0 << evRcu + 3 << -1 << "  Enabling Enable";
    QTest::newRow("toggle on input") << 2 << evInput << -1 << "  Enabling Toggle";
    QTest::newRow("internal event") << 0 << evVirtual << -1 << "  Enabling Enable";
}

void TestActionPane::pasteEnablingOnlyWhereOffered()
{
    QFETCH(int, operation);
    QFETCH(int, event);
    QFETCH(int, source);
    QFETCH(QString, named);
    action_rec a = action_rec::newAction(0);
    a.setType(2);
    a.setOperation(operation);
    f->actions().copyToClipboard(a);
    f->actions().copyToClipboard(action_rec::newAction(0));
    // The pane stays of the internal kind for input and key events too, so it is the event that
    // decides what may be pasted.
    pane->setEvent(event);
    pane->refresh();
    pane->show();
    QVERIFY(QTest::qWaitForWindowExposed(pane));
    QTest::mouseClick(pane->pushButton_paste, Qt::LeftButton);
    QCOMPARE(types(f->actions(), event), source >= 0 ? QList<int>({ 2, 0 }) : QList<int>({ 0 }));
    QCOMPARE(f->actions().enablingSource, source);
    if (named.isEmpty()) {
        QCOMPARE(f->prompts.shown.size(), 0);
        return;
    }
    QCOMPARE(f->prompts.titles(), QStringList({ "Warning!" }));
    // The first two lines name what was left out; the remaining ones must be exactly the two-line
    // reason, so an extra line fails the test.
    const QStringList lines = f->prompts.texts().first().split(u'\n');
    QCOMPARE(lines.mid(0, 2), QStringList({ "Not pasted:", named }));
    QCOMPARE(lines.mid(2),
        QStringList({ "Enabling stands only on an input's events (Enable, Disable)",
            "or on a key's \"pressed\" event (Toggle)." }));
}

// Sequence 2 starts delay 40 (its link, first in the list), then two
// actions; a link of delay 41 sits in the middle of delay 40's end event.
void TestActionPane::sequencesEditorActsOnTheSelectedAction()
{
    const int start = evSequence + 2;
    f->setDelayOwner(40, 2);
    f->setDelayOwner(41, 2);
    f->object->sequenceDelays[2] = { 40, 41 };
    f->object->startedDelays = { 40, 41 };
    f->add(start, 5, 0, 40);
    f->add(start, 1, 0, 1);
    f->add(start, 1, 0, 2);
    aevents_conf_widget seq(pane_kind::sequences, nullptr);
    seq.setEvent(start);
    // The model has three actions, but the link is hidden, so from here on row n is action n + 1.
    QCOMPARE(seq.table->rowCount(), 2);

    ctrlSelect(seq.table, { 0 });
    seq.pushButton_insClicked(false);
    // Row 0 stands for action 1. Using the row as an index would put the new action before the
    // link, which has to stay first.
    QCOMPARE(f->numbers(start), QList<int>({ 40, 0, 1, 2 }));
    ctrlSelect(seq.table, { 1 });
    seq.copyActions();
    // Row 1 is action 2, the program with number 1. The delete that follows works on the same
    // selection.
    QCOMPARE(f->actions().actionClipboard.first()->number, u16(1));
    seq.pushButton_delClicked(false);
    QCOMPARE(f->numbers(start), QList<int>({ 40, 0, 2 }));

    // A link that is not first: rows still name the actions they show.
    const int end40 = evDelay + 40;
    f->add(end40, 0, 0, 7);
    f->add(end40, 5, 0, 41);
    f->add(end40, 0, 0, 8);
    seq.setEvent(end40);
    QCOMPARE(seq.table->rowCount(), 2);
    // The hidden link is at index 1, so row 1 means action 2. A fixed offset would be wrong here,
    // as row 0 is still action 0.
    ctrlSelect(seq.table, { 1 });
    seq.pushButton_delClicked(false);
    QCOMPARE(f->numbers(end40), QList<int>({ 7, 41 }));
    // Pasting after row 0 lands at index 1, directly behind the action shown and before the hidden
    // link. The clipboard still holds the program copied above.
    seq.table->setCurrentCell(0, 0);
    seq.pasteActions();
    QCOMPARE(f->numbers(end40), QList<int>({ 7, 1, 41 }));
    QCOMPARE(f->object->startedDelays, QList<u16>({ 40, 41 }));

    // Add on a list that holds only the link starts from the defaults.
    const int start5 = evSequence + 5;
    f->setDelayOwner(60, 5);
    f->object->sequenceDelays[5] = { 60 };
    f->add(start5, 5, 0, 60);
    seq.setEvent(start5);
    seq.pushButton_addClicked(false);
    // The hidden link is not taken as the previous action: otherwise Add would have continued with
    // another delay, number 61.
    QCOMPARE(types(f->actions(), start5), QList<int>({ 5, 0 }));
    QCOMPARE(f->numbers(start5), QList<int>({ 60, 0 }));
    QCOMPARE(f->prompts.shown.size(), 0);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestActionPane)
#include "tst_action_pane.moc"
