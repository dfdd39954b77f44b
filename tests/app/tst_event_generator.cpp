// The events generator: the event number a choice stands for, the modes and
// ranges of each kind, and what reaches a simulated controller, with its
// refusals and without a connection.

#include "app/event_number.h"
#include "app/gui_class.h"
#include "link/protocol/controller_protocol.h"
#include "tests/app/main_window_test.h"
#include "visual/project/v_project.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

namespace {
// Kind (combo index), 1-based number, mode index, the event it stands for.
void eventTable()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("event");
    QTest::newRow("Input 24 Off") << 0 << 24 << 1 << 4975;
    QTest::newRow("Input 1 On") << 0 << 1 << 0 << 4928;
    QTest::newRow("R. C. Key 1 Repeat") << 7 << 1 << 1 << 4737;
    QTest::newRow("R. C. Key 64 Stop") << 7 << 64 << 2 << 4927;
    QTest::newRow("R. C. Key 2 Stop") << 7 << 2 << 2 << 4741;
    QTest::newRow("DMX In 512 Off") << 4 << 512 << 1 << 1023;
    QTest::newRow("DMX Out 1 On") << 5 << 1 << 0 << 3072;
    QTest::newRow("Timer 1 (Sunrise)") << 6 << 1 << 0 << 2048;
    QTest::newRow("Internal Event 1024") << 3 << 1024 << 0 << 2047;
    QTest::newRow("Delay 512") << 2 << 512 << 0 << 4607;
    QTest::newRow("Seq. start 128") << 1 << 128 << 0 << 4735;
}
} // namespace

class TestEventGenerator : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eventNumber_data() { eventTable(); }
    void eventNumber();
    void numberingCoversEveryEventOnce();
    void kinds_data();
    void kinds();
    void kindChangeClampsNumber();
    void generated_data() { eventTable(); }
    void generated();
    void wireIndex();
    void refusals_data();
    void refusals();
    void notConnected();

private:
    SimController* connect();
    void choose(int kind, int number, int mode);
};

void TestEventGenerator::init() { openBench(); }

void TestEventGenerator::cleanup() { closeBench(); }

SimController* TestEventGenerator::connect()
{
    SimController* s = link->add(serials::a);
    build();
    link->object()->setConnection(true);
    return s;
}

void TestEventGenerator::choose(int kind, int number, int mode)
{
    w->evTypeCombo->setCurrentIndex(kind);
    w->evNumberSpin->setValue(number);
    w->evModeCombo->setCurrentIndex(mode);
}

void TestEventGenerator::eventNumber()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, mode);
    QFETCH(int, event);
    const event_kind& k = eventKinds[kind];
    QCOMPARE(int(generatedEvent(k.base, number, k.modes, mode)), event);
}

// Every kind, number and mode together name each of the 4976 events
// exactly once: no overlap between kinds, no gap.
void TestEventGenerator::numberingCoversEveryEventOnce()
{
    QVector<int> hits(evCount, 0);
    for (const event_kind& k : eventKinds)
        for (int n = 1; n <= k.highest; ++n)
            for (int m = 0; m < k.modes; ++m) {
                const int e = generatedEvent(k.base, n, k.modes, m);
                QVERIFY2(e < evCount, k.text);
                ++hits[e];
            }
    QCOMPARE(hits.count(1), evCount);
    QCOMPARE(eventKindByBase(4736), &eventKinds[7]);
    QCOMPARE(eventKindByBase(4), nullptr);
}

void TestEventGenerator::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("modes");
    QTest::addColumn<int>("highest");
    const QStringList none { "N/A" }, onOff { "On", "Off" }, key { "Start", "Repeat", "Stop" };
    QTest::newRow("Input") << 0 << onOff << 24;
    QTest::newRow("Seq. start") << 1 << none << 128;
    QTest::newRow("Delay") << 2 << none << 512;
    QTest::newRow("Internal Event") << 3 << none << 1024;
    QTest::newRow("DMX In") << 4 << onOff << 512;
    QTest::newRow("DMX Out") << 5 << onOff << 512;
    QTest::newRow("Timer") << 6 << none << 1024;
    QTest::newRow("R. C. Key") << 7 << key << 64;
}

// Reached from another kind, so that the change slot runs for each.
void TestEventGenerator::kinds()
{
    QFETCH(int, kind);
    QFETCH(QStringList, modes);
    QFETCH(int, highest);
    w = new gui_class(link->object(), nullptr);
    w->evTypeCombo->setCurrentIndex(kind == 7 ? 6 : 7);
    w->evModeCombo->setCurrentIndex(w->evModeCombo->count() - 1);
    w->evTypeCombo->setCurrentIndex(kind);
    QStringList shown;
    for (int i = 0; i < w->evModeCombo->count(); ++i) {
        shown << w->evModeCombo->itemText(i);
        QCOMPARE(w->evModeCombo->itemData(i).toInt(), int(modes.size()));
    }
    QCOMPARE(shown, modes);
    QCOMPARE(w->evModeCombo->currentIndex(), 0);
    QCOMPARE(w->evModeCombo->isEnabled(), modes.size() > 1);
    QCOMPARE(w->evNumberSpin->minimum(), 1);
    QCOMPARE(w->evNumberSpin->maximum(), highest);
}

