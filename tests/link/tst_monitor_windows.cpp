// The monitoring windows and their cells: tiles, levels, tooltips, the
// internal states texts (hostile blocks included), and closing a window.

#include "link/monitor/btn_lbl.h"
#include "link/monitor/dmx_value_class.h"
#include "link/monitor/in_key_class.h"
#include "link/monitor/internal_states_texts.h"
#include "link/protocol/controller_protocol.h"
#include "monitor_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextEdit>
#include <QtTest>

namespace {
using Texts = std::array<QString, internal_states_texts::RowCount>;
using Descr = std::array<bool, internal_states_texts::RowCount>;

// Packs words into the byte layout that the controller sends, two bytes each, so a block of 13
// words is 26 bytes long.
QByteArray blockOf(const QList<quint16>& words)
{
    QByteArray b(2 * int(words.size()), '\0');
    for (int i = 0; i < words.size(); ++i)
        put16(reinterpret_cast<u8*>(b.data()), u32(2 * i), words[i]);
    return b;
}

// Runs the text builder without a window or a link. By default no row asks for descriptions and
// there is no controller to look them up in; tests that switch them on must pass one.
Texts textsOf(const QByteArray& block, const Descr& d = {}, const zr733_controller_class* c = nullptr)
{
    return internal_states_texts::build(reinterpret_cast<const u8*>(block.constData()), int(block.size()), d, c);
}

// Column 1 holds the text panes and column 0 the names with their buttons. The row must be one of
// the window's five, since the cast result is used unchecked.
QString paneText(pokaz* w, int row) { return qobject_cast<QTextEdit*>(w->table->cellWidget(row, 1))->toPlainText(); }

} // namespace

// The first tests work on single cells and on the text builder alone; from inputsWindow on they
// open real windows through the box. There a click opens a window and fills it, and reload()
// stands for one cycle of the ticker, so no test has to wait for time to pass.
class TestMonitorWindows : public QObject
{
    Q_OBJECT
private slots:
    void palettes();
    void inputState_data();
    void inputState();
    void dmxTooltip_data();
    void dmxTooltip();
    void statesTexts_data();
    void statesTexts();
    void statesDescriptions();
    void hostileBlocks_data();
    void hostileBlocks();
    void inputsWindow();
    void dmxWindows();
    void statesWindow();
    void closingEndsInStopSlot_data();
    void closingEndsInStopSlot();
    void outputWindowAnnouncesClose();
    void failedSelectionLeavesNoWindow();
    void reopenedWindowSurvivesOldStop();
};

// The colour changes in steps of four levels: red and green are 192 + level / 4, blue is 255 -
// level / 4. Levels 4 to 7 therefore look alike and 8 starts the next step.
void TestMonitorWindows::palettes()
{
    MonitorFixture m;
    dmx_value_class cell(0, true, &m.box->valuePalettes, nullptr);
    // -1 is no level, so the first level is drawn even when it is 0; a start value of 0 would
    // leave the new cell blank.
    QCOMPARE(cell.shownValue, i16(-1));
    cell.showValue(0);
    QCOMPARE(cell.text(), QStringLiteral("0"));
    QCOMPARE(cell.palette().color(QPalette::Window), QColor(192, 192, 255));
    cell.showValue(255);
    // 255 / 4 = 63, which gives 192 + 63 = 255 for red and green and 255 - 63 = 192 for blue.
    QCOMPARE(cell.palette().color(QPalette::Window), QColor(255, 255, 192));
    QCOMPARE(cell.shownValue, i16(255));
    cell.showValue(4);
    const QColor four = cell.palette().color(QPalette::Window);
    cell.showValue(7);
    QCOMPARE(cell.palette().color(QPalette::Window), four);
    QCOMPARE(cell.text(), QStringLiteral("7"));
    cell.showValue(8);
    QVERIFY(cell.palette().color(QPalette::Window) != four);
    // The same level again draws nothing new.
    cell.setText(QStringLiteral("x"));
    cell.showValue(8);
    QCOMPARE(cell.text(), QStringLiteral("x"));
}

