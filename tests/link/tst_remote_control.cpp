// Learning, reading and writing the remote-control unit against the
// simulated controller's receiver, through the real USB transport and on the
// virtual clock.

#include "link/protocol/controller_protocol.h"
#include "link/protocol/remote_control_protocol.h"
#include "link_fixture.h"
#include "monitor_fixture.h"

#include <QtEndian>
#include <QtTest>
#include <cerrno>
#include <functional>

namespace {
using Press = SimRemoteControl::Press;

// The status word as the program reads it.
quint32 readStatus(SimController& sim)
{
    // The read asks for eight bytes, but only the first four are decoded, as a little-endian word.
    char word[8] = {};
    // A short or failed read gives all ones. The done and failed bits then look set, so a test
    // that expects them clear can't pass on a status that was never read.
    if (sim.controlIn(reqStatus, 0, 0, word, 8) != 8)
        return 0xFFFFFFFF;
    return qFromLittleEndian<quint32>(word);
}

// One message box the program has shown, copied from the fake prompt's record so that tests can
// compare it by its three strings.
struct Box
{
    QString kind, title, text;
};

// A connected configuration object on one simulated controller.
class Rig
{
public:
    // Connecting comes first, and only then are the prompts cleared and the request mark and start
    // time taken. Boxes, requests and time spent on connecting therefore don't count in a test's
    // checks.
    Rig()
    {
        sim = f.add(serials::a);
        obj = f.object();
        obj->setConnection(true);
        f.prompts.clear();
        mark = int(sim->requests.size());
        t0 = f.clock.nowMs();
    }
    // Remote-control requests since the rig was set up: (sub-command, value as on the wire).
    QList<QPair<int, int>> rcRequests() const
    {
        // Walks the controller's log from the mark and keeps only remote-control requests, in the
        // order they were sent. The index is byte-swapped on the wire, so 0x0400 comes back as
        // sub-command 4, while the value is left as sent: key 9 still reads as 9 << 8.
        QList<QPair<int, int>> out;
        for (int i = mark; i < sim->requests.size(); ++i) {
            const SimRequest& r = sim->requests.at(i);
            if (r.code == reqRemoteControl)
                out.append({ SimController::unswap(r.index), r.value });
        }
        return out;
    }
    // Counts every logged request since the mark, whatever its code, so a zero here says more than
    // an empty rcRequests().
    int traffic() const { return int(sim->requests.size()) - mark; }
    // Milliseconds on the fixture's virtual clock, not real time, which is why tests can hold it
    // to windows of 10 or 20 ms.
    qint64 elapsed() { return f.clock.nowMs() - t0; }
    QList<Box> boxes() const
    {
        QList<Box> out;
        for (const FakePrompt::Shown& s : f.prompts.shown)
            out.append({ s.kind, s.title, s.text });
        return out;
    }
    SimRemoteControl& receiver() { return sim->remoteControl(); }

    // Declared first, so it is built before the other members and destroyed after them. The two
    // pointers below come from it and are not deleted here.
    LinkFixture f;
    SimController* sim = nullptr;
    zr733_controller_class* obj = nullptr;
    // Index into the controller's request log where the test's own traffic begins. A test that
    // drops the connection after setup must take it again, or the log entries made by that step
    // could count as its own.
    int mark = 0;
    qint64 t0 = 0;
};

// Flattens each box to "kind|title|text" and compares the whole list, so a missing, extra or
// reordered box fails as well as a wrong text. QCOMPARE returns only from this helper, so the
// calling test still goes on to its next checks.
void compareBoxes(const QList<Box>& got, const QStringList& want)
{
    QStringList g;
    for (const Box& b : got)
        g << b.kind + '|' + b.title + '|' + b.text;
    QCOMPARE(g, want);
}
} // namespace

// Each slot ending in _data supplies the rows for the slot of the same name, and Qt Test calls
// that slot once per row. Every test builds its own fixture or controller, so no state passes from
// one row or test to the next.
class TestRemoteControl : public QObject
{
    Q_OBJECT
private slots:
    void learnKey_data();
    void learnKey();
    void learnKeyRefusesBadButton_data();
    void learnKeyRefusesBadButton();
    void learnAddress_data();
    void learnAddress();
    void linkFailures_data();
    void linkFailures();
    void notConnected_data();
    void notConnected();
    void readTable();
    void readAddress_data();
    void readAddress();
    void readBreaksOff();
    void noMonitoringInsideTableRead();
    void writeUnusedTable();
    void writeTable();
    void writeFailures_data();
    void writeFailures();
    void setAddress_data();
    void setAddress();
    void setKeyCode_data();
    void setKeyCode();
    void receiverRequests_data();
    void receiverRequests();
    void receiverForgetsLearningOnRestart();
};

