/*
 * Keeps the programs as a list of owned records and translates them to and from the controller
 * image. The editing methods find a program by number, then a step by index, and report a missing
 * one through their return value. packPrograms lays the steps of the ordinary programs end to end
 * in the step area and derives the extra entries from them; unpackPrograms discards the list and
 * rebuilds it from an image. Extra entries belong to `owner`, without which both directions handle
 * ordinary programs only.
 */
#include "model/program_list.h"

#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <array>

namespace {

constexpr u32 noAddress = 0xFFFFFFFF;
constexpr u16 notLastStep = 0xFFFF; // fallTime of every step but a program's last
constexpr u16 endlessLastStep = 0xFFFE; // fallTime of the last step of an endless program
constexpr u16 infiniteTime = 0xFFFF;

u32 startOff(int p) { return img::programStart + 4u * u32(p); }
u32 lengthOff(int p) { return img::programLength + 2u * u32(p); }
u32 chainOff(int p) { return img::programChain + 2u * u32(p); }
u32 repeatOff(int p) { return img::programRepeat + 2u * u32(p); }
u32 aliasOff(int p) { return img::programAlias + 4u * u32(p); }
u32 eventOff(u32 record) { return img::stepEvents + 2u * record; }
u32 stepOff(u32 record) { return img::stepRecs + 8u * record; }

// A time as a 16-bit tenths field, kept below the values that carry a
// meaning of their own (infinite, last-step markers).
u16 tenths16(const QTime& t, int highest)
{
    // An invalid time is stored as 0 and a long one is cut to `highest`: two hours are 72000
    // tenths, so with a limit of 0xFFFE they become 65534, or 1:49:13.4.
    const int v = t.isValid() ? timeToTenths(t) : 0;
    return u16(qBound(0, v, highest));
}

// The chain word is left as it stands; packPrograms does not write an ordinary program's chain
// either.
void storeEmptyProgram(u8* d, int p)
{
    put32(d, startOff(p), noAddress);
    put16(d, lengthOff(p), 0);
    put16(d, repeatOff(p), 1);
}

} // namespace

program_list::~program_list() { clear(); }

// Takes ownership of the record; null is ignored. Numbers are not checked for duplicates: a second
// record with the same number is kept but find() does not reach it.
void program_list::append(program_rec* program)
{
    if (program)
        programs.append(program);
}

void program_list::clear()
{
    qDeleteAll(programs);
    programs.clear();
}

program_rec* program_list::find(int p) const
{
    for (program_rec* r : programs)
        if (r->number == p)
            return r;
    return nullptr;
}

// A count of 0 means endless: packPrograms then marks the last step with 0xFFFE in place of its
// fall time.
int program_list::setRecurrences(int p, int n)
{
    program_rec* r = find(p);
    if (!r)
        return -1;
    r->recurrences = u16(n);
    return 0;
}

int program_list::recurrences(int p) const
{
    const program_rec* r = find(p);
    return r ? r->recurrences : 1;
}

// Creates the program when it is missing, unlike the other setters. The unsigned number makes a
// negative one huge, so a single comparison rejects both ends.
void program_list::setStepCount(unsigned p, int n)
{
    if (p >= unsigned(img::programCount))
        return;
    program_rec* r = find(int(p));
    if (!r) {
        r = new program_rec(int(p));
        append(r);
    }
    r->setStepCount(n);
}

// Distinguishes a missing program (-1) from one without steps (0).
int program_list::stepCount(int p) const
{
    const program_rec* r = find(p);
    return r ? r->stepCount() : -1;
}

// The record only unlinks the step and hands it over, so it is deleted here. Pointers got from
// step() for it are invalid afterwards.
int program_list::removeStep(int p, int i)
{
    program_rec* r = find(p);
    if (!r)
        return -1;
    program_step* s = r->removeStep(i);
    if (!s)
        return -1;
    delete s;
    return 0;
}

// Inserting into a full program succeeds and pushes its last step off the end.
int program_list::insertStep(int p, int i)
{
    program_rec* r = find(p);
    if (!r)
        return -1;
    r->insertStep(i, new program_step);
    // Index maxSteps is the first one past the limit, so the steps that stay keep their order.
    while (r->stepCount() > maxSteps)
        delete r->removeStep(maxSteps);
    return 0;
}