// The type decides how a bit reads: 1 (normally closed) inverts it, -1 (unused) ignores it, and
// any other type is taken as normally open, shown by 7.
void TestMonitorWindows::inputState_data()
{
    QTest::addColumn<int>("bit");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("shadow");
    QTest::newRow("normally closed, bit 0") << 0 << 1 << "5: On" << int(QPalette::AlternateBase) << int(QFrame::Sunken);
    QTest::newRow("normally closed, bit 1") << 1 << 1 << "5: Off" << int(QPalette::Window) << int(QFrame::Raised);
    QTest::newRow("normally open, bit 0") << 0 << 0 << "5: Off" << int(QPalette::Window) << int(QFrame::Raised);
    QTest::newRow("normally open, bit 1") << 1 << 0 << "5: On" << int(QPalette::AlternateBase) << int(QFrame::Sunken);
    QTest::newRow("other type as open") << 1 << 7 << "5: On" << int(QPalette::AlternateBase) << int(QFrame::Sunken);
    QTest::newRow("unused, bit 1") << 1 << -1 << "Undef." << int(QPalette::Base) << int(QFrame::Plain);
    QTest::newRow("unused, bit 0") << 0 << -1 << "Undef." << int(QPalette::Base) << int(QFrame::Plain);
}

// The cell is built with index 4 and shows number 5, since inputs are counted from 1 on screen.
// Before its first state it reads as off.
void TestMonitorWindows::inputState()
{
    QFETCH(int, bit);
    QFETCH(int, type);
    QFETCH(QString, text);
    QFETCH(int, role);
    QFETCH(int, shadow);
    inKey_class cell(4, nullptr);
    QCOMPARE(cell.text(), QStringLiteral("5: Off"));
    cell.setInputState(u8(bit), type);
    QCOMPARE(cell.text(), text);
    QCOMPARE(int(cell.backgroundRole()), role);
    QCOMPARE(int(cell.frameShadow()), shadow);
    // The grey belongs to the cell's palette in every state. A state just picks the role it is
    // painted with, so an unused input turns grey by switching to Base.
    QCOMPARE(cell.palette().color(QPalette::Base), QColor(200, 200, 200));
}

// A missing half leaves out its whole line, without an empty "On:" or "Off:", and the placeholder
// comes up when both are missing.
void TestMonitorWindows::dmxTooltip_data()
{
    QTest::addColumn<bool>("output");
    QTest::addColumn<QString>("on");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("text");
    QTest::newRow("both") << false << "up"
                          << "down"
                          << "On: up\nOff: down";
    QTest::newRow("only off") << false << ""
                              << "down"
                              << "Off: down";
    QTest::newRow("only on") << true << "up"
                             << ""
                             << "On: up";
    QTest::newRow("neither") << true << ""
                             << ""
                             << "no description...";
}

// The cell is not handed the controller, yet its text has to come from the descriptions set here.
// It gets no palettes either, as no level is drawn.
void TestMonitorWindows::dmxTooltip()
{
    QFETCH(bool, output);
    QFETCH(QString, on);
    QFETCH(QString, off);
    QFETCH(QString, text);
    LinkFixture f;
    zr733_controller_class* o = f.object();
    // Each channel owns two neighbouring entries, on and then off. Channel 37 has 74 and 75 as
    // input, and 3072 + 74 = 3146 and 3147 as output.
    const int e = (output ? 3072 : 0) + 2 * 37;
    o->eventDesc[size_t(e)] = on;
    o->eventDesc[size_t(e + 1)] = off;
    dmx_value_class cell(37, output, nullptr, nullptr);
    QCOMPARE(cell.descriptionText(), text);
}