// Without a scripted press the simulated remote answers by itself after about 600 ms with the
// key's own number, here 9. In scripted rows, afterMs -1 means the button is never pressed, and
// echo -1 lets the answer name the key that was asked for. The result column is the return value,
// and stored is what the table holds for key 9 afterwards.
void TestRemoteControl::learnKey_data()
{
    QTest::addColumn<bool>("scripted");
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("echo");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");

    // Key 9, whose code in the program's table starts as 42.
    QTest::newRow("remote in hand") << false << 0 << 0 << -1 << false << 9 << 9 << QStringList() << 600 << 620;
    QTest::newRow("code learned") << true << 3000 << 17 << -1 << false << 17 << 17 << QStringList() << 3000 << 3020;
    QTest::newRow("pressed at once") << true << 0 << 0 << -1 << false << 0 << 0 << QStringList() << 0 << 0;
    // The two sides of the time limit: a press at 9500 ms is still learned, while one at 9600 ms
    // is not waited for, since learning gives up soon after 9500 ms have passed.
    QTest::newRow("just within budget") << true << 9500 << 63 << -1 << false << 63 << 63 << QStringList() << 9500
                                        << 9510;
    // Code 255 is a valid answer meaning no code. It is returned without a message, but the table
    // keeps its 42.
    QTest::newRow("no code") << true << 200 << 255 << -1 << false << 255 << 42 << QStringList() << 200 << 220;
    QTest::newRow("invalid code") << true << 200 << 100 << -1 << false << -1 << 42
                                  << QStringList { "warning|Remote control:|Invalid key code!" } << 200 << 220;
    // The receiver answers for key 10 although key 9 was asked for. The code 17 would be valid,
    // yet it must not be stored under either key.
    QTest::newRow("divergent key") << true << 200 << 17 << 10 << false << -1 << 42
                                   << QStringList { "warning|Remote control:|Divergent key!" } << 200 << 220;
    QTest::newRow("never pressed") << true << -1 << 0 << -1 << false << -1 << 42
                                   << QStringList { "warning|Remote control:|Time exceeded!" } << 9501 << 9520;
    QTest::newRow("pressed too late") << true << 9600 << 5 << -1 << false << -1 << 42
                                      << QStringList { "warning|Remote control:|Time exceeded!" } << 9501 << 9520;
    QTest::newRow("receiver failed") << true << 300 << 5 << -1 << true << -1 << 42
                                     << QStringList { "critical|USB Interface|Operation failed!" } << 300 << 320;
}

void TestRemoteControl::learnKey()
{
    QFETCH(bool, scripted);
    QFETCH(int, afterMs);
    QFETCH(int, code);
    QFETCH(int, echo);
    QFETCH(bool, fails);
    QFETCH(int, result);
    QFETCH(int, stored);
    QFETCH(QStringList, messages);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);

    // The braces passed to queuePress give, in order, the delay, the remote's address, the key
    // code, the echoed key and whether the receiver fails.
    Rig rig;
    rig.obj->rcKeyCodes[9] = 42;
    if (scripted)
        rig.receiver().queuePress({ afterMs, sim::simRcRemoteAddress, code, echo, fails });
    // Taken after the rig has connected, so that only the status reads made while learning are
    // counted below.
    const int readsBefore = rig.sim->statusReads;

    QCOMPARE(rig.obj->learnRcKey(9), result);

    QCOMPARE(int(rig.obj->rcKeyCodes[9]), stored);
    compareBoxes(rig.boxes(), messages);
    QVERIFY2(rig.elapsed() >= minMs && rig.elapsed() <= maxMs, qPrintable(QString::number(rig.elapsed())));
    // The learn request carries the key in its high byte; the result is read
    // only once the receiver has answered.
    const auto requests = rig.rcRequests();
    // Guards the call to first() below, which must not be made on an empty list.
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.first(), qMakePair(int(rcLearnKey), 9 << 8));
    // The condition groups as (time exceeded or fails) ? 1 : 2. A timeout or a failed receiver
    // leaves no result to fetch, so only the learn request is sent. An invalid code or a divergent
    // key still takes two requests, because the fault shows only in the result.
    QCOMPARE(requests.size(), messages.contains("warning|Remote control:|Time exceeded!") || fails ? 1 : 2);
    if (requests.size() == 2)
        QCOMPARE(requests.at(1), qMakePair(int(rcReadResult), 0));
    // Polled with short pauses, not thousands of reads a second.
    QVERIFY(rig.sim->statusReads - readsBefore <= maxMs / rc::pollPauseMs + 2);
    // No outcome of learning costs the connection, not even a timeout or a failed receiver.
    QVERIFY(rig.obj->isConnected());
}

// Keys run from 0 to 63. 256 would become 0 if it were cut to eight bits before the range check.
// The last row is both out of range and unconnected, and must get the button message, not the one
// about the connection.
void TestRemoteControl::learnKeyRefusesBadButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("connected");
    QTest::newRow("64") << 64 << true;
    QTest::newRow("no button") << -1 << true;
    QTest::newRow("256 is not key 0") << 256 << true;
    QTest::newRow("before the connection check") << 64 << false;
}

