#pragma once
// Active scenes turned into ordinary material of the configuration: the
// static and in-motion scene of every (range, sector), the actions of the
// sectors' motion inputs and of the 16 range events, and back from the
// generated scenes to the 16 x 2 level sets. No widgets; the page asks and
// tells the user. GUI thread only.

#include "model/image_layout.h"

#include <QList>

#include <array>

class zr733_controller_class;

namespace active_scenes {

constexpr int rangeCount = 16;
constexpr int sectorCount = 24;
constexpr int scenesPerRange = 2 * sectorCount; // 48
constexpr int sceneCount = rangeCount * scenesPerRange; // 768
constexpr int lastFirstScene = img::sceneCount - sceneCount; // 2304: the last block ends at 3071
constexpr int lastFirstEvent = evTimer - evVirtual - rangeCount; // 1008: the last event is 2047
constexpr u16 notSet = 0xFFFF;

// Action types and states the generated actions use.
constexpr int typeSetStatus = 3;
constexpr int typeActiveScenes = 10;
constexpr int opOn = 0; // "On" for scenes, "Activate" for states
constexpr int opOff = 4; // "Off" for scenes, "Deactivate" for states
constexpr int sectorState(int s) { return 28 + s; } // E1..G8
constexpr int rangeState(int r) { return 52 + r; } // H1..I8
// State-limit codes of one state.
constexpr u32 whenSet = 2;
constexpr u32 whenUnset = 0;

// The state limits that ignore every state but `state` (4..67), which must
// have `code`: four words of two bits per state, the word's first state in
// bits 1-0.
std::array<u32, 4> stateLimit(int state, u32 code);

constexpr int staticScene(int first, int r, int s) { return first + scenesPerRange * r + 2 * s; }
constexpr int motionScene(int first, int r, int s) { return staticScene(first, r, s) + 1; }
constexpr int motionEvent(int s) { return evInput + 2 * s; }
constexpr int stillEvent(int s) { return evInput + 2 * s + 1; }
constexpr int rangeEvent(int firstEvent, int r) { return evVirtual + firstEvent + r; }

// One sector's span of DMX output channels as the image holds it.
struct sector_span
{
    u16 from = notSet;
    u16 to = notSet;
    bool isSet() const { return from != notSet; }
};
using sector_spans = std::array<sector_span, sectorCount>;

sector_spans readSpans(const u8* confData);

// The first pair of set sectors (i < j) whose spans share a channel, or
// {-1, -1}. Adjacent spans share none.
std::array<int, 2> firstOverlap(const sector_spans& spans);
// The first set sector reaching past channel 512 (a bound above 511), or -1.
int firstSectorOutside(const sector_spans& spans);

enum class apply_result {
    done,
    settingsMissing, // first scene, first event or control channel unset or out of range
    overlap, // two sectors share a channel
    outside, // a sector reaches past channel 512
    noRecord, // an action could not be made: what came before stays written
};

// The checks Apply makes before it writes anything: done when it may write.
apply_result check(const zr733_controller_class& c, std::array<int, 2>* failedPair = nullptr);

// What Apply would write over that holds material of the user's own: the
// scenes of the generated block whose levels it clears or whose times and
// descriptions it replaces, and the set sectors' input events and the
// range events whose actions and descriptions it replaces; each unless an
// earlier Apply made it. Numbers 0-based: scenes, sectors (their input's
// On and Off events), and range events counted from event 1024.
struct user_material
{
    QList<int> scenes;
    QList<int> sectors;
    QList<int> internalEvents;
    bool isEmpty() const { return scenes.isEmpty() && sectors.isEmpty() && internalEvents.isEmpty(); }
};
user_material userMaterial(const zr733_controller_class& c);

// Writes the fade times, the 768 scenes, and the descriptions and actions
// of the set sectors' input events and of the 16 range events. Every check
// comes before the first write. `failedPair` receives the sectors an
// overlap or an outside span is about (the second -1 for one sector).
apply_result apply(zr733_controller_class& c, u16 fadeUp, u16 fadeDown, std::array<int, 2>* failedPair = nullptr);

// Rebuilds the 32 level sets from the generated scenes: first scene
// `firstScene` (0-based, -1 when not set: every level set is 0), the spans
// as 0-based first channel (-1 not set) and 1-based last channel (0 not
// set). Channels outside every span, and past channel 512, end at 0.
void compose(zr733_controller_class& c, int firstScene, const std::array<int, sectorCount>& from0,
    const std::array<int, sectorCount>& to1);

} // namespace active_scenes
