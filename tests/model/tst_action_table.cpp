// The action lists of the events: editing operations, the enabling source's
// fixed records, packing into the image's action records and back, and the
// clipboard's independence from the table.

#include "model/action_table.h"

#include <QtTest>
#include <climits>
#include <vector>

namespace {

// A caller-owned image buffer that starts as the full clear image, so the action records a test
// does not write read back as empty. setRecord stores a record straight into the buffer, past
// action_table, which lets a test place records that packActions would not produce.
struct Image
{
    std::vector<u8> bytes = std::vector<u8>(img::imageSize);
    Image() { writeFullClearImage(bytes.data()); }
    u8* data() { return bytes.data(); }
    action_rec record(int r) const { return action_rec::fromImage(bytes.data(), img::actionRec(r)); }
    void setRecord(int r, const action_rec& a) { a.toImage(bytes.data(), img::actionRec(r)); }
};

// Builds a loose record that belongs to no table. The event is only cast to u16 and not checked,
// so 0xFFFF or 4976 can be made for the tests of invalid records. Type goes into the low nibble of
// typeOp and operation into the high one: type 7 with operation 3 gives 0x37.
action_rec makeAction(int event, int number, int type, int operation)
{
    action_rec a = action_rec::newAction(u16(event));
    a.number = u16(number);
    a.setType(type);
    a.setOperation(operation);
    return a;
}

// Appends an action with the given fields; returns its index.
int add(action_table& t, int event, int number, int type = 0, int operation = 4)
{
    // The setters address an action by event and index, so the index from the append is needed
    // first. The default type 0 and operation 4 give the same typeOp, 0x40, that a new action has.
    const int i = t.appendAction(event);
    t.setNumber(event, i, number);
    t.setType(event, i, type);
    t.setOperation(event, i, operation);
    return i;
}

// The numbers of an event's actions in list order. An event without a list has count -1, so the
// loop does not run and the result is empty, just as for an empty list; tests that care about the
// difference check count() as well.
QList<int> numbers(const action_table& t, int event)
{
    QList<int> out;
    for (int i = 0; i < t.count(event); ++i)
        out << t.number(event, i);
    return out;
}

// A free record is not the same as a new action: its event and number are 0xFFFF and its four
// state words are 0, while a new action has its event, number 0 and state words of 0xFFFFFFFF.
bool isEmptyRecord(const action_rec& r)
{
    return r.event == 0xFFFF && r.number == 0xFFFF && r.typeOp == 0x40 && r.dayStart == 0xFF && r.dayEnd == 0xFF
        && r.stateLimitsA == 0xFF && r.stateLimits[0] == 0 && r.stateLimits[1] == 0 && r.stateLimits[2] == 0
        && r.stateLimits[3] == 0;
}

} // namespace

// QtTest runs the private slots in the order declared and calls the slot with the _data suffix
// first to get the rows of its test. The tests share no state, so they can be reordered or run
// singly.
class TestActionTable : public QObject
{
    Q_OBJECT
private slots:
    void newAction();
    void refusedEvents_data();
    void refusedEvents();
    void absentAction_data();
    void absentAction();
    void settersKeepTheOtherNibble();
    void insertPositions_data();
    void insertPositions();
    void insertCopyAndPut();
    void removeAndTake();
    void moveActions();
    void moveOntoItselfKeepsTheActions();
    void deleteLists();
    void sourceOfEvent_data();
    void sourceOfEvent();
    void enablingPairRoundTrip_data();
    void enablingPairRoundTrip();
    void enablingToggleAndOtherOperations();
    void unpackDropsInvalidEnabling();
    void unpackSkipsInvalidRecords_data();
    void unpackSkipsInvalidRecords();
    void packedBytesAndEmptyRecords();
    void overflow_data();
    void overflow();
    void clipboardOwnsItsCopies();
    void actionText();
};

