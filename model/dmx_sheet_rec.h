#pragma once
// One column of a DMX value sheet as the reader gives it: item number, the
// three times, 512 levels and the description, and which of them the sheet
// really gave. No thread of its own.

#include "image_layout.h"

#include <QString>
#include <array>
#include <bitset>

struct dmx_sheet_rec
{
    static constexpr u16 noNumber = 0xFFFF;

    u16 number = noNumber; // 1-based item number
    u16 riseTime = 0; // tenths
    u16 lastTime = 0xFFFF; // tenths, 0xFFFF infinite
    u16 fallTime = 0; // tenths
    std::array<u8, img::channelCount> values {}; // index = channel - 1
    QString desc;

    // What the sheet gave this column: a field it did not give keeps the
    // value above, and an import leaves the item's own value alone.
    std::bitset<img::channelCount> levelsGiven;
    bool riseGiven = false;
    bool lastGiven = false;
    bool fallGiven = false;
    bool descGiven = false;
    // Any cell of the column held text, in any row: a column of nothing but
    // empty cells at the end of the rows is a spreadsheet's padding.
    bool anyText = false;

    bool hasNumber() const { return number != noNumber; }
};

// The order of the reader's records: ascending by number, records without a
// number last (their 0xFFFF sorts after every item number).
inline bool sceneSheetLessThan(const dmx_sheet_rec& a, const dmx_sheet_rec& b) { return a.number < b.number; }
inline bool maskSheetLessThan(const dmx_sheet_rec& a, const dmx_sheet_rec& b) { return a.number < b.number; }
