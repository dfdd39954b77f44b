// Upgrading the controller's firmware from an upgrade file.

#include "bulk_packet_rec.h"
#include "controller_protocol.h"
#include "firmware_session.h"
#include "link/transport/t_thread_device.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "model/zr733_controller_class.h"

namespace {
constexpr int versionTries = 10;
constexpr int readyReads = 10;
constexpr int blockDoneReads = 10; // a block the next one follows
constexpr int lastDoneReads = 100; // the last block may take longer

// Whether the file's release may go on. Reads the controller's release only
// when the file names its own.
bool releaseAccepted(zr733_controller_class* c, firmware_session& s)
{
    if (!s.file().hasRelease())
        return true;
    // Only a whole answer counts: a short one would compare a release that
    // the controller never reported.
    char answer[proto::firmwareVersionLength] = {};
    bool read = false;
    for (int t = 0; t < versionTries && !read; ++t)
        read = c->device->controlRead(reqFirmwareVersion, 0, 0, answer, proto::firmwareVersionLength)
            == proto::firmwareVersionLength;
    if (!read) {
        s.linkMessage(Prompt::Critical, zr733_controller_class::tr("Current version reading error!"));
        return false;
    }
    const auto* a = reinterpret_cast<const u8*>(answer);
    const int installed = fw::releaseNumber(qint8(a[0]), qint8(a[1]), qint16(get16(a, 2)));
    const int offered = s.file().release();
    if (offered == installed) {
        s.fileMessage(Prompt::Information, zr733_controller_class::tr("This relaese of firmware is already installed!"));
        return false;
    }
    if (offered < installed) {
        const int answerButton = prompt().choice(Prompt::Question, runHooks().dialogParent(), s.boxTitle(),
            zr733_controller_class::tr("Do you really want to install older firmware release?"), { zr733_controller_class::tr("Cancel"), zr733_controller_class::tr("Yes, I do!") }, 0,
            0);
        return answerButton == 1;
    }
    return true;
}

// Sends every present block; false after the block's own message.
bool sendBlocks(zr733_controller_class* c, firmware_session& s)
{
    using C = zr733_controller_class;
    upgrade_file& f = s.file();
    for (int i = 0; i < fw::blockCount; ++i) {
        if (!f.entry(i).present())
            continue;
        const int size = fw::flashBlocks[i].size;
        bulk_packet_rec packet;
        packet.command = bulkFirmwareBlock;
        packet.sequence = u8(i);
        packet.lengthMinusOne = u16(size - 1);
        packet.address = proto::firmwareAddressBase + fw::flashBlocks[i].address;
        packet.payload = reinterpret_cast<const u8*>(f.image(i).constData());
        int bytes = 0;
        const u8* wire = C::bulkPacketBuild(&packet, &bytes);
        if (c->device->bulkWrite(reinterpret_cast<const char*>(wire), bytes) < bytes) {
            s.linkMessage(Prompt::Warning, zr733_controller_class::tr("Writing error!"));
            return false;
        }
        c->waitTick();
        // The last block, too, has to be confirmed: an upgrade whose last
        // block the controller never took has not succeeded.
        const int reads = i == f.lastPresent() ? lastDoneReads : blockDoneReads;
        if (s.waitStatus(stDone, reads) != firmware_session::Wait::Seen) {
            s.linkMessage(Prompt::Warning, zr733_controller_class::tr("Protocol error!"));
            return false;
        }
    }
    return true;
}
} // namespace

void zr733_controller_class::upgradeFirmware(QString fileName)
{
    // The whole session in the loader, its boxes included.
    LinkHold hold(this);
    firmware_session s(this, tr("Firmware upgrade"), fileName);
    if (!s.start() || !releaseAccepted(this, s))
        return;
    workingMode = wmLoader;
    if (!s.factorySerial() && !s.restartIntoLoader(restartLoader))
        return;

    if (device->controlWrite(reqUpgrade, swap16(s.file().presentCount()), swap16(fw::upgradeIndex), nullptr, 0) < 0) {
        s.linkMessage(Prompt::Warning, tr("Writing error!"));
        workingMode = wmNormal;
        return;
    }
    if (s.waitStatus(stBlockReady, readyReads) != firmware_session::Wait::Seen) {
        s.linkMessage(Prompt::Warning, tr("Protocol error!"));
        workingMode = wmNormal;
        return;
    }

    u32 status = 0;
    const bool done = sendBlocks(this, s) && readStatus(&status) == 0;
    if (!done) {
        s.fileMessage(Prompt::Critical, tr("Upgrade failed!"));
        workingMode = wmNormal;
        return;
    }
    s.fileMessage(Prompt::Information, tr("Upgrade successful!"));
    // Start the new firmware and read it back in, so that the panel shows
    // the release now installed rather than the loader's link.
    if (!s.factorySerial())
        s.leaveLoader();
    workingMode = wmNormal;
}
