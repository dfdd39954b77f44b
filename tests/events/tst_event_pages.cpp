// The events pages of inputs, internal events and remote-control keys: their
// rows with descriptions and colours, the description editor, the target
// description, the enabling source released when its row is left, and the
// reload after a configuration read.

#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_inputs_widget.h"
#include "editors/events/aevents_ired_widget.h"
#include "editors/events/aevents_tableview_delegate.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/aevents_vkeys_widget.h"
#include "editors/events/dtl_box.h"
#include "editors/events/dtl_widget.h"
#include "editors/events/event_row_colours.h"
#include "editors/events/set_state_class.h"
#include "editors/events/stl_widget.h"
#include "events_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QPointer>
#include <QtTest>

namespace {
// Both helpers read what the list shows, not the stored data, so a store changed directly appears
// here only after the page has rebuilt its rows.
QString rowText(const aevents_page_frame& page, int row) { return page.eventList->item(row, 0)->text(); }
QBrush rowBrush(const aevents_page_frame& page, int row) { return page.eventList->item(row, 0)->background(); }

// The user types into the description edit and leaves it.
void typeDescription(aevents_page_frame& page, const QString& text)
{
    // Selecting all first makes the typed keys replace the old text. An empty text sends no keys,
    // so Delete has to clear the selection; either way the edit counts as modified, which the page
    // requires before it stores anything on Return.
    page.descEdit->selectAll();
    QTest::keyClicks(page.descEdit, text);
    if (text.isEmpty())
        QTest::keyClick(page.descEdit, Qt::Key_Delete);
    QTest::keyClick(page.descEdit, Qt::Key_Return);
}

// Input numbers count from 0 and each entry is a signed 32-bit word, so input 2 lies 8 bytes into
// the table. Pages colour their rows when built or refreshed, so call this before making the page.
void setInputType(int input, int type) { puti32(zr733_controller->confData, img::inputTypes + 4u * u32(input), type); }

// A double click on a cell of a shown table, as a person opens its editor.
void doubleClickCell(QTableWidget* table, int row, int column)
{
    // visualRect gives viewport coordinates, so the clicks go to the viewport and not to the table
    // itself. The table must be shown and laid out first, or the rectangle does not match a real
    // cell. The single click before the double click makes the cell current, as a person's first
    // click would.
    const QPoint at = table->visualRect(table->model()->index(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}
void clickRow(QTableWidget* table, int row)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 0)).center());
}
} // namespace

// QtTest runs the private slots in order and pairs each test with the slot of the same name ending
// in _data. init and cleanup run around each data row, so no row sees the configuration left by
// another.
class TestEventPages : public QObject
{
    Q_OBJECT
private slots:
    void init() { f = new EventsFixture; }
    void cleanup()
    {
        // The pages are locals of the test functions, or children of one, so they are gone before
        // the fixture whose data they read is deleted.
        delete f;
        f = nullptr;
    }

    void frameLayout_data();
    void frameLayout();
    void internalRows();
    void descriptionEdited_data();
    void descriptionEdited();
    void longDescriptionsElided();
    void selectionFollowsTheEvent();
    void rowColours();
    void inputRows();
    void inputFallbackIsNotStored();
    void unusedInputDisablesThePane();
    void inputSourceReleased_data();
    void inputSourceReleased();
    void inputsReloadAfterAFileRead();
    void openEditorStaysWithItsAction_data();
    void openEditorStaysWithItsAction();
    void keyRows_data();
    void keyRows();
    void uncodedKeysUntilCodesArrive();
    void keySourceReleased_data();
    void keySourceReleased();

private:
    // Owned by the test object between init and cleanup; null outside a running test.
    EventsFixture* f = nullptr;
};

void TestEventPages::frameLayout_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("paneHeight");
    QTest::addColumn<int>("titleWidth");
    QTest::addColumn<int>("firstEvent");
    QTest::addColumn<QString>("title");
    // The row counts are events per source: 24 inputs with On and Off give 48, and 64 keys with
    // pressed, repeated and released give 192. Internal events have one row each.
    QTest::newRow("inputs") << 0 << 48 << "Input" << 0 << 530 << 250 << evInput << "Input 1 (On)";
    QTest::newRow("internal") << 1 << 1024 << "Internal Events" << 3 << 520 << 250 << evVirtual << "Power On";
    QTest::newRow("remote") << 2 << 192 << "R. C. Buttons" << 5 << 520 << 170 << evRcu << "Button No. 1 - pressed";
}

