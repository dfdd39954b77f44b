// The controller core: presence, restarts, request dispatch and bulk
// transfers. The answers of the basic requests are in sim_controller_basics.cpp.

#include "sim_controller.h"
#include "sim_firmware.h"

#include "link/protocol/controller_protocol.h"
#include "link/transport/zr733_usb_ids.h"
#include "seams/pacer.h"
#include "sim_config_memory.h"

#include <QtEndian>
#include <cerrno>
#include <cstring>

// Routes control requests, descriptor reads and bulk packets to handlers which the controller's
// parts register during construction, and models presence and restarts. No timer runs: update()
// applies a due replug or the end of a restart when a caller next asks. A control request must
// find the device present, is logged, may be refused by the fault script, and then needs a known
// code with a handler allowed in the current state. Handlers prepare the bulk transfer that
// follows through bulkOutHandler or bulkInQueue, and powerOn() drops both.
SimController::SimController(const QString& serial)
    : serialNumber(serial)
    , vendor(zr733VendorId)
    , product(zr733ProductId)
    , memory(std::make_unique<SimConfigMemory>(this))
{
    installBasics();
    // Live output and the clock.
    liveState.install(this);
    clockState.install(this);
    firmwareLoader = std::make_unique<SimFirmware>(this);
    // Remote-control receiver.
    receiver.install(this);
    // Monitoring sources.
    monitoringState.install(this);
    // Configuration memory.
    memory->install();
}

// Defined here because the unique_ptr members need the complete SimFirmware and SimConfigMemory
// types, which the header only declares.
SimController::~SimController() = default;

void SimController::setFirmwareVersion(qint8 major, qint8 minor, qint16 build)
{
    fwMajor = major;
    fwMinor = minor;
    fwBuild = build;
}

void SimController::makeBlank()
{
    serialNumber = QString::fromLatin1(factoryDefaultSerial);
    // powerOn() derives the loader state from this flag, so a blank controller returns to the
    // loader after each restart or replug until setFirmwarePresent(true).
    firmwarePresent = false;
    loader = true;
    pending = false;
}

void SimController::setRestartTimes(int absentMs, int pendingMs)
{
    restartAbsentMs = absentMs;
    restartPendingMs = pendingMs;
}

void SimController::update()
{
    const qint64 now = pacer().nowMs();
    // A negative replugAt means no scheduled return. The replug goes first; its powerOn() also
    // clears pending, leaving the next test nothing to do.
    if (unplugged && replugAt >= 0 && now >= replugAt)
        replug();
    if (pending && pendingUntil >= 0 && now >= pendingUntil)
        pending = false;
}

bool SimController::present()
{
    update();
    // The two absences are independent: replugging does not shorten a restart's absentUntil.
    return !unplugged && pacer().nowMs() >= absentUntil;
}

bool SimController::restartPending()
{
    update();
    return pending;
}

void SimController::unplug(int replugAfterMs)
{
    unplugged = true;
    replugAt = replugAfterMs < 0 ? -1 : pacer().nowMs() + replugAfterMs;
    ++gen;
}

void SimController::replug()
{
    if (!unplugged)
        return;
    unplugged = false;
    replugAt = -1;
    ++gen;
    powerOn();
}

// Resets only what a power cycle loses. Handlers, configuration memory, identity and the request
// log stay.
void SimController::powerOn()
{
    isFrozen = false;
    workingMode = wmNormal;
    flags = 0;
    pending = false;
    loader = !firmwarePresent;
    bulkInQueue.clear();
    bulkOutHandler = nullptr;
}

void SimController::restart(int kind)
{
    const qint64 now = pacer().nowMs();
    ++gen;
    absentUntil = now + restartAbsentMs;
    // Must precede the branch below, because powerOn() clears pending and recomputes loader, which
    // the branch then sets for this kind of restart.
    powerOn();
    if (kind == restartPlain && firmwarePresent) {
        pending = true;
        // Both times count from the request: with the defaults, a restart at 1000 ms is absent
        // until 1300 and pending until 2500. A negative setting stores -1, which update() never
        // expires.
        pendingUntil = restartPendingMs < 0 ? -1 : now + restartPendingMs;
    } else {
        loader = true;
    }
}

quint32 SimController::status()
{
    update();
    quint32 word = flags;
    if (isFrozen)
        word |= stFrozen;
    // Mode bits are reported only outside the loader and a pending restart; normal mode has no bit
    // of its own.
    if (booting())
        word |= stLoader;
    else if (workingMode == wmTransfer)
        word |= stTransferMode;
    else if (workingMode == wmLive)
        word |= stLiveMode;
    return word;
}

bool SimController::allowed(Where where) const
{
    switch (where) {
    case Where::Firmware:
        // A pending restart counts as booting, so handlers registered for Firmware are refused
        // until it ends.
        return !booting();
    case Where::Loader:
        return booting();
    case Where::Anywhere:
        return true;
    }
    return false;
}