void TestActionTable::newAction()
{
    action_table t;
    // An event that never had an action counts -1, not 0; 0 is kept for a list that exists but is
    // empty.
    QCOMPARE(t.count(100), -1);
    QCOMPARE(t.appendAction(100), 0);
    QCOMPARE(t.appendAction(100), 1);
    const action_rec* a = t.action(100, 1);
    // A failed QVERIFY returns from the test, so the null pointer is not dereferenced below.
    QVERIFY(a);
    QCOMPARE(a->event, u16(100));
    QCOMPARE(a->number, u16(0));
    QCOMPARE(a->typeOp, u8(0x40));
    QCOMPARE(t.type(100, 1), 0);
    QCOMPARE(t.operation(100, 1), 4);
    QCOMPARE(t.dayStart(100, 1), 255);
    QCOMPARE(t.dayEnd(100, 1), 255);
    // Zeroed first, so that the 0xFFFFFFFF found afterwards must have been written by
    // stateLimits().
    u32 w[4] = {};
    QCOMPARE(t.stateLimits(100, 1, w), u8(0xFF));
    for (u32 x : w)
        QCOMPARE(x, 0xFFFFFFFFu);
}

// Events run from 0 to 4975, so 4976 is the first one refused. 0xFFFF is the value that marks a
// free record in the image, and the negative rows guard the lower bound.
void TestActionTable::refusedEvents_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("-1") << -1;
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("4976") << 4976;
    QTest::newRow("0xFFFF") << 0xFFFF;
}

void TestActionTable::refusedEvents()
{
    QFETCH(int, event);
    action_table t;
    // Event 0 gets an action so that a refused move has something it could damage.
    add(t, 0, 1);
    const action_rec rec = makeAction(0, 9, 1, 0);
    QCOMPARE(t.appendAction(event), -1);
    QCOMPARE(t.insertAction(event, 0), -1);
    QCOMPARE(t.insertCopy(event, 0, &rec), -1);
    QCOMPARE(t.count(event), -1);
    QVERIFY(!t.list(event));
    QVERIFY(!t.action(event, 0));
    QCOMPARE(t.removeAction(event, 0), -1);
    // The source is refused here before the destination is touched. A valid source without a list
    // empties its destination, so treating a bad event in the same way would lose the action of
    // event 0.
    QCOMPARE(t.moveActions(event, 0), -1);
    QCOMPARE(t.moveActions(0, event), -1);
    QCOMPARE(t.number(event, 0), -1);
    QCOMPARE(t.setNumber(event, 0, 5), -1);
    // The valid event is untouched by the refused moves.
    QCOMPARE(numbers(t, 0), QList<int>({ 1 }));
}

// Event 300 is valid but has no list. Event 200 holds two actions, at 0 and 1, so index 2 is the
// first one past the end.
void TestActionTable::absentAction_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("index");
    QTest::newRow("no list") << 300 << 0;
    QTest::newRow("negative index") << 200 << -1;
    QTest::newRow("past the end") << 200 << 2;
}

void TestActionTable::absentAction()
{
    QFETCH(int, event);
    QFETCH(int, index);
    action_table t;
    add(t, 200, 7);
    add(t, 200, 8);
    const u32 words[4] = { 1, 2, 3, 4 };
    u32 out[4] = {};
    QVERIFY(!t.action(event, index));
    // Two kinds of answer for an absent action: number, type and operation give -1, while the day
    // and state limits give 255, the same value as a limit that was not set.
    QCOMPARE(t.number(event, index), -1);
    QCOMPARE(t.type(event, index), -1);
    QCOMPARE(t.operation(event, index), -1);
    QCOMPARE(t.dayStart(event, index), 255);
    QCOMPARE(t.dayEnd(event, index), 255);
    QCOMPARE(t.stateLimits(event, index, out), u8(255));
    // The caller's words are filled even though there is no action, so a caller does not go on
    // with what the array held before.
    QCOMPARE(out[2], 0xFFFFFFFFu);
    QCOMPARE(t.setNumber(event, index, 1), -1);
    QCOMPARE(t.setType(event, index, 1), -1);
    QCOMPARE(t.setOperation(event, index, 1), -1);
    QCOMPARE(t.setDayLimits(event, index, 1, 2), -1);
    QCOMPARE(t.setStateLimits(event, index, 0, words), -1);
    QCOMPARE(t.removeAction(event, index), -1);
    QVERIFY(!t.takeAction(event, index));
    // Neither the refused setters nor the refused removals changed the two actions that exist.
    QCOMPARE(numbers(t, 200), QList<int>({ 7, 8 }));
}

