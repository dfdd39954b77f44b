/*
 * Answers the monitoring requests from sources that tests set, with faults on demand. The 24
 * inputs go back directly in the control answer, while the states block and the DMX levels are
 * queued as bulk data and reported with stDone. DMX levels are handed to the controller's live
 * part and input types to its configuration memory, so those setters need install() to have run.
 * The states block is kept here ready-made and can be set before that.
 */
#include "sim_monitoring.h"

#include "link/protocol/controller_protocol.h"
#include "sim_config_memory.h"
#include "sim_controller.h"
#include "sim_packet.h"

#include <QtEndian>
#include <cerrno>

namespace {
constexpr int selectIn = 1;
constexpr int selectOut = 2;
constexpr int selectBoth = 3;
constexpr int statesValue = 6;
constexpr int inputTypesAt = 0x4800; // in the configuration memory
constexpr int valuesCommand = 28;

// Data left from an earlier request is dropped before the new packet is queued, so the host cannot
// read a stale one. stDone comes last, once the packet is there.
void announce(SimController* sim, const QByteArray& packet)
{
    sim->announced();
    sim->clearBulkIn();
    sim->queueBulkIn(packet);
    sim->setFlags(stDone);
}
} // namespace

SimMonitoring::SimMonitoring()
    : showLevels(512, '\0')
{
    // Even with nothing set there is a valid block to serve: 13 header words, padded to 14, plus
    // the checksum make 32 bytes.
    setStates({}, {}, {}, {}, {});
}

bool SimMonitoring::take(int& count)
{
    if (count == 0)
        return false;
    if (count > 0)
        --count;
    return true;
}

// Each type takes four bytes and inputs count from 0, so input 2 lies at 0x4808. The caller must
// keep the input within the table.
void SimMonitoring::setInputType(int input, qint32 type)
{
    // The input types are part of the configuration: the memory serves them.
    qToLittleEndian<qint32>(
        type, reinterpret_cast<uchar*>(sim->configMemory().bytes().data()) + inputTypesAt + 4 * input);
}

void SimMonitoring::setDmxIn(int channel, int level)
{
    // Reads the whole input, changes one channel and writes it back, so the other channels keep
    // their levels. The channel must be 0 to 511.
    QByteArray in = sim->live().input();
    in[channel] = char(level);
    sim->live().setInput(in);
}

void SimMonitoring::setDmxOut(int channel, int level)
{
    // The show levels are also kept here because SimLive has no getter for them, and it takes only
    // whole sets.
    showLevels[channel] = char(level);
    sim->live().setShowLevels(showLevels);
}

QByteArray SimMonitoring::checksummedBlock(const QList<quint16>& words)
{
    QList<quint16> w = words;
    // Checksums work on dwords, so an odd number of words gets a zero word: 3 words become 4, and
    // the block is 8 + 4 = 12 bytes long.
    if (w.size() % 2)
        w.append(0);
    QByteArray b(2 * int(w.size()) + 4, '\0');
    auto* d = reinterpret_cast<uchar*>(b.data());
    for (int i = 0; i < w.size(); ++i)
        qToLittleEndian<quint16>(w.at(i), d + 2 * i);
    // The sum is taken while the checksum dword is still 0. Its negative, modulo 2^32, then brings
    // the whole block to 0.
    qToLittleEndian<quint32>(quint32(0) - SimPacket::dwordSum(b), d + b.size() - 4);
    return b;
}

void SimMonitoring::setStates(const std::array<quint16, 5>& stateWords, const QList<quint16>& scenes,
    const QList<QPair<quint16, quint16>>& programs, const QList<quint16>& masks, const QList<quint16>& delays)
{
    QList<quint16> lists;
    QList<quint16> header;
    auto addList = [&](int count, const QList<quint16>& entries) {
        // The offset is the length of the lists so far, in words, so it must be taken before the
        // entries are added. With 3 scenes and 2 programs the header reads 3, 0, then 2, 3, and
        // the masks start at 7: programs are counted in pairs but fill two words each.
        header << quint16(count) << quint16(lists.size());
        lists << entries;
    };
    addList(int(scenes.size()), scenes);
    QList<quint16> flat;
    for (const auto& p : programs)
        flat << p.first << p.second;
    addList(int(programs.size()), flat);
    addList(int(masks.size()), masks);
    addList(int(delays.size()), delays);
    // The state words follow the four count and offset pairs as words 8 to 12, so the lists begin
    // at word 13.
    for (quint16 s : stateWords)
        header << s;
    states = checksummedBlock(header + lists);
}

void SimMonitoring::setRawStates(const QList<quint16>& words) { states = checksummedBlock(words); }

void SimMonitoring::install(SimController* core)
{
    sim = core;
    sim->onOut(reqMonitor, [this](const SimRequest& r) {
        const int what = SimController::unswap(r.value);
        if (r.index != 0 || !r.data.isEmpty() || what < selectIn || what > selectBoth)
            return -EPIPE;
        if (what != selectBoth)
            selected = what;
        return 0;
    });

    sim->onIn(reqMonitor, [this](const SimRequest& r, QByteArray* a) {
        if (r.index != 0)
            return -EPIPE;
        if (r.value == 0) {
            a->fill('\0', 3);
            // The 24 bits go out lowest byte first: 0x123456 becomes 56 34 12.
            qToLittleEndian<quint16>(quint16(inputs), reinterpret_cast<uchar*>(a->data()));
            (*a)[2] = char(inputs >> 16);
            return 0;
        }
        if (SimController::unswap(r.value) != statesValue)
            return -EPIPE;
        // Faults work on a copy, so later reads get the intact block again. The length is noted
        // before any cut: a shortened block is still announced at full length unless
        // reportLength() replaces the number.
        QByteArray block = states;
        int length = int(block.size());
        if (take(lengthOverride.second))
            length = lengthOverride.first;
        if (take(statesChecksumFaults))
            block[0] = char(block.at(0) ^ 0x01);
        if (take(statesShortFaults))
            block.chop(block.size() / 2);
        a->fill('\0', 2);
        qToLittleEndian<quint16>(quint16(length), reinterpret_cast<uchar*>(a->data()));
        announce(sim, block);
        return 0;
    });

    sim->onOut(reqMonitorRead, [this](const SimRequest& r) {
        if (r.value != 0 || r.index != 0 || !r.data.isEmpty())
            return -EPIPE;
        SimPacket p;
        p.command = valuesCommand;
        p.length = 512;
        p.payload = selected == selectOut ? sim->live().output() : sim->live().input();
        QByteArray bytes = p.toBytes();
        // The bit is flipped in the finished packet, after toBytes(), so the checksum no longer
        // matches the contents.
        if (take(valuesChecksumFaults))
            bytes[100] = char(bytes.at(100) ^ 0x10);
        announce(sim, bytes);
        return 0;
    });
}