void SimController::onOut(int code, OutHandler handler, Where where)
{
    // Registering a code again replaces its handler and scope. Each direction has its own map, so
    // one code can be served both ways.
    Handler& h = outHandlers[code];
    h.out = std::move(handler);
    h.where = where;
}

void SimController::onIn(int code, InHandler handler, Where where)
{
    Handler& h = inHandlers[code];
    h.in = std::move(handler);
    h.where = where;
}

int SimController::count(int code) const
{
    int n = 0;
    for (const SimRequest& r : requests)
        n += r.code == code;
    return n;
}

int SimController::controlOut(int request, int value, int index, const QByteArray& data)
{
    // The request takes effect and its result is returned even if the script then unplugs the
    // device; the caller meets -ENODEV on the next call. A request that found no device does not
    // consult the script for a death.
    const int result = answerOut(request, value, index, data);
    if (result != -ENODEV && script.takeDeath())
        unplug();
    return result;
}

int SimController::controlIn(int request, int value, int index, char* buffer, int length)
{
    const int result = answerIn(request, value, index, buffer, length);
    if (result != -ENODEV && script.takeDeath())
        unplug();
    return result;
}

int SimController::answerOut(int request, int value, int index, const QByteArray& data)
{
    if (!present())
        return -ENODEV;
    SimRequest r { request, value, index, data, false };
    // Logged before any refusal, so count() includes refused requests but not those sent while the
    // device was absent.
    requests.append(r);
    if (script.takeRefusal(request))
        return -EPIPE;
    const RequestInfo* info = findRequest(request);
    auto it = outHandlers.constFind(request);
    if (!info || !info->out || it == outHandlers.constEnd() || !allowed(it->where))
        return -EPIPE;
    const int result = it->out(r);
    // A handler's non-negative result only means success; the caller gets the number of data bytes
    // sent.
    return result < 0 ? result : int(data.size());
}

int SimController::answerIn(int request, int value, int index, char* buffer, int length)
{
    if (!present())
        return -ENODEV;
    SimRequest r { request, value, index, QByteArray(), true };
    requests.append(r);
    if (script.takeRefusal(request))
        return -EPIPE;
    const RequestInfo* info = findRequest(request);
    auto it = inHandlers.constFind(request);
    if (!info || !info->in || it == inHandlers.constEnd() || !allowed(it->where))
        return -EPIPE;
    QByteArray answer;
    const int result = it->in(r, &answer);
    if (result < 0)
        return result;
    // The answer is cut to the caller's buffer before the script may change the length.
    const int n = script.answerLength(request, qMin(length, int(answer.size())));
    if (n > 0)
        std::memcpy(buffer, answer.constData(), size_t(n));
    return n;
}

int SimController::bulkOut(const QByteArray& packet)
{
    if (!present())
        return -ENODEV;
    if (!bulkOutHandler)
        return -ETIMEDOUT; // nothing announced: the controller does not take data
    // The handler is taken out and the slot emptied before the call, so each announcement serves
    // one packet and the handler can arm the next through expectBulkOut() without it being wiped
    // afterwards.
    BulkOutHandler h = std::move(bulkOutHandler);
    bulkOutHandler = nullptr;
    return h(packet);
}

int SimController::bulkIn(char* buffer, int length)
{
    if (!present())
        return -ENODEV;
    if (bulkInQueue.isEmpty())
        return -ETIMEDOUT;
    // Removed from the queue before whenTaken runs, since that callback may queue the next packet,
    // as SimConfigMemory::serveNext() does. A packet longer than the buffer loses its tail.
    PendingIn next = bulkInQueue.dequeue();
    QByteArray& packet = next.packet;
    script.spoilOutgoing(&packet);
    const int n = qMin(length, int(packet.size()));
    std::memcpy(buffer, packet.constData(), size_t(n));
    if (next.whenTaken)
        next.whenTaken();
    return n;
}

int SimController::stringDescriptor(int index, char* buffer, int length)
{
    if (!present())
        return -ENODEV;
    if ((index != sim::simSerialStringIndex && index != 42) || script.takeDescriptorRefusal(index))
        return -EPIPE;
    // A USB string descriptor is a length byte, type 3, then UTF-16 little-endian text: the
    // default 13-character serial takes 2 + 26 = 28 bytes. With a shorter buffer the first byte
    // still gives the full length.
    QByteArray d(2 + 2 * serialNumber.size(), '\0');
    d[0] = char(d.size());
    d[1] = 3;
    for (int i = 0; i < serialNumber.size(); ++i)
        qToLittleEndian<quint16>(serialNumber.at(i).unicode(), reinterpret_cast<uchar*>(d.data()) + 2 + 2 * i);
    const int n = qMin(length, int(d.size()));
    std::memcpy(buffer, d.constData(), size_t(n));
    return n;
}