void TestEventPages::frameLayout()
{
    QFETCH(int, page);
    QFETCH(int, rows);
    QFETCH(QString, header);
    QFETCH(int, kind);
    QFETCH(int, paneHeight);
    QFETCH(int, titleWidth);
    QFETCH(int, firstEvent);
    QFETCH(QString, title);
    // The three pages share one frame class, so a single body checks them through the base pointer
    // and only the table's columns differ.
    std::unique_ptr<aevents_page_frame> p;
    if (page == 0)
        p = std::make_unique<aevents_inputs_widget>(nullptr);
    else if (page == 1)
        p = std::make_unique<aevents_vkeys_widget>(nullptr);
    else
        p = std::make_unique<aevents_ired_widget>(nullptr);
    QCOMPARE(p->eventList->rowCount(), rows);
    QCOMPARE(p->eventList->columnCount(), 1);
    QCOMPARE(p->eventList->horizontalHeaderItem(0)->text(), header);
    QCOMPARE(p->eventList->columnWidth(0), 180);
    QCOMPARE(p->eventList->size(), QSize(200, 570));
    QCOMPARE(p->eventList->currentRow(), 0);
    QCOMPARE(p->eventList->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(p->actionPane->paneKind, kind);
    QCOMPARE(p->actionPane->size(), QSize(610, paneHeight));
    QCOMPARE(p->actionPane->currentEvent, firstEvent);
    QCOMPARE(p->currentEvent, firstEvent);
    QCOMPARE(p->titleLabel->width(), titleWidth);
    QCOMPARE(p->titleLabel->text(), title);
    QCOMPARE(p->descLabel->text(), QStringLiteral("Event description:"));
    QCOMPARE(p->descEdit->maxLength(), 100);
    QCOMPARE(p->targetDescLine->maxLength(), 100);
    QVERIFY(p->targetDescLine->isReadOnly());
    QCOMPARE(p->descEdit->font().family(), QStringLiteral("Arial Narrow"));
    // This holds for the remote-control page too, although its first key has no code in a fresh
    // fixture and its row is coloured unusable: the pane starts enabled, and later row changes and
    // reloads set it.
    QVERIFY(p->actionPane->isEnabled());
}

void TestEventPages::internalRows()
{
    f->object->eventDesc[evVirtual + 3] = QStringLiteral("Stage %1 lights");
    aevents_vkeys_widget page(nullptr);
    // Row 0 has its own rule: it reads "Power On" without a description and shows the bare
    // description, with no prefix, once there is one. Other rows change prefix, from "Internal
    // Event 2" when undescribed to the shorter "Int. ev. 4" when described.
    QCOMPARE(rowText(page, 0), QStringLiteral("Power On"));
    QCOMPARE(rowText(page, 1), QStringLiteral("Internal Event 2 - no description"));
    QCOMPARE(rowText(page, 3), QStringLiteral("Int. ev. 4 - Stage %1 lights"));
    QCOMPARE(rowText(page, 1023), QStringLiteral("Internal Event 1024 - no description"));

    f->object->eventDesc[evVirtual] = QStringLiteral("Mains back");
    // The description was written straight into the store, so the page learns of it only through
    // this call, which renews the description edit of the current row as well as the list. The
    // title names the event and stays "Power On".
    page.refreshPage();
    QCOMPARE(rowText(page, 0), QStringLiteral("Mains back"));
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Power On"));
    QCOMPARE(page.descEdit->text(), QStringLiteral("Mains back"));
    page.eventList->setCurrentCell(6, 0);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Internal Event 7"));
    QCOMPARE(page.currentEvent, evVirtual + 6);
    QCOMPARE(page.descEdit->text(), QString());
}

// What the user types, what is stored, and the row afterwards.
void TestEventPages::descriptionEdited_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("rowAfter");
    QTest::newRow("trimmed") << 2 << "  Foyer  "
                             << "Foyer"
                             << "Int. ev. 3 - Foyer";
    QTest::newRow("blanks only") << 2 << "   "
                                 << ""
                                 << "Internal Event 3 - no description";
    // A "%1" typed by the user must survive. If the row were built by chained QString::arg calls
    // with the description put in first, a later argument would replace the user's marker.
    QTest::newRow("literal %1") << 2 << "Zone %1"
                                << "Zone %1"
                                << "Int. ev. 3 - Zone %1";
    QTest::newRow("power on") << 0 << "Mains"
                              << "Mains"
                              << "Mains";
}

