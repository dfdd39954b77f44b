// The remote-control unit: learning one key's code or the system address
// from a real remote control through the controller's receiver, reading the
// receiver's whole table, and writing and saving it. GUI thread only.

#include "controller_protocol.h"
#include "link/transport/t_thread_device.h"
#include "model/zr733_controller_class.h"
#include "remote_control_protocol.h"
#include "seams/pacer.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

namespace {
QString rcTitle() { return zr733_controller_class::tr("Remote control:"); }
QString remoteUsbTitle() { return zr733_controller_class::tr("USB Interface"); }

void usbFailure(const QString& text) { prompt().critical(runHooks().dialogParent(), remoteUsbTitle(), text); }

void operationFailed() { usbFailure(zr733_controller_class::tr("Operation failed!")); }

// What travels for a table entry: a value outside the valid range means the
// same as "none" and goes as such, so that a stray value read from a
// controller (or typed into a file) cannot be written back into one.
u8 wireCode(u8 code) { return code <= rc::maxCode ? code : u8(rc::none); }
u8 wireAddress(u8 address) { return address <= rc::maxAddress ? address : u8(rc::none); }
} // namespace

// One sub-command: a 4-byte control read, tried until all 4 bytes arrive.
int zr733_controller_class::rcRequest(int subCommand, int value, u8* answer)
{
    if (!device)
        return -1;
    for (int attempt = 0; attempt < rc::tries; ++attempt) {
        char bytes[rc::answerLength] = {};
        if (device->controlRead(reqRemoteControl, value, swap16(subCommand), bytes, rc::answerLength)
            >= rc::answerLength) {
            for (int i = 0; i < rc::answerLength; ++i)
                answer[i] = u8(bytes[i]);
            return 0;
        }
    }
    return -1;
}

// Polls the status until the receiver reports a result (stDone), a failure
// (stFailed) or the budget has passed.
int zr733_controller_class::waitRcResult(int budgetMs)
{
    qint64 spent = 0;
    PacedTimer sinceLast;
    sinceLast.start();
    for (;;) {
        u32 status = 0;
        bool read = false;
        for (int attempt = 0; attempt < rc::tries && !read; ++attempt)
            read = readStatus(&status) == 0;
        if (!read || (status & stFailed)) {
            operationFailed();
            return -1;
        }
        if (status & stDone)
            return 0;
        spent += sinceLast.elapsed();
        sinceLast.start();
        if (spent > budgetMs) {
            prompt().warning(runHooks().dialogParent(), rcTitle(), tr("Time exceeded!"));
            return -1;
        }
        pacer().sleepMs(rc::pollPauseMs);
    }
}

bool zr733_controller_class::rcNotConnected()
{
    if (connected)
        return false;
    usbFailure(tr("Not connected!"));
    return true;
}

int zr733_controller_class::readRcResult()
{
    LinkHold hold(this);
    if (waitRcResult(rc::addressBudgetMs) < 0)
        return -1;
    u8 answer[rc::answerLength] = {};
    if (rcRequest(rcReadResult, 0, answer) < 0) {
        operationFailed();
        return -1;
    }
    const int address = answer[0];
    if (address <= rc::maxAddress) {
        rcAddress = u8(address);
        return address;
    }
    if (address == rc::none)
        return rc::none; // nothing heard: the stored address stays
    prompt().critical(runHooks().dialogParent(), rcTitle(), tr("Invalid R. C. address!"));
    return -1;
}

int zr733_controller_class::learnRcAddress()
{
    LinkHold hold(this);
    if (rcNotConnected())
        return -1;
    u8 answer[rc::answerLength] = {};
    if (rcRequest(rcLearnAddress, 0, answer) < 0) {
        operationFailed();
        return -1;
    }
    return readRcResult();
}

