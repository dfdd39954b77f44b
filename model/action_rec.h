#pragma once
// One action of an event: what the controller does when the event fires.
// The same 24 bytes in memory, in the image, in files and on the wire; the
// image copy is read and written field by field in little-endian order.

#include "image_layout.h"

#include <cstddef>

// Action types (low nibble of typeOp) and the operations the model itself
// relies on (high nibble); the action editors name the rest.
namespace act {
constexpr int typeScene = 0;
constexpr int typeEnabling = 2;
constexpr int typeDelay = 5;

constexpr int opEnable = 0; // Enabling
constexpr int opStart = 0; // Delay, Sequence
constexpr int opToggle = 2; // Enabling
constexpr int opDisable = 4; // Enabling
constexpr int opOff = 4; // Scene

constexpr u8 typeOp(int type, int operation) { return u8(((operation & 0x0F) << 4) | (type & 0x0F)); }
} // namespace act

struct action_rec
{
    u16 event = 0xFFFF; // event that triggers the action; 0xFFFF = free record
    u16 number = 0xFFFF; // target (scene, program, delay, state, panel/message...)
    u8 typeOp = act::typeOp(act::typeScene, act::opOff); // low nibble type, high nibble operation
    u8 dayStart = 0xFF; // daytime window start, 10-minute steps; above 144 a mode
    u8 dayEnd = 0xFF;
    u8 stateLimitsA = 0xFF; // two bits per state for states 0..3
    u32 stateLimits[4] = { 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu }; // states 4..67

    int type() const { return typeOp & 0x0F; }
    int operation() const { return typeOp >> 4; }
    void setType(int t) { typeOp = u8((typeOp & 0xF0) | (t & 0x0F)); }
    void setOperation(int op) { typeOp = u8((typeOp & 0x0F) | ((op & 0x0F) << 4)); }

    // A fresh action of an event: Scene 0, Off, no daytime window and no
    // state conditions.
    static action_rec newAction(u16 ev)
    {
        action_rec a;
        a.event = ev;
        a.number = 0;
        return a;
    }

    // What packing leaves in a record it does not use. Unlike a cleared
    // image record its state words are 0.
    static action_rec emptyRecord()
    {
        action_rec a;
        for (u32& w : a.stateLimits)
            w = 0;
        return a;
    }

    static action_rec fromImage(const u8* d, u32 off)
    {
        action_rec a;
        a.event = get16(d, off + 0);
        a.number = get16(d, off + 2);
        a.typeOp = d[off + 4];
        a.dayStart = d[off + 5];
        a.dayEnd = d[off + 6];
        a.stateLimitsA = d[off + 7];
        for (u32 w = 0; w < 4; ++w)
            a.stateLimits[w] = get32(d, off + 8 + 4 * w);
        return a;
    }

    void toImage(u8* d, u32 off) const
    {
        put16(d, off + 0, event);
        put16(d, off + 2, number);
        d[off + 4] = typeOp;
        d[off + 5] = dayStart;
        d[off + 6] = dayEnd;
        d[off + 7] = stateLimitsA;
        for (u32 w = 0; w < 4; ++w)
            put32(d, off + 8 + 4 * w, stateLimits[w]);
    }
};

// The record in memory keeps the image's field order and size exactly.
static_assert(sizeof(action_rec) == 24, "an action record is 24 bytes");
static_assert(offsetof(action_rec, event) == 0, "event at byte 0");
static_assert(offsetof(action_rec, number) == 2, "number at byte 2");
static_assert(offsetof(action_rec, typeOp) == 4, "typeOp at byte 4");
static_assert(offsetof(action_rec, dayStart) == 5, "dayStart at byte 5");
static_assert(offsetof(action_rec, dayEnd) == 6, "dayEnd at byte 6");
static_assert(offsetof(action_rec, stateLimitsA) == 7, "stateLimitsA at byte 7");
static_assert(offsetof(action_rec, stateLimits) == 8, "stateLimits at byte 8");
static_assert(img::actionRecSize == sizeof(action_rec), "image record size matches");