void TestRemoteControl::learnKeyRefusesBadButton()
{
    QFETCH(int, key);
    QFETCH(bool, connected);
    Rig rig;
    if (!connected)
        rig.obj->setConnection(false);
    // Taken again because dropping the connection may itself leave boxes or requests behind.
    rig.f.prompts.clear();
    rig.mark = int(rig.sim->requests.size());

    QCOMPARE(rig.obj->learnRcKey(key), -1);
    compareBoxes(rig.boxes(), { "critical|Remote control:|Please select button!" });
    QCOMPARE(rig.traffic(), 0);
    // Entry 0 still holds its starting value 0xFF, which shows that key 256 did not wrap round and
    // write there.
    QCOMPARE(int(rig.obj->rcKeyCodes[0]), 0xFF);
}

// Addresses run from 0 to 31, with 255 for none. The rows mirror those of key learning, but an
// invalid address is reported as critical where an invalid key code is only a warning.
void TestRemoteControl::learnAddress_data()
{
    QTest::addColumn<bool>("scripted");
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("messages");

    // The program's address starts as 9.
    QTest::newRow("remote in hand") << false << 0 << 0 << false << sim::simRcRemoteAddress << sim::simRcRemoteAddress
                                    << QStringList();
    QTest::newRow("address learned") << true << 400 << 31 << false << 31 << 31 << QStringList();
    QTest::newRow("address 0") << true << 0 << 0 << false << 0 << 0 << QStringList();
    // None heard: the result says so and the stored address stays.
    QTest::newRow("none") << true << 400 << 255 << false << 255 << 9 << QStringList();
    QTest::newRow("invalid") << true << 400 << 32 << false << -1 << 9
                             << QStringList { "critical|Remote control:|Invalid R. C. address!" };
    QTest::newRow("never") << true << -1 << 0 << false << -1 << 9
                           << QStringList { "warning|Remote control:|Time exceeded!" };
    // 1100 ms is too late here although a key press may take up to 9500 ms: address learning has
    // its own, much shorter budget.
    QTest::newRow("too late for the address budget")
        << true << 1100 << 3 << false << -1 << 9 << QStringList { "warning|Remote control:|Time exceeded!" };
    QTest::newRow("receiver failed") << true << 100 << 3 << true << -1 << 9
                                     << QStringList { "critical|USB Interface|Operation failed!" };
}

void TestRemoteControl::learnAddress()
{
    QFETCH(bool, scripted);
    QFETCH(int, afterMs);
    QFETCH(int, address);
    QFETCH(bool, fails);
    QFETCH(int, result);
    QFETCH(int, stored);
    QFETCH(QStringList, messages);

    Rig rig;
    // A start value that no row delivers, so a stored 9 can only mean the address was left alone.
    rig.obj->rcAddress = 9;
    if (scripted)
        rig.receiver().queuePress({ afterMs, address, 0, -1, fails });

    QCOMPARE(rig.obj->learnRcAddress(), result);

    QCOMPARE(int(rig.obj->rcAddress), stored);
    compareBoxes(rig.boxes(), messages);
    // Learning an address concerns no single key, so the request's value is 0.
    QCOMPARE(rig.rcRequests().first(), qMakePair(int(rcLearnAddress), 0));
    if (messages.contains("warning|Remote control:|Time exceeded!"))
        QVERIFY(rig.elapsed() > rc::addressBudgetMs && rig.elapsed() <= rc::addressBudgetMs + 2 * rc::pollPauseMs);
}

// The faults come in pairs, nine and ten in a row, on either side of the retry limit. No press is
// scripted, so a row that gets through ends with the simulated remote's own address.
void TestRemoteControl::linkFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("times");
    QTest::addColumn<int>("result");

    // Each request and each status read gets ten tries in a row.
    QTest::newRow("request refused 9 times") << "refuse" << 9 << sim::simRcRemoteAddress;
    QTest::newRow("request refused 10 times") << "refuse" << 10 << -1;
    QTest::newRow("short answer 9 times") << "short" << 9 << sim::simRcRemoteAddress;
    QTest::newRow("short answer 10 times") << "short" << 10 << -1;
    QTest::newRow("status unreadable 9 times") << "status" << 9 << sim::simRcRemoteAddress;
    QTest::newRow("status unreadable 10 times") << "status" << 10 << -1;
}

