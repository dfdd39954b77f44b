#pragma once
// The kinds of event the generator on the Other page can raise, and the
// event number a choice of kind, number and mode stands for. Pure data and
// arithmetic, so that the numbering can be checked without a window.

#include <QtGlobal>

struct event_kind
{
    const char* text; // combo text, translated in the main window's context
    int base; // first event number of the kind
    int modes; // 1 (none), 2 (On/Off) or 3 (Start/Repeat/Stop)
    int highest; // largest 1-based number of the kind
};

// In the order of the type combo.
inline constexpr event_kind eventKinds[] = {
    { QT_TRANSLATE_NOOP("gui_class", "Input"), 4928, 2, 24 },
    { QT_TRANSLATE_NOOP("gui_class", "Seq. start"), 4608, 1, 128 },
    { QT_TRANSLATE_NOOP("gui_class", "Delay"), 4096, 1, 512 },
    { QT_TRANSLATE_NOOP("gui_class", "Internal Event"), 1024, 1, 1024 },
    { QT_TRANSLATE_NOOP("gui_class", "DMX In"), 0, 2, 512 },
    { QT_TRANSLATE_NOOP("gui_class", "DMX Out"), 3072, 2, 512 },
    { QT_TRANSLATE_NOOP("gui_class", "Timer"), 2048, 1, 1024 },
    { QT_TRANSLATE_NOOP("gui_class", "R. C. Key"), 4736, 3, 64 },
};

// The kind whose first event number is `base`, or null.
const event_kind* eventKindByBase(int base);

// base + (number - 1) x modes + mode, kept to the 16 bits the request carries.
quint16 generatedEvent(int base, int number, int modes, int mode);
