// Coupled-scene groups and their two coupling tables, the clock timers and
// the packed timer table, and the sequence chains derived from the Delay
// actions.

#include "model/coupling_rec.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QtTest>

namespace {

// Remembers the parent of every box as well.
class ParentRecordingPrompt : public FakePrompt
{
public:
    // One entry for each box call, in call order; a null parent is stored as well.
    QList<QWidget*> parents;
    QMessageBox::StandardButton box(Kind kind, QWidget* parent, const QString& title, const QString& text,
        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) override
    {
        // The parent is noted first, and the answer is left to the base class, so the replies are
        // those of a plain FakePrompt.
        parents << parent;
        return FakePrompt::box(kind, parent, title, text, buttons, defaultButton);
    }
};

// Reads the whole table from image offset at, free entries included, so a comparison also covers
// what follows the used entries.
QList<int> table(const zr733_controller_class& c, u32 at)
{
    QList<int> out;
    for (int k = 0; k < img::couplingEntries; ++k)
        out << get16(c.confData, at + 2u * u32(k));
    return out;
}

// The entries given, then free entries up to 64.
QList<int> padded(QList<int> entries)
{
    while (entries.size() < img::couplingEntries)
        entries << 0xFFFF;
    return entries;
}

// Writes all 64 words, so nothing of an earlier table stays behind. Entries beyond the 64th are
// not written, since padded only lengthens a list.
void setTable(zr733_controller_class& c, u32 at, const QList<int>& entries)
{
    const QList<int> all = padded(entries);
    for (int k = 0; k < img::couplingEntries; ++k)
        put16(c.confData, at + 2u * u32(k), u16(all[k]));
}

// Every group's scenes as coupling entries, group by group.
QList<int> groups(const zr733_controller_class& c)
{
    QList<int> out;
    // Groups 0 to 14 exist. An entry has the group in its top four bits and the scene in the low
    // twelve: scene 5 of group 2 is 0x2005.
    for (int g = 0; g < 15; ++g) {
        for (u16 s : c.sceneGroups[size_t(g)])
            out << makeCoupling(s, g);
    }
    return out;
}

// The index that appendAction returns is valid together with the same event only; the setters need
// both to reach the new action.
void addAction(zr733_controller_class& c, int event, int number, int type, int operation)
{
    const int i = c.actionTable.appendAction(event);
    c.actionTable.setNumber(event, i, number);
    c.actionTable.setType(event, i, type);
    c.actionTable.setOperation(event, i, operation);
}

// Puts the owning sequence into the bits from 20 upward and 100 into the low bits: sequence 5
// gives 0x00500064. The record is overwritten as a whole.
void setOwner(zr733_controller_class& c, int delay, int sequence)
{
    put32(c.confData, img::delayRec(delay), u32(sequence) << 20 | 100u);
}

// Hour and minute are given as decimal digits in hex, so 07:30 is 0x07, 0x30. The other fields
// keep their defaults, which leaves the date open and the event at 0xFFFF.
timer_rec pattern(int hour, int minute)
{
    timer_rec t;
    t.hour = u8(hour);
    t.minute = u8(minute);
    return t;
}

// Compares field by field. Against a default timer_rec() it serves as the test for a free entry.
bool sameTimer(const timer_rec& a, const timer_rec& b)
{
    return a.event == b.event && a.year == b.year && a.month == b.month && a.day == b.day && a.dayOfWeek == b.dayOfWeek
        && a.hour == b.hour && a.minute == b.minute;
}

} // namespace

// Most tests here fill the live lists or write raw image records, run one conversion and compare
// the other side. The image is written directly where the conversion must cope with records that
// packing would not produce.
class TestCouplingTimers : public QObject
{
    Q_OBJECT
private slots:
    void couplingLessOrder();
    void writeCouplingTables();
    void writeStopsAt64Entries();
    void readCouplingTables_data();
    void readCouplingTables();
    void timerPackedWithoutGapsAndBack();
    void unpackPassesOverStrayRecords();
    void sunEvents_data();
    void sunEvents();
    void loopingChainCutAt512();
    void chainTakesOnlyDelaysOfItsSequence();
};

