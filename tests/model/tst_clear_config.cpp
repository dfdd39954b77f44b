// Clearing the configuration by flags: which parts each flag resets and which
// it leaves alone, the full clear, and a model that did not fit its image.

#include "model/builtin_sun_table.h"
#include "model/clear_flags.h"
#include "model/zr733_controller_class.h"
#include "seams/run_hooks.h"
#include "tests/support/fake_prompt.h"
#include "visual/project/v_project.h"

#include <QtTest>
#include <algorithm>
#include <functional>

namespace {

using Check = std::function<bool(const zr733_controller_class&)>;

// One part of the configuration as the fixture sets it up, and as a clear of
// it must leave it. Every aspect is either wholly intact or wholly cleared.
struct Aspect
{
    // The key by which the rows of byFlags name this part. A name in a row that matches no aspect
    // has no effect, and the part it was meant for is then expected to be intact.
    const char* name;
    // Must hold once the fixture has gone through ClearConfig(0), and after each clear that does
    // not list this part.
    Check intact;
    // States the exact values left behind, which are often not 0xFF, so it is not simply the
    // opposite of intact.
    Check cleared;
};

// Read access to the image; the underscore keeps the name apart from the namespace img.
const u8* img_(const zr733_controller_class& c) { return c.confData; }
u16 w(const zr733_controller_class& c, u32 off) { return get16(c.confData, off); }

// A cleared event may have an empty list (0) or none at all (-1); both count as no actions.
bool noActions(const zr733_controller_class& c, int event) { return c.actionTable.count(event) <= 0; }

// Mind the order of the arguments: type, operation, number. Number comes last here.
void addAction(zr733_controller_class& c, int event, int type, int op, int number)
{
    const int i = c.actionTable.appendAction(event);
    c.actionTable.setType(event, i, type);
    c.actionTable.setOperation(event, i, op);
    c.actionTable.setNumber(event, i, number);
}

// A configuration with something set in every part a flag can clear.
void fillFixture(zr733_controller_class& c)
{
    using namespace img;
    // Some parts below are written straight into the image, others into the model (programs,
    // timers, actions, scene groups). The model's parts reach the image only when the
    // configuration is packed, which is why byFlags calls ClearConfig(0) before it checks
    // anything.
    u8* d = c.confData;
    // Scenes, coupling, scene texts.
    put8(d, sceneLevel(3, 0), 200);
    // Four consecutive words with different values, so that the check can read them as two 32-bit
    // values and notice a swapped field.
    put16(d, sceneRec(3) + recRise, 10);
    put16(d, sceneRec(3) + recLast, 20);
    put16(d, sceneRec(3) + recFall, 30);
    put16(d, sceneRec(3) + recReserved, 5);
    // Out of order on purpose: packing and unpacking returns the scenes sorted, and the coupling
    // check expects 3, 9.
    c.sceneGroups[2] = { 9, 3 };
    c.sceneDesc[3] = "sc";
    // Program 1 uses scene 3; its chain and first step fire internal events.
    c.programList.setStepCount(1, 2);
    c.programList.setScene(1, 0, 3);
    c.programList.setEvent(1, 0, 1030);
    // Tables of words indexed by program, so an offset of 2 bytes is program 1.
    put16(d, programChain + 2, 1025);
    put16(d, programBreakFade + 2, 50);
    // Belongs to the untouched part: clearing the programs by flag must leave this word alone, and
    // only the full clear resets it.
    put16(d, firstExtraProgram, 512);
    c.programDesc[1] = "pg";
    // A clock timer at 07:30 with an action, and the sun events.
    c.timers[12] = timer_rec { 2060, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x30 };
    addAction(c, 2060, 0, 4, 3);
    // timers[0] is not filled in here, yet the sunDelays check expects evSunrise in it once
    // ClearConfig(0) has run.
    addAction(c, evSunrise, 0, 4, 4);
    put16(d, sunDelays, 0x0102);
    c.eventDesc[2060] = "tm";
    // Inputs.
    puti32(d, inputTypes + 8, 1);
    // Event 4932 is the On event of input 2: inputs start at 4928 with two events each. The type
    // above sits at offset 8 because each input has four bytes.
    addAction(c, 4932, 1, 0, 1);
    c.inputDesc[2] = "in";
    c.eventDesc[4932] = "in on";
    // DMX input.
    put32(d, dmxInMask, 5);
    // Zero is also what the cleared check wants, so a clear of the DMX input must not turn this
    // word into 0xFFFF.
    put16(d, dmxInReserved, 0);
    put16(d, dmxInLimit, 100);
    addAction(c, 10, 0, 0, 3);
    c.eventDesc[10] = "dmx in";
    // DMX output settings and events.
    put32(d, dmxOutRec(7), 0x04030201);
    // A range of its own aspect, evGen, because two flags reset it: the one for the output
    // settings and the one for the output events.
    put16(d, evGenFrom, 5);
    put16(d, evGenTo, 9);
    put16(d, dmxOutCount, 100);
    put16(d, mbftCode, 3);
    addAction(c, 3080, 0, 0, 3);
    c.eventDesc[3080] = "dmx out";
    // An internal event's action with a daytime window and a state condition.
    addAction(c, 1030, 0, 0, 3);
    // One bit differs from the cleared value 0xFFFFFFFF, which is enough for the limits check to
    // tell a cleared condition from a kept one.
    const u32 states[4] = { 0xFFFFFFFE, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF };
    c.actionTable.setDayLimits(1030, 0, 6, 12);
    c.actionTable.setStateLimits(1030, 0, 0xFD, states);
    c.eventDesc[1030] = "vkey";
    // Remote control.
    c.rcKeyCodes[0] = 0x11;
    c.rcAddress = 3;
    c.rcKeyDesc[0] = "key";
    addAction(c, evRcu, 0, 0, 3);
    c.eventDesc[evRcu] = "key pressed";
    // Sequence 0 starts delay 3.
    put32(d, delayRec(3), 100);
    // Type 5 with number 3 is the link to delay 3. The two lists below have to agree with it,
    // since the delayRecs check expects the same lists after packing and unpacking.
    addAction(c, evSequence, 5, 0, 3);
    c.sequenceDelays[0] = { 3 };
    c.startedDelays = { 3 };
    c.eventDesc[evDelay + 3] = "delay end";
    // Mask 200.
    put16(d, maskRec(200) + recRise, 11);
    // Duration and reserved word get values of their own because clearing the masks by flag resets
    // only rise and fall; see maskKeep.
    put16(d, maskRec(200) + recLast, 12);
    put16(d, maskRec(200) + recFall, 13);
    put16(d, maskRec(200) + recReserved, 14);
    // All 512 levels of the mask are set, so that the check of the last one shows whether a clear
    // stops short.
    std::memset(d + maskLevel(200, 0), 0x33, 512);
    c.maskDesc[200] = "mk";
    // Sun table and place.
    put32(d, sunRec(0), 0x00020001);
    puti32(d, img::timeZone, 2);
    // Place and time zone differ from the defaults 1, 20 and 50 that a clear puts back.
    puti32(d, img::longitude, 30);
    puti32(d, img::latitude, 40);
    put16(d, dstEnable, 0xFFFF);
    // States and panels.
    c.stateDesc[4] = "st";
    c.panelDesc[1] = "pn";
    // Active scenes.
    put16(d, asFadeUp, 7);
    put16(d, asFadeDown, 8);
    put16(d, asControlChannel, 9);
    put32(d, asSector(0), 0x00020001);
    put16(d, asFirstScene, 100);
    put16(d, asFirstEvent, 1100);
    // What only a full clear resets.
    put8(d, 0x100, 0x12);
    // The byte just behind the scene coupling table, whose entries take two bytes each. A clear of
    // the coupling that runs one byte too far would change it.
    put8(d, couplingByScene + 2 * couplingEntries, 0x34);
    put16(d, startupDelay, 33);
    put16(d, shutdownDelay, 44);
    // Zero, because the cleared value of this word is 0xFFFF; the two delays above are the other
    // way round and are cleared to 0.
    put16(d, extPanels, 0);
    put16(d, transFrom, 1);
    put16(d, transTo, 2);
    // Held by the object and checked there, so the full clear has to reset more than the image.
    c.clockCalibration = 5;
}

bool sceneIntact(const zr733_controller_class& c)
{
    // The words rise 10 and last 20 read together as 0x0014000A, low word first; fall 30 and
    // reserved 5 as 0x0005001E.
    return img_(c)[img::sceneLevel(3, 0)] == 200 && get32(img_(c), img::sceneRec(3)) == 0x0014000A
        && get32(img_(c), img::sceneRec(3) + 4) == 0x0005001E;
}

// The table that drives byFlags. A new flag, or a part that a flag newly resets, needs an entry
// here and its name in the rows of byFlags_data; a part without an entry is not checked at all.
const QList<Aspect>& aspects()
{
    using namespace img;
    using C = const zr733_controller_class&;
    // Static, so the list is built once. The lambdas capture nothing and take the object to look
    // at as their argument, so they can be used on a different controller for each row.
    static const QList<Aspect> list = {
        { "sceneData", sceneIntact,
            [](C c) {
                // 0xFFFF0000 is rise 0 in the low word and last 0xFFFF in the high one; fall and
                // reserved are 0. A cleared scene record is therefore neither all zero nor all
                // 0xFF.
                return c.confData[sceneLevel(3, 0)] == 0 && get32(c.confData, sceneRec(3)) == 0xFFFF0000
                    && get32(c.confData, sceneRec(3) + 4) == 0;
            } },
        { "coupling",
            [](C c) {
                // The first entry of the table carries group 2 in its top four bits and scene 3 in
                // the low ones: 0x2003. This also shows that the scenes were sorted before
                // packing.
                return c.sceneGroups[2] == QList<u16>({ 3, 9 }) && w(c, couplingByGroup) == 0x2003;
            },
            [](C c) {
                // All groups have to be empty, not only the one that the fixture filled.
                for (const QList<u16>& g : c.sceneGroups)
                    if (!g.isEmpty())
                        return false;
                return w(c, couplingByGroup) == 0xFFFF && w(c, couplingByScene) == 0xFFFF;
            } },
        { "sceneDesc", [](C c) { return c.sceneDesc[3] == "sc"; }, [](C c) { return c.sceneDesc[3].isEmpty(); } },
        { "steps",
            [](C c) {
                // Checks the model and the image together, since clearing only one of them would
                // bring the data back at the next pack or unpack.
                return c.programList.stepCount(1) == 2 && c.programList.scene(1, 0) == 3
                    && w(c, programBreakFade + 2) == 50;
            },
            [](C c) {
                // A count of -1 means that the program is gone, not that it has no steps. In the
                // cleared step record the scene is 0xFFFF but the last field is 10, so filling the
                // area with 0xFF would not do.
                return c.programList.stepCount(1) == -1 && get32(c.confData, programStart + 4) == 0xFFFFFFFF
                    && w(c, programBreakFade + 2) == 0xFFFF && w(c, stepRec(0) + stepScene) == 0xFFFF
                    && w(c, stepRec(0) + stepLast) == 10;
            } },
        { "chains", [](C c) { return w(c, programChain + 2) == 1025 && c.programList.event(1, 0) == 1030; },
            [](C c) {
                // Two outcomes are right: -1 when the programs were cleared as well and the step
                // no longer exists, 0xFFFF when only the chains were cleared and the step stays
                // without its event.
                return w(c, programChain + 2) == 0xFFFF && w(c, stepEvents) == 0xFFFF
                    && (c.programList.event(1, 0) == -1 || c.programList.event(1, 0) == 0xFFFF);
            } },
        { "programDesc", [](C c) { return c.programDesc[1] == "pg"; }, [](C c) { return c.programDesc[1].isEmpty(); } },
        { "timerRecs",
            [](C c) { return c.timers[12].hour == 0x07 && c.timers[12].event == 2060 && w(c, timerRec(2)) == 2060; },
            [](C c) {
                // Walks the whole area between the two offsets byte by byte, so a timer record
                // left over anywhere in it is found.
                for (u32 i = timers; i < dmxOut; ++i)
                    if (c.confData[i] != 0xFF)
                        return false;
                return c.timers[12].event == 0xFFFF && c.timers[12].patternEmpty();
            } },
        { "sunDelays", [](C c) { return w(c, sunDelays) == 0x0102 && c.timers[0].event == evSunrise; },
            [](C c) { return w(c, sunDelays) == 0xFFFF && c.timers[0].event == 0xFFFF; } },
        { "clockActions", [](C c) { return !noActions(c, 2060) && !noActions(c, evSunrise); },
            [](C c) { return noActions(c, 2060) && noActions(c, evSunrise); } },
        { "clockDescs", [](C c) { return c.eventDesc[2060] == "tm"; },
            [](C c) { return c.eventDesc[2060].isEmpty(); } },
        { "inputTypes", [](C c) { return geti32(c.confData, inputTypes + 8) == 1; },
            [](C c) { return geti32(c.confData, inputTypes + 8) == 0; } },
        { "inputActions", [](C c) { return !noActions(c, 4932); }, [](C c) { return noActions(c, 4932); } },
        { "inputDescs", [](C c) { return c.inputDesc[2] == "in" && c.eventDesc[4932] == "in on"; },
            [](C c) { return c.inputDesc[2].isEmpty() && c.eventDesc[4932].isEmpty(); } },
        { "dmxInSettings", [](C c) { return get32(c.confData, dmxInMask) == 5 && w(c, dmxInLimit) == 100; },
            [](C c) {
                // The cleared limit is the full 512 channels and the mask has all bits set, while
                // the reserved word stays 0.
                return get32(c.confData, dmxInMask) == 0xFFFFFFFF && w(c, dmxInLimit) == 512
                    && w(c, dmxInReserved) == 0;
            } },
        { "dmxInActions", [](C c) { return !noActions(c, 10); }, [](C c) { return noActions(c, 10); } },
        { "dmxInDescs", [](C c) { return c.eventDesc[10] == "dmx in"; },
            [](C c) { return c.eventDesc[10].isEmpty(); } },
        { "dmxOutSettings",
            [](C c) {
                return get32(c.confData, dmxOutRec(7)) == 0x04030201 && w(c, dmxOutCount) == 100 && w(c, mbftCode) == 3;
            },
            [](C c) {
                // 0xFFFFFF00 means that the lowest byte of the output record is cleared to 0 and
                // the other three to 0xFF.
                return get32(c.confData, dmxOutRec(7)) == 0xFFFFFF00 && w(c, dmxOutCount) == 512
                    && w(c, mbftCode) == 10;
            } },
        { "evGen", [](C c) { return w(c, evGenFrom) == 5 && w(c, evGenTo) == 9; },
            [](C c) { return w(c, evGenFrom) == 0xFFFF && w(c, evGenTo) == 0xFFFF; } },
        { "dmxOutActions", [](C c) { return !noActions(c, 3080); }, [](C c) { return noActions(c, 3080); } },
        { "dmxOutDescs", [](C c) { return c.eventDesc[3080] == "dmx out"; },
            [](C c) { return c.eventDesc[3080].isEmpty(); } },
        { "vkeyActions", [](C c) { return !noActions(c, 1030); }, [](C c) { return noActions(c, 1030); } },
        { "vkeyDescs", [](C c) { return c.eventDesc[1030] == "vkey"; },
            [](C c) { return c.eventDesc[1030].isEmpty(); } },
        // Checked on the internal event's action while it is there.
        { "limits",
            [](C c) {
                // An action that is gone counts as intact here: clearing the internal events
                // deletes it together with its window, and that is no fault of the limits. The
                // missing action itself is noticed by vkeyActions.
                return noActions(c, 1030)
                    || (c.actionTable.dayStart(1030, 0) == 6 && c.actionTable.dayEnd(1030, 0) == 12);
            },
            [](C c) {
                u32 words[4];
                // This check needs the action to be there, so limits cannot be listed as cleared
                // in a row that also clears the internal events.
                if (noActions(c, 1030) || c.actionTable.stateLimits(1030, 0, words) != 0xFF || words[0] != 0xFFFFFFFF)
                    return false;
                // Bytes 5 to 23 of a record are the two day limits, the state byte and the four
                // state words. All records must have 0xFF there, the free ones too, although
                // packing gives a free record state words of 0.
                for (int i = 0; i < actionCount; ++i)
                    for (u32 k = 5; k < 24; ++k)
                        if (c.confData[actionRec(i) + k] != 0xFF)
                            return false;
                // The action on event 10 shows that clearing the limits does not delete actions.
                return c.actionTable.dayStart(1030, 0) == 0xFF && c.actionTable.dayEnd(1030, 0) == 0xFF
                    && c.actionTable.count(10) == 1; // the actions stay
            } },
        { "rcuCodes", [](C c) { return c.rcKeyCodes[0] == 0x11 && c.rcAddress == 3; },
            [](C c) { return c.rcKeyCodes[0] == 0xFF && c.rcAddress == 0xFF && c.rcKeyDesc[0].isNull(); } },
        { "rcuActions", [](C c) { return !noActions(c, evRcu); }, [](C c) { return noActions(c, evRcu); } },
        { "rcuDescs", [](C c) { return c.rcKeyDesc[0] == "key" && c.eventDesc[evRcu] == "key pressed"; },
            [](C c) { return c.rcKeyDesc[0].isEmpty() && c.eventDesc[evRcu].isEmpty(); } },
        { "delayRecs",
            [](C c) {
                // The lists must come back exactly, with delay 3 once in each, after having been
                // through the image.
                return get32(c.confData, delayRec(3)) == 100 && c.sequenceDelays[0] == QList<u16> { 3 }
                && c.startedDelays == QList<u16> { 3 };
            },
            [](C c) {
                return get32(c.confData, delayRec(3)) == 0xFFFFFFFF && c.sequenceDelays[0].isEmpty()
                    && c.startedDelays.isEmpty();
            } },
        { "delayActions", [](C c) { return !noActions(c, evSequence); }, [](C c) { return noActions(c, evSequence); } },
        { "delayDescs", [](C c) { return c.eventDesc[evDelay + 3] == "delay end"; },
            [](C c) { return c.eventDesc[evDelay + 3].isEmpty(); } },
        { "maskData",
            [](C c) {
                // Rise 11 and last 12 read together as 0x000C000B. The last level is checked
                // because it is the far end of the mask.
                return get32(c.confData, maskRec(200)) == 0x000C000B && w(c, maskRec(200) + recFall) == 13
                    && c.confData[maskLevel(200, 511)] == 0x33;
            },
            [](C c) {
                // Levels are cleared to 0 and both ends of the mask are looked at. The levels at
                // index 191 must still read 0xFF, so the filling with zeros may not start too
                // early.
                return w(c, maskRec(200) + recRise) == 0 && w(c, maskRec(200) + recFall) == 0
                    && c.confData[maskLevel(200, 0)] == 0 && c.confData[maskLevel(200, 511)] == 0
                    && c.confData[maskLevel(191, 0)] == 0xFF;
            } },
        // A mask's duration and reserved word only go with a full clear.
        { "maskKeep", [](C c) { return w(c, maskRec(200) + recLast) == 12 && w(c, maskRec(200) + recReserved) == 14; },
            [](C c) { return w(c, maskRec(200) + recLast) == 0xFFFF && w(c, maskRec(200) + recReserved) == 0xFFFF; } },
        { "maskDesc", [](C c) { return c.maskDesc[200] == "mk"; }, [](C c) { return c.maskDesc[200].isEmpty(); } },
        { "sun",
            [](C c) {
                return get32(c.confData, sunRec(0)) == 0x00020001 && geti32(c.confData, img::latitude) == 40
                    && w(c, dstEnable) == 0xFFFF;
            },
            [](C c) {
                // A clear puts the built-in times back instead of blanking the table. Each entry
                // is a pair of words, sunrise first and sunset 2 bytes after it.
                for (int e = 0; e < sunDays; ++e)
                    if (w(c, sunRec(e)) != builtinSunrise(e) || w(c, sunRec(e) + 2) != builtinSunset(e))
                        return false;
                // Entry 366 must stay blank behind the built-in days. The place goes back to time
                // zone 1, longitude 20 and latitude 50, with the summer time word at 0.
                return get32(c.confData, sunRec(366)) == 0xFFFFFFFF && geti32(c.confData, img::timeZone) == 1
                    && geti32(c.confData, img::longitude) == 20 && geti32(c.confData, img::latitude) == 50
                    && w(c, dstEnable) == 0;
            } },
        { "stateDescs", [](C c) { return c.stateDesc[4] == "st" && c.panelDesc[1] == "pn"; },
            [](C c) { return c.stateDesc[4].isEmpty() && c.panelDesc[1].isEmpty(); } },
        { "aScenes",
            [](C c) {
                return w(c, asControlChannel) == 9 && get32(c.confData, asSector(0)) == 0x00020001
                    && w(c, asFirstScene) == 100 && w(c, asFirstEvent) == 1100;
            },
            [](C c) {
                // Sector 23 is checked as well as the one the fixture set, so that a clear of
                // sector 0 alone does not pass.
                return w(c, asControlChannel) == 0xFFFF && get32(c.confData, asSector(0)) == 0xFFFFFFFF
                    && get32(c.confData, asSector(23)) == 0xFFFFFFFF && w(c, asFirstScene) == 0xFFFF
                    && w(c, asFirstEvent) == 0xFFFF;
            } },
        { "asFades", [](C c) { return w(c, asFadeUp) == 7 && w(c, asFadeDown) == 8; },
            [](C c) { return w(c, asFadeUp) == 0xFFFF && w(c, asFadeDown) == 0xFFFF; } },
        { "untouched",
            [](C c) {
                // These values must survive each combination of flags short of the full clear,
                // even 0xFFFFE. A clear that resets a neighbouring part with too large a range
                // shows up here.
                return c.confData[0x100] == 0x12 && c.confData[couplingByScene + 2 * couplingEntries] == 0x34
                    && w(c, startupDelay) == 33 && w(c, shutdownDelay) == 44 && w(c, extPanels) == 0
                    && w(c, transFrom) == 1 && w(c, transTo) == 2 && w(c, firstExtraProgram) == 512
                    && c.clockCalibration == 5;
            },
            [](C c) {
                // The full clear gives the two delays 0 and the other image values here 0xFF or
                // 0xFFFF.
                return c.confData[0x100] == 0xFF && c.confData[couplingByScene + 2 * couplingEntries] == 0xFF
                    && w(c, startupDelay) == 0 && w(c, shutdownDelay) == 0 && w(c, extPanels) == 0xFFFF
                    && w(c, transFrom) == 0xFFFF && w(c, transTo) == 0xFFFF && w(c, firstExtraProgram) == 0xFFFF
                    && c.clockCalibration == 0;
            } },
    };
    return list;
}

// For the rows that clear nearly everything: they take all names and strike out the exceptions, so
// an aspect added later is expected to be cleared there unless it is struck out too.
QStringList allAspects()
{
    QStringList names;
    for (const Aspect& a : aspects())
        names << a.name;
    return names;
}

// The main window's side of a clear: what the Visual Project page was told.
class RecordingHooks : public RunHooks
{
public:
    // Installs itself for as long as it lives, so it must be created before the controllers whose
    // calls it is to count.
    RecordingHooks() { setRunHooks(this); }
    // Takes the hooks out again, so that later tests do not call into a destroyed object.
    ~RecordingHooks() override { setRunHooks(nullptr); }
    void setProjectField(xml_node* field) override
    {
        ++resets;
        // Only the fact that null was passed is kept, not the pointer, which need not stay valid
        // after the call.
        lastWasNull = field == nullptr;
    }
    int resets = 0;
    bool lastWasNull = false;
};

} // namespace

