#pragma once
// The fault script of one simulated controller: what it should get wrong,
// and how often. Tests set it up before driving the program; the controller
// core consults it on every request. Counts of -1 mean "for ever".

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QtGlobal>

class SimFaults
{
public:
    enum class BulkInFault { WrongChecksum, WrongAddress, ShortTransfer };

    // Refuse request `code` (either direction) the next `times` times.
    void refuse(int code, int times = 1) { refusals[code] = times; }
    // Answer control-in request `code` with only `bytes` bytes, `times` times.
    void shortAnswer(int code, int bytes, int times = 1) { shorts[code] = { bytes, times }; }
    // The next `times` status reads fail (refused).
    void failStatusReads(int times = 1) { refuse(3, times); }
    // The next `reads` status reads show stBusy.
    void busyForReads(int reads) { busyReads = reads; }
    // Once `bit` is set it shows only from the `read`-th status read on
    // (1 = at once); -1 never shows it.
    void delaySet(quint32 bit, int read) { setDelays.append({ bit, read, 0, false, false }); }
    // Once `bit` clears it still shows until the `read`-th status read
    // (1 = clear at once); -1 never clears.
    void delayClear(quint32 bit, int read) { clearDelays.append({ bit, read, 0, false, false }); }
    // The next `times` packets the controller takes are answered stFailed.
    void failPackets(int times) { packetFailures = times; }
    // The next `times` packets the controller sends carry the fault.
    void spoilBulkIn(BulkInFault kind, int times = 1) { bulkInFaults[kind] = times; }
    // String descriptor `index` (the serial) cannot be read, `times` times.
    void refuseDescriptor(int index, int times = 1) { descriptorRefusals[index] = times; }
    // Opening: usb_set_configuration fails `times` times.
    void refuseConfiguration(int times = 1) { configurationRefusals = times; }
    // Opening as a user without the right to the device node: libusb opens
    // it read-only and usb_set_configuration fails with -EPERM.
    void denyAccess(bool deny = true) { accessDenied = deny; }

    // The controller goes away for good (switched off, or the simulator's
    // process killed) right after answering `requests` more control
    // requests (at least one): every later request fails as on an unplugged
    // device, and its TCP connections close.
    void dieAfterRequests(int requests) { deathCountdown = qMax(1, requests); }

    void clear() { *this = SimFaults(); }

    // Used by the core.
    bool takeRefusal(int code) { return take(refusals, code); }
    int answerLength(int code, int length);
    quint32 reportStatus(quint32 trueStatus);
    bool takePacketFailure() { return takeCount(packetFailures); }
    void spoilOutgoing(QByteArray* packet);
    bool takeDescriptorRefusal(int index) { return take(descriptorRefusals, index); }
    bool takeConfigurationRefusal() { return takeCount(configurationRefusals); }
    // After each answered control request: true once, when the controller dies.
    bool takeDeath() { return deathCountdown > 0 && --deathCountdown == 0; }
    bool accessDeniedNow() const { return accessDenied; }

private:
    struct Delay
    {
        quint32 bit;
        int read;
        int reads; // status reads since the last change of the true bit
        bool trueState;
        bool armed; // the true bit went from set to clear
    };
    static bool takeCount(int& count);
    static bool take(QMap<int, int>& map, int key);

    QMap<int, int> refusals;
    QMap<int, QPair<int, int>> shorts;
    QMap<int, int> descriptorRefusals;
    int busyReads = 0;
    QList<Delay> setDelays;
    QList<Delay> clearDelays;
    int packetFailures = 0;
    QMap<BulkInFault, int> bulkInFaults;
    int configurationRefusals = 0;
    int deathCountdown = 0; // 0: never
    bool accessDenied = false;
};
