#pragma once
// The two kinds of DMX value sheet, scenes and masks, and what tells them
// apart: header line, number row key, item count and where their items live
// in the image and the description arrays.

#include "image_layout.h"

enum class DmxSheetKind { Scenes, Masks };

namespace dmx_sheet {

// The first line of a sheet of each kind; the reader takes either for both.
constexpr const char* sceneHeader = "YVO DMX sheet";
constexpr const char* maskHeader = "Talvera DMX sheet";

constexpr const char* header(DmxSheetKind k) { return k == DmxSheetKind::Scenes ? sceneHeader : maskHeader; }
constexpr const char* numberKey(DmxSheetKind k) { return k == DmxSheetKind::Scenes ? "scene" : "mask"; }
constexpr int itemCount(DmxSheetKind k) { return k == DmxSheetKind::Scenes ? img::sceneCount : img::maskCount; }
// Mask sheets carry no duration row.
constexpr bool writesLastTime(DmxSheetKind k) { return k == DmxSheetKind::Scenes; }

// 0-based item index to the offsets of its time record and first level.
constexpr u32 timeRecord(DmxSheetKind k, int item)
{
    return k == DmxSheetKind::Scenes ? img::sceneRec(item) : img::maskRec(item);
}
constexpr u32 firstLevel(DmxSheetKind k, int item)
{
    return k == DmxSheetKind::Scenes ? img::sceneLevel(item, 0) : img::maskLevel(item, 0);
}

// Sheets wider than the scene count hold no item of ours in the extra
// columns; refusing them keeps a hostile file from growing the record list
// without bound.
constexpr int maxColumns = img::sceneCount;

} // namespace dmx_sheet
