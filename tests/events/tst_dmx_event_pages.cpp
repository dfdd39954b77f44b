// The DMX input and output events pages: the blocked input channels, the
// output page following the events-generation range (moved, shrunk under its
// current row, switched off, hostile), and the input page after a file read.

#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/event_row_colours.h"
#include "events_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QString rowText(const aevents_page_frame& page, int row) { return page.eventList->item(row, 0)->text(); }
QBrush rowBrush(const aevents_page_frame& page, int row) { return page.eventList->item(row, 0)->background(); }

void setControlChannel(u16 c) { put16(zr733_controller->confData, img::asControlChannel, c); }
// Clears the mask bit of each channel listed (0-based): they set phases.
void setPhaseChannels(const QList<int>& channels)
{
    for (int w = 0; w < 16; ++w)
        put32(zr733_controller->confData, img::dmxInMask + 4u * u32(w), 0xFFFFFFFFu);
    for (int c : channels) {
        const u32 off = img::dmxInMask + 4u * u32(c / 32);
        put32(zr733_controller->confData, off, get32(zr733_controller->confData, off) & ~(1u << (c % 32)));
    }
}

void setRange(aevents_dmxout_widget& page, int from, int to)
{
    page.setChannels(from, to);
    page.refreshPage();
}

// Events of all rows of the output page.
QList<int> listedEvents(const aevents_dmxout_widget& page)
{
    QList<int> out;
    for (int r = 0; r < page.eventList->rowCount(); ++r) {
        const QString t = rowText(page, r);
        const int channel = t.section(QLatin1Char(' '), 2, 2).toInt();
        out << evDmxOut + 2 * (channel - 1) + (t.contains(QStringLiteral("(Off)")) ? 1 : 0);
    }
    return out;
}
} // namespace

class TestDmxEventPages : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = new EventsFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void inputPageLayout();
    void blockedRows_data();
    void blockedRows();
    void blockedRowDisablesThePane();
    void inputPageAfterAFileRead();
    void outputRange_data();
    void outputRange();
    void outputSelection();
    void rangeMovedUnderTheCurrentRow();
    void rangeShrunkBelowTheCurrentRow();
    void generationSwitchedOffAndOn();

private:
    EventsFixture* f = nullptr;
};

void TestDmxEventPages::inputPageLayout()
{
    put16(f->object->confData, img::dmxInLimit, 24); // the page lists every channel whatever the limit
    f->object->eventDesc[3] = QStringLiteral("Door");
    aevents_dmx_widget page(nullptr);
    QCOMPARE(page.eventList->rowCount(), 1024);
    QCOMPARE(page.eventList->horizontalHeaderItem(0)->text(), QStringLiteral("DMX Channel"));
    QCOMPARE(page.actionPane->paneKind, 1);
    QCOMPARE(page.currentEvent, 0);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Dmx Ch. 1 (On)"));
    QCOMPARE(rowText(page, 0), QStringLiteral("Dmx Ch. 1 (On) - no description"));
    QCOMPARE(rowText(page, 3), QStringLiteral("Dmx Ch. 2 (Off) - Door"));
    QCOMPARE(rowText(page, 1023), QStringLiteral("Dmx Ch. 512 (Off) - no description"));
    QVERIFY(page.descEdit->text().isEmpty());

    page.eventList->setCurrentCell(3, 0);
    QCOMPARE(page.currentEvent, 3);
    QCOMPARE(page.actionPane->currentEvent, 3);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Dmx Ch. 2 (Off)"));
    QCOMPARE(page.descEdit->text(), QStringLiteral("Door"));
}

void TestDmxEventPages::blockedRows_data()
{
    QTest::addColumn<int>("control"); // control channel word, 0-based
    QTest::addColumn<QList<int>>("phases"); // channels whose mask bit is clear
    QTest::addColumn<QList<int>>("blocked"); // every blocked row
    QTest::newRow("nothing set") << 0xFFFF << QList<int>() << QList<int>();
    QTest::newRow("control channel 4") << 4 << QList<int>() << QList<int>({ 8, 9 });
    QTest::newRow("channel 0 sets phases") << 0xFFFF << QList<int>({ 0 }) << QList<int>({ 1 });
    QTest::newRow("both, last word") << 511 << QList<int>({ 33, 480 }) << QList<int>({ 67, 961, 1022, 1023 });
    QTest::newRow("word past the channels") << 512 << QList<int>() << QList<int>();
}

