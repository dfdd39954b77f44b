/*
 * Plays the receiver behind one control request, with no timer of its own: `handle` starts
 * learning or a write, and `poll` finishes them once the pacer's clock has passed their moment.
 * Because `poll` runs at the start of each request and from the status-read hook, time takes
 * effect only when the host asks. The last result is kept between requests, so what was learned is
 * fetched by a later one.
 */
#include "sim_remote_control.h"

#include "link/protocol/controller_protocol.h"
#include "link/protocol/remote_control_protocol.h"
#include "seams/pacer.h"
#include "sim_controller.h"

#include <QByteArray>
#include <cerrno>

SimRemoteControl::SimRemoteControl()
    : remoteAddress(sim::simRcRemoteAddress)
    , remotePressMs(sim::simRcPressMs)
    , writeBusyMs(sim::simRcWriteBusyMs)
{
    // Keys start without a code, and -1 in `keyAddress` makes a key report the system address.
    codes.fill(quint8(rc::none));
    saved.fill(quint8(rc::none));
    keyAddress.fill(-1);
}

void SimRemoteControl::install(SimController* core)
{
    sim = core;
    seenGeneration = core->generation();
    core->onIn(reqRemoteControl, [this](const SimRequest& r, QByteArray* a) { return handle(r, a); });
    core->onStatusRead([this] { poll(); });
}

void SimRemoteControl::setRemote(int address, int pressAfterMs)
{
    remoteAddress = address;
    remotePressMs = pressAfterMs;
}

void SimRemoteControl::followRestarts()
{
    if (sim->generation() == seenGeneration)
        return;
    // A new start: the receiver neither listens nor writes any more.
    seenGeneration = sim->generation();
    learning = false;
    busy = false;
}

void SimRemoteControl::poll()
{
    followRestarts();
    const qint64 now = pacer().nowMs();
    // A `busyUntil` of -1 keeps the receiver busy until a restart.
    if (busy && busyUntil >= 0 && now >= busyUntil) {
        busy = false;
        sim->clearFlags(stBusy);
        sim->setFlags(stDone);
    }
    if (learning && current.afterMs >= 0 && now - learnStarted >= current.afterMs) {
        learning = false;
        // A failing press leaves the previous result in place.
        if (current.fails) {
            sim->setFlags(stFailed);
            return;
        }
        resultAddress = quint8(current.address);
        // Address learning leaves the code and key number of the earlier result untouched.
        if (learningKey) {
            resultCode = quint8(current.code);
            resultKey = quint8(current.echoKey);
        }
        sim->setFlags(stDone);
    }
}

void SimRemoteControl::startLearning(int subCommand, int key)
{
    if (presses.isEmpty()) {
        current = Press();
        current.afterMs = remotePressMs;
        current.address = remoteAddress;
        current.code = key;
    } else {
        current = presses.dequeue();
    }
    // Unless the press names its own key number, the requested one is reported.
    if (current.echoKey < 0)
        current.echoKey = key;
    learningKey = subCommand == rcLearnKey;
    learning = true;
    learnStarted = pacer().nowMs();
    sim->announced();
}

void SimRemoteControl::startWrite()
{
    sim->announced();
    // With no busy time the write is done at once and stBusy is not shown.
    if (writeBusyMs == 0) {
        sim->setFlags(stDone);
        return;
    }
    busy = true;
    busyUntil = writeBusyMs < 0 ? -1 : pacer().nowMs() + writeBusyMs;
    sim->setFlags(stBusy);
}

void SimRemoteControl::answerResult(QByteArray* answer) const
{
    answer->fill('\0', rc::answerLength);
    (*answer)[0] = char(resultAddress);
    (*answer)[1] = char(resultCode);
    (*answer)[2] = char(resultKey);
}

int SimRemoteControl::handle(const SimRequest& r, QByteArray* answer)
{
    // Finishing an elapsed write first keeps its old busy state from refusing this request.
    poll();
    const int sub = SimController::unswap(r.index);
    if ((r.index & 0xFF) != 0 || sub > rcSave || busy)
        return -EPIPE;
    auto refusal = refusals.find(sub);
    // The post-decrement lets an allowance of 2 take two requests and refuse the third. Requests
    // refused further down for their argument use it up too.
    if (refusal != refusals.end() && refusal.value()-- <= 0)
        return -EPIPE;
    // Every sub-command but 5 carries its argument swapped (high byte).
    const int argument = SimController::unswap(r.value);
    const bool argumentInHighByte = (r.value & 0xFF) == 0;
    switch (sub) {
    case rcReadResult:
        if (r.value != 0)
            return -EPIPE;
        break;
    case rcReadKeyCode: {
        if (!argumentInHighByte || argument > rc::maxKey)
            return -EPIPE;
        const int reported = keyAddress[size_t(argument)];
        answer->fill('\0', rc::answerLength);
        (*answer)[0] = char(reported >= 0 ? reported : systemAddress);
        (*answer)[1] = char(codes[size_t(argument)]);
        (*answer)[2] = char(argument);
        return 0;
    }
    case rcLearnAddress:
        if (r.value != 0)
            return -EPIPE;
        startLearning(sub, 0);
        break;
    case rcLearnKey:
        if (!argumentInHighByte || argument > rc::maxKey)
            return -EPIPE;
        startLearning(sub, argument);
        break;
    case rcSetAddress:
        if (!argumentInHighByte || (argument > rc::maxAddress && argument != rc::none))
            return -EPIPE;
        systemAddress = quint8(argument);
        resultAddress = systemAddress;
        startWrite();
        break;
    case rcWriteKeyCode: {
        // Both bytes carry data here: 0x0A05 gives key 10 the code 5.
        const int key = (r.value >> 8) & 0xFF;
        const int code = r.value & 0xFF;
        if (key > rc::maxKey || (code > rc::maxCode && code != rc::none))
            return -EPIPE;
        codes[size_t(key)] = quint8(code);
        startWrite();
        break;
    }
    case rcSave:
        if (r.value != 0)
            return -EPIPE;
        // Later key writes leave this copy alone until the next save.
        saved = codes;
        savedSystemAddress = systemAddress;
        ++saves;
        sim->clearFlags(stFailed);
        sim->setFlags(stDone);
        break;
    }
    // Accepted sub-commands other than rcReadKeyCode end here, so a learning request is answered
    // with the previous result, not the one it has just asked for.
    answerResult(answer);
    return 0;
}
