/*
 * Orders channel map entries; where channels are equal, both fixtures must be non-null.
 */
#include "visual/project/chnl_map_entry.h"

#include "visual/project/light_effect.h"

bool chnlMapLess(const chnlMapEntry& a, const chnlMapEntry& b)
{
    if (a.channel != b.channel)
        return a.channel < b.channel;
    return a.fixture->number < b.fixture->number;
}
