// Rescaling every fade, duration and delay time of the configuration by one
// factor: the whole show made faster or slower.

#include "delay_owner.h"
#include "scale_time.h"
#include "zr733_controller_class.h"

#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <cmath>

namespace {

constexpr unsigned maxDelayTime = 863999; // 23:59:59.9

void scale16(u8* d, u32 off, unsigned min, unsigned max, float factor, bool* ok)
{
    put16(d, off, u16(scaleTime(get16(d, off), min, max, factor, ok)));
}

// riseTime, lastTime and fallTime of a scene or mask time record.
void scaleTimeRecord(u8* d, u32 rec, float factor, bool* ok)
{
    scale16(d, rec + img::recRise, 1, 65535, factor, ok);
    scale16(d, rec + img::recLast, 1, 65534, factor, ok);
    scale16(d, rec + img::recFall, 1, 65535, factor, ok);
}

} // namespace

unsigned scaleTime(unsigned value, unsigned min, unsigned max, float factor, bool* ok)
{
    if (value < min || value > max)
        return value;
    const long double product = static_cast<long double>(value) * static_cast<long double>(factor);
    // A NaN factor compares false everywhere: it is limited like any other
    // value that has no place in the range.
    if (!(product >= min) || product > max) {
        if (ok)
            *ok = false;
        return product > max ? max : min;
    }
    return unsigned(std::trunc(product));
}

bool zr733_controller_class::rescaleTimes(float factor)
{
    using namespace img;
    // The step times are scaled in the image, so the programs go there first.
    // When they do not all fit, unpacking afterwards would replace the
    // programs past the limit by empty ones: nothing is scaled then.
    if (programList.packPrograms(confData) < 0) {
        prompt().warning(runHooks().dialogParent(), tr("Warning!"),
            tr("The programs hold more steps than can be stored.\nNo time was rescaled."));
        return false;
    }

    bool ok = true;
    for (int s = 0; s < sceneCount; ++s)
        scaleTimeRecord(confData, sceneRec(s), factor, &ok);
    for (int m = 0; m < maskCount; ++m)
        scaleTimeRecord(confData, maskRec(m), factor, &ok);
    for (int i = 0; i < img::stepCount; ++i) {
        scale16(confData, stepRec(i) + stepRise, 1, 65535, factor, &ok);
        scale16(confData, stepRec(i) + stepLast, 1, 65534, factor, &ok);
        scale16(confData, stepRec(i) + stepFall, 1, 65533, factor, &ok);
    }
    for (int dl = 0; dl < delayCount; ++dl) {
        const u32 rec = get32(confData, delayRec(dl));
        const u32 time = scaleTime(rec & delayTimeMask, 1, maxDelayTime, factor, &ok);
        put32(confData, delayRec(dl), (rec & ~delayTimeMask) | time);
    }
    scale16(confData, startupDelay, 1, 65535, factor, &ok);
    scale16(confData, shutdownDelay, 1, 65535, factor, &ok);

    programList.unpackPrograms(confData);
    return ok;
}
