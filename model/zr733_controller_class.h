#pragma once
// The whole configuration of one controller (the 2 MB image, descriptions and
// the model derived from the image) and the program's link to it. One
// primary object lives for the run (`zr733_controller`); editors build
// temporary ones to copy from other files. GUI thread only.

#include "action_table.h"
#include "config_baseline.h"
#include "config_read_result.h"
#include "config_text_writer.h"
#include "image_layout.h"
#include "program_chain.h"
#include "program_list.h"
#include "seams/pacer.h"
#include "timer_rec.h"

#include <QList>
#include <QLocale>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class t_threadDevice;
class config_text_reader;
class ProgressWindow;
class bulk_packet_rec;

class zr733_controller_class : public QObject
{
    Q_OBJECT
public:
    zr733_controller_class();
    ~zr733_controller_class() override;

    // True for the run's one object; temporary copies never touch the main
    // window, its title or the visual project.
    bool isPrimary() const;
    // Programs were moved off a sequence's delay (program_chain): one box
    // per program tells the user, on the main configuration only.
    void reportChainCorrections(const QList<program_chain::correction>& corrections) const;

    QString getDescription(int type, int number) const;
    bool firmwareNewerThan(char core) const;
    int firmwareVersion() const;
    // Whether the controller reported its firmware version on this link and
    // it is `version` (major << 24 | minor << 16 | build) or later. Decided
    // from the numbers it sent, never from the text shown in some language;
    // a version that could not be read counts as older.
    bool firmwareAtLeast(u32 version) const;
    QString getSerialText() const { return serialText; }
    QString getFirmwareText() const { return firmwareText; }
    int getWorkingMode() const { return workingMode; }

    // Sunrise and sunset sheets: 0 done, -1 cannot open, -2 cancelled, -3 no sheet / write failed.
    int exportSunTable(QString fileName);
    int importSunTable(QString fileName);

    // Time rescaling: every fade, duration and delay times a factor; false when a value was limited.
    bool rescaleTimes(float factor);

    // Coupled scenes, timers and sequence lists: the small structures packed with the model.
    int coupledSceneCount() const;
    void writeCouplingTables();
    void readCouplingTables();
    void packTimers();
    void unpackTimers();
    // The image as a save or a send stores it: a copy of the image with the
    // model packed in (and the active scenes' control channel allowed, as
    // the DMX input page allows it), written to `image` without a warning.
    // Neither the model nor the image changes (the program editor keeps its
    // undo point in the image's program tables).
    void packedImage(u8* image) const;
    void rebuildSequenceLists();

    // Configuration send and read (link/protocol/).
    int readBlock(int block, bulk_packet_rec* packet);

    // An operation that talks to the controller in several steps (a
    // transfer, a firmware session in the loader, a monitoring step, a
    // remote-control exchange) holds the link from its first request to its
    // end, the boxes and questions it shows on the way included: their event
    // loops, and the events a transfer processes between its blocks, would
    // otherwise let requests of others come between the operation's own,
    // reaching a controller in its loader or in transfer mode.
    class LinkHold
    {
    public:
        explicit LinkHold(zr733_controller_class* owner)
            : owner(owner)
        {
            ++owner->linkHolds;
        }
        ~LinkHold() { --owner->linkHolds; }
        LinkHold(const LinkHold&) = delete;
        LinkHold& operator=(const LinkHold&) = delete;

    private:
        zr733_controller_class* owner;
    };
    bool linkHeld() const { return linkHolds > 0; }
    // The one rule for every request that comes round by itself (monitoring
    // ticks, the clock, the link check): it may go out only while no
    // operation holds the link and no box of one is open; otherwise it
    // skips its turn.
    bool linkIdle() const;

    // Controller requests, status polling and bulk packets (link/protocol/).
    static u16 swap16(int n);
    void waitTick();
    int readStatus(u32* word);
    int waitStatusClear(int mask, int count);
    int waitStatusSet(int mask, int count);
    void dropConnection();
    static const u8* bulkPacketBuild(bulk_packet_rec* packet, int* size);
    static int bulkPacketVerify(bulk_packet_rec* packet);
    static u32 bulkPacketChecksum(const bulk_packet_rec* packet);

