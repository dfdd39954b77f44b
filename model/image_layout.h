#pragma once
// Byte layout of the controller's 2 MB configuration memory as the program
// keeps it in `confData`: region offsets, record sizes, the event-number
// space, little-endian field access and the tenths-of-a-second time unit.
// Image offset i is controller address 0x62000000 + i. Fields are read and
// written through the helpers below, never by casting structs onto the bytes.

#include <QTime>
#include <QtEndian>
#include <cstdint>
#include <cstring>

using u8 = quint8;
using u16 = quint16;
using u32 = quint32;
using i8 = qint8;
using i16 = qint16;
using i32 = qint32;

namespace img {

constexpr u32 imageSize = 0x200000; // 2,097,152 bytes
constexpr u32 controllerBase = 0x62000000;

// Active-scene settings: fadeUp, fadeDown, controlChannel, then 24 sectors.
constexpr u32 asSettings = 0x1F9A;
constexpr u32 asFadeUp = 0x1F9A;
constexpr u32 asFadeDown = 0x1F9C;
constexpr u32 asControlChannel = 0x1F9E;
constexpr u32 asSectors = 0x1FA0; // 24 x {u16 from, u16 to}
constexpr int asSectorCount = 24;

constexpr u32 timers = 0x2000; // 1024 x timer_rec (8 bytes)
constexpr int timerCount = 1024;
constexpr int timerRecSize = 8;

constexpr u32 dmxOut = 0x4000; // 512 x {min, max, hystDown, hystUp}
constexpr u32 inputTypes = 0x4800; // 24 x i32
constexpr int inputCount = 24;

// settings_rec: sixteen u16 words.
constexpr u32 settings = 0x4860;
constexpr u32 startupDelay = 0x4860;
constexpr u32 shutdownDelay = 0x4862;
constexpr u32 dmxOutCount = 0x4864;
constexpr u32 evGenFrom = 0x4866;
constexpr u32 evGenTo = 0x4868;
constexpr u32 extPanels = 0x486A;
constexpr u32 dmxInReserved = 0x486C;
constexpr u32 dmxInLimit = 0x486E;
constexpr u32 sunDelays = 0x4870; // i8 sunrise at 0x4870, i8 sunset at 0x4871
constexpr u32 dstEnable = 0x4872;
constexpr u32 transFrom = 0x4874;
constexpr u32 transTo = 0x4876;
constexpr u32 firstExtraProgram = 0x4878;
constexpr u32 mbftCode = 0x487A;
constexpr u32 asFirstScene = 0x487C;
constexpr u32 asFirstEvent = 0x487E;

constexpr u32 dmxInMask = 0x4880; // 16 x u32
constexpr u32 couplingByGroup = 0x48C0; // 64 x u16
constexpr u32 couplingByScene = 0x4940; // 64 x u16
constexpr int couplingEntries = 64;

constexpr u32 sunTable = 0x4A00; // 381 x {u16 sunrise, u16 sunset}
constexpr int sunEntries = 381;
constexpr int sunDays = 366;
constexpr u32 timeZone = 0x4FF4; // i32 hours
constexpr u32 longitude = 0x4FF8; // i32 degrees
constexpr u32 latitude = 0x4FFC; // i32 degrees

constexpr u32 maskRecs = 0x5000; // 256 x 8 bytes
constexpr u32 delays = 0x5800; // 512 x u32: time bits 0-19, owner bits 20-31
constexpr int delayCount = 512;
constexpr int sequenceCount = 128;

constexpr u32 sceneLevels = 0x10000; // 3072 x 512
constexpr int sceneCount = 3072;
constexpr int channelCount = 512;
constexpr u32 sceneRecs = 0x190000; // 3072 x 8 bytes

constexpr u32 programStart = 0x196000; // 512 x u32 controller address
constexpr u32 programLength = 0x196800; // 512 x u16
constexpr u32 programChain = 0x196C00; // 512 x u16
constexpr u32 programRepeat = 0x197000; // 512 x u16
constexpr u32 stepEvents = 0x197400; // 8192 x u16
constexpr u32 programAlias = 0x19B400; // 512 x {u16 source, u16 start step}
constexpr u32 programBreakFade = 0x19BC00; // 512 x u16
constexpr int programCount = 512;

constexpr u32 stepRecs = 0x1A0000; // 8192 x {scene, rise, last, fall}
constexpr int stepCount = 8192;
constexpr int stepRecSize = 8;
constexpr u32 stepBaseAddress = controllerBase + stepRecs; // 0x621A0000

constexpr u32 actionRecs = 0x1B0000; // 8192 x 24 bytes
constexpr int actionCount = 8192;
constexpr int actionRecSize = 24;

constexpr u32 maskLevels = 0x1E0000; // 256 x 512
constexpr int maskCount = 256;
constexpr int masksOpenFrom = 192; // masks 192..255 clear to 0x00, the others to 0xFF

constexpr int stateCount = 68;
constexpr int panelCount = 14;
constexpr int rcKeyCount = 64;

// Record addresses.
constexpr u32 sceneLevel(int scene, int channel) { return sceneLevels + 512u * u32(scene) + u32(channel); }
constexpr u32 sceneRec(int scene) { return sceneRecs + 8u * u32(scene); }
constexpr u32 maskRec(int mask) { return maskRecs + 8u * u32(mask); }
constexpr u32 maskLevel(int mask, int channel) { return maskLevels + 512u * u32(mask) + u32(channel); }
constexpr u32 timerRec(int i) { return timers + 8u * u32(i); }
constexpr u32 dmxOutRec(int channel) { return dmxOut + 4u * u32(channel); }
constexpr u32 delayRec(int d) { return delays + 4u * u32(d); }
constexpr u32 sunRec(int day) { return sunTable + 4u * u32(day); }
constexpr u32 stepRec(int i) { return stepRecs + 8u * u32(i); }
constexpr u32 actionRec(int i) { return actionRecs + 24u * u32(i); }
constexpr u32 asSector(int k) { return asSectors + 4u * u32(k); }

// Offsets inside the 8-byte time records of scenes, masks and steps.
constexpr u32 recRise = 0, recLast = 2, recFall = 4, recReserved = 6;
// Step record: scene first, then the three times.
constexpr u32 stepScene = 0, stepRise = 2, stepLast = 4, stepFall = 6;

// The stretches this program does not use: kept as read, all ones after a
// full clear.
struct Stretch
{
    u32 from, to; // [from, to)
};
constexpr Stretch unusedStretches[] = {
    {0x0, asSettings},
    {couplingByScene + 2 * couplingEntries, sunTable},
    {delays + 4 * delayCount, sceneLevels},
    {programBreakFade + 2 * programCount, stepRecs},
};

static_assert(asSectors + 4 * asSectorCount == timers, "active-scene settings end where the timers begin");
static_assert(actionRecs == stepRecs + stepRecSize * stepCount, "action records follow the step records");
static_assert(maskLevels == actionRecs + actionRecSize * actionCount, "mask levels follow the action records");
static_assert(maskLevels + 512 * maskCount == imageSize, "mask levels end the image");
static_assert(sceneRecs == sceneLevels + 512 * sceneCount, "scene times follow the scene levels");

} // namespace img

