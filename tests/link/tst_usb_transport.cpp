// The USB transport over a fake bus of simulated controllers: the bus walk
// and its serial rule, the length checks of control transfers, bulk
// results, the serial re-read and the handle's life.

#include "link/protocol/controller_protocol.h"
#include "link/transport/zr733_usb_ids.h"
#include "link_fixture.h"

#include <QtTest>
#include <cerrno>

class TestUsbTransport : public QObject
{
    Q_OBJECT
private slots:
    void busWalk_data();
    void busWalk();
    void configurationRefusedSkipsDevice();
    void controlWriteChecks();
    void controlReadChecks();
    void shortDeviceTypeAnswer();
    void bulkResults();
    void readSerial();
    void readSerialFailureKeepsSerial();
    void closeAndDestroy();
    void udevRuleNamesTheControllersIds();
};

// Devices are written "SERIAL", "type900:SERIAL" (another device type),
// "ids:SERIAL" (another product id) or "bus1:SERIAL" (on the second bus).
void TestUsbTransport::busWalk_data()
{
    using namespace serials;
    QTest::addColumn<QStringList>("devices");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("serialAfter");
    QTest::addColumn<QStringList>("others");

    QTest::newRow("two, none wanted: first taken, second not listed")
        << QStringList { a, b } << QString() << 733 << a << QStringList {};
    QTest::newRow("wanted is the second") << QStringList { a, b } << b << 733 << b << QStringList { a };
    QTest::newRow("wanted gone, another attached") << QStringList { b } << a << -1 << a << QStringList { b };
    QTest::newRow("factory-default controller taken whatever is wanted")
        << QStringList { factory } << a << 733 << factory << QStringList {};
    QTest::newRow("wanted factory default adopts the serial found")
        << QStringList { b } << factory << 733 << b << QStringList {};
    QTest::newRow("other device type skipped and not listed")
        << QStringList { "type900:" + c, a } << QString() << 733 << a << QStringList {};
    QTest::newRow("other device type not listed when nothing fits")
        << QStringList { "type900:" + c, b } << a << -1 << a << QStringList { b };
    QTest::newRow("other ids skipped") << QStringList { "ids:" + c, a } << QString() << 733 << a << QStringList {};
    QTest::newRow("bus order before attach order")
        << QStringList { "bus1:" + a, b } << QString() << 733 << b << QStringList {};
    QTest::newRow("two controllers and one of another type, wanted the last")
        << QStringList { a, "type900:" + c, b } << b << 733 << b << QStringList { a };
    QTest::newRow("empty bus") << QStringList {} << QString() << -1 << QString() << QStringList {};
}

void TestUsbTransport::busWalk()
{
    QFETCH(QStringList, devices);
    QFETCH(QString, wanted);
    QFETCH(int, result);
    QFETCH(QString, serialAfter);
    QFETCH(QStringList, others);

    LinkFixture f;
    for (const QString& d : devices) {
        QString serial = d.section(':', -1);
        int busNumber = d.startsWith(QLatin1String("bus1:")) ? 1 : 0;
        SimController* s = f.add(serial, busNumber);
        if (d.startsWith(QLatin1String("type900:")))
            s->setDeviceType(900);
        if (d.startsWith(QLatin1String("ids:")))
            s->setUsbIds(zr733VendorId, 0x0734);
    }
    f.object()->otherSerials = QStringList { QStringLiteral("stale") };
    f.transport()->setWantedSerial(wanted);

    QCOMPARE(f.transport()->connect(), result);
    QCOMPARE(f.transport()->isOpen(), result == 733);
    QCOMPARE(f.transport()->serialNumber(), serialAfter);
    QCOMPARE(f.object()->otherSerials, others);
    // Every refused candidate was closed again.
    QCOMPARE(f.bus.openHandles(), result == 733 ? 1 : 0);
}

