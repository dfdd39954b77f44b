#pragma once
// The controller's remote-control receiver as the program and the simulator
// see it: the sub-commands of reqRemoteControl, the valid values of key codes
// and system addresses, and the time budgets of its result waits.

// Sub-commands, carried (swapped) in the index of reqRemoteControl. Every one
// of them travels as a 4-byte control read, the writing ones included.
enum rcSubCommands : int {
    rcReadResult = 0, // answer: address, key code, key number of the last learn
    rcReadKeyCode = 1, // value: swapped key; answer: address, that key's code
    rcLearnAddress = 2, // result follows through rcReadResult
    rcLearnKey = 3, // value: swapped key; result follows through rcReadResult
    rcSetAddress = 4, // value: swapped address
    rcWriteKeyCode = 5, // value: key * 256 + code, not swapped
    rcSave = 6, // keep the table in the controller's permanent memory
};

namespace rc {
constexpr int keyCount = 64;
constexpr int maxKey = 63;
constexpr int maxCode = 63; // codes 0..63; none = key not in use
constexpr int maxAddress = 31; // addresses 0..31; none = no remote control
constexpr int none = 0xFF;
constexpr int answerLength = 4;
constexpr int tries = 10; // a request or status read is one failure after this many
constexpr int addressBudgetMs = 1000;
constexpr int keyBudgetMs = 9500;
// Pause between two status reads of a result wait: the budget stays the
// same, but the bus is not flooded with thousands of reads per second.
constexpr int pollPauseMs = 10;
} // namespace rc
