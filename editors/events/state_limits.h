#pragma once
// The state limits of an action record: two bits for each of the 68 states,
// A1..A4 in stateLimitsA and B1..I8 in four words of sixteen states, the
// first state of each group in bits 1-0. A set low bit ignores the state;
// otherwise 2 means "when set" and 0 "when unset".

#include "model/image_layout.h"

namespace state_code {
constexpr int whenUnset = 0;
constexpr int whenSet = 2;
constexpr int ignore = 3;
} // namespace state_code

// The two bits of state s (0..67).
int stateLimitCode(u8 stateLimitsA, const u32 words[4], int state);
// Writes the two bits of state s (0..67).
void setStateLimitCode(u8* stateLimitsA, u32 words[4], int state, int code);