void TestUsbTransport::configurationRefusedSkipsDevice()
{
    LinkFixture f;
    SimController* first = f.add(serials::a);
    f.add(serials::b);
    first->faults().refuseConfiguration(1);
    QCOMPARE(f.transport()->connect(), 733);
    QCOMPARE(f.transport()->serialNumber(), serials::b);
    QCOMPARE(f.bus.openHandles(), 1);
    // The refused one was closed without claiming.
    QCOMPARE(f.bus.calls.mid(f.bus.calls.indexOf("open"), 3), (QStringList { "open", "setConfiguration", "close" }));
}

void TestUsbTransport::controlWriteChecks()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QCOMPARE(f.transport()->controlWrite(reqFreeze, 0, 0, nullptr, 0), -1); // not open
    QVERIFY(f.open());
    s->requests.clear();

    QByteArray taken;
    s->onOut(reqSetClock, [&](const SimRequest& r) {
        taken = r.data;
        return 0;
    });
    const QByteArray data(65, 'x');
    QCOMPARE(f.transport()->controlWrite(reqSetClock, 0, 0, data.constData(), 65), -1);
    QVERIFY(s->requests.isEmpty());
    QCOMPARE(f.transport()->controlWrite(reqSetClock, 0, 0, data.constData(), 64), 64);
    QCOMPARE(taken, data.left(64));

    // A null pointer or a zero length sends the request without data.
    QCOMPARE(f.transport()->controlWrite(reqSetClock, 0, 0, nullptr, 12), 0);
    QCOMPARE(s->requests.last().data.size(), 0);
    QCOMPARE(f.transport()->controlWrite(reqSetClock, 0, 0, data.constData(), 0), 0);
    QCOMPARE(s->requests.last().data.size(), 0);

    // Request, value and index are cut to their wire widths.
    QCOMPARE(f.transport()->controlWrite(0x100 | reqSetMode, 0x10300, 0x20000, nullptr, 0), 0);
    QCOMPARE(s->requests.last().code, int(reqSetMode));
    QCOMPARE(s->requests.last().value, 0x0300);
    QCOMPARE(s->requests.last().index, 0);
    QCOMPARE(s->mode(), 3);

    // A refusal is -1.
    QCOMPARE(f.transport()->controlWrite(12, 0, 0, nullptr, 0), -1);
}

void TestUsbTransport::controlReadChecks()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    s->requests.clear();
    char buf[65] = {};
    QCOMPARE(f.transport()->controlRead(reqStatus, 0, 0, buf, 0), -1);
    QCOMPARE(f.transport()->controlRead(reqStatus, 0, 0, buf, 65), -1);
    QCOMPARE(f.transport()->controlRead(reqStatus, 0, 0, nullptr, 8), -1);
    QVERIFY(s->requests.isEmpty());
    QCOMPARE(f.transport()->controlRead(reqStatus, 0, 0, buf, 64), 8);
    QCOMPARE(f.transport()->controlRead(reqFirmwareVersion, 0, 0, buf, 4), 4);
    QCOMPARE(int(buf[0]), 3);
    s->faults().refuse(reqFirmwareVersion);
    QCOMPARE(f.transport()->controlRead(reqFirmwareVersion, 0, 0, buf, 4), -1);
}

void TestUsbTransport::shortDeviceTypeAnswer()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    QCOMPARE(f.transport()->readDeviceType(), 733);
    s->faults().shortAnswer(reqDeviceType, 1);
    QCOMPARE(f.transport()->readDeviceType(), -1);
    // At the open a short answer means the device is not taken.
    s->faults().shortAnswer(reqDeviceType, 1);
    QCOMPARE(f.transport()->connect(), -1);
    QVERIFY(!f.transport()->isOpen());
}