// A block starts with count and offset for scenes, programs, masks and delays, then five state
// words. Offsets count words from word 13 on, where the numbers begin. Stored numbers start at 0
// and shown ones at 1. The trailing spaces in the expected texts are part of the format.
void TestMonitorWindows::statesTexts_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("texts");
    const QString none = QStringLiteral("none");
    QTest::newRow("empty") << blockOf(QList<quint16>(13, 0)) << QStringList { none, none, none, none, none };
    // scenes 4, 11 at offset 0; program 2 step 0 at 2; mask 6 at 4; delay 0 at 5.
    QTest::newRow("one of each") << blockOf({ 2, 0, 1, 2, 1, 4, 1, 5, 0x0001, 0x0100, 0, 0, 0, 4, 11, 2, 0, 6, 0 })
                                 << QStringList { "A1 C1 ", "Sc5 Sc12 ", "Pr3-1 ", "Msk7  ", "Dly1  " };
    // The lists come unsorted and must be put in order by number, not by text: scenes 99, 1, 10
    // give Sc2 Sc11 Sc100. Programs are pairs of number and step, so (11, 2) and (0, 0) give Pr1-1
    // Pr12-3.
    QTest::newRow("sorted by number") << blockOf(
        { 3, 0, 2, 3, 2, 7, 2, 9, 0, 0, 0x8000, 0, 0x0080, 99, 1, 10, 11, 2, 0, 0, 100, 9, 1,
            20 }) << QStringList { "E8 H8 ", "Sc2 Sc11 Sc100 ", "Pr1-1 Pr12-3 ", "Msk10  Msk101  ", "Dly2  Dly21  " };
    // The first state word has one group of four, A1 to A4, in its low bits. The other four words
    // hold two groups of eight each, low byte first: 0x0101 is B1 and C1, and 0x8080 is H8 and I8.
    QTest::newRow("every state letter") << blockOf({ 0, 0, 0, 0, 0, 0, 0, 0, 0x0008, 0x0101, 0x8001, 0x0180, 0x8080 })
                                        << QStringList { "A4 B1 C1 D1 E8 F8 G1 H8 I8 ", none, none, none, none };
}

void TestMonitorWindows::statesTexts()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, texts);
    const Texts t = textsOf(block);
    QCOMPARE(QStringList(t.begin(), t.end()), texts);
}

// With descriptions on, an entry takes a line of its own, ending in a line break. The flags follow
// the rows: states, scenes, programs, masks, delays; programs are left off here.
void TestMonitorWindows::statesDescriptions()
{
    LinkFixture f;
    zr733_controller_class* o = f.object();
    o->sceneDesc[4] = QStringLiteral("Morning");
    o->stateDesc[0] = QStringLiteral("door");
    // The first state word fills just 4 entries of the table, so the later words start 12 earlier
    // than 16 per word would put them: C1 is entry 12.
    o->stateDesc[12] = QStringLiteral("C1 state"); // word 9 bit 8: 16*1-12+8
    // Delays share the event table and start at entry 4096, so delay 0 is found there.
    o->eventDesc[4096] = QStringLiteral("first delay");
    // An empty description counts as none and must give the placeholder.
    o->maskDesc[6] = QStringLiteral("");
    const QByteArray block = blockOf({ 2, 0, 0, 0, 1, 2, 1, 3, 0x0001, 0x0100, 0, 0, 0, 4, 3071 + 100, 6, 0 });
    const Texts t = textsOf(block, { true, true, false, true, true }, o);
    QCOMPARE(t[0], QStringLiteral("A1 door\nC1 C1 state\n"));
    // A scene beyond the description table shows without one.
    QCOMPARE(t[1], QStringLiteral("Sc5 Morning\nSc3172 no description...\n"));
    QCOMPARE(t[3], QStringLiteral("Msk7  no description...\n"));
    QCOMPARE(t[4], QStringLiteral("Dly1  first delay\n"));
}

// Counts and offsets come from the controller and cannot be relied on. The builder has to stop at
// the block's end and still show the entries that lie inside it.
void TestMonitorWindows::hostileBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QStringList>("texts");
    const QString none = QStringLiteral("none");
    QTest::newRow("counts past the end") << blockOf({ 60000, 0, 30000, 1, 9, 1, 65535, 0, 0, 0, 0, 0, 0, 1, 2,
        3 }) << QStringList { none, "Sc2 Sc3 Sc4 ", "Pr3-4 ", "Msk3  Msk4  ", "Dly2  Dly3  Dly4  " };
    // Three numbers follow the header. Offset 3 points just past them, so masks show nothing,
    // while offset 2 still reaches the last number, 9, shown as Dly10.
    QTest::newRow("offsets past the end") << blockOf({ 1, 65535, 1, 40000, 1, 3, 1, 2, 0, 0, 0, 0, 0, 7, 8, 9 })
                                          << QStringList { none, none, none, none, "Dly10  " };
    // Two programs are announced but three words are there: (1, 1) is whole, and the 5 has no step
    // and is dropped.
    QTest::newRow("a program cut in half") << blockOf({ 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 5 })
                                           << QStringList { none, none, "Pr2-2 ", none, none };
    // 0xFFF0 leaves the low four bits of the first state word clear, and those are the ones that
    // have names.
    QTest::newRow("bits that name no state")
        << blockOf({ 0, 0, 0, 0, 0, 0, 0, 0, 0xFFF0, 0, 0, 0, 0 }) << QStringList { none, none, none, none, none };
    // Nine words are 18 bytes, less than the 26 of the header. Nothing is read at all, not even
    // the state word 1, which would otherwise show as A1.
    QTest::newRow("shorter than its header")
        << blockOf({ 5, 0, 5, 0, 5, 0, 5, 0, 1 }) << QStringList { none, none, none, none, none };
}

