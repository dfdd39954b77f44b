// Connecting, identifying, working modes, freeze, restart and the panel
// state against simulated controllers through the real USB transport.

#include "link/protocol/controller_protocol.h"
#include "link/protocol/reconnect_dialog.h"
#include "link_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

namespace {
// A prompt whose dialog runs are played by the test.
class DialogPrompt : public FakePrompt
{
public:
    // The value returned here becomes the result of the dialog's run, so a test can click real
    // buttons and hand back what they set. While it is empty, a dialog counts as rejected, the
    // same as pressing Cancel.
    std::function<int(QDialog*)> play;
    int exec(QDialog* dialog) override
    {
        // The base call records the run, which the tests read back through count() and titles().
        // Its own result is dropped in favour of the one from play.
        FakePrompt::exec(dialog);
        return play ? play(dialog) : int(QDialog::Rejected);
    }
};

// Turns the recorded signals into a plain list in the order they were sent. Comparing whole lists
// therefore checks the number and order of the announcements too: a stray extra false fails a test
// just as a wrong value does.
QList<bool> emitted(const QSignalSpy& spy)
{
    QList<bool> out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toBool();
    return out;
}
} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills a table, and
// the slot of the same name then runs once for each row. The fixtures and prompts are local to
// each test, so nothing is carried from one to the next.
class TestConnection : public QObject
{
    Q_OBJECT
private slots:
    void connectNormal();
    void connectInLoader();
    void firmwareText_data();
    void firmwareText();
    void firmwareRead_data();
    void firmwareRead();
    void serialUnreadable();
    void normalModeNotReached_data();
    void normalModeNotReached();
    void noController();
    void transportOpenWithoutController();
    // This hides QObject::disconnect inside the class, so a call to that one from a test has to be
    // written with its qualified name.
    void disconnect();
    void switchModes_data();
    void switchModes();
    void chMode();
    void reconnectDialogLayout();
    void reconnectChange();
    void reconnectRetryAndCancel();
    void freeze_data();
    void freeze();
    void unfreeze_data();
    void unfreeze();
    void unplugWhileConnected();
    void restart_data();
    void restart();
    void restartBesideAnotherController();
    void panelState_data();
    void panelState();
    void panelStateDuringEmission();
};

void TestConnection::connectNormal()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    s->setFirmwareVersion(3, 0, 4);
    zr733_controller_class* o = f.object();
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    // Both clock fields start with the opposite of what is expected below, so the checks for 0 and
    // 10 can pass only if the connect itself resets them. A retry count already at 10 makes a
    // first failing clock read show dashes at once, as there is no earlier reading to run on.
    o->clockValid = 1;
    o->clockRetries = 0;
    // Left in transfer mode by an earlier run: the connect brings it back.
    s->controlOut(reqSetMode, 0x0300, 0, {});
    o->setConnection(true);
    QCOMPARE(emitted(spy), QList<bool> { true });
    QVERIFY(o->isConnected());
    QCOMPARE(o->connected, 1);
    QCOMPARE(o->workingMode, int(wmNormal));
    QCOMPARE(o->userMode, int(umOff));
    QCOMPARE(o->deviceType, 733);
    QCOMPARE(o->clockRetries, 10);
    QCOMPARE(o->clockValid, 0);
    QCOMPARE(o->serialText, QStringLiteral("S/N DD0733-0001"));
    QCOMPARE(o->getFirmwareText(), QStringLiteral("F/W ver. 3.00.0004"));
    QCOMPARE(s->mode(), int(wmNormal));
    // One of the two is the request made by the test itself above, the other is the connect's
    // return to normal mode.
    QCOMPARE(s->count(reqSetMode), 2);
    QCOMPARE(o->device->serialNumber(), serials::a);
    QVERIFY(o->readPanelState());
}

void TestConnection::connectInLoader()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    s->makeBlank();
    zr733_controller_class* o = f.object();
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    o->setConnection(true);
    QCOMPARE(emitted(spy), QList<bool> { true });
    QCOMPARE(o->workingMode, int(wmLoader));
    // A controller in its loader is accepted as it is: the connect must not try to move it to
    // normal mode, yet it still announces true.
    QCOMPARE(s->count(reqSetMode), 0);
    QCOMPARE(o->serialText, QStringLiteral("S/N DD0000-0000"));
    // In loader mode the answer is true without asking the controller, which the request count of
    // 0 on the next line proves.
    QVERIFY(o->readPanelState());
    QCOMPARE(s->count(reqPanelState), 0);
}

