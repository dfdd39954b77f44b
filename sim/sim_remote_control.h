#pragma once
// The stand-in controller's remote-control receiver (reqRemoteControl with
// its sub-commands 0..6): the table of 64 key codes and the system address,
// learning from a scripted remote control in hand, and the writes that keep
// the receiver busy for a while. Part of one SimController, whose thread it
// shares; time comes from pacer().nowMs().
//
// Choices of the stand-in:
// - Learning (sub-commands 2 and 3) clears stDone and stFailed; when the
//   scripted key press comes, the result (address, code, key number) is ready
//   for sub-command 0 and stDone is set, or stFailed for a failing press. A
//   press that never comes leaves the receiver listening until the next
//   learning request or restart. Learning does not change the table.
// - With no press scripted, the remote control in hand is pressed after
//   simRcPressMs: it sends simRcRemoteAddress and, for key k, code k.
// - Writes (sub-commands 4 and 5) clear stDone, show stBusy for
//   simRcWriteBusyMs and then set stDone; sub-command 4 also puts the
//   address into the result. While busy the receiver refuses every
//   sub-command. Sub-command 6 copies the table to the saved one at once.
// - Refused: an unknown sub-command, a key above 63, a code neither 0..63
//   nor 255, an address neither 0..31 nor 255, non-zero arguments where none
//   belong.
// - A restart or replug ends any learning or busy time; the table stays.
// - Answers are always 4 bytes: result address, key code, key number, 0 for
//   every sub-command but 1, which gives the address, the key's code, the
//   key number and 0.

#include <QList>
#include <QMap>
#include <QQueue>
#include <QtGlobal>
#include <array>

class SimController;
struct SimRequest;
class QByteArray;

class SimRemoteControl
{
public:
    // What one learning request hears from the remote control.
    struct Press
    {
        int afterMs = 0; // when the key is pressed; -1: never
        int address = 0; // the system address it sends (result byte 0)
        int code = 0; // the key code it sends (result byte 1)
        int echoKey = -1; // key number the receiver reports; -1: the key asked for
        bool fails = false; // the receiver reports stFailed instead of a result
    };

    SimRemoteControl();
    // Registers request 25 on `core` (called once by its constructor).
    void install(SimController* core);

    // The receiver's table, as sub-commands 1, 4 and 5 read and write it.
    // Any byte may be set here (a controller holding nonsense).
    int keyCode(int key) const { return codes[size_t(key)]; }
    void setKeyCode(int key, int code) { codes[size_t(key)] = quint8(code); }
    int address() const { return systemAddress; }
    void setAddress(int a) { systemAddress = quint8(a); }
    // Sub-command 1 reports `a` as the address with this key's code.
    void reportAddressFor(int key, int a) { keyAddress[size_t(key)] = a; }
    // The table kept by the last save, and how many saves there were.
    int savedKeyCode(int key) const { return saved[size_t(key)]; }
    int savedAddress() const { return savedSystemAddress; }
    int saves = 0;

    // The next learning requests hear these presses, in order.
    void queuePress(const Press& press) { presses.enqueue(press); }
    // The remote control in hand when nothing is queued.
    void setRemote(int address, int pressAfterMs);
    // How long a write keeps the receiver busy; -1: for ever.
    void setWriteBusyMs(int ms) { writeBusyMs = ms; }
    bool listening() const { return learning; }
    // Fault: sub-command `sub` is refused once `accepted` of them have been
    // taken (for a read or write that breaks off half-way).
    void refuseAfter(int sub, int accepted) { refusals[sub] = accepted; }

private:
    int handle(const SimRequest& r, QByteArray* answer);
    void startLearning(int subCommand, int key);
    void startWrite();
    void poll();
    void followRestarts();
    void answerResult(QByteArray* answer) const;

    SimController* sim = nullptr;
    quint32 seenGeneration = 0;
    std::array<quint8, 64> codes {};
    quint8 systemAddress = 0xFF;
    std::array<int, 64> keyAddress {};
    std::array<quint8, 64> saved {};
    quint8 savedSystemAddress = 0xFF;
    // The last result: address, key code, key number.
    quint8 resultAddress = 0xFF;
    quint8 resultCode = 0xFF;
    quint8 resultKey = 0;

    QQueue<Press> presses;
    int remoteAddress;
    int remotePressMs;
    bool learning = false;
    bool learningKey = false;
    Press current;
    qint64 learnStarted = 0;

    QMap<int, int> refusals; // sub-command -> how many more are taken
    int writeBusyMs;
    bool busy = false;
    qint64 busyUntil = -1;
};
