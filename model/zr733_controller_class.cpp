/*
 * Builds and tears down a configuration object, and answers small questions about it: whether it
 * is the run's main one, what an item is called and how its firmware compares. Construction makes
 * the progress window and transport first, then the image block, and ends in a full clear that
 * needs them in place. The lookups only read the description arrays and the version numbers kept
 * in the object.
 */
#include "zr733_controller_class.h"

#include "link/transport/t_thread_device.h"
#include "link/transport/zr733_usb_ids.h"
#include "seams/progress_window.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <QDebug>
#include <cstdlib>
#include <new>

zr733_controller_class* zr733_controller = nullptr;

zr733_controller_class::zr733_controller_class()
    : QObject(nullptr)
{
    std::fill(std::begin(rcKeyCodes), std::end(rcKeyCodes), u8(0xFF));
    progress = newProgressWindow();
    device = makeTransport();
    connected = 0;
    userMode = 0;
    workingMode = 0;
    serialText = QStringLiteral("S/N ----");
    clockCalibration = 0;
    clockRetries = 10;
    clockValid = 0;
    device->setUsbIds(zr733VendorId, zr733ProductId);
    // Queued: the socket may close while a request waits on it, and the
    // operation in progress then finds the loss on its own.
    connect(device, &t_threadDevice::linkLost, this, &zr733_controller_class::checkLink, Qt::QueuedConnection);

    // Zeroed so that the first pack of the clear below reads defined bytes.
    confData = newImageBlock();
    // std::exit does not return, so everything below may use confData unchecked.
    if (!confData) {
        prompt().critical(runHooks().dialogParent(), QStringLiteral("Orvanta733"), tr("Not enough memory! Quitting!"));
        std::exit(-1);
    }
    programList.owner = this;
    actionTable.owner = this;

    // Comes last because the clear packs the model into confData, so the image and both owners
    // must be set by now.
    ClearConfig(0xFFFFF);
}

zr733_controller_class::~zr733_controller_class()
{
    freeImageBlock(confData);
    // Program model: the extra entries are owned here.
    qDeleteAll(extraEntries);
    extraEntries.clear();
    if (device) {
        // quit only asks the event loop to end; wait blocks until the thread has finished, since
        // its object must not be deleted while it runs.
        if (device->isRunning()) {
            device->quit();
            device->wait();
        }
        delete device;
    }
    delete progress;
}

// The answer follows the global pointer: an object counts as primary only once the pointer has
// been set to it.
bool zr733_controller_class::isPrimary() const { return this == zr733_controller; }

// Delays and sequences share eventDesc, each from its own offset. An unlisted type or a number out
// of range gives an empty string.
QString zr733_controller_class::getDescription(int type, int number) const
{
    if (number < 0)
        return QString();
    switch (type) {
    case 0: return number < img::sceneCount ? sceneDesc[size_t(number)] : QString();
    case 1: return number < img::programCount ? programDesc[size_t(number)] : QString();
    case 3: return number < img::stateCount ? stateDesc[size_t(number)] : QString();
    case 5: return number < img::delayCount ? eventDesc[size_t(evDelay + number)] : QString();
    case 6: return number < img::sequenceCount ? eventDesc[size_t(evSequence + number)] : QString();
    case 7: return number < img::maskCount ? maskDesc[size_t(number)] : QString();
    case 9: return number < img::panelCount ? panelDesc[size_t(number)] : QString();
    default: return QString();
    }
}

// Above major 2 the build is not looked at; otherwise the build alone decides, and the minor
// number plays no part.
bool zr733_controller_class::firmwareNewerThan(char core) const
{
    if (fwMajor > 2)
        return true;
    return fwBuild > static_cast<signed char>(core);
}

int zr733_controller_class::firmwareVersion() const
{
    // Each part sign-extended before the sum; callers compare unsigned.
    return int(u32(int(fwMajor)) * 0x1000000u + u32(int(fwMinor)) * 0x10000u + u32(int(fwBuild)));
}

bool zr733_controller_class::firmwareAtLeast(u32 version) const
{
    // Version 2.5.300 compares as 0x0205012C.
    return firmwareRead && u32(firmwareVersion()) >= version;
}

void zr733_controller_class::trapSlot(QModelIndex, QModelIndex) { qDebug() << "was here! :-)"; }

t_threadDevice* zr733_controller_class::getUsbDev() { return device; }

void zr733_controller_class::setDmxInLimit(int limit) { put16(confData, img::dmxInLimit, u16(limit)); }