void TestConnection::firmwareText_data()
{
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("storedBuild");
    QTest::newRow("3.00.0004") << 3 << 0 << 4 << "F/W ver. 3.00.0004" << 4;
    QTest::newRow("3.01.0002") << 3 << 1 << 2 << "F/W ver. 3.01.0002" << 2;
    QTest::newRow("core letter") << 2 << 5 << int('H') << "F/W ver. 2.05H" << int('H');
    // Only the low byte is the letter: 0x0147 loses 0x01 and leaves 0x47, which is 'G'. The
    // shortened value is also what stays in fwBuild, so a later comparison of versions sees 0x47
    // and not 0x147.
    QTest::newRow("core letter, high byte dropped") << 2 << 12 << 0x0147 << "F/W ver. 2.12G" << 0x47;
    // Here the build is a number and is kept whole. Four digits are a minimum width: 4 is padded
    // to 0004, while 12345 is printed with all five.
    QTest::newRow("big build") << 4 << 10 << 12345 << "F/W ver. 4.10.12345" << 12345;
}

void TestConnection::firmwareText()
{
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, build);
    QFETCH(QString, text);
    QFETCH(int, storedBuild);
    LinkFixture f;
    f.add(serials::a)->setFirmwareVersion(qint8(major), qint8(minor), qint16(build));
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    QCOMPARE(o->firmwareText, text);
    QCOMPARE(int(o->fwMajor), major);
    QCOMPARE(int(o->fwMinor), minor);
    QCOMPARE(int(o->fwBuild), storedBuild);
}

// Firmware answers refused or short: `fail` tries go wrong before good ones.
void TestConnection::firmwareRead_data()
{
    QTest::addColumn<bool>("shortAnswer");
    QTest::addColumn<int>("fail");
    QTest::addColumn<QString>("text");
    QTest::newRow("refused 10 times") << false << 10 << "F/W ----";
    QTest::newRow("refused 9 times") << false << 9 << "F/W ver. 3.01.0005";
    QTest::newRow("3 bytes 10 times") << true << 10 << "F/W ----";
    QTest::newRow("3 bytes once") << true << 1 << "F/W ver. 3.01.0005";
}

void TestConnection::firmwareRead()
{
    QFETCH(bool, shortAnswer);
    QFETCH(int, fail);
    QFETCH(QString, text);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    if (shortAnswer)
        s->faults().shortAnswer(reqFirmwareVersion, 3, fail);
    else
        s->faults().refuse(reqFirmwareVersion, fail);
    zr733_controller_class* o = f.object();
    // An older version is put in place first, so that a failed read can be told from one that
    // clears or half overwrites the fields.
    o->fwMajor = 2;
    o->fwMinor = 7;
    o->fwBuild = 'C';
    o->setConnection(true);
    // Ten failed firmware reads cost only the text, not the link. The panel state is stricter: ten
    // refusals there drop the connection.
    QVERIFY(o->isConnected());
    QCOMPARE(o->firmwareText, text);
    // Reading stops at the first good answer or after 10 tries. With 1 failure there are 2
    // requests, with 9 there are 10, and with 10 there are still 10, as an eleventh is not made.
    QCOMPARE(s->count(reqFirmwareVersion), qMin(fail + 1, 10));
    // The packed version holds major, minor and build from the top down: 2, 7 and 'C' (0x43) give
    // 0x02070043.
    if (fail >= 10) // the version keeps what it had
        QCOMPARE(o->firmwareVersion(), 0x02070043);
}

void TestConnection::serialUnreadable()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    // The refusal is used up during the connect. That leaves the dashes but keeps the link, and
    // the explicit read further down then succeeds and replaces the text.
    s->faults().refuseDescriptor(42);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    QVERIFY(o->isConnected());
    QCOMPARE(o->serialText, QStringLiteral("S/N ----"));
    QCOMPARE(o->readSerialNumber(), 0);
    QCOMPARE(o->serialText, QStringLiteral("S/N DD0733-0001"));
}

void TestConnection::normalModeNotReached_data()
{
    QTest::addColumn<int>("how"); // 0 mode request refused, 1 mode bit stays, 2 status unreadable
    QTest::newRow("mode request refused") << 0;
    QTest::newRow("transfer bit stays") << 1;
    QTest::newRow("status unreadable") << 2;
}

