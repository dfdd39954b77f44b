#pragma once
// Which sequence owns a delay, read from the delay's record in the image:
// a delay that belongs to a sequence is locked for the action editors.

#include "model/image_layout.h"

// The owner field (bits 20-31 of the delay record) of delay d, 0xFFF when
// none; -1 for a number that is no delay (0..511).
int delayOwner(const u8* confData, int delay);
// Delay d is owned by a sequence (0..127); numbers outside 0..511 never are.
bool delayLocked(const u8* confData, int delay);
