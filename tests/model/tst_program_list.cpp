// The program model: step bookkeeping of a program, the list's operations,
// packing into and unpacking from the image's program tables, extra entries,
// the step limits and images that do not hold what they should.

#include "model/program_list.h"
#include "model/step_clip.h"
#include "model/zr733_controller_class.h"
#include "tests/support/fake_prompt.h"

#include <QtTest>
#include <memory>

namespace {

using namespace img;

// Checks the program model at three levels: a single record with its steps, the list addressed by
// program number, and the image tables that packing writes and unpacking reads. The small readers
// and writers at the top reach the tables directly, so packing is judged by the stored numbers and
// unpacking can be fed values that packing does not produce. Tests that need an image build a
// Config, fill the model or the tables, call packPrograms or unpackPrograms, then compare the
// other side. Packing also reads what the image already holds, such as the first extra program
// number, so those values have to be set before the call.
u32 startOf(const u8* d, int p) { return get32(d, programStart + 4u * u32(p)); }
u16 lengthOf(const u8* d, int p) { return get16(d, programLength + 2u * u32(p)); }
u16 repeatOf(const u8* d, int p) { return get16(d, programRepeat + 2u * u32(p)); }
u16 chainOf(const u8* d, int p) { return get16(d, programChain + 2u * u32(p)); }
u32 aliasOf(const u8* d, int p) { return get32(d, programAlias + 4u * u32(p)); }
// Reads one 16-bit field inside a step record. Events are not reachable this way, because they sit
// in a table of their own at stepEvents.
u16 recField(const u8* d, u32 rec, u32 field) { return get16(d, stepRec(int(rec)) + field); }

// Fills record `rec` and its event together. The event goes to a parallel table indexed by the
// same record number, two bytes per entry, and 0xFFFF there stands for no event.
void writeRecord(u8* d, u32 rec, u16 scene, u16 rise, u16 last, u16 fall, u16 event = 0xFFFF)
{
    put16(d, stepRec(int(rec)) + stepScene, scene);
    put16(d, stepRec(int(rec)) + stepRise, rise);
    put16(d, stepRec(int(rec)) + stepLast, last);
    put16(d, stepRec(int(rec)) + stepFall, fall);
    put16(d, stepEvents + 2u * rec, event);
}

// Sets only start, length and repeat. The alias, chain and break fade of program p keep their
// values, so a test that needs those has to write them itself.
void writeProgram(u8* d, int p, u32 start, u16 length, u16 repeat = 1)
{
    put32(d, programStart + 4u * u32(p), start);
    put16(d, programLength + 2u * u32(p), length);
    put16(d, programRepeat + 2u * u32(p), repeat);
}

// Program p with `steps` steps whose scenes count up from `firstScene`.
void makeProgram(program_list& l, int p, int steps, int firstScene = 0)
{
    // The steps have to exist before the loop, since setScene on an absent step changes nothing
    // and returns -1.
    l.setStepCount(unsigned(p), steps);
    for (int i = 0; i < steps; ++i)
        l.setScene(p, i, u16((firstScene + i) % sceneCount));
}

// A configuration object with the fake prompt installed first.
struct Config
{
    // Members are built in declaration order and destroyed in reverse, so the fake is in place
    // before the controller is constructed and outlives it.
    FakePrompt fake;
    zr733_controller_class c;
    program_list& list() { return c.programList; }
    u8* d() { return c.confData; }
};

} // namespace

// Qt Test runs the private slots as test cases, and a slot ending in _data supplies the rows for
// the test of the same name. Each test builds its own objects, so none depends on what another
// left behind.
class TestProgramList : public QObject
{
    Q_OBJECT
private slots:
    void newStepAndProgram();
    void stepClipCarriesNoEvent();
    void hiddenStepsComeBack();
    void insertStepClamps_data();
    void insertStepClamps();
    void recRefusesNullSteps();
    void absentProgramsAndSteps();
    void fieldOperations();
    void insertStepCutsAt999();
    void packStoresAtMost999();
    void stepLimit_data();
    void stepLimit();
    void stepLimitStoresRestEmpty();
    void lastStepFade_data();
    void lastStepFade();
    void timesClampedBelowMarkers();
    void roundTrip();
    void allZeroRecordIsOneSecond();
    void markersAreNoFadeTime();
    void bigScenesSkipped();
    void unpackRecurrences_data();
    void unpackRecurrences();
    void hostileStart_data();
    void hostileStart();
    void firstExtraOnUnpack_data();
    void firstExtraOnUnpack();
    void firstExtraOnPack_data();
    void firstExtraOnPack();
    void extraEntryPacks_data();
    void extraEntryPacks();
    void extraEntriesRoundTrip();
    void ordinaryChainAndBreakFadeUntouched();
};

void TestProgramList::newStepAndProgram()
{
    const program_step s;
    QCOMPARE(s.scene, u16(0));
    QCOMPARE(s.infinite, u8(0));
    QCOMPARE(s.event, u16(0xFFFF));
    QCOMPARE(s.riseTime, QTime(0, 0));
    // A new step lasts one second, not zero. Unpacking gives the same duration to a record whose
    // three times are all zero.
    QCOMPARE(s.lastTime, QTime(0, 0, 1));
    QCOMPARE(s.fallTime, QTime(0, 0));
    const program_rec r(17);
    QCOMPARE(r.number, 17);
    QCOMPARE(r.recurrences, u16(1));
    QCOMPARE(r.stepCount(), 0);
    QVERIFY(!r.step(0));
}