// Tests that build a controller first create a FakePrompt, so that warnings are recorded and can
// be counted. It comes before the controller because building one already clears a configuration.
class TestClearConfig : public QObject
{
    Q_OBJECT
private slots:
    void byFlags_data();
    void byFlags();
    void fullClearEqualsNewObject();
    void visualProjectOnlyForTheRunsObject_data();
    void visualProjectOnlyForTheRunsObject();
    void programsBeyondTheLimitKept_data();
    void programsBeyondTheLimitKept();
    void actionsBeyondTheLimitKept_data();
    void actionsBeyondTheLimitKept();
    void startedDelaysFollowThePartsLeft();
};

// Each row gives the flags and the names of all aspects they may reset; byFlags expects any aspect
// not named to be intact. The lists are therefore complete, and a side effect of a flag has to be
// written down here to pass.
void TestClearConfig::byFlags_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<QStringList>("cleared");
    QTest::newRow("nothing: pack and unpack only") << 0x0u << QStringList {};
    QTest::newRow("scenes") << 0x1u << QStringList { "sceneData", "coupling" };
    QTest::newRow("programs take their chains along") << 0x2u << QStringList { "steps", "chains" };
    // Flag 0x4 takes only the events out of the steps and the programs' chain words; flag 0x2
    // above includes this, because without programs there is nothing to chain.
    QTest::newRow("chains keep the steps") << 0x4u << QStringList { "chains" };
    QTest::newRow("scenes and texts leave the programs")
        << 0x9u << QStringList { "sceneData", "coupling", "sceneDesc" };
    QTest::newRow("program texts") << 0x10u << QStringList { "programDesc" };
    QTest::newRow("timers disable the sun events, table stays")
        << 0x20u << QStringList { "timerRecs", "sunDelays", "clockActions", "clockDescs" };
    QTest::newRow("inputs") << 0x40u << QStringList { "inputTypes", "inputActions", "inputDescs" };
    QTest::newRow("DMX input") << 0x80u << QStringList { "dmxInSettings", "dmxInActions", "dmxInDescs" };
    QTest::newRow("DMX output settings keep the actions")
        << 0x100u << QStringList { "dmxOutSettings", "evGen", "dmxOutDescs" };
    QTest::newRow("internal events") << 0x200u << QStringList { "vkeyActions", "vkeyDescs" };
    QTest::newRow("remote control") << 0x400u << QStringList { "rcuCodes", "rcuActions", "rcuDescs" };
    QTest::newRow("DMX output events keep the texts") << 0x800u << QStringList { "evGen", "dmxOutActions" };
    QTest::newRow("limits keep the actions") << 0x1000u << QStringList { "limits" };
    QTest::newRow("delays and sequences") << 0x2000u << QStringList { "delayRecs", "delayActions", "delayDescs" };
    QTest::newRow("masks") << 0x4000u << QStringList { "maskData" };
    QTest::newRow("mask texts") << 0x8000u << QStringList { "maskDesc" };
    // The sun delays go along with the table, but the actions on the sun events stay, unlike with
    // the timers flag 0x20.
    QTest::newRow("sun times") << 0x10000u << QStringList { "sun", "sunDelays" };
    QTest::newRow("all descriptions") << 0x20000u
                                      << QStringList { "sceneDesc", "programDesc", "maskDesc", "clockDescs",
                                             "inputDescs", "dmxInDescs", "dmxOutDescs", "vkeyDescs", "rcuDescs",
                                             "delayDescs", "stateDescs" };
    QTest::newRow("active scenes keep their fades") << 0x80000u << QStringList { "aScenes" };
    QStringList allButScenes = allAspects();
    // What remains after 0xFFFFE: the scenes and their coupling, because their flag is missing;
    // untouched, asFades and maskKeep, which only the full clear resets; and limits, whose action
    // is gone.
    for (const char* kept : { "sceneData", "coupling", "untouched", "asFades", "limits", "maskKeep" })
        allButScenes.removeAll(kept);
    // 0xFFFFE is all twenty flags without the lowest one. It must still work part by part and not
    // write the full clear image, or the scenes would be lost.
    QTest::newRow("everything but scenes fills nothing") << 0xFFFFEu << allButScenes;
    QStringList all = allAspects();
    all.removeAll("limits"); // the limited action itself is gone
    // With all twenty flags set the full clear is done, which also resets the parts that have no
    // flag of their own.
    QTest::newRow("everything") << 0xFFFFFu << all;
}

