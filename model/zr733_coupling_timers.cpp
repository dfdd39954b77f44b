// The configuration object's smaller derived structures: coupled-scene
// groups (two coupling tables in the image), the clock timers (the packed
// timer table) and the sequence chains derived from the Delay actions.

#include "coupling_rec.h"
#include "delay_owner.h"
#include "zr733_controller_class.h"

#include "seams/prompt.h"

#include <algorithm>

namespace {

// Keeps three derived structures in step with the configuration image confData: the scene groups,
// the timers and the delay chains of the sequences. The store methods are const and write to
// whatever image they are handed, while writeCouplingTables and packTimers first bring the members
// themselves into the stored form. Going the other way, the members are rebuilt from confData. The
// timer and sequence methods also consult actionTable, so it must already match the action records
// in confData when they run.
constexpr int groupCount = 15;
constexpr u16 noTimer = 0xFFFF;

// Range check to make before a number from an action record is passed to delayOwner.
bool isDelayNumber(int n) { return n >= 0 && n < img::delayCount; }

} // namespace

// Counts the scenes as held in memory; the couplingEntries limit of storeCouplingTables is not
// applied here.
int zr733_controller_class::coupledSceneCount() const
{
    int n = 0;
    for (const QList<u16>& g : sceneGroups)
        n += int(g.size());
    return n;
}

// storeCouplingTables sorts copies of its own, so this sort does not alter the image. It leaves
// the groups in memory in the order that reading the tables back would give.
void zr733_controller_class::writeCouplingTables()
{
    for (QList<u16>& group : sceneGroups)
        std::sort(group.begin(), group.end());
    storeCouplingTables(confData);
}

// Both tables receive the same entries. They are collected once, cut off at couplingEntries, and
// only then reordered for the second table.
void zr733_controller_class::storeCouplingTables(u8* image) const
{
    QList<coupling_rec> written;
    for (int g = 0; g < groupCount; ++g) {
        QList<u16> group = sceneGroups[size_t(g)];
        std::sort(group.begin(), group.end());
        for (u16 scene : std::as_const(group)) {
            // Leaves only the inner loop; the later groups then stop at their first scene, so
            // entries past the limit are dropped from both tables.
            if (written.size() >= img::couplingEntries)
                break;
            written.append(makeCoupling(scene, g));
        }
    }
    for (int k = 0; k < img::couplingEntries; ++k)
        put16(image, img::couplingByGroup + 2u * u32(k), k < written.size() ? written[k] : u16(0xFFFF));

    std::stable_sort(written.begin(), written.end(), couplingLess);
    for (int k = 0; k < img::couplingEntries; ++k)
        put16(image, img::couplingByScene + 2u * u32(k), k < written.size() ? written[k] : u16(0xFFFF));
}

// The table ordered by group fills sceneGroups; the one ordered by scene is only compared with it.
// Entries with a scene or group out of range are skipped in both.
void zr733_controller_class::readCouplingTables()
{
    for (QList<u16>& g : sceneGroups)
        g.clear();
    bool coherent = true;

    // Searches all groups, not just the target one, so that a scene ends up in at most one group.
    auto inAnyGroup = [this](int scene) {
        for (const QList<u16>& g : sceneGroups) {
            if (g.contains(u16(scene)))
                return true;
        }
        return false;
    };

    for (int k = 0; k < img::couplingEntries; ++k) {
        const coupling_rec c = get16(confData, img::couplingByGroup + 2u * u32(k));
        const int scene = couplingScene(c);
        const int group = couplingGroup(c);
        if (scene >= img::sceneCount || group >= groupCount)
            continue;
        if (inAnyGroup(scene))
            continue; // the first entry of a scene wins
        sceneGroups[size_t(group)].append(u16(scene));
    }

    for (int k = 0; k < img::couplingEntries; ++k) {
        const coupling_rec c = get16(confData, img::couplingByScene + 2u * u32(k));
        const int scene = couplingScene(c);
        const int group = couplingGroup(c);
        if (scene >= img::sceneCount || group >= groupCount)
            continue;
        if (!sceneGroups[size_t(group)].contains(u16(scene)))
            coherent = false;
    }

    for (QList<u16>& g : sceneGroups) {
        if (g.size() > img::couplingEntries) {
            g.resize(img::couplingEntries);
            coherent = false;
        }
    }

    if (!coherent)
        prompt().information(
            nullptr, tr("Configuration error:"), tr("Coupling tables are not coherent!\r\nThe first one was taken."));
}

