/*
 * Expands 16 ranges of static and in-motion levels over 24 sectors into 768 scenes, plus the input
 * and range events that switch them, and reads such scenes back into level sets. Both apply and
 * userMaterial begin with check, and their later indexing relies on the limits it enforces. apply
 * then writes fade times, scenes, input events and range events in that order, with no rollback if
 * an action cannot be made. userMaterial tells the user's material from generated material by
 * description and action types, so it is of use only before apply. compose validates just its own
 * arguments.
 */
#include "editors/settings/active_scene_generator.h"

#include "model/zr733_controller_class.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>

namespace active_scenes {
namespace {
constexpr int lastChannel = img::channelCount - 1;

// Translates at call time. The context must match the one the texts below are marked with, or the
// lookup falls back to English.
QString tr(const char* text) { return QCoreApplication::translate("as_conf_widget", text); }

const char* const motionText = QT_TRANSLATE_NOOP("as_conf_widget", "Motion detected in sector %1");
const char* const stillText = QT_TRANSLATE_NOOP("as_conf_widget", "Immobility in sector %1");
const char* const rangeText = QT_TRANSLATE_NOOP("as_conf_widget", "Active scenes control value changed to range %1");

// Whether `desc` is `text` with a number for %1, as written in English or
// in the language in use (an earlier Apply may have run in either).
bool madeFrom(const char* text, const QString& desc)
{
    for (const QString& form : { QString::fromLatin1(text), tr(text) }) {
        const qsizetype at = form.indexOf(QLatin1String("%1"));
        if (at < 0)
            continue;
        const QStringView before = QStringView(form).left(at);
        const QStringView after = QStringView(form).mid(at + 2);
        // The length test demands at least one character between prefix and suffix. Without it the
        // two could overlap in a short description, and an empty number would pass all_of. For
        // "Motion detected in sector 12" the prefix takes 26 of 28 characters, leaving "12".
        if (desc.size() <= before.size() + after.size() || !desc.startsWith(before) || !desc.endsWith(after))
            continue;
        const QStringView number = QStringView(desc).mid(before.size(), desc.size() - before.size() - after.size());
        if (std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }))
            return true;
    }
    return false;
}

// Scene descriptions are written untranslated, so one pattern is enough. It must stay in step with
// the two texts in writeScenes, or userMaterial would report generated scenes as the user's own.
bool generatedSceneDesc(const QString& desc)
{
    static const QRegularExpression generated(
        QStringLiteral("^Active scene sector \\d+ of range \\d+ - (static|in motion)$"));
    return generated.match(desc).hasMatch();
}

// An event an earlier Apply filled: its description is one Apply writes and
// it holds only actions of the kinds Apply makes.
bool generatedEvent(const zr733_controller_class& c, int event, std::initializer_list<const char*> texts,
    std::initializer_list<int> types)
{
    const QString& desc = c.eventDesc[size_t(event)];
    if (std::none_of(texts.begin(), texts.end(), [&](const char* t) { return madeFrom(t, desc); }))
        return false;
    // An empty action list passes, so a matching description alone then marks the event as
    // generated.
    for (int i = 0; i < c.actionTable.count(event); ++i)
        if (std::find(types.begin(), types.end(), c.actionTable.type(event, i)) == types.end())
            return false;
    return true;
}

bool eventHolds(const zr733_controller_class& c, int event)
{
    return c.actionTable.count(event) > 0 || !c.eventDesc[size_t(event)].isEmpty();
}

bool levelsHeld(const u8* d, int scene)
{
    const u8* levels = d + img::sceneLevel(scene, 0);
    return std::any_of(levels, levels + img::channelCount, [](u8 v) { return v != 0; });
}

// Times other than a cleared scene's: no fade, infinite duration.
bool timesHeld(const u8* d, int scene)
{
    const u32 rec = img::sceneRec(scene);
    return get16(d, rec + img::recRise) != 0 || get16(d, rec + img::recLast) != 0xFFFF
        || get16(d, rec + img::recFall) != 0;
}

// Appends one action; false when the table could not make it.
bool append(action_table& t, int event, int type, int number, int operation, const std::array<u32, 4>* limit)
{
    // A negative index means no action was made. The callers stop at once and pass false up,
    // leaving actions already appended in place.
    const int i = t.appendAction(event);
    if (i < 0)
        return false;
    t.setType(event, i, type);
    t.setNumber(event, i, number);
    t.setOperation(event, i, operation);
    if (limit)
        t.setStateLimits(event, i, 0xFF, limit->data());
    return true;
}