void TestClearConfig::byFlags()
{
    QFETCH(uint, flags);
    QFETCH(QStringList, cleared);
    FakePrompt fake;
    zr733_controller_class c;
    fillFixture(c);
    // With no flags the configuration is only packed into the image and unpacked again.
    c.ClearConfig(0); // the fixture's model reaches the image
    // Checked before the clear under test, so that a fault in the fixture or in packing is not
    // blamed on the flags.
    for (const Aspect& a : aspects())
        QVERIFY2(a.intact(c), a.name);

    c.ClearConfig(flags);
    for (const Aspect& a : aspects()) {
        if (cleared.contains(a.name))
            QVERIFY2(a.cleared(c), qPrintable(QStringLiteral("%1 not cleared").arg(a.name)));
        else
            QVERIFY2(a.intact(c), qPrintable(QStringLiteral("%1 changed").arg(a.name)));
    }
    // A configuration that fits its image must be cleared without any message.
    QVERIFY(fake.shown.isEmpty());
}

void TestClearConfig::fullClearEqualsNewObject()
{
    FakePrompt fake;
    zr733_controller_class fresh;
    zr733_controller_class c;
    fillFixture(c);
    // Called without an argument, this is the full clear.
    c.ClearConfig();
    // Compares all imageSize bytes, so it also covers areas that no aspect looks at.
    QVERIFY(std::memcmp(c.confData, fresh.confData, img::imageSize) == 0);
    // The model is checked on its own, because equal images do not prove that the lists behind
    // them were emptied.
    QCOMPARE(c.programList.count(), 0);
    QCOMPARE(c.actionTable.enablingSource, -1);
    for (int e = 0; e < evCount; ++e)
        QVERIFY(c.actionTable.count(e) <= 0);
    // The image a fresh object starts from is the documented full clear.
    zr733_controller_class reference;
    // Overwrites the image of this object by hand: first the full clear image, then the sun table
    // on top. The result must be what a new object has.
    writeFullClearImage(reference.confData);
    writeBuiltinSunTable(reference.confData);
    QVERIFY(std::memcmp(reference.confData, fresh.confData, img::imageSize) == 0);
}