// For request faults the count includes the failed tries. Nine faults give min(10, 10) tries plus
// one result read, 11 in all; ten faults give min(11, 10) tries and no result read, so 10.
void TestRemoteControl::linkFailures()
{
    QFETCH(QString, fault);
    QFETCH(int, times);
    QFETCH(int, result);

    Rig rig;
    if (fault == "refuse")
        rig.sim->faults().refuse(reqRemoteControl, times);
    else if (fault == "short")
        rig.sim->faults().shortAnswer(reqRemoteControl, 3, times);
    else
        rig.sim->faults().failStatusReads(times);

    QCOMPARE(rig.obj->learnRcAddress(), result);
    if (result < 0)
        compareBoxes(rig.boxes(), { "critical|USB Interface|Operation failed!" });
    else
        QVERIFY(rig.boxes().isEmpty());
    // No pause between the tries.
    if (fault != "status")
        QCOMPARE(rig.sim->count(reqRemoteControl), qMin(times + 1, 10) + (result < 0 ? 0 : 1));
}

void TestRemoteControl::notConnected_data()
{
    QTest::addColumn<QString>("operation");
    QTest::newRow("learnRcKey") << "learnRcKey";
    QTest::newRow("learnRcAddress") << "learnRcAddress";
    QTest::newRow("readRCU") << "readRCU";
    QTest::newRow("writeRCU") << "writeRCU";
}

// All four operations must stop at the connection check: one message, no traffic, and the
// program's key code and address untouched.
void TestRemoteControl::notConnected()
{
    QFETCH(QString, operation);
    Rig rig;
    rig.obj->setConnection(false);
    rig.f.prompts.clear();
    rig.mark = int(rig.sim->requests.size());
    rig.obj->rcKeyCodes[3] = 7;
    rig.obj->rcAddress = 4;

    int result = 0;
    if (operation == "learnRcKey")
        result = rig.obj->learnRcKey(3);
    else if (operation == "learnRcAddress")
        result = rig.obj->learnRcAddress();
    else if (operation == "readRCU")
        rig.obj->readRCU();
    else
        rig.obj->writeRCU();

    // Only the two learning calls set result; for the other two it is still the 0 from its
    // declaration.
    if (operation.startsWith("learn"))
        QCOMPARE(result, -1);
    compareBoxes(rig.boxes(), { "critical|USB Interface|Not connected!" });
    QCOMPARE(rig.traffic(), 0);
    QCOMPARE(int(rig.obj->rcKeyCodes[3]), 7);
    QCOMPARE(int(rig.obj->rcAddress), 4);
}

void TestRemoteControl::readTable()
{
    Rig rig;
    // Multiplying by 7 modulo 64 gives every key a different code, mostly unlike its own number:
    // key 1 gets 7 and key 12 gets 84 - 64 = 20. A code stored under the wrong key therefore shows
    // up.
    for (int k = 0; k < rc::keyCount; ++k)
        rig.receiver().setKeyCode(k, (k * 7) % 64);
    rig.receiver().setKeyCode(10, 100); // nonsense in the controller
    rig.receiver().setKeyCode(11, 255); // a key not in use
    // 64 is the first code past the valid range, set on the last key so that both upper ends are
    // covered.
    rig.receiver().setKeyCode(63, 64);
    rig.receiver().setAddress(7);

    rig.obj->readRCU();

    for (int k = 0; k < rc::keyCount; ++k) {
        const int want = k == 10 ? 100 : k == 11 ? 255 : k == 63 ? 64 : (k * 7) % 64;
        QCOMPARE(int(rig.obj->rcKeyCodes[k]), want);
    }
    // The address arrives with the key codes: the requests checked below are one per key in
    // ascending order, with none for the address.
    QCOMPARE(int(rig.obj->rcAddress), 7);
    // The invalid codes are kept as read, each reported with its key.
    compareBoxes(rig.boxes(),
        { "warning|Remote control:|Invalid key code [10]!", "warning|Remote control:|Invalid key code [63]!" });
    const auto requests = rig.rcRequests();
    QCOMPARE(requests.size(), rc::keyCount);
    for (int k = 0; k < rc::keyCount; ++k)
        QCOMPARE(requests.at(k), qMakePair(int(rcReadKeyCode), k << 8));
}

