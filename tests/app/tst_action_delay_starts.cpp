// No edit of an action on the shown main window makes it start a delay that
// belongs to a sequence: a type change is judged by the delay the action
// will start (its number kept inside the delays, or its panel), with the
// usual question, and the row stays editable and deletable whatever the
// answer. A start of a sequence's delay that a file brings in from another
// event stays an ordinary action, while the sequence's own links stay with
// the sequences editor.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_tableview_delegate.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/programs/aseq_conf_widget.h"
#include "editors/programs/aseq_settings_widget.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"
#include "tests/app/main_window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using table_t = aevents_tableview_widget;

constexpr int powerOn = evVirtual; // the internal events page's first row
constexpr int internal7 = evVirtual + 6;
constexpr int sequence3 = 2; // 0-based
constexpr int delay5 = 4; // the sequence's first delay
constexpr int delay512 = 511; // and its second

enum class Page { internalEvents, sequences };

void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

QPoint cellCentre(QAbstractItemView* view, int row, int column)
{
    return view->visualRect(view->model()->index(row, column)).center();
}

// A double click on the cell; the editor that opened, null when none did.
QWidget* openCell(table_t* table, int row, int column)
{
    const QPoint at = cellCentre(table, row, column);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
    return table->delegate->openEditor.widget();
}

QStringList rowTexts(const table_t* table, int row)
{
    QStringList out;
    for (const int c : { table_t::colType, table_t::colNumber, table_t::colAction })
        out << (table->item(row, c) ? table->item(row, c)->text() : QStringLiteral("<none>"));
    return out;
}

QList<int> started(const zr733_controller_class* c)
{
    QList<int> out;
    for (const u16 d : c->startedDelays)
        out << d;
    return out;
}
} // namespace

Q_DECLARE_METATYPE(Page)

class TestActionDelayStarts : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init() { openBench(); }
    void cleanup() { closeBench(); }

    void typeChangeJudgesTheDelayItStarts_data();
    void typeChangeJudgesTheDelayItStarts();
    void startReadFromAFileStaysEditable();

private:
    // Sequence 3 runs delays 5 and 512, an internal event starts delay 1,
    // and `event` holds `action`: written to a file and read back, as a show
    // comes in, on the shown main window.
    void readShow(int event, const action_rec& action);
    // The table of `page` showing the edited action in row 0.
    table_t* goTo(Page page);
    // The row's editors open (Escape closes each), and Delete removes it.
    void editableAndDeletable(table_t* table, int event);

    QTemporaryDir dir;
};

void TestActionDelayStarts::readShow(int event, const action_rec& action)
{
    zr733_controller_class* c = link->object();
    for (const int d : { delay5, delay512 })
        put32(c->confData, img::delayRec(d), (u32(sequence3) << 20) | 10u);
    action_table& t = c->actionTable;
    const auto add = [&t](int e, int type, int operation, int number) {
        const int i = t.appendAction(e);
        t.setType(e, i, type);
        t.setOperation(e, i, operation);
        t.setNumber(e, i, number);
    };
    add(evSequence + sequence3, action_type::delay, 0, delay5);
    add(evDelay + delay5, action_type::delay, 0, delay512);
    add(internal7, action_type::delay, 0, 0);
    add(event, action.type(), action.operation(), action.number);

    const QString path = dir.filePath(QStringLiteral("show.cfg733"));
    QVERIFY(c->write_confDataToFile(path, false));
    build();
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(c->read_confDataFromFile(path), ConfigReadResult::Loaded);
    QCOMPARE(c->sequenceDelays[sequence3], QList<u16>({ delay5, delay512 }));
    link->prompts.clear();
}

table_t* TestActionDelayStarts::goTo(Page page)
{
    if (page == Page::internalEvents) {
        clickTab(w->tabWidget_main, mtEvents);
        clickTab(w->tabWidget_events, etInternal);
        QTableWidget* events = w->internalEventsPage->eventList;
        QTest::mouseClick(events->viewport(), Qt::LeftButton, {}, cellCentre(events, 0, 0));
        return w->internalEventsPage->actionPane->table;
    }
    clickTab(w->tabWidget_main, mtSequences);
    aseq_settings_widget* sequences = w->sequenceEditor;
    QTest::mouseClick(
        sequences->sequenceList->viewport(), Qt::LeftButton, {}, cellCentre(sequences->sequenceList, sequence3, 0));
    QTest::mouseClick(sequences->stepTable->viewport(), Qt::LeftButton, {}, cellCentre(sequences->stepTable, 0, 0));
    return sequences->actionPane->table;
}