// Two things have to come together for the page to be reset: flag 0x40000 and the object that the
// global zr733_controller points to. 0xBFFFF is everything without that flag.
void TestClearConfig::visualProjectOnlyForTheRunsObject_data()
{
    QTest::addColumn<bool>("primary");
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("resets");
    QTest::newRow("run's object, visual project") << true << 0x40000u << 1;
    QTest::newRow("run's object, everything") << true << 0xFFFFFu << 1;
    QTest::newRow("run's object, everything else") << true << 0xBFFFFu << 0;
    QTest::newRow("temporary object, visual project") << false << 0x40000u << 0;
    QTest::newRow("temporary object, everything") << false << 0xFFFFFu << 0;
}

void TestClearConfig::visualProjectOnlyForTheRunsObject()
{
    QFETCH(bool, primary);
    QFETCH(uint, flags);
    QFETCH(int, resets);
    FakePrompt fake;
    // In place before any controller is built, so that a call made during construction would be
    // counted too.
    RecordingHooks hooks;
    v_project project;
    vis_project = &project;
    QStringList log;
    // Both signals write to one log, which lets the test check their order as well as their
    // number.
    connect(&project, &v_project::projectCleared, this, [&log] { log << "cleared"; });
    connect(&project, &v_project::validated, this, [&log](bool ok) { log << (ok ? "complete" : "incomplete"); });
    zr733_controller_class runs;
    QCOMPARE(hooks.resets, 0); // a new object is no one's yet: building it leaves the page alone
    QVERIFY(log.isEmpty());
    // From here on this is the run's object, and only its clear may reach the Visual Project page.
    zr733_controller = &runs;
    {
        // Built while the global already points to the other object, so this covers the case in
        // which the clear in the constructor could reset a page that belongs to someone else.
        zr733_controller_class temporary; // an editor's copy, cleared when built
        QCOMPARE(hooks.resets, 0);
        QVERIFY(log.isEmpty());
        (primary ? runs : temporary).ClearConfig(flags);
    }
    // The globals point to objects on this stack, so they are reset before the final checks, which
    // leave the function at once when they fail.
    zr733_controller = nullptr;
    vis_project = nullptr;
    QCOMPARE(hooks.resets, resets);
    if (resets) {
        QVERIFY(hooks.lastWasNull);
        // The order matters: validating first would judge the old project. An empty project is
        // reported as incomplete.
        QCOMPARE(log, (QStringList { "cleared", "incomplete" })); // emptied, then validated again
    } else {
        QVERIFY(log.isEmpty());
    }
}