// Every key's answer carries an address, and the read must settle on one. Invalid addresses are
// reported and skipped until a usable one, or none, has been seen. After that, any different value
// makes the address ambiguous: it is reported once and the result is 255.
void TestRemoteControl::readAddress_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<QList<int>>("keyAddresses"); // pairs: key, address reported with it
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("messages");

    const QString ambiguous = "warning|Remote control:|Ambiguous R. C. address!";
    const QString invalid = "warning|Remote control:|Invalid R. C. address!";
    QTest::newRow("all 7") << 7 << QList<int>() << 7 << QStringList();
    QTest::newRow("all 0") << 0 << QList<int>() << 0 << QStringList();
    QTest::newRow("all none") << 255 << QList<int>() << 255 << QStringList();
    QTest::newRow("key 5 differs") << 0 << QList<int> { 5, 3 } << 255 << QStringList { ambiguous };
    QTest::newRow("reported once only") << 0 << QList<int> { 5, 3, 9, 4, 20, 40 } << 255 << QStringList { ambiguous };
    // Keys 0 and 1 report 40 and 33, each giving its own warning; key 2 then reports 7, which all
    // later keys confirm.
    QTest::newRow("invalid first, then found")
        << 7 << QList<int> { 0, 40, 1, 33 } << 7 << QStringList { invalid, invalid };
    // None counts as a finding: key 0 says 255, key 1 says 7, and the two disagree.
    QTest::newRow("none first, then an address") << 7 << QList<int> { 0, 255 } << 255 << QStringList { ambiguous };
    QTest::newRow("invalid everywhere") << 32 << QList<int>() << 255 << QStringList(64, invalid);
    // Key 30 reports 99 when 7 is already settled, so the message speaks of ambiguity and not of
    // an invalid address.
    QTest::newRow("invalid after found") << 7 << QList<int> { 30, 99 } << 255 << QStringList { ambiguous };
}

void TestRemoteControl::readAddress()
{
    QFETCH(int, address);
    QFETCH(QList<int>, keyAddresses);
    QFETCH(int, result);
    QFETCH(QStringList, messages);

    Rig rig;
    // Matches no expected result, so every row shows that the read replaced the address, with 255
    // where none could be settled.
    rig.obj->rcAddress = 12;
    rig.receiver().setAddress(address);
    // Steps through the list two at a time, key first and then its address; the bound keeps an odd
    // last entry from being read as a pair.
    for (int i = 0; i + 1 < keyAddresses.size(); i += 2)
        rig.receiver().reportAddressFor(keyAddresses.at(i), keyAddresses.at(i + 1));

    rig.obj->readRCU();

    QCOMPARE(int(rig.obj->rcAddress), result);
    compareBoxes(rig.boxes(), messages);
}

void TestRemoteControl::readBreaksOff()
{
    Rig rig;
    for (int k = 0; k < rc::keyCount; ++k) {
        rig.receiver().setKeyCode(k, k);
        rig.obj->rcKeyCodes[k] = 50;
    }
    rig.receiver().setAddress(7);
    rig.obj->rcAddress = 12;
    // The receiver takes 20 key reads, for keys 0 to 19, and refuses from key 20 on.
    rig.receiver().refuseAfter(rcReadKeyCode, 20);

    rig.obj->readRCU();

    compareBoxes(rig.boxes(), { "critical|USB Interface|RCU key code reading failed!" });
    // Codes go into the table as they arrive, so a broken read leaves the first 20 keys new and
    // the rest at 50. The address is replaced only by a complete read and stays 12.
    for (int k = 0; k < rc::keyCount; ++k)
        QCOMPARE(int(rig.obj->rcKeyCodes[k]), k < 20 ? k : 50);
    QCOMPARE(int(rig.obj->rcAddress), 12);
    // Key 20 was tried ten times, and nothing after it.
    QCOMPARE(rig.rcRequests().size(), 20 + 10);
    QCOMPARE(rig.rcRequests().last(), qMakePair(int(rcReadKeyCode), 20 << 8));
}

// A warning about one key comes in the middle of the table's read: while it
// is open, the ticks of a monitoring window put no request between the
// read's own, and the window stays.
void TestRemoteControl::noMonitoringInsideTableRead()
{
    MonitorFixture m;
    m.sim->remoteControl().setKeyCode(10, 100);
    m.box->shDmxOutClicked();
    QVERIFY(m.box->dmxOutWindow);
    QList<int> during;
    int ticks = 0;
    // Runs while the warning box is open. It ticks the monitoring window three times and records
    // the code of any request that reaches the controller in that time. It captures local
    // variables by reference, so it is removed once the read is over.
    m.f.prompts.whileOpen = [&](const FakePrompt::Shown&) {
        const qsizetype from = m.sim->requests.size();
        for (int turn = 0; turn < 3; ++turn)
            ticks += tickInsideBox(m.clock, *m.box);
        for (qsizetype i = from; i < m.sim->requests.size(); ++i)
            during << m.sim->requests[i].code;
    };
    const qsizetype before = m.sim->requests.size();

    QVERIFY(m.o()->readRCU());
    m.f.prompts.whileOpen = nullptr;

    QCOMPARE(m.f.prompts.texts(), QStringList { "Invalid key code [10]!" });
    // Without this check the empty list below would prove nothing, since it would also be empty if
    // no tick had run.
    QVERIFY(ticks > 0);
    QCOMPARE(during, QList<int> {});
    // One request per key and no more, counted over the whole read and not just while the box was
    // open.
    QCOMPARE(int(m.sim->requests.size() - before), rc::keyCount);
    QVERIFY(m.box->dmxOutWindow);
    QCOMPARE(m.box->shownWindows, u16(shDmxOut));
}

