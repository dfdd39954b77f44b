#include "app/sun_offset.h"

#include <QtGlobal>
#include <cstring>

double sunLongitudeFactor()
{
    // Given by its bits so that no decimal rounding can change it.
    const quint64 bits = 0x40100000075E729BULL;
    double factor;
    std::memcpy(&factor, &bits, sizeof factor);
    return factor;
}

int sunOffsetMinutes(int longitude, int timeZone)
{
    return int(double(longitude) * sunLongitudeFactor()) - 60 * timeZone;
}