void TestEventPages::descriptionEdited()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, rowAfter);
    // Starting from "old" tells an emptied description from one that was never set: the "blanks
    // only" row must overwrite it with an empty string.
    f->object->eventDesc[size_t(evVirtual + row)] = QStringLiteral("old");
    aevents_vkeys_widget page(nullptr);
    page.eventList->setCurrentCell(row, 0);
    typeDescription(page, typed);
    QCOMPARE(f->object->eventDesc[size_t(evVirtual + row)], stored);
    QCOMPARE(page.descEdit->text(), stored);
    QCOMPARE(rowText(page, row), rowAfter);
    // Leaving the edit again without typing changes nothing.
    f->object->eventDesc[size_t(evVirtual + row)] = QStringLiteral("changed elsewhere");
    // The edit still holds the text stored before, so writing it back without checking for a
    // modification would undo the newer text.
    page.changeDesc();
    QCOMPARE(f->object->eventDesc[size_t(evVirtual + row)], QStringLiteral("changed elsewhere"));
}

// A row is cut at twice the column's width; the edit shows at most 100
// characters, and a description it cut is not stored cut unless edited.
void TestEventPages::longDescriptionsElided()
{
    // 150 wide letters pass both limits: the edit's 100 characters and the row's 360 pixels, twice
    // the 180-pixel column.
    const QString longText = QString(150, QLatin1Char('W'));
    f->object->eventDesc[evVirtual + 2] = longText;
    aevents_vkeys_widget page(nullptr);
    const QString shown = rowText(page, 2);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(shown.startsWith(QStringLiteral("Int. ev. 3 - W")));
    QVERIFY(page.eventList->fontMetrics().horizontalAdvance(shown) <= 360);
    page.eventList->setCurrentCell(2, 0);
    QCOMPARE(page.descEdit->text(), longText.left(100));
    QTest::keyClick(page.descEdit, Qt::Key_Return);
    // The edit holds only the first 100 characters here. Return on an unmodified edit must not
    // write them back, or merely visiting the row would lose the last 50.
    QCOMPARE(f->object->eventDesc[evVirtual + 2], longText);
    // The row keeps its whole text; a new description is cut anew, a short one shown whole.
    QCOMPARE(page.eventList->item(2, 0)->data(Qt::UserRole).toString(), QStringLiteral("Int. ev. 3 - ") + longText);
    // The shown text and the full text under Qt::UserRole are separate, so both a new long text
    // and a new short one must replace what the row displayed; eliding the already cut text again
    // would keep the old letters or the ellipsis.
    f->object->eventDesc[evVirtual + 2] = QString(150, QLatin1Char('X'));
    page.refreshPage();
    QVERIFY(rowText(page, 2).startsWith(QStringLiteral("Int. ev. 3 - X")));
    QVERIFY(rowText(page, 2).endsWith(QChar(0x2026)));
    f->object->eventDesc[evVirtual + 2] = QStringLiteral("Fog");
    page.refreshPage();
    QCOMPARE(rowText(page, 2), QStringLiteral("Int. ev. 3 - Fog"));
}

void TestEventPages::selectionFollowsTheEvent()
{
    // The arguments of add are event, action type, operation and target number. Type 0 looks its
    // number up among the scene descriptions and type 1 among the program descriptions, both
    // counted from 0.
    f->add(evVirtual + 1, 0, 0, 4);
    f->add(evVirtual + 2, 1, 0, 6);
    f->object->sceneDesc[4] = QStringLiteral("Blue wash");
    f->object->programDesc[6] = QStringLiteral("Chase");
    aevents_vkeys_widget page(nullptr);
    page.eventList->setCurrentCell(1, 0);
    QCOMPARE(page.actionPane->currentEvent, evVirtual + 1);
    page.actionPane->table->setCurrentCell(0, 1);
    QCOMPARE(page.targetDescLine->text(), QStringLiteral("Blue wash"));
    // Choosing another event loads its one action but selects none, so the target description of
    // the previous event's action must go. It returns only when a cell in the pane is chosen, in
    // whichever column.
    page.eventList->setCurrentCell(2, 0);
    QCOMPARE(page.targetDescLine->text(), QString());
    QCOMPARE(page.actionPane->table->currentRow(), -1);
    QCOMPARE(page.actionPane->table->rowCount(), 1);
    page.actionPane->table->setCurrentCell(0, 0);
    QCOMPARE(page.targetDescLine->text(), QStringLiteral("Chase"));
    // Called directly while "Chase" is on show, so the blank line proves that it was cleared and
    // not just left empty.
    page.descChange(0, 3072);
    QCOMPARE(page.targetDescLine->text(), QString());
}