void TestActionTable::settersKeepTheOtherNibble()
{
    action_table t;
    add(t, 10, 3, 1, 6); // Program 3, operation 6
    // Operation 6 in the high nibble and type 1 in the low one. Setting type 5 then gives 0x65,
    // and setting operation 0 gives 0x05, so each setter must mask only its own half of the byte.
    QCOMPARE(t.action(10, 0)->typeOp, u8(0x61));
    QCOMPARE(t.setType(10, 0, 5), 0);
    QCOMPARE(t.action(10, 0)->typeOp, u8(0x65));
    QCOMPARE(t.setOperation(10, 0, 0), 0);
    QCOMPARE(t.action(10, 0)->typeOp, u8(0x05));
    const u32 words[4] = { 0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u };
    QCOMPARE(t.setStateLimits(10, 0, 0xA5, words), 0);
    QCOMPARE(t.setDayLimits(10, 0, 36, 144), 0);
    u32 out[4] = {};
    // Read after setDayLimits as well, so this also shows that the day limits do not overwrite the
    // state limits stored next to them.
    QCOMPARE(t.stateLimits(10, 0, out), u8(0xA5));
    QCOMPARE(out[3], 0x44444444u);
    QCOMPARE(t.dayStart(10, 0), 36);
    QCOMPARE(t.dayEnd(10, 0), 144);
}

// The list holds 1, 2, 3 before the insert. Positions outside the list are clamped to its ends
// instead of being refused.
void TestActionTable::insertPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QList<int>>("order"); // numbers after the insert; the new action has 0
    QTest::newRow("negative: first") << -1 << QList<int>({ 0, 1, 2, 3 });
    QTest::newRow("0: first") << 0 << QList<int>({ 0, 1, 2, 3 });
    QTest::newRow("1: second") << 1 << QList<int>({ 1, 0, 2, 3 });
    QTest::newRow("at the end: appended") << 3 << QList<int>({ 1, 2, 3, 0 });
    QTest::newRow("past the end: appended") << 10 << QList<int>({ 1, 2, 3, 0 });
}

void TestActionTable::insertPositions()
{
    QFETCH(int, position);
    QFETCH(QList<int>, order);
    action_table t;
    for (int n = 1; n <= 3; ++n)
        add(t, 50, n);
    // The result is the last index of the grown list, not the place of the new action: inserting
    // at position 0 into three actions still returns 3.
    QCOMPARE(t.insertAction(50, position), 3); // the new length minus 1
    QCOMPARE(numbers(t, 50), order);
    QCOMPARE(t.action(50, int(order.indexOf(0)))->typeOp, u8(0x40));

    // With no list yet, each position, even -1 or 10, ends up as index 0.
    action_table empty;
    QCOMPARE(empty.insertAction(51, position), 0); // creates the list
    QCOMPARE(empty.count(51), 1);
}

void TestActionTable::insertCopyAndPut()
{
    action_table t;
    add(t, 60, 1);
    // The record names event 999 on purpose: the copy must take the event of the list it goes
    // into, or it would be packed under the wrong event.
    action_rec rec = makeAction(999, 42, 7, 3);
    rec.dayStart = 12;
    rec.stateLimits[1] = 0x0000FFFFu;
    // Position -5 is clamped to the front, and 1 is the last index of the two actions now in the
    // list.
    QCOMPARE(t.insertCopy(60, -5, &rec), 1);
    const action_rec* copy = t.action(60, 0);
    // The table must hold its own object, because rec lives on this test's stack.
    QVERIFY(copy != &rec);
    QCOMPARE(copy->event, u16(60));
    QCOMPARE(copy->number, u16(42));
    QCOMPARE(copy->typeOp, u8(0x37));
    QCOMPARE(copy->dayStart, u8(12));
    QCOMPARE(copy->stateLimits[1], 0x0000FFFFu);
    QCOMPARE(t.insertCopy(60, 0, nullptr), -1);

    // putAction writes over action i of the record's own event.
    action_rec over = makeAction(60, 77, 1, 2);
    // There is no event argument: the event field of the record picks the list and the second
    // argument the index. Changing the field to 61 therefore makes the same call fail below.
    QCOMPARE(t.putAction(&over, 1), 0);
    QCOMPARE(numbers(t, 60), QList<int>({ 42, 77 }));
    QCOMPARE(t.type(60, 1), 1);
    over.event = 61;
    QCOMPARE(t.putAction(&over, 0), -1); // event 61 has no actions
    QCOMPARE(t.putAction(nullptr, 0), -1);
}