    // Connection and working modes (link/protocol/).
    bool isConnected();
    // Called about once a second, and at once when the transport says its
    // link went away: while the link is idle (no transfer, no dialog of an
    // operation open), a controller that is gone drops the connection. Over
    // TCP a closed socket tells; over USB one status read, the lightest
    // request the controller answers.
    void checkLink();
    int readSerialNumber();
    int readFirmwareVersion();
    static QString firmwareTextFor(i8 major, i8 minor, i16 build);
    // The serial number and firmware texts made anew in the language
    // installed now from what the link read: a window built after a language
    // change shows them in its own language.
    void retranslateLinkTexts();
    int restartController();
    // Polls the status (up to 90 passes, 100 ms apart; a failed read reopens
    // the transport) until stLoader clears: 0, or -1 when the controller
    // stays in its loader or restart state. `unfreeze` asks for unfreezing on
    // every pass that still finds stLoader.
    int waitControllerStarted(bool unfreeze);
    int switchWorkingMode(int mode);
    int freezeController();
    int unfreezeController();
    bool readPanelState();
    // Monitoring (link/protocol/monitor_read.cpp): one step of a monitorKinds kind.
    int monitorRead(u32 kind, u8* buffer);
    int monitorStatesLength = 0; // bytes of the last internal-states block read

    // Firmware upgrade and verification (link/protocol/).
    void upgradeFirmware(QString fileName);
    void verifyFirmware(QString fileName);
    // Remote-control unit requests (link/protocol/).
    int learnRcKey(int key);
    int learnRcAddress();
    int readRcResult();
    int setRcAddress(int address);
    int setRcKeyCode(int key, int code);

private:
    void closeConnection();
    void dropIfConnected();
    // Monitoring: the wait for the data (0, -1 status read refused, -2 never done) and the reads.
    int monitorDataWait();
    int monitorReadValues(u8* buffer);
    int monitorReadInputConfig(u8* buffer);
    int monitorReadStates(u8* buffer);

public:
    // Live editing and the controller clock (link/protocol/).
    bool sendTransparency(bool on);
    QString readClockText();
    int setClock(const QDateTime& t, bool dst);
    int sendClockCalibration(int a);
    static u8 toBcd(int v);
    static int fromBcd(u8 b);
    static int clockCalibrationCode(int a);
    // The interface language's locale, which names the clock's day: each
    // translation gives "en" as its own language code.
    static QLocale clockLocale();

private:
    // What the clock text keeps between calls: a running timer, the last
    // reading, the milliseconds since the controller was last read and the
    // reading's day of week.
    PacedTimer clockTimer;
    QDateTime clockReading;
    qint64 clockAccumulated = 0;
    int clockDayOfWeek = 1;
    QString clockText() const;
    // Remote-control unit requests (link/protocol/).
    int rcRequest(int subCommand, int value, u8* answer);
    int waitRcResult(int budgetMs);
    bool rcNotConnected();

signals:
    void setConnectionStatus(bool connected);
    void forceReset();
    void readFileFinished();
    void readZr733Finished();

public slots:
    // Connection and working modes (link/protocol/).
    void setConnection(bool connection);
    void ch_mode(int mode);
    // Remote-control unit requests (link/protocol/).
    // True when the whole table was read, or written and saved; a failure
    // has been told to the user.
    bool readRCU();
    bool writeRCU();

public slots:
    // Live editing (link/protocol/): 0 when the controller took it.
    int send_sc_prep(int scene_number);
    int send_new_val(int sc, int ch);

public slots:
    void trapSlot(QModelIndex, QModelIndex);
    t_threadDevice* getUsbDev();
    void setDmxInLimit(int limit);
    // Sunrise and sunset table: computed for a place (offset in minutes) and the current year.
    void calculateSunEvents(int latitude, int offset);
    // Clearing by flags (clear_flags.h); no flags only packs and unpacks the model.
    void ClearConfig(u32 flags);
    void ClearConfig();
    // Configuration files: the write reports whether the file now holds the
    // configuration; the read how it ended (the signal alone does not say).
    bool write_confDataToFile(QString fileName, bool oldstyle);
    ConfigReadResult read_confDataFromFile(QString fileName);
    // Configuration send and read (link/protocol/).
    void send_alldata();
    void read_alldata();

public:
    t_threadDevice* device = nullptr;
    int deviceType = 0;
    int userMode = 0; // 0 off, 1 normal, 2 live
    int workingMode = 0; // 1 normal, 3 transfer, 4 live, 6 loader
    // The controller took a freeze on this link and no unfreeze since; a
    // closed link forgets it.
    bool frozen = false;
    int connected = 0;
    int lastRequest = 0;
    int lastValue = 0;
    u16 lastIndex = 0;
    ProgressWindow* progress = nullptr;
    QString serialText;
    QString firmwareText;
    // What the link read, whatever language its texts are in: the serial
    // number shown (empty when none was read) and whether fwMajor, fwMinor
    // and fwBuild hold a version read from the controller.
    QString serialShown;
    bool firmwareRead = false;
    i8 fwMajor = 0;
    i8 fwMinor = 0;
    i16 fwBuild = 0;
    int clockRetries = 10;
    int clockValid = 0;
    u8* confData = nullptr;
    // The last file of each kind of file dialog, where that dialog opens
    // next: configuration files, sunrise and sunset sheets, firmware files.
    QString lastFile;
    QString lastSunFile;
    QString lastUpgradeFile;
    QStringList otherSerials;
    std::array<QList<u16>, 15> sceneGroups;
    bool dstFlag = false;
    u8 activeSceneLevels[16][2][512] = {};
    program_list programList;
    action_table actionTable;
    std::array<QList<u16>, 128> sequenceDelays;
    QList<u16> startedDelays;
    QList<extra_entry*> extraEntries;
    std::array<timer_rec, 1024> timers;
    std::array<QString, 3072> sceneDesc;
    std::array<QString, 256> maskDesc;
    std::array<QString, 512> programDesc;
    std::array<QString, 4976> eventDesc;
    std::array<QString, 68> stateDesc;
    std::array<QString, 24> inputDesc;
    std::array<QString, 64> rcKeyDesc;
    std::array<QString, 14> panelDesc;
    // Every description, array after array (scenes first, panels last),
    // shared, not copied: a full show's nine thousand take microseconds.
    QList<QString> allDescriptions() const;
    int clockCalibration = 0;
    u8 rcKeyCodes[64];
    u8 rcAddress = 0xFF;