void TestConnection::normalModeNotReached()
{
    QFETCH(int, how);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    // Starting in transfer mode gives the connect a mode change to make; a controller already in
    // normal mode would have no transfer bit to get stuck.
    s->controlOut(reqSetMode, 0x0300, 0, {});
    if (how == 0)
        s->faults().refuse(reqSetMode, 1);
    // A count of -1 means the bit never clears: the request is accepted, but the status goes on
    // showing transfer mode.
    if (how == 1)
        s->faults().delayClear(stTransferMode, -1);
    if (how == 2)
        s->faults().failStatusReads(1);
    zr733_controller_class* o = f.object();
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    o->setConnection(true);
    // The caller learns of it by one false only.
    QCOMPARE(emitted(spy), QList<bool> { false });
    QVERIFY(!o->isConnected());
    QCOMPARE(o->connected, 0);
    QCOMPARE(o->workingMode, 0);
    QCOMPARE(o->serialText, QStringLiteral("S/N ----"));
    QCOMPARE(o->firmwareText, QStringLiteral("F/W ----"));
}

void TestConnection::noController()
{
    LinkFixture f;
    zr733_controller_class* o = f.object();
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    // Leftovers of an earlier link. The failed connect has to clear connected, but must leave both
    // modes alone, so they are given values that differ from the defaults.
    o->userMode = umLive;
    o->workingMode = wmLive;
    o->connected = 1;
    o->setConnection(true);
    QCOMPARE(emitted(spy), QList<bool> { false });
    QCOMPARE(o->connected, 0);
    // Without a controller the recorded modes stay as they were.
    QCOMPARE(o->userMode, int(umLive));
    QCOMPARE(o->workingMode, int(wmLive));
    // With nothing on the bus there is no other controller to offer, so the connect fails without
    // showing the reconnect dialog.
    QCOMPARE(f.prompts.count("exec"), 0);
}

namespace {
// A transport that says "no controller" yet keeps its link open, as a
// network transport can after a handshake that names no device.
class HalfOpenTransport : public t_threadDevice
{
public:
    bool open = false;
    int disconnects = 0;
    // Returning 0 reports that no controller was found, although open is already true. The caller
    // must therefore not take a failed connect to mean a closed link.
    int connect() override
    {
        open = true;
        return 0;
    }
    void disconnect() override
    {
        open = false;
        ++disconnects;
    }
    bool isOpen() override { return open; }
};
} // namespace

void TestConnection::transportOpenWithoutController()
{
    FakePrompt prompts;
    // The maker is set before the controller object exists and reset only after the inner block
    // has destroyed it, so the object works with this transport for its whole life and later tests
    // get the usual one.
    setTransportMaker([] { return new HalfOpenTransport; });
    {
        zr733_controller_class o;
        QSignalSpy spy(&o, &zr733_controller_class::setConnectionStatus);
        o.setConnection(true);
        QCOMPARE(emitted(spy), QList<bool> { false });
        QVERIFY(!o.isConnected());
        // The cast holds because the maker above builds nothing else. Exactly one disconnect is
        // expected: none would leave the link open, and a second would mean it was closed twice.
        QCOMPARE(static_cast<HalfOpenTransport*>(o.device)->disconnects, 1);
    }
    setTransportMaker(nullptr);
}

void TestConnection::disconnect()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    // The user mode, the working mode and the clock flag are all moved away from 0 before closing,
    // so the zeros checked below show a real reset.
    o->ch_mode(umLive);
    QVERIFY(o->switchWorkingMode(wmTransfer) == wmTransfer);
    o->clockValid = 1;
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    o->setConnection(false);
    QCOMPARE(emitted(spy), QList<bool> { false });
    QVERIFY(!o->isConnected());
    QCOMPARE(s->mode(), int(wmNormal)); // sent back to normal before closing
    QCOMPARE(s->requests.last().code, int(reqSetMode));
    // The mode travels in the high byte of the request value: normal mode is 1, and 1 << 8 is
    // 0x0100.
    QCOMPARE(s->requests.last().value, 0x0100);
    QCOMPARE(o->connected, 0);
    QCOMPARE(o->userMode, 0);
    QCOMPARE(o->workingMode, 0);
    QCOMPARE(o->clockValid, 0);
    QCOMPARE(o->serialText, QStringLiteral("S/N ----"));
    QCOMPARE(o->firmwareText, QStringLiteral("F/W ----"));
    QCOMPARE(f.bus.openHandles(), 0);
}

