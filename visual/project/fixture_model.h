#pragma once
// What a fixture takes from its library item: figure size, shape and
// anchor, channel count, relocation table (from its device element),
// function letters, function channels, and its channel-map entries.

#include "visual/project/chnl_map_entry.h"

#include <QList>
#include <QString>

class lightEffect;
class xml_node;

// Numbers in hand-edited files are kept within these bounds so that no sum
// of them overflows; no real fixture comes near them. Channels beyond 512
// stay in the map: whoever writes DMX values through the map checks them.
constexpr int fixtureMaxChannels = 512; // a model's "range" above this is refused
constexpr int fixtureNumberBound = 65536; // channel numbers, offsets and addresses

// Reads a number as the project files hold it: text that is not a number
// counts as 0.
int fixtureNumber(const QString* text);

// The name a library item's variant is listed under: its "variant", or
// "_basic_" when it has none or an empty one.
QString variantKey(const xml_node& item);
// Whether a library item is the model listed as provider / model / variant
// (a variant as variantKey gives it).
bool isModel(const xml_node& item, const QString& provider, const QString& model, const QString& variant);
// Whether two library items describe the same model: the same provider,
// model and variant. Libraries number their items each in their own way;
// these names are what the user chooses a model by.
bool sameModel(const xml_node& a, const xml_node& b);

// Fills the fixture's model values from `libItem` (which must be set) and
// appends its channel-map entries to `map` (unsorted). A model without
// "geometry" gives the default figure; one with more than
// fixtureMaxChannels channels leaves the fixture incomplete.
void deriveFixtureModel(lightEffect* fixture, QList<chnlMapEntry>& map);

// The figure from the item's "geometry": the size, shape and anchor it
// names; a missing leaf, or a missing "geometry", gives the default one
// (10 x 10, a line, anchored in the middle), the same in the fixture dialog
// as when the devices are read.
void applyItemGeometry(lightEffect* fixture, xml_node* item);

// The channel part of that: function letters and function channels afresh
// (a function the model lacks has none), and one map entry per channel
// with a function, from every "dmx" element of `libItem` (which must be
// set), relocated by the fixture's offsets.
void deriveFixtureChannels(lightEffect* fixture, QList<chnlMapEntry>& map);