// Each range and sector pair owns two neighbouring scenes, static then in motion. With first 100,
// range index 1 and sector index 2 use 100 + 48 + 4 = 152 and 153.
void writeScenes(zr733_controller_class& c, int first, u16 fadeUp, u16 fadeDown, const sector_spans& spans)
{
    u8* d = c.confData;
    for (int r = 0; r < rangeCount; ++r) {
        // Clears the range's 48 scenes in one go, which relies on their levels lying back to back,
        // one byte per channel. It precedes the unset-sector test so that a sector since cleared
        // leaves no old levels behind.
        std::memset(d + img::sceneLevel(staticScene(first, r, 0), 0), 0, size_t(scenesPerRange) * img::channelCount);
        for (int s = 0; s < sectorCount; ++s) {
            const sector_span& span = spans[size_t(s)];
            // The scenes of an unset sector keep their descriptions and times; userMaterial counts
            // on this.
            if (!span.isSet())
                continue;
            const int S = staticScene(first, r, s);
            const int M = motionScene(first, r, s);
            for (int ch = span.from; ch <= span.to && ch <= lastChannel; ++ch) {
                d[img::sceneLevel(S, ch)] = c.activeSceneLevels[r][0][ch];
                d[img::sceneLevel(M, ch)] = c.activeSceneLevels[r][1][ch];
            }
            c.sceneDesc[size_t(S)]
                = QStringLiteral("Active scene sector %1 of range %2 - static").arg(s + 1).arg(r + 1);
            c.sceneDesc[size_t(M)]
                = QStringLiteral("Active scene sector %1 of range %2 - in motion").arg(s + 1).arg(r + 1);
            for (const int scene : { S, M }) {
                put16(d, img::sceneRec(scene) + img::recRise, fadeUp);
                put16(d, img::sceneRec(scene) + img::recLast, 0xFFFF);
                put16(d, img::sceneRec(scene) + img::recFall, fadeDown);
                put16(d, img::sceneRec(scene) + img::recReserved, 0);
            }
        }
    }
}

// Motion switches the in-motion scene of every range on and the static one
// off, each only while its range is marked; immobility the other way round.
bool writeInputEvents(zr733_controller_class& c, int first, const sector_spans& spans)
{
    action_table& t = c.actionTable;
    for (int s = 0; s < sectorCount; ++s) {
        if (!spans[size_t(s)].isSet())
            continue;
        const int on = motionEvent(s);
        const int off = stillEvent(s);
        c.eventDesc[size_t(on)] = tr(motionText).arg(s + 1);
        c.eventDesc[size_t(off)] = tr(stillText).arg(s + 1);
        // append adds to what the list already holds, so without these deletions a second Apply
        // would double the actions.
        t.deleteList(on);
        t.deleteList(off);
        // The sector state is recorded whichever range is marked, because the range events read it
        // later to choose between the two scenes. With two actions for each of 16 ranges, the list
        // comes to 33.
        if (!append(t, on, typeSetStatus, sectorState(s), opOn, nullptr))
            return false;
        for (int r = 0; r < rangeCount; ++r) {
            const std::array<u32, 4> marked = stateLimit(rangeState(r), whenSet);
            if (!append(t, on, act::typeScene, motionScene(first, r, s), opOn, &marked)
                || !append(t, on, act::typeScene, staticScene(first, r, s), opOff, &marked))
                return false;
        }
        if (!append(t, off, typeSetStatus, sectorState(s), opOff, nullptr))
            return false;
        for (int r = 0; r < rangeCount; ++r) {
            const std::array<u32, 4> marked = stateLimit(rangeState(r), whenSet);
            if (!append(t, off, act::typeScene, staticScene(first, r, s), opOn, &marked)
                || !append(t, off, act::typeScene, motionScene(first, r, s), opOff, &marked))
                return false;
        }
    }
    return true;
}

