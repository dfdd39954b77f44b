// The seven events pages in the main window, each with an event chosen and
// one of its actions selected, when the show under them changes: Clear, a
// file opened, the controller's configuration read. Whichever page it is,
// and whether it is shown or not, its action pane lists the event's actions
// as the show now holds them, no action of the old show stays selected,
// the line under the pane describes no target of the old show, and the
// event's own description, title and row stay with the event chosen.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_dmx_widget.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "model/clear_flags.h"
#include "tests/app/main_window_test.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Where each page's chosen event sits: its events tab and list row, and the
// event that row stands for (the DMX output page lists channels 1 to 10).
struct page_case
{
    int tab;
    int row;
    int event;
};

const QList<page_case>& pageCases()
{
    static const QList<page_case> cases {
        { etInputs, 4, evInput + 4 }, // input 3 On
        { etDmxIn, 6, evDmxIn + 6 }, // channel 4 On
        { etClock, 2, evTimer + 2 }, // timer 3
        { etInternal, 5, evVirtual + 5 }, { etDelayed, 3, evDelay + 3 }, // the end of delay 4
        { etRemote, 4, evRcu + 4 }, // key 2 repeated
        { etDmxOut, 2, evDmxOut + 2 }, // channel 2 On
    };
    return cases;
}

// Two shows with the same settings: in the first every chosen event turns
// scene 2 on and starts program 4, in the second it turns scene 5 on. Both
// describe scenes 2 and 5 and the events, each in its own words.
void fillShow(zr733_controller_class& c, bool second)
{
    c.sceneDesc[1] = QStringLiteral("Blu fondale");
    c.sceneDesc[4] = QStringLiteral("Rosso ribalta");
    c.programDesc[3] = QStringLiteral("Giro luci");
    for (int input = 0; input < img::inputCount; ++input)
        puti32(c.confData, img::inputTypes + 4u * u32(input), 0);
    put16(c.confData, img::evGenFrom, 0);
    put16(c.confData, img::evGenTo, 9);
    put32(c.confData, img::delayRec(3), 25 | (0xFFFu << 20));
    c.rcAddress = 1;
    for (int key = 0; key < img::rcKeyCount; ++key)
        c.rcKeyCodes[key] = u8(key);
    c.timers[2].event = u16(evTimer + 2);
    c.timers[2].hour = 0x21;
    c.timers[2].minute = 0x30;
    const auto add = [&c](int event, int type, int number) {
        const int i = c.actionTable.appendAction(event);
        c.actionTable.setType(event, i, type);
        c.actionTable.setOperation(event, i, 1);
        c.actionTable.setNumber(event, i, number);
    };
    for (const page_case& p : pageCases()) {
        c.eventDesc[size_t(p.event)] = second ? QStringLiteral("Porta retro") : QStringLiteral("Porta palco");
        if (second) {
            add(p.event, action_type::scene, 4);
        } else {
            add(p.event, action_type::scene, 1);
            add(p.event, action_type::program, 3);
        }
    }
    // Into the image and back, as a read leaves the model.
    c.ClearConfig(0);
}

aevents_page_frame* pageOf(gui_class* w, int tab)
{
    switch (tab) {
    case etInputs:
        return w->inputEventsPage.made();
    case etDmxIn:
        return w->dmxInEventsPage.made();
    case etClock:
        return w->clockEventsPage.made();
    case etInternal:
        return w->internalEventsPage.made();
    case etDelayed:
        return w->delayedEventsPage.made();
    case etRemote:
        return w->rcEventsPage.made();
    case etDmxOut:
        return w->dmxOutEventsPage.made();
    }
    return nullptr;
}

void clickTab(QTabWidget* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

void clickRow(QTableWidget* table, int row)
{
    table->scrollToItem(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
}

// What is wrong with the pane and the lines of `page` for the show as the
// model holds it; empty when nothing is.
QString paneMismatch(const aevents_page_frame* page, int event)
{
    const zr733_controller_class* c = zr733_controller;
    const aevents_tableview_widget* table = page->actionPane->table;
    if (page->currentEvent != event || page->actionPane->currentEvent != event || table->event != event)
        return QStringLiteral("the pane edits event %1, not %2").arg(table->event).arg(event);
    const int count = qMax(0, c->actionTable.count(event));
    if (table->rowCount() != count)
        return QStringLiteral("%1 action rows for %2 actions").arg(table->rowCount()).arg(count);
    for (int r = 0; r < count; ++r) {
        const int type = c->actionTable.type(event, r);
        const QString shown = table->item(r, aevents_tableview_widget::colType)->text() + QLatin1Char(' ')
            + table->item(r, aevents_tableview_widget::colNumber)->text();
        const QString held
            = actionTypeName(type) + QLatin1Char(' ') + numberText(type, c->actionTable.number(event, r));
        if (shown != held)
            return QStringLiteral("action row %1 shows '%2', the show holds '%3'").arg(r).arg(shown, held);
    }
    // The line describes the selected action's target as the show now
    // describes it; with no action selected it is empty.
    const int row = table->currentRow();
    const QString target = row < 0 ? QString()
                                   : c->getDescription(c->actionTable.type(event, table->actionOfRow(row)),
                                       c->actionTable.number(event, table->actionOfRow(row)));
    if (page->targetDescLine->text() != target)
        return QStringLiteral("the target line says '%1' (action row %2), not '%3'")
            .arg(page->targetDescLine->text())
            .arg(row)
            .arg(target);
    if (row >= 0)
        return QStringLiteral("action row %1 of the old show is still selected").arg(row);
    if (page->descEdit->text() != c->eventDesc[size_t(event)])
        return QStringLiteral("the event's description shows '%1', not '%2'")
            .arg(page->descEdit->text(), c->eventDesc[size_t(event)]);
    return QString();
}
} // namespace

class TestEventPanesReload : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init() { openBench(); }
    void cleanup() { closeBench(); }
    void panesShowTheShow_data();
    void panesShowTheShow();
};

