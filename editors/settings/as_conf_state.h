#pragma once
// What the active-scenes settings page shows beside the image when it is
// made: whether its box is checked, and the fade times it loads.

#include "model/image_layout.h"

struct as_conf_state
{
    bool checked = false;
    u16 fadeUp = 0xFFFF; // tenths, all ones "not set"
    u16 fadeDown = 0xFFFF;
};