// A range event marks its range (when not marked yet) and unmarks the
// others, then lights every set sector by its motion state.
bool writeRangeEvents(zr733_controller_class& c, int first, int firstEvent, const sector_spans& spans)
{
    action_table& t = c.actionTable;
    for (int r = 0; r < rangeCount; ++r) {
        const int e = rangeEvent(firstEvent, r);
        c.eventDesc[size_t(e)] = tr(rangeText).arg(r + 1);
        t.deleteList(e);
        for (int k = 0; k < rangeCount; ++k) {
            // The range's own state is changed only if unset and the others only if set, so
            // running the event again for a range that alone is marked changes no range state.
            const std::array<u32, 4> limit = stateLimit(rangeState(k), k == r ? whenUnset : whenSet);
            if (!append(t, e, typeSetStatus, rangeState(k), k == r ? opOn : opOff, &limit))
                return false;
        }
        if (!append(t, e, typeActiveScenes, 0, opOff, nullptr))
            return false;
        for (int s = 0; s < sectorCount; ++s) {
            if (!spans[size_t(s)].isSet())
                continue;
            const std::array<u32, 4> moving = stateLimit(sectorState(s), whenSet);
            const std::array<u32, 4> still = stateLimit(sectorState(s), whenUnset);
            // The two limits exclude each other, so one scene of the pair is switched on per set
            // sector. With all 24 sectors set, the list holds 16 + 1 + 48 = 65 actions.
            if (!append(t, e, act::typeScene, motionScene(first, r, s), opOn, &moving)
                || !append(t, e, act::typeScene, staticScene(first, r, s), opOn, &still))
                return false;
        }
    }
    return true;
}
} // namespace

std::array<u32, 4> stateLimit(int state, u32 code)
{
    std::array<u32, 4> words { 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu };
    // For a state outside the table the words stay all ones, a limit that ignores every state; the
    // caller gets no error.
    if (state < 4 || state >= img::stateCount)
        return words;
    // States count from 4, 16 to a word. State 52, the first range, gives word 3 and bit 0, and
    // whenSet turns that word into 0xFFFFFFFE. State 28, the first sector, gives word 1 and bit
    // 16, and whenUnset makes it 0xFFFCFFFF.
    const int word = (state - 4) / 16;
    const int bit = 2 * ((state - 4) % 16);
    words[size_t(word)] = (words[size_t(word)] & ~(3u << bit)) | ((code & 3u) << bit);
    return words;
}

sector_spans readSpans(const u8* confData)
{
    sector_spans spans;
    for (int s = 0; s < sectorCount; ++s) {
        spans[size_t(s)].from = get16(confData, img::asSector(s));
        spans[size_t(s)].to = get16(confData, img::asSector(s) + 2);
    }
    return spans;
}

std::array<int, 2> firstOverlap(const sector_spans& spans)
{
    for (int i = 0; i < sectorCount; ++i)
        for (int j = i + 1; j < sectorCount; ++j) {
            const sector_span& a = spans[size_t(i)];
            const sector_span& b = spans[size_t(j)];
            // Inclusive spans meet when each starts no later than the other ends: 0..9 and 9..19
            // share channel 9, while 0..9 and 10..19 fail the last comparison.
            if (a.isSet() && b.isSet() && a.from <= b.to && b.from <= a.to)
                return { i, j };
        }
    return { -1, -1 };
}

int firstSectorOutside(const sector_spans& spans)
{
    for (int s = 0; s < sectorCount; ++s) {
        const sector_span& span = spans[size_t(s)];
        if (span.isSet() && (span.from > lastChannel || span.to > lastChannel))
            return s;
    }
    return -1;
}

// failedPair may be null and is filled for overlap and outside only. One problem is reported per
// call, overlap before outside.
apply_result check(const zr733_controller_class& c, std::array<int, 2>* failedPair)
{
    const u8* d = c.confData;
    // Unset words read as 65535, so the upper limits below reject them without a separate test.
    const int first = get16(d, img::asFirstScene);
    const int firstEvent = get16(d, img::asFirstEvent);
    const int control = get16(d, img::asControlChannel);
    // Event 1024 is the power-on event, never a range event.
    if (first > lastFirstScene || firstEvent == 0 || firstEvent > lastFirstEvent || control > lastChannel)
        return apply_result::settingsMissing;
    const sector_spans spans = readSpans(d);
    const std::array<int, 2> pair = firstOverlap(spans);
    if (pair[0] >= 0) {
        if (failedPair)
            *failedPair = pair;
        return apply_result::overlap;
    }
    const int outside = firstSectorOutside(spans);
    if (outside >= 0) {
        if (failedPair)
            *failedPair = { outside, -1 };
        return apply_result::outside;
    }
    return apply_result::done;
}