// 9 programs of 911 steps: 8199 steps, seven more than the image holds.
void TestClearConfig::programsBeyondTheLimitKept_data()
{
    // kept says whether the programs survive, eventsKept whether the events in their steps do.
    // Only the row for the chains has the two differ.
    QTest::addColumn<uint>("flags");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("eventsKept");
    QTest::newRow("descriptions") << 0x8u << true << true;
    QTest::newRow("nothing") << 0x0u << true << true;
    QTest::newRow("chains") << 0x4u << true << false;
    QTest::newRow("programs") << 0x2u << false << false;
}

void TestClearConfig::programsBeyondTheLimitKept()
{
    QFETCH(uint, flags);
    QFETCH(bool, kept);
    QFETCH(bool, eventsKept);
    FakePrompt fake;
    zr733_controller_class c;
    for (int p = 0; p < 9; ++p) {
        c.programList.setStepCount(unsigned(p), 911);
        // The last step of each program is marked. In the ninth program it is step 8 * 911 + 910 =
        // 8198 counted from 0, beyond the 8192 that the image holds, so reading the programs back
        // from the image would lose it.
        c.programList.setEvent(p, 910, 1024);
        c.programList.setRiseTime(p, 910, QTime(0, 0, 4));
    }
    c.ClearConfig(flags);
    // One warning in each row, also where the programs themselves are cleared: the steps are
    // counted before the flags take effect.
    QCOMPARE(fake.texts().count(QStringLiteral("Program steps limit exceed!")), 1);
    for (int p = 0; p < 9; ++p) {
        // The programs must keep their full length; shortening them to what the image holds would
        // lose the user's work on a clear of something else.
        QCOMPARE(c.programList.stepCount(p), kept ? 911 : -1);
        if (kept) {
            QCOMPARE(c.programList.riseTime(p, 910), QTime(0, 0, 4));
            // Clearing the chains has to reach the step that has no place in the image too, so the
            // clear must work on the model.
            QCOMPARE(c.programList.event(p, 910), eventsKept ? 1024 : 0xFFFF);
        }
    }
}

