#pragma once
// One scene step of a program as the editors hold it: the scene, its fade and
// duration times, an internal event fired with it. GUI thread only.

#include "model/image_layout.h"

#include <QTime>

class program_step
{
public:
    u16 scene = 0; // 0..3071
    u8 infinite = 0; // 1: the step lasts until something else moves the program on
    u16 event = 0xFFFF; // internal event fired with the step, 0xFFFF none
    QTime riseTime = QTime(0, 0); // fade-up
    QTime lastTime = QTime(0, 0, 1); // duration
    QTime fallTime = QTime(0, 0); // fade-down; only the last step's reaches the image
};
