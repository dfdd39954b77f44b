#pragma once
// The simulated controller's firmware loader and its flash of five blocks:
// takes the firmware packets an upgrade announces, serves flash blocks for
// read-back, and carries the faults the firmware operations must survive.
// Owned by its SimController and registered through its extension points;
// the same thread as the controller.

#include "link/protocol/firmware_layout.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <array>

class SimController;
struct SimRequest;

class SimFirmware
{
public:
    explicit SimFirmware(SimController* controller);

    // Flash contents of block i (its flash block's size); erased is 0xFF.
    const QByteArray& block(int i) const { return flash[size_t(i)]; }
    // Writes block i (cut or padded with 0xFF to its size).
    void setBlock(int i, const QByteArray& data);

    // What tests look at: the sequence numbers of the firmware packets the
    // loader took, in order, and the blocks read back.
    QList<int> written;
    QList<int> readBack;
    int rejected = 0; // packets refused with stFailed

    // Faults, each for one block:
    // stDone shows only from the `read`-th status read after the block was
    // taken or prepared for read-back (-1: never).
    void lateDone(int blockIndex, int read) { late[blockIndex] = read; }
    // A status read after the block was taken or prepared fails: the one
    // right after it, or the one after `reads` good ones.
    void failStatusAfter(int blockIndex, int reads = 0) { statusFailures[blockIndex] = reads; }
    // The read-back of the block arrives cut short.
    void shortReadBack(int blockIndex) { shortReads.append(blockIndex); }
    // Writing the block leaves byte `offset` wrong in the flash.
    void corruptOnWrite(int blockIndex, int offset) { corruptions[blockIndex] = offset; }

private:
    int announce(const SimRequest& r);
    int take(const QByteArray& packet);
    int prepareReadBack(const SimRequest& r);
    void done(int blockIndex);
    void statusRead();

    SimController* sim;
    std::array<QByteArray, fw::blockCount> flash;
    int expected = 0; // packets still to come after the upgrade request
    int doneCountdown = 0; // status reads until a late stDone shows
    QMap<int, int> late;
    QMap<int, int> statusFailures;
    int failCountdown = 0; // good status reads before one fails
    QList<int> shortReads;
    QMap<int, int> corruptions;
};