void TestConnection::switchModes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("sent"); // wire value, -1 nothing sent
    QTest::addColumn<bool>("stillConnected");
    QTest::newRow("transfer") << 3 << 3 << 0x0300 << true;
    QTest::newRow("live") << 4 << 4 << 0x0400 << true;
    // Normal is requested even though the controller is already there. Skipping a needless request
    // is done by ch_mode, not by switchWorkingMode.
    QTest::newRow("normal") << 1 << 1 << 0x0100 << true;
    // An unknown mode returns 0 and also sets the recorded working mode to 0, while the controller
    // hears nothing and the link stays up. Callers must check the result, as the object no longer
    // knows the mode it had.
    QTest::newRow("2 is not a mode") << 2 << 0 << -1 << true;
    QTest::newRow("loader is never requested") << 6 << 0 << -1 << true;
}

void TestConnection::switchModes()
{
    QFETCH(int, mode);
    QFETCH(int, result);
    QFETCH(int, sent);
    QFETCH(bool, stillConnected);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    const int before = s->count(reqSetMode);
    const int reads = s->statusReads;
    QCOMPARE(o->switchWorkingMode(mode), result);
    QCOMPARE(o->workingMode, result);
    QCOMPARE(s->count(reqSetMode) - before, sent < 0 ? 0 : 1);
    if (sent >= 0) {
        // The request, then one status read decides.
        QCOMPARE(s->requests.at(s->requests.size() - 2).code, int(reqSetMode));
        QCOMPARE(s->requests.at(s->requests.size() - 2).value, sent);
        QCOMPARE(s->requests.last().code, int(reqStatus));
        QCOMPARE(s->statusReads - reads, 1);
        QCOMPARE(s->mode(), mode);
    }
    QCOMPARE(o->isConnected(), stillConnected);
}

void TestConnection::chMode()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    const int sets = s->count(reqSetMode);
    o->ch_mode(umNormal); // already normal: nothing sent
    QCOMPARE(s->count(reqSetMode), sets);
    QCOMPARE(o->userMode, int(umNormal));
    o->ch_mode(umLive); // only recorded
    QCOMPARE(o->userMode, int(umLive));
    QCOMPARE(s->count(reqSetMode), sets);
    QCOMPARE(o->switchWorkingMode(wmLive), int(wmLive));
    o->ch_mode(umNormal);
    QCOMPARE(o->workingMode, int(wmNormal));
    QCOMPARE(s->mode(), int(wmNormal));

    // Normal mode not reached: the link is dropped and the user mode is off.
    s->faults().delayClear(stTransferMode, -1);
    // Entering transfer mode still works with the fault set, because only the clearing of the bit
    // is held back. The failure shows on the way back to normal.
    QCOMPARE(o->switchWorkingMode(wmTransfer), int(wmTransfer));
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    o->ch_mode(umNormal);
    QCOMPARE(o->userMode, int(umOff));
    QVERIFY(!o->isConnected());
    QCOMPARE(emitted(spy), QList<bool> { false });
}