    // Configuration files: outcome of the last read, for readFileFinished() receivers.
    ConfigReadResult lastReadResult = ConfigReadResult::Loaded;
    // The main window's title: "Orvanta733", with the short name of the file
    // the configuration last came from or went to. The name outlives the
    // window, so that a window rebuilt in another language keeps it.
    QString windowTitleText() const;
    // Names `shortName` in the title (none when empty); only the run's one
    // configuration object changes the title.
    void setFileTitle(const QString& shortName);

    // Packs the model (actions, programs, timers, coupled scenes) into the
    // image, as a save or a send does first; false, after a warning, when
    // the actions or program steps do not all fit.
    bool packModel();
    // What a save writes of the visual project into the text part: for the
    // run's one object the Visual Project page's field and the visual
    // project, for others nothing of either.
    config_text_visual textVisual() const;

    // The configuration as it was last kept: a save and an open that
    // succeed take it whole on the run's one object, and the window loop
    // takes it when it shows its first window; a send and a read that
    // succeed take its image alone, the one part the controller keeps.
    // The image compared alone is what a read from the controller would
    // replace. False while none was taken.
    void takeBaseline();
    void takeImageBaseline();
    bool differsFromBaseline() const { return baseline.differs(*this); }
    bool imageDiffersFromBaseline() const { return baseline.imageDiffers(*this); }

private:
    // Clearing: the parts of a clear applied to the model in place.
    void clearStepEventsInModel();
    void clearActionsInModel(u32 flags);
    void clearVisualProject();
    // What a clear by `flags` does beside the image: descriptions, remote
    // control codes, delay chains, clock calibration, the visual project.
    void clearBesideImage(u32 flags);
    // Configuration files
    void replaceConfiguration(const u8* image);
    // The text part in the system's encoding, read back into `check`: false
    // when the stream failed, or when it does not read back (then `check`
    // holds the document for the report).
    bool buildTextPart(QByteArray& text, config_text_reader& check);
    void applyVisualProject(config_text_reader& text);
    void unpackModel();
    // What unpackModel moved off the sequences' delays.
    QList<program_chain::correction> chainCorrections;
    // A read that took nothing from the file, and the box that says so: the
    // content is damaged, or `text` says what else stopped it.
    ConfigReadResult failedRead();
    ConfigReadResult failedRead(const QString& text);
    // Old-style configuration files: the read of their layout, and the tail
    // both formats share once a file has been taken.
    ConfigReadResult readOldStyle(QByteArray& bytes, const QString& fileName);
    // The image just read brought into range and unpacked into the model.
    void unpackImage();
    ConfigReadResult finishRead(const QString& fileName);
    // Configuration send and read (link/protocol/).
    bool sendImageBlocks();
    // Transfer mode reached and the first run of blocks asked for; false
    // when the controller or the link does not take either.
    bool startRead(int previousMode);
    // The blocks received go into `image`, a read's own, not the show's.
    bool readRun(u8* image, int firstBlock, int blocks, int* done);
    bool storeBlock(u8* image, const bulk_packet_rec& packet);
    void clampReadSettings(u8* image);
    void showProgress(const QString& label, int maximum);
    int linkHolds = 0; // LinkHold objects alive
    QString titleFile; // the file named in the window title
    // The derived structures as a pack stores them, into any image.
    timer_rec packedTimer(int i) const;
    void storeTimers(u8* image) const;
    void storeCouplingTables(u8* image) const;
    config_baseline baseline;
};

// The run's one configuration object (null before `main` builds it).
extern zr733_controller_class* zr733_controller;
