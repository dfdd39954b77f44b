// The delayed events page and its pop-up time editor: delay times and
// owners in the list, the colours of started and owned delays, the title and
// pane following the row, and the editor writing the time bits of a delay's
// record while its owner bits stay.

#include "widgets/my_time_edit.h"
#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_dlyd_delegate.h"
#include "editors/events/aevents_dlyd_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "model/delay_owner.h"
#include "editors/events/delay_time_edit.h"
#include "editors/events/event_row_colours.h"
#include "events_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

namespace {
u32 delayWord(int d) { return get32(zr733_controller->confData, img::delayRec(d)); }
void setDelayWord(int d, u32 w) { put32(zr733_controller->confData, img::delayRec(d), w); }

// Every time editor now alive that the view has not yet let go.
QList<delayTimeEdit*> openEditors()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<delayTimeEdit*> out;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<delayTimeEdit*>(w))
            out << e;
    return out;
}

// A double click's edit of delay d's "Delay Time" cell; the pop-up or null.
delayTimeEdit* openTimeEditor(aevents_dlyd_widget& page, int d, int column = 1)
{
    page.eventList->setCurrentCell(d, column);
    page.eventList->edit(page.eventList->model()->index(d, column));
    const QList<delayTimeEdit*> editors = openEditors();
    return editors.isEmpty() ? nullptr : editors.first();
}
} // namespace

class TestDelaysPage : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = new EventsFixture; }
    void cleanup()
    {
        for (delayTimeEdit* e : openEditors())
            delete e;
        delete f;
        f = nullptr;
    }

    void layout();
    void delayTimeTexts_data();
    void delayTimeTexts();
    void rowColours_data();
    void rowColours();
    void selectionFollowsTheDelay();
    void paneChangesRefreshThePage();
    void ownedDelaysOpenNoEditor();
    void editorStoresTime_data();
    void editorStoresTime();
    void cancelAndClickAwayStoreNothing_data();
    void cancelAndClickAwayStoreNothing();

private:
    EventsFixture* f = nullptr;
};

void TestDelaysPage::layout()
{
    aevents_dlyd_widget page(nullptr);
    QTableWidget* list = page.eventList;
    QCOMPARE(list->rowCount(), 512);
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->horizontalHeaderItem(0)->text(), QStringLiteral("Delay No."));
    QCOMPARE(list->horizontalHeaderItem(1)->text(), QStringLiteral("Delay Time"));
    QCOMPARE(list->columnWidth(0), 80);
    QCOMPARE(list->columnWidth(1), 100);
    QCOMPARE(list->editTriggers(), QTableWidget().editTriggers());
    QCOMPARE(list->itemDelegate(), static_cast<QAbstractItemDelegate*>(page.delegate));
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(page.actionPane->paneKind, 4);
    QCOMPARE(page.currentEvent, evDelay);
    QCOMPARE(page.actionPane->currentEvent, evDelay);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Delay 1"));
    QCOMPARE(page.descLabel->text(), QStringLiteral("Delay description:"));
    QCOMPARE(page.descEdit->maxLength(), 100);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("Delay 1"));
    QCOMPARE(list->item(511, 0)->text(), QStringLiteral("Delay 512"));
    QCOMPARE(list->item(511, 1)->text(), QStringLiteral("not set"));
}

void TestDelaysPage::delayTimeTexts_data()
{
    QTest::addColumn<uint>("tenths");
    QTest::addColumn<QString>("text");
    QTest::newRow("20 min 34.5 s") << 12345u << "0h 20m 34.5s";
    QTest::newRow("1 h 2 min 3.4 s") << 37234u << "1h 2m 3.4s";
    QTest::newRow("shortest") << 1u << "0h 0m 0.1s";
    QTest::newRow("longest") << 863999u << "23h 59m 59.9s";
    QTest::newRow("a whole day") << 864000u << "24h 0m 0.0s";
    QTest::newRow("zero") << 0u << "not set";
    QTest::newRow("past a day") << 864001u << "not set";
    QTest::newRow("not set") << 0xFFFFFu << "not set";
    QTest::newRow("undefined editor") << 0xFFFFFFFFu << "not set";
}

void TestDelaysPage::delayTimeTexts()
{
    QFETCH(uint, tenths);
    QFETCH(QString, text);
    QCOMPARE(aevents_dlyd_widget::delayTimeText(tenths), text);
    // The list shows the record's time bits, whatever its owner.
    if (tenths <= 0xFFFFF) {
        setDelayWord(7, (0x7FFu << 20) | tenths);
        aevents_dlyd_widget page(nullptr);
        QCOMPARE(page.eventList->item(7, 1)->text(), text);
    }
}