void TestProgramList::stepClipCarriesNoEvent()
{
    program_step s;
    s.scene = 42;
    s.infinite = 1;
    // A real event is set here so that the 0xFFFF expected in the clip shows it was dropped, while
    // the other fields are carried over.
    s.event = 1030;
    s.riseTime = QTime(0, 0, 2);
    s.lastTime = QTime(0, 1);
    s.fallTime = QTime(0, 0, 3);
    const step_clip clip(5, s);
    QCOMPARE(clip.gap, 5);
    QCOMPARE(clip.step.scene, u16(42));
    QCOMPARE(clip.step.infinite, u8(1));
    QCOMPARE(clip.step.event, u16(0xFFFF));
    QCOMPARE(clip.step.riseTime, QTime(0, 0, 2));
    QCOMPARE(clip.step.lastTime, QTime(0, 1));
    QCOMPARE(clip.step.fallTime, QTime(0, 0, 3));
    const step_clip copy(clip);
    QCOMPARE(copy.gap, 5);
    QCOMPARE(copy.step.scene, u16(42));
    QCOMPARE(copy.step.event, u16(0xFFFF));
}

// Lowering the step count only hides steps: the record still holds them, and raising the count
// brings the same objects back.
void TestProgramList::hiddenStepsComeBack()
{
    program_rec r(0);
    r.setStepCount(10);
    QList<program_step*> ten;
    // The pointers are kept so that the later comparison proves identity. Fresh steps with equal
    // values would not pass.
    for (int i = 0; i < 10; ++i) {
        r.step(i)->scene = u16(100 + i);
        ten << r.step(i);
    }
    r.setStepCount(5);
    QCOMPARE(r.stepCount(), 5);
    QCOMPARE(r.heldCount(), 10);
    QVERIFY(!r.step(5));
    r.setStepCount(10);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(r.step(i), ten.at(i));

    // With 5 steps counted and 10 held, one insertion makes all 11 held steps counted. The former
    // step 9 with scene 109 therefore moves to index 10.
    r.setStepCount(5);
    auto* inserted = new program_step;
    QCOMPARE(r.insertStep(2, inserted), 0);
    QCOMPARE(r.stepCount(), 11);
    QCOMPARE(r.step(2), inserted);
    QCOMPARE(r.step(10)->scene, u16(109));

    // Removing also makes every held step counted.
    r.setStepCount(3);
    // removeStep hands the step over to the caller, who has to delete it; the unique_ptr does so
    // here. Of the 11 held steps 10 remain, so index 10 is just past the end and yields null, as
    // does -1.
    std::unique_ptr<program_step> removed(r.removeStep(0));
    QCOMPARE(removed->scene, u16(100));
    QCOMPARE(r.stepCount(), 10);
    QVERIFY(!r.removeStep(10));
    QVERIFY(!r.removeStep(-1));
}

void TestProgramList::insertStepClamps_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("expectedIndex");
    QTest::newRow("front") << 0 << 0;
    QTest::newRow("negative goes to the front") << -7 << 0;
    QTest::newRow("middle") << 2 << 2;
    QTest::newRow("just past the held steps") << 4 << 4;
    QTest::newRow("far past the end") << 1000 << 4;
}

void TestProgramList::insertStepClamps()
{
    QFETCH(int, at);
    QFETCH(int, expectedIndex);
    program_rec r(3);
    r.setStepCount(4);
    // The insert position is limited by the 4 held steps, not by the 2 counted ones. That is why
    // index 4 is still valid as given, 1000 is cut to 4, and the count becomes 5.
    r.setStepCount(2); // two held steps hidden
    auto* s = new program_step;
    s->scene = 999;
    QCOMPARE(r.insertStep(at, s), 0);
    QCOMPARE(r.stepCount(), 5);
    QCOMPARE(r.step(expectedIndex), s);
}

void TestProgramList::recRefusesNullSteps()
{
    program_rec r(0);
    // A null step is refused with -1 by both append and insert, and the count stays 0. The real
    // append afterwards shows that the record remains usable.
    QCOMPARE(r.appendStep(nullptr), -1);
    QCOMPARE(r.insertStep(0, nullptr), -1);
    QCOMPARE(r.stepCount(), 0);
    QCOMPARE(r.appendStep(new program_step), 0);
    QCOMPARE(r.stepCount(), 1);
}

