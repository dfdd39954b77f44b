#pragma once
// What one monitoring step asks of the controller (monitorRead's kind), and
// the sizes of what it delivers.

#include <QtGlobal>

enum monitorKinds : quint32 {
    monInputStates = 0, // 3 bytes: bit n-1 = input n
    monSelectDmxIn = 1, // the next level reads deliver the DMX input
    monSelectDmxOut = 2, // ... the DMX output
    monSelectDmxBoth = 3, // ... both (the controller's choice)
    monReadValues = 4, // 524-byte packet, levels at offset 8
    monInputConfig = 5, // the 24 input types (96 bytes)
    monInternalStates = 6, // internal-states block (26..2400 bytes)
};

namespace mon {
constexpr int inputStatesLength = 3;
constexpr int valuesPacketSize = 524;
constexpr int valuesOffset = 8;
constexpr int inputConfigSize = 96;
constexpr int inputConfigImageOffset = 0x4000; // the 8 KB block read for the input types
constexpr int inputConfigPacketOffset = 0x808; // header + 0x800: image 0x4800
constexpr int blockPacketSize = 8204;
constexpr int statesMinLength = 26;
constexpr int statesMaxLength = 2400;
constexpr int statesMinRead = 64;
constexpr int tries = 5;
constexpr int dataWaitPasses = 5;
} // namespace mon
