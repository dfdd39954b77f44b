#pragma once
// The flag word of clearing the configuration: one bit per part that can be
// reset to its cleared value (bits 0-19; all of them clear everything).

#include "image_layout.h"

enum ClearFlag : u32 {
    clrScenes = 0x1,
    clrPrograms = 0x2,
    clrChains = 0x4, // only when clrPrograms is not given
    clrSceneDescs = 0x8,
    clrProgramDescs = 0x10,
    clrTimers = 0x20,
    clrInputs = 0x40,
    clrDmxIn = 0x80,
    clrDmxOut = 0x100,
    clrVKeys = 0x200,
    clrRcu = 0x400,
    clrDmxOutEvents = 0x800,
    clrLimits = 0x1000,
    clrDelays = 0x2000,
    clrMasks = 0x4000,
    clrMaskDescs = 0x8000,
    clrSunTimes = 0x10000,
    clrDescriptions = 0x20000,
    clrVProject = 0x40000,
    clrAScenes = 0x80000,
    clrAll = 0xFFFFF,
};