void TestConnection::reconnectDialogLayout()
{
    FakePrompt prompts;
    QWidget main;
    main.setGeometry(100, 100, 1000, 700);
    QList<QString> list { serials::b, serials::c };
    reconnectDialog d(&list, &main);
    QCOMPARE(d.windowTitle(), QStringLiteral("Device not connected!"));
    QCOMPARE(d.messageLabel->text(),
        QStringLiteral("Previously connected controller is no longer available!\n"
                       "Retry or choose another device to connect."));
    QCOMPARE(d.serialBox->count(), 2);
    QCOMPARE(d.serialBox->itemText(1), serials::c);
    QCOMPARE(d.retryButton->text(), QStringLiteral("Retry"));
    QCOMPARE(d.changeButton->text(), QStringLiteral("Change"));
    QCOMPARE(d.cancelButton->text(), QStringLiteral("Cancel"));
    // As the default button, Cancel is what Enter triggers, so a stray key press does not
    // reconnect to anything.
    QVERIFY(d.cancelButton->isDefault());
    // 360 wide, or wider around the same centre where the message's longer
    // line needs more than its 320 pixels in the font drawn.
    int widest = 0;
    for (const QString& line : d.messageLabel->text().split(QLatin1Char('\n')))
        widest = qMax(widest, d.messageLabel->fontMetrics().horizontalAdvance(line));
    // The 4 is spare room beside the text. A line of 340 pixels gives 340 + 4 - 320 = 24, so the
    // dialog is 384 wide and the Change button starts at 140 + 12 = 152. A line of 300 gives -16,
    // which is cut to 0 and leaves the plain 360.
    const int extra = qMax(0, widest + 4 - 320);
    QVERIFY(d.messageLabel->width() >= widest);
    QCOMPARE(d.changeButton->geometry(), QRect(140 + extra / 2, 100, 80, 24));
    QCOMPARE(d.size(), QSize(360 + extra, 139));
    // The main window's centre is (599, 449), as QRect's centre rounds down. Without extra width
    // the dialog therefore sits at (419, 399). Half the extra is taken off the left, so a wider
    // dialog keeps the same centre.
    QCOMPARE(d.pos(), QPoint(main.geometry().center().x() - 180 - extra / 2, main.geometry().center().y() - 50));
    // click() calls its slots directly, so the result can be read on the next line without showing
    // the dialog or running an event loop.
    d.cancelButton->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    d.retryButton->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestConnection::reconnectChange()
{
    LinkFixture f;
    DialogPrompt prompts; // replaces the fixture's
    SimController* a = f.add(serials::a);
    f.add(serials::b);
    f.add(serials::c);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    // With several controllers present, the first connect takes one without asking. Its serial
    // becomes the wanted one, and only its absence later brings up the dialog.
    QCOMPARE(o->device->serialNumber(), serials::a);
    a->unplug();

    QStringList offered;
    prompts.play = [&](QDialog* d) {
        auto* r = static_cast<reconnectDialog*>(d);
        for (int i = 0; i < r->serialBox->count(); ++i)
            offered << r->serialBox->itemText(i);
        // Index 1 is the second entry offered, which is c. Picking something other than the
        // preselected entry shows that the choice is really used.
        r->serialBox->setCurrentIndex(1);
        r->changeButton->click();
        return r->result();
    };
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    o->setConnection(true);
    QCOMPARE(offered, (QStringList { serials::b, serials::c }));
    QCOMPARE(prompts.titles(), QStringList { "Device not connected!" });
    // The detour through the dialog is not announced: the caller sees a single true and no false
    // before it.
    QCOMPARE(emitted(spy), QList<bool> { true });
    QCOMPARE(o->device->serialNumber(), serials::c);
    QCOMPARE(o->serialText, QStringLiteral("S/N DD0733-0003"));
}

void TestConnection::reconnectRetryAndCancel()
{
    LinkFixture f;
    DialogPrompt prompts;
    SimController* a = f.add(serials::a);
    f.add(serials::b);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    a->unplug();

    // Retry keeps the wanted serial: once the controller is back it is taken.
    int runs = 0;
    prompts.play = [&](QDialog*) {
        // The first Retry finds the controller still missing, so the dialog must come up again. It
        // is plugged back in during the second run, before that run returns, and the search that
        // follows finds it.
        if (++runs == 2)
            a->replug();
        return int(QDialog::Accepted);
    };
    o->setConnection(true);
    QCOMPARE(runs, 2);
    QVERIFY(o->isConnected());
    QCOMPARE(o->device->serialNumber(), serials::a);

    // Cancel: not connected, the modes as they were.
    a->unplug();
    o->userMode = umLive;
    prompts.play = [](QDialog*) { return int(QDialog::Rejected); };
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    o->setConnection(true);
    QCOMPARE(emitted(spy), QList<bool> { false });
    QCOMPARE(o->connected, 0);
    QCOMPARE(o->userMode, int(umLive));
    // After Cancel the wanted serial is still a, so a later connect would look for that controller
    // first and not quietly take b.
    QCOMPARE(o->device->serialNumber(), serials::a);
}

// fault: 0 none, 1 bit at read 10, 2 bit at read 11, 3 request refused,
// 4 always busy, 5 status unreadable.
void TestConnection::freeze_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("result");
    QTest::newRow("frozen at once") << 0 << 0;
    // The frozen bit is polled at most 10 times: seen at the tenth read it still counts, at the
    // eleventh it comes too late.
    QTest::newRow("frozen at read 10") << 1 << 0;
    QTest::newRow("frozen at read 11") << 2 << -1;
    QTest::newRow("refused") << 3 << -1;
    QTest::newRow("always busy") << 4 << -1;
    QTest::newRow("status unreadable") << 5 << -1;
}

