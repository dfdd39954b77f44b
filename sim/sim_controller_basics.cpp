// The controller's identity, status word, working modes, freeze, panel
// state, firmware version, restarts and generated events.

#include "sim_controller.h"

#include "link/protocol/controller_protocol.h"

#include <QtEndian>
#include <cerrno>

namespace {
// The fields are compared just as they arrived, without unswap(), because zero reads the same in
// either byte order.
bool noArguments(const SimRequest& r) { return r.value == 0 && r.index == 0 && r.data.isEmpty(); }

// The cast keeps the low 16 bits, so 258 becomes the bytes 02 01 and -1 becomes FF FF.
QByteArray le16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<quint16>(quint16(v), reinterpret_cast<uchar*>(b.data()));
    return b;
}
} // namespace

void SimController::installBasics()
{
    onIn(
        reqDeviceType,
        [this](const SimRequest& r, QByteArray* a) {
            if (!noArguments(r))
                return -EPIPE;
            *a = le16(type);
            return 0;
        },
        Where::Anywhere);

    onIn(
        reqStatus,
        [this](const SimRequest& r, QByteArray* a) {
            if (!noArguments(r))
                return -EPIPE;
            // A refused read neither counts nor runs the hooks. The hooks must run before status()
            // is evaluated, so that a flag set by a hook, such as the late stDone of SimFirmware,
            // already shows in this same answer.
            ++statusReads;
            for (const auto& hook : statusHooks)
                hook();
            a->fill('\0', 8);
            // reportStatus() moves the delay and busy counters on, so it must be called exactly
            // once per answered read. The status fills the first four bytes; the other four stay
            // 0.
            qToLittleEndian<quint32>(script.reportStatus(status()), reinterpret_cast<uchar*>(a->data()));
            return 0;
        },
        Where::Anywhere);

    onIn(
        reqFirmwareVersion,
        [this](const SimRequest& r, QByteArray* a) {
            if (!noArguments(r))
                return -EPIPE;
            a->fill('\0', 4);
            (*a)[0] = char(fwMajor);
            (*a)[1] = char(fwMinor);
            qToLittleEndian<qint16>(fwBuild, reinterpret_cast<uchar*>(a->data()) + 2);
            return 0;
        },
        Where::Anywhere);

    onOut(
        reqRestart,
        [this](const SimRequest& r) {
            if (r.index != 0 || !r.data.isEmpty())
                return -EPIPE;
            // The restart kinds are compared with the value as it arrives, unlike the mode in
            // reqSetMode, which is unswapped first.
            if (r.value != restartPlain && r.value != restartLoader && r.value != restartVerify)
                return -EPIPE;
            restart(r.value);
            return 0;
        },
        Where::Anywhere);

    // Registered without Where::Anywhere, unlike reqUnfreeze, which must also be taken in the
    // loader because it starts the firmware there.
    onOut(reqFreeze, [this](const SimRequest& r) {
        if (!noArguments(r))
            return -EPIPE;
        isFrozen = true;
        return 0;
    });

    onOut(
        reqUnfreeze,
        [this](const SimRequest& r) {
            if (!noArguments(r))
                return -EPIPE;
            if (loader && !pending) {
                // Leaving the loader starts the firmware (if there is one).
                restart(restartPlain);
                return 0;
            }
            // While a restart is pending the request still succeeds but leaves isFrozen as it is.
            if (!pending)
                isFrozen = false;
            return 0;
        },
        Where::Anywhere);

    onOut(
        reqSetMode,
        [this](const SimRequest& r) {
            if (r.index != 0 || !r.data.isEmpty())
                return -EPIPE;
            // Sent by every close of the link, also while restarting or in
            // the loader: taken and ignored there.
            if (booting())
                return 0;
            // The mode is checked only after the booting() test, so during a boot even an unknown
            // mode is answered with success and workingMode stays unchanged.
            const int m = unswap(r.value);
            if (m != wmNormal && m != wmTransfer && m != wmLive)
                return -EPIPE;
            workingMode = m;
            return 0;
        },
        Where::Anywhere);

    onIn(reqPanelState, [this](const SimRequest& r, QByteArray* a) {
        if (!noArguments(r))
            return -EPIPE;
        // A panelByte of 0 or more overrides the answer. A negative one means it follows the
        // freeze state: 0 while frozen, 1 while running.
        a->fill('\0', 2);
        (*a)[0] = char(panelByte >= 0 ? panelByte : (isFrozen ? 0 : 1));
        return 0;
    });

    onOut(reqGenerateEvent, [this](const SimRequest& r) {
        const int ev = unswap(r.index);
        // The event number travels in the index, so noArguments() does not fit here. Numbers from
        // simEventCount upwards are refused and leave no trace in events.
        if (r.value != 0 || !r.data.isEmpty() || ev >= sim::simEventCount)
            return -EPIPE;
        events.append(ev);
        return 0;
    });
}
