#pragma once
// The five texts of the internal states window, built from a received
// internal-states block: active states, scenes, programs, masks and delays.
// Entries that would lie past the received bytes are not shown, and numbers
// beyond the description tables show without a description.
//
// Block layout (16-bit little-endian words): 0 sceneCount, 1 sceneOffset,
// 2 programCount, 3 programOffset, 4 maskCount, 5 maskOffset, 6 delayCount,
// 7 delayOffset (offsets in words from word 13), 8-12 state bits, lists from
// word 13 (a program entry is program and step, the others one word).

#include "model/image_layout.h"

#include <QCoreApplication>
#include <QString>
#include <array>

class zr733_controller_class;

class internal_states_texts
{
    Q_DECLARE_TR_FUNCTIONS(internal_states_texts)

public:
    enum Row { Row_States, Row_Scenes, Row_Programs, Row_Masks, Row_Delays, RowCount };
    static constexpr int headerWords = 13;

    // `length`: the bytes of the block actually received. `descriptions`
    // (may be null) gives the texts; null shows every description empty.
    static std::array<QString, RowCount> build(const u8* block, int length, const std::array<bool, RowCount>& withDescr,
        const zr733_controller_class* descriptions);

private:
    static QString stateText(const u8* block, bool withDescr, const zr733_controller_class* c);
};
