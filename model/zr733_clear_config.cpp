// Clearing the configuration by flags: the image regions, the descriptions,
// the derived model and, for the run's own object, the visual project.

#include "builtin_sun_table.h"
#include "clear_flags.h"
#include "zr733_controller_class.h"

#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "visual/project/v_project.h"

#include <algorithm>

namespace {

// The events whose actions one flag erases.
struct ActionRange
{
    int from, to; // inclusive
    u32 flag;
};
constexpr ActionRange actionRanges[] = {
    { evDmxIn, evVirtual - 1, clrDmxIn },
    { evVirtual, evTimer - 1, clrVKeys },
    { evTimer, evDmxOut - 1, clrTimers },
    { evDmxOut, evDelay - 1, clrDmxOutEvents },
    { evDelay, evRcu - 1, clrDelays },
    { evRcu, evInput - 1, clrRcu },
    { evInput, evCount - 1, clrInputs },
};
constexpr u32 allActionFlags = clrDmxIn | clrVKeys | clrTimers | clrDmxOutEvents | clrDelays | clrRcu | clrInputs;

// True when the flags erase the actions of this event; records of no event
// (free ones included) are always erased.
bool actionErased(int event, u32 flags)
{
    for (const ActionRange& r : actionRanges)
        if (event >= r.from && event <= r.to)
            return flags & r.flag;
    return true;
}

void setBytes(u8* d, u32 from, u32 size, u8 value) { std::memset(d + from, value, size); }

// An erased action record: no event, no target, "Scene Off", no limits.
void eraseAction(u8* d, u32 rec)
{
    setBytes(d, rec, img::actionRecSize, 0xFF);
    put8(d, rec + 4, 0x40);
}

// Empties texts[from..to]: an emptied description is an empty string.
template <size_t N> void clearTexts(std::array<QString, N>& texts, int from = 0, int to = int(N) - 1)
{
    for (int i = from; i <= to; ++i)
        texts[size_t(i)] = QStringLiteral("");
}

} // namespace

void zr733_controller_class::ClearConfig() { ClearConfig(clrAll); }

