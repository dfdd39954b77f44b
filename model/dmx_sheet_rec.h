#pragma once
// One column of a DMX value sheet as the reader gives it: item number, the
// three times, 512 levels and the description. No thread of its own.

#include "image_layout.h"

#include <QString>
#include <array>

struct dmx_sheet_rec
{
    static constexpr u16 noNumber = 0xFFFF;

    u16 number = noNumber; // 1-based item number
    u16 riseTime = 0; // tenths
    u16 lastTime = 0xFFFF; // tenths, 0xFFFF infinite
    u16 fallTime = 0; // tenths
    std::array<u8, img::channelCount> values {}; // index = channel - 1
    QString desc;

    bool hasNumber() const { return number != noNumber; }
};

// The order of the reader's records: ascending by number, records without a
// number last (their 0xFFFF sorts after every item number).
inline bool sceneSheetLessThan(const dmx_sheet_rec& a, const dmx_sheet_rec& b) { return a.number < b.number; }
inline bool maskSheetLessThan(const dmx_sheet_rec& a, const dmx_sheet_rec& b) { return a.number < b.number; }