// A fresh table holds 0xFF for every key and for the address, and writing it must send those
// values as they are. The 66 requests are 64 key codes, then the address, then the save that makes
// them last.
void TestRemoteControl::writeUnusedTable()
{
    Rig rig;
    const int readsBefore = rig.sim->statusReads;

    rig.obj->writeRCU();

    QVERIFY(rig.boxes().isEmpty());
    const auto requests = rig.rcRequests();
    QCOMPARE(requests.size(), rc::keyCount + 2);
    // The key is in the high byte and the code in the low byte, so key 3 without a code goes out
    // as 0x03FF. The address below also travels in the high byte.
    for (int k = 0; k < rc::keyCount; ++k)
        QCOMPARE(requests.at(k), qMakePair(int(rcWriteKeyCode), k * 256 + 0xFF));
    QCOMPARE(requests.at(64), qMakePair(int(rcSetAddress), 0xFF00));
    QCOMPARE(requests.at(65), qMakePair(int(rcSave), 0));
    // Every write waited for the receiver: busy once, then clear.
    QCOMPARE(rig.sim->statusReads - readsBefore, 2 * (rc::keyCount + 1));
    QCOMPARE(rig.receiver().saves, 1);
    for (int k = 0; k < rc::keyCount; ++k)
        QCOMPARE(rig.receiver().savedKeyCode(k), 0xFF);
    QCOMPARE(rig.receiver().savedAddress(), 0xFF);
    QVERIFY(rig.obj->isConnected());
}

void TestRemoteControl::writeTable()
{
    Rig rig;
    // Reversed codes, so that key 0 gets 63 and key 63 gets 0, and no key's code equals its own
    // number.
    for (int k = 0; k < rc::keyCount; ++k)
        rig.obj->rcKeyCodes[k] = u8(63 - k);
    rig.obj->rcKeyCodes[4] = 0xFF;
    rig.obj->rcKeyCodes[6] = 100; // read from a controller holding nonsense
    rig.obj->rcAddress = 12;

    rig.obj->writeRCU();

    QVERIFY(rig.boxes().isEmpty());
    QCOMPARE(rig.receiver().saves, 1);
    for (int k = 0; k < rc::keyCount; ++k) {
        // The invalid 100 of key 6 goes out as 0xFF, just like the unused key 4, so nonsense read
        // from one controller is not written to another.
        const int want = k == 4 || k == 6 ? 0xFF : 63 - k;
        QCOMPARE(rig.receiver().savedKeyCode(k), want);
    }
    QCOMPARE(rig.receiver().savedAddress(), 12);
    QCOMPARE(rig.rcRequests().at(6), qMakePair(int(rcWriteKeyCode), 6 * 256 + 0xFF));
    QCOMPARE(rig.rcRequests().at(64), qMakePair(int(rcSetAddress), 12 << 8));
    // The program's own table is left as it was.
    QCOMPARE(int(rig.obj->rcKeyCodes[6]), 100);
}

// A refused request is tried ten times and leaves the connection up, while trouble with the status
// after an accepted write drops it. The request counts include the tries: 10 keys and 10 tries
// make 20 for the first row, and 64 + 1 + 10 make 75 for the save.
void TestRemoteControl::writeFailures_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("connected");

    QTest::newRow("key 10 refused") << "key"
                                    << QStringList { "critical|USB Interface|RCU key code writing failed!",
                                           "information|info|key no. 10" }
                                    << 10 + 10 << true;
    QTest::newRow("address refused") << "address"
                                     << QStringList { "critical|USB Interface|RCU address writing failed!" } << 64 + 10
                                     << true;
    QTest::newRow("save refused") << "save" << QStringList { "critical|USB Interface|RCU data saving failed!" }
                                  << 64 + 1 + 10 << true;
    // The link is dropped, and the write said not to have happened.
    const QStringList keyFailed { "critical|USB Interface|RCU key code writing failed!" };
    QTest::newRow("receiver stays busy") << "busy" << keyFailed << 1 << false;
    QTest::newRow("receiver busy past the polls") << "slow" << keyFailed << 1 << false;
    // One failed status read is enough to end a write, whereas learning gets past nine in a row.
    QTest::newRow("status unreadable") << "status" << keyFailed << 1 << false;
    // The controller gone with a request answered and the status read after
    // it unanswered: a key takes its request and two status reads.
    QTest::newRow("controller gone after key 10") << "gone 31" << keyFailed << 11 << false;
    // 64 keys at three requests each make 192. The 193rd is the address request, which is still
    // answered, and the status read after it is not.
    QTest::newRow("controller gone after the address")
        << "gone 193" << QStringList { "critical|USB Interface|RCU address writing failed!" } << 65 << false;
}