// Green for an event with actions, but only when the rows are rebuilt.
void TestEventPages::rowColours()
{
    f->add(evVirtual + 4, 0, 0, 0);
    aevents_vkeys_widget page(nullptr);
    QCOMPARE(rowBrush(page, 4), inUseBrush());
    QCOMPARE(rowBrush(page, 5), plainBrush());
    page.eventList->setCurrentCell(5, 0);
    // The action is stored at once, but the list row is not recoloured until the selection moves
    // on and the rows are rebuilt. Hence the same row is checked before and after the move.
    page.actionPane->pushButton_addClicked(false);
    QCOMPARE(f->actions().count(evVirtual + 5), 1);
    QCOMPARE(rowBrush(page, 5), plainBrush());
    page.eventList->setCurrentCell(6, 0);
    QCOMPARE(rowBrush(page, 5), inUseBrush());
}

void TestEventPages::inputRows()
{
    // Two rows share one input: row 2 × i is On and row 2 × i + 1 is Off, so input description 1
    // serves rows 2 and 3. A row takes the event's own description first, then the input's, then
    // "no description".
    f->object->inputDesc[1] = QStringLiteral("Door");
    f->object->eventDesc[evInput + 3] = QStringLiteral("Door %1 shut");
    aevents_inputs_widget page(nullptr);
    QCOMPARE(rowText(page, 0), QStringLiteral("Input 1 (On) - no description"));
    QCOMPARE(rowText(page, 1), QStringLiteral("Input 1 (Off) - no description"));
    QCOMPARE(rowText(page, 2), QStringLiteral("Input 2 (On) - Door"));
    QCOMPARE(rowText(page, 3), QStringLiteral("Input 2 (Off) - Door %1 shut"));
    QCOMPARE(rowText(page, 47), QStringLiteral("Input 24 (Off) - no description"));
    QCOMPARE(page.descEdit->text(), QString());
    page.eventList->setCurrentCell(2, 0);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Input 2 (On)"));
    // The edit adds the state to the borrowed input description, since it has no "Input 2 (On)"
    // prefix to show it. The row leaves it out because its prefix already says On.
    QCOMPARE(page.descEdit->text(), QStringLiteral("Door: On"));
    page.eventList->setCurrentCell(3, 0);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Input 2 (Off)"));
    QCOMPARE(page.descEdit->text(), QStringLiteral("Door %1 shut"));
    // An emptied event description falls back to the input's in the row.
    typeDescription(page, QString());
    QCOMPARE(f->object->eventDesc[evInput + 3], QString());
    QCOMPARE(rowText(page, 3), QStringLiteral("Input 2 (Off) - Door"));
}

// Clicking into the edit and leaving it keeps the fallback out of the
// event's own description; typing stores what was typed.
void TestEventPages::inputFallbackIsNotStored()
{
    f->object->inputDesc[0] = QStringLiteral("Door");
    aevents_inputs_widget page(nullptr);
    page.eventList->setCurrentCell(1, 0);
    QCOMPARE(page.descEdit->text(), QStringLiteral("Door: Off"));
    page.descEdit->setFocus();
    QTest::keyClick(page.descEdit, Qt::Key_Return);
    // Return and this direct call are two ways of leaving the edit, and neither may store the
    // unmodified "Door: Off". Once stored it would count as the event's own description and hide
    // the later change to "Gate".
    page.changeDesc();
    QCOMPARE(f->object->eventDesc[evInput + 1], QString());
    f->object->inputDesc[0] = QStringLiteral("Gate");
    page.refreshPage();
    QCOMPARE(page.descEdit->text(), QStringLiteral("Gate: Off"));
    QCOMPARE(rowText(page, 1), QStringLiteral("Input 1 (Off) - Gate"));

    // End places the cursor behind the borrowed text, so typing extends it. From then on the whole
    // text, borrowed part included, belongs to the event and is stored as such.
    QTest::keyClick(page.descEdit, Qt::Key_End);
    QTest::keyClicks(page.descEdit, QStringLiteral(" closed"));
    QTest::keyClick(page.descEdit, Qt::Key_Return);
    QCOMPARE(f->object->eventDesc[evInput + 1], QStringLiteral("Gate: Off closed"));
}

