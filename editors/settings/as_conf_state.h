#pragma once
// What the active-scenes settings page shows that the image does not hold:
// whether its box is checked, and the fade times it loaded last. The main
// window keeps it for a page it has not made yet, so that the page, once
// made, shows what it would have shown had it been made with the window.

#include "model/image_layout.h"

struct as_conf_state
{
    bool checked = false;
    u16 fadeUp = 0xFFFF; // tenths, all ones "not set"
    u16 fadeDown = 0xFFFF;
};
