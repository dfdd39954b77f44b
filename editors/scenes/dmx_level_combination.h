#pragma once
// How levels taken from the DMX input meet the levels an item holds: the
// codes of the scene editor's "Use of existing values" choice and their
// arithmetic, free of any widget or link so that they can be checked alone.

#include "model/image_layout.h"

enum dmxCombineCode : int {
    combineOverwrite = 1, // the incoming level
    combineBigger = 2, // the larger of the two
    combineLinear = 3, // their mean, rounded down
    combineMultiply = 4, // (e * m + e + m) / 256: 255 keeps the other, 0 gives 0
    combineInvert = 5, // 255 - the incoming level
};

// True for the codes above.
bool dmxCombineKnown(int code);
// The new level of a channel that holds `stored` when `incoming` arrives;
// an unknown code keeps the stored level.
u8 dmxCombineLevel(int code, u8 stored, u8 incoming);
// Combines `count` channels in place, in ascending order. False (and nothing
// written) for an unknown code.
bool dmxCombineLevels(int code, u8* stored, const u8* incoming, int count);
