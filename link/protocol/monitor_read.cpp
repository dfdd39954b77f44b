// One monitoring step: selecting what the controller monitors, reading the
// inputs' states, the DMX levels, the inputs' configuration and the
// internal-states block.

#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"
#include "model/zr733_controller_class.h"
#include "monitor_kinds.h"

#include <QCoreApplication>
#include <cstring>
#include <vector>

namespace {
// These free functions have no tr() of their own, so the context is named by hand; it must match
// the one in the QT_TRANSLATE_NOOP calls below, or the translations are not found.
QString usbTitle() { return QCoreApplication::translate("zr733_controller_class", "USB Interface"); }

// Takes the untranslated literal: QT_TRANSLATE_NOOP at the caller only marks it for translation,
// the lookup happens here.
void criticalBox(const char* text)
{
    prompt().critical(
        runHooks().dialogParent(), usbTitle(), QCoreApplication::translate("zr733_controller_class", text));
}

void warningBox(const char* text)
{
    prompt().warning(
        runHooks().dialogParent(), usbTitle(), QCoreApplication::translate("zr733_controller_class", text));
}

// The 32-bit sum of `dwords` little-endian dwords; 0 for an intact packet.
u32 dwordSum(const u8* data, int dwords)
{
    // Unsigned, so the sum wraps modulo 2^32: dwords adding up to 5 are balanced by one of
    // 0xFFFFFFFB.
    u32 sum = 0;
    for (int i = 0; i < dwords; ++i)
        sum += get32(data, u32(4 * i));
    return sum;
}
} // namespace

// Reads the status up to five times, with a waitTick() after each read without stDone. Returns 0
// when the data is ready, -1 when a status read failed and -2 when the passes ran out. Both
// failures have shown their box already, so callers add none; monitorReadInputConfig() handles
// them differently, so the codes must stay distinct.
int zr733_controller_class::monitorDataWait()
{
    for (int pass = 0; pass < mon::dataWaitPasses; ++pass) {
        u32 status = 0;
        if (readStatus(&status) < 0) {
            warningBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Control error!"));
            return -1;
        }
        if (status & stDone)
            return 0;
        waitTick();
    }
    warningBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Protocol error!"));
    return -2;
}

// `buffer` must have room for what the kind delivers: 3 bytes of input states, 524 of levels, 96
// of input types or up to 2400 of internal states. The three selections ignore it. Returns 0, or
// -1 on failure.
int zr733_controller_class::monitorRead(u32 kind, u8* buffer)
{
    // A step may switch the controller to transfer mode and show a box
    // before it switches back.
    LinkHold hold(this);
    if (!connected) {
        criticalBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Not connected!"));
        return -1;
    }
    // The kinds run from 0 without gaps and `kind` is unsigned, so this one limit rejects every
    // unknown number; a kind added after monInternalStates needs it raised.
    if (kind > monInternalStates)
        return -1;
    if (!buffer && kind != monSelectDmxIn && kind != monSelectDmxOut && kind != monSelectDmxBoth)
        return -1;

    switch (kind) {
    case monInputStates: {
        for (int t = 0; t < mon::tries; ++t) {
            // A local array keeps a short answer out of the caller's buffer.
            char answer[mon::inputStatesLength] = {};
            if (device->controlRead(reqMonitor, 0, 0, answer, mon::inputStatesLength) == mon::inputStatesLength) {
                std::memcpy(buffer, answer, mon::inputStatesLength);
                return 0;
            }
        }
        dropConnection();
        criticalBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Cannot read inputs' states!"));
        return -1;
    }
    case monSelectDmxIn:
    case monSelectDmxOut:
    case monSelectDmxBoth: {
        for (int t = 0; t < mon::tries; ++t)
            if (device->controlWrite(reqMonitor, swap16(int(kind)), 0, nullptr, 0) >= 0)
                return 0;
        criticalBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Cannot establish monitoring!"));
        dropConnection();
        userMode = umOff;
        return -1;
    }
    case monReadValues:
        return monitorReadValues(buffer);
    case monInputConfig:
        return monitorReadInputConfig(buffer);
    case monInternalStates:
        return monitorReadStates(buffer);
    }
    return -1;
}

