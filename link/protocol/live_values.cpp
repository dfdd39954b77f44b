// Live editing: a whole scene or single levels played by the controller at
// once, and the temporary transparency of its DMX output.

#include "bulk_packet_rec.h"
#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"

#include <QDebug>

namespace {
constexpr int liveBudget = 10; // pauses without an answer and resends, shared
constexpr int transparencyTries = 10;
} // namespace

int zr733_controller_class::send_sc_prep(int scene_number)
{
    if (userMode != umLive)
        return -1;
    // Compound scenes of the visualisation have numbers from sceneCount on:
    // they name no scene of the image, and their levels would come from
    // behind the scene area.
    if (scene_number < 0 || scene_number >= img::sceneCount) {
        qWarning().noquote() << QStringLiteral("Live scene %1 not sent: only scenes 0 to %2 can be played live.")
                                    .arg(scene_number)
                                    .arg(img::sceneCount - 1);
        return -1;
    }
    if (workingMode != wmLive && switchWorkingMode(wmLive) != wmLive) {
        dropIfConnected();
        return -1;
    }

    bulk_packet_rec packet;
    packet.command = bulkLiveScene;
    packet.sequence = 0;
    packet.lengthMinusOne = u16(img::channelCount - 1);
    packet.address = 0;
    packet.payload = confData + img::sceneLevel(scene_number, 0);

    const u32 answers = stDone | stFailed;
    int budget = liveBudget;
    bool taken = false;
    for (;;) {
        lastRequest = reqLiveScene;
        lastValue = 1;
        lastIndex = 0;
        if (device->controlWrite(lastRequest, lastValue, lastIndex, nullptr, 0) < 0) {
            dropIfConnected();
            return -1;
        }
        if (waitStatusClear(stBusy, proto::busyReads) != 0) {
            dropIfConnected();
            return -1;
        }
        int size = 0;
        const u8* bytes = bulkPacketBuild(&packet, &size);
        if (device->bulkWrite(reinterpret_cast<const char*>(bytes), size) < size) {
            dropIfConnected();
            return -1;
        }
        // Every pause without an answer uses the budget.
        int answer = 0;
        for (;;) {
            answer = waitStatusSet(int(answers), 1);
            if (!connected)
                return -1; // the status read failed and dropped the link
            if (answer & int(answers))
                break;
            waitTick();
            if (budget-- <= 0)
                break;
        }
        if (answer & int(stDone)) {
            taken = true;
            break;
        }
        // Refused, or no answer: a resend uses the budget too.
        if (budget-- <= 0)
            break;
    }
    // A scene taken on the budget's last chance keeps the link: only a scene
    // the controller never took means it is no longer usable.
    if (!taken) {
        dropIfConnected();
        return -1;
    }
    return 0;
}

int zr733_controller_class::send_new_val(int sc, int ch)
{
    // Before the first live scene the controller is not in live mode yet,
    // and a single level is not sent.
    if (userMode != umLive || workingMode != wmLive)
        return -1;
    if (sc < 0 || sc >= img::sceneCount || ch < 0 || ch >= img::channelCount) {
        qWarning().noquote() << QStringLiteral("Live level of scene %1, channel %2 not sent: scenes are 0 to %3, "
                                               "channels 0 to %4.")
                                    .arg(sc)
                                    .arg(ch)
                                    .arg(img::sceneCount - 1)
                                    .arg(img::channelCount - 1);
        return -1;
    }
    if (waitStatusClear(stBusy, proto::busyReads) != 0) {
        dropIfConnected();
        return -1;
    }
    const u8 level = confData[img::sceneLevel(sc, ch)];
    lastRequest = reqLiveValue;
    lastIndex = u16(ch);
    lastValue = level;
    if (device->controlWrite(lastRequest, swap16(lastValue), swap16(lastIndex), nullptr, 0) < 0) {
        dropIfConnected();
        return -1;
    }
    return 0;
}

bool zr733_controller_class::sendTransparency(bool on)
{
    // No status wait, no mode change and no drop: the caller decides what a
    // refusal means.
    if (!connected)
        return false;
    const int value = on ? 0x0100 : 0;
    for (int tries = 0; tries < transparencyTries; ++tries)
        if (device->controlWrite(reqTransparency, value, 0, nullptr, 0) >= 0)
            return true;
    return false;
}
