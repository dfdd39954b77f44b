// Live scenes, live values and transparency of the stand-in controller.

#include "sim_live.h"

#include "link/protocol/controller_protocol.h"
#include "sim_controller.h"
#include "sim_packet.h"

#include <cerrno>

namespace {
// Cuts or pads to exactly 512 levels, so that whatever source output() picks has the same size.
QByteArray levels512(const QByteArray& levels)
{
    QByteArray b = levels.left(SimLive::channels);
    if (b.size() < SimLive::channels)
        b.append(QByteArray(SimLive::channels - b.size(), '\0'));
    return b;
}
} // namespace

SimLive::SimLive()
    : live(channels, '\0')
    , show(channels, '\0')
    , dmxIn(channels, '\0')
{
}

void SimLive::install(SimController* core)
{
    sim = core;
    // Taken over at the start so that only later restarts, not the controller's first generation,
    // reset the live state.
    seenGeneration = core->generation();

    // A live scene follows as one bulk packet; the request carries the
    // literal value 1 (wire 01 00) and index 0.
    core->onOut(reqLiveScene, [this](const SimRequest& r) {
        followRestarts();
        if (r.value != 1 || r.index != 0 || !r.data.isEmpty() || sim->mode() != wmLive)
            return -EPIPE;
        // Clears the outcome of the previous scene, so that the next stDone or stFailed belongs to
        // the packet now awaited.
        sim->clearFlags(stDone | stFailed);
        sim->expectBulkOut([this](const QByteArray& packet) { return takeScene(packet); });
        return 0;
    });

    core->onOut(reqLiveValue, [this](const SimRequest& r) {
        // Must come before the level is stored. Otherwise the next call of followRestarts() would
        // notice the restart late and wipe the new level with the old ones.
        followRestarts();
        const int level = SimController::unswap(r.value);
        const int channel = SimController::unswap(r.index);
        if (!r.data.isEmpty() || sim->mode() != wmLive || level > 255 || channel >= channels)
            return -EPIPE;
        // Channels count from 0 to 511. The level holds at once, with no bulk packet and no
        // stDone.
        live[channel] = char(level);
        return 0;
    });

    // Literal 0x0100 switches it on, 0 off.
    core->onOut(reqTransparency, [this](const SimRequest& r) {
        followRestarts();
        // The value is compared as it arrives, without unswap(). Unlike the two live requests,
        // this one does not ask for live mode.
        if (r.index != 0 || !r.data.isEmpty() || (r.value != 0x0100 && r.value != 0))
            return -EPIPE;
        transparency = r.value == 0x0100;
        return 0;
    });
}

// Restarts are noticed by comparing generations, not by a callback, so each request and each
// getter of the live state calls this first. The show levels and the DMX input are kept, since
// they come from outside the controller.
void SimLive::followRestarts()
{
    // A restart or replug powers the controller up without live levels and
    // without transparency.
    if (!sim || sim->generation() == seenGeneration)
        return;
    seenGeneration = sim->generation();
    live.fill('\0');
    transparency = false;
}

int SimLive::takeScene(const QByteArray& packet)
{
    SimPacket p;
    const bool good = SimPacket::parse(packet, &p) && p.command == bulkLiveScene && p.sequence == 0
        && p.length == channels && p.address == 0;
    // The scripted failure is asked for only when the packet is good, so a malformed packet does
    // not use one up. Either way the old live levels stay.
    if (!good || sim->faults().takePacketFailure()) {
        ++scenesRejected;
        sim->setFlags(stFailed);
        // No further packet is awaited after a refusal, unlike in the firmware loader: another
        // scene needs a new reqLiveScene.
        return int(packet.size());
    }
    live = p.payload;
    ++scenesTaken;
    sim->setFlags(stDone);
    return int(packet.size());
}

// Transparency wins over live mode, and live mode over the show. The mode is looked up on each
// call, so leaving live mode brings back the show while the live levels are kept. Before install()
// the show levels are returned.
QByteArray SimLive::output()
{
    followRestarts();
    if (transparency)
        return dmxIn;
    if (sim && sim->mode() == wmLive)
        return live;
    return show;
}

QByteArray SimLive::liveLevels()
{
    followRestarts();
    return live;
}

bool SimLive::transparent()
{
    followRestarts();
    return transparency;
}

void SimLive::setInput(const QByteArray& levels) { dmxIn = levels512(levels); }

void SimLive::setShowLevels(const QByteArray& levels) { show = levels512(levels); }