void TestMonitorWindows::hostileBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(QStringList, texts);
    LinkFixture f;
    // Descriptions on: numbers past the tables must not be looked up.
    const Texts t = textsOf(block, {}, f.object());
    QCOMPARE(QStringList(t.begin(), t.end()), texts);
    // The same blocks go through the table lookups. The wording differs from the expected texts
    // here, so it is enough that each row comes back with some text.
    const Texts withDescr = textsOf(block, { true, true, true, true, true }, f.object());
    for (int r = 0; r < 5; ++r)
        QCOMPARE(withDescr[size_t(r)].isEmpty(), false);
}

void TestMonitorWindows::inputsWindow()
{
    MonitorFixture m;
    // Types are set before the click because opening the window reads the configuration, as the
    // inputConfig check below shows; input 24 keeps the simulator's own type, shown as undefined.
    m.mon->setInputType(0, 1); // normally closed
    m.mon->setInputType(1, 0);
    m.mon->setInputType(2, 0);
    m.mon->setInputs(0x4); // input 3 on, input 1 (closed) reads 0: on
    m.o()->inputDesc[1] = QStringLiteral("Door");
    m.box->shInputsClicked();
    pokaz* w = m.box->inputsWindow;
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Inputs' states"));
    QCOMPARE(w->size(), QSize(242, 326));
    QCOMPARE(w->table->rowCount(), 6);
    QCOMPARE(w->table->columnCount(), 4);
    // 24 inputs fill 6 rows of 4, so input index 23 sits in row 5, column 3.
    auto cell = [&](int i) { return qobject_cast<inKey_class*>(w->table->cellWidget(i / 4, i % 4)); };
    QCOMPARE(cell(0)->text(), QStringLiteral("1: On"));
    QCOMPARE(cell(1)->text(), QStringLiteral("2: Off"));
    QCOMPARE(cell(2)->text(), QStringLiteral("3: On"));
    QCOMPARE(cell(23)->text(), QStringLiteral("Undef."));
    QCOMPARE(cell(23)->index, 23);
    QCOMPARE(m.box->inputConfig[0], 1);
    // The next cycle redraws what changed.
    m.mon->setInputs(0x3);
    m.box->reload();
    QCOMPARE(cell(0)->text(), QStringLiteral("1: Off"));
    QCOMPARE(cell(1)->text(), QStringLiteral("2: On"));
    QCOMPARE(cell(2)->text(), QStringLiteral("3: Off"));
    QCOMPARE(int(w->valueBuffer[1]), 1);
}