// 4000 + 4191 = 8191 actions, one more than the 8190 that fit. Clearing the internal events leaves
// 4191, which would fit, but the warning still comes because packing is tried first. The full
// clear needs no packing and stays silent.
void TestClearConfig::actionsBeyondTheLimitKept_data()
{
    QTest::addColumn<uint>("flags");
    QTest::addColumn<int>("left");
    QTest::addColumn<bool>("limitsCleared");
    QTest::addColumn<bool>("warned");
    QTest::newRow("descriptions") << 0x8u << 8191 << false << true;
    QTest::newRow("limits") << 0x1000u << 8191 << true << true;
    QTest::newRow("internal events") << 0x200u << 4191 << false << true;
    QTest::newRow("everything") << 0xFFFFFu << 0 << false << false;
}

void TestClearConfig::actionsBeyondTheLimitKept()
{
    QFETCH(uint, flags);
    QFETCH(int, left);
    QFETCH(bool, limitsCleared);
    QFETCH(bool, warned);
    FakePrompt fake;
    zr733_controller_class c;
    // 4000 actions on internal event 1024, 4191 on DMX input event 0, the
    // last of them with a daytime window.
    for (int i = 0; i < 4000; ++i)
        c.actionTable.appendAction(1024);
    for (int i = 0; i < 4191; ++i)
        c.actionTable.appendAction(0);
    // Index 4190 is the last action on event 0. Its window shows whether the limits were cleared
    // in the model.
    c.actionTable.setDayLimits(0, 4190, 6, 12);
    c.ClearConfig(flags);
    // Both counts are raised to at least 0, since an event without a list counts -1.
    QCOMPARE(qMax(0, c.actionTable.count(0)) + qMax(0, c.actionTable.count(1024)), left);
    // After the full clear there is no action left whose window could be read.
    if (left)
        QCOMPARE(c.actionTable.dayStart(0, 4190), limitsCleared ? 255 : 6);
    // Exactly one warning where one is expected; two would fail as well.
    QCOMPARE(fake.count("warning") == 1, warned);
}

