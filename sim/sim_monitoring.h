#pragma once
// The controller's monitoring sources: its 24 inputs, the DMX input and
// output levels, the inputs' configuration block and the internal-states
// block, served through the core's extension points. One per simulated
// controller; attach it after building the controller.
//
// Choices of the stand-in:
// - After the selection "both" the level reads keep delivering the last
//   single direction selected (the input at start).
// - The output levels are what the controller puts out: the show's, the
//   live levels in live mode, the input while transparent.
// - Level packets: command 28, sequence 0, length 511, address 0.
// - The internal-states block: its lists padded to a dword boundary and one
//   checksum dword appended (counted in its length), so that the block's
//   dwords sum to 0. The block goes out exactly `length` bytes long.
// - The input types live in the configuration memory (image 0x4800, all
//   unused at first); its reqRead8k serves them with the block from 0x4000.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <array>

class SimController;

class SimMonitoring
{
public:
    SimMonitoring();
    // Registers the monitoring requests on `core` (called once by its constructor).
    void install(SimController* core);

    // Sources.
    void setInputs(quint32 bits) { inputs = bits & 0xFFFFFF; }
    // One channel of the DMX input, or of the show's output.
    void setDmxIn(int channel, int level);
    void setDmxOut(int channel, int level);
    void setInputType(int input, qint32 type);
    int selection() const { return selected; }

    // The internal-states block from its parts: five state words, the lists
    // (programs as program/step pairs).
    void setStates(const std::array<quint16, 5>& stateWords, const QList<quint16>& scenes,
        const QList<QPair<quint16, quint16>>& programs, const QList<quint16>& masks, const QList<quint16>& delays);
    // A block of words as given (header and lists), padded and checksummed
    // as the controller does: for hostile offsets and counts.
    void setRawStates(const QList<quint16>& words);
    QByteArray statesBlock() const { return states; }
    static QByteArray checksummedBlock(const QList<quint16>& words);

    // Faults, each for the next `times` reads of its kind.
    void reportLength(int length, int times = 1) { lengthOverride = { length, times }; } // kind 6 length word
    void spoilStatesChecksum(int times = 1) { statesChecksumFaults = times; }
    void spoilValuesChecksum(int times = 1) { valuesChecksumFaults = times; }
    void shortStates(int times = 1) { statesShortFaults = times; }

private:
    static bool take(int& count);

    SimController* sim = nullptr;
    quint32 inputs = 0;
    QByteArray showLevels;
    int selected = 1;
    QByteArray states;
    QPair<int, int> lengthOverride { 0, 0 };
    int statesChecksumFaults = 0;
    int valuesChecksumFaults = 0;
    int statesShortFaults = 0;
};