void TestCouplingTimers::couplingLessOrder()
{
    // Scene 3 comes before scene 7, although 0x2003 is the larger number; a plain comparison of
    // the entries would give the wrong order.
    QVERIFY(couplingLess(0x2003, 0x0007)); // scene first
    QVERIFY(couplingLess(0x1009, 0x4009)); // then group
    QVERIFY(!couplingLess(0x4009, 0x1009));
    // An entry is not less than itself, as std::sort requires of its comparison.
    QVERIFY(!couplingLess(0x0005, 0x0005));
}

void TestCouplingTimers::writeCouplingTables()
{
    FakePrompt fake;
    zr733_controller_class c;
    // Given out of order, so that the sorting done by the write shows in both tables.
    c.sceneGroups[0] = { 7, 3 };
    c.sceneGroups[2] = { 5 };
    QCOMPARE(c.coupledSceneCount(), 3);
    c.writeCouplingTables();
    QCOMPARE(table(c, img::couplingByGroup), padded({ 0x0003, 0x0007, 0x2005 }));
    // The same three entries ordered by scene, 3, 5, 7, whatever their group.
    QCOMPARE(table(c, img::couplingByScene), padded({ 0x0003, 0x2005, 0x0007 }));
    QCOMPARE(c.sceneGroups[0], QList<u16>({ 3, 7 })); // left sorted

    c.readCouplingTables();
    QCOMPARE(groups(c), QList<int>({ 0x0003, 0x0007, 0x2005 }));
    QCOMPARE(fake.shown.size(), 0);
}

void TestCouplingTimers::writeStopsAt64Entries()
{
    FakePrompt fake;
    zr733_controller_class c;
    // Scenes 100 to 159 fill 60 of the 64 places, which leaves four for the five scenes of group
    // 14.
    for (int s = 0; s < 60; ++s)
        c.sceneGroups[0].append(u16(100 + s));
    c.sceneGroups[14] = { 9, 8, 7, 6, 5 };
    QCOMPARE(c.coupledSceneCount(), 65);
    c.writeCouplingTables();
    const QList<int> byGroup = table(c, img::couplingByGroup);
    QCOMPARE(byGroup[59], 100 + 59);
    // Group 14 is sorted before the cut, so its highest scene is dropped and not the last one in
    // the list.
    QCOMPARE(byGroup.mid(60), QList<int>({ 0xE005, 0xE006, 0xE007, 0xE008 })); // scene 9 is not written
    const QList<int> byScene = table(c, img::couplingByScene);
    QCOMPARE(byScene.first(), 0xE005);
    // Both tables hold the same 64 entries: scenes 5 to 8 and 100 to 159. Sorting all 65 by scene
    // before cutting would keep scene 9 and lose 159.
    QCOMPARE(byScene.last(), 100 + 59);
}

void TestCouplingTimers::readCouplingTables_data()
{
    QTest::addColumn<QList<int>>("byGroup");
    QTest::addColumn<QList<int>>("byScene");
    QTest::addColumn<QList<int>>("expected"); // the groups as coupling entries
    QTest::addColumn<bool>("message");
    // Scene 9 is listed for groups 1 and 4 and stays in group 1. The repeated entry alone gives no
    // message, because the table by scene agrees with the result.
    QTest::newRow("first entry wins") << QList<int>({ 0x1009, 0x4009 }) << QList<int>({ 0x1009 })
                                      << QList<int>({ 0x1009 }) << false;
    // Now the table by scene also names group 4, which did not get the scene, and that
    // contradiction is reported.
    QTest::newRow("table by scene names the loser")
        << QList<int>({ 0x1009, 0x4009 }) << QList<int>({ 0x1009, 0x4009 }) << QList<int>({ 0x1009 }) << true;
    // 0x0C00 is scene 3072 of group 0, one past the last scene. Both entries are skipped in both
    // tables, so they do not count as a contradiction.
    QTest::newRow("group 15 and scene 3072 ignored")
        << QList<int>({ 0xF00A, 0x0C00, 0x0001 }) << QList<int>({ 0x0001, 0x0C00, 0xF00A }) << QList<int>({ 0x0001 })
        << false;
    // The table by group decides: scene 2 is reported but not added to group 3.
    QTest::newRow("scene missing from its group")
        << QList<int>({ 0x0001 }) << QList<int>({ 0x0001, 0x3002 }) << QList<int>({ 0x0001 }) << true;
    QTest::newRow("free tables") << QList<int>() << QList<int>() << QList<int>() << false;
}