void zr733_controller_class::ClearConfig(u32 flags)
{
    using namespace img;
    u8* d = confData;

    // 1. The derived model goes into the image first, so that what is not
    // cleared comes back unchanged at the end; a clear of everything keeps
    // nothing of it, and opening a file spares the work.
    bool programsPacked = true;
    bool actionsPacked = true;
    if (flags != clrAll) {
        programsPacked = programList.packPrograms(d) >= 0;
        actionsPacked = actionTable.packActions(d) >= 0;
        packTimers();
        writeCouplingTables();
    }

    // 2. Only a clear of everything starts from a blank image.
    if (flags == clrAll) {
        setBytes(d, 0, imageSize, 0xFF);
        put16(d, startupDelay, 0);
        put16(d, shutdownDelay, 0);
    }

    // 3. Image regions.
    if (flags & clrTimers) {
        setBytes(d, img::timers, timerRecSize * timerCount, 0xFF);
        put16(d, sunDelays, 0xFFFF); // sun events disabled
    }
    if (flags & clrDmxOut) {
        for (int c = 0; c < channelCount; ++c)
            put32(d, dmxOutRec(c), 0xFFFFFF00); // min 0, max 0xFF, linear
        put16(d, evGenFrom, 0xFFFF);
        put16(d, evGenTo, 0xFFFF);
        put16(d, dmxOutCount, 512);
        put16(d, mbftCode, 10);
    }
    if (flags & clrAScenes) {
        // The two fade times stay.
        put16(d, asControlChannel, 0xFFFF);
        setBytes(d, asSectors, 4 * asSectorCount, 0xFF);
        put16(d, asFirstScene, 0xFFFF);
        put16(d, asFirstEvent, 0xFFFF);
    }
    if (flags & clrDmxIn) {
        setBytes(d, dmxInMask, 64, 0xFF);
        put16(d, dmxInReserved, 0);
        put16(d, dmxInLimit, 512);
    }
    if (flags & clrInputs)
        setBytes(d, inputTypes, 4 * inputCount, 0x00); // "Normal Open"
    if (flags & clrScenes) {
        for (int s = 0; s < sceneCount; ++s) {
            put16(d, sceneRec(s) + recRise, 0);
            put16(d, sceneRec(s) + recLast, 0xFFFF);
            put16(d, sceneRec(s) + recFall, 0);
            put16(d, sceneRec(s) + recReserved, 0);
        }
        setBytes(d, sceneLevels, u32(channelCount) * sceneCount, 0);
        fill16(d, couplingByGroup, couplingEntries, 0xFFFF);
        fill16(d, couplingByScene, couplingEntries, 0xFFFF);
        readCouplingTables();
    }
    if (flags & clrMasks) {
        for (int m = 0; m < maskCount; ++m) {
            put16(d, maskRec(m) + recRise, 0); // lastTime and reserved stay
            put16(d, maskRec(m) + recFall, 0);
            setBytes(d, maskLevel(m, 0), channelCount, m < masksOpenFrom ? 0xFF : 0x00);
        }
    }
    if (flags & clrPrograms) {
        fill16(d, programLength, programCount, 0);
        fill16(d, programRepeat, programCount, 1);
        setBytes(d, programStart, 4 * programCount, 0xFF);
        fill16(d, programChain, programCount, 0xFFFF);
        setBytes(d, programAlias, 4 * programCount, 0xFF);
        fill16(d, programBreakFade, programCount, 0xFFFF);
        for (int i = 0; i < img::stepCount; ++i) {
            put16(d, stepRec(i) + stepScene, 0xFFFF);
            put16(d, stepRec(i) + stepRise, 0);
            put16(d, stepRec(i) + stepLast, 10);
            put16(d, stepRec(i) + stepFall, 0);
        }
        fill16(d, stepEvents, img::stepCount, 0xFFFF);
    } else if (flags & clrChains) {
        fill16(d, programChain, programCount, 0xFFFF);
        fill16(d, stepEvents, img::stepCount, 0xFFFF);
    }

    // 4. The action records, classed by their event.
    for (int i = 0; i < actionCount; ++i) {
        const u32 rec = actionRec(i);
        if (actionErased(get16(d, rec), flags))
            eraseAction(d, rec);
        if (flags & clrLimits)
            setBytes(d, rec + 5, actionRecSize - 5, 0xFF);
    }

    // 5. Delays and sequences, sun table.
    if (flags & clrDelays)
        setBytes(d, delays, 4 * delayCount, 0xFF);
    if (flags & clrSunTimes) {
        writeBuiltinSunTable(d);
        setBytes(d, sunRec(sunDays), 4 * (sunEntries - sunDays), 0xFF);
        puti32(d, img::timeZone, 1);
        puti32(d, img::longitude, 20);
        puti32(d, img::latitude, 50);
        put16(d, sunDelays, 0xFFFF);
        put16(d, dstEnable, 0);
    }

    // 6. DMX output events.
    if (flags & clrDmxOutEvents) {
        put16(d, evGenFrom, 0xFFFF);
        put16(d, evGenTo, 0xFFFF);
    }

    // 7. Descriptions, remote control, delay chains and the visual project.
    clearBesideImage(flags);

    // 8. The derived model back from the image. A model whose pack stopped at
    // its limit is not rebuilt from the incomplete image (that would drop
    // what did not fit): the clear is applied to it in place instead.
    if (programsPacked || (flags & clrPrograms))
        programList.unpackPrograms(d);
    else if (flags & clrChains)
        clearStepEventsInModel();
    if (actionsPacked || (flags & allActionFlags) == allActionFlags) {
        actionTable.unpackActions(d);
        // The started delays and the chains follow the actions that are
        // left: a Delay Start erased with its event frees its delay.
        rebuildSequenceLists();
    } else {
        clearActionsInModel(flags);
        prompt().warning(runHooks().dialogParent(), tr("Warning!"),
            tr("Actions limit exceed!\nThe actions that do not fit are kept, "
               "but cannot be stored."));
    }
    unpackTimers();
}

