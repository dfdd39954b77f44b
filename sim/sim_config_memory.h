#pragma once
// The controller's 2 MB configuration memory: stores the configuration
// blocks the program writes at their addresses and serves the blocks it asks
// for as checksummed packets, one ready at a time. Carries its own faults,
// each aimed at one block. Part of a SimController, same thread as it.

#include "model/image_layout.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QtGlobal>

class SimController;
struct SimRequest;

class SimConfigMemory
{
public:
    static constexpr int memorySize = int(img::imageSize);

    // What one block gets wrong. Blocks are numbered as the configuration
    // travels: 0-7 the 8 KB blocks from offset 0, 8-38 the 64 KB blocks
    // from offset 0x10000.
    enum class Fault {
        WrongAddress, // read: the packet says it belongs past the memory's end (checksum made to fit)
        WrongChecksum, // read: one checksum byte spoilt
        ShortTransfer, // read: half the packet sent; write: half the packet taken, nothing stored
        NoDone, // read: the block is never made ready; write: stored, but stDone never set
        Rejected, // write: the packet is refused with stFailed
    };

    explicit SimConfigMemory(SimController* owner);
    // Registers the transfer requests on the owner.
    void install();

    QByteArray& bytes() { return mem; }
    const QByteArray& bytes() const { return mem; }

    // The fault hits the next transfer of `block` and is then used up.
    void failRead(int block, Fault fault) { readFaults[block] = fault; }
    void failWrite(int block, Fault fault) { writeFaults[block] = fault; }

    // What tests look at.
    struct Block
    {
        int sequence;
        quint32 address;
        int bytes; // the whole packet
    };
    QList<Block> written; // every packet taken and stored, in order
    QList<Block> served; // every packet handed out, in order
    int rejected = 0; // packets refused with stFailed

    // The block number of an offset, -1 when no block starts there.
    static int blockNumber(quint32 offset);
    // The length of the block that starts at `offset`.
    static int blockLength(quint32 offset);

private:
    int announceWrite(const SimRequest& r);
    int takeBlock(const QByteArray& packet);
    bool acceptable(const QByteArray& packet, quint32* offset, int* sequence) const;
    int announceRead(const SimRequest& r, int length);
    void serveNext(quint32 run);

    SimController* owner;
    QByteArray mem;
    QMap<int, Fault> readFaults;
    QMap<int, Fault> writeFaults;
    // The read run being served: next offset, blocks left, block length.
    quint32 runId = 0;
    quint32 nextOffset = 0;
    int blocksLeft = 0;
    int runLength = 0;
};