// Requests the levels, waits for them and fetches them in bulk. The method itself drops the link
// only when all five requests fail; a timeout or a bad packet costs just this step.
int zr733_controller_class::monitorReadValues(u8* buffer)
{
    // A busy controller skips this read without a word.
    if (waitStatusClear(stBusy, proto::busyReads) != 0)
        return -1;
    bool asked = false;
    for (int t = 0; t < mon::tries && !asked; ++t)
        asked = device->controlWrite(reqMonitorRead, 0, 0, nullptr, 0) >= 0;
    if (!asked) {
        dropConnection();
        criticalBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Cannot initiate reading!"));
        return -1;
    }
    if (monitorDataWait() != 0)
        return -1;
    // The packet lands directly in the caller's buffer and is checked there: all 524 bytes must
    // arrive and their 131 dwords must sum to zero. After -1 the buffer may hold part of a
    // rejected packet.
    if (device->bulkRead(reinterpret_cast<char*>(buffer), mon::valuesPacketSize) < mon::valuesPacketSize
        || dwordSum(buffer, mon::valuesPacketSize / 4) != 0) {
        warningBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Reading error!"));
        return -1;
    }
    return 0;
}

// Reads the block in transfer mode, restores the previous mode and only then copies the types out,
// so a failure on the way leaves `buffer` untouched.
int zr733_controller_class::monitorReadInputConfig(u8* buffer)
{
    const int previous = workingMode;
    if (previous != wmTransfer && switchWorkingMode(wmTransfer) != wmTransfer) {
        dropIfConnected();
        return -1;
    }
    bool asked = false;
    // The address travels in units of 256 bytes: 0x4000 / 256 = 0x40, then byte-swapped.
    for (int t = 0; t < mon::tries && !asked; ++t)
        asked = device->controlWrite(reqRead8k, swap16(1), swap16(mon::inputConfigImageOffset / 256), nullptr, 0) >= 0;
    if (!asked) {
        dropConnection();
        criticalBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Cannot read inputs' configuration!"));
        return -1;
    }
    const int wait = monitorDataWait();
    if (wait == -1) {
        // The status read failed but the link may still work: give the show
        // back its previous mode rather than leave it stopped in transfer mode.
        if (isConnected() && previous != wmTransfer && switchWorkingMode(previous) != previous)
            dropIfConnected();
        return -1;
    }
    if (wait != 0) {
        dropConnection();
        return -1;
    }
    std::vector<u8> packet(mon::blockPacketSize, 0);
    // A short or corrupted block would hand out wrong input types.
    if (device->bulkRead(reinterpret_cast<char*>(packet.data()), mon::blockPacketSize) < mon::blockPacketSize
        || dwordSum(packet.data(), mon::blockPacketSize / 4) != 0) {
        warningBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Reading error!"));
        dropConnection();
        return -1;
    }
    if (previous != wmTransfer && switchWorkingMode(previous) != previous) {
        dropIfConnected();
        return -1;
    }
    std::memcpy(buffer, packet.data() + mon::inputConfigPacketOffset, mon::inputConfigSize);
    return 0;
}

int zr733_controller_class::monitorReadStates(u8* buffer)
{
    // -1 stands for no whole answer and fails the range check below, so five short reads end in
    // the same box as an impossible length.
    int length = -1;
    for (int t = 0; t < mon::tries && length < 0; ++t) {
        char answer[2] = {};
        if (device->controlRead(reqMonitor, swap16(int(monInternalStates)), 0, answer, 2) == 2)
            length = get16(reinterpret_cast<const u8*>(answer), 0);
    }
    // The upper limit also keeps the bulk read below within a 2400-byte buffer.
    if (length < mon::statesMinLength || length > mon::statesMaxLength) {
        criticalBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Cannot initiate reading!"));
        dropConnection();
        return -1;
    }
    if (monitorDataWait() != 0)
        return -1;
    // Cleared before the read, so that a failed one does not leave a length describing data that
    // never came.
    monitorStatesLength = 0;
    // For a length of 26 the read asks for 64 bytes but accepts 26, so the buffer needs 64 bytes
    // even for the shortest block.
    const int wanted = qMax(length, mon::statesMinRead);
    if (device->bulkRead(reinterpret_cast<char*>(buffer), wanted) < length || dwordSum(buffer, length / 4) != 0) {
        warningBox(QT_TRANSLATE_NOOP("zr733_controller_class", "Reading error!"));
        return -1;
    }
    monitorStatesLength = length;
    return 0;
}
