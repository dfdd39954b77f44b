#pragma once
// The colours of the 24 active-scene sectors, sector 0 first: a pastel hue
// circle in steps of 15 degrees, the same wherever a sector is drawn.

#include <QColor>

constexpr QRgb pastelPalette[24] = {
    0xFFA799,
    0xFFC099,
    0xFFDA99,
    0xFFF399,
    0xF1FF99,
    0xD8FF99,
    0xBEFF99,
    0xA5FF99,
    0x99FFA7,
    0x99FFC0,
    0x99FFDA,
    0x99FFF3,
    0x99F1FF,
    0x99D8FF,
    0x99BEFF,
    0x99A5FF,
    0xA799FF,
    0xC099FF,
    0xDA99FF,
    0xF399FF,
    0xFF99F1,
    0xFF99D8,
    0xFF99BE,
    0xFF99A5,
};