void TestProgramList::absentProgramsAndSteps()
{
    program_list l;
    QVERIFY(!l.find(4));
    QCOMPARE(l.stepCount(4), -1);
    // An absent program reads as one recurrence, so this value can't tell absent from present.
    // stepCount gives -1 and find gives null for that.
    QCOMPARE(l.recurrences(4), 1);
    QCOMPARE(l.setRecurrences(4, 7), -1);
    QCOMPARE(l.insertStep(4, 0), -1);
    QCOMPARE(l.removeStep(4, 0), -1);
    QCOMPARE(l.count(), 0);

    // Program numbers run from 0 to 511. 512 and the wrapped -1 are ignored without creating a
    // program.
    l.setStepCount(512u, 3);
    l.setStepCount(unsigned(-1), 3);
    QCOMPARE(l.count(), 0);

    l.setStepCount(4u, 2);
    QCOMPARE(l.count(), 1);
    QCOMPARE(l.stepCount(4), 2);
    program_step out;
    out.scene = 77;
    // The program has steps 0 and 1, so these are the indices just outside either end. Setters
    // report -1, time getters fall back to 0:00, and scene and event return -1.
    const int absentStep[] = { -1, 2 };
    for (int i : absentStep) {
        QVERIFY(!l.step(4, i));
        QCOMPARE(l.scene(4, i), -1);
        QCOMPARE(l.event(4, i), -1);
        QCOMPARE(l.setScene(4, i, 1), -1);
        QCOMPARE(l.setEvent(4, i, 1024), -1);
        QCOMPARE(l.setRiseTime(4, i, QTime(0, 0, 1)), -1);
        QCOMPARE(l.setLastTime(4, i, QTime(0, 0, 1)), -1);
        QCOMPARE(l.setFallTime(4, i, QTime(0, 0, 1)), -1);
        QCOMPARE(l.setInfinite(4, i), -1);
        QCOMPARE(l.riseTime(4, i), QTime(0, 0));
        QCOMPARE(l.lastTime(4, i), QTime(0, 0));
        QCOMPARE(l.fallTime(4, i), QTime(0, 0));
        QVERIFY(!l.isInfinite(4, i));
        QVERIFY(!l.getStep(4, i, out));
        QVERIFY(!l.putStep(4, i, out));
        QCOMPARE(l.removeStep(4, i), -1);
    }
    // A failed getStep leaves the caller's step as it was, so 77 has to survive both rounds of the
    // loop.
    QCOMPARE(out.scene, u16(77));
    QCOMPARE(l.stepCount(4), 2);
    l.clear();
    QCOMPARE(l.count(), 0);
    QVERIFY(!l.find(4));
}

void TestProgramList::fieldOperations()
{
    program_list l;
    l.setStepCount(9u, 3);
    // Zero is a valid recurrence count and means endless. Packing marks it in the fall field of
    // the last step.
    QCOMPARE(l.setRecurrences(9, 0), 0);
    QCOMPARE(l.recurrences(9), 0);
    // 3071 is the highest scene number that unpacking accepts; a record with 3072 is skipped.
    QCOMPARE(l.setScene(9, 1, 3071), 0);
    QCOMPARE(l.scene(9, 1), 3071);
    QCOMPARE(l.setEvent(9, 1, 1100), 0);
    QCOMPARE(l.event(9, 1), 1100);
    QCOMPARE(l.setRiseTime(9, 1, QTime(0, 0, 4)), 0);
    QCOMPARE(l.setFallTime(9, 1, QTime(0, 0, 6)), 0);
    QCOMPARE(l.riseTime(9, 1), QTime(0, 0, 4));
    QCOMPARE(l.fallTime(9, 1), QTime(0, 0, 6));

    // Infinite keeps the duration; setting a duration makes the step finite.
    QCOMPARE(l.setLastTime(9, 1, QTime(0, 0, 5)), 0);
    QCOMPARE(l.setInfinite(9, 1), 0);
    QVERIFY(l.isInfinite(9, 1));
    QCOMPARE(l.lastTime(9, 1), QTime(0, 0, 5));
    QCOMPARE(l.setLastTime(9, 1, QTime(0, 0, 8)), 0);
    QVERIFY(!l.isInfinite(9, 1));

    // getStep / putStep carry everything but the event.
    l.setInfinite(9, 1);
    program_step out;
    // The target starts with its own event, so the check for 1500 below proves that getStep leaves
    // that field alone and doesn't copy 1100 from the step.
    out.event = 1500;
    QVERIFY(l.getStep(9, 1, out));
    QCOMPARE(out.scene, u16(3071));
    QCOMPARE(out.infinite, u8(1));
    QCOMPARE(out.lastTime, QTime(0, 0, 8));
    QCOMPARE(out.riseTime, QTime(0, 0, 4));
    QCOMPARE(out.fallTime, QTime(0, 0, 6));
    QCOMPARE(out.event, u16(1500));
    QVERIFY(l.putStep(9, 2, out));
    QCOMPARE(l.scene(9, 2), 3071);
    QVERIFY(l.isInfinite(9, 2));
    QCOMPARE(l.fallTime(9, 2), QTime(0, 0, 6));
    // The step passed in carried event 1500, yet the target step keeps its own empty event.
    QCOMPARE(l.event(9, 2), 0xFFFF);

    // removeStep takes the step out and counts every held step.
    l.setStepCount(9u, 2);
    QCOMPARE(l.removeStep(9, 0), 0);
    QCOMPARE(l.stepCount(9), 2);
    QCOMPARE(l.scene(9, 0), 3071);
    QCOMPARE(l.event(9, 0), 1100);
}

void TestProgramList::insertStepCutsAt999()
{
    program_list l;
    makeProgram(l, 0, 999);
    // Inserting into 999 steps makes 1000 for a moment, and the list then drops the last one to
    // get back to the limit.
    QCOMPARE(l.insertStep(0, 10), 0);
    QCOMPARE(l.stepCount(0), 999);
    QCOMPARE(l.find(0)->heldCount(), 999);
    QCOMPARE(l.scene(0, 10), 0); // the new default step
    QCOMPARE(l.scene(0, 11), 10);
    QCOMPARE(l.scene(0, 998), 997); // the former step 998 was cut

    // Hidden steps beyond the cut go too once everything is counted.
    l.setStepCount(1u, 1005);
    l.setStepCount(1u, 5);
    QCOMPARE(l.insertStep(1, 0), 0);
    QCOMPARE(l.stepCount(1), 999);
    QCOMPARE(l.find(1)->heldCount(), 999);
}

