#pragma once
// The chained events of the programs as they bear on the delays: a program
// may chain a delay, but a delay that a sequence owns runs only as a step of
// that sequence, so no program may chain it. Sequences take no delay that a
// program chains, and a chain found on a sequence's delay (a file or the
// controller may hold one) is moved to a free delay. No widgets.

#include "image_layout.h"

#include <QList>
#include <array>

namespace program_chain {

// The chained event of program p, as stored.
u16 code(const u8* image, int program);
void setCode(u8* image, int program, u16 code);

// Which delays some program chains.
std::array<bool, img::delayCount> chainedDelays(const u8* image);
// The lowest delay that no action starts and no sequence owns; -1 when
// every one is taken.
int lowestFreeDelay(const u8* image, const QList<u16>& started);

struct correction
{
    int program; // 0-based
    int delay; // the sequence's delay it chained, 0-based
    int replacement; // the delay chained now; -1: the chain is "Nothing"
};

// Every program (of first..last) that chains a sequence's delay gets the
// lowest free delay instead, or no chain when none is free; what was
// changed, by program.
QList<correction> correctChains(u8* image, const QList<u16>& started, int first = 0, int last = img::programCount - 1);

} // namespace program_chain
