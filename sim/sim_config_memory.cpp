#include "sim_config_memory.h"

#include "sim_controller.h"
#include "sim_packet.h"

#include "link/protocol/config_blocks.h"
#include "link/protocol/controller_protocol.h"

#include <QtEndian>
#include <cerrno>
#include <optional>

namespace {
constexpr quint32 base = proto::configAddressBase;
constexpr quint32 farAway = 0x00400000; // where a wrong address points: past the end

// The fault aimed at `block`, used up by taking it.
std::optional<SimConfigMemory::Fault> takeFault(QMap<int, SimConfigMemory::Fault>& faults, int block)
{
    auto it = faults.find(block);
    if (it == faults.end())
        return std::nullopt;
    const SimConfigMemory::Fault f = it.value();
    faults.erase(it);
    return f;
}
} // namespace

SimConfigMemory::SimConfigMemory(SimController* o)
    : owner(o)
    , mem(memorySize, char(0xFF))
{
}

int SimConfigMemory::blockNumber(quint32 offset)
{
    if (offset >= quint32(memorySize))
        return -1;
    using namespace cfgblocks;
    if (offset < largeFrom)
        return offset % smallBlock ? -1 : int(offset / smallBlock);
    return offset % largeBlock ? -1 : firstLargeBlock + int((offset - largeFrom) / largeBlock);
}

int SimConfigMemory::blockLength(quint32 offset)
{
    return int(offset < cfgblocks::largeFrom ? cfgblocks::smallBlock : cfgblocks::largeBlock);
}

void SimConfigMemory::install()
{
    owner->onOut(reqWriteBlock, [this](const SimRequest& r) { return announceWrite(r); });
    owner->onOut(reqRead8k, [this](const SimRequest& r) { return announceRead(r, int(cfgblocks::smallBlock)); });
    owner->onOut(reqRead64k, [this](const SimRequest& r) { return announceRead(r, int(cfgblocks::largeBlock)); });
}

int SimConfigMemory::announceWrite(const SimRequest& r)
{
    // Configuration transfers happen only in transfer mode; one block is
    // announced as swapped 1, index 0.
    if (owner->mode() != wmTransfer || r.value != 0x0100 || r.index != 0 || !r.data.isEmpty())
        return -EPIPE;
    ++runId; // a write ends any read run
    owner->clearBulkIn();
    owner->announced();
    owner->setFlags(stBlockReady);
    owner->expectBulkOut([this](const QByteArray& packet) { return takeBlock(packet); });
    return 0;
}

bool SimConfigMemory::acceptable(const QByteArray& packet, quint32* offset, int* sequence) const
{
    SimPacket p;
    if (!SimPacket::parse(packet, &p) || p.command != bulkConfigBlock || p.address < base)
        return false;
    const quint32 at = p.address - base;
    // A block must be one of the plan's: starting where a block starts, of
    // that block's length, carrying that block's number.
    const int number = blockNumber(at);
    if (number < 0 || p.length != blockLength(at) || p.sequence != number)
        return false;
    *offset = at;
    *sequence = number;
    return true;
}

int SimConfigMemory::takeBlock(const QByteArray& packet)
{
    owner->clearFlags(stBlockReady);
    quint32 offset = 0;
    int sequence = -1;
    if (!acceptable(packet, &offset, &sequence) || owner->faults().takePacketFailure()) {
        ++rejected;
        owner->setFlags(stFailed);
        return int(packet.size());
    }
    const std::optional<Fault> fault = takeFault(writeFaults, sequence);
    if (fault == Fault::ShortTransfer)
        return int(packet.size() / 2);
    if (fault == Fault::Rejected) {
        ++rejected;
        owner->setFlags(stFailed);
        return int(packet.size());
    }
    const int length = blockLength(offset);
    mem.replace(int(offset), length, packet.constData() + 8, length);
    written.append({ sequence, base + offset, int(packet.size()) });
    if (fault != Fault::NoDone)
        owner->setFlags(stDone);
    return int(packet.size());
}

int SimConfigMemory::announceRead(const SimRequest& r, int length)
{
    if (owner->mode() != wmTransfer || !r.data.isEmpty())
        return -EPIPE;
    const int count = SimController::unswap(r.value);
    const quint32 start = quint32(SimController::unswap(r.index)) * 256u;
    // Only whole blocks of the asked size, all inside the memory.
    if (count < 1 || blockNumber(start) < 0 || blockLength(start) != length
        || start + quint32(count) * quint32(length) > quint32(memorySize))
        return -EPIPE;
    owner->clearBulkIn();
    owner->announced();
    ++runId;
    nextOffset = start;
    blocksLeft = count;
    runLength = length;
    serveNext(runId);
    return 0;
}

void SimConfigMemory::serveNext(quint32 run)
{
    // A packet taken after a newer request belongs to a run that is over.
    if (run != runId || blocksLeft <= 0)
        return;
    const quint32 offset = nextOffset;
    const int number = blockNumber(offset);
    nextOffset += quint32(runLength);
    --blocksLeft;

    const std::optional<Fault> fault = takeFault(readFaults, number);
    if (fault == Fault::NoDone) {
        // The controller never gets this block ready.
        owner->clearFlags(stDone);
        blocksLeft = 0;
        return;
    }
    SimPacket p;
    p.command = bulkConfigBlock;
    p.sequence = number;
    p.length = runLength;
    p.address = base + offset + (fault == Fault::WrongAddress ? farAway : 0);
    p.payload = mem.mid(int(offset), runLength);
    QByteArray bytes = p.toBytes();
    if (fault == Fault::WrongChecksum)
        bytes[bytes.size() - 1] = char(bytes.at(bytes.size() - 1) ^ 0x5A);
    if (fault == Fault::ShortTransfer)
        bytes.chop(bytes.size() / 2);
    served.append({ number, base + offset, int(bytes.size()) });
    // The next block is made ready as soon as this one has gone.
    owner->queueBulkIn(bytes, [this, run] { serveNext(run); });
    owner->setFlags(stDone);
}