void TestProgramList::packStoresAtMost999()
{
    Config f;
    // The model may hold 1000 steps, but only the first 999 reach the image. The next program then
    // starts at record 999, with no gap for the step left out.
    makeProgram(f.list(), 0, 1000);
    makeProgram(f.list(), 1, 2, 500);
    QCOMPARE(f.list().packPrograms(f.d()), 0);
    QCOMPARE(lengthOf(f.d(), 0), u16(999));
    QCOMPARE(startOf(f.d(), 0), stepBaseAddress);
    QCOMPARE(recField(f.d(), 998, stepScene), u16(998));
    QVERIFY(recField(f.d(), 998, stepFall) != 0xFFFF); // 999th step is the stored last one
    QCOMPARE(startOf(f.d(), 1), stepBaseAddress + 8u * 999u);
    QCOMPARE(recField(f.d(), 999, stepScene), u16(500));
    QVERIFY(f.fake.shown.isEmpty());
}

void TestProgramList::stepLimit_data()
{
    QTest::addColumn<int>("extraSteps");
    QTest::addColumn<int>("warnings");
    QTest::addColumn<int>("result");
    QTest::newRow("exactly 8192") << 0 << 0 << 0;
    QTest::newRow("8193") << 1 << 1 << -1;
    QTest::newRow("far over") << 2000 << 1 << -1;
}

void TestProgramList::stepLimit()
{
    QFETCH(int, extraSteps);
    QFETCH(int, warnings);
    QFETCH(int, result);
    Config f;
    // 8 programs of 999 steps and one of 200 fill 8192 records exactly.
    for (int p = 0; p < 8; ++p)
        makeProgram(f.list(), p, 999, p);
    makeProgram(f.list(), 8, 200);
    // The surplus is split over two programs: for 2000 extra steps, program 9 gets 999 and program
    // 10 gets 1001. Both fail to fit, yet a single warning is expected.
    if (extraSteps)
        makeProgram(f.list(), 9, qMin(extraSteps, 999));
    if (extraSteps > 999)
        makeProgram(f.list(), 10, extraSteps - 999);
    QCOMPARE(f.list().packPrograms(f.d()), result);
    QCOMPARE(f.fake.count(QStringLiteral("critical")), warnings);
    if (warnings) {
        QCOMPARE(f.fake.shown.first().title, QStringLiteral("Warning!"));
        QCOMPARE(f.fake.shown.first().text, QStringLiteral("Program steps limit exceed!"));
    }
    // Program 8 is stored in full even when a later program overflows. It starts after 8 * 999 =
    // 7992 records.
    QCOMPARE(lengthOf(f.d(), 8), u16(200));
    QCOMPARE(startOf(f.d(), 8), stepBaseAddress + 8u * 7992u);
    // The model keeps every step whatever was stored.
    QCOMPARE(f.list().stepCount(8), 200);
    if (extraSteps)
        QCOMPARE(f.list().stepCount(9), qMin(extraSteps, 999));
}

void TestProgramList::stepLimitStoresRestEmpty()
{
    Config f;
    u8* d = f.d();
    // What an earlier pack left: programs 9 and 20 and extra entry 511 in use.
    writeProgram(d, 9, stepBaseAddress + 8u * 100u, 50, 7);
    writeProgram(d, 20, stepBaseAddress + 8u * 200u, 3, 2);
    put16(d, firstExtraProgram, 511);
    writeProgram(d, 511, stepBaseAddress + 8u * 100u, 40, 1);
    // The low half of an alias is the source program and the high half the step it starts from, so
    // this means program 9 from step 10. Packing has to replace it with the entry held in the
    // model.
    put32(d, programAlias + 4u * 511u, 0x000A0009);

    for (int p = 0; p < 8; ++p)
        makeProgram(f.list(), p, 999);
    // 7992 + 199 = 8191 records are used after this program, which leaves exactly one free.
    makeProgram(f.list(), 8, 199);
    makeProgram(f.list(), 9, 5); // does not fit: 8191 + 5 > 8192
    // One step would still fit into the last free record, but once a program has failed to fit,
    // the later ones are stored empty as well.
    makeProgram(f.list(), 20, 1);
    f.c.extraEntries.append(new extra_entry(9, 1, 511)); // into the program that did not fit

    QCOMPARE(f.list().packPrograms(d), -1);
    QCOMPARE(f.fake.count(QStringLiteral("critical")), 1);
    // 9 and 20 had old table values and 100 and 510 did not. All four have to end up the same, or
    // a reader would follow stale addresses into records that now belong to other programs.
    for (int p : { 9, 20, 100, 510 }) {
        QCOMPARE(startOf(d, p), 0xFFFFFFFFu);
        QCOMPARE(lengthOf(d, p), u16(0));
        QCOMPARE(repeatOf(d, p), u16(1));
        QCOMPARE(aliasOf(d, p), 0xFFFFFFFFu);
    }
    QCOMPARE(lengthOf(d, 8), u16(199));
    QCOMPARE(get16(d, firstExtraProgram), u16(511));
    QCOMPARE(startOf(d, 511), 0xFFFFFFFFu);
    QCOMPARE(lengthOf(d, 511), u16(0));
    QCOMPARE(aliasOf(d, 511), 0x00010009u); // the entry itself is kept

    // Reading the image back gives nothing that was not stored now.
    f.list().unpackPrograms(d);
    QVERIFY(!f.list().find(9));
    QVERIFY(!f.list().find(20));
    QCOMPARE(f.list().stepCount(8), 199);
    QCOMPARE(f.c.extraEntries.size(), 1);
    QCOMPARE(f.c.extraEntries.first()->source, u16(9));
}