void TestEventPages::unusedInputDisablesThePane()
{
    // Type -1 marks an input as unused. Index 2 covers rows 4 and 5, index 3 rows 6 and 7; one row
    // of each pair gets an action, which shows that the unusable colour wins over the in-use
    // colour.
    setInputType(2, -1);
    setInputType(3, 1);
    f->add(evInput + 4, 0, 0, 0);
    f->add(evInput + 6, 0, 0, 0);
    aevents_inputs_widget page(nullptr);
    QCOMPARE(rowBrush(page, 4), unusableBrush());
    QCOMPARE(rowBrush(page, 5), unusableBrush());
    QCOMPARE(rowBrush(page, 6), inUseBrush());
    QCOMPARE(rowBrush(page, 7), plainBrush());
    page.eventList->setCurrentCell(5, 0);
    QVERIFY(!page.actionPane->isEnabled());
    // Only the action pane is blocked. An unused input can still be described, so the edit must
    // not be disabled with the pane.
    QVERIFY(page.descEdit->isEnabled());
    typeDescription(page, QStringLiteral("Spare"));
    QCOMPARE(f->object->eventDesc[evInput + 5], QStringLiteral("Spare"));
    page.eventList->setCurrentCell(6, 0);
    QVERIFY(page.actionPane->isEnabled());
}

// Input 5 (source 4) is the enabling source; its On event's Enabling action
// was deleted. Leaving its row frees the source unless one remains.
void TestEventPages::inputSourceReleased_data()
{
    QTest::addColumn<int>("remainingOn"); // event keeping an Enabling action, 0 for none
    QTest::addColumn<int>("leftRow");
    QTest::addColumn<int>("source");
    // Source 4 owns rows 4 × 2 = 8 and 9. Leaving either row must search both events for an
    // Enabling action, so "Off keeps one" leaves row 8 while the remaining action sits on row 9.
    // Row 2 belongs to source 1, and leaving it must not touch source 4.
    QTest::newRow("none left, from On") << 0 << 8 << -1;
    QTest::newRow("none left, from Off") << 0 << 9 << -1;
    QTest::newRow("Off keeps one") << evInput + 9 << 8 << 4;
    QTest::newRow("On keeps one") << evInput + 8 << 9 << 4;
    QTest::newRow("another input's row") << 0 << 2 << 4;
}

void TestEventPages::inputSourceReleased()
{
    QFETCH(int, remainingOn);
    QFETCH(int, leftRow);
    QFETCH(int, source);
    if (remainingOn)
        f->add(remainingOn, 2, 4, 0);
    // A scene action on the On event shows that only Enabling actions hold the source, not actions
    // in general.
    f->add(evInput + 8, 0, 0, 0);
    f->actions().enablingSource = 4;
    aevents_inputs_widget page(nullptr);
    page.eventList->setCurrentCell(leftRow, 0);
    // Arriving on the row releases nothing; the release comes with the next move away. This gives
    // the user the chance to add a new Enabling action while still on the row.
    QCOMPARE(f->actions().enablingSource, 4);
    page.eventList->setCurrentCell(20, 0);
    QCOMPARE(f->actions().enablingSource, source);
}

