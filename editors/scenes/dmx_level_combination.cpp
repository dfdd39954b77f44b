/*
 * Works out a channel's new level from its stored and incoming ones, and applies that over a run
 * of channels once the code is accepted.
 */
#include "dmx_level_combination.h"

#include <algorithm>

bool dmxCombineKnown(int code) { return code >= combineOverwrite && code <= combineInvert; }

u8 dmxCombineLevel(int code, u8 stored, u8 incoming)
{
    const unsigned e = stored;
    const unsigned m = incoming;
    switch (code) {
    case combineOverwrite:
        return incoming;
    case combineBigger:
        return u8(std::max(e, m));
    case combineLinear:
        return u8((e + m) / 2);
    case combineMultiply:
        // 255 with 100 gives 25855 / 256 = 100; the largest sum, 65535, gives 255 and still fits.
        return u8((e * m + e + m) / 256);
    case combineInvert:
        return u8(255 - m);
    default:
        return stored;
    }
}

bool dmxCombineLevels(int code, u8* stored, const u8* incoming, int count)
{
    if (!dmxCombineKnown(code))
        return false;
    for (int c = 0; c < count; ++c)
        stored[c] = dmxCombineLevel(code, stored[c], incoming[c]);
    return true;
}
