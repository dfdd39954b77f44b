// Verifying the controller's flash against an upgrade file.

#include "bulk_packet_rec.h"
#include "controller_protocol.h"
#include "firmware_session.h"
#include "link/transport/t_thread_device.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "model/zr733_controller_class.h"

namespace {
constexpr int loaderReads = 10;
constexpr int doneReads = 10;

enum class BlockResult { Same, Ignored, End };

// The message for a status wait that did not see its bit.
void reportWait(firmware_session& s, firmware_session::Wait w)
{
    s.linkMessage(Prompt::Warning,
        w == firmware_session::Wait::ReadFailed ? zr733_controller_class::tr("Control error!")
                                                : zr733_controller_class::tr("Protocol error!"));
}

BlockResult verifyBlock(zr733_controller_class* c, firmware_session& s, int i)
{
    using C = zr733_controller_class;
    firmware_session::Wait w = s.waitStatus(stLoader, loaderReads);
    if (w != firmware_session::Wait::Seen) {
        reportWait(s, w);
        return BlockResult::End;
    }
    const int size = fw::flashBlocks[i].size;
    if (c->device->controlWrite(
            reqVerifyRead, C::swap16(1), C::swap16(int(fw::flashBlocks[i].address / 256)), nullptr, 0)
        < 0) {
        s.linkMessage(Prompt::Warning, zr733_controller_class::tr("Writing error!"));
        return BlockResult::End;
    }
    w = s.waitStatus(stDone, doneReads);
    if (w != firmware_session::Wait::Seen) {
        reportWait(s, w);
        return BlockResult::End;
    }
    bulk_packet_rec packet;
    packet.payload = packet.buffer();
    const int expected = size + proto::packetHeaderSize + proto::packetChecksumSize;
    if (c->device->bulkRead(reinterpret_cast<char*>(packet.buffer()), expected) < expected) {
        s.linkMessage(Prompt::Warning, zr733_controller_class::tr("Reading error!"));
        return BlockResult::End;
    }
    if (C::bulkPacketVerify(&packet) != 0) {
        s.linkMessage(Prompt::Warning, zr733_controller_class::tr("Incorrect structure of block %1").arg(i));
        return BlockResult::End;
    }
    const u8* flash = packet.buffer() + proto::packetHeaderSize;
    const auto* image = reinterpret_cast<const u8*>(s.file().image(i).constData());
    for (int k = 0; k < size; ++k) {
        if (flash[k] == image[k])
            continue;
        const int answer = prompt().choice(Prompt::Question, runHooks().dialogParent(), zr733_controller_class::tr("USB Interface"),
            zr733_controller_class::tr("Verification error: block %1\naddress 0x%2").arg(i).arg(k, 0, 16),
            { zr733_controller_class::tr("Ignore"), zr733_controller_class::tr("Exit") }, 0, 1);
        return answer == 0 ? BlockResult::Ignored : BlockResult::End;
    }
    return BlockResult::Same;
}
} // namespace

void zr733_controller_class::verifyFirmware(QString fileName)
{
    // From the restart into the loader to the start of the firmware, the
    // result box and the difference questions included: the monitoring
    // windows stay open and skip their ticks.
    LinkHold hold(this);
    firmware_session s(this, tr("Firmware verification"), fileName);
    // An empty file is refused by the start: there is nothing to verify, and
    // "successful" would claim a check that never happened.
    if (!s.start())
        return;
    workingMode = wmLoader;
    if (!s.factorySerial() && !s.restartIntoLoader(restartVerify))
        return;
    device->disconnect();
    setConnection(true);

    bool same = true;
    for (int i = 0; i < fw::blockCount; ++i) {
        if (!s.file().entry(i).present())
            continue;
        const BlockResult r = verifyBlock(this, s, i);
        if (r != BlockResult::Same)
            same = false;
        if (r == BlockResult::End)
            break;
    }
    const QString title = QStringLiteral("Orvanta733");
    if (same)
        s.message(Prompt::Information, title, tr("Verification successful!"));
    else
        s.message(Prompt::Warning, title, tr("Verification failed!"));

    // The reconnection after leaving the loader finds the mode the
    // controller is really in: a controller still in its loader must not be
    // shown as running its show.
    if (s.factorySerial())
        workingMode = wmNormal;
    else
        s.leaveLoader();
}