void TestCouplingTimers::readCouplingTables()
{
    QFETCH(QList<int>, byGroup);
    QFETCH(QList<int>, byScene);
    QFETCH(QList<int>, expected);
    QFETCH(bool, message);
    ParentRecordingPrompt fake;
    zr733_controller_class c;
    c.sceneGroups[7] = { 1000 }; // replaced by what the tables say
    setTable(c, img::couplingByGroup, byGroup);
    setTable(c, img::couplingByScene, byScene);
    c.readCouplingTables();
    QCOMPARE(groups(c), expected);
    if (!message) {
        QCOMPARE(fake.shown.size(), 0);
        return;
    }
    QCOMPARE(fake.shown.size(), 1);
    QCOMPARE(fake.shown[0].kind, QStringLiteral("information"));
    QCOMPARE(fake.shown[0].title, QStringLiteral("Configuration error:"));
    QCOMPARE(fake.shown[0].text, QStringLiteral("Coupling tables are not coherent!\r\nThe first one was taken."));
    QCOMPARE(fake.parents, QList<QWidget*>({ nullptr }));
}

void TestCouplingTimers::timerPackedWithoutGapsAndBack()
{
    FakePrompt fake;
    zr733_controller_class c;
    // Timer 12 (event 2060): every day at 07:30, with an action.
    c.timers[12] = pattern(0x07, 0x30);
    // A timer's event is 2048 plus its index, so timer 12 has event 2060. pattern() left the event
    // free; packing sets it because the action exists.
    addAction(c, 2060, 4, 0, 0);
    // Timer 5 lost its actions and has no pattern: dropped.
    c.timers[5].event = 2053;
    // Timer 20 lost its actions but keeps a pattern and its event: kept.
    c.timers[20] = pattern(0x22, 0x00);
    c.timers[20].event = 2068;
    // Timer 30 has a pattern but never had actions: nothing to store.
    c.timers[30] = pattern(0x01, 0x00);
    for (int r = 0; r < img::timerCount; ++r)
        put16(c.confData, img::timerRec(r), 0x1234); // stale records

    c.packTimers();
    // Packing also clears the dropped entry in the live list, not only in the image.
    QVERIFY(sameTimer(c.timers[5], timer_rec()));
    timer_rec want12 = pattern(0x07, 0x30);
    want12.event = 2060;
    // Records 0 and 1 are kept for the sun events, so the first packed timer goes to record 2 and
    // the next one to record 3, without gaps for the unused indexes.
    QVERIFY(sameTimer(timer_rec::fromImage(c.confData, img::timerRec(2)), want12));
    QCOMPARE(get16(c.confData, img::timerRec(3)), u16(2068));
    // The records behind the last packed one must be freed up to the end of the table, or the
    // stale 0x1234 would remain.
    for (int r : { 4, 5, 500, 1023 })
        QVERIFY(sameTimer(timer_rec::fromImage(c.confData, img::timerRec(r)), timer_rec()));
    QVERIFY(sameTimer(timer_rec::fromImage(c.confData, img::timerRec(0)), timer_rec()));

    c.unpackTimers();
    // The way back goes by event: 2060 - 2048 returns record 2 to index 12.
    QVERIFY(sameTimer(c.timers[12], want12));
    QCOMPARE(c.timers[20].event, u16(2068));
    QCOMPARE(c.timers[20].hour, u8(0x22));
    QVERIFY(sameTimer(c.timers[5], timer_rec()));
    // Unpacking replaces the live list, so the pattern that was not stored is gone.
    QVERIFY(sameTimer(c.timers[30], timer_rec()));
}

