#pragma once
// What the stand-in controller decides for itself, where the program leaves
// the controller's inner working open. Written down once here; the program
// shares the USB ids (link/transport/zr733_usb_ids.h) and the protocol
// constants (link/protocol/controller_protocol.h) and nothing else.
//
// USB presentation
// - Vendor/product ids: zr733VendorId / zr733ProductId. Configuration 1,
//   interface 0, bulk endpoints 0x02 out and 0x81 in.
// - The serial is a string descriptor at the device descriptor's
//   iSerialNumber (simSerialStringIndex) and again at index 42.
// - Errors come back at once as negative errno values: -EPIPE for a refused
//   request (a stall), -ETIMEDOUT for a transfer the controller does not
//   expect, -ENODEV for a handle whose device has gone (unplugged, restarted).
//
// Status word
// - stFrozen, stLoader and the mode bits follow the state and are visible at
//   the very next status read. stBusy is set by a fault script and by the
//   remote-control receiver while it writes.
// - stDone, stFailed and stBlockReady are cleared when a new announcing
//   request arrives (SimController::announced()); stDone stays set while a
//   prepared bulk-in packet waits; a rejected packet sets stFailed, not
//   stDone. The functions that take or prepare packets keep to this.
// - A plain restart: the device is absent for simRestartAbsentMs, then comes
//   back with stLoader set until simRestartPendingMs after the restart
//   request; reqUnfreeze and reqSetMode sent meanwhile are accepted and
//   change nothing. Afterwards it runs normally, unfrozen, in normal mode.
// - A restart into the loader (21 or 22): absent for simRestartAbsentMs,
//   then in the loader (stLoader set) until a reqUnfreeze or a plain restart
//   leaves it. A blank controller (no firmware) starts in the loader, carries
//   the factory-default serial, and a plain restart keeps it there.
//
// Requests
// - Codes that no operation of the program uses are refused, and so is any
//   code that no part of the simulator serves yet. In the loader only the
//   device type, status, firmware version, restart, unfreeze and the mode
//   request sent when the program closes the link are answered.
// - Panel state (request 24): byte 0 is 1 while the show runs (not frozen),
//   0 while it is frozen; byte 1 is 0. A test may set the byte outright.
// - Request 6 (generate event) takes event numbers 0..4975 and records them.
//
// Live editing and the clock (sim_live.h, sim_clock.h)
// - Live scenes (17) and live values (11) are taken only in live mode
//   (working mode 4); a live scene packet that is not command 17, sequence 0,
//   512 levels at address 0 with a good checksum is answered stFailed.
// - Transparency (29) is taken in any firmware mode and lasts until it is
//   switched off or the controller restarts; meanwhile the output is the input.
// - The clock keeps running through restarts; byte 7 of a set-clock record is
//   ignored, and a record that is not a valid BCD date and time is refused.
//
// Firmware loader and flash (sim_firmware.h)
// - The flash holds the five blocks of link/protocol/firmware_layout.h,
//   erased (0xFF) at first. Upgrade and read-back requests are answered in
//   the loader only; the loader does not tell a restart 21 from a 22.
// - The upgrade request (count, 128) sets stBlockReady and takes that many
//   firmware packets (command 21, sequence = block, the block's size and
//   address); each one taken sets stDone (cleared when the next arrives). A
//   packet that does not fit is answered stFailed and another one awaited.
//   Once all are taken the controller has firmware: a blank one starts it at
//   its next restart.
// - The read-back request (1, address / 256) queues one packet (command 22,
//   sequence = block, the block's size and address, the flash contents) and
//   sets stDone. A reqUnfreeze then ends the loader.
//
// Configuration memory (sim_config_memory.h)
// - 2 MB, filled with 0xFF when the controller is made; it keeps its content
//   across restarts, unplugging and the loader.
// - Block writes (20) and reads (15, 16) are taken only in transfer mode.
//   A write packet must be one block of the send plan: command 20, starting
//   where a block starts, of that block's length, carrying its number as
//   sequence, with a good checksum; anything else is refused with stFailed.
//   A taken block clears stBlockReady and sets stDone.
// - A read request asks for whole blocks of its size (8 KB for 15, 64 KB
//   for 16) inside the memory, else it is refused. One packet is ready at a
//   time (command 20, sequence = block number, length and address of the
//   block); the next is made ready as soon as one has been read, and stDone
//   stays set meanwhile. A new request drops what the last one left.

#include <QtGlobal>

namespace sim {
constexpr int simSerialStringIndex = 3;
constexpr int simRestartAbsentMs = 300;
constexpr int simRestartPendingMs = 1500;
constexpr int simEventCount = 4976;
constexpr qint8 simDefaultFwMajor = 3;
constexpr qint8 simDefaultFwMinor = 1;
constexpr qint16 simDefaultFwBuild = 5;
constexpr const char* simDefaultSerial = "02DD0733-0001";
// Remote-control receiver (sim_remote_control.h): the remote control in hand
// sends this address and is pressed this long after a learning request; a
// write keeps the receiver busy this long.
constexpr int simRcRemoteAddress = 5;
constexpr int simRcPressMs = 600;
constexpr int simRcWriteBusyMs = 50;
} // namespace sim
