#pragma once
// One DMX channel assigned to a fixture: the channel counted from 1 (first
// channel + fixture channel + relocation) and the fixture using it.

class lightEffect;

struct chnlMapEntry
{
    int channel = 0;
    lightEffect* fixture = nullptr;
};

// The map's order: by channel, equal channels by fixture number.
bool chnlMapLess(const chnlMapEntry& a, const chnlMapEntry& b);