void TestCouplingTimers::unpackPassesOverStrayRecords()
{
    FakePrompt fake;
    zr733_controller_class c;
    put16(c.confData, img::sunDelays, 0x0000);
    timer_rec sunrise = pattern(0x06, 0x00);
    sunrise.event = 2048; // only records 0 and 1 belong to the sun
    sunrise.toImage(c.confData, img::timerRec(2));
    timer_rec dmx = pattern(0x06, 0x00);
    // 3072 is 2048 + 1024, the first event past the last timer.
    dmx.event = 3072;
    dmx.toImage(c.confData, img::timerRec(3));
    timer_rec any; // every byte "any" and no actions
    any.event = 2070;
    any.toImage(c.confData, img::timerRec(4));
    timer_rec anyWithActions;
    anyWithActions.event = 2071;
    anyWithActions.toImage(c.confData, img::timerRec(5));
    addAction(c, 2071, 1, 0, 0);

    c.unpackTimers();
    // Sunrise is enabled here but has no actions, so a record in the wrong place must not fill its
    // entry.
    QVERIFY(sameTimer(c.timers[0], timer_rec()));
    // Event 2070 belongs to index 22. With no time set and no actions it carries nothing worth
    // keeping.
    QVERIFY(sameTimer(c.timers[22], timer_rec()));
    timer_rec want23;
    want23.event = 2071;
    QVERIFY(sameTimer(c.timers[23], want23)); // back through its actions
}

void TestCouplingTimers::sunEvents_data()
{
    QTest::addColumn<int>("sunDelays");
    QTest::addColumn<bool>("sunriseActions");
    QTest::addColumn<bool>("sunsetActions");
    QTest::addColumn<int>("sunriseEvent");
    QTest::addColumn<int>("sunsetEvent");
    // A sun entry gets its event only if sunDelays is not 0xFFFF and the event has actions; each
    // of the two events is decided by itself.
    QTest::newRow("enabled, both with actions") << 0x0000 << true << true << 2048 << 2049;
    QTest::newRow("enabled, sunset only") << 0x0302 << false << true << 0xFFFF << 2049;
    QTest::newRow("disabled") << 0xFFFF << true << true << 0xFFFF << 0xFFFF;
}

void TestCouplingTimers::sunEvents()
{
    QFETCH(int, sunDelays);
    QFETCH(bool, sunriseActions);
    QFETCH(bool, sunsetActions);
    QFETCH(int, sunriseEvent);
    QFETCH(int, sunsetEvent);
    FakePrompt fake;
    zr733_controller_class c;
    put16(c.confData, img::sunDelays, u16(sunDelays));
    if (sunriseActions)
        addAction(c, 2048, 1, 0, 0);
    if (sunsetActions)
        addAction(c, 2049, 1, 0, 0);
    timer_rec stale = pattern(0x12, 0x00); // image records 0/1 are never read
    stale.event = 2048;
    stale.toImage(c.confData, img::timerRec(0));

    c.unpackTimers();
    QCOMPARE(int(c.timers[0].event), sunriseEvent);
    QCOMPARE(int(c.timers[1].event), sunsetEvent);
    // In the enabled rows the stale record has the same event, 2048, so only the hour, 0xFF
    // instead of 0x12, shows that the image was not used.
    QCOMPARE(c.timers[0].hour, u8(0xFF));

    c.packTimers(); // the sun records go to records 0 and 1 as they are
    QCOMPARE(int(get16(c.confData, img::timerRec(0))), sunriseEvent);
    QCOMPARE(int(get16(c.confData, img::timerRec(1))), sunsetEvent);
    // The sun events must not appear a second time among the packed timers.
    QCOMPARE(get16(c.confData, img::timerRec(2)), u16(0xFFFF));
}

