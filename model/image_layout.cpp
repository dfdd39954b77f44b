/*
 * Converts times to and from tenths of a second, provides the aligned memory block a configuration
 * image lives in, and sets up bytes inside such an image. The two image writers work on a caller's
 * buffer through the little-endian helpers and check no pointer or size. A full clear leaves the
 * control channel at 0xFFFF, which allowControlChannel takes as none.
 */
#include "image_layout.h"

#include <cstdlib>
#ifdef __linux__
#include <sys/mman.h>
#endif

// For example 01:02:03.450 gives 36000 + 1200 + 30 + 4 = 37234. An invalid QTime has -1 for its
// parts and would give a negative sum, so test it first.
int timeToTenths(const QTime& t)
{
    return t.hour() * 36000 + t.minute() * 600 + t.second() * 10 + t.msec() / 100;
}

// The highest value accepted, 863999, gives 23:59:59.900.
QTime tenthsToTime(unsigned t)
{
    if (t >= 864000u)
        return QTime();
    // The same time as QTime(h, m, s, ms), without its checks: a read makes
    // three for every one of the 8192 steps.
    return QTime::fromMSecsSinceStartOfDay(int(t) * 100);
}

u8* newImageBlock()
{
    void* block = nullptr;
    // Alignment to the block's own 2 MB lets one huge page cover it. The advice must come before
    // the memset, whose first touch brings the pages in.
    if (posix_memalign(&block, img::imageSize, img::imageSize) != 0)
        return nullptr;
#ifdef MADV_HUGEPAGE
    // Advice only: where it is not taken, the block is made of small pages.
    madvise(block, img::imageSize, MADV_HUGEPAGE);
#endif
    std::memset(block, 0, img::imageSize);
    return static_cast<u8*>(block);
}

void freeImageBlock(u8* block) { std::free(block); }

// The mask holds 32 channels a word: control channel 40 clears bit 8 of word 1.
void allowControlChannel(u8* d)
{
    using namespace img;
    const u16 control = get16(d, asControlChannel);
    if (control >= channelCount)
        return;
    const u32 at = dmxInMask + 4u * u32(control / 32);
    put32(d, at, get32(d, at) & ~(1u << (control % 32)));
}

void writeFullClearImage(u8* d)
{
    using namespace img;
    // This fill must come first: what the lines below do not set keeps all ones, which reads as
    // "none" or "infinite" in many fields.
    std::memset(d, 0xFF, imageSize);
    put16(d, startupDelay, 0);
    put16(d, shutdownDelay, 0);
    for (int c = 0; c < channelCount; ++c)
        put8(d, dmxOutRec(c), 0x00);
    std::memset(d + inputTypes, 0, 4 * inputCount);
    put16(d, dmxOutCount, 512);
    put16(d, dmxInReserved, 0);
    put16(d, dmxInLimit, 512);
    put16(d, dstEnable, 0);
    put16(d, mbftCode, 10);
    puti32(d, timeZone, 1);
    puti32(d, longitude, 20);
    puti32(d, latitude, 50);
    for (int m = 0; m < maskCount; ++m) {
        put16(d, maskRec(m) + recRise, 0);
        put16(d, maskRec(m) + recFall, 0);
        // lastTime and reserved stay 0xFFFF
        std::memset(d + maskLevel(m, 0), m < masksOpenFrom ? 0xFF : 0x00, channelCount);
    }
    std::memset(d + sceneLevels, 0, size_t(512) * sceneCount);
    for (int s = 0; s < sceneCount; ++s) {
        put16(d, sceneRec(s) + recRise, 0);
        put16(d, sceneRec(s) + recFall, 0);
        put16(d, sceneRec(s) + recReserved, 0);
    }
    fill16(d, programLength, programCount, 0);
    fill16(d, programRepeat, programCount, 1);
    for (int i = 0; i < stepCount; ++i) {
        put16(d, stepRec(i) + stepRise, 0);
        put16(d, stepRec(i) + stepLast, 10);
        put16(d, stepRec(i) + stepFall, 0);
    }
    for (int i = 0; i < actionCount; ++i)
        put8(d, actionRec(i) + 4, 0x40);
}