// Started: some Delay/Start action starts it; owned: it belongs to a sequence.
void TestDelaysPage::rowColours_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("numberBrush"); // 0 base, 1 green, 2 beige
    QTest::addColumn<int>("timeBrush");
    QTest::newRow("owned and started") << true << 3 << 1 << 2;
    QTest::newRow("started only") << true << 0xFFF << 1 << 1;
    QTest::newRow("owned only") << false << 127 << 0 << 2;
    QTest::newRow("neither") << false << 0xFFF << 0 << 0;
    QTest::newRow("owner field past the sequences") << true << 128 << 1 << 1;
}

void TestDelaysPage::rowColours()
{
    QFETCH(bool, started);
    QFETCH(int, owner);
    QFETCH(int, numberBrush);
    QFETCH(int, timeBrush);
    const QBrush brushes[3] = { plainBrush(), inUseBrush(), unusableBrush() };
    setDelayWord(40, (u32(owner) << 20) | 50);
    if (started)
        f->object->startedDelays << 40;
    aevents_dlyd_widget page(nullptr);
    QCOMPARE(page.eventList->item(40, 0)->background(), brushes[numberBrush]);
    QCOMPARE(page.eventList->item(40, 1)->background(), brushes[timeBrush]);
    // A delay that has left the started list is recoloured at the next refresh.
    f->object->startedDelays.clear();
    page.refresh();
    QCOMPARE(page.eventList->item(40, 0)->background(), brushes[0]);
    QCOMPARE(page.eventList->item(40, 1)->background(), brushes[timeBrush == 2 ? 2 : 0]);
}

void TestDelaysPage::selectionFollowsTheDelay()
{
    f->object->eventDesc[evDelay + 511] = QStringLiteral("  House lights  ");
    f->add(evDelay + 511, action_type::scene, 0, 12);
    aevents_dlyd_widget page(nullptr);
    page.targetDescLine->setText(QStringLiteral("stale"));
    page.eventList->setCurrentCell(511, 0);
    QCOMPARE(page.currentEvent, evDelay + 511);
    QCOMPARE(page.actionPane->currentEvent, evDelay + 511);
    QCOMPARE(page.actionPane->table->rowCount(), 1);
    QCOMPARE(page.actionPane->table->currentRow(), -1);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Delay 512"));
    QCOMPARE(page.descEdit->text(), QStringLiteral("House lights"));
    QVERIFY(page.targetDescLine->text().isEmpty());
    QVERIFY(page.actionPane->isEnabled());
    page.eventList->setCurrentCell(0, 1);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Delay 1"));
    QCOMPARE(page.currentEvent, evDelay);
    QVERIFY(page.descEdit->text().isEmpty());

    // The description typed here is the delay end's, trimmed.
    page.descEdit->setText(QStringLiteral(" Fog off "));
    page.descEdit->setModified(true);
    page.changeDesc();
    QCOMPARE(f->object->eventDesc[evDelay], QStringLiteral("Fog off"));
    QCOMPARE(page.eventList->item(0, 0)->text(), QStringLiteral("Delay 1"));
}

// The pane's paste and delete change which delays are started: the list
// follows at once.
void TestDelaysPage::paneChangesRefreshThePage()
{
    aevents_dlyd_widget page(nullptr);
    action_rec start;
    start.setType(action_type::delay);
    start.setOperation(0);
    start.number = 9;
    f->actions().copyToClipboard(start);
    page.eventList->setCurrentCell(2, 0);
    page.actionPane->pasteActions();
    QCOMPARE(f->object->startedDelays, QList<u16>({ 9 }));
    QCOMPARE(page.eventList->item(9, 0)->background(), inUseBrush());
    QCOMPARE(page.eventList->item(9, 1)->background(), inUseBrush());

    page.actionPane->table->selectRow(0);
    page.actionPane->pushButton_delClicked(true);
    QVERIFY(f->object->startedDelays.isEmpty());
    QCOMPARE(page.eventList->item(9, 0)->background(), plainBrush());
}

void TestDelaysPage::ownedDelaysOpenNoEditor()
{
    setDelayWord(5, (3u << 20) | 50); // sequence 4's delay
    setDelayWord(6, (0xFFFu << 20) | 50);
    aevents_dlyd_widget page(nullptr);
    QVERIFY(!openTimeEditor(page, 5));
    QVERIFY(!openTimeEditor(page, 6, 0));
    QVERIFY(openTimeEditor(page, 6));
    QCOMPARE(delayWord(5), (3u << 20) | 50);
}