void TestConnection::freeze()
{
    QFETCH(int, fault);
    QFETCH(int, result);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    switch (fault) {
    case 1:
        s->faults().delaySet(stFrozen, 10);
        break;
    case 2:
        s->faults().delaySet(stFrozen, 11);
        break;
    case 3:
        s->faults().refuse(reqFreeze);
        break;
    case 4:
        s->faults().busyForReads(-1);
        break;
    case 5:
        // One failed status read is enough to give up. Slow bits are waited for, but an unreadable
        // status is taken as a lost link.
        s->faults().failStatusReads(1);
        break;
    }
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    QCOMPARE(o->freezeController(), result);
    // A failed freeze of any kind here also closes the link and announces false once, so callers
    // need not disconnect themselves after -1.
    QCOMPARE(o->isConnected(), result == 0);
    QCOMPARE(emitted(spy), result == 0 ? QList<bool> {} : QList<bool> { false });
    if (result == 0)
        QVERIFY(s->frozen());
}

void TestConnection::unfreeze_data()
{
    QTest::addColumn<int>("clearAt");
    QTest::addColumn<int>("result");
    QTest::newRow("at once") << 1 << 0;
    QTest::newRow("at read 10") << 10 << 0;
    QTest::newRow("at read 11") << 11 << -1;
    QTest::newRow("never") << -1 << -1;
}

void TestConnection::unfreeze()
{
    QFETCH(int, clearAt);
    QFETCH(int, result);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    QCOMPARE(o->freezeController(), 0);
    s->faults().delayClear(stFrozen, clearAt);
    QCOMPARE(o->unfreezeController(), result);
    QCOMPARE(o->isConnected(), result == 0);
    // This holds in the failing rows too: the simulated controller does let go, and only its
    // status bit lags. The -1 therefore says that the release was not confirmed, not that the
    // controller is still frozen.
    QVERIFY(!s->frozen());
}

void TestConnection::unplugWhileConnected()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    // Sets a user mode other than 0, so the reset after the lost link can be seen.
    o->ch_mode(umNormal);
    s->unplug();
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    const qint64 sleeps = f.clock.sleeps;
    QCOMPARE(o->freezeController(), -1);
    QCOMPARE(emitted(spy), QList<bool> { false });
    QVERIFY(!o->isConnected());
    QCOMPARE(o->connected, 0);
    QCOMPARE(o->userMode, 0);
    QCOMPARE(o->workingMode, 0);
    QCOMPARE(o->serialText, QStringLiteral("S/N ----"));
    QCOMPARE(o->firmwareText, QStringLiteral("F/W ----"));
    QCOMPARE(f.bus.openHandles(), 0);
    QCOMPARE(f.clock.sleeps - sleeps, 0); // a lost link is not polled again
    // Plugged in again, the next connect finds it.
    s->replug();
    o->setConnection(true);
    QVERIFY(o->isConnected());
}

// kind: 0 clears after 1.5 s, 1 never clears, 2 never readable again,
// 3 clears only after 9 s (pass 88), 4 clears after 9.2 s (too late).
void TestConnection::restart_data()
{
    // Kind 0 sets no times and runs with the simulator's own defaults.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("result");
    QTest::newRow("comes back") << 0 << 0;
    QTest::newRow("restart bit never clears") << 1 << -1;
    QTest::newRow("status never read") << 2 << -1;
    QTest::newRow("just in time") << 3 << 0;
    QTest::newRow("too late") << 4 << -1;
}

