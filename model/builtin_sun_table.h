#pragma once
// The sunrise and sunset table a cleared configuration carries: 366 days for
// the default place (latitude 50, longitude 20, time zone +1).

#include "image_layout.h"

// Minutes of the day of one entry (0 = January 1, 365 = December 31 of a
// leap year); `entry` must lie in 0..365.
u16 builtinSunrise(int entry);
u16 builtinSunset(int entry);

// Writes entries 0..365 of the image's sun table; entries 366..380 and the
// place fields are left to the caller.
void writeBuiltinSunTable(u8* d);