void TestRemoteControl::writeFailures()
{
    QFETCH(QString, fault);
    QFETCH(QStringList, messages);
    QFETCH(int, requests);
    QFETCH(bool, connected);

    Rig rig;
    // Created after the rig, whose constructor connects, so it counts only signals from the write
    // itself.
    QSignalSpy lost(rig.obj, &zr733_controller_class::setConnectionStatus);
    if (fault == "key")
        rig.receiver().refuseAfter(rcWriteKeyCode, 10);
    else if (fault == "address")
        rig.receiver().refuseAfter(rcSetAddress, 0);
    else if (fault == "save")
        rig.receiver().refuseAfter(rcSave, 0);
    else if (fault == "busy")
        rig.receiver().setWriteBusyMs(-1);
    else if (fault == "slow")
        rig.receiver().setWriteBusyMs(1500);
    else if (fault.startsWith("gone "))
        rig.sim->faults().dieAfterRequests(fault.mid(5).toInt());
    else
        rig.sim->faults().failStatusReads(1);

    rig.obj->writeRCU();

    compareBoxes(rig.boxes(), messages);
    QCOMPARE(rig.rcRequests().size(), requests);
    QCOMPARE(rig.obj->isConnected(), connected);
    QCOMPARE(lost.count(), connected ? 0 : 1);
    // However the write fails, the save is never carried out, so a half-written table does not
    // replace the saved one.
    QCOMPARE(rig.receiver().saves, 0);
}

// An address outside 0 to 31 is refused with -1 and no message, and the old one stays. A valid one
// is stored before it is sent, so it remains even when sending fails. Without a connection the
// result is 0, though the address is stored.
void TestRemoteControl::setAddress_data()
{
    QTest::addColumn<int>("address");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QStringList>("messages");

    // The program's address starts as 9.
    QTest::newRow("sent and confirmed") << 17 << true << "" << 17 << 17 << QStringList();
    QTest::newRow("0") << 0 << true << "" << 0 << 0 << QStringList();
    QTest::newRow("31") << 31 << true << "" << 31 << 31 << QStringList();
    QTest::newRow("32") << 32 << true << "" << -1 << 9 << QStringList();
    QTest::newRow("negative") << -1 << true << "" << -1 << 9 << QStringList();
    QTest::newRow("288 is not 32") << 288 << true << "" << -1 << 9 << QStringList();
    QTest::newRow("not connected") << 17 << false << "" << 0 << 17 << QStringList();
    // Kept even though it did not reach the controller.
    QTest::newRow("refused") << 17 << true << "refuse" << -1 << 17
                             << QStringList { "critical|USB Interface|Operation failed!" };
    QTest::newRow("never confirmed") << 17 << true << "busy" << -1 << 17
                                     << QStringList { "warning|Remote control:|Time exceeded!" };
}

void TestRemoteControl::setAddress()
{
    QFETCH(int, address);
    QFETCH(bool, connected);
    QFETCH(QString, fault);
    QFETCH(int, result);
    QFETCH(int, stored);
    QFETCH(QStringList, messages);

    Rig rig;
    if (!connected)
        rig.obj->setConnection(false);
    // Cleared after the optional disconnect, so that the step leaves nothing in the checks below.
    rig.f.prompts.clear();
    rig.mark = int(rig.sim->requests.size());
    rig.obj->rcAddress = 9;
    if (fault == "refuse")
        rig.sim->faults().refuse(reqRemoteControl, 10);
    else if (fault == "busy")
        rig.receiver().setWriteBusyMs(-1);

    QCOMPARE(rig.obj->setRcAddress(address), result);

    QCOMPARE(int(rig.obj->rcAddress), stored);
    compareBoxes(rig.boxes(), messages);
    // Result 0 has two meanings, address 0 confirmed or no connection, so the connected column
    // must decide. A confirmed address takes two requests: the setting and a read of the result.
    if (result > 0 || (result == 0 && connected)) {
        QCOMPARE(rig.rcRequests(), (QList<QPair<int, int>> { { rcSetAddress, address << 8 }, { rcReadResult, 0 } }));
        QCOMPARE(rig.receiver().address(), address);
    } else if (fault.isEmpty()) {
        // Reached for refused addresses and for the unconnected row, none of which may send
        // anything. The fault rows are left out because they do cause traffic.
        QCOMPARE(rig.traffic(), 0);
    }
}

// Both numbers must lie in 0 to 63. 255 is refused here although the table uses it for an unused
// key. Code 256 and key 259 would turn into 0 and 3 if cut to eight bits before the check.
void TestRemoteControl::setKeyCode_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("result");
    QTest::newRow("first") << 0 << 0 << 0;
    QTest::newRow("last") << 63 << 63 << 0;
    QTest::newRow("key 64") << 64 << 5 << -1;
    QTest::newRow("negative key") << -1 << 5 << -1;
    QTest::newRow("code 64") << 3 << 64 << -1;
    QTest::newRow("code none") << 3 << 255 << -1;
    QTest::newRow("code 256 is not 0") << 3 << 256 << -1;
    QTest::newRow("key 259 is not 3") << 259 << 5 << -1;
}

