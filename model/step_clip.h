#pragma once
// An entry of the program editor's step clipboard: the gap (step number) it
// was taken at and a copy of the step. The copy never carries the step's
// event, so pasting cannot fire an event twice. GUI thread only.

#include "model/program_step.h"

class step_clip
{
public:
    step_clip(int gap, const program_step& source)
        : gap(gap)
    {
        step.scene = source.scene;
        step.infinite = source.infinite;
        step.riseTime = source.riseTime;
        step.lastTime = source.lastTime;
        step.fallTime = source.fallTime;
        // step.event stays 0xFFFF
    }
    step_clip(const step_clip& other) = default;
    step_clip& operator=(const step_clip& other) = default;

    int gap;
    program_step step;
};