// Fades are stored in tenths of a second, so 2.5 s becomes 25. For an endless program the marker
// 0xFFFE takes the place of the last fade, which therefore reads back as 0.
void TestProgramList::lastStepFade_data()
{
    QTest::addColumn<int>("recurrences");
    QTest::addColumn<int>("storedFall");
    QTest::addColumn<int>("readRecurrences");
    QTest::addColumn<QTime>("readFall");
    QTest::newRow("3 recurrences") << 3 << 25 << 3 << QTime(0, 0, 2, 500);
    QTest::newRow("endless") << 0 << 0xFFFE << 0 << QTime(0, 0);
    QTest::newRow("100 recurrences") << 100 << 25 << 100 << QTime(0, 0, 2, 500);
}

void TestProgramList::lastStepFade()
{
    QFETCH(int, recurrences);
    QFETCH(int, storedFall);
    QFETCH(int, readRecurrences);
    QFETCH(QTime, readFall);
    Config f;
    makeProgram(f.list(), 4, 3, 10);
    f.list().setRecurrences(4, recurrences);
    for (int i = 0; i < 3; ++i)
        f.list().setFallTime(4, i, QTime(0, 0, 2, 500));
    QCOMPARE(f.list().packPrograms(f.d()), 0);
    QCOMPARE(repeatOf(f.d(), 4), u16(recurrences));
    // Only the last step stores its fall time. The earlier ones get 0xFFFF, although 2.5 s was set
    // on them too.
    QCOMPARE(recField(f.d(), 0, stepFall), u16(0xFFFF));
    QCOMPARE(recField(f.d(), 1, stepFall), u16(0xFFFF));
    QCOMPARE(recField(f.d(), 2, stepFall), u16(storedFall));

    f.list().unpackPrograms(f.d());
    QCOMPARE(f.list().recurrences(4), readRecurrences);
    QCOMPARE(f.list().fallTime(4, 2), readFall);
}

void TestProgramList::timesClampedBelowMarkers()
{
    Config f;
    makeProgram(f.list(), 0, 2);
    // 65535 tenths would read back as infinite or as the last-step markers.
    const QTime tooLong = tenthsToTime(0xFFFF);
    f.list().setRiseTime(0, 0, tooLong);
    f.list().setLastTime(0, 0, tooLong);
    f.list().setFallTime(0, 1, tooLong);
    QCOMPARE(f.list().packPrograms(f.d()), 0);
    // In the duration field 0xFFFF means infinite, so rise and duration stop at 0xFFFE. The fall
    // of the last step stops one lower, at 0xFFFD, because 0xFFFE there would turn the program
    // endless.
    QCOMPARE(recField(f.d(), 0, stepRise), u16(0xFFFE));
    QCOMPARE(recField(f.d(), 0, stepLast), u16(0xFFFE));
    QCOMPARE(recField(f.d(), 1, stepFall), u16(0xFFFD));
    f.list().unpackPrograms(f.d());
    QVERIFY(!f.list().isInfinite(0, 0));
    QCOMPARE(f.list().recurrences(0), 1);
}

void TestProgramList::roundTrip()
{
    Config f;
    program_list& l = f.list();
    makeProgram(l, 7, 4, 3000);
    l.setRecurrences(7, 12);
    l.setEvent(7, 1, 1024);
    l.setEvent(7, 3, 2047);
    l.setRiseTime(7, 0, QTime(0, 0, 1, 300));
    // This is 36000 + 1200 + 34 = 37234 tenths, which fits a 16-bit field and so survives exactly.
    l.setLastTime(7, 2, QTime(1, 2, 3, 400));
    l.setInfinite(7, 3);
    l.setFallTime(7, 3, QTime(0, 0, 9, 900));
    makeProgram(l, 2, 1, 5);
    l.setStepCount(300u, 0); // a program without steps is stored empty
    QCOMPARE(l.packPrograms(f.d()), 0);

    // Creation order decides nothing: numbers pack in ascending order.
    QCOMPARE(startOf(f.d(), 2), stepBaseAddress);
    // Program 2 takes record 0, so program 7 takes records 1 to 4. Its infinite step 3 is then
    // record 4, and its step 1 with event 1024 is record 2.
    QCOMPARE(startOf(f.d(), 7), stepBaseAddress + 8u);
    QCOMPARE(startOf(f.d(), 300), 0xFFFFFFFFu);
    QCOMPARE(lengthOf(f.d(), 7), u16(4));
    QCOMPARE(recField(f.d(), 4, stepLast), u16(0xFFFF));
    QCOMPARE(get16(f.d(), stepEvents + 2u * 2u), u16(1024));

    l.unpackPrograms(f.d());
    // Program 300 was stored without a start address, so only programs 2 and 7 exist after
    // reading.
    QCOMPARE(l.count(), 2);
    QCOMPARE(l.stepCount(7), 4);
    QCOMPARE(l.recurrences(7), 12);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(l.scene(7, i), 3000 + i);
    QCOMPARE(l.event(7, 0), 0xFFFF);
    QCOMPARE(l.event(7, 1), 1024);
    QCOMPARE(l.event(7, 3), 2047);
    QCOMPARE(l.riseTime(7, 0), QTime(0, 0, 1, 300));
    QCOMPARE(l.lastTime(7, 2), QTime(1, 2, 3, 400));
    QVERIFY(l.isInfinite(7, 3));
    // The infinite marker occupies the duration field, so the one-second duration the model held
    // before packing is lost.
    QCOMPARE(l.lastTime(7, 3), QTime(0, 0));
    QCOMPARE(l.fallTime(7, 3), QTime(0, 0, 9, 900));
    QCOMPARE(l.scene(2, 0), 5);
    QVERIFY(!l.find(300));
}

