// Opening and closing the link, and telling which controller and firmware
// are connected.

#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "link/transport/zr733_usb_ids.h"
#include "model/zr733_controller_class.h"
#include "reconnect_dialog.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <QThread>

bool zr733_controller_class::isConnected() { return device && device->isOpen(); }

bool zr733_controller_class::linkIdle() const
{
    // Beside the operations that hold the link, any box runs a loop of its
    // own under the application's: a request made from an event then would
    // come between those of whatever showed it.
    return !linkHeld() && QThread::currentThread()->loopLevel() <= 1;
}

void zr733_controller_class::checkLink()
{
    // While an operation runs, it meets a lost link itself.
    if (!connected || !device || !linkIdle())
        return;
    if (!device->isOpen()) {
        dropConnection();
        return;
    }
    // USB tells nothing until a request fails.
    u32 status = 0;
    if (device->transportKind() == 0 && readStatus(&status) < 0)
        dropConnection();
}

void zr733_controller_class::setConnection(bool connection)
{
    if (!connection) {
        closeConnection();
        return;
    }
    for (;;) {
        clockValid = 0;
        if (device->connect() == deviceTypeZr733) {
            connected = 1;
            readSerialNumber();
            readFirmwareVersion();
            if (waitStatusSet(stLoader, 1) == int(stLoader)) {
                // The firmware loader runs: it takes no mode requests.
                workingMode = wmLoader;
            } else if (!isConnected()) {
                return; // the status read lost the link; it was dropped already
            } else if (switchWorkingMode(wmNormal) != wmNormal) {
                if (isConnected())
                    dropConnection();
                return;
            }
            clockRetries = 10;
            emit setConnectionStatus(true);
            deviceType = deviceTypeZr733;
            return;
        }
        // A transport may answer "no controller" with its link still open:
        // close it, so that isConnected() agrees with what we report.
        if (device->isOpen())
            device->disconnect();
        if (!otherSerials.isEmpty()) {
            QList<QString> serials = otherSerials;
            reconnectDialog dialog(&serials, runHooks().dialogParent());
            if (prompt().exec(&dialog) == QDialog::Accepted)
                continue;
        }
        connected = 0;
        emit setConnectionStatus(false);
        return;
    }
}

void zr733_controller_class::closeConnection()
{
    clockValid = 0;
    // Put the controller back into normal mode while the link may still work;
    // the answer does not matter.
    lastRequest = reqSetMode;
    lastValue = wmNormal;
    lastIndex = 0;
    if (device) {
        device->controlWrite(lastRequest, swap16(lastValue), lastIndex, nullptr, 0);
        device->disconnect();
    }
    serialShown.clear();
    firmwareRead = false;
    retranslateLinkTexts();
    connected = 0;
    userMode = umOff;
    workingMode = wmNone;
    frozen = false;
    emit setConnectionStatus(false);
}

int zr733_controller_class::readSerialNumber()
{
    serialShown.clear();
    serialText = tr("S/N ----");
    if (!connected)
        return 0;
    if (device->readSerial() < 0)
        return -1;
    serialShown = device->serialNumber().mid(2);
    serialText = tr("S/N ") + serialShown;
    return 0;
}

void zr733_controller_class::retranslateLinkTexts()
{
    serialText = serialShown.isEmpty() ? tr("S/N ----") : tr("S/N ") + serialShown;
    firmwareText = firmwareRead ? firmwareTextFor(fwMajor, fwMinor, fwBuild) : tr("F/W ----");
}

QString zr733_controller_class::firmwareTextFor(i8 major, i8 minor, i16 build)
{
    QString text = QStringLiteral("%1.%2").arg(int(major)).arg(int(minor), 2, 10, QLatin1Char('0'));
    if (major > 2)
        text += QStringLiteral(".%1").arg(int(build), 4, 10, QLatin1Char('0'));
    else
        text += QChar(char16_t(build & 0xFF)); // the core letter
    return tr("F/W ver. ") + text;
}

int zr733_controller_class::readFirmwareVersion()
{
    // Only a whole answer counts: a short one would leave bytes of an
    // earlier answer in the version.
    char answer[proto::firmwareVersionLength] = {};
    for (int tries = 0; tries < 10; ++tries) {
        if (device->controlRead(reqFirmwareVersion, 0, 0, answer, proto::firmwareVersionLength)
            != proto::firmwareVersionLength)
            continue;
        const auto* a = reinterpret_cast<const u8*>(answer);
        fwMajor = i8(a[0]);
        fwMinor = i8(a[1]);
        fwBuild = i16(get16(a, 2));
        if (fwMajor <= 2)
            fwBuild = i16(fwBuild & 0xFF);
        firmwareRead = true;
        firmwareText = firmwareTextFor(fwMajor, fwMinor, fwBuild);
        return 0;
    }
    firmwareRead = false;
    firmwareText = tr("F/W ----");
    return -1;
}
