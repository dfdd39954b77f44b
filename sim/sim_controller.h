#pragma once
// The stand-in controller: keeps a controller's state and answers its
// control requests, string descriptors and bulk packets as the program's
// protocol fixes them. Transport-independent: the USB backend (and later a
// TCP server) are thin adapters over it. Time comes from pacer().nowMs(), so
// tests on the virtual clock run instantly. Used from one thread at a time.

#include "link/protocol/controller_protocol.h"
#include "sim_choices.h"
#include "sim_clock.h"
#include "sim_faults.h"
#include "sim_live.h"
#include "sim_monitoring.h"
#include "sim_remote_control.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QQueue>
#include <QString>
#include <functional>
#include <memory>

class SimFirmware;
class SimConfigMemory;

// One control request as the device receives it: value and index exactly as
// the setup packet carries them (swapped numbers stay swapped).
struct SimRequest
{
    int code = 0;
    int value = 0;
    int index = 0;
    QByteArray data;
    bool in = false;
};

class SimController
{
public:
    explicit SimController(const QString& serial = QString::fromLatin1(sim::simDefaultSerial));
    ~SimController();

    // Identity.
    QString serial() const { return serialNumber; }
    void setSerial(const QString& s) { serialNumber = s; }
    int deviceType() const { return type; }
    void setDeviceType(int t) { type = t; }
    quint16 vendorId() const { return vendor; }
    quint16 productId() const { return product; }
    void setUsbIds(quint16 v, quint16 p)
    {
        vendor = v;
        product = p;
    }
    void setFirmwareVersion(qint8 major, qint8 minor, qint16 build);
    // No firmware: factory-default serial, starts in the loader, and a plain
    // restart keeps it there.
    void makeBlank();

    // Presence on the bus. Every re-enumeration (restart, replug) starts a
    // new generation: handles opened before it are dead.
    bool present();
    quint32 generation() const { return gen; }
    // Gone at once; back after `replugAfterMs` (-1: stays away).
    void unplug(int replugAfterMs = -1);
    // Unplugged with no way back (switched off, its process killed).
    bool gone() const { return unplugged && replugAt < 0; }
    void replug();
    // How long a plain restart keeps the device away and stLoader set;
    // pendingMs -1 never clears it.
    void setRestartTimes(int absentMs, int pendingMs);

    // Requests from a transport adapter. Results: bytes (or 0) on success,
    // a negative errno value on failure.
    int controlOut(int request, int value, int index, const QByteArray& data);
    int controlIn(int request, int value, int index, char* buffer, int length);
    int bulkOut(const QByteArray& packet);
    int bulkIn(char* buffer, int length);
    int stringDescriptor(int index, char* buffer, int length);

    // State.
    quint32 status(); // the true word now, before any fault is applied
    int mode() const { return workingMode; }
    bool frozen() const { return isFrozen; }
    bool inLoader() const { return loader; }
    bool restartPending();
    void setPanelByte(int byte) { panelByte = byte; } // -1: follow the show state

    // Extension points for the controller's later functions (configuration
    // memory, live, clock, monitoring, remote control, firmware).
    enum class Where { Firmware, Loader, Anywhere };
    using OutHandler = std::function<int(const SimRequest&)>;
    using InHandler = std::function<int(const SimRequest&, QByteArray* answer)>;
    using BulkOutHandler = std::function<int(const QByteArray& packet)>;
    void onOut(int code, OutHandler handler, Where where = Where::Firmware);
    void onIn(int code, InHandler handler, Where where = Where::Firmware);
    // The next bulk-out transfer goes to `handler` (one packet).
    void expectBulkOut(BulkOutHandler handler) { bulkOutHandler = std::move(handler); }
    // A packet waiting for the next bulk-in transfer; `whenTaken` (if any)
    // runs once a transfer has carried it away.
    void queueBulkIn(const QByteArray& packet, std::function<void()> whenTaken = nullptr)
    {
        bulkInQueue.enqueue({ packet, std::move(whenTaken) });
    }
    int bulkInWaiting() const { return int(bulkInQueue.size()); }
    // A new announcement replaces whatever an earlier one left unread.
    void clearBulkIn() { bulkInQueue.clear(); }
    void setFlags(quint32 bits) { flags |= bits; }
    void clearFlags(quint32 bits) { flags &= ~bits; }
    // A request that announces a transfer starts with a clean slate.
    void announced() { clearFlags(stDone | stFailed | stBlockReady); }
    SimFaults& faults() { return script; }
    // Live output and transparency (sim_live.cpp); the clock (sim_clock.cpp).
    SimLive& live() { return liveState; }
    SimClock& clock() { return clockState; }

    // Called at every status read, before the status word is made.
    void onStatusRead(std::function<void()> hook) { statusHooks.append(std::move(hook)); }

    // Firmware loader and flash (sim_firmware.h).
    SimFirmware& firmware() { return *firmwareLoader; }
    void setFirmwarePresent(bool present) { firmwarePresent = present; }
    // Monitoring sources (sim_monitoring.cpp).
    SimMonitoring& monitoring() { return monitoringState; }
    static int unswap(int v) { return ((v & 0xFF) << 8) | ((v >> 8) & 0xFF); }
    // Remote-control receiver (sim_remote_control.cpp).
    SimRemoteControl& remoteControl() { return receiver; }

    // Configuration memory (sim_config_memory.h): kept across restarts.
    SimConfigMemory& configMemory() { return *memory; }

    // What tests look at.
    QList<SimRequest> requests; // every request that reached the device
    int count(int code) const;
    int statusReads = 0;
    QList<int> events; // generated by request 6

private:
    struct Handler
    {
        OutHandler out;
        InHandler in;
        Where where = Where::Firmware;
    };
    void update();
    int answerOut(int request, int value, int index, const QByteArray& data);
    int answerIn(int request, int value, int index, char* buffer, int length);
    bool booting() const { return loader || pending; }
    bool allowed(Where where) const;
    void restart(int kind);
    void powerOn();
    void installBasics();

    QString serialNumber;
    int type = 733;
    quint16 vendor;
    quint16 product;
    qint8 fwMajor = sim::simDefaultFwMajor;
    qint8 fwMinor = sim::simDefaultFwMinor;
    qint16 fwBuild = sim::simDefaultFwBuild;
    bool firmwarePresent = true;

    quint32 gen = 1;
    bool unplugged = false;
    qint64 replugAt = -1;
    qint64 absentUntil = 0;
    bool pending = false;
    qint64 pendingUntil = -1;
    int restartAbsentMs = sim::simRestartAbsentMs;
    int restartPendingMs = sim::simRestartPendingMs;

    bool loader = false;
    bool isFrozen = false;
    int workingMode = 1;
    quint32 flags = 0;
    int panelByte = -1;

    QMap<int, Handler> outHandlers;
    QMap<int, Handler> inHandlers;
    BulkOutHandler bulkOutHandler;
    struct PendingIn
    {
        QByteArray packet;
        std::function<void()> whenTaken;
    };
    QQueue<PendingIn> bulkInQueue;
    std::unique_ptr<SimConfigMemory> memory;
    SimFaults script;
    // Live output and the clock.
    SimLive liveState;
    SimClock clockState;
    QList<std::function<void()>> statusHooks;
    std::unique_ptr<SimFirmware> firmwareLoader;
    // Remote-control receiver.
    SimRemoteControl receiver;
    // Monitoring sources.
    SimMonitoring monitoringState;
};
