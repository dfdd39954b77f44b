/*
 * Reads and writes the chained-event words of the programs in the image and moves chains off
 * delays that a sequence owns. correctChains tests the stored words one by one, asks
 * lowestFreeDelay for a substitute and writes it back at once. The image is the only state; the
 * list of started delays comes from the caller and is not changed.
 */
#include "program_chain.h"

#include "delay_owner.h"

namespace program_chain {

namespace {
constexpr u16 noChain = 0xFFFF;
u32 chainOff(int p) { return img::programChain + 2u * u32(p); }
// Event 4100 gives delay 4; an event of another kind, or 0xFFFF for no chain, gives -1.
int chainedDelay(u16 code) { return code >= evDelay && code < evDelay + img::delayCount ? code - evDelay : -1; }
} // namespace

u16 code(const u8* image, int program) { return get16(image, chainOff(program)); }

void setCode(u8* image, int program, u16 value) { put16(image, chainOff(program), value); }

std::array<bool, img::delayCount> chainedDelays(const u8* image)
{
    std::array<bool, img::delayCount> mask {};
    for (int p = 0; p < img::programCount; ++p) {
        const int d = chainedDelay(code(image, p));
        if (d >= 0)
            mask[size_t(d)] = true;
    }
    return mask;
}

// Chains do not count as taking a delay, so one that another program already chains can be
// returned.
int lowestFreeDelay(const u8* image, const QList<u16>& started)
{
    const std::array<bool, img::delayCount> taken = startedDelayMask(started);
    for (int d = 0; d < img::delayCount; ++d)
        if (!taken[size_t(d)] && !delayLocked(image, d))
            return d;
    return -1;
}

QList<correction> correctChains(u8* image, const QList<u16>& started, int first, int last)
{
    QList<correction> done;
    // The range is clipped to existing programs; with first above last nothing is done.
    for (int p = qMax(0, first); p <= qMin(last, img::programCount - 1); ++p) {
        const int d = chainedDelay(code(image, p));
        if (d < 0 || !delayLocked(image, d))
            continue;
        const int replacement = lowestFreeDelay(image, started);
        setCode(image, p, replacement >= 0 ? u16(evDelay + replacement) : noChain);
        done.append({ p, d, replacement });
    }
    return done;
}

} // namespace program_chain