void TestActionTable::removeAndTake()
{
    action_table t;
    for (int n = 1; n <= 3; ++n)
        add(t, 70, n);
    // Removing from the middle closes the gap, so the action with number 3 moves from index 2 to
    // 1. Indexes kept from before a removal are no longer valid.
    QCOMPARE(t.removeAction(70, 1), 0);
    QCOMPARE(numbers(t, 70), QList<int>({ 1, 3 }));
    // Unlike removeAction, this hands the record to the caller, who now owns it; the record has
    // left the list but stays readable.
    std::unique_ptr<action_rec> taken = t.takeAction(70, 0);
    QVERIFY(taken);
    QCOMPARE(taken->number, u16(1));
    QCOMPARE(numbers(t, 70), QList<int>({ 3 }));
    QCOMPARE(t.removeAction(70, 0), 0);
    QCOMPARE(t.count(70), 0); // the list stays, empty
    QCOMPARE(t.removeAction(70, 0), -1);
}

void TestActionTable::moveActions()
{
    action_table t;
    for (int n = 1; n <= 3; ++n)
        add(t, 100, n, 1, 0);
    // The destination starts with actions of its own, because a move replaces what is there
    // instead of appending to it.
    add(t, 200, 8);
    add(t, 200, 9);
    QCOMPARE(t.moveActions(100, 200), 0);
    // The source is left with an empty list, not without one.
    QCOMPARE(t.count(100), 0);
    QVERIFY(t.list(100));
    QCOMPARE(numbers(t, 200), QList<int>({ 1, 2, 3 }));
    for (int i = 0; i < 3; ++i) {
        // The event field is rewritten on the way, while number, type and operation are kept.
        // packActions and putAction rely on a record's event agreeing with its list.
        QCOMPARE(t.action(200, i)->event, u16(200));
        QCOMPARE(t.type(200, i), 1);
    }
    // A destination without a list gets one; a source without one is empty.
    QCOMPARE(t.moveActions(200, 300), 0);
    QCOMPARE(numbers(t, 300), QList<int>({ 1, 2, 3 }));
    // Event 400 has no list, which counts as moving nothing: the destination is emptied all the
    // same, and the source gets an empty list, so its count becomes 0 instead of -1.
    QCOMPARE(t.moveActions(400, 300), 0);
    QCOMPARE(t.count(300), 0);
    QCOMPARE(t.count(400), 0);
}

// Since a move first has to get rid of the destination's actions, source and destination being the
// same event needs its own treatment, or the actions would be lost.
void TestActionTable::moveOntoItselfKeepsTheActions()
{
    action_table t;
    add(t, 100, 1);
    add(t, 100, 2);
    QCOMPARE(t.moveActions(100, 100), 0);
    QCOMPARE(numbers(t, 100), QList<int>({ 1, 2 }));
}

void TestActionTable::deleteLists()
{
    action_table t;
    add(t, 5, 1);
    add(t, 5, 2);
    add(t, 6, 3);
    // Takes the list itself and deletes the actions in it; the event keeps its empty list, so the
    // count is 0. The overload below does the same by event number.
    action_table::deleteList(t.list(5));
    QCOMPARE(t.count(5), 0);
    t.deleteList(6);
    QCOMPARE(t.count(6), 0);
    t.deleteList(7); // no list: nothing to do
    action_table::deleteList(nullptr);
    // Deleting where there is no list must not create one.
    QCOMPARE(t.count(7), -1);
    add(t, 8, 4);
    // clear() drops the lists themselves, so event 5, which still had an empty list, goes from 0
    // to -1.
    t.clear();
    QCOMPARE(t.count(5), -1);
    QCOMPARE(t.count(8), -1);
}