// Returns timer i as it should be stored, without changing the member. Actions decide first: with
// at least one action for evTimer + 5, timer 5 gets that event number even if its pattern is
// empty.
timer_rec zr733_controller_class::packedTimer(int i) const
{
    timer_rec t = timers[size_t(i)];
    if (actionTable.count(evTimer + i) > 0)
        t.event = u16(evTimer + i);
    else if (t.patternEmpty() && t.event >= evTimer)
        t = timer_rec(); // a timer without actions or pattern is dropped
    return t;
}

void zr733_controller_class::packTimers()
{
    for (int i = 2; i < img::timerCount; ++i)
        timers[size_t(i)] = packedTimer(i);
    storeTimers(confData);
}

// Records 0 and 1 keep their fixed places, the others are closed up. If only timers 2 and 5 are in
// use they go to records 2 and 3, so the slot number survives only in the event field.
void zr733_controller_class::storeTimers(u8* image) const
{
    timers[0].toImage(image, img::timerRec(0));
    timers[1].toImage(image, img::timerRec(1));
    int next = 2;
    for (int i = 2; i < img::timerCount; ++i) {
        const timer_rec t = packedTimer(i);
        if (t.event < evDmxOut)
            t.toImage(image, img::timerRec(next++));
    }
    // Overwrites the remaining records, so that no timers from an earlier, longer list stay in the
    // image.
    for (; next < img::timerCount; ++next)
        timer_rec().toImage(image, img::timerRec(next));
}

void zr733_controller_class::unpackTimers()
{
    for (timer_rec& t : timers)
        t = timer_rec();

    // With noTimer stored here, timers 0 and 1 stay at their defaults even when sunrise or sunset
    // actions exist.
    if (get16(confData, img::sunDelays) != noTimer) {
        if (actionTable.count(evSunrise) > 0)
            timers[0].event = u16(evSunrise);
        if (actionTable.count(evSunset) > 0)
            timers[1].event = u16(evSunset);
    }

    // Only timer events proper: a stray record naming Sunrise or Sunset must
    // not take their places.
    for (int r = 2; r < img::timerCount; ++r) {
        const timer_rec rec = timer_rec::fromImage(confData, img::timerRec(r));
        // The event, not the record position, selects the slot: evTimer + 5 found in record 3
        // returns to timers[5].
        if (rec.event >= evTimer + 2 && rec.event < evDmxOut && !rec.patternEmpty())
            timers[size_t(rec.event - evTimer)] = rec;
    }

    // Timers that have actions but no pattern were skipped above; this gives them their event
    // number back.
    for (int i = 2; i < img::timerCount; ++i) {
        if (actionTable.count(evTimer + i) > 0)
            timers[size_t(i)].event = u16(evTimer + i);
    }
}

// Takes the starting delays from the action records in confData, then follows the chains through
// actionTable.
void zr733_controller_class::rebuildSequenceLists()
{
    startedDelays.clear();
    for (QList<u16>& chain : sequenceDelays)
        chain.clear();

    // The first delay of each sequence: started by its sequence-start event.
    for (int r = 0; r < img::actionCount; ++r) {
        const u32 off = img::actionRec(r);
        if (confData[off + 4] != act::typeOp(act::typeDelay, act::opStart))
            continue;
        const u16 event = get16(confData, off);
        const u16 delay = get16(confData, off + 2);
        // Every delay start is listed here, whatever its event and even when its number is out of
        // range or repeated.
        startedDelays.append(delay);
        const int s = event - evSequence;
        // A number outside the delays ("All" and the like) has no owner.
        if (s >= 0 && s < img::sequenceCount && isDelayNumber(delay) && delayOwner(confData, delay) == s)
            sequenceDelays[size_t(s)].append(delay);
    }

    // Then the delay each chained delay's end starts, within the sequence.
    for (int s = 0; s < img::sequenceCount; ++s) {
        QList<u16>& chain = sequenceDelays[size_t(s)];
        // The size limit ends chains that loop: if delay 3 starts 4 and 4 starts 3, appending
        // stops at delayCount entries. An empty chain never enters the loop, so last() has an
        // element to return.
        for (int k = 0; k < chain.size() && chain.size() < img::delayCount; ++k) {
            const int end = evDelay + chain.last();
            int next = -1;
            // The first matching action decides; further delays started by the same end event are
            // not followed.
            for (int i = 0; i < actionTable.count(end); ++i) {
                const action_rec* a = actionTable.action(end, i);
                if (a->type() == act::typeDelay && a->operation() == act::opStart && isDelayNumber(a->number)
                    && delayOwner(confData, a->number) == s) {
                    next = a->number;
                    break;
                }
            }
            if (next < 0)
                break;
            chain.append(u16(next));
        }
    }
}