user_material userMaterial(const zr733_controller_class& c)
{
    user_material found;
    // apply would refuse to write here, so nothing is at risk; going on could also index past the
    // scene and event arrays.
    if (check(c) != apply_result::done)
        return found;
    const u8* d = c.confData;
    const int first = get16(d, img::asFirstScene);
    const int firstEvent = get16(d, img::asFirstEvent);
    const sector_spans spans = readSpans(d);
    for (int k = 0; k < sceneCount; ++k) {
        const int scene = first + k;
        const QString& desc = c.sceneDesc[size_t(scene)];
        // A generated description settles it: the scene is skipped even if its levels or times
        // were edited since.
        if (generatedSceneDesc(desc))
            continue;
        // Every scene of the block loses its levels; only the scenes of set
        // sectors get new times and descriptions.
        const bool replaced = spans[size_t((k % scenesPerRange) / 2)].isSet();
        // The sector index comes from k: 53 leaves remainder 5 after one range of 48, and 5 / 2
        // gives sector index 2.
        if (levelsHeld(d, scene) || (replaced && (timesHeld(d, scene) || !desc.isEmpty())))
            found.scenes << scene;
    }
    for (int s = 0; s < sectorCount; ++s) {
        if (!spans[size_t(s)].isSet())
            continue;
        const auto own = [&](int event) {
            return eventHolds(c, event)
                && !generatedEvent(c, event, { motionText, stillText }, { act::typeScene, typeSetStatus });
        };
        if (own(motionEvent(s)) || own(stillEvent(s)))
            found.sectors << s;
    }
    for (int r = 0; r < rangeCount; ++r) {
        const int e = rangeEvent(firstEvent, r);
        if (eventHolds(c, e) && !generatedEvent(c, e, { rangeText }, { act::typeScene, typeSetStatus, typeActiveScenes }))
            found.internalEvents << e - evVirtual;
    }
    return found;
}

apply_result apply(zr733_controller_class& c, u16 fadeUp, u16 fadeDown, std::array<int, 2>* failedPair)
{
    const apply_result checked = check(c, failedPair);
    if (checked != apply_result::done)
        return checked;
    const u8* d = c.confData;
    const int first = get16(d, img::asFirstScene);
    const int firstEvent = get16(d, img::asFirstEvent);
    const sector_spans spans = readSpans(d);

    put16(c.confData, img::asFadeUp, fadeUp);
    put16(c.confData, img::asFadeDown, fadeDown);
    writeScenes(c, first, fadeUp, fadeDown, spans);
    // The first failure ends the chain, so range events are not touched when an input event fails.
    // Fade times and scenes stay written either way.
    if (!writeInputEvents(c, first, spans) || !writeRangeEvents(c, first, firstEvent, spans))
        return apply_result::noRecord;
    return apply_result::done;
}

void compose(zr733_controller_class& c, int firstScene, const std::array<int, sectorCount>& from0,
    const std::array<int, sectorCount>& to1)
{
    std::memset(c.activeSceneLevels, 0, sizeof(c.activeSceneLevels));
    // No generated scenes to read (or a first scene whose block would not fit).
    if (firstScene < 0 || firstScene > lastFirstScene)
        return;
    const u8* d = c.confData;
    for (int r = 0; r < rangeCount; ++r)
        for (int s = 0; s < sectorCount; ++s) {
            const int lo = from0[size_t(s)];
            // A 1-based last channel equals a 0-based exclusive end: channels 1 to 10 arrive as lo
            // 0 and hi 10, copying indexes 0 to 9. The unset values -1 and 0 fail the next test.
            const int hi = qMin(to1[size_t(s)], int(img::channelCount));
            if (lo < 0 || hi <= 0 || hi <= lo)
                continue;
            for (int ch = lo; ch < hi; ++ch) {
                // Overlap is not checked here: a channel in two spans takes its levels from the
                // higher sector, copied last.
                c.activeSceneLevels[r][0][ch] = d[img::sceneLevel(staticScene(firstScene, r, s), ch)];
                c.activeSceneLevels[r][1][ch] = d[img::sceneLevel(motionScene(firstScene, r, s), ch)];
            }
        }
}

} // namespace active_scenes