// Event-number space: one number per event, 4976 in all.
constexpr int evDmxIn = 0; // DMX input channel c: On 2c, Off 2c+1
constexpr int evVirtual = 1024; // internal event n; 1024 is "Power On"
constexpr int evTimer = 2048; // 2048 Sunrise, 2049 Sunset, 2048+i timer i
constexpr int evSunrise = 2048;
constexpr int evSunset = 2049;
constexpr int evDmxOut = 3072; // DMX output channel c: On 3072+2c, Off +1
constexpr int evDelay = 4096; // end of delay d
constexpr int evSequence = 4608; // start of sequence s
constexpr int evRcu = 4736; // key k: pressed 4736+3k, repeated +1, released +2
constexpr int evInput = 4928; // input i: On 4928+2i, Off 4929+2i
constexpr int evCount = 4976;

// Little-endian field access on the image (or any byte buffer).
inline u8 get8(const u8* d, u32 off) { return d[off]; }
inline u16 get16(const u8* d, u32 off) { return qFromLittleEndian<u16>(d + off); }
inline u32 get32(const u8* d, u32 off) { return qFromLittleEndian<u32>(d + off); }
inline i32 geti32(const u8* d, u32 off) { return qFromLittleEndian<i32>(d + off); }
inline void put8(u8* d, u32 off, u8 v) { d[off] = v; }
inline void put16(u8* d, u32 off, u16 v) { qToLittleEndian<u16>(v, d + off); }
inline void put32(u8* d, u32 off, u32 v) { qToLittleEndian<u32>(v, d + off); }
inline void puti32(u8* d, u32 off, i32 v) { qToLittleEndian<i32>(v, d + off); }
inline void fill16(u8* d, u32 off, int count, u16 v)
{
    for (int i = 0; i < count; ++i)
        put16(d, off + 2u * u32(i), v);
}

// Times are tenths of a second. Milliseconds are truncated to tenths.
int timeToTenths(const QTime& t);
// 864000 tenths and above are no time of day: the result is invalid.
QTime tenthsToTime(unsigned t);

// A zeroed block of `img::imageSize` bytes for a configuration image, given
// back with freeImageBlock; null when there is no memory for it. Taken as
// one huge page where the system gives them: a clear writes the whole
// image, which would otherwise cost a page fault every 4 KB, over 500 at
// the program's start.
u8* newImageBlock();
void freeImageBlock(u8* block);

// The active scenes' control channel always may set scenes' and masks'
// phases: its bit of the DMX input mask (a set bit: may not) is cleared.
// Nothing without a control channel.
void allowControlChannel(u8* d);

// Writes the value every region has after a clear with all flags, except the
// sun table's 366 days (the built-in table writes those) and the settings the
// object keeps outside the image.
void writeFullClearImage(u8* d);