void TestCouplingTimers::loopingChainCutAt512()
{
    FakePrompt fake;
    zr733_controller_class c;
    setOwner(c, 3, 0);
    setOwner(c, 9, 0);
    // Sequence 0 starts delay 3, whose end starts delay 9, whose end starts delay 3 again. Without
    // a limit, following this chain would not end.
    addAction(c, evSequence + 0, 3, act::typeDelay, act::opStart);
    addAction(c, evDelay + 3, 9, act::typeDelay, act::opStart);
    addAction(c, evDelay + 9, 3, act::typeDelay, act::opStart);
    QCOMPARE(c.actionTable.packActions(c.confData), 0);

    c.sequenceDelays[4] = { 1, 2 }; // emptied by the rebuild
    c.rebuildSequenceLists();
    const QList<u16>& chain = c.sequenceDelays[0];
    QCOMPARE(chain.size(), 512);
    // The loop is recorded as it runs, 3, 9, 3, 9, and is not reduced to its distinct delays.
    for (int k = 0; k < chain.size(); ++k)
        QCOMPARE(chain[k], u16(k % 2 ? 9 : 3));
    QVERIFY(c.sequenceDelays[4].isEmpty());
    // A copy is sorted, so the order in which the rebuild finds the starts does not matter.
    QList<u16> started = c.startedDelays;
    std::sort(started.begin(), started.end());
    // There is one entry for each Start action, not for each delay: delay 3 is started by the
    // sequence and by delay 9.
    QCOMPARE(started, QList<u16>({ 3, 3, 9 }));
}

void TestCouplingTimers::chainTakesOnlyDelaysOfItsSequence()
{
    FakePrompt fake;
    zr733_controller_class c;
    setOwner(c, 3, 1);
    setOwner(c, 9, 1);
    setOwner(c, 20, 5);
    // Sequence 1 starts delay 3, and "all delays", whose number has no delay
    // record: the bytes where it would lie must not be read as an owner.
    addAction(c, evSequence + 1, 3, act::typeDelay, act::opStart);
    addAction(c, evSequence + 1, 0x8000, act::typeDelay, act::opStart);
    put32(c.confData, img::delayRec(0x8000), u32(1) << 20);
    addAction(c, evSequence + 1, 11, act::typeDelay, 2); // not a Start
    // Delay 3's end starts a delay of sequence 5, then delay 9 of sequence 1.
    addAction(c, evDelay + 3, 20, act::typeDelay, act::opStart);
    // An action that is not on a delay stands between the two starts; following the chain must go
    // past it to reach delay 9.
    addAction(c, evDelay + 3, 1, 0, 4);
    addAction(c, evDelay + 3, 9, act::typeDelay, act::opStart);
    QCOMPARE(c.actionTable.packActions(c.confData), 0);

    c.rebuildSequenceLists();
    // Delay 20 belongs to sequence 5 and is left out, but it does not end the chain: delay 9
    // behind it is still taken.
    QCOMPARE(c.sequenceDelays[1], QList<u16>({ 3, 9 }));
    // Being started from another sequence's chain does not put delay 20 into the list of its
    // owner, which has no Start action itself.
    QVERIFY(c.sequenceDelays[5].isEmpty());
    QList<u16> started = c.startedDelays;
    std::sort(started.begin(), started.end());
    // This list ignores ownership, so 20 and even 0x8000 are in it; delay 11 is not, as its
    // operation is no Start.
    QCOMPARE(started, QList<u16>({ 3, 9, 20, 0x8000 }));
}

QTEST_MAIN(TestCouplingTimers)
#include "tst_coupling_timers.moc"