// A file is read while the inputs page shows input 2 (On): the page keeps
// its row, shows the file's actions and frees a source nothing enables from.
void TestEventPages::inputsReloadAfterAFileRead()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("show.cfg733"));
    f->add(evInput + 2, 1, 0, 8);
    f->add(evInput + 2, 1, 0, 9);
    f->object->eventDesc[evInput + 2] = QStringLiteral("From file");
    QVERIFY(f->object->write_confDataToFile(file, false));
    // The configuration is emptied after writing, so whatever the page shows after the read must
    // have come from the file.
    f->object->ClearConfig(0xFFFFF);

    aevents_inputs_widget page(nullptr);
    page.eventList->setCurrentCell(2, 0);
    f->add(evInput + 2, 2, 0, 0); // an Enabling action the file does not hold
    f->actions().enablingSource = 1;
    // The action was added behind the pane's back, so the pane needs a refresh before its table
    // shows it. The single row then differs clearly from the two the file brings.
    page.actionPane->refresh();
    QCOMPARE(page.actionPane->table->rowCount(), 1);

    // Nothing here tells the page to reload: the read itself must bring that about. The current
    // row stays where it was, so the page cannot count on a row change to renew the pane, title
    // and edit.
    QCOMPARE(f->object->read_confDataFromFile(file), ConfigReadResult::Loaded);
    QCOMPARE(page.eventList->currentRow(), 2);
    QCOMPARE(page.currentEvent, evInput + 2);
    QCOMPARE(page.actionPane->table->rowCount(), 2);
    // The pane counts targets from 1, so the second action, stored with number 9, shows as 10.
    QCOMPARE(page.actionPane->table->item(1, 1)->text(), QStringLiteral("10"));
    QCOMPARE(f->actions().enablingSource, -1);
    QCOMPARE(rowText(page, 2), QStringLiteral("Input 2 (On) - From file"));
    QCOMPARE(rowBrush(page, 2), inUseBrush());
    QCOMPARE(page.descEdit->text(), QStringLiteral("From file"));

    // A source left held without Enabling actions goes at the next reload.
    f->actions().enablingSource = 1;
    page.afterReload();
    QCOMPARE(f->actions().enablingSource, -1);
    f->actions().enablingSource = 1;
    // Event evInput + 3 is the Off event of the same input, source 1. An Enabling action there is
    // enough to keep the source, although the page stands on the On row.
    f->add(evInput + 3, 2, 4, 0);
    page.afterReload();
    QCOMPARE(f->actions().enablingSource, 1);
}

// Input 1 (On) holds [Scene 1 Off, Enabling], Input 2 (On) [Scene 1 Off].
// An editor opened on row 1 of Input 1 (On) and left open while the user
// chooses another event or another tab: the state limits window is
// cancelled, a typed daytime range is taken into the action it was opened
// for; the other event's action is never touched.
void TestEventPages::openEditorStaysWithItsAction_data()
{
    // Column 4 opens the state limits window and column 3 the daytime range. They end differently:
    // the window's change is dropped, leaving 0xFF, while the typed start of 9:00 is kept and
    // reads back as 54, which is 9 × 6.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("leave"); // the row of Input 2 (On), the other tab, or the Tab key
    QTest::addColumn<int>("startA"); // Input 1's action afterwards: dayStart or state limits A1..A4
    QTest::newRow("state limits, other event") << 4 << "event" << 0xFF;
    QTest::newRow("state limits, other tab") << 4 << "tab" << 0xFF;
    QTest::newRow("daytime range, other event") << 3 << "event" << 54;
    QTest::newRow("daytime range, other tab") << 3 << "tab" << 54;
    QTest::newRow("daytime range, Tab key") << 3 << "Tab" << 54;
}