void TestRemoteControl::setKeyCode()
{
    QFETCH(int, key);
    QFETCH(int, code);
    QFETCH(int, result);
    Rig rig;
    // With every entry at 40, a write to any wrong key shows up in the loop below.
    std::fill(std::begin(rig.obj->rcKeyCodes), std::end(rig.obj->rcKeyCodes), u8(40));

    QCOMPARE(rig.obj->setRcKeyCode(key, code), result);

    for (int k = 0; k < rc::keyCount; ++k)
        QCOMPARE(int(rig.obj->rcKeyCodes[k]), result == 0 && k == key ? code : 40);
    // Setting a key code changes only the program's table; it takes a writeRCU() to send it.
    QCOMPARE(rig.traffic(), 0);
}

// Tests the simulated receiver itself, without the program. The value has the key or address in
// its high byte and a code in its low byte, and the index has the sub-command in its high byte.
// Thus 0x0340 with 0x0500 asks to write code 64 to key 3, which is refused for the code.
void TestRemoteControl::receiverRequests_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("taken");
    QTest::newRow("result") << 0 << 0x0000 << true;
    QTest::newRow("result with an argument") << 0x0100 << 0x0000 << false;
    QTest::newRow("key 63 code") << 0x3F00 << 0x0100 << true;
    QTest::newRow("key 64 code") << 0x4000 << 0x0100 << false;
    // Key 3 put in the low byte: a read request has no use for that byte, and the receiver refuses
    // it unless it is zero.
    QTest::newRow("key in the low byte") << 0x0003 << 0x0100 << false;
    QTest::newRow("learn key 64") << 0x4000 << 0x0300 << false;
    QTest::newRow("address 31") << 0x1F00 << 0x0400 << true;
    QTest::newRow("address none") << 0xFF00 << 0x0400 << true;
    QTest::newRow("address 32") << 0x2000 << 0x0400 << false;
    QTest::newRow("write code none") << 0x3FFF << 0x0500 << true;
    QTest::newRow("write code 64") << 0x0340 << 0x0500 << false;
    QTest::newRow("write key 64") << 0x4001 << 0x0500 << false;
    QTest::newRow("save") << 0 << 0x0600 << true;
    QTest::newRow("sub-command 7") << 0 << 0x0700 << false;
    // Sub-command 1 without the byte swap, as a program that forgot to swap would send it.
    QTest::newRow("sub-command unswapped") << 0 << 0x0001 << false;
}

void TestRemoteControl::receiverRequests()
{
    QFETCH(int, value);
    QFETCH(int, index);
    QFETCH(bool, taken);
    VirtualPacer clock;
    SimController sim;
    char answer[8] = {};
    const int n = sim.controlIn(reqRemoteControl, value, index, answer, rc::answerLength);
    // A request that is taken returns its full answer length; a refused one returns -EPIPE, the
    // error for a stalled USB transfer.
    QCOMPARE(n, taken ? rc::answerLength : -EPIPE);
    // A write keeps the receiver busy: it takes nothing meanwhile.
    if (taken && (index == 0x0400 || index == 0x0500)) {
        QVERIFY(readStatus(sim) & stBusy);
        QCOMPARE(sim.controlIn(reqRemoteControl, 0, 0, answer, rc::answerLength), -EPIPE);
        // Nothing really waits here: moving the virtual clock on by the busy time ends the write,
        // after which done replaces busy and requests are taken again.
        clock.advance(sim::simRcWriteBusyMs);
        QCOMPARE(readStatus(sim) & (stBusy | stDone), quint32(stDone));
        QCOMPARE(sim.controlIn(reqRemoteControl, 0, 0, answer, rc::answerLength), rc::answerLength);
    }
}

void TestRemoteControl::receiverForgetsLearningOnRestart()
{
    VirtualPacer clock;
    SimController sim;
    char answer[4] = {};
    // The press is due 500 ms after learning starts, so it is still to come when the restart
    // arrives.
    sim.remoteControl().queuePress({ 500, 3, 0, -1, false });
    QCOMPARE(sim.controlIn(reqRemoteControl, 0, 0x0200, answer, 4), 4);
    // Makes sure learning had really begun, since otherwise the check after the restart would pass
    // without showing anything.
    QVERIFY(sim.remoteControl().listening());
    QCOMPARE(sim.controlOut(reqRestart, restartPlain, 0, QByteArray()), 0);
    // Goes well past the 500 ms of the queued press. If the restart had left learning active, the
    // press would by now have set done or failed.
    clock.advance(5000);
    QCOMPARE(readStatus(sim) & (stDone | stFailed), 0u);
    QVERIFY(!sim.remoteControl().listening());
}

// Supplies main() and runs the class. The moc file has to be included after it because a class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRemoteControl)
#include "tst_remote_control.moc"
