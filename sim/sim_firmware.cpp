// The loader's answers: the upgrade request and its firmware packets, the
// read-back request and its flash packets.

#include "sim_firmware.h"

#include "link/protocol/controller_protocol.h"
#include "sim_controller.h"
#include "sim_packet.h"

#include <cerrno>

// Starts with all blocks erased and hooks the loader requests and status reads into the
// controller. The registered lambdas hold this, so the object must live as long as the controller
// may call them.
SimFirmware::SimFirmware(SimController* controller)
    : sim(controller)
{
    for (int i = 0; i < fw::blockCount; ++i)
        flash[size_t(i)] = QByteArray(fw::flashBlocks[i].size, char(0xFF));
    using W = SimController::Where;
    sim->onOut(
        reqUpgrade, [this](const SimRequest& r) { return announce(r); }, W::Loader);
    sim->onOut(
        reqVerifyRead, [this](const SimRequest& r) { return prepareReadBack(r); }, W::Loader);
    sim->onStatusRead([this] { statusRead(); });
}

// The stored block must have exactly its layout size, because prepareReadBack() takes the packet
// length from the layout and the payload from here.
void SimFirmware::setBlock(int i, const QByteArray& data)
{
    QByteArray b = data.left(fw::flashBlocks[i].size);
    b.append(QByteArray(fw::flashBlocks[i].size - int(b.size()), char(0xFF)));
    flash[size_t(i)] = b;
}

int SimFirmware::announce(const SimRequest& r)
{
    const int count = SimController::unswap(r.value);
    if (!r.data.isEmpty() || SimController::unswap(r.index) != fw::upgradeIndex || count < 1 || count > fw::blockCount)
        return -EPIPE;
    sim->announced();
    sim->setFlags(stBlockReady);
    expected = count;
    // Drops a late stDone still counting from an earlier block, which would otherwise show up
    // during this upgrade.
    doneCountdown = 0;
    // Asks for the first packet only. take() asks again after each refusal and while blocks
    // remain.
    sim->expectBulkOut([this](const QByteArray& p) { return take(p); });
    return 0;
}

int SimFirmware::take(const QByteArray& bytes)
{
    // The outcome of the previous packet must go first, so that the flags set below speak of this
    // one.
    sim->clearFlags(stDone | stFailed);
    SimPacket p;
    const bool valid = SimPacket::parse(bytes, &p);
    const int i = valid ? p.sequence : -1;
    // The order of the tests matters: an unparsed packet (i is -1) or too high a sequence number
    // ends the condition before flashBlocks is indexed.
    if (!valid || p.command != bulkFirmwareBlock || i >= fw::blockCount || p.length != fw::flashBlocks[i].size
        || p.address != proto::firmwareAddressBase + fw::flashBlocks[i].address) {
        // Taken off the bus, refused by the loader; it waits for a good one.
        ++rejected;
        sim->setFlags(stFailed);
        sim->expectBulkOut([this](const QByteArray& next) { return take(next); });
        return int(bytes.size());
    }
    flash[size_t(i)] = p.payload;
    // The damage is done after the packet was accepted, so the upgrade reports success and only a
    // read-back reveals the flipped bit. take() removes the entry, so a second write of the block
    // is stored correctly.
    if (corruptions.contains(i)) {
        const int at = corruptions.take(i);
        flash[size_t(i)][at] = char(flash[size_t(i)][at] ^ 0x01);
    }
    written.append(i);
    // Only accepted packets count. With an announced count of 2, the first leaves 1 and asks for
    // another; the second leaves 0, ends stBlockReady and marks the firmware as present.
    if (--expected > 0) {
        sim->expectBulkOut([this](const QByteArray& next) { return take(next); });
    } else {
        sim->clearFlags(stBlockReady);
        sim->setFirmwarePresent(true);
    }
    done(i);
    return int(bytes.size());
}

int SimFirmware::prepareReadBack(const SimRequest& r)
{
    // The index counts units of 256 bytes, so index 2 asks for address 512. A negative result
    // means that no block matches, and the request is refused.
    const int i = fw::blockAt(quint32(SimController::unswap(r.index)) * 256);
    if (!r.data.isEmpty() || SimController::unswap(r.value) != 1 || i < 0)
        return -EPIPE;
    sim->announced();
    SimPacket p;
    p.command = bulkFirmwareReadBack;
    p.sequence = i;
    p.length = fw::flashBlocks[i].size;
    p.address = proto::firmwareAddressBase + fw::flashBlocks[i].address;
    p.payload = flash[size_t(i)];
    sim->queueBulkIn(p.toBytes());
    // removeOne() uses up a single entry, so a block listed twice arrives short on two read-backs.
    if (shortReads.removeOne(i))
        sim->faults().spoilBulkIn(SimFaults::BulkInFault::ShortTransfer);
    readBack.append(i);
    done(i);
    return 0;
}

// Last step for a block, whether written or read back: arms its status failure, then sets stDone
// now or leaves that to statusRead().
void SimFirmware::done(int i)
{
    if (statusFailures.contains(i)) {
        // With 0 the very next status read fails. With 2, statusRead() counts down during two good
        // reads and the third one fails.
        failCountdown = statusFailures.take(i);
        if (failCountdown == 0)
            sim->faults().failStatusReads(1);
    }
    if (late.contains(i)) {
        const int read = late.take(i);
        // A value of 1 sets stDone at once. With 3 it appears in the third read, since the hook
        // runs before the word is made; -1 never appears, because statusRead() counts only
        // positive values down.
        doneCountdown = read;
        if (read != 1)
            return;
    }
    doneCountdown = 0;
    sim->setFlags(stDone);
}

void SimFirmware::statusRead()
{
    // Runs before the status word of a read is made; a failure armed here
    // hits the read after this one.
    if (failCountdown > 0 && --failCountdown == 0)
        sim->faults().failStatusReads(1);
    if (doneCountdown > 0 && --doneCountdown == 0)
        sim->setFlags(stDone);
}