// Blocked rows are beige even with actions; the others follow their actions.
void TestDmxEventPages::blockedRows()
{
    QFETCH(int, control);
    QFETCH(QList<int>, phases);
    QFETCH(QList<int>, blocked);
    setControlChannel(u16(control));
    setPhaseChannels(phases);
    for (int e : { 1, 8, 9, 67, 1022 })
        f->add(e, 0, 0, 1);
    aevents_dmx_widget page(nullptr);
    QList<int> beige;
    for (int r = 0; r < 1024; ++r) {
        QCOMPARE(page.rowBlocked(r), rowBrush(page, r) == unusableBrush());
        if (page.rowBlocked(r))
            beige << r;
        else
            QCOMPARE(rowBrush(page, r), f->actions().count(r) > 0 ? inUseBrush() : plainBrush());
    }
    QCOMPARE(beige, blocked);
}

// The pane follows the blocking of the row chosen; its description stays editable.
void TestDmxEventPages::blockedRowDisablesThePane()
{
    setControlChannel(4);
    aevents_dmx_widget page(nullptr);
    QVERIFY(page.actionPane->isEnabled());
    page.eventList->setCurrentCell(9, 0);
    QVERIFY(!page.actionPane->isEnabled());
    page.descEdit->selectAll();
    QTest::keyClicks(page.descEdit, QStringLiteral(" Spare "));
    QTest::keyClick(page.descEdit, Qt::Key_Return);
    QCOMPARE(f->object->eventDesc[9], QStringLiteral("Spare"));
    QCOMPARE(rowText(page, 9), QStringLiteral("Dmx Ch. 5 (Off) - Spare"));
    page.eventList->setCurrentCell(10, 0);
    QVERIFY(page.actionPane->isEnabled());

    // A refresh recolours the rows but leaves the pane as the selection set it.
    setControlChannel(5);
    page.refreshPage();
    QCOMPARE(rowBrush(page, 10), unusableBrush());
    QCOMPARE(rowBrush(page, 9), plainBrush());
    QVERIFY(page.actionPane->isEnabled());
}

// After a read the page keeps its row and shows the file's actions, texts
// and blocked channels, with the pane following the new blocking.
void TestDmxEventPages::inputPageAfterAFileRead()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("dmx.cfg733"));
    f->add(6, 1, 0, 8);
    f->add(6, 1, 0, 9);
    f->object->eventDesc[6] = QStringLiteral("Fader up");
    setControlChannel(3);
    QVERIFY(f->object->write_confDataToFile(file, false));
    f->object->ClearConfig(0xFFFFF);

    aevents_dmx_widget page(nullptr);
    page.eventList->setCurrentCell(6, 0);
    QVERIFY(page.actionPane->isEnabled());
    QCOMPARE(page.actionPane->table->rowCount(), 0);

    QCOMPARE(f->object->read_confDataFromFile(file), ConfigReadResult::Loaded);
    QCOMPARE(page.eventList->currentRow(), 6);
    QCOMPARE(page.currentEvent, 6);
    QCOMPARE(page.actionPane->table->rowCount(), 2);
    QVERIFY(!page.actionPane->isEnabled());
    QCOMPARE(rowBrush(page, 6), unusableBrush());
    QCOMPARE(rowBrush(page, 7), unusableBrush());
    QCOMPARE(rowText(page, 6), QStringLiteral("Dmx Ch. 4 (On) - Fader up"));
    QCOMPARE(page.descEdit->text(), QStringLiteral("Fader up"));
}

void TestDmxEventPages::outputRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("firstEvent");
    QTest::newRow("5..7") << 5 << 7 << 6 << 3080;
    QTest::newRow("generation on, no range") << 512 << 512 << 2 << 4094;
    QTest::newRow("whole range") << 1 << 512 << 1024 << 3072;
    QTest::newRow("reversed keeps one row") << 200 << 100 << 1 << 3470;
    QTest::newRow("to past the last channel") << 500 << 0xFFFF << 26 << 4070;
    QTest::newRow("hostile, both unset") << 65536 << 65536 << 2 << 4094;
    QTest::newRow("hostile, from 0") << 0 << 3 << 6 << 3072;
    QTest::newRow("generation off") << 513 << 512 << 2 << 4094;
}

// Whatever the range, the page lists channels 1..512 only: no event outside
// 3072..4095, at most 1024 rows, at least one.
void TestDmxEventPages::outputRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, rows);
    QFETCH(int, firstEvent);
    f->add(3081, 0, 0, 0);
    aevents_dmxout_widget page(nullptr);
    setRange(page, from, to);
    QCOMPARE(page.eventList->rowCount(), rows);
    const QList<int> events = listedEvents(page);
    QCOMPARE(events.first(), firstEvent);
    for (int r = 0; r < rows; ++r) {
        QCOMPARE(events[r], firstEvent + r);
        QVERIFY(events[r] >= evDmxOut && events[r] < evDelay);
        QCOMPARE(rowBrush(page, r), f->actions().count(events[r]) > 0 ? inUseBrush() : plainBrush());
    }
    QCOMPARE(page.fromChannel, from); // kept as given: bounded only where listed
    QCOMPARE(page.currentEvent, firstEvent + page.eventList->currentRow());
}

