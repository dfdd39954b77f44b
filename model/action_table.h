#pragma once
// The action lists of all 4976 events, packed into and unpacked from the
// image's 8192 action records. GUI thread only.

class zr733_controller_class;

class action_table
{
public:
    zr733_controller_class* owner = nullptr;
    int enablingSource = -1; // -1 none; 0..23 inputs; 24..87 remote-control keys
};