// Inputs start at 4928 with two events each: 4935 is 7 past it, and 7 / 2 = 3. Keys start at 4736
// with three events each, and their sources follow the 24 inputs: 4753 is 17 past it, 17 / 3 = 5,
// and 24 + 5 = 29. The rows 4735 and 4976 lie just outside these ranges.
void TestActionTable::sourceOfEvent_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("source");
    QTest::newRow("input 0 On") << 4928 << 0;
    QTest::newRow("input 3 Off") << 4935 << 3;
    QTest::newRow("input 23 Off") << 4975 << 23;
    QTest::newRow("key 0 pressed") << 4736 << 24;
    QTest::newRow("key 0 released") << 4738 << 24;
    QTest::newRow("key 1 pressed") << 4739 << 25;
    QTest::newRow("key 5 released") << 4753 << 29;
    QTest::newRow("key 63 released") << 4927 << 87;
    QTest::newRow("sequence start") << 4735 << -1;
    QTest::newRow("DMX input") << 100 << -1;
    QTest::newRow("beyond") << 4976 << -1;
    QTest::newRow("negative") << -2 << -1;
}

void TestActionTable::sourceOfEvent()
{
    QFETCH(int, event);
    QFETCH(int, source);
    QCOMPARE(action_table::sourceOfEvent(event), source);
}

// The two events of an input are neighbours, while a key's pressed and released events are two
// apart, so the Off event cannot be had by adding 1 in both cases.
void TestActionTable::enablingPairRoundTrip_data()
{
    QTest::addColumn<int>("onEvent");
    QTest::addColumn<int>("offEvent");
    QTest::addColumn<int>("source");
    QTest::newRow("input 3 On/Off") << 4934 << 4935 << 3;
    QTest::newRow("key 5 pressed/released") << 4751 << 4753 << 29;
}

void TestActionTable::enablingPairRoundTrip()
{
    QFETCH(int, onEvent);
    QFETCH(int, offEvent);
    QFETCH(int, source);
    action_table t;
    // Event 1024 is lower than the enabling events, so storing plainly in event order would put it
    // in record 0.
    add(t, 1024, 5, 1, 0); // an ordinary action before them
    add(t, onEvent, 0, act::typeEnabling, act::opEnable);
    add(t, offEvent, 0, act::typeEnabling, act::opDisable);
    add(t, offEvent, 12, 0, 1); // ordinary action on the same event

    Image im;
    QCOMPARE(t.packActions(im.data()), 0);
    // Records 0 and 1 are kept for the enabling source: Enable goes to the first (operation 0,
    // type 2, hence 0x02) and Disable to the second (0x42). Ordinary actions follow from record 2
    // in event order.
    QCOMPARE(im.record(0).event, u16(onEvent));
    QCOMPARE(im.record(0).typeOp, u8(0x02));
    QCOMPARE(im.record(1).event, u16(offEvent));
    QCOMPARE(im.record(1).typeOp, u8(0x42));
    QCOMPARE(im.record(2).event, u16(1024));
    QCOMPARE(im.record(3).event, u16(offEvent));
    QCOMPARE(im.record(3).number, u16(12));
    QVERIFY(isEmptyRecord(im.record(4)));

    action_table back;
    back.unpackActions(im.data());
    // The source is not stored as such; unpacking works it out from the events of the enabling
    // records.
    QCOMPARE(back.enablingSource, source);
    QCOMPARE(back.count(onEvent), 1);
    QCOMPARE(back.operation(onEvent, 0), act::opEnable);
    // The Disable record comes first in the image, before the ordinary ones.
    QCOMPARE(back.count(offEvent), 2);
    QCOMPARE(back.type(offEvent, 0), act::typeEnabling);
    QCOMPARE(back.operation(offEvent, 0), act::opDisable);
    QCOMPARE(back.number(offEvent, 1), 12);
    QCOMPARE(back.count(1024), 1);
}

