// Reading the configuration image back from the controller and rebuilding
// the model from it.

#include "bulk_packet_rec.h"
#include "config_blocks.h"
#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "seams/busy_wait.h"
#include "seams/progress_window.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <cstring>
#include <vector>

namespace {
const QString boxTitle = QStringLiteral("Orvanta733");
}

void zr733_controller_class::read_alldata()
{
    if (linkHeld())
        return;
    LinkHold hold(this);
    BusyWait busy;
    // Every read that does not complete says so, once, whatever stopped it.
    const auto reportFailure
        = [] { prompt().critical(runHooks().dialogParent(), boxTitle, tr("Configuration reading\n failed!")); };

    // Nothing has reached the image yet when the read cannot even start.
    const int previous = workingMode;
    if (!startRead(previous)) {
        dropIfConnected();
        reportFailure();
        return;
    }

    progress->setWindowIcon(QStringLiteral(":/xl_sh.png"));
    showProgress(tr("Reading configuration..."), cfgblocks::readProgressMaximum);

    // The blocks land in an image of their own, which becomes the show only
    // once every block has come: while the read runs, and after one that
    // does not complete, every page (a refresh on the lost link, a repaint
    // behind the progress window) reads the show as it was. The stretches
    // the read skips keep what the show held.
    std::vector<u8> incoming(confData, confData + img::imageSize);
    int done = 0;
    bool complete = readRun(incoming.data(), 0, cfgblocks::run1Blocks, &done);
    if (complete) {
        clampReadSettings(incoming.data());
        lastRequest = reqRead64k;
        lastValue = firmwareNewerThan(cfgblocks::run2NewFromCore) ? cfgblocks::run2BlocksNew : cfgblocks::run2BlocksOld;
        lastIndex = cfgblocks::run2Start;
        if (device->controlWrite(lastRequest, swap16(lastValue), swap16(lastIndex), nullptr, 0) < 0) {
            dropIfConnected();
            complete = false;
        } else {
            complete = readRun(incoming.data(), cfgblocks::firstLargeBlock, lastValue, &done);
        }
    }
    progress->hide();

    if (complete) {
        std::memcpy(confData, incoming.data(), img::imageSize);
        unpackModel();
        emit readZr733Finished();
        takeImageBaseline();
        prompt().information(runHooks().dialogParent(), boxTitle, tr("Configuration reading\nsuccessful!"));
        reportChainCorrections(chainCorrections);
    } else {
        reportFailure();
    }
    if (isConnected() && switchWorkingMode(previous) != previous)
        dropIfConnected();
}

bool zr733_controller_class::startRead(int previousMode)
{
    if (previousMode != wmTransfer && switchWorkingMode(wmTransfer) != wmTransfer)
        return false;
    if (waitStatusClear(stBusy, proto::busyReads) != 0)
        return false;
    lastRequest = reqRead8k;
    lastValue = cfgblocks::run1Blocks;
    lastIndex = cfgblocks::run1Start;
    return device->controlWrite(lastRequest, swap16(lastValue), swap16(lastIndex), nullptr, 0) >= 0;
}

bool zr733_controller_class::readRun(u8* image, int firstBlock, int blocks, int* done)
{
    for (int i = 0; i < blocks; ++i) {
        bulk_packet_rec packet;
        if (waitStatusSet(stDone, 20) != int(stDone) || readBlock(firstBlock + i, &packet) != 0
            || !storeBlock(image, packet)) {
            dropIfConnected();
            return false;
        }
        progress->setValue(++*done);
    }
    return true;
}

int zr733_controller_class::readBlock(int block, bulk_packet_rec* packet)
{
    if (block < 0 || block > cfgblocks::lastBlock)
        return -1;
    const int expected = cfgblocks::packetSize(block);
    if (waitStatusClear(stBusy, proto::busyReads) != 0) {
        dropIfConnected();
        return -1;
    }
    packet->payload = packet->buffer();
    const int got = device->bulkRead(reinterpret_cast<char*>(packet->buffer()), expected);
    if (got < expected) {
        dropIfConnected();
        return -1;
    }
    // A length field that claims more than arrived is as bad as a wrong
    // checksum: the checksum would be read from bytes that never came.
    packet->lengthMinusOne = get16(packet->buffer(), 2);
    if (packet->wireSize() > got)
        return -1;
    return bulkPacketVerify(packet) == 0 ? 0 : -1;
}

bool zr733_controller_class::storeBlock(u8* image, const bulk_packet_rec& packet)
{
    // The packet's address, not its sequence number, says where it belongs;
    // all of it must land inside the image.
    const u32 offset = packet.address - proto::configAddressBase;
    const u32 length = u32(packet.payloadLength());
    if (packet.address < proto::configAddressBase || offset > img::imageSize || length > img::imageSize - offset)
        return false;
    std::memcpy(image + offset, packet.payload, length);
    return true;
}

void zr733_controller_class::clampReadSettings(u8* image)
{
    // Two settings the editors cannot show outside their ranges.
    put16(image, img::dmxOutCount, qBound<u16>(24, get16(image, img::dmxOutCount), 512));
    const u16 mbft = get16(image, img::mbftCode);
    put16(image, img::mbftCode, mbft == 0xFFFF ? 10 : qMin<u16>(mbft, 90));
}