// Delays started by the actions of cleared events are free afterwards; a
// sequence's chain stays while its links do.
void TestClearConfig::startedDelaysFollowThePartsLeft()
{
    FakePrompt fake;
    zr733_controller_class c;
    put32(c.confData, img::delayRec(3), 100);
    // Three actions of type 5 start the delays 3, 8 and 9 from different parts: the sequence, an
    // internal event and an input. Each clear below removes one of these parts and must free just
    // its delay.
    addAction(c, evSequence, 5, 0, 3);
    addAction(c, evVirtual + 7, 5, 0, 8);
    addAction(c, evInput + 4, 5, 0, 9);
    c.sequenceDelays[0] = { 3 };
    c.startedDelays = { 3, 8, 9 };
    c.ClearConfig(clrVKeys);
    QList<u16> started = c.startedDelays;
    // Sorted because the test does not depend on the order in which the delays are listed again.
    std::sort(started.begin(), started.end());
    QCOMPARE(started, QList<u16>({ 3, 9 }));
    QCOMPARE(c.sequenceDelays[0], QList<u16>({ 3 }));
    // The scenes flag is added to show that clearing them does not disturb the delays; clearing
    // the inputs frees delay 9. Delay 3 stays, since neither the sequence nor its record was
    // cleared.
    c.ClearConfig(clrInputs | clrScenes);
    QCOMPARE(c.startedDelays, QList<u16>({ 3 }));
    QCOMPARE(c.sequenceDelays[0], QList<u16>({ 3 }));
}

QTEST_MAIN(TestClearConfig)
#include "tst_clear_config.moc"