void TestDmxEventPages::outputSelection()
{
    aevents_dmxout_widget page(nullptr);
    QCOMPARE(page.eventList->horizontalHeaderItem(0)->text(), QStringLiteral("DMX Channel"));
    QCOMPARE(page.actionPane->paneKind, 6);
    // Generation switched off gives no range: channel 512 is listed alone.
    QCOMPARE(page.fromChannel, 513);
    QCOMPARE(page.toChannel, 512);
    QCOMPARE(page.eventList->rowCount(), 2);
    QCOMPARE(page.currentEvent, 4094);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Dmx Ch. 512 (On)"));

    setRange(page, 5, 7);
    QCOMPARE(rowText(page, 0), QStringLiteral("Dmx Ch. 5 (On) - no description"));
    QCOMPARE(rowText(page, 5), QStringLiteral("Dmx Ch. 7 (Off) - no description"));
    f->add(3083, 1, 0, 3);
    page.eventList->setCurrentCell(3, 0);
    QCOMPARE(page.currentEvent, 3083);
    QCOMPARE(page.actionPane->currentEvent, 3083);
    QCOMPARE(page.actionPane->table->rowCount(), 1);
    QVERIFY(page.actionPane->isEnabled());
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Dmx Ch. 6 (Off)"));
    QCOMPARE(rowBrush(page, 3), inUseBrush());
}

// A range moved under an unchanged row: pane, title and a typed description
// follow the channel the row now shows.
void TestDmxEventPages::rangeMovedUnderTheCurrentRow()
{
    aevents_dmxout_widget page(nullptr);
    setRange(page, 5, 7);
    page.eventList->setCurrentCell(1, 0);
    QCOMPARE(page.currentEvent, 3081);
    setRange(page, 10, 12);
    QCOMPARE(page.eventList->currentRow(), 1);
    QCOMPARE(page.currentEvent, 3091);
    QCOMPARE(page.actionPane->currentEvent, 3091);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Dmx Ch. 10 (Off)"));
    page.descEdit->selectAll();
    QTest::keyClicks(page.descEdit, QStringLiteral("Smoke"));
    QTest::keyClick(page.descEdit, Qt::Key_Return);
    QCOMPARE(f->object->eventDesc[3091], QStringLiteral("Smoke"));
    QVERIFY(f->object->eventDesc[3081].isEmpty());
    QCOMPARE(rowText(page, 1), QStringLiteral("Dmx Ch. 10 (Off) - Smoke"));
}

// The list shrinks below its current row: the last row remaining is current
// and its event chosen, the list built once for the new range.
void TestDmxEventPages::rangeShrunkBelowTheCurrentRow()
{
    aevents_dmxout_widget page(nullptr);
    setRange(page, 1, 100);
    page.eventList->setCurrentCell(150, 0);
    QCOMPARE(page.currentEvent, 3072 + 150);
    f->add(3072 + 19, 0, 0, 7);
    setRange(page, 1, 10);
    QCOMPARE(page.eventList->rowCount(), 20);
    QCOMPARE(page.eventList->currentRow(), 19);
    QCOMPARE(page.currentEvent, 3072 + 19);
    QCOMPARE(page.actionPane->currentEvent, 3072 + 19);
    QCOMPARE(page.actionPane->table->rowCount(), 1);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Dmx Ch. 10 (Off)"));
    QCOMPARE(rowText(page, 19), QStringLiteral("Dmx Ch. 10 (Off) - no description"));

    // Down to the single row of a reversed range.
    setRange(page, 30, 20);
    QCOMPARE(page.eventList->rowCount(), 1);
    QCOMPARE(page.eventList->currentRow(), 0);
    QCOMPARE(page.currentEvent, 3072 + 58);
}

// Generation off gives the empty range 513..512, which the page is never
// asked to show; switched on again it lists the range it is given.
void TestDmxEventPages::generationSwitchedOffAndOn()
{
    aevents_dmxout_widget page(nullptr);
    setRange(page, 20, 22);
    page.eventList->setCurrentCell(4, 0);
    page.setChannels(513, 512);
    QCOMPARE(page.eventList->rowCount(), 6); // no refresh while off
    QCOMPARE(page.fromChannel, 513);
    setRange(page, 512, 512);
    QCOMPARE(page.eventList->rowCount(), 2);
    QCOMPARE(page.eventList->currentRow(), 1);
    QCOMPARE(page.currentEvent, 4095);
}

QTEST_MAIN(TestDmxEventPages)
#include "tst_dmx_event_pages.moc"