// Both windows are open at once although the controller sends one direction at a time. The reload
// below must still fetch the output's levels, even though the input window was opened last.
void TestMonitorWindows::dmxWindows()
{
    MonitorFixture m;
    for (int ch = 0; ch < 512; ++ch) {
        m.mon->setDmxIn(ch, ch % 256);
        m.mon->setDmxOut(ch, 255 - ch % 256);
    }
    m.box->shDmxOutClicked();
    m.box->shDmxInClicked();
    pokaz* out = m.box->dmxOutWindow;
    pokaz* in = m.box->dmxInWindow;
    QVERIFY(out && in);
    QCOMPARE(out->windowTitle(), QStringLiteral("Output DMX values"));
    QCOMPARE(in->windowTitle(), QStringLiteral("Input DMX values"));
    QCOMPARE(out->size(), QSize(452, 566));
    QCOMPARE(out->minimumWidth(), 452);
    QCOMPARE(out->maximumWidth(), 452);
    QTableWidget* t = out->table;
    // 512 channels in rows of 10 take 52 rows, the last with just two cells. Row header plus
    // column header is the channel number from 1: index 511 sits in row 51, column 1, and reads
    // 510 + 2 = 512.
    QCOMPARE(t->rowCount(), 52);
    QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("+1"));
    QCOMPARE(t->horizontalHeaderItem(9)->text(), QStringLiteral("+10"));
    QCOMPARE(t->verticalHeaderItem(51)->text(), QStringLiteral("510"));
    QVERIFY(t->cellWidget(51, 1));
    QVERIFY(!t->cellWidget(51, 2));
    auto value
        = [](pokaz* w, int ch) { return qobject_cast<dmx_value_class*>(w->table->cellWidget(ch / 10, ch % 10)); };
    QCOMPARE(value(out, 511)->channel, 511);
    QVERIFY(value(out, 511)->isOutput);
    QVERIFY(!value(in, 3)->isOutput);
    QCOMPARE(value(out, 3)->text(), QStringLiteral("252"));
    QCOMPARE(value(in, 3)->text(), QStringLiteral("3"));
    // 300 % 256 = 44, so this channel proves that the second half of the table is filled from its
    // own levels.
    QCOMPARE(value(in, 300)->text(), QStringLiteral("44"));
    // The window's buffer is indexed by channel; the 8 bytes in front of the levels in the packet
    // are not counted.
    QCOMPARE(int(out->valueBuffer[3]), 252);
    m.mon->setDmxOut(3, 10);
    m.box->reload();
    QCOMPARE(value(out, 3)->text(), QStringLiteral("10"));
    // Level 10 is step 10 / 4 = 2: 192 + 2 = 194 for red and green, 255 - 2 = 253 for blue.
    QCOMPARE(value(out, 3)->palette().color(QPalette::Window), QColor(194, 194, 253));
}

// Opens the window on one block, switches a row to descriptions and then shrinks the block, to see
// that the panes follow the latest block and nothing older.
void TestMonitorWindows::statesWindow()
{
    MonitorFixture m;
    m.mon->setStates({ 0x0001, 0, 0, 0, 0 }, { 4, 11 }, {}, {}, {});
    m.o()->sceneDesc[4] = QStringLiteral("Morning");
    m.box->shStatesClicked();
    pokaz* w = m.box->statesWindow;
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Internal states"));
    // The names' column is widened for its longest word, the window with it.
    QVERIFY(w->table->columnWidth(0) >= 59);
    // The window grows by as much as the names' column exceeds 59, so the text column keeps its
    // 270.
    QCOMPARE(w->size(), QSize(334 + w->table->columnWidth(0) - 59, 324));
    QCOMPARE(w->table->columnWidth(1), 270);
    // No shorter than shows every row's name whole above its button (the
    // placement tests drag it to that size in every language).
    QCOMPARE(w->minimumWidth(), 200);
    QCOMPARE(w->minimumHeight(), w->minimumSizeHint().height());
    QVERIFY(w->minimumHeight() > 82);
    // As large as the longest block that monitorRead accepts, so no valid block can run past it.
    QCOMPARE(w->bufferSize(), 2400);
    QCOMPARE(qobject_cast<btn_lbl*>(w->table->cellWidget(1, 0))->label->text(), QStringLiteral("Active scenes"));
    for (int r = 0; r < 5; ++r) {
        QLabel* name = qobject_cast<btn_lbl*>(w->table->cellWidget(r, 0))->label;
        // In the normal text colour, every word whole.
        QVERIFY(name->isEnabled());
        // The margin is taken off twice, for left and right; a word wider than what remains would
        // be cut.
        for (const QString& word : name->text().split(QLatin1Char(' ')))
            QVERIFY2(name->fontMetrics().horizontalAdvance(word) <= name->contentsRect().width() - 2 * name->margin(),
                qPrintable(word));
    }
    QCOMPARE(paneText(w, 0), QStringLiteral("A1 "));
    QCOMPARE(paneText(w, 1), QStringLiteral("Sc5 Sc12 "));
    QCOMPARE(paneText(w, 2), QStringLiteral("none"));
    // "Descr." changes the text at the next cycle, not at once.
    auto* header = qobject_cast<btn_lbl*>(w->table->cellWidget(1, 0));
    header->descrButton->click();
    QVERIFY(header->showDescriptions);
    QCOMPARE(paneText(w, 1), QStringLiteral("Sc5 Sc12 "));
    m.box->reload();
    QCOMPARE(paneText(w, 1), QStringLiteral("Sc5 Morning\nSc12 no description...\n"));
    // A later, shorter block: what the earlier one left in the buffer is not shown.
    m.mon->setStates({ 0, 0, 0, 0, 0 }, {}, {}, {}, {});
    m.box->reload();
    QCOMPARE(paneText(w, 1), QStringLiteral("none"));
    QCOMPARE(paneText(w, 0), QStringLiteral("none"));
}