void TestActionDelayStarts::editableAndDeletable(table_t* table, int event)
{
    for (const int column : { table_t::colType, table_t::colNumber, table_t::colAction }) {
        QWidget* editor = openCell(table, 0, column);
        QVERIFY2(editor, qPrintable(QStringLiteral("column %1").arg(column)));
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!table->delegate->openEditor.widget());
    }
    action_table& actions = link->object()->actionTable;
    const QList<int> before = started(link->object());
    const int count = actions.count(event);
    const action_rec a = *actions.action(event, table->actionOfRow(0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, 0, table_t::colType));
    QTest::keyClick(table, Qt::Key_Delete);
    QCOMPARE(actions.count(event), count - 1);
    QList<int> after = before;
    if (a.type() == action_type::delay && a.operation() == 0)
        after.removeOne(a.number);
    QCOMPARE(started(link->object()), after);
}

// The action (type, operation, number) has "Delay" chosen in its Type cell
// and Enter pressed; the question (if any) answered. The sequence's delays
// are 5 and 512; delay 1 is started elsewhere, so a repair takes delay 2.
void TestActionDelayStarts::typeChangeJudgesTheDelayItStarts_data()
{
    QTest::addColumn<Page>("page");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("everyDelayStarted");
    QTest::addColumn<QVariant>("answer"); // 0 Repair, 1 Cancel, "Escape"
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("row"); // Type, No., Action after the edit
    QTest::addColumn<int>("numberAfter");

    const QVariant repair = 0, cancel = 1, escape = QStringLiteral("Escape");
    const QStringList blocked512 { "Delay #512 is blocked by sequence #3!" };
    const QStringList blocked5 { "Delay #5 is blocked by sequence #3!" };
    const QStringList scene1000 { "Scene", "1000", "On" };
    const QStringList repaired { "Delay", "2", "Start" };
    const QStringList panel4 { "Msg for panel", "Panel 4", "Msg 5" };
    for (const Page page : { Page::internalEvents, Page::sequences }) {
        const char* on = page == Page::internalEvents ? "internal events" : "sequences";
        const auto name = [on](const char* what) { return QByteArray(on) + ", " + what; };
        QTest::newRow(name("scene 1000, repair"))
            << page << 0 << 0 << 999 << false << repair << blocked512 << repaired << 1;
        QTest::newRow(name("scene 1000, cancel"))
            << page << 0 << 0 << 999 << false << cancel << blocked512 << scene1000 << 999;
        QTest::newRow(name("scene 1000, escape"))
            << page << 0 << 0 << 999 << false << escape << blocked512 << scene1000 << 999;
        QTest::newRow(name("panel 4, repair"))
            << page << 9 << 0 << 0x0405 << false << repair << blocked5 << repaired << 1;
        QTest::newRow(name("panel 4, cancel"))
            << page << 9 << 0 << 0x0405 << false << cancel << blocked5 << panel4 << 0x0405;
    }
    QTest::newRow("scene 1000, no delay free") << Page::internalEvents << 0 << 0 << 999 << true << repair
                                               << QStringList({ "To many delays defined!" }) << scene1000 << 999;
    QTest::newRow("all panels") << Page::internalEvents << 9 << 0 << 0x0F05 << false << repair
                                << QStringList({ "Some delays are blocked by sequences!" })
                                << QStringList({ "Msg for panel", "All", "Msg 5" }) << 0x0F05;
    // An Off starts nothing: it may name the sequence's delay.
    QTest::newRow("scene 1000 off") << Page::internalEvents << 0 << 4 << 999 << false << repair << QStringList()
                                    << QStringList({ "Delay", "512", "Off" }) << 511;
    QTest::newRow("scene 300, free") << Page::internalEvents << 0 << 0 << 299 << false << repair << QStringList()
                                     << QStringList({ "Delay", "300", "Start" }) << 299;
}