void TestEventGenerator::kindChangeClampsNumber()
{
    w = new gui_class(link->object(), nullptr);
    w->evTypeCombo->setCurrentIndex(3); // Internal Event
    w->evNumberSpin->setValue(1000);
    QCOMPARE(w->evNumberSpin->value(), 1000);
    w->evTypeCombo->setCurrentIndex(0); // Input
    QCOMPARE(w->evNumberSpin->value(), 24);
    QCOMPARE(w->evModeCombo->currentText(), QStringLiteral("On"));
}

// Chosen with the controls, raised on the controller, and nothing said.
void TestEventGenerator::generated()
{
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(int, mode);
    QFETCH(int, event);
    SimController* s = connect();
    QVERIFY(link->object()->isConnected());
    link->prompts.clear();
    const QByteArray image(reinterpret_cast<const char*>(link->object()->confData), int(img::imageSize));
    choose(kind, number, mode);
    w->generateButton->click();
    QCOMPARE(s->events, QList<int> { event });
    QCOMPARE(s->count(reqGenerateEvent), 1);
    QVERIFY(link->prompts.shown.isEmpty());
    // Said on the status bar, without a box in the way of the next try.
    QVERIFY(w->statusBar()->currentMessage().startsWith(
        QStringLiteral("Event generated: %1 %2").arg(w->evTypeCombo->currentText()).arg(number)));
    // Trying an event changes nothing in the configuration.
    QVERIFY(QByteArray(reinterpret_cast<const char*>(link->object()->confData), int(img::imageSize)) == image);
}

// The index field carries the number high byte first: 0x13 then 0x40 for
// 4928 as the bytes go out (the field itself is little-endian), value 0.
void TestEventGenerator::wireIndex()
{
    SimController* s = connect();
    w->generateButton->click();
    const SimRequest& r = s->requests.last();
    QCOMPARE(r.code, int(reqGenerateEvent));
    QCOMPARE(r.value, 0);
    QCOMPARE(r.index & 0xFF, 0x13);
    QCOMPARE(r.index >> 8, 0x40);
    QVERIFY(r.data.isEmpty());
}

void TestEventGenerator::refusals_data()
{
    QTest::addColumn<int>("refused");
    QTest::addColumn<int>("requests");
    QTest::addColumn<bool>("raised");
    QTest::newRow("once") << 1 << 2 << true;
    QTest::newRow("nine times, then accepted") << 9 << 10 << true;
    QTest::newRow("ten times") << 10 << 10 << false;
    QTest::newRow("for ever") << -1 << 10 << false;
}

// Ten attempts in all; only when every one failed is the user told, and
// the link stays as it was.
void TestEventGenerator::refusals()
{
    QFETCH(int, refused);
    QFETCH(int, requests);
    QFETCH(bool, raised);
    SimController* s = connect();
    link->prompts.clear();
    s->faults().refuse(reqGenerateEvent, refused);
    choose(7, 64, 2);
    w->generateButton->click();
    QCOMPARE(s->count(reqGenerateEvent), requests);
    QCOMPARE(s->events, raised ? QList<int> { 4927 } : QList<int> {});
    if (raised) {
        QVERIFY(link->prompts.shown.isEmpty());
    } else {
        QCOMPARE(link->prompts.shown.size(), 1);
        QCOMPARE(link->prompts.shown.last().kind, QStringLiteral("warning"));
        QCOMPARE(link->prompts.shown.last().title, QStringLiteral("USB Interface"));
        QCOMPARE(link->prompts.shown.last().text, QStringLiteral("Control error!"));
    }
    QVERIFY(link->object()->isConnected());
}

void TestEventGenerator::notConnected()
{
    SimController* s = link->add(serials::a);
    w = new gui_class(link->object(), nullptr);
    w->generateButton->click();
    QCOMPARE(link->prompts.shown.size(), 1);
    QCOMPARE(link->prompts.shown.last().kind, QStringLiteral("critical"));
    QCOMPARE(link->prompts.shown.last().title, QStringLiteral("Orvanta733"));
    QCOMPARE(link->prompts.shown.last().text, QStringLiteral("Not connected!"));
    QCOMPARE(s->count(reqGenerateEvent), 0);
    QVERIFY(s->events.isEmpty());
}

QTEST_MAIN(TestEventGenerator)
#include "tst_event_generator.moc"
