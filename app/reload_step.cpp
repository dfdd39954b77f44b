/*
 * Picks one of two fixed lists; the steps they share keep the same relative order in both, from
 * channelLimit to refresh.
 */
#include "reload_step.h"

QList<reload_step> reloadSteps(reload_source source)
{
    using s = reload_step;
    if (source == reload_source::file)
        return { s::relabelScenes, s::programCount, s::relabelPrograms, s::channelLimit, s::delayTimes,
            s::eventGeneration, s::settingsTies, s::eventPages, s::firstSequence, s::stepGrid, s::refresh };
    return { s::channelLimit, s::delayTimes, s::eventGeneration, s::settingsTies, s::eventPages, s::stepGrid,
        s::refresh };
}
