#pragma once
// One entry of the coupling tables: a coupled scene with its group, the
// scene in bits 0-11 and the group (0..14) in bits 12-15; 0xFFFF is free.

#include "image_layout.h"

using coupling_rec = u16;

inline int couplingScene(coupling_rec c) { return c & 0x0FFF; }
inline int couplingGroup(coupling_rec c) { return c >> 12; }
inline coupling_rec makeCoupling(int scene, int group) { return coupling_rec((scene & 0x0FFF) | (group << 12)); }

// The order of the table by scene: scene ascending, equal scenes by group.
inline bool couplingLess(coupling_rec a, coupling_rec b)
{
    if (couplingScene(a) != couplingScene(b))
        return couplingScene(a) < couplingScene(b);
    return couplingGroup(a) < couplingGroup(b);
}
