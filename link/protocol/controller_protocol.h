#pragma once
// The controller's vendor requests, the bits of its status word, its working
// modes and the fixed numbers of the polling and packet protocol. Shared by
// the program and the controller simulator.

#include <QtGlobal>

// Vendor control requests. Value and index travel high byte first (swap16)
// except where the table below marks a literal.
enum requestCodes : int {
    reqRestart = 1,
    reqStatus = 3,
    reqFreeze = 4,
    reqUnfreeze = 5,
    reqGenerateEvent = 6,
    reqReadClock = 7,
    reqSetClock = 8,
    reqFirmwareVersion = 9,
    reqSetMode = 10,
    reqLiveValue = 11,
    reqRead8k = 15,
    reqRead64k = 16,
    reqLiveScene = 17,
    reqWriteBlock = 20,
    reqUpgrade = 21,
    reqVerifyRead = 22,
    reqPanelState = 24,
    reqRemoteControl = 25,
    reqClockCalibration = 26,
    reqMonitor = 27,
    reqMonitorRead = 28,
    reqTransparency = 29,
    reqDeviceType = 255,
};

// Literal values of reqRestart.
enum restartKinds : int {
    restartPlain = 0,
    restartLoader = 21,
    restartVerify = 22,
};

// The first little-endian word of the reqStatus answer.
enum statusBits : quint32 {
    stFrozen = 0x20,
    stLoader = 0x100,
    stTransferMode = 0x200,
    stLiveMode = 0x400,
    stModeMask = 0x1F00,
    stBlockReady = 0x20000,
    stBusy = 0x40000,
    stDone = 0x80000,
    stFailed = 0x100000,
};

// What the user chose on the panel.
enum userModes : int {
    umOff = 0,
    umNormal = 1,
    umLive = 2,
};

// What the controller was last switched to (wmLoader is only recorded).
enum workingModes : int {
    wmNone = 0,
    wmNormal = 1,
    wmTransfer = 3,
    wmLive = 4,
    wmLoader = 6,
};

// One row of the request table: which directions a code is used in and
// whether its value/index go on the wire swapped.
struct RequestInfo
{
    int code;
    const char* name;
    bool out;
    bool in;
    bool valueSwapped;
    bool indexSwapped;
};

constexpr RequestInfo requestTable[] = {
    { reqRestart, "reqRestart", true, false, false, false },
    { reqStatus, "reqStatus", false, true, false, false },
    { reqFreeze, "reqFreeze", true, false, false, false },
    { reqUnfreeze, "reqUnfreeze", true, false, false, false },
    { reqGenerateEvent, "reqGenerateEvent", true, false, false, true },
    { reqReadClock, "reqReadClock", false, true, false, false },
    { reqSetClock, "reqSetClock", true, false, false, false },
    { reqFirmwareVersion, "reqFirmwareVersion", false, true, false, false },
    { reqSetMode, "reqSetMode", true, false, true, false },
    { reqLiveValue, "reqLiveValue", true, false, true, true },
    { reqRead8k, "reqRead8k", true, false, true, true },
    { reqRead64k, "reqRead64k", true, false, true, true },
    { reqLiveScene, "reqLiveScene", true, false, false, false },
    { reqWriteBlock, "reqWriteBlock", true, false, true, false },
    { reqUpgrade, "reqUpgrade", true, false, true, true },
    { reqVerifyRead, "reqVerifyRead", true, false, true, true },
    { reqPanelState, "reqPanelState", false, true, false, false },
    { reqRemoteControl, "reqRemoteControl", false, true, true, true },
    { reqClockCalibration, "reqClockCalibration", true, false, true, false },
    { reqMonitor, "reqMonitor", true, true, true, false },
    { reqMonitorRead, "reqMonitorRead", true, false, false, false },
    { reqTransparency, "reqTransparency", true, false, false, false },
    { reqDeviceType, "reqDeviceType", false, true, false, false },
};

constexpr const RequestInfo* findRequest(int code)
{
    for (const RequestInfo& r : requestTable)
        if (r.code == code)
            return &r;
    return nullptr;
}

// Numbers of the protocol itself.
namespace proto {
constexpr int statusLength = 8; // a status answer shorter than this is a failed read
constexpr int firmwareVersionLength = 4;
constexpr int panelStateLength = 2;
constexpr int busyReads = 10; // the usual waitStatusClear(stBusy, ...) count
constexpr quint32 configAddressBase = 0x62000000;
constexpr quint32 firmwareAddressBase = 0x40000000;
constexpr int packetHeaderSize = 8;
constexpr int packetChecksumSize = 4;
constexpr int maxPacketPayload = 65536;
constexpr int packetBufferSize = 66000;
} // namespace proto

// Commands carried in byte 0 of a bulk packet.
enum bulkCommands : int {
    bulkLiveScene = 17,
    bulkConfigBlock = 20,
    bulkFirmwareBlock = 21,
    bulkFirmwareReadBack = 22,
};
