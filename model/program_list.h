#pragma once
// The program model: 512 programs of ordered scene steps, packed into and
// unpacked from the image's program tables and step records.
// GUI thread only.

class zr733_controller_class;

class program_list
{
public:
    zr733_controller_class* owner = nullptr;
};

// One extra entry into a program: a program number at the top of the range
// that starts another program at one of its steps.
struct extra_entry;