void TestProgramList::allZeroRecordIsOneSecond()
{
    Config f;
    // Only the three times decide: record 41 has scene 2 and still counts as all zero. Record 40
    // has the 0xFFFF marker in its fall field, so its zero duration is taken literally.
    writeProgram(f.d(), 3, stepBaseAddress + 8u * 40u, 2, 2);
    writeRecord(f.d(), 40, 1, 0, 0, 0xFFFF);
    writeRecord(f.d(), 41, 2, 0, 0, 0);
    f.list().unpackPrograms(f.d());
    QCOMPARE(f.list().stepCount(3), 2);
    QCOMPARE(f.list().lastTime(3, 0), QTime(0, 0)); // not all zero: a 0 s step
    QCOMPARE(f.list().lastTime(3, 1), QTime(0, 0, 1));
    QCOMPARE(f.list().riseTime(3, 1), QTime(0, 0));
    QCOMPARE(f.list().fallTime(3, 1), QTime(0, 0));
}

void TestProgramList::markersAreNoFadeTime()
{
    Config f;
    writeProgram(f.d(), 0, stepBaseAddress, 3, 1);
    writeRecord(f.d(), 0, 1, 5, 10, 0xFFFF);
    writeRecord(f.d(), 1, 2, 5, 10, 0xFFFF);
    writeRecord(f.d(), 2, 3, 5, 10, 30);
    f.list().unpackPrograms(f.d());
    QCOMPARE(f.list().fallTime(0, 0), QTime(0, 0));
    QCOMPARE(f.list().fallTime(0, 2), QTime(0, 0, 3));
    // Once step 1 is the last one, it stores no marker as its fade.
    f.list().removeStep(0, 2);
    QCOMPARE(f.list().packPrograms(f.d()), 0);
    QCOMPARE(recField(f.d(), 1, stepFall), u16(0));
}

void TestProgramList::bigScenesSkipped()
{
    Config f;
    writeProgram(f.d(), 5, stepBaseAddress + 8u * 10u, 5, 4);
    const u16 scenes[] = { 11, 12, 3072, 14, 15 };
    // Record 12 has scene 3072 and is skipped, so five records give four steps. Step 2 then comes
    // from record 13 with event 1024 + 3 = 1027, and the last fade of 7 tenths still reaches step
    // 3.
    for (u32 k = 0; k < 5; ++k)
        writeRecord(f.d(), 10 + k, scenes[k], 1, 2, k == 4 ? 7 : 0xFFFF, u16(1024 + k));
    f.list().unpackPrograms(f.d());
    QCOMPARE(f.list().stepCount(5), 4);
    const int expected[] = { 11, 12, 14, 15 };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(f.list().scene(5, i), expected[i]);
    QCOMPARE(f.list().event(5, 2), 1027); // events follow their records
    QCOMPARE(f.list().fallTime(5, 3), QTime(0, 0, 0, 700));
    QCOMPARE(f.list().recurrences(5), 4);
}

// A stored count is accepted from 1 to 100, and other values read as 1. Endless comes only from
// the marker 0xFFFE in the last fall field, which overrides the stored count; a stored 0 alone is
// not enough.
void TestProgramList::unpackRecurrences_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("lastFall");
    QTest::addColumn<int>("expected");
    QTest::newRow("0 without the endless marker") << 0 << 0xFFFF << 1;
    QTest::newRow("101") << 101 << 0xFFFF << 1;
    QTest::newRow("0xFFFF") << 0xFFFF << 0 << 1;
    QTest::newRow("50") << 50 << 0xFFFF << 50;
    QTest::newRow("endless marker wins") << 7 << 0xFFFE << 0;
}

void TestProgramList::unpackRecurrences()
{
    QFETCH(int, stored);
    QFETCH(int, lastFall);
    QFETCH(int, expected);
    Config f;
    writeProgram(f.d(), 1, stepBaseAddress, 2, u16(stored));
    writeRecord(f.d(), 0, 1, 0, 10, 0xFFFF);
    writeRecord(f.d(), 1, 2, 0, 10, u16(lastFall));
    f.list().unpackPrograms(f.d());
    QCOMPARE(f.list().recurrences(1), expected);
    QCOMPARE(f.list().fallTime(1, 1), QTime(0, 0));
}

// The step area holds 8192 records of 8 bytes, so the last one starts at offset 0xFFF8. An address
// inside a record is rounded down: 8 * 8190 + 3 gives record 8190, and two records remain. A
// length above 8191 yields no steps, while 8191 is cut to 999.
void TestProgramList::hostileStart_data()
{
    QTest::addColumn<uint>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("steps");
    QTest::newRow("below the step area") << uint(controllerBase) << 5 << 0;
    QTest::newRow("zero") << 0u << 5 << 0;
    QTest::newRow("8 bytes below the area") << uint(stepBaseAddress - 8u) << 5 << 0;
    QTest::newRow("just past the last record") << uint(stepBaseAddress + 0xFFF9u) << 5 << 0;
    QTest::newRow("in the action records") << uint(stepBaseAddress + 0x10000u) << 5 << 0;
    QTest::newRow("last record, long program") << uint(stepBaseAddress + 0xFFF8u) << 5 << 1;
    QTest::newRow("unaligned inside") << uint(stepBaseAddress + 8u * 8190u + 3u) << 5 << 2;
    QTest::newRow("length above 8191") << uint(stepBaseAddress) << 8192 << 0;
    QTest::newRow("length 8191 read as 999") << uint(stepBaseAddress) << 8191 << 999;
}

