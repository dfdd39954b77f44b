/*
 * Unpacks and updates delay records, 32-bit words holding the owner above a 20-bit time; the lock
 * and link tests both build on delayOwner, and a delay number is range-checked before it indexes
 * anything.
 */
#include "delay_owner.h"

int delayOwner(const u8* confData, int delay)
{
    if (delay < 0 || delay >= img::delayCount)
        return -1;
    return get32(confData, img::delayRec(delay)) >> 20;
}

bool delayLocked(const u8* confData, int delay)
{
    const int owner = delayOwner(confData, delay);
    return owner >= 0 && owner < img::sequenceCount;
}

bool sequenceLink(const u8* confData, int event, int delay)
{
    const int owner = delayOwner(confData, delay);
    // Without this test two unowned delays, both 0xFFF, would compare equal below and pass as a
    // link.
    if (owner < 0 || owner >= img::sequenceCount)
        return false;
    if (event == evSequence + owner)
        return true;
    return event >= evDelay && event < evDelay + img::delayCount && delayOwner(confData, event - evDelay) == owner;
}

u32 delayTime(const u8* confData, int delay)
{
    if (delay < 0 || delay >= img::delayCount)
        return delayTimeMask;
    return get32(confData, img::delayRec(delay)) & delayTimeMask;
}

void setDelayTime(u8* confData, int delay, u32 tenths)
{
    if (delay < 0 || delay >= img::delayCount)
        return;
    const u32 off = img::delayRec(delay);
    // Masking tenths keeps an oversized time out of the owner bits: 0x100005 is stored as 5.
    put32(confData, off, (get32(confData, off) & ~delayTimeMask) | (tenths & delayTimeMask));
}

std::array<bool, img::delayCount> startedDelayMask(const QList<u16>& started)
{
    std::array<bool, img::delayCount> mask {};
    for (const u16 d : started)
        if (d < img::delayCount)
            mask[d] = true;
    return mask;
}