void TestUsbTransport::bulkResults()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    char buf[16] = {};
    QCOMPARE(f.transport()->bulkWrite(buf, 16), -1); // not open
    QVERIFY(f.open());
    QCOMPARE(f.transport()->bulkWrite(nullptr, 16), -1);
    QCOMPARE(f.transport()->bulkWrite(buf, 0), -1);
    QCOMPARE(f.transport()->bulkRead(buf, -1), -1);
    // Libusb's own results come back unchanged, negative ones included.
    QCOMPARE(f.transport()->bulkRead(buf, 16), -ETIMEDOUT);
    QCOMPARE(f.transport()->bulkWrite(buf, 16), -ETIMEDOUT);
    int got = 0;
    s->expectBulkOut([&](const QByteArray& p) {
        got = int(p.size());
        return got;
    });
    const QByteArray big(65548, 'b');
    QCOMPARE(f.transport()->bulkWrite(big.constData(), int(big.size())), 65548);
    QCOMPARE(got, 65548); // one transfer, never split
    s->queueBulkIn(QByteArray(12, 'r'));
    QCOMPARE(f.transport()->bulkRead(buf, 16), 12);
    QCOMPARE(buf[11], 'r');
}

void TestUsbTransport::readSerial()
{
    LinkFixture f;
    SimController* s = f.add(serials::a);
    QVERIFY(f.open());
    f.bus.calls.clear();
    s->setSerial(serials::b);
    QCOMPARE(f.transport()->readSerial(), 0);
    QCOMPARE(f.transport()->serialNumber(), serials::b);
    QCOMPARE(f.bus.calls, QStringList { "getDescriptor:42" });
    // A short descriptor gives only the characters it holds.
    s->setSerial(QStringLiteral("0733"));
    QCOMPARE(f.transport()->readSerial(), 0);
    QCOMPARE(f.transport()->serialNumber(), QStringLiteral("0733"));
}

void TestUsbTransport::readSerialFailureKeepsSerial()
{
    // Losing the wanted serial on a failed read would let the next open
    // take whichever controller comes first.
    LinkFixture f;
    SimController* s = f.add(serials::a);
    f.add(serials::b);
    f.transport()->setWantedSerial(serials::a);
    QVERIFY(f.open());
    s->unplug(500);
    QCOMPARE(f.transport()->readSerial(), -1);
    QCOMPARE(f.transport()->serialNumber(), serials::a);
    QCOMPARE(f.transport()->connect(), -1);
    QCOMPARE(f.object()->otherSerials, QStringList { serials::b });
    f.clock.advance(500);
    QCOMPARE(f.transport()->connect(), 733);
    QCOMPARE(f.transport()->serialNumber(), serials::a);
}

void TestUsbTransport::closeAndDestroy()
{
    LinkFixture f;
    f.add(serials::a);
    QVERIFY(f.open());
    f.bus.calls.clear();
    f.transport()->disconnect();
    QCOMPARE(f.bus.calls, (QStringList { "release", "close" }));
    QVERIFY(!f.transport()->isOpen());
    f.transport()->disconnect(); // closed: nothing happens
    QCOMPARE(f.bus.calls.size(), 2);

    // A second open first closes the handle it holds.
    QVERIFY(f.open());
    QVERIFY(f.open());
    QCOMPARE(f.bus.openHandles(), 1);

    // Destroying an open transport closes it without releasing.
    f.bus.calls.clear();
    f.release();
    QCOMPARE(f.bus.calls, QStringList { "close" });
    QCOMPARE(f.bus.openHandles(), 0);
}

// The rule that lets a user who is not root open the controller names the
// very ids the transport looks for, and hands the device to the user.
void TestUsbTransport::udevRuleNamesTheControllersIds()
{
    QFile rule(qEnvironmentVariable("ZR_SOURCE_DIR") + QStringLiteral("/scripts/70-zr733.rules"));
    QVERIFY2(rule.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(rule.fileName()));
    const QString text = QString::fromUtf8(rule.readAll());
    const auto hex = [](quint16 id) { return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')); };
    QStringList rules;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(QLatin1Char('#')))
            rules << line;
    QCOMPARE(rules.size(), 1);
    QVERIFY(rules[0].contains(QStringLiteral("ATTR{idVendor}==\"%1\"").arg(hex(zr733VendorId))));
    QVERIFY(rules[0].contains(QStringLiteral("ATTR{idProduct}==\"%1\"").arg(hex(zr733ProductId))));
    QVERIFY(rules[0].contains(QStringLiteral("TAG+=\"uaccess\"")));
}

QTEST_MAIN(TestUsbTransport)
#include "tst_usb_transport.moc"