void TestMonitorWindows::closingEndsInStopSlot_data()
{
    QTest::addColumn<bool>("titleBar");
    QTest::newRow("title bar") << true;
    QTest::newRow("Stop monitoring") << false;
}

// Both ways of closing must end alike. The inputs window stays open beside it, so that the checks
// also show that just the closed window's flag is cleared and its button enabled again.
void TestMonitorWindows::closingEndsInStopSlot()
{
    QFETCH(bool, titleBar);
    MonitorFixture m;
    m.box->shInputsClicked();
    m.box->shDmxInClicked();
    pokaz* w = m.box->dmxInWindow;
    QCOMPARE(w->pbStop->text(), QStringLiteral("Stop monitoring"));
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    if (titleBar)
        w->close();
    else
        w->pbStop->click();
    QCOMPARE(menu.size(), 0); // the stop runs after the click was handled
    // Runs the event loop until the deferred stop has come through. From here on w must not be
    // used, as its window may be gone.
    QTRY_COMPARE(menu.size(), 1);
    QCOMPARE(menu.at(0).at(0).toInt(), int(shDmxIn));
    QCOMPARE(m.box->shownWindows, u16(shInputs));
    QVERIFY(!m.box->dmxInWindow);
    QVERIFY(m.box->dmxInButton->isEnabled());
    QCOMPARE(openMonitorWindows(), 1);
}

void TestMonitorWindows::outputWindowAnnouncesClose()
{
    MonitorFixture m;
    m.box->shDmxOutClicked();
    // The spy keeps what it recorded after its sender is destroyed, so it can be read once the
    // window has gone.
    QSignalSpy closedSpy(m.box->dmxOutWindow.data(), &pokaz::closed);
    m.box->stopSh(shDmxOut);
    QCOMPARE(openMonitorWindows(), 0);
    QCOMPARE(closedSpy.size(), 1);
    QCOMPARE(closedSpy.at(0).at(0).toBool(), false);
    // An input window says nothing.
    m.box->shDmxInClicked();
    QSignalSpy inSpy(m.box->dmxInWindow.data(), &pokaz::closed);
    m.box->stopSh(shDmxIn);
    QCOMPARE(openMonitorWindows(), 0);
    QCOMPARE(inSpy.size(), 0);
}

// Five refusals use up the tries for the selection. The click must then leave the box as it was:
// no window, no flag, the button free to try again and the ticker idle.
void TestMonitorWindows::failedSelectionLeavesNoWindow()
{
    MonitorFixture m;
    m.sim->faults().refuse(reqMonitor, 5);
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    m.box->shDmxOutClicked();
    QVERIFY(!m.box->dmxOutWindow);
    QCOMPARE(m.box->shownWindows, u16(0));
    QVERIFY(m.box->dmxOutButton->isEnabled());
    QVERIFY(!m.box->ticker.running);
    QCOMPARE(m.f.prompts.texts(), QStringList { "Cannot establish monitoring!" });
    QCOMPARE(openMonitorWindows(), 0);
}

void TestMonitorWindows::reopenedWindowSurvivesOldStop()
{
    // A window closed by the box and opened again at once: the closing must
    // not come back later and close the new one.
    MonitorFixture m;
    m.box->shDmxOutClicked();
    QSignalSpy menu(m.box.get(), &ctrl_monitor::clrMenu);
    m.box->stopSh(shDmxOut);
    m.box->shDmxOutClicked();
    QVERIFY(m.box->dmxOutWindow);
    // Two steps are needed: processEvents() alone does not deliver deferred deletions here, so
    // they are sent explicitly, for all objects. After both, anything the first window left behind
    // has run.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(m.box->dmxOutWindow);
    QCOMPARE(m.box->shownWindows, u16(shDmxOut));
    // The one signal belongs to the explicit stopSh; a second would mean that the old window's
    // closing had reached the box as well.
    QCOMPARE(menu.size(), 1);
    QCOMPARE(openMonitorWindows(), 1);
}

// The cells and windows are widgets and need a QApplication, which this macro creates when the
// test is built with Qt Widgets.
QTEST_MAIN(TestMonitorWindows)
#include "tst_monitor_windows.moc"
