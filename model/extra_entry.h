#pragma once
// An extra entry: one of the top program numbers that holds no steps of its
// own but starts another program at one of its steps. Entry j of the
// configuration's `extraEntries` is program 511 - j. GUI thread only.

#include "model/image_layout.h"

class extra_entry
{
public:
    extra_entry() = default;
    extra_entry(u16 source, u16 from, u16 as)
        : source(source)
        , from(from)
        , as(as)
    {
    }

    u16 source = 0xFFFF; // program entered (0..511); 0xFFFF: the entry is free
    u16 from = 0xFFFF; // step of `source` the entry starts at
    u16 as = 0xFFFF; // the entry's own program number
};