void TestActionTable::enablingToggleAndOtherOperations()
{
    action_table t;
    add(t, 4934, 0, act::typeEnabling, act::opDisable);
    add(t, 4935, 0, act::typeEnabling, act::opToggle);
    // An enabling action with an operation that has no record is left out without an error, so
    // packActions still returns 0.
    add(t, 4936, 0, act::typeEnabling, 1); // no record holds operation 1
    Image im;
    QCOMPARE(t.packActions(im.data()), 0);
    // Toggle needs one event only and takes record 0. The Disable of event 4934 is met first and
    // written to record 1, and has to be taken back when the Toggle of 4935 turns up.
    QCOMPARE(im.record(0).event, u16(4935));
    QCOMPARE(im.record(0).operation(), act::opToggle);
    QVERIFY(isEmptyRecord(im.record(1))); // the earlier Disable is emptied again
    QVERIFY(isEmptyRecord(im.record(2))); // operation 1 is stored nowhere
}

// The first valid enabling record decides the source, and later ones stay only if they have the
// same one. Event 4934 gives source 3, so 4935 is kept, while 4940 (source 6), 4744 (source 26)
// and 100 (no source) are dropped.
void TestActionTable::unpackDropsInvalidEnabling()
{
    Image im;
    im.setRecord(0, makeAction(4934, 0, act::typeEnabling, act::opEnable)); // input 3
    im.setRecord(2, makeAction(4940, 0, act::typeEnabling, act::opDisable)); // input 6: second source
    im.setRecord(3, makeAction(4935, 0, act::typeEnabling, act::opDisable)); // input 3 again: kept
    im.setRecord(4, makeAction(100, 0, act::typeEnabling, act::opEnable)); // not a source
    im.setRecord(5, makeAction(4744, 0, act::typeEnabling, act::opEnable)); // key: another source
    action_table t;
    t.unpackActions(im.data());
    QCOMPARE(t.enablingSource, 3);
    QCOMPARE(t.count(4934), 1);
    QCOMPARE(t.count(4935), 1);
    // Kept although it stood in record 3, outside the two fixed records.
    QCOMPARE(t.count(4940), -1);
    QCOMPARE(t.count(100), -1);
    QCOMPARE(t.count(4744), -1);
}

// The first row has the highest event and the highest number that can be stored. The value 0xFFFF
// in either field means a free record, so such an action would not survive.
void TestActionTable::unpackSkipsInvalidRecords_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("kept");
    QTest::newRow("valid") << 4975 << 0xFFFE << true;
    QTest::newRow("free event") << 0xFFFF << 3 << false;
    QTest::newRow("number 0xFFFF") << 10 << 0xFFFF << false;
    QTest::newRow("event 4976") << 4976 << 3 << false;
}

void TestActionTable::unpackSkipsInvalidRecords()
{
    QFETCH(int, event);
    QFETCH(int, number);
    QFETCH(bool, kept);
    Image im;
    // The last of the 8192 records, so the scan has to reach the end of the area to find it.
    im.setRecord(8191, makeAction(event, number, 1, 0));
    action_table t;
    add(t, 3, 3); // whatever the table held is replaced
    // A stale source must not survive unpacking an image that has no enabling record.
    t.enablingSource = 5;
    t.unpackActions(im.data());
    QCOMPARE(t.enablingSource, -1);
    QCOMPARE(t.count(3), -1);
    int total = 0;
    // Counts of events without a list are -1 and must be raised to 0, or they would spoil the sum.
    for (int e = 0; e < evCount; ++e)
        total += qMax(0, t.count(e));
    QCOMPARE(total, kept ? 1 : 0);
    if (kept)
        QCOMPARE(t.number(event, 0), number);
}

