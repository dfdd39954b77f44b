// Sending the whole configuration image to the controller, block by block.

#include "bulk_packet_rec.h"
#include "config_blocks.h"
#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "seams/busy_wait.h"
#include "seams/progress_window.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

namespace {
const QString sendBoxTitle = QStringLiteral("Orvanta733");
}

void zr733_controller_class::showProgress(const QString& label, int maximum)
{
    progress->hide();
    progress->setValue(0);
    progress->setLabelText(label);
    progress->setRange(0, maximum);
    progress->show();
}

void zr733_controller_class::send_alldata()
{
    // Events processed between blocks may reach here again; one operation
    // at a time.
    if (linkHeld())
        return;
    LinkHold hold(this);
    BusyWait busy;
    // Every send that does not complete says so, once, whatever stopped it.
    const auto reportFailure = [] {
        prompt().critical(runHooks().dialogParent(), sendBoxTitle, tr("Config and data writing\n     failed!"));
    };

    // The model goes into the image before anything reaches the controller:
    // a model that does not fit (its warning has been shown) is not sent at
    // all, so the controller never holds a cut-down show.
    if (!packModel()) {
        reportFailure();
        return;
    }

    const int previous = workingMode;
    if (previous != wmTransfer && switchWorkingMode(wmTransfer) != wmTransfer) {
        dropIfConnected();
        reportFailure();
        return;
    }

    showProgress(tr("Sending configuration and data..."), cfgblocks::sendProgressMaximum);
    const bool sent = sendImageBlocks();
    progress->hide();

    if (sent) {
        takeImageBaseline();
        prompt().information(runHooks().dialogParent(), sendBoxTitle, tr("Config and data writing\n     successful!"));
        // The operation panel restarts the controller and reconnects here,
        // before the mode is switched back.
        emit forceReset();
    } else {
        reportFailure();
    }
    // A link that is gone has nothing to switch back; trying would only
    // announce its loss a second time.
    if (isConnected() && switchWorkingMode(previous) != previous)
        dropIfConnected();
}

bool zr733_controller_class::sendImageBlocks()
{
    // One packet buffer serves the whole send.
    bulk_packet_rec packet;
    u32 offset = 0;
    u32 remaining = img::imageSize;
    u8 sequence = 0;
    int done = 0;
    while (remaining > 0) {
        if (waitStatusClear(stBusy, proto::busyReads) != 0)
            break;
        lastRequest = reqWriteBlock;
        lastValue = 1;
        lastIndex = 0;
        if (device->controlWrite(lastRequest, swap16(lastValue), lastIndex, nullptr, 0) < 0)
            break;
        if (waitStatusSet(stBlockReady, 10) != int(stBlockReady))
            break;

        const u32 length = cfgblocks::blockLength(offset, remaining);
        packet.command = bulkConfigBlock;
        packet.sequence = sequence++;
        packet.lengthMinusOne = u16(length - 1);
        packet.address = proto::configAddressBase + offset;
        packet.payload = confData + offset;
        int size = 0;
        const u8* bytes = bulkPacketBuild(&packet, &size);
        if (device->bulkWrite(reinterpret_cast<const char*>(bytes), size) < size)
            break;
        offset += length;
        remaining -= length;

        if (waitStatusSet(stDone, 50) != int(stDone))
            break;
        progress->setValue(++done);
        // Keeps the windows painted; what the person does meanwhile is dropped.
        BusyWait::letEventsThrough();
    }
    if (remaining == 0)
        return true;
    dropIfConnected();
    return false;
}
