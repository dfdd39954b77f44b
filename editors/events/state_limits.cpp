/*
 * Reads and writes one state's two-bit field, in the byte for the first four states and in one of
 * the words for the others.
 */
#include "state_limits.h"

int stateLimitCode(u8 stateLimitsA, const u32 words[4], int state)
{
    if (state < 4)
        return (stateLimitsA >> (2 * state)) & 3;
    // State 25: k = 21, word 1, bits 11-10.
    const int k = state - 4;
    return int(words[k / 16] >> (2 * (k % 16))) & 3;
}

void setStateLimitCode(u8* stateLimitsA, u32 words[4], int state, int code)
{
    const u32 bits = u32(code) & 3u;
    if (state < 4) {
        const int shift = 2 * state;
        *stateLimitsA = u8((*stateLimitsA & ~(3u << shift)) | (bits << shift));
        return;
    }
    const int k = state - 4;
    const int shift = 2 * (k % 16);
    words[k / 16] = (words[k / 16] & ~(3u << shift)) | (bits << shift);
}
