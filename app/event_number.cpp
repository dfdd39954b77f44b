/*
 * Stateless table lookup and numbering arithmetic for events.
 */
#include "app/event_number.h"

const event_kind* eventKindByBase(int base)
{
    for (const event_kind& kind : eventKinds)
        if (kind.base == base)
            return &kind;
    return nullptr;
}

quint16 generatedEvent(int base, int number, int modes, int mode)
{
    // Base 4928, number 3, modes 2, mode 1: 2 x 2 + 1 + 4928 = 4933.
    return quint16(((number - 1) * modes + mode + base) & 0xFFFF);
}