void TestProgramList::hostileStart()
{
    QFETCH(uint, start);
    QFETCH(int, length);
    QFETCH(int, steps);
    Config f;
    // Every record holds a valid scene, so a read from a wrong place would show up as extra steps
    // instead of being skipped.
    for (u32 r = 0; r < u32(stepCount); ++r)
        writeRecord(f.d(), r, u16(r % 3000), 0, 10, 0xFFFF);
    // Action records right behind the step area, scene-like garbage.
    std::memset(f.d() + actionRecs, 0, 64);
    writeProgram(f.d(), 6, start, u16(length), 1);
    f.list().unpackPrograms(f.d());
    QVERIFY(f.list().find(6)); // a start address makes the program exist
    QCOMPARE(f.list().stepCount(6), steps);
    // Both short cases end at record 8191, whose scene is 8191 % 3000 = 2191. It is step 0 when
    // one record is left and step 1 when two are.
    if (steps == 1 || steps == 2)
        QCOMPARE(f.list().scene(6, steps - 1), int(8191 % 3000));
}

// Unpacking may write to the image: it raises the first extra number past free entries at the
// bottom of the range, to 512 if none is in use. Values above 512 mean disabled and stay as
// stored.
void TestProgramList::firstExtraOnUnpack_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("lowestUsedAlias"); // -1: none
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("storedAfter");
    QTest::newRow("disabled") << 0xFFFF << 510 << 0 << 0xFFFF;
    QTest::newRow("513 disabled too") << 513 << 510 << 0 << 513;
    QTest::newRow("512 none") << 512 << 510 << 0 << 512;
    QTest::newRow("510 with free 510 raised") << 510 << 511 << 1 << 511;
    QTest::newRow("all free raised to 512") << 500 << -1 << 0 << 512;
    QTest::newRow("510 in use") << 510 << 510 << 2 << 510;
}

void TestProgramList::firstExtraOnUnpack()
{
    QFETCH(int, stored);
    QFETCH(int, lowestUsedAlias);
    QFETCH(int, entries);
    QFETCH(int, storedAfter);
    Config f;
    u8* d = f.d();
    put16(d, firstExtraProgram, u16(stored));
    writeProgram(d, 0, stepBaseAddress, 3, 1);
    for (u32 r = 0; r < 3; ++r)
        writeRecord(d, r, u16(r), 0, 10, r == 2 ? 0 : 0xFFFF);
    if (lowestUsedAlias >= 0)
        for (int e = lowestUsedAlias; e < 512; ++e) {
            // The entry points at program 0 from step 1. Its start and length match that: record 1
            // and the two steps left of three.
            put16(d, programAlias + 4u * u32(e), 0);
            put16(d, programAlias + 4u * u32(e) + 2, 1);
            writeProgram(d, e, stepBaseAddress + 8u, 2, 1);
        }
    f.list().unpackPrograms(d);
    QCOMPARE(int(f.c.extraEntries.size()), entries);
    QCOMPARE(int(get16(d, firstExtraProgram)), storedAfter);
    for (int j = 0; j < entries; ++j) {
        // Entries are listed from 511 downwards, so position j in the list always belongs to
        // number 511 - j.
        QCOMPARE(f.c.extraEntries.at(j)->as, u16(511 - j));
        QCOMPARE(f.c.extraEntries.at(j)->source, u16(0));
        QCOMPARE(f.c.extraEntries.at(j)->from, u16(1));
        QVERIFY(!f.list().find(511 - j)); // an extra entry is no program of its own
    }
    // Below the extra range an alias'd program reads as an ordinary one.
    if (stored > 512 && lowestUsedAlias >= 0)
        QCOMPARE(f.list().stepCount(511), 2);
}

// Unless the feature is disabled, packing sets the number to 512 minus the count of entries,
// whatever was stored: 505 with three entries becomes 509. A disabled 513 is rewritten as 0xFFFF,
// whereas unpacking leaves it alone.
void TestProgramList::firstExtraOnPack_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("expected");
    QTest::newRow("512, two entries") << 512 << 2 << 510;
    QTest::newRow("0, no entries") << 0 << 0 << 512;
    QTest::newRow("505, three entries") << 505 << 3 << 509;
    QTest::newRow("disabled") << 0xFFFF << 0 << 0xFFFF;
    QTest::newRow("513 disabled") << 513 << 0 << 0xFFFF;
}

void TestProgramList::firstExtraOnPack()
{
    QFETCH(int, stored);
    QFETCH(int, entries);
    QFETCH(int, expected);
    Config f;
    put16(f.d(), firstExtraProgram, u16(stored));
    for (int j = 0; j < entries; ++j)
        f.c.extraEntries.append(new extra_entry(0xFFFF, 0xFFFF, u16(511 - j)));
    QCOMPARE(f.list().packPrograms(f.d()), 0);
    QCOMPARE(int(get16(f.d(), firstExtraProgram)), expected);
}