void TestEventPages::openEditorStaysWithItsAction()
{
    QFETCH(int, column);
    QFETCH(QString, leave);
    QFETCH(int, startA);
    setInputType(0, 0);
    setInputType(1, 0);
    // Both events have an action at index 0. An editor that stored by table row and current event,
    // instead of by the action it was opened for, would write into the other event after the
    // switch.
    f->add(evInput, action_type::scene, 4, 0);
    f->add(evInput, action_type::enabling, 1, 0);
    f->actions().enablingSource = 0;
    f->add(evInput + 2, action_type::scene, 4, 0);

    QTabWidget tabs;
    // Allocated on the heap because the tab widget takes ownership and deletes it. The tabs must
    // be really shown, as the mouse clicks and keyboard focus below need true geometry and an
    // exposed window.
    auto* page = new aevents_inputs_widget(nullptr);
    tabs.addTab(page, QStringLiteral("Inputs"));
    tabs.addTab(new QWidget, QStringLiteral("Other"));
    tabs.resize(900, 700);
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    aevents_tableview_widget* table = page->actionPane->table;
    doubleClickCell(table, 0, column);
    // Guarded: a closed editor may be deleted by the time it is looked at.
    QPointer<QWidget> editor = table->delegate->openEditor.widget();
    QVERIFY(editor);

    if (auto* stl = qobject_cast<StL_widget*>(editor)) {
        // A tool window of the main window, above it while open.
        QVERIFY(stl->isVisible());
        // The mask separates the window type from hint flags that share the same value; without
        // it, an added hint would break the comparison.
        QCOMPARE(stl->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        QCOMPARE(stl->parentWidget()->window(), &tabs);
        // A choice is really changed before leaving. Otherwise the unchanged limits checked at the
        // end could not tell a cancelled window from one that stored its values.
        QTest::mouseClick(stl->choice(0)->rbWhenSet, Qt::LeftButton);
        QVERIFY(stl->choice(0)->rbWhenSet->isChecked());
    } else {
        auto* dtl = qobject_cast<DTL_widget*>(editor);
        QVERIFY(dtl);
        // The mode list takes the keyboard at once; Down steps to "Set
        // manually" without closing the editor.
        QVERIFY(dtl->cbMode->hasFocus());
        // Stepping through the modes must neither commit nor close the editor, which the next line
        // checks. The start time edit is needed visible, and the third step reaches the mode that
        // shows it.
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(dtl->cbMode, Qt::Key_Down);
        QCOMPARE(table->delegate->openEditor.widget(), dtl);
        QVERIFY(dtl->teStart->isVisible());
        QTest::mouseClick(dtl->teStart, Qt::LeftButton, {}, QPoint(8, dtl->teStart->height() / 2));
        // Home and Shift+Right select just the first character, so the typed 9 replaces it and the
        // minutes stay as they were.
        QTest::keyClick(dtl->teStart, Qt::Key_Home);
        QTest::keyClick(dtl->teStart, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClicks(dtl->teStart, QStringLiteral("9"));
        QCOMPARE(dtl->teStart->text(), QStringLiteral("9:00"));
    }

    if (leave == QLatin1String("tab"))
        QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(1).center());
    else if (leave == QLatin1String("event"))
        clickRow(page->eventList, 2);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // The events queued by leaving are handled first. The delegate must then have let go of its
    // editor at once, while the widget may go a little later, so the check after it retries and
    // accepts either a deleted or a hidden editor.
    QCoreApplication::processEvents();
    QVERIFY(!table->delegate->openEditor.widget());
    QTRY_VERIFY(!editor || !editor->isVisible());

    // stateLimits fills these four words and returns a further byte; only the byte is compared
    // here. The reads cover the other event's action, the edited one, and the Enabling action
    // beside it at index 1, so a write to the wrong event or the wrong index shows up.
    u32 words[4];
    const u8 a1 = f->actions().stateLimits(evInput + 2, 0, words);
    QCOMPARE(a1, u8(0xFF));
    QCOMPARE(f->actions().dayStart(evInput + 2, 0), 0xFF);
    QCOMPARE(f->actions().dayEnd(evInput + 2, 0), 0xFF);
    const int got = column == 4 ? f->actions().stateLimits(evInput, 0, words) : f->actions().dayStart(evInput, 0);
    QCOMPARE(got, startA);
    QCOMPARE(f->actions().stateLimits(evInput, 1, words), u8(0xFF));
}

void TestEventPages::keyRows_data()
{
    QTest::addColumn<QString>("eventDesc");
    QTest::addColumn<QString>("keyDesc");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("edit");
    QTest::newRow("nothing") << ""
                             << ""
                             << "Btn 2 rept. - no description"
                             << "";
    QTest::newRow("key only") << ""
                              << "Vol+"
                              << "Btn 2 rept. - Vol+"
                              << "Vol+ : rept.";
    QTest::newRow("event") << "Louder %1"
                           << "Vol+"
                           << "Btn 2 rept. - Louder %1"
                           << "Louder %1";
}

void TestEventPages::keyRows()
{
    QFETCH(QString, eventDesc);
    QFETCH(QString, keyDesc);
    QFETCH(QString, row);
    QFETCH(QString, edit);
    // Each key has three events, so offset 4 is key 4 / 3 = 1, counted from 0, and phase 4 % 3 =
    // 1, the repeated one. The page shows that key as button 2, shortening the phase to "rept." in
    // the row and writing it out in the title.
    f->object->eventDesc[evRcu + 4] = eventDesc;
    f->object->rcKeyDesc[1] = keyDesc;
    aevents_ired_widget page(nullptr);
    QCOMPARE(rowText(page, 4), row);
    page.eventList->setCurrentCell(4, 0);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Button No. 2 - repeated"));
    QCOMPARE(page.descEdit->text(), edit);
    QCOMPARE(rowText(page, 191), QStringLiteral("Btn 64 rlsd. - no description"));
    // The row after an edit reads as the row rule says, "%1" untouched.
    typeDescription(page, QStringLiteral("Step %1"));
    QCOMPARE(rowText(page, 4), QStringLiteral("Btn 2 rept. - Step %1"));
    typeDescription(page, QString());
    // Emptying the event's text brings back the key's description, even in the "event" case, where
    // the row started with a text of its own. With no key description either, the row ends where
    // it began.
    QCOMPARE(rowText(page, 4), keyDesc.isEmpty() ? row : QStringLiteral("Btn 2 rept. - Vol+"));
}

// Key codes are not in configuration files: keys stay uncoded until the
// remote-control settings read codes and reload the page.
void TestEventPages::uncodedKeysUntilCodesArrive()
{
    f->add(evRcu + 3, 0, 0, 0);
    aevents_ired_widget page(nullptr);
    QCOMPARE(rowBrush(page, 3), unusableBrush());
    QCOMPARE(rowBrush(page, 0), unusableBrush());
    page.eventList->setCurrentCell(3, 0);
    QVERIFY(!page.actionPane->isEnabled());
    // As with unused inputs, a blocked pane leaves the description editable, so keys can be named
    // before their codes are known.
    typeDescription(page, QStringLiteral("Blackout"));
    QCOMPARE(f->object->eventDesc[evRcu + 3], QStringLiteral("Blackout"));

    // Code index 1 is the second key and frees rows 3 to 5 together. Row 3 has an action and turns
    // green, row 4 has none and turns plain, and row 6, the third key's first, stays unusable. The
    // pane is enabled without the selection moving.
    f->object->rcKeyCodes[1] = 17;
    page.afterReload();
    QVERIFY(page.actionPane->isEnabled());
    QCOMPARE(rowBrush(page, 3), inUseBrush());
    QCOMPARE(rowBrush(page, 4), plainBrush());
    QCOMPARE(rowBrush(page, 6), unusableBrush());
    QCOMPARE(page.eventList->currentRow(), 3);
}

// Key 3 (source 26) without Enabling actions is freed when its row is left
// or the page reloads on it; an input that holds the source never is.
void TestEventPages::keySourceReleased_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("keepsOne");
    QTest::addColumn<int>("after");
    // Key sources come after the 24 inputs, so key 3, index 2, is source 24 + 2 = 26. Source 2 is
    // input 3, which has the same index; a page that compared indexes without the offset would
    // wrongly free it.
    QTest::newRow("key 3, none left") << 26 << false << -1;
    QTest::newRow("key 3, released event keeps one") << 26 << true << 26;
    QTest::newRow("input 3 holds it") << 2 << false << 2;
}

void TestEventPages::keySourceReleased()
{
    QFETCH(int, source);
    QFETCH(bool, keepsOne);
    QFETCH(int, after);
    const int key3 = evRcu + 6;
    // The remaining action sits on the released event while the page stands on the repeated one,
    // so all three events of the key have to be searched.
    if (keepsOne)
        f->add(key3 + 2, 2, 2, 0);
    f->actions().enablingSource = source;
    aevents_ired_widget page(nullptr);
    page.eventList->setCurrentCell(7, 0);
    page.afterReload();
    QCOMPARE(f->actions().enablingSource, after);
    // The reload may already have freed the source, so it is set again; leaving the row is then
    // tested on its own and must give the same result.
    f->actions().enablingSource = source;
    page.eventList->setCurrentCell(30, 0);
    QCOMPARE(f->actions().enablingSource, after);
}

// Supplies main with the application object that widgets need before they can be built. The moc
// output is included below because the test class is declared in this source file and not in a
// header.
QTEST_MAIN(TestEventPages)
#include "tst_event_pages.moc"