// The step accessors below go through here; a missing program or step gives null. The pointer
// still belongs to the list.
program_step* program_list::step(int p, int i) const
{
    const program_rec* r = find(p);
    return r ? r->step(i) : nullptr;
}

int program_list::setRiseTime(int p, int i, const QTime& t)
{
    program_step* s = step(p, i);
    if (!s)
        return -1;
    s->riseTime = t;
    return 0;
}

// Giving a finite time also ends the infinite state, which would otherwise win over it in
// packPrograms.
int program_list::setLastTime(int p, int i, const QTime& t)
{
    program_step* s = step(p, i);
    if (!s)
        return -1;
    s->lastTime = t;
    s->infinite = 0;
    return 0;
}

int program_list::setFallTime(int p, int i, const QTime& t)
{
    program_step* s = step(p, i);
    if (!s)
        return -1;
    s->fallTime = t;
    return 0;
}

// A missing step reads as 0:00, a valid time, so the result does not tell whether the step exists.
// The other two time getters do the same.
QTime program_list::riseTime(int p, int i) const
{
    const program_step* s = step(p, i);
    return s ? s->riseTime : QTime(0, 0);
}

QTime program_list::lastTime(int p, int i) const
{
    const program_step* s = step(p, i);
    return s ? s->lastTime : QTime(0, 0);
}

QTime program_list::fallTime(int p, int i) const
{
    const program_step* s = step(p, i);
    return s ? s->fallTime : QTime(0, 0);
}

// The finite last time stays in the step, but is not stored while the flag is set.
int program_list::setInfinite(int p, int i)
{
    program_step* s = step(p, i);
    if (!s)
        return -1;
    s->infinite = 1;
    return 0;
}

bool program_list::isInfinite(int p, int i) const
{
    const program_step* s = step(p, i);
    return s && s->infinite != 0;
}

// Copies scene, times and the infinite flag but not the event, which goes through setEvent().
// getStep() leaves it out likewise.
bool program_list::putStep(int p, int i, const program_step& in)
{
    program_step* s = step(p, i);
    if (!s)
        return false;
    s->scene = in.scene;
    s->infinite = in.infinite;
    s->riseTime = in.riseTime;
    s->lastTime = in.lastTime;
    s->fallTime = in.fallTime;
    return true;
}

// `out` is untouched when the step does not exist.
bool program_list::getStep(int p, int i, program_step& out) const
{
    const program_step* s = step(p, i);
    if (!s)
        return false;
    out.scene = s->scene;
    out.infinite = s->infinite;
    out.riseTime = s->riseTime;
    out.lastTime = s->lastTime;
    out.fallTime = s->fallTime;
    return true;
}

int program_list::setEvent(int p, int i, u16 e)
{
    program_step* s = step(p, i);
    if (!s)
        return -1;
    s->event = e;
    return 0;
}

// -1 lies outside the 16-bit event range, so it cannot be mistaken for a stored event.
int program_list::event(int p, int i) const
{
    const program_step* s = step(p, i);
    return s ? s->event : -1;
}

int program_list::setScene(int p, int i, u16 sc)
{
    program_step* s = step(p, i);
    if (!s)
        return -1;
    s->scene = sc;
    return 0;
}

int program_list::scene(int p, int i) const
{
    const program_step* s = step(p, i);
    return s ? s->scene : -1;
}