// Program 1 fills records 0 to 4 and program 3 records 5 to 10. An entry from step 2 of program 3
// therefore starts at record 5 + 2 = 7 with 6 - 2 = 4 steps and alias 0x00020003. An entry with
// nothing to play keeps its alias but gets no address; an absent source clears the alias too.
void TestProgramList::extraEntryPacks_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("startRecord"); // -1: no address
    QTest::addColumn<uint>("alias");
    QTest::newRow("into the second program") << 3 << 2 << 4 << 7 << 0x00020003u;
    QTest::newRow("from its first step") << 3 << 0 << 6 << 5 << 0x00000003u;
    QTest::newRow("at its last step") << 3 << 5 << 1 << 10 << 0x00050003u;
    QTest::newRow("at its end") << 3 << 6 << 0 << -1 << 0x00060003u;
    QTest::newRow("far past its end") << 3 << 900 << 0 << -1 << 0x03840003u;
    QTest::newRow("source without steps") << 4 << 0 << 0 << -1 << 0x00000004u;
    QTest::newRow("absent source") << 8 << 0 << 0 << -1 << 0xFFFFFFFFu;
    QTest::newRow("free entry") << 0xFFFF << 0xFFFF << 0 << -1 << 0xFFFFFFFFu;
    QTest::newRow("source in the extra range") << 510 << 0 << 0 << -1 << 0x000001FEu;
}

void TestProgramList::extraEntryPacks()
{
    QFETCH(int, source);
    QFETCH(int, from);
    QFETCH(int, length);
    QFETCH(int, startRecord);
    QFETCH(uint, alias);
    Config f;
    u8* d = f.d();
    put16(d, firstExtraProgram, 512);
    put16(d, programChain + 2u * 511u, 0x400); // stale chain on the entry
    makeProgram(f.list(), 1, 5);
    makeProgram(f.list(), 3, 6, 100);
    f.list().setRecurrences(3, 9);
    f.list().setStepCount(4u, 0);
    // With two entries the extra range begins at 510, so this program is not stored, and number
    // 510 is written as a free entry instead.
    makeProgram(f.list(), 510, 2); // held, but 510 is an extra number now
    f.c.extraEntries.append(new extra_entry(u16(source), u16(from), 511));
    f.c.extraEntries.append(new extra_entry(0xFFFF, 0xFFFF, 510));
    QCOMPARE(f.list().packPrograms(d), 0);

    QCOMPARE(get16(d, firstExtraProgram), u16(510));
    QCOMPARE(int(lengthOf(d, 511)), length);
    QCOMPARE(startOf(d, 511), startRecord < 0 ? 0xFFFFFFFFu : stepBaseAddress + 8u * u32(startRecord));
    // The entry gets a repeat of 1 and no chain, even though its source repeats 9 times and the
    // image held an old chain value.
    QCOMPARE(repeatOf(d, 511), u16(1));
    QCOMPARE(chainOf(d, 511), u16(0xFFFF));
    QCOMPARE(aliasOf(d, 511), alias);
    QCOMPARE(lengthOf(d, 510), u16(0));
    QCOMPARE(aliasOf(d, 510), 0xFFFFFFFFu);
    if (startRecord >= 0)
        QCOMPARE(recField(d, u32(startRecord), stepScene), u16(100 + from));
}

void TestProgramList::extraEntriesRoundTrip()
{
    Config f;
    put16(f.d(), firstExtraProgram, 512);
    makeProgram(f.list(), 0, 4);
    f.c.extraEntries.append(new extra_entry(0, 2, 511));
    // A free entry between two used ones has to survive. Unpacking only drops free numbers below
    // the lowest used one, here 509, so all three come back.
    f.c.extraEntries.append(new extra_entry(0xFFFF, 0xFFFF, 510));
    f.c.extraEntries.append(new extra_entry(0, 1, 509));
    QCOMPARE(f.list().packPrograms(f.d()), 0);
    f.list().unpackPrograms(f.d());
    QCOMPARE(f.c.extraEntries.size(), 3);
    const u16 expect[3][3] = { { 0, 2, 511 }, { 0xFFFF, 0xFFFF, 510 }, { 0, 1, 509 } };
    for (int j = 0; j < 3; ++j) {
        QCOMPARE(f.c.extraEntries.at(j)->source, expect[j][0]);
        QCOMPARE(f.c.extraEntries.at(j)->from, expect[j][1]);
        QCOMPARE(f.c.extraEntries.at(j)->as, expect[j][2]);
    }
    QCOMPARE(f.list().count(), 1);
}

// Packing writes the alias of an ordinary program but leaves its chain and break fade as they are
// in the image. The chain of an extra entry, by contrast, is reset.
void TestProgramList::ordinaryChainAndBreakFadeUntouched()
{
    Config f;
    put16(f.d(), programChain + 2u * 2u, 0x1005);
    put16(f.d(), programBreakFade + 2u * 2u, 33);
    makeProgram(f.list(), 2, 1);
    QCOMPARE(f.list().packPrograms(f.d()), 0);
    QCOMPARE(chainOf(f.d(), 2), u16(0x1005));
    QCOMPARE(get16(f.d(), programBreakFade + 2u * 2u), u16(33));
    QCOMPARE(aliasOf(f.d(), 2), 0xFFFFFFFFu);
}

// Supplies main() and runs the class. The moc output has to be included below because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestProgramList)
#include "tst_program_list.moc"
