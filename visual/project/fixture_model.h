#pragma once
// What a fixture takes from its library item: figure size, shape and
// anchor, channel count, relocation table (from its device element),
// function letters, function channels, and its channel-map entries.

#include "visual/project/chnl_map_entry.h"

#include <QList>

class lightEffect;

// Numbers in hand-edited files are kept within these bounds so that no sum
// of them overflows; no real fixture comes near them. Channels beyond 512
// stay in the map: whoever writes DMX values through the map checks them.
constexpr int fixtureMaxChannels = 512; // a model's "range" above this is refused
constexpr int fixtureNumberBound = 65536; // channel numbers, offsets and addresses

// Reads a number as the project files hold it: text that is not a number
// counts as 0.
int fixtureNumber(const QString* text);

// Fills the fixture's model values from `libItem` (which must be set) and
// appends its channel-map entries to `map` (unsorted). A model without
// "geometry", or with more than fixtureMaxChannels channels, leaves the
// fixture incomplete.
void deriveFixtureModel(lightEffect* fixture, QList<chnlMapEntry>& map);