// What the record held, what the user does in the pop-up, and what "O.K."
// stores. The owner bits never change.
void TestDelaysPage::editorStoresTime_data()
{
    QTest::addColumn<u32>("before");
    QTest::addColumn<bool>("definedShown");
    QTest::addColumn<int>("action"); // 0 check Defined, 1 uncheck, 2 set a time
    QTest::addColumn<QTime>("time");
    QTest::addColumn<u32>("after");
    QTest::addColumn<QString>("cell");
    QTest::newRow("undefined, checked") << 0xFFFFFFFFu << false << 0 << QTime() << 0xFFF00001u << "0h 0m 0.1s";
    QTest::newRow("5 s, unchecked") << 0x80000032u << true << 1 << QTime() << 0x800FFFFFu << "not set";
    QTest::newRow("longest") << 0xFFF00032u << true << 2 << QTime(23, 59, 59, 900) << 0xFFFD2EFFu << "23h 59m 59.9s";
    QTest::newRow("1 h 2 min 3.4 s") << 0xFFF00032u << true << 2 << QTime(1, 2, 3, 400) << (0xFFF00000u | 37234u)
                                     << "1h 2m 3.4s";
}

void TestDelaysPage::editorStoresTime()
{
    QFETCH(u32, before);
    QFETCH(bool, definedShown);
    QFETCH(int, action);
    QFETCH(QTime, time);
    QFETCH(u32, after);
    QFETCH(QString, cell);
    setDelayWord(20, before);
    aevents_dlyd_widget page(nullptr);
    page.move(40, 30);
    QPointer<delayTimeEdit> editor = openTimeEditor(page, 20);
    QVERIFY(editor);
    QVERIFY(editor->windowFlags() & Qt::Popup);
    QCOMPARE(editor->size(), QSize(230, 72));
    // Beside the window, give or take the frame the platform puts around it.
    QVERIFY((editor->pos() - (page.pos() + QPoint(520, 110))).manhattanLength() <= 4);
    QCOMPARE(editor->definedBox->isChecked(), definedShown);
    QCOMPARE(editor->timeEdit->isEnabled(), definedShown);
    QCOMPARE(editor->timeEdit->minimumTime(), QTime(0, 0, 0, 100));
    QCOMPARE(editor->okButton->text(), QStringLiteral("O.K."));
    if (definedShown)
        QCOMPARE(editor->timeEdit->time(), tenthsToTime(before & 0xFFFFF));

    if (action == 0)
        QTest::mouseClick(editor->definedBox, Qt::LeftButton);
    else if (action == 1)
        editor->definedBox->setChecked(false);
    else
        editor->timeEdit->setTime(time);
    QCOMPARE(editor->timeEdit->isEnabled(), action != 1);
    QTest::mouseClick(editor->okButton, Qt::LeftButton);
    QCOMPARE(delayWord(20), after);
    QCOMPARE(page.eventList->item(20, 1)->text(), cell);
    QVERIFY(openEditors().isEmpty());
    QVERIFY(!editor);
}

// "Cancel", Escape and a click outside the pop-up all leave the record as it
// was, and the view lets the editor go, so the next edit opens again.
void TestDelaysPage::cancelAndClickAwayStoreNothing_data()
{
    QTest::addColumn<int>("how"); // 0 Cancel, 1 closed by a click outside, 2 Escape
    QTest::newRow("Cancel") << 0;
    QTest::newRow("click outside") << 1;
    QTest::newRow("Escape") << 2;
}

void TestDelaysPage::cancelAndClickAwayStoreNothing()
{
    QFETCH(int, how);
    setDelayWord(30, 0xFFF00032u);
    aevents_dlyd_widget page(nullptr);
    delayTimeEdit* editor = openTimeEditor(page, 30);
    QVERIFY(editor);
    editor->timeEdit->setTime(QTime(2, 0));
    page.eventList->item(30, 1)->setText(QStringLiteral("stale"));
    if (how == 0)
        QTest::mouseClick(editor->cancelButton, Qt::LeftButton);
    else if (how == 1)
        editor->close();
    else
        QTest::keyClick(editor, Qt::Key_Escape);
    QCOMPARE(delayWord(30), 0xFFF00032u);
    QVERIFY(openEditors().isEmpty());
    // Every close re-reads the page.
    QCOMPARE(page.eventList->item(30, 1)->text(), QStringLiteral("0h 0m 5.0s"));
    QVERIFY(openTimeEditor(page, 30));
}

QTEST_MAIN(TestDelaysPage)
#include "tst_delays_page.moc"