void TestEventPanesReload::panesShowTheShow_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("event");
    QTest::addColumn<QString>("change");
    const char* names[] = { "inputs", "DMX input", "clock", "internal", "delayed", "remote control", "DMX output" };
    // Clear of the scenes keeps the actions and takes the scenes'
    // descriptions; a file and the controller hold other actions. Clear of
    // everything then a read from the controller, which keeps no
    // descriptions, while another page is shown: the events page is seen
    // again afterwards.
    for (const char* change : { "clear scenes", "file read", "controller read", "clear all, controller read, unseen" })
        for (const page_case& p : pageCases())
            QTest::addRow("%s, %s", names[p.tab], change) << p.tab << p.row << p.event << QString::fromLatin1(change);
}

void TestEventPanesReload::panesShowTheShow()
{
    QFETCH(int, tab);
    QFETCH(int, row);
    QFETCH(int, event);
    QFETCH(QString, change);
    zr733_controller_class* c = link->object();
    // The controller and the file hold the second show; the window opens
    // on the first.
    link->add(serials::a);
    fillShow(*c, true);
    QTemporaryDir dir;
    const QString second = dir.filePath(QStringLiteral("secondo.cfg733"));
    QVERIFY(c->write_confDataToFile(second, false));
    c->setConnection(true);
    c->send_alldata();
    c->setConnection(false);
    c->ClearConfig(clrAll);
    fillShow(*c, false);
    // As a show opened: nothing of it is news to be saved first.
    c->takeBaseline();

    build();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    clickTab(w->tabWidget_main, mtEvents);
    clickTab(w->tabWidget_events, tab);
    aevents_page_frame* page = pageOf(w, tab);
    QVERIFY(page && page->isVisible());
    clickRow(page->eventList, row);
    QCOMPARE(page->currentEvent, event);
    QString title = page->titleLabel->text();
    clickRow(page->actionPane->table, 0);
    QCOMPARE(page->targetDescLine->text(), QStringLiteral("Blu fondale"));

    link->prompts.clear();
    const auto clearBy = [this](QCheckBox* (*box)(QDialog*)) {
        link->prompts.onExec = [box](QDialog* d) {
            box(d)->click();
            d->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        };
        w->clearAction->trigger();
        link->prompts.onExec = nullptr;
    };
    const auto readController = [c] {
        c->setConnection(true);
        c->read_alldata();
        c->setConnection(false);
    };
    if (change == QLatin1String("clear scenes")) {
        clearBy([](QDialog* d) { return d->findChild<QCheckBox*>(QStringLiteral("cbScenes")); });
        QCOMPARE(c->sceneDesc[1], QString());
    } else if (change == QLatin1String("clear all, controller read, unseen")) {
        clickTab(w->tabWidget_main, mtScenes);
        QVERIFY(!page->isVisible());
        clearBy([](QDialog* d) { return d->findChild<QCheckBox*>(QStringLiteral("cbAll")); });
        QVERIFY(c->actionTable.count(event) <= 0);
        readController();
        QCOMPARE(c->actionTable.number(event, 0), u16(4));
        clickTab(w->tabWidget_main, mtEvents);
        // The remote-control settings went with everything else, and the
        // tab with them; a read from the controller brings the DMX output
        // events back, but Clear left that list a single channel, so the
        // row went to that channel's Off event.
        if (w->tabWidget_events->isTabEnabled(tab)) {
            clickTab(w->tabWidget_events, tab);
            QVERIFY(page->isVisible());
        }
        if (tab == etDmxOut) {
            row = 1;
            event = evDmxOut + 1;
            title = QStringLiteral("Dmx Ch. 1 (Off)");
        }
    } else if (change == QLatin1String("file read")) {
        link->prompts.answers << second;
        w->openAction->trigger();
        QCOMPARE(c->eventDesc[size_t(event)], QStringLiteral("Porta retro"));
    } else {
        readController();
        QCOMPARE(c->actionTable.number(event, 0), u16(4));
        QCOMPARE(c->sceneDesc[4], QStringLiteral("Rosso ribalta"));
    }
    QCoreApplication::processEvents();

    // The page, shown or not (a read may close its tab), keeps its event.
    QCOMPARE(page->eventList->currentRow(), row);
    QCOMPARE(paneMismatch(page, event), QString());
    QCOMPARE(page->titleLabel->text(), title);
}

QTEST_MAIN(TestEventPanesReload)
#include "tst_event_panes_reload.moc"
