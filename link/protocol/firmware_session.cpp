#include "firmware_session.h"

#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "link/transport/zr733_usb_ids.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "model/zr733_controller_class.h"

namespace {
constexpr int reopenAttempts = 20;
} // namespace

firmware_session::firmware_session(zr733_controller_class* o, const QString& t, const QString& fileName)
    : owner(o)
    , title(t)
    , upgrade(fileName)
{
}

void firmware_session::message(int kind, const QString& boxTitle, const QString& text)
{
    prompt().box(Prompt::Kind(kind), runHooks().dialogParent(), boxTitle, text);
}

void firmware_session::linkMessage(int kind, const QString& text)
{
    message(kind, zr733_controller_class::tr("USB Interface"), text);
}

bool firmware_session::start()
{
    if (!owner->connected) {
        fileMessage(Prompt::Information, zr733_controller_class::tr("Not connected!"));
        return false;
    }
    upgrade_file::Result r = upgrade.open();
    if (r == upgrade_file::Ok)
        r = upgrade.loadBlocks();
    if (r != upgrade_file::Ok) {
        reportFile(r);
        return false;
    }
    // By the number read, not its text: that follows the interface language.
    factory = owner->serialShown == QString::fromLatin1(factoryDefaultSerial).mid(2);
    return true;
}

void firmware_session::reportFile(upgrade_file::Result r)
{
    const QString& name = upgrade.fileName();
    switch (r) {
    case upgrade_file::Ok:
        return;
    case upgrade_file::NotFound:
        fileMessage(Prompt::Warning, zr733_controller_class::tr("File not found: ") + name);
        return;
    case upgrade_file::NoMemory:
        fileMessage(Prompt::Warning, zr733_controller_class::tr("Not enough memory!"));
        return;
    case upgrade_file::ReadError:
        fileMessage(Prompt::Warning, zr733_controller_class::tr("File reading error: ") + name);
        return;
    case upgrade_file::NotUpgradeFile:
        fileMessage(Prompt::Warning, zr733_controller_class::tr("File ") + name + zr733_controller_class::tr("\nis not a proper upgrade file!"));
        return;
    case upgrade_file::Empty:
        fileMessage(Prompt::Warning, zr733_controller_class::tr("The upgrade file is empty!"));
        return;
    case upgrade_file::AllocationError:
        fileMessage(Prompt::Warning, zr733_controller_class::tr("Allocation error: ") + name);
        return;
    case upgrade_file::CrcError:
        fileMessage(Prompt::Warning, zr733_controller_class::tr("CRC error in block %1").arg(upgrade.failedBlock()));
        return;
    }
}

bool firmware_session::reopen(bool anyResult)
{
    t_threadDevice* device = owner->device;
    for (int attempt = 0; attempt < reopenAttempts; ++attempt) {
        device->disconnect();
        const int result = device->connect();
        if (anyResult ? result >= 0 : result == deviceTypeZr733)
            return true;
        owner->waitTick();
    }
    return false;
}

bool firmware_session::restartIntoLoader(int kind)
{
    owner->device->controlWrite(reqRestart, kind, 0, nullptr, 0);
    if (reopen(false))
        return true;
    linkMessage(Prompt::Warning, zr733_controller_class::tr("Protocol error!"));
    owner->workingMode = wmNormal;
    // Nothing answers any more: take the one road for a lost link, so that
    // nobody goes on believing a controller is attached.
    if (!owner->isConnected())
        owner->dropConnection();
    return false;
}

firmware_session::Wait firmware_session::waitStatus(quint32 bit, int reads)
{
    for (int read = 0; read < reads; ++read) {
        u32 status = 0;
        if (owner->readStatus(&status) < 0)
            return Wait::ReadFailed;
        if (status & bit)
            return Wait::Seen;
        owner->waitTick();
    }
    return Wait::Missed;
}

void firmware_session::leaveLoader()
{
    owner->device->controlWrite(reqUnfreeze, 0, 0, nullptr, 0);
    owner->waitTick();
    owner->setConnection(false);
    reopen(true);
    // The controller is back on the bus before its firmware runs: connecting
    // meanwhile would find it starting, take it for the loader and leave it
    // out of normal mode, so the first request of another mode (monitoring,
    // transfers) would fail and drop the link. Wait until it has started.
    owner->waitControllerStarted(false);
    owner->setConnection(false);
    owner->setConnection(true);
}