void TestActionTable::packedBytesAndEmptyRecords()
{
    action_table t;
    // Values with different bytes, so that a swapped byte order shows: 0x1234 is stored as 34 12,
    // 0xBEEF as EF BE, and operation 0xA with type 9 as A9.
    const int i = add(t, 0x1234, 0xBEEF, 9, 0xA);
    const u32 words[4] = { 0x04030201u, 0x08070605u, 0x0C0B0A09u, 0x100F0E0Du };
    t.setStateLimits(0x1234, i, 0x5A, words);
    t.setDayLimits(0x1234, i, 0x11, 0x22);

    Image im;
    // Whatever stale records the image held are overwritten.
    for (int r = 0; r < img::actionCount; ++r)
        im.setRecord(r, makeAction(7, 7, 1, 0));
    QCOMPARE(t.packActions(im.data()), 0);
    const u8 expected[24]
        = { 0x34, 0x12, 0xEF, 0xBE, 0xA9, 0x11, 0x22, 0x5A, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
    // Record 2 is the first one for ordinary actions. Each record takes 24 bytes: event, number,
    // typeOp, two day limits, one state byte and four state words.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(im.data() + img::actionRec(2)), 24),
        QByteArray(reinterpret_cast<const char*>(expected), 24));
    // Records 0 and 1 are emptied too, because the table has no enabling action.
    for (int r : { 0, 1, 3, 4000, 8191 })
        QVERIFY2(isEmptyRecord(im.record(r)), qPrintable(QString::number(r)));

    action_table back;
    back.unpackActions(im.data());
    const action_rec* a = back.action(0x1234, 0);
    QVERIFY(a);
    QCOMPARE(a->number, u16(0xBEEF));
    QCOMPARE(a->stateLimits[3], 0x100F0E0Du);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // In memory the record has the image's layout byte for byte.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(a), 24), QByteArray(reinterpret_cast<const char*>(expected), 24));
#endif
}

// Two of the 8192 records are kept for the enabling source, which leaves 8190 for ordinary
// actions.
void TestActionTable::overflow_data()
{
    QTest::addColumn<int>("actions");
    QTest::addColumn<int>("result");
    QTest::newRow("8190 fit") << 8190 << 0;
    QTest::newRow("8191 overflow") << 8191 << -1;
}

void TestActionTable::overflow()
{
    QFETCH(int, actions);
    QFETCH(int, result);
    action_table t;
    // Action k goes to event k / 2, so its number is also its place in the packing order: k = 8189
    // is the second action of event 4094, and k = 8190 the first of event 4095.
    for (int k = 0; k < actions; ++k)
        add(t, k / 2, k, 1, 0); // two per event, numbered in event order
    Image im;
    QCOMPARE(t.packActions(im.data()), result);
    QCOMPARE(im.record(2).number, u16(0));
    // Record 2 + 8189 = 8191. The check holds for both rows: on overflow the result is -1, but the
    // actions that fit are stored all the same.
    QCOMPARE(im.record(8191).number, u16(8189));

    action_table back;
    back.unpackActions(im.data());
    int total = 0;
    for (int e = 0; e < evCount; ++e)
        total += qMax(0, back.count(e));
    QCOMPARE(total, 8190);
    QCOMPARE(back.count(4094), 2);
    QCOMPARE(back.count(4095), -1); // the 8191st action is not stored
}

void TestActionTable::clipboardOwnsItsCopies()
{
    action_table t;
    add(t, 20, 5, 1, 0);
    // The record is copied, so removing the action, clearing the table and unpacking an image must
    // all leave the clipboard as it is.
    t.copyToClipboard(*t.action(20, 0));
    t.removeAction(20, 0);
    t.clear();
    Image im;
    t.unpackActions(im.data());
    QCOMPARE(t.actionClipboard.size(), 1);
    QCOMPARE(t.actionClipboard.first()->number, u16(5));
    QCOMPARE(t.actionClipboard.first()->event, u16(20));
    // Pasting copies once more: the clipboard keeps its entry, and the action on event 30 outlives
    // clearClipboard(), as its use below shows.
    QCOMPARE(t.insertCopy(30, 0, t.actionClipboard.first()), 0);
    QCOMPARE(t.number(30, 0), 5);
    t.clearClipboard();
    QVERIFY(t.actionClipboard.isEmpty());
    t.copyToClipboard(*t.action(30, 0)); // left for the destructor to free
}

void TestActionTable::actionText()
{
    const action_rec a = makeAction(100, 7, 1, 3);
    // The order is event, number, type, operation.
    QCOMPARE(action_table::actionText(&a), QStringLiteral("{ 100 7 1 3 }"));
    QCOMPARE(action_table::actionText(nullptr), QStringLiteral("{ }"));
}

QTEST_GUILESS_MAIN(TestActionTable)
#include "tst_action_table.moc"