void zr733_controller_class::clearBesideImage(u32 flags)
{
    if (flags == clrAll)
        clockCalibration = 0;
    if (flags & clrDelays) {
        for (QList<u16>& s : sequenceDelays)
            s.clear();
        startedDelays.clear();
    }

    // Descriptions.
    const bool allTexts = flags & clrDescriptions;
    if (allTexts || (flags & clrSceneDescs))
        clearTexts(sceneDesc);
    if (allTexts || (flags & clrProgramDescs))
        clearTexts(programDesc);
    if (allTexts || (flags & clrMaskDescs))
        clearTexts(maskDesc);
    if (allTexts || (flags & clrInputs)) {
        clearTexts(inputDesc);
        clearTexts(eventDesc, evInput, evCount - 1);
    }
    if (allTexts || (flags & clrRcu)) {
        clearTexts(rcKeyDesc);
        clearTexts(eventDesc, evRcu, evInput - 1);
    }
    if (allTexts) {
        clearTexts(stateDesc);
        clearTexts(panelDesc);
    }
    if (allTexts || (flags & clrDmxIn))
        clearTexts(eventDesc, evDmxIn, evVirtual - 1);
    if (allTexts || (flags & clrVKeys))
        clearTexts(eventDesc, evVirtual, evTimer - 1);
    if (allTexts || (flags & clrTimers))
        clearTexts(eventDesc, evTimer, evDmxOut - 1);
    if (allTexts || (flags & clrDmxOut))
        clearTexts(eventDesc, evDmxOut, evDelay - 1);
    if (allTexts || (flags & clrDelays))
        clearTexts(eventDesc, evDelay, evRcu - 1);

    // Remote control.
    if (flags & clrRcu) {
        std::fill(std::begin(rcKeyCodes), std::end(rcKeyCodes), u8(0xFF));
        for (QString& t : rcKeyDesc)
            t = QString(); // key descriptions become null strings
        rcAddress = 0xFF;
    }

    // The visual project belongs to the run, not to this object: a
    // temporary copy being built or cleared must leave the user's alone.
    if ((flags & clrVProject) && isPrimary())
        clearVisualProject();
}

void zr733_controller_class::clearStepEventsInModel()
{
    for (int p = 0; p < img::programCount; ++p)
        for (int i = 0, n = programList.stepCount(p); i < n; ++i)
            programList.setEvent(p, i, 0xFFFF);
}

void zr733_controller_class::clearActionsInModel(u32 flags)
{
    for (int e = 0; e < evCount; ++e) {
        if (actionErased(e, flags)) {
            actionTable.deleteList(e);
            continue;
        }
        if (!(flags & clrLimits))
            continue;
        const u32 noStates[4] = { 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF };
        for (int i = 0, n = actionTable.count(e); i < n; ++i) {
            actionTable.setDayLimits(e, i, 0xFF, 0xFF);
            actionTable.setStateLimits(e, i, 0xFF, noStates);
        }
    }
    // The enabling source goes with the events that carried its actions.
    const int source = actionTable.enablingSource;
    if ((source >= 0 && source < 24 && (flags & clrInputs)) || (source >= 24 && (flags & clrRcu)))
        actionTable.enablingSource = -1;
}

void zr733_controller_class::clearVisualProject()
{
    runHooks().setProjectField(nullptr);
    // Visual project: its fixtures and groups go (and their stored sections
    // with them), then the page learns that the project is incomplete.
    if (vis_project) {
        vis_project->clearProject();
        vis_project->checkComplete();
    }
}
