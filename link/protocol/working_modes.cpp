// Working modes, freeze, restart and the panel state of the controller.

#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"

void zr733_controller_class::dropIfConnected()
{
    // A poll whose status read failed has dropped the link already; a second
    // drop would only announce the loss again. A transport that lost its
    // link by itself (the TCP one closes with its control connection) is
    // dropped all the same, or nobody would learn the link is gone.
    if (connected || isConnected())
        dropConnection();
}

int zr733_controller_class::switchWorkingMode(int mode)
{
    if (mode != wmNormal && mode != wmTransfer && mode != wmLive) {
        workingMode = wmNone;
        return 0;
    }
    workingMode = mode;
    lastRequest = reqSetMode;
    lastValue = mode;
    lastIndex = 0;
    if (device->controlWrite(lastRequest, swap16(lastValue), lastIndex, nullptr, 0) < 0) {
        dropConnection();
        workingMode = wmNone;
        return 0;
    }
    // One status read decides.
    bool reached = false;
    switch (mode) {
    case wmNormal:
        reached = waitStatusClear(stModeMask, 1) == 0;
        break;
    case wmTransfer:
        reached = waitStatusSet(stTransferMode, 1) == int(stTransferMode);
        break;
    case wmLive:
        reached = waitStatusSet(stLiveMode, 1) == int(stLiveMode);
        break;
    }
    if (!reached) {
        dropIfConnected();
        workingMode = wmNone;
    }
    return workingMode;
}

void zr733_controller_class::ch_mode(int mode)
{
    userMode = mode;
    // Live mode is reached with the first live scene; off is only recorded.
    if (mode == umNormal && workingMode != wmNormal && switchWorkingMode(wmNormal) != wmNormal)
        userMode = umOff;
}

int zr733_controller_class::freezeController()
{
    if (waitStatusClear(stBusy, proto::busyReads) != 0) {
        dropIfConnected();
        return -1;
    }
    lastRequest = reqFreeze;
    lastValue = 0;
    lastIndex = 0;
    if (device->controlWrite(lastRequest, 0, 0, nullptr, 0) < 0 || waitStatusSet(stFrozen, 10) != int(stFrozen)) {
        dropIfConnected();
        return -1;
    }
    frozen = true;
    return 0;
}

int zr733_controller_class::unfreezeController()
{
    if (waitStatusClear(stBusy, proto::busyReads) != 0) {
        dropIfConnected();
        return -1;
    }
    lastRequest = reqUnfreeze;
    lastValue = 0;
    lastIndex = 0;
    if (device->controlWrite(lastRequest, 0, 0, nullptr, 0) < 0 || waitStatusClear(stFrozen, 10) != 0) {
        dropIfConnected();
        return -1;
    }
    frozen = false;
    return 0;
}

int zr733_controller_class::restartController()
{
    device->controlWrite(reqRestart, restartPlain, 0, nullptr, 0);
    setConnection(false);
    waitTick();
    setConnection(true);
    // Unfreezing is asked for on every pass while the controller starts.
    if (waitControllerStarted(true) < 0)
        return -1;
    setConnection(true);
    return 0;
}

int zr733_controller_class::waitControllerStarted(bool unfreeze)
{
    // The controller may be away for a while and then report stLoader until
    // its firmware has started.
    u32 status = 0xFFFFFFFF;
    for (int pass = 0; pass < 90; ++pass) {
        waitTick();
        u32 word = 0;
        if (readStatus(&word) < 0) {
            device->disconnect();
            device->connect();
            continue;
        }
        status = word;
        if (!(status & stLoader))
            break;
        if (unfreeze)
            device->controlWrite(reqUnfreeze, 0, 0, nullptr, 0);
    }
    return status & stLoader ? -1 : 0;
}

bool zr733_controller_class::readPanelState()
{
    if (workingMode == wmLoader)
        return true;
    char answer[proto::panelStateLength] = {};
    for (int tries = 0; tries < 10; ++tries)
        if (device->controlRead(reqPanelState, 0, 0, answer, proto::panelStateLength) > 0)
            return answer[0] != 0;
    dropConnection();
    return false;
}