void TestActionDelayStarts::typeChangeJudgesTheDelayItStarts()
{
    QFETCH(Page, page);
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(int, number);
    QFETCH(bool, everyDelayStarted);
    QFETCH(QVariant, answer);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, row);
    QFETCH(int, numberAfter);
    const int event = page == Page::internalEvents ? powerOn : evSequence + sequence3;
    action_rec a {};
    a.setType(type);
    a.setOperation(operation);
    a.number = u16(number);
    readShow(event, a);
    if (QTest::currentTestFailed())
        return;
    zr733_controller_class* c = link->object();
    if (everyDelayStarted)
        for (int d = 0; d < img::delayCount; ++d)
            if (!c->startedDelays.contains(u16(d)))
                c->startedDelays.append(u16(d));
    const QList<int> startedBefore = started(c);

    table_t* table = goTo(page);
    QCOMPARE(table->rowCount(), 1);
    auto* box = qobject_cast<QComboBox*>(openCell(table, 0, table_t::colType));
    QVERIFY(box);
    // Down or up the list to "Delay", as the keys move it.
    const int steps = box->findText(QStringLiteral("Delay")) - box->currentIndex();
    for (int k = 0; k < qAbs(steps); ++k)
        QTest::keyClick(box, steps > 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(box->currentText(), QStringLiteral("Delay"));
    if (!boxes.isEmpty())
        link->prompts.answers.enqueue(answer);
    QTest::keyClick(box, Qt::Key_Return);
    QTRY_VERIFY(!table->delegate->openEditor.widget());

    QCOMPARE(link->prompts.texts(), boxes);
    if (boxes.size() == 1 && boxes[0].startsWith(QStringLiteral("Delay #"))) {
        QCOMPARE(link->prompts.shown[0].title, QStringLiteral("Delay already in use!"));
        QCOMPARE(link->prompts.shown[0].buttons, QStringList({ "Repair", "Cancel" }));
        QCOMPARE(link->prompts.shown[0].parent.data(), static_cast<QWidget*>(w));
    }
    // On the sequences page the link to the first delay comes first.
    const action_rec* after = c->actionTable.action(event, table->actionOfRow(0));
    QVERIFY(after);
    const bool changed = row[0] == QStringLiteral("Delay");
    QCOMPARE(after->type(), changed ? int(action_type::delay) : type);
    QCOMPARE(after->number, u16(numberAfter));
    QCOMPARE(rowTexts(table, 0), row);
    // No action outside the sequence starts its delays.
    QList<int> startedAfter = startedBefore;
    if (changed && after->operation() == 0)
        startedAfter << numberAfter;
    QCOMPARE(started(c), startedAfter);
    QVERIFY(
        !(after->type() == action_type::delay && after->operation() == 0 && delayLocked(c->confData, after->number)));

    editableAndDeletable(table, event);
}

// A file whose Power On event starts delay 512 of sequence 3: the row stays
// an action of the internal events page, while the sequence's own link from
// delay 5's end stays with the sequences editor.
void TestActionDelayStarts::startReadFromAFileStaysEditable()
{
    action_rec a {};
    a.setType(action_type::delay);
    a.setOperation(0);
    a.number = delay512;
    readShow(powerOn, a);
    if (QTest::currentTestFailed())
        return;
    zr733_controller_class* c = link->object();
    QCOMPARE(started(c), QList<int>({ delay512, 0, delay512, delay5 }));

    table_t* table = goTo(Page::internalEvents);
    QCOMPARE(rowTexts(table, 0), QStringList({ "Delay", "512", "Start" }));
    editableAndDeletable(table, powerOn);
    QCOMPARE(started(c), QList<int>({ 0, delay512, delay5 }));

    // The link: no editor, and Delete keeps it.
    clickTab(w->tabWidget_events, etDelayed);
    QTableWidget* delays = w->delayedEventsPage->eventList;
    QTest::mouseClick(delays->viewport(), Qt::LeftButton, {}, cellCentre(delays, delay5, 0));
    table_t* links = w->delayedEventsPage->actionPane->table;
    QCOMPARE(rowTexts(links, 0), QStringList({ "Delay", "512", "Start" }));
    for (const int column : { table_t::colType, table_t::colNumber, table_t::colAction })
        QVERIFY(!openCell(links, 0, column));
    QTest::keyClick(links, Qt::Key_Delete);
    QCOMPARE(c->actionTable.count(evDelay + delay5), 1);
    QCOMPARE(started(c), QList<int>({ 0, delay512, delay5 }));
    QCOMPARE(link->prompts.shown.size(), 0);
}

QTEST_MAIN(TestActionDelayStarts)
#include "tst_action_delay_starts.moc"
