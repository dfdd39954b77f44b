/*
 * Applies the scripted faults to refusals, answer lengths, status words and outgoing packets.
 * Every count goes through takeCount(), which uses up one occurrence per call, so the core must
 * ask once per real event and not merely to look. The status word is built from the true one in a
 * fixed order: late-setting bits are hidden, late-clearing bits are added, then busy is laid on
 * top.
 */
#include "sim_faults.h"

#include <QtEndian>

bool SimFaults::takeCount(int& count)
{
    // A count of 2 gives true, true, then false from there on; -1 is never decremented and stays
    // true.
    if (count == 0)
        return false;
    if (count > 0)
        --count;
    return true;
}

bool SimFaults::take(QMap<int, int>& map, int key)
{
    auto it = map.find(key);
    if (it == map.end())
        return false;
    // The count is passed by reference, so the map keeps the lowered value. A used-up entry stays
    // at 0 and acts like a missing one.
    return takeCount(it.value());
}

int SimFaults::answerLength(int code, int length)
{
    auto it = shorts.find(code);
    if (it == shorts.end() || !takeCount(it.value().second))
        return length;
    // The limit can only shorten an answer. An occurrence is spent even when the answer was short
    // enough already.
    return qMin(length, it.value().first);
}

quint32 SimFaults::reportStatus(quint32 trueStatus)
{
    quint32 shown = trueStatus;
    for (Delay& d : setDelays) {
        const bool on = trueStatus & d.bit;
        if (on != d.trueState) {
            d.trueState = on;
            d.reads = 0;
        }
        // The read that first sees the change counts as 1. With delaySet(bit, 3) reads 1 and 2
        // hide the bit and read 3 shows it; if the true bit drops in between, counting starts
        // again.
        ++d.reads;
        if (on && (d.read < 0 || d.reads < d.read))
            shown &= ~d.bit;
    }
    for (Delay& d : clearDelays) {
        const bool on = trueStatus & d.bit;
        if (on != d.trueState) {
            // Only a change from set to clear arms the delay, so a bit that was never set is not
            // shown. With delayClear(bit, 2) the first read after clearing still shows it and the
            // second does not.
            d.armed = !on;
            d.trueState = on;
            d.reads = 0;
        }
        ++d.reads;
        if (!on && d.armed && (d.read < 0 || d.reads < d.read))
            shown |= d.bit;
    }
    if (takeCount(busyReads))
        shown |= 0x40000;
    return shown;
}

void SimFaults::spoilOutgoing(QByteArray* packet)
{
    // Different faults can hit the same packet. The map runs in enum order, so the cut comes last,
    // after the checksum at the packet's end has been changed.
    for (auto it = bulkInFaults.begin(); it != bulkInFaults.end(); ++it) {
        if (!takeCount(it.value()))
            continue;
        auto* d = reinterpret_cast<uchar*>(packet->data());
        switch (it.key()) {
        case BulkInFault::WrongChecksum:
            d[packet->size() - 1] ^= 0x5A;
            break;
        case BulkInFault::WrongAddress: {
            // Another address with the checksum made to fit, so only the
            // address check can catch it.
            const quint32 a = qFromLittleEndian<quint32>(d + 4);
            const quint32 c = qFromLittleEndian<quint32>(d + packet->size() - 4);
            qToLittleEndian<quint32>(a + 0x00400000, d + 4);
            qToLittleEndian<quint32>(c - 0x00400000, d + packet->size() - 4);
            break;
        }
        case BulkInFault::ShortTransfer:
            packet->chop(packet->size() / 2);
            break;
        }
    }
}