int zr733_controller_class::learnRcKey(int key)
{
    // The learning waits, and the boxes on the way, belong to the exchange.
    LinkHold hold(this);
    // Checked as a number, not as its low byte: 256 is no way to say key 0.
    if (key < 0 || key > rc::maxKey) {
        prompt().critical(runHooks().dialogParent(), rcTitle(), tr("Please select button!"));
        return -1;
    }
    if (rcNotConnected())
        return -1;
    u8 answer[rc::answerLength] = {};
    if (rcRequest(rcLearnKey, swap16(key), answer) < 0) {
        operationFailed();
        return -1;
    }
    if (waitRcResult(rc::keyBudgetMs) < 0)
        return -1;
    if (rcRequest(rcReadResult, 0, answer) < 0) {
        operationFailed();
        return -1;
    }
    if (answer[2] != key) {
        prompt().warning(runHooks().dialogParent(), rcTitle(), tr("Divergent key!"));
        return -1;
    }
    const int code = answer[1];
    if (code <= rc::maxCode) {
        rcKeyCodes[key] = u8(code);
        return code;
    }
    if (code == rc::none)
        return rc::none; // no code heard: the table stays
    prompt().warning(runHooks().dialogParent(), rcTitle(), tr("Invalid key code!"));
    return -1;
}

bool zr733_controller_class::readRCU()
{
    // The warnings about single keys come in the middle of the table.
    LinkHold hold(this);
    if (rcNotConnected())
        return false;
    int found = -1;
    bool ambiguous = false;
    for (int key = 0; key < rc::keyCount; ++key) {
        u8 answer[rc::answerLength] = {};
        if (rcRequest(rcReadKeyCode, swap16(key), answer) < 0) {
            // The codes read so far stay; the address is left as it was.
            usbFailure(tr("RCU key code reading failed!"));
            return false;
        }
        // Stored as the controller holds it, so that the table shows what is there.
        rcKeyCodes[key] = answer[1];
        if (answer[1] > rc::maxCode && answer[1] != rc::none)
            prompt().warning(runHooks().dialogParent(), rcTitle(), tr("Invalid key code [%1]!").arg(key));
        // Every key reports the system address; they must agree.
        const int address = answer[0];
        if (ambiguous)
            continue;
        if (found < 0) {
            if (address <= rc::maxAddress || address == rc::none)
                found = address;
            else
                prompt().warning(runHooks().dialogParent(), rcTitle(), tr("Invalid R. C. address!"));
        } else if (address != found) {
            prompt().warning(runHooks().dialogParent(), rcTitle(), tr("Ambiguous R. C. address!"));
            ambiguous = true;
        }
    }
    rcAddress = !ambiguous && found >= 0 && found <= rc::maxAddress ? u8(found) : u8(rc::none);
    return true;
}

bool zr733_controller_class::writeRCU()
{
    LinkHold hold(this);
    if (rcNotConnected())
        return false;
    u8 answer[rc::answerLength] = {};
    for (int key = 0; key < rc::keyCount; ++key) {
        // Key and code travel as they are: the key in the high byte, the code in the low one.
        if (rcRequest(rcWriteKeyCode, key * 256 + wireCode(rcKeyCodes[key]), answer) < 0) {
            usbFailure(tr("RCU key code writing failed!"));
            prompt().information(
                runHooks().dialogParent(), QStringLiteral("info"), QStringLiteral("key no. %1").arg(key));
            return false;
        }
        // A controller that never finishes storing the code, or a link lost
        // meanwhile: the code is not written, and the user hears so.
        if (waitStatusClear(stBusy, proto::busyReads) != 0) {
            dropIfConnected();
            usbFailure(tr("RCU key code writing failed!"));
            return false;
        }
    }
    if (rcRequest(rcSetAddress, swap16(wireAddress(rcAddress)), answer) < 0) {
        usbFailure(tr("RCU address writing failed!"));
        return false;
    }
    if (waitStatusClear(stBusy, proto::busyReads) != 0) {
        dropIfConnected();
        usbFailure(tr("RCU address writing failed!"));
        return false;
    }
    if (rcRequest(rcSave, 0, answer) < 0) {
        usbFailure(tr("RCU data saving failed!"));
        return false;
    }
    return true;
}

int zr733_controller_class::setRcAddress(int address)
{
    LinkHold hold(this);
    if (address < 0 || address > rc::maxAddress)
        return -1;
    // Kept even when it cannot be sent: it goes with the next write.
    rcAddress = u8(address);
    if (!connected)
        return 0;
    u8 answer[rc::answerLength] = {};
    if (rcRequest(rcSetAddress, swap16(address), answer) < 0) {
        operationFailed();
        return -1;
    }
    return readRcResult();
}

int zr733_controller_class::setRcKeyCode(int key, int code)
{
    if (key < 0 || key > rc::maxKey || code < 0 || code > rc::maxCode)
        return -1;
    rcKeyCodes[key] = u8(code);
    return 0;
}
