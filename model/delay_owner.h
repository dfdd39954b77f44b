#pragma once
// A delay's record in the image: its time, and which sequence owns it (a
// delay that belongs to a sequence is locked for the action editors).

#include "model/image_layout.h"

#include <QList>
#include <array>

// The time bits of a delay record; all of them set means not set.
constexpr u32 delayTimeMask = 0xFFFFF;

// The owner field (bits 20-31 of the delay record) of delay d, 0xFFF when
// none; -1 for a number that is no delay (0..511).
int delayOwner(const u8* confData, int delay);
// Delay d is owned by a sequence (0..127); numbers outside 0..511 never are.
bool delayLocked(const u8* confData, int delay);
// A Delay Start of `delay` from `event` is one of a sequence's own links:
// the delay belongs to a sequence and the event is that sequence's start or
// the end of one of its delays. Only the sequences editor changes a link. A
// start of a sequence's delay from any other event is no link, even though
// it starts the sequence's delay: the action editors never make one, but a
// file or the controller may hold one, and it stays an ordinary action that
// can be edited and deleted.
bool sequenceLink(const u8* confData, int event, int delay);
// The time bits (0-19) of delay d in tenths, 0xFFFFF when not set; 0xFFFFF
// for a number that is no delay.
u32 delayTime(const u8* confData, int delay);
// Writes the time bits of delay d, keeping its owner; nothing for a number
// that is no delay.
void setDelayTime(u8* confData, int delay, u32 tenths);
// Which delays a list of started delays names (numbers past 511 are none).
std::array<bool, img::delayCount> startedDelayMask(const QList<u16>& started);