// Writes into `d` and leaves the list as it is. Ordinary programs come first, because an extra
// entry's start and length are worked out from what its source program stored. Returns -1 when the
// 8192 step records did not suffice; the image is then still consistent, with the programs that
// did not fit stored empty.
int program_list::packPrograms(u8* d, bool warn) const
{
    using namespace img;
    static const QList<extra_entry*> noExtras;
    const QList<extra_entry*>& extras = owner ? owner->extraEntries : noExtras;
    const int n = qMin(int(extras.size()), programCount);
    // Extra entries take the top numbers: with three of them the ordinary programs are 0..508, and
    // records numbered 509 to 511 are not stored.
    const int firstExtra = programCount - n;

    // The first record of each number wins, as find() does.
    std::array<program_rec*, programCount> byNumber {};
    for (program_rec* r : programs)
        if (r->number >= 0 && r->number < programCount && !byNumber[size_t(r->number)])
            byNumber[size_t(r->number)] = r;

    // Steps each ordinary program stored; -1 for one that did not fit.
    std::array<int, programCount> stored {};
    // Next free step record, counted across programs so that they lie without gaps.
    u32 record = 0;
    bool full = false;
    for (int p = 0; p < firstExtra; ++p) {
        put32(d, aliasOff(p), 0xFFFFFFFF);
        const program_rec* r = byNumber[size_t(p)];
        // Once the area has overflowed, later programs are not tried, even short ones. The -1 in
        // `stored` keeps extra entries from starting in them.
        if (full || !r || r->stepCount() <= 0) {
            storeEmptyProgram(d, p);
            stored[size_t(p)] = full ? -1 : 0;
            continue;
        }
        const u32 first = record;
        const int count = qMin(r->stepCount(), maxSteps);
        int written = 0;
        for (int k = 0; k < count; ++k) {
            const program_step* s = r->step(k);
            if (!s)
                continue;
            // Tested before a step is written, so using record 8191 is still fine. With 8190
            // records taken, a program of three steps writes two and overflows on the third.
            if (record >= u32(img::stepCount)) {
                full = true;
                break;
            }
            u16 fall = notLastStep;
            // Only the last step has room for a real fall time, limited to 0xFFFD so that it
            // cannot look like a marker. An endless program gives up that time for 0xFFFE.
            if (k == count - 1)
                fall = r->recurrences == 0 ? endlessLastStep : tenths16(s->fallTime, endlessLastStep - 1);
            put16(d, eventOff(record), s->event);
            put16(d, stepOff(record) + stepScene, s->scene);
            put16(d, stepOff(record) + stepRise, tenths16(s->riseTime, 0xFFFE));
            put16(d, stepOff(record) + stepLast, s->infinite ? infiniteTime : tenths16(s->lastTime, infiniteTime - 1));
            put16(d, stepOff(record) + stepFall, fall);
            ++record;
            ++written;
        }
        if (full) {
            // Every program from here on is stored empty rather than left
            // with what the image held before: a partial save or send must
            // not carry stale programs.
            if (warn)
                prompt().critical(runHooks().dialogParent(), tr("Warning!"), tr("Program steps limit exceed!"));
            // A program is stored whole or not at all: records already written for it remain in
            // the step area, but nothing points to them.
            storeEmptyProgram(d, p);
            stored[size_t(p)] = -1;
            continue;
        }
        // The image holds controller addresses, not offsets: a program starting at record 10 gets
        // 0x621A0000 + 80 = 0x621A0050.
        put32(d, startOff(p), stepBaseAddress + 8u * first);
        put16(d, lengthOff(p), u16(written));
        put16(d, repeatOff(p), r->recurrences);
        stored[size_t(p)] = written;
    }

    // A value above 512 means that no extra range is set and becomes 0xFFFF; unpackPrograms then
    // reads no extra entries.
    if (get16(d, firstExtraProgram) <= programCount)
        put16(d, firstExtraProgram, u16(firstExtra));
    else
        put16(d, firstExtraProgram, 0xFFFF);

    for (int e = firstExtra; e < programCount; ++e) {
        // List index and program number run in opposite directions: program 511 is entry 0,
        // program 509 entry 2.
        const extra_entry* x = extras.at(programCount - 1 - e);
        put16(d, repeatOff(e), 1);
        put16(d, chainOff(e), 0xFFFF);
        if (!x || x->source >= programCount || !byNumber[x->source]) {
            put16(d, lengthOff(e), 0);
            put32(d, startOff(e), noAddress);
            put32(d, aliasOff(e), 0xFFFFFFFF);
            continue;
        }
        // Source and step are stored even if the entry plays nothing, so they are there again when
        // the image is read back.
        put16(d, aliasOff(e), x->source);
        put16(d, aliasOff(e) + 2, x->from);
        // Only a start inside a stored ordinary program plays anything; any
        // other entry is kept as an empty program.
        const int have = x->source < firstExtra ? stored[x->source] : -1;
        // An extra entry shares the source's step records: if the source stored 10 steps and
        // `from` is 4, the length is 6 and the start lies 32 bytes further on. An entry whose
        // source is itself an extra program has -1 here and stays empty.
        if (have > int(x->from)) {
            put16(d, lengthOff(e), u16(have - int(x->from)));
            put32(d, startOff(e), get32(d, startOff(x->source)) + 8u * x->from);
        } else {
            put16(d, lengthOff(e), 0);
            put32(d, startOff(e), noAddress);
        }
    }
    return full ? -1 : 0;
}