void TestConnection::restart()
{
    QFETCH(int, kind);
    QFETCH(int, result);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    if (kind == 1)
        s->setRestartTimes(300, -1);
    if (kind == 2)
        s->setRestartTimes(1000000, 1000000);
    if (kind == 3)
        s->setRestartTimes(300, 9000);
    // 9200 ms is later than the 9100 ms the whole wait lasts, so the cleared bit is never seen;
    // 9000 ms still falls inside it.
    if (kind == 4)
        s->setRestartTimes(300, 9200);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    // Freezing first lets the success case show that the restart also releases the controller.
    QCOMPARE(o->freezeController(), 0);
    QSignalSpy spy(o, &zr733_controller_class::setConnectionStatus);
    // Measures the wait on the virtual clock. One pause and 90 passes of 100 ms each make 91 * 100
    // = 9100 ms, which is checked for the failing kinds; a change to the number of passes or their
    // length has to change that figure and the times set above.
    const qint64 t0 = f.clock.nowMs();
    QCOMPARE(o->restartController(), result);
    // A failed restart leaves the last reopen to the panel, which closes it.
    QCOMPARE(o->connected, result == 0 ? 1 : 0);
    const QList<bool> got = emitted(spy);
    // The link is closed before the wait begins, so listeners hear false first even when the
    // restart succeeds. What may come in between is left open, and only the first and last
    // announcements are fixed.
    QCOMPARE(got.first(), false);
    QCOMPARE(got.last(), result == 0);
    if (result == 0) {
        QCOMPARE(o->workingMode, int(wmNormal));
        QVERIFY(!s->frozen());
        QVERIFY(s->count(reqUnfreeze) >= 2); // asked on every pass while restarting
    } else {
        // 1 pause between close and open, then 90 passes.
        QCOMPARE(f.clock.nowMs() - t0, qint64(9100));
    }
}

void TestConnection::restartBesideAnotherController()
{
    // While the restarted controller is away the first reopen sees only the
    // other one and offers it; cancelling still lets the restart finish.
    LinkFixture f;
    f.add(serials::a);
    f.add(serials::b);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    QCOMPARE(o->device->serialNumber(), serials::a);
    QCOMPARE(o->restartController(), 0);
    // Only one dialog is allowed over the whole restart. The later passes must go on looking
    // without asking the user each time.
    QCOMPARE(f.prompts.count("exec"), 1);
    QCOMPARE(f.prompts.titles(), QStringList { "Device not connected!" });
    QVERIFY(o->isConnected());
    QCOMPARE(o->device->serialNumber(), serials::a);
    QCOMPARE(o->workingMode, int(wmNormal));
}

void TestConnection::panelState_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("state");
    QTest::addColumn<bool>("connectedAfter");
    QTest::newRow("running") << -1 << 0 << true << true;
    QTest::newRow("byte 0") << 0 << 0 << false << true;
    // A set high bit alone counts as running, so the answer does not hang on bit 0.
    QTest::newRow("byte 0x80") << 0x80 << 0 << true << true;
    QTest::newRow("9 refusals, then an answer") << -1 << 9 << true << true;
    // The false in this row stands for a lost link, while byte 0 gives the same false with the
    // link intact. Callers that need to tell them apart must look at isConnected().
    QTest::newRow("10 refusals drop the link") << -1 << 10 << false << false;
}

void TestConnection::panelState()
{
    QFETCH(int, byte);
    QFETCH(int, refusals);
    QFETCH(bool, state);
    QFETCH(bool, connectedAfter);
    LinkFixture f;
    SimController* s = f.add(serials::a);
    s->setPanelByte(byte);
    zr733_controller_class* o = f.object();
    o->setConnection(true);
    // The refusals are set after the connect, so they meet the read below.
    s->faults().refuse(reqPanelState, refusals);
    QCOMPARE(o->readPanelState(), state);
    QCOMPARE(o->isConnected(), connectedAfter);
    // The total matches this one read, which also shows that connecting asks for no panel state by
    // itself.
    QCOMPARE(s->count(reqPanelState), qMin(refusals + 1, 10));
}

void TestConnection::panelStateDuringEmission()
{
    // The panel asks for its colour while the connect is being announced;
    // when that read drops the link, the drop arrives inside the true.
    LinkFixture f;
    SimController* s = f.add(serials::a);
    zr733_controller_class* o = f.object();
    QList<bool> seen;
    // Sender and receiver live in the same thread, so the lambda runs inside the emission, before
    // setConnection has returned.
    QObject::connect(o, &zr733_controller_class::setConnectionStatus, o, [&](bool on) {
        seen << on;
        // Reading only on true keeps the nested false from starting another read on a link that
        // has just been dropped.
        if (on)
            o->readPanelState();
    });
    s->faults().refuse(reqPanelState, 10);
    o->setConnection(true);
    // The outer true is stored before the read begins, so the nested false lands after it. A
    // listener that acts before noting the value would see the two the other way round.
    QCOMPARE(seen, (QList<bool> { true, false }));
    QVERIFY(!o->isConnected());
    // Once the listeners return, the outer setConnection must not mark the object as connected
    // again, or it would cover up the drop that happened inside the emission.
    QCOMPARE(o->connected, 0);
}

// The application object made here must support widgets, because the dialog tests build real ones.
QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