// Replaces the list and the owner's extra entries, deleting the old objects; pointers to programs,
// steps or entries held from before are invalid afterwards. Damaged values are skipped or
// replaced, not reported.
void program_list::unpackPrograms(const u8* d)
{
    using namespace img;
    clear();
    if (owner) {
        qDeleteAll(owner->extraEntries);
        owner->extraEntries.clear();
    }

    const u16 storedFirst = get16(d, firstExtraProgram);
    int first = qMin(int(storedFirst), programCount);
    // Stops at the first used slot: with a stored 508 and free slots 508 and 509 the extra range
    // starts at 510. Free slots above a used one stay extra entries.
    while (first < programCount && get16(d, aliasOff(first)) == 0xFFFF)
        ++first;
    // Free alias slots at the bottom of the extra range are ordinary
    // programs again; the editors read the raised value from the object's
    // own image (an undo copy handed in here is left as it is).
    if (storedFirst <= programCount && storedFirst < first && owner && owner->confData == d)
        put16(owner->confData, firstExtraProgram, u16(first));

    for (int p = 0; p < first; ++p) {
        const u32 start = get32(d, startOff(p));
        // A program without a start address gets no record, so stepCount() gives -1 for it.
        if (start == noAddress)
            continue;
        const u16 length = get16(d, lengthOff(p));
        const int count = qMin(int(length), maxSteps);
        auto* r = new program_rec(p);
        r->recurrences = get16(d, repeatOff(p));
        // Appended before the address is checked: a program with an unusable start or length still
        // exists, without steps.
        append(r);

        // Unsigned on purpose: a start below the step area wraps far above it.
        const u32 offset = start - stepBaseAddress;
        // The highest start accepted is the last record, at offset 65528. An address of 0x62000000
        // wraps to 0xFFE60000 and is refused by the same comparison.
        if (offset > 8u * u32(img::stepCount - 1) || length > img::stepCount - 1)
            continue;
        u32 record = offset / 8u;
        r->reserveSteps(count);
        // The second condition ends a program that would run past the step area, whatever its
        // length says.
        for (int k = 0; k < count && record < u32(img::stepCount); ++k, ++record) {
            const u32 at = stepOff(record);
            const u16 sc = get16(d, at + stepScene);
            // A step whose scene number is 3072 or above is dropped and the following steps close
            // up.
            if (sc >= sceneCount)
                continue;
            const u16 rise = get16(d, at + stepRise);
            const u16 last = get16(d, at + stepLast);
            const u16 fall = get16(d, at + stepFall);
            auto* s = new program_step;
            s->scene = sc;
            s->event = get16(d, eventOff(record));
            // With all three times zero the step keeps the times it was created with.
            if (rise != 0 || last != 0 || fall != 0) {
                s->riseTime = tenthsToTime(rise);
                if (last == infiniteTime) {
                    s->infinite = 1;
                    s->lastTime = QTime(0, 0);
                } else {
                    s->lastTime = tenthsToTime(last);
                }
                // The markers are no fade time: a step that becomes the
                // last one later must not show or store them as one.
                s->fallTime = fall >= endlessLastStep ? QTime(0, 0) : tenthsToTime(fall);
            }
            // The end marker decides about endless: it sets the count to 0 whatever the repeat
            // word says. Without it a count outside 1..100 becomes 1, a stored 0 included.
            if (k == count - 1) {
                if (fall == endlessLastStep)
                    r->recurrences = 0;
                else if (r->recurrences < 1 || r->recurrences > 100)
                    r->recurrences = 1;
            }
            r->appendStep(s);
        }
    }

    if (!owner)
        return;
    // Runs downwards so that list index j is again program 511 - j, as packPrograms expects. Free
    // slots get an empty entry for the same reason: leaving one out would shift the later entries
    // to other program numbers.
    for (int e = programCount - 1; e >= first; --e) {
        const u16 source = get16(d, aliasOff(e));
        if (source < programCount)
            owner->extraEntries.append(new extra_entry(source, get16(d, aliasOff(e) + 2), u16(e)));
        else
            owner->extraEntries.append(new extra_entry(0xFFFF, 0xFFFF, u16(e)));
    }
}
