// The action table's cell editors and the rules that write a committed edit
// into the model: the daytime and state limit editors and their encodings,
// each editor opened through the table and filled from its action, and the
// enabling source, delay start, started delays and operation rules as tables
// of edits and their outcome on the action lists.

#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_tableview_delegate.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/dtl_box.h"
#include "editors/events/dtl_widget.h"
#include "editors/events/set_state_class.h"
#include "editors/events/stl_widget.h"
#include "events_fixture.h"
#include "seams/aux_window_place.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {
using table_t = aevents_tableview_widget;

// Event numbers are a group base plus an offset. Offsets 2 and 3 in the input group are the On and
// Off events of the input whose enabling source number is 1, and evRcu + 6 belongs to the key
// whose source number is 26. The names count from zero, while the texts shown to the user count
// from one.
constexpr int internal5 = evVirtual + 5;
constexpr int input1On = evInput + 2;
constexpr int input1Off = evInput + 3;
constexpr int key2Pressed = evRcu + 6;
// A state choice takes two bits and the code 3 means ignore, so a word of ones ignores its sixteen
// states.
constexpr u32 allOnes = 0xFFFFFFFFu;

QString hm(const QTime& t) { return t.toString(QStringLiteral("h:mm")); }

// The state choices written as text: one letter a state, i ignore, s when
// set, u when unset, '-' none checked.
QString choices(const StL_widget& w)
{
    // Builds one letter per row in row order, so the result is img::stateCount long and position r
    // is state row r. A row gives '-' until loadLimits has checked one of its buttons.
    QString out;
    for (int r = 0; r < img::stateCount; ++r) {
        const setStateClass* c = w.choice(r);
        out += c->rbIgnore->isChecked()   ? 'i'
            : c->rbWhenSet->isChecked()   ? 's'
            : c->rbWhenUnset->isChecked() ? 'u'
                                          : '-';
    }
    return out;
}
} // namespace

// Slots named with the suffix _data fill the rows for the test of the same name, and QtTest runs
// init() and cleanup() around each row, so an edit never carries over to the next row. A typical
// test puts actions into the model through the fixture, calls show() for a pane, opens a cell with
// open(), changes the editor, calls commit(), and then reads the model back. The helpers work on
// the pane made last.
class TestActionEditors : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The fixture comes first because its constructor sets the global zr733_controller and
        // installs the run hooks, which the panes built later on the page may use.
        f = new EventsFixture;
        page = new QWidget;
        page->resize(800, 600);
    }
    void cleanup()
    {
        // The page goes before the fixture, so the widgets on it are destroyed while the model and
        // the hooks still exist.
        delete page;
        page = nullptr;
        // The pane was made with the page as parent and is gone with it, so the pointer is just
        // cleared here; deleting it as well would destroy it twice.
        pane = nullptr;
        delete f;
        f = nullptr;
    }

    // Daytime limits editor.
    void timeBoxSteps_data();
    void timeBoxSteps();
    void timeBoxEndOfDay();
    void daytimeEncoding_data();
    void daytimeEncoding();
    void daytimeViews();

    // State limits editor.
    void stateEncoding_data();
    void stateEncoding();
    void stateWindow();

    // Cell editors through the table.
    void editorsLoad_data();
    void editorsLoad();
    void offeredLists();
    void noEditors();
    void sequencesEditorRows_data();
    void sequencesEditorRows();
    void numberEditorDescribesTheTarget();
    void stateWindowOpensOverTheWindow();
    void daytimeViewsKeepTheEditorOpen();

    // Edit rules.
    void enablingSource_data();
    void enablingSource();
    void enablingReleasedWithItsLastAction();
    void delayStartRule_data();
    void delayStartRule();
    void startedDelaysFollow_data();
    void startedDelaysFollow();
    void operationFallback_data();
    void operationFallback();
    void limitsRoundTrip_data();
    void limitsRoundTrip();
    void everyEditEndsWithARefresh();

private:
    // A pane of this kind on the page, showing `event`, on the events page
    // of the same index (the sequences editor for 103).
    table_t* show(int kind, int event)
    {
        // Each call makes a fresh pane and leaves an earlier one on the page until cleanup().
        // After a second call in the same test, open(), commit() and edit() act on the new pane.
        pane = new aevents_conf_widget(kind, page);
        pane->setEvent(event);
        // The value is what RunHooks::shownEventsPage() will answer. The sequences editor is not
        // one of the events pages, so it gets -1, which is also the value the hooks start with.
        f->hooks.shownPage = kind == pane_kind::sequences ? -1 : kind;
        return pane->table;
    }
    // Opens the cell's editor the way the view does on a double click.
    QWidget* open(int row, int column)
    {
        // Returns null when the cell has no item or when the view refuses to edit it. noEditors()
        // relies on that null to prove a cell is locked, so callers that need an editor have to
        // check the result.
        table_t* t = pane->table;
        QTableWidgetItem* cell = t->item(row, column);
        if (!cell)
            return nullptr;
        t->setCurrentItem(cell);
        t->editItem(cell);
        // For a cell being edited, indexWidget() returns the open editor, even when that editor is
        // a window of its own like the state limits.
        return t->indexWidget(t->model()->index(row, column));
    }
    // Commits and closes an editor as Enter does.
    void commit(QWidget* editor)
    {
        // The view listens to these two signals of its delegate: the first makes it write the
        // editor's data through the delegate, the second closes the editor. Their order matters,
        // since closing first would leave nothing to commit. Emitting them directly needs neither
        // keyboard focus nor a shown window.
        QAbstractItemDelegate* d = pane->table->itemDelegate();
        emit d->commitData(editor);
        emit d->closeEditor(editor);
    }
    void choose(QWidget* editor, const QString& text)
    {
        // Selects by visible text so that a missing entry fails with its name. setCurrentIndex()
        // emits currentIndexChanged but not activated, so an editor that commits on activated
        // needs that signal sent separately. A failed check leaves just this helper; the calling
        // test runs on with the failure recorded.
        auto* box = qobject_cast<QComboBox*>(editor);
        QVERIFY(box);
        const int k = box->findText(text);
        QVERIFY2(k >= 0, qPrintable(text));
        box->setCurrentIndex(k);
    }
    // One edit of a cell: a combo's item by text or a spin box's value.
    void edit(int row, int column, const QVariant& value)
    {
        QWidget* e = open(row, column);
        QVERIFY(e);
        // The variant's type picks the editor: a string needs a combo box in the cell, a number
        // needs a spin box. Numbers are given as the spin box shows them, so for a scene or a
        // delay 5 is stored as 4 and 0 means All, stored as 0x8000.
        if (value.typeId() == QMetaType::QString)
            choose(e, value.toString());
        else
            qobject_cast<QSpinBox*>(e)->setValue(value.toInt());
        commit(e);
    }

    // Owned by init() and cleanup(); they are null outside a running row.
    EventsFixture* f = nullptr;
    QWidget* page = nullptr;
    // The pane made by the latest show(), owned by the page.
    aevents_conf_widget* pane = nullptr;
};

// One minute step moves ten minutes; other typed minutes are rounded five
// minutes the way the time moved.
void TestActionEditors::timeBoxSteps_data()
{
    // Box values count ten-minute units from midnight: 42 is 42 / 6 = 7 hours and 42 % 6 = 0 tens
    // of minutes, so 7:00; 8 is 1:20.
    QTest::addColumn<int>("value");
    QTest::addColumn<QTime>("typed");
    QTest::addColumn<int>("result");
    QTest::newRow("7:00, 7:01") << 42 << QTime(7, 1) << 43;
    QTest::newRow("7:00, 6:59") << 42 << QTime(6, 59) << 41;
    // Upwards, five minutes are added and the sum is cut to ten: 7:04 becomes 7:09, hence 7:00 and
    // 42, while 7:05 in the next row becomes 7:10 and 43.
    QTest::newRow("7:00, 7:04") << 42 << QTime(7, 4) << 42;
    QTest::newRow("7:00, 7:05") << 42 << QTime(7, 5) << 43;
    QTest::newRow("7:00, 6:56") << 42 << QTime(6, 56) << 41;
    // Downwards, five minutes are taken off before the cut: 6:54 becomes 6:49, hence 6:40 and 40.
    // The row above gives 6:51, hence 6:50 and 41.
    QTest::newRow("7:00, 6:54") << 42 << QTime(6, 54) << 40;
    QTest::newRow("1:20, 1:27") << 8 << QTime(1, 27) << 9;
    QTest::newRow("1:20, 1:23") << 8 << QTime(1, 23) << 8;
    QTest::newRow("1:20, 1:13") << 8 << QTime(1, 13) << 6;
    QTest::newRow("on the grid") << 8 << QTime(13, 40) << 82;
    // Nine minutes down from 0:10 leaves less than the five minutes to take off, and the result
    // has to stop at 0 and not wrap round to the evening.
    QTest::newRow("0:10, 0:01") << 1 << QTime(0, 1) << 0;
}

void TestActionEditors::timeBoxSteps()
{
    QFETCH(int, value);
    QFETCH(QTime, typed);
    QFETCH(int, result);
    DTL_Box box(nullptr);
    // The starting value decides the direction of the rounding, so it has to be set before the
    // typed time.
    box.setValue(u8(value));
    QCOMPARE(hm(box.time()), hm(QTime(value / 6, value % 6 * 10)));
    box.setTime(typed);
    QCOMPARE(int(box.value), result);
    // The shown time must snap to the grid along with the value: after typing 7:04 the box reads
    // 7:00 again.
    QCOMPARE(box.time(), QTime(result / 6, result % 6 * 10));
}

void TestActionEditors::timeBoxEndOfDay()
{
    // A new box holds 255, which lies outside the 0 to 144 range of real times, until setValue()
    // is called.
    DTL_Box box(nullptr);
    QCOMPARE(int(box.value), 255);
    box.setDisplayFormat(QStringLiteral("h:mm"));
    box.setValue(143);
    // stepBy() acts on the current section, so the minutes have to be selected for the step to
    // mean ten minutes.
    box.setCurrentSection(QDateTimeEdit::MinuteSection);
    box.stepBy(1);
    // 144 stands for 24:00, which QTime cannot hold, so the box keeps its value apart from the
    // time and shows 23:59 instead.
    QCOMPARE(int(box.value), 144);
    QCOMPARE(box.time(), QTime(23, 59)); // shown, not taken for 143 + 5
    box.setValue(144);
    QCOMPARE(int(box.value), 144);
    // The step down has to start from the value 144 and not from the shown 23:59, and so lands on
    // 143, which is 23:50.
    box.stepBy(-1);
    QCOMPARE(int(box.value), 143);
    QCOMPARE(box.time(), QTime(23, 50));
}

// Loading a stored pair and writing the editor back unchanged.
void TestActionEditors::daytimeEncoding_data()
{
    // A stored pair is two bytes. 0xFF, 0xFF is no limit, 0xFE, 0xFF is daytime and 0xFE, 0xFE is
    // night-time; other starts are ten-minute units, 36 being 6:00. The mode is the index in the
    // editor's list: 0 not set, 1 daytime, 2 night-time, 3 a manual range.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown"); // the manual range, or the editor's text
    QTest::addColumn<int>("writtenStart");
    QTest::addColumn<int>("writtenEnd");
    QTest::newRow("not set") << 0xFF << 0xFF << 0 << "Not set" << 0xFF << 0xFF;
    QTest::newRow("daytime only") << 0xFE << 0xFF << 1 << "Daytime only" << 0xFE << 0xFF;
    QTest::newRow("night-time only") << 0xFE << 0xFE << 2 << "Night-time only" << 0xFE << 0xFE;
    // A start of 0xFE with an end that is neither 0xFF nor 0xFE has no meaning of its own. It
    // loads as "Not set", and writing it back replaces the pair with 0xFF, 0xFF.
    QTest::newRow("unknown pair") << 0xFE << 0x20 << 0 << "Not set" << 0xFF << 0xFF;
    QTest::newRow("6:00 to 18:00") << 36 << 108 << 3 << "6:00 - 18:00 " << 36 << 108;
    // An end above 144 is taken as the end of the day, so 0xFF here and 200 in the last row are
    // both written back as 144. Saving an untouched editor can therefore change the stored bytes
    // but not the range shown.
    QTest::newRow("6:00 to the end") << 36 << 0xFF << 3 << "6:00 - 24:00 " << 36 << 144;
    QTest::newRow("8:00 to 24:00") << 48 << 144 << 3 << "8:00 - 24:00 " << 48 << 144;
    QTest::newRow("whole day") << 0 << 200 << 3 << "0:00 - 24:00 " << 0 << 144;
}

void TestActionEditors::daytimeEncoding()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(int, mode);
    QFETCH(QString, shown);
    QFETCH(int, writtenStart);
    QFETCH(int, writtenEnd);
    DTL_widget w(nullptr);
    w.loadLimits(u8(start), u8(end));
    QCOMPARE(w.cbMode->currentIndex(), mode);
    QCOMPARE(w.cbManual->isChecked(), mode == 3);
    // The check uses isHidden() because the widget is never shown: isVisible() would be false for
    // its children in both views. The manual view replaces the mode list with the check box and
    // the two time boxes.
    QCOMPARE(w.cbMode->isHidden(), mode == 3);
    QCOMPARE(w.teStart->isHidden(), mode != 3);
    QCOMPARE(daytimeLimitText(&w), shown);
    if (end >= 144 && mode == 3)
        QCOMPARE(w.teEnd->time(), QTime(23, 59));
    // The results start at 0, which differs from the 0xFF and 0xFE codes, so those rows fail if
    // limits() leaves a byte unwritten.
    u8 s = 0, e = 0;
    w.limits(&s, &e);
    QCOMPARE(int(s), writtenStart);
    QCOMPARE(int(e), writtenEnd);
}

void TestActionEditors::daytimeViews()
{
    DTL_widget w(nullptr);
    QCOMPARE(w.cbMode->currentIndex(), 0);
    QVERIFY(!w.cbManual->isChecked());
    QVERIFY(w.teStart->isHidden() && w.teEnd->isHidden() && w.cbManual->isHidden());
    // The hidden time boxes already hold the whole day, 0 to 144, so changing to the manual view
    // starts from a valid range.
    QCOMPARE(int(w.teStart->value), 0);
    QCOMPARE(int(w.teEnd->value), 144);
    QSignalSpy leaves(&w, &DTL_widget::leaved);
    // The leave event is sent by hand, so no mouse is needed. In the mode view it must not be
    // reported; in the manual view it must.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
    QCOMPARE(leaves.count(), 0); // the mode view stays

    w.cbMode->setCurrentIndex(3);
    QVERIFY(w.cbMode->isHidden());
    QVERIFY(w.cbManual->isChecked());
    QVERIFY(!w.teStart->isHidden() && !w.teEnd->isHidden() && !w.cbManual->isHidden());
    QCOMPARE(daytimeLimitText(&w), QStringLiteral("0:00 - 24:00 "));
    QApplication::sendEvent(&w, &leave);
    QCOMPARE(leaves.count(), 1);
    // The signal carries the editor itself, so a receiver can tell which widget to act on.
    QCOMPARE(leaves.at(0).at(0).value<QWidget*>(), &w);

    // Clearing the check box goes back to the list at "Not set".
    w.cbManual->setChecked(false);
    QCOMPARE(w.cbMode->currentIndex(), 0);
    QVERIFY(!w.cbMode->isHidden());
    QVERIFY(w.teStart->isHidden());
    // Going back to the list drops the manual range: limits() gives the "not set" pair, not the 0
    // and 144 of the time boxes.
    u8 s = 0, e = 0;
    w.limits(&s, &e);
    QCOMPARE(int(s), 0xFF);
    QCOMPARE(int(e), 0xFF);
}

// Choices per state (i ignore, s when set, u when unset) and the bytes they
// pack into; `stored` is what the window loads first.
void TestActionEditors::stateEncoding_data()
{
    // The two-bit codes are 0 for unset, 2 for set and 3 for ignore. Rows 0 to 3 (A1 to A4) share
    // the byte; row r from 4 on lies in word (r - 4) / 16 at bit 2 * ((r - 4) % 16).
    QTest::addColumn<int>("storedA");
    QTest::addColumn<QList<uint>>("stored");
    QTest::addColumn<QString>("changes"); // "row=choice" pairs
    QTest::addColumn<int>("groupA");
    QTest::addColumn<QList<uint>>("words");
    const QList<uint> none { allOnes, allOnes, allOnes, allOnes };
    QTest::newRow("all ignored") << 0xFF << none << "" << 0xFF << none;
    // A1 set puts 10 in bits 0 and 1, and A2 unset puts 00 in bits 2 and 3; with the upper four
    // bits left at one this makes 1111 0010, or 0xF2.
    QTest::newRow("A1 set, A2 unset") << 0xFF << none << "0=s 1=u" << 0xF2 << none;
    // Row 19 gives 19 - 4 = 15, so word 0 at bit 30: the top pair becomes 10 and the word
    // 0xBFFFFFFF. Row 20 is the first one of word 1.
    QTest::newRow("C8 set") << 0xFF << none << "19=s" << 0xFF
                            << QList<uint>({ 0xBFFFFFFFu, allOnes, allOnes, allOnes });
    QTest::newRow("B1 unset, I8 set") << 0xFF << none << "4=u 67=s" << 0xFF
                                      << QList<uint>({ 0xFFFFFFFCu, allOnes, allOnes, 0xBFFFFFFFu });
    QTest::newRow("D1 set") << 0xFF << none << "20=s" << 0xFF
                            << QList<uint>({ allOnes, 0xFFFFFFFEu, allOnes, allOnes });
    // Code 1 reads as ignore and is written back as 3.
    QTest::newRow("code 1") << 0xFD << QList<uint>({ 0xFFFFFFFDu, allOnes, allOnes, 0x7FFFFFFFu }) << "" << 0xFF
                            << none;
    // 0xC2 is 11 00 00 10 from the top pair down: A1 set, A2 and A3 unset, A4 ignored. In the
    // words, row 5 and row 35 are unset. With no change in between, the bytes have to come back
    // identical.
    QTest::newRow("loaded and kept") << 0xC2 << QList<uint>({ 0xFFFFFFF3u, 0x3FFFFFFFu, allOnes, allOnes }) << ""
                                     << 0xC2 << QList<uint>({ 0xFFFFFFF3u, 0x3FFFFFFFu, allOnes, allOnes });
}

void TestActionEditors::stateEncoding()
{
    QFETCH(int, storedA);
    QFETCH(QList<uint>, stored);
    QFETCH(QString, changes);
    QFETCH(int, groupA);
    QFETCH(QList<uint>, words);
    StL_widget w(nullptr);
    QCOMPARE(choices(w), QString(68, '-')); // nothing checked before loading
    const u32 in[4] = { stored[0], stored[1], stored[2], stored[3] };
    w.loadLimits(u8(storedA), in);
    // Splits "4=u 67=s" into row and letter. An empty text gives no parts, so the stored pattern
    // is written straight back.
    for (const QString& change : changes.split(' ', Qt::SkipEmptyParts)) {
        const int row = change.section('=', 0, 0).toInt();
        const QChar c = change.section('=', 1).at(0);
        setStateClass* s = w.choice(row);
        (c == 's' ? s->rbWhenSet : c == 'u' ? s->rbWhenUnset : s->rbIgnore)->setChecked(true);
    }
    // Zero would read as "unset" for every state, so a word that limits() fails to fill shows up
    // in the comparison.
    u8 a = 0;
    u32 out[4] = { 0, 0, 0, 0 };
    w.limits(&a, out);
    QCOMPARE(int(a), groupA);
    QCOMPARE(QList<uint>({ out[0], out[1], out[2], out[3] }), words);
}

void TestActionEditors::stateWindow()
{
    // The description is put into the model before the window is built, since the test expects the
    // new window to have its text without any further call. Index 5 is row 5, state B2.
    f->object->stateDesc[5] = QStringLiteral("Stage door open");
    StL_widget w(nullptr);
    QCOMPARE(w.objectName(), QStringLiteral("StateConds"));
    QCOMPARE(w.windowTitle(), QStringLiteral("State limits"));
    QCOMPARE(w.size(), QSize(872, 216));
    // 68 rows are the four states A1 to A4 and eight each for the letters B to I, which is why B1
    // is row 4 and I8 is row 67.
    QCOMPARE(w.twStates->rowCount(), 68);
    QCOMPARE(w.twStates->columnCount(), 3);
    QCOMPARE(w.twStates->columnWidth(1), 312);
    QCOMPARE(w.twStates->rowHeight(67), 28);
    QVERIFY(w.twStates->horizontalHeader()->isHidden() && w.twStates->verticalHeader()->isHidden());
    QCOMPARE(w.twStates->item(0, 0)->text(), QStringLiteral("State A1"));
    QCOMPARE(w.twStates->item(4, 0)->text(), QStringLiteral("State B1"));
    QCOMPARE(w.twStates->item(67, 0)->text(), QStringLiteral("State I8"));
    QCOMPARE(w.twStates->item(5, 2)->text(), QStringLiteral("Stage door open"));
    QCOMPARE(w.twStates->item(6, 2)->text(), QStringLiteral("no description..."));
    QVERIFY(!(w.twStates->item(6, 2)->flags() & (Qt::ItemIsSelectable | Qt::ItemIsEditable)));
    QCOMPARE(QStringList({ w.pbClear->text(), w.pbSet->text(), w.pbCancel->text() }),
        QStringList({ "Clear all", "Set", "Cancel" }));

    QSignalSpy saves(&w, &StL_widget::save);
    QSignalSpy aborts(&w, &StL_widget::abort);
    // Loads a pattern with several choices other than ignore, so that "Clear all" has something to
    // change: A1 is set, A2 to A4, B1 and B2 are unset.
    const u32 words[4] = { 0xFFFFFFF0u, allOnes, allOnes, allOnes };
    w.loadLimits(0x02, words);
    QTest::mouseClick(w.pbClear, Qt::LeftButton);
    QCOMPARE(choices(w), QString(68, 'i'));
    // "Clear all" changes the choices in the window and nothing else; without "Set" they are not
    // offered for saving.
    QCOMPARE(saves.count(), 0);
    QTest::mouseClick(w.pbCancel, Qt::LeftButton);
    QCOMPARE(aborts.count(), 1);
    QCOMPARE(saves.count(), 0);
    QTest::mouseClick(w.pbSet, Qt::LeftButton);
    QCOMPARE(saves.count(), 1);
    // "Set" emits save and also abort, so abort means that the window is finished, not that the
    // choices were dropped.
    QCOMPARE(aborts.count(), 2); // saved, then closed
}

// What each editor opens at, through the table on the internal events page.
void TestActionEditors::editorsLoad_data()
{
    // Type codes used in these tables: 0 scene, 1 program, 2 enabling, 3 set status, 4 save show,
    // 5 delay, 6 sequence, 7 mask, 8 DMX transmission, 9 message for panel. Columns 0 to 4 are
    // type, number, action, daytime and states.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text"); // the combo's current text or the spin box's text
    QTest::newRow("scene all") << 0 << 4 << 0x8000 << 1 << "All";
    // Numbers are stored from zero and shown from one, so 11 reads as 12. The value 0x8000 is All.
    QTest::newRow("scene 12") << 0 << 4 << 11 << 1 << "12";
    QTest::newRow("mask 256") << 7 << 4 << 255 << 1 << "256";
    QTest::newRow("status all") << 3 << 0 << 0x8000 << 1 << "All";
    QTest::newRow("status B2") << 3 << 0 << 5 << 1 << "B2";
    QTest::newRow("status I8") << 3 << 0 << 67 << 1 << "I8";
    // 67 is the last state, I8; a status number beyond it has no entry in the list and opens at
    // All.
    QTest::newRow("status 68 is all") << 3 << 0 << 68 << 1 << "All";
    // A panel action packs two values: the high byte is the panel, with 0x0F for all panels, and
    // the low byte is the message. 0x0305 is panel 3, message 5, and neither part is shifted by
    // one.
    QTest::newRow("all panels") << 9 << 4 << 0x0F05 << 1 << "All";
    QTest::newRow("panel 3") << 9 << 4 << 0x0305 << 1 << "Panel 3";
    QTest::newRow("dmx transmission") << 8 << 4 << 0 << 1 << "- -";
    QTest::newRow("message 5") << 9 << 4 << 0x0305 << 2 << "Msg 5";
    QTest::newRow("scene second on") << 0 << 1 << 3 << 2 << "On";
    QTest::newRow("program next step") << 1 << 1 << 3 << 2 << "Next step";
    QTest::newRow("scene inc") << 0 << 8 << 3 << 2 << "Inc. brightness";
    QTest::newRow("status deactivate") << 3 << 4 << 3 << 2 << "Deactivate";
    QTest::newRow("type delay") << 5 << 4 << 3 << 0 << "Delay";
    QTest::newRow("type panel") << 9 << 4 << 0x0100 << 0 << "Msg for panel";
}

void TestActionEditors::editorsLoad()
{
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(int, number);
    QFETCH(int, column);
    QFETCH(QString, text);
    f->add(internal5, type, operation, number);
    show(pane_kind::internal, internal5);
    QWidget* e = open(0, column);
    QVERIFY(e);
    if (auto* box = qobject_cast<QComboBox*>(e))
        QCOMPARE(box->currentText(), text);
    else
        QCOMPARE(qobject_cast<QSpinBox*>(e)->text(), text);
    // The delegate keeps a copy of the action being edited in stored form: for scene 12 it must
    // hold 11, whatever the editor shows.
    QCOMPARE(pane->table->delegate->editedAction.number, u16(number));
    QCOMPARE(pane->table->delegate->editedAction.type(), type);
}

void TestActionEditors::offeredLists()
{
    f->add(internal5, 0, 4, 0x8000);
    f->add(internal5, 5, 4, 9);
    show(pane_kind::internal, internal5);
    // Lists each entry with its data, because the data is the code that goes into the model while
    // the text is just what the user sees.
    const auto items = [](QWidget* e) {
        QStringList out;
        auto* box = qobject_cast<QComboBox*>(e);
        for (int k = 0; k < box->count(); ++k)
            out << QStringLiteral("%1=%2").arg(box->itemText(k)).arg(box->itemData(k).toInt());
        return out;
    };
    // Scene All: no On, Toggle or Exclusive on.
    QCOMPARE(items(open(0, 2)),
        QStringList(
            { "Freeze=3", "Unfreeze=5", "Off=4", "Inc. brightness=8", "Dec. brightness=9", "Set brightness=10" }));
    QCOMPARE(items(open(1, 2)), QStringList({ "Start=0", "Off=4" }));
    QCOMPARE(items(open(0, 0)).size(), 8); // no Enabling or Save show here
    auto* spin = qobject_cast<QSpinBox*>(open(1, 1));
    // There are 512 delays, numbered 1 to 512 for the user; the stored 9 opens at 10.
    QCOMPARE(spin->maximum(), 512);
    QCOMPARE(spin->value(), 10);

    // A key's pressed event offers Enabling and Save show; the state list
    // ends with All.
    f->add(key2Pressed, 3, 0, 0);
    show(pane_kind::remote, key2Pressed);
    // The two extra types sit at positions 6 and 7, so the other types keep their order. Their
    // data, 2 and 4, are the type codes and not list positions.
    QCOMPARE(items(open(0, 0)).mid(6, 2), QStringList({ "Enabling=2", "Save show=4" }));
    const QStringList states = items(open(0, 1));
    // 68 states plus All. The data counts from one to leave 0 for All, so it differs by one from
    // the stored state number: A1 is data 1 but number 0.
    QCOMPARE(states.size(), 69);
    QCOMPARE(states.first(), QStringLiteral("A1=1"));
    QCOMPARE(states.last(), QStringLiteral("All=0"));
}

void TestActionEditors::noEditors()
{
    // Delays 6 and 7 belong to the same sequence, and the end of 6 starts 7. That start is the
    // step from one delay of the sequence to the next, so no column of its row may open an editor.
    f->setDelayOwner(6, 2);
    f->setDelayOwner(7, 2);
    f->add(evDelay + 6, 5, 0, 7); // a sequence's link
    show(pane_kind::delayed, evDelay + 6);
    for (int c = 0; c < 5; ++c)
        QVERIFY2(!open(0, c), qPrintable(QString::number(c)));

    // A start of the sequence's delay from outside it (a file may hold one)
    // is no link: it is edited like any action.
    f->add(internal5, 5, 0, 7);
    f->add(internal5, 10, 0, 0); // active scenes
    f->add(internal5, 5, 4, 7); // an Off of the same delay is edited
    show(pane_kind::internal, internal5);
    // Row 1 is the active scenes action, which is locked in all five columns. Rows 0 and 2, the
    // Start and the Off of delay 7, have to stay editable.
    for (int c = 0; c < 5; ++c)
        QVERIFY2(!open(1, c), qPrintable(QString::number(c)));
    QVERIFY(open(2, 1));
    QVERIFY(open(0, 1));

    // On a clock event the daytime column is locked but the state limits next to it can still be
    // edited.
    f->add(evTimer + 4, 0, 4, 1);
    show(pane_kind::clock, evTimer + 4);
    QVERIFY(!open(0, 3)); // clock events have no daytime limits
    QVERIFY(open(0, 4));
}

// In the sequences editor, a delay-end event whose list holds the hidden
// link to the next delay of the sequence, first or last.
void TestActionEditors::sequencesEditorRows_data()
{
    QTest::addColumn<bool>("linkFirst");
    QTest::newRow("link first") << true;
    QTest::newRow("link last") << false;
}

void TestActionEditors::sequencesEditorRows()
{
    QFETCH(bool, linkFirst);
    const int end10 = evDelay + 10;
    // The membership is stored twice, as the owner in each delay's record and as the ordered list
    // of the sequence, so the test sets both.
    f->setDelayOwner(10, 3);
    f->setDelayOwner(11, 3);
    f->object->sequenceDelays[3] = { 10, 11 };
    if (linkFirst)
        f->add(end10, 5, 0, 11);
    f->add(end10, 0, 4, 4);
    if (!linkFirst)
        f->add(end10, 5, 0, 11);
    show(pane_kind::sequences, end10);
    // Two actions are in the list but one row is shown. With the link first, row 0 is action 1, so
    // the table has to translate rows to action indices when it opens and commits an editor.
    QCOMPARE(pane->table->rowCount(), 1);
    auto* spin = qobject_cast<QSpinBox*>(open(0, 1));
    QVERIFY(spin);
    QCOMPARE(spin->value(), 5);
    spin->setValue(9);
    commit(spin);
    // The edit must reach the scene action, 9 being stored as 8, and leave the link to delay 11 in
    // its place. Using the row as the index would overwrite the link in the "link first" case.
    QCOMPARE(f->numbers(end10), linkFirst ? QList<int>({ 11, 8 }) : QList<int>({ 8, 11 }));
    QCOMPARE(f->actions().type(end10, linkFirst ? 0 : 1), 5);
}

void TestActionEditors::numberEditorDescribesTheTarget()
{
    f->add(internal5, 0, 4, 2);
    f->add(internal5, 3, 0, 0);
    show(pane_kind::internal, internal5);
    QSignalSpy described(pane->table, &table_t::actionChgd);
    auto* spin = qobject_cast<QSpinBox*>(open(0, 1));
    QCOMPARE(spin->value(), 3);
    // Opening an editor may already describe its target, so the spy is emptied to count the change
    // alone.
    described.clear();
    spin->stepUp();
    QCOMPARE(described.count(), 1);
    QCOMPARE(described.at(0), QVariantList({ 0, 3 })); // scene 4, nothing committed yet
    // The description follows the spin box while the model still holds 2; the number is written on
    // commit.
    QCOMPARE(f->actions().number(internal5, 0), 2);
    commit(spin);

    QWidget* states = open(1, 1);
    described.clear();
    choose(states, QStringLiteral("B1"));
    QCOMPARE(described.count(), 1);
    // The signal carries the type and the stored number: B1 is 4 here, not the 5 that the list
    // entry holds as its data.
    QCOMPARE(described.at(0), QVariantList({ 3, 4 }));
}

void TestActionEditors::stateWindowOpensOverTheWindow()
{
    f->add(internal5, 0, 4, 2);
    // The lowest pair of word 0 is 10, so B1 (row 4) is "when set" and the other states are
    // ignored; this gives the "iiiisi" checked below.
    u32 words[4] = { 0xFFFFFFFEu, allOnes, allOnes, allOnes };
    f->actions().setStateLimits(internal5, 0, 0xFF, words);
    page->move(100, 50);
    show(pane_kind::internal, internal5);
    page->show();
    auto* w = qobject_cast<StL_widget*>(open(0, 4));
    QVERIFY(w);
    QVERIFY(w->isWindow());
    QCOMPARE(w->parentWidget(), page);
    // Centred over the page as far as the screen allows: a screen narrower
    // than the window gets the window as wide as the screen, whole on it.
    const QRect area = w->screen()->availableGeometry();
    // The thickness of the window frame, measured on the page. The room for the editor's contents
    // is the screen area less this frame.
    const QSize frame = page->frameGeometry().size() - page->size(); // as the page's
    const QSize room = area.size() - frame;
    QCOMPARE(w->size(), QSize(872, 216).boundedTo(room));
    QRect centred(QPoint(0, 0), w->size());
    centred.moveCenter(page->mapToGlobal(page->rect().center()));
    // The expected centre comes from shifting the centred rectangle into the screen area. A
    // distance of up to two pixels is accepted for rounding when the halves are odd.
    QVERIFY((w->geometry().center() - insideArea(centred, area).center()).manhattanLength() <= 2);
    QVERIFY(area.contains(w->frameGeometry()));
    QCOMPARE(choices(*w).left(6), QStringLiteral("iiiisi"));
    // The table scrolling or resizing leaves the window where it is.
    pane->table->resize(300, 200);
    // A view re-places its open editors when it scrolls or changes size, normally onto the cell.
    // For this window that would shrink it to the cell's rectangle, so its size is checked
    // afterwards.
    pane->table->horizontalScrollBar()->setValue(100);
    QCoreApplication::processEvents();
    QCOMPARE(w->size(), QSize(872, 216).boundedTo(room));

    // Cancel, or closing the window, writes nothing.
    QTest::mouseClick(w->pbClear, Qt::LeftButton);
    QTest::mouseClick(w->pbCancel, Qt::LeftButton);
    // stateLimits() returns the group A byte and fills the array, so the next line checks words
    // freshly read from the model.
    QCOMPARE(f->actions().stateLimits(internal5, 0, words), u8(0xFF));
    QCOMPARE(words[0], 0xFFFFFFFEu);
    w = qobject_cast<StL_widget*>(open(0, 4));
    QTest::mouseClick(w->pbClear, Qt::LeftButton);
    w->close();
    // Lets any close work that is queued run before the model is read and the cell is opened
    // again.
    QCoreApplication::processEvents();
    f->actions().stateLimits(internal5, 0, words);
    QCOMPARE(words[0], 0xFFFFFFFEu);
    // "Set" writes and closes.
    w = qobject_cast<StL_widget*>(open(0, 4));
    QTest::mouseClick(w->pbClear, Qt::LeftButton);
    QTest::mouseClick(w->pbSet, Qt::LeftButton);
    f->actions().stateLimits(internal5, 0, words);
    QCOMPARE(words[0], allOnes);
    // No editor is left on the cell, so "Set" has ended the edit as well as written it.
    QVERIFY(!pane->table->indexWidget(pane->table->model()->index(0, 4)));
}

// Switching the daytime editor's views while a child has the focus: the
// focus stays in the editor, so the table neither moves on nor commits.
void TestActionEditors::daytimeViewsKeepTheEditorOpen()
{
    f->add(internal5, 0, 4, 2);
    // The second action gives the table a row to move on to, should the editor lose the focus.
    f->add(internal5, 0, 4, 3);
    show(pane_kind::internal, internal5);
    page->show();
    QApplication::setActiveWindow(page);
    // A widget has the keyboard focus only while its window is active, so the focus checks below
    // mean nothing before this wait succeeds.
    QVERIFY(QTest::qWaitForWindowActive(page));
    auto* dtl = qobject_cast<DTL_widget*>(open(0, table_t::colDaytime));
    dtl->cbMode->setFocus();
    QVERIFY(dtl->cbMode->hasFocus());
    // A committed edit ends with forceRefresh, so a count of zero shows that nothing was written.
    QSignalSpy refreshes(pane->table->delegate, &aevents_tableview_delegate::forceRefresh);
    // This hides the list that has the focus. Qt then passes the focus on, and if it went outside
    // the editor the table would take that as the end of the edit.
    dtl->cbMode->setCurrentIndex(3);
    QCOMPARE(refreshes.count(), 0);
    QCOMPARE(pane->table->currentColumn(), int(table_t::colDaytime));
    QCOMPARE(pane->table->indexWidget(pane->table->model()->index(0, table_t::colDaytime)), dtl);
    QVERIFY(dtl->isAncestorOf(QApplication::focusWidget()));
    dtl->cbManual->setFocus();
    // The way back has the same risk with the check box, which is hidden while it has the focus;
    // the focus has to land on the mode list.
    dtl->cbManual->setChecked(false);
    QCOMPARE(refreshes.count(), 0);
    QCOMPARE(pane->table->indexWidget(pane->table->model()->index(0, table_t::colDaytime)), dtl);
    QVERIFY(dtl->cbMode->hasFocus());
    // The action keeps its unset start of 255 through both switches.
    QCOMPARE(f->actions().dayStart(internal5, 0), 255);
}

// Choosing Enabling as a type on a page that offers it.
void TestActionEditors::enablingSource_data()
{
    // A source is one number for inputs and keys: inputs count from 0 and are shown plus one, so 5
    // reads as 6. Keys start at 24, so 26 is 24 + 2 and reads as RC 3. The value -1 means no
    // source.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("sourceBefore");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sourceAfter");
    QTest::addColumn<QString>("warning");
    QTest::newRow("no source yet") << 0 << input1Off << -1 << 2 << 1 << "";
    QTest::newRow("its own source") << 0 << input1On << 1 << 2 << 1 << "";
    // One source may enable at a time. When another holds it, the edit is refused with a warning,
    // the source stays, and the action ends as type 0, a scene.
    QTest::newRow("input 6 holds it") << 0 << input1On << 5 << 0 << 5 << "Enabling input already defined: 6";
    QTest::newRow("key 3 holds it") << 0 << input1On << 26 << 0 << 26 << "Enabling input already defined: RC 3";
    QTest::newRow("a key takes it") << 5 << key2Pressed << -1 << 2 << 26 << "";
    QTest::newRow("input 1 holds it") << 5 << key2Pressed << 0 << 0 << 0 << "Enabling input already defined: 1";
}

void TestActionEditors::enablingSource()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(int, sourceBefore);
    QFETCH(int, type);
    QFETCH(int, sourceAfter);
    QFETCH(QString, warning);
    // The action starts as a program, type 1, so the type 0 expected after a refusal shows that it
    // becomes a scene and does not return to what it was.
    f->add(event, 1, 4, 3);
    f->actions().enablingSource = sourceBefore;
    show(kind, event);
    edit(0, table_t::colType, QStringLiteral("Enabling"));
    QCOMPARE(f->actions().type(event, 0), type);
    QCOMPARE(f->actions().enablingSource, sourceAfter);
    QCOMPARE(f->prompts.texts(), warning.isEmpty() ? QStringList() : QStringList({ warning }));
    if (!warning.isEmpty())
        QCOMPARE(f->prompts.titles(), QStringList({ " Illegal value!" }));
    // The operation follows the page: Disable stays on an input, a key
    // toggles.
    if (type == 2)
        QCOMPARE(f->actions().operation(event, 0), kind == 0 ? 4 : 2);
}

void TestActionEditors::enablingReleasedWithItsLastAction()
{
    // Input 1's Off event and its On event both enable.
    f->add(input1Off, 2, 4, 0);
    // Both events lead to the same source number 1, so the source may be released only when the
    // second of them stops enabling.
    f->add(input1On, 2, 0, 0);
    f->actions().enablingSource = 1;
    show(pane_kind::inputs, input1Off);
    edit(0, table_t::colType, QStringLiteral("Scene"));
    QCOMPARE(f->actions().type(input1Off, 0), 0);
    QCOMPARE(f->actions().enablingSource, 1); // the On event still enables
    show(pane_kind::inputs, input1On);
    edit(0, table_t::colType, QStringLiteral("Program"));
    QCOMPARE(f->actions().enablingSource, -1);

    // A key's source stays while another of its events enables.
    f->add(key2Pressed, 2, 2, 0);
    f->add(key2Pressed + 2, 2, 2, 0);
    f->actions().enablingSource = 26;
    show(pane_kind::remote, key2Pressed);
    edit(0, table_t::colType, QStringLiteral("Mask"));
    // evRcu + 8 belongs to the same key as evRcu + 6, so an action there still uses source 26.
    QCOMPARE(f->actions().enablingSource, 26);

    // A Delay edit that is dropped leaves the source where it was.
    f->add(input1On, 2, 0, 4);
    f->actions().enablingSource = 1;
    // The enabling action has number 4, and delay 4 is owned by a sequence, so a replacement would
    // be needed. The loop then lists all the delays as started, which leaves none to offer.
    f->setDelayOwner(4, 0);
    for (int d = 0; d < img::delayCount; ++d)
        f->object->startedDelays.append(u16(d));
    show(pane_kind::inputs, input1On);
    // Row 1, because the action that became a program above is still in row 0.
    edit(1, table_t::colType, QStringLiteral("Delay"));
    QCOMPARE(f->prompts.texts(), QStringList({ "To many delays defined!" }));
    QCOMPARE(f->actions().type(input1On, 1), 2);
    // The source may be given up only after the new type has been accepted; releasing it earlier
    // would leave an enabling action without its source.
    QCOMPARE(f->actions().enablingSource, 1);
}

// An edit that starts a delay: from a Scene On (type path), a Delay Off
// (operation path) or a Delay Start's number; delay 4 belongs to sequence 2.
void TestActionEditors::delayStartRule_data()
{
    // The first three columns are the action before the edit, column and value are the edit, and
    // the last four are the action and the started list after it. An answer of 9 marks the rows
    // that expect no choice from the user.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QList<int>>("started"); // before the edit
    QTest::addColumn<int>("answer"); // 0 Repair, 1 Cancel, -1 Escape
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<int>("operationAfter");
    QTest::addColumn<int>("numberAfter");
    QTest::addColumn<QList<int>>("startedAfter");
    const QList<int> first3 { 0, 1, 2 };
    const QString blocked = QStringLiteral("Delay #5 is blocked by sequence #3!");
    QVariant delay = QStringLiteral("Delay");
    // Scene number 4 would become delay 4, which sequence 2 owns; the text shows both plus one.
    // Repair takes the lowest delay neither started nor owned: 0, 1 and 2 are started, so 3, which
    // then joins the list.
    QTest::newRow("type, repair") << 0 << 0 << 4 << 0 << delay << first3 << 0 << blocked << 5 << 0 << 3
                                  << QList<int>({ 0, 1, 2, 3 });
    QTest::newRow("type, cancel") << 0 << 0 << 4 << 0 << delay << first3 << 1 << blocked << 0 << 0 << 4 << first3;
    QTest::newRow("type, escape") << 0 << 0 << 4 << 0 << delay << first3 << -1 << blocked << 0 << 0 << 4 << first3;
    QTest::newRow("type, free delay") << 0 << 0 << 6 << 0 << delay << first3 << 9 << "" << 5 << 0 << 6
                                      << QList<int>({ 0, 1, 2, 6 });
    // Starting All would include the owned delays, so the edit is refused with a message and no
    // repair; the status action stays as it was.
    QTest::newRow("type, all") << 3 << 0 << 0x8000 << 0 << delay << first3 << 9
                               << "Some delays are blocked by sequences!" << 3 << 0 << 0x8000 << first3;
    // Off starts nothing, so the owner of delay 4 does not matter and the started list stays
    // unchanged.
    QTest::newRow("type, off") << 0 << 4 << 4 << 0 << delay << first3 << 9 << "" << 5 << 4 << 4 << first3;
    // The delay the action will start is judged: scene 1000 becomes delay
    // 512, the message for panel 4 delay 5; both belong to sequence 3.
    const QString blocked512 = QStringLiteral("Delay #512 is blocked by sequence #3!");
    // 999 is beyond the last delay and is cut to 511 first, which is delay 512 for the user. The
    // owner has to be looked up after the cut.
    QTest::newRow("type from scene 1000, repair")
        << 0 << 0 << 999 << 0 << delay << first3 << 0 << blocked512 << 5 << 0 << 3 << QList<int>({ 0, 1, 2, 3 });
    QTest::newRow("type from scene 1000, cancel")
        << 0 << 0 << 999 << 0 << delay << first3 << 1 << blocked512 << 0 << 0 << 999 << first3;
    // For a panel action the high byte becomes the number: 0x0405 gives 4, shown as delay 5.
    QTest::newRow("type from panel 4, repair")
        << 9 << 0 << 0x0405 << 0 << delay << first3 << 0 << blocked << 5 << 0 << 3 << QList<int>({ 0, 1, 2, 3 });
    QTest::newRow("type from panel 4, cancel")
        << 9 << 0 << 0x0405 << 0 << delay << first3 << 1 << blocked << 9 << 0 << 0x0405 << first3;
    QTest::newRow("start, repair") << 5 << 4 << 4 << 2 << QVariant(QStringLiteral("Start")) << first3 << 0 << blocked
                                   << 5 << 0 << 3 << QList<int>({ 0, 1, 2, 3 });
    QTest::newRow("start, cancel") << 5 << 4 << 4 << 2 << QVariant(QStringLiteral("Start")) << first3 << 1 << blocked
                                   << 5 << 4 << 4 << first3;
    // The edit asks for 5, stored as 4, which is owned. The search finds 1 as the lowest free
    // delay, since 0 is started. The old entry 8 leaves the list and 1 is appended.
    QTest::newRow("number, repair") << 5 << 0 << 8 << 1 << QVariant(5) << QList<int>({ 0, 8 }) << 0 << blocked << 5 << 0
                                    << 1 << QList<int>({ 0, 1 });
    QTest::newRow("number, cancel") << 5 << 0 << 8 << 1 << QVariant(5) << QList<int>({ 0, 8 }) << 1 << blocked << 5 << 0
                                    << 8 << QList<int>({ 0, 8 });
    // A Start whose delay nothing lists as started is not made All.
    QTest::newRow("number all, not listed") << 5 << 0 << 8 << 1 << QVariant(0) << first3 << 9
                                            << "Delay #9 is blocked by sequence #4096!" << 5 << 0 << 8 << first3;
}

void TestActionEditors::delayStartRule()
{
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(int, number);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QList<int>, started);
    QFETCH(int, answer);
    QFETCH(QString, text);
    QFETCH(int, typeAfter);
    QFETCH(int, operationAfter);
    QFETCH(int, numberAfter);
    QFETCH(QList<int>, startedAfter);
    f->setDelayOwner(4, 2);
    f->setDelayOwner(511, 2);
    // 0xFFF marks delay 3 as owned by no sequence, so it is the one a repair finds after 0, 1 and
    // 2.
    f->setDelayOwner(3, 0xFFF);
    for (const int d : started)
        f->object->startedDelays.append(u16(d));
    f->add(internal5, type, operation, number);
    // The prompt is answered inside the edit, so the answer has to be waiting in the queue before
    // the cell is committed.
    f->prompts.answers.enqueue(answer);
    show(pane_kind::internal, internal5);
    edit(0, column, value);
    QCOMPARE(f->prompts.texts(), text.isEmpty() ? QStringList() : QStringList({ text }));
    QCOMPARE(f->actions().type(internal5, 0), typeAfter);
    QCOMPARE(f->actions().operation(internal5, 0), operationAfter);
    QCOMPARE(f->actions().number(internal5, 0), numberAfter);
    QList<int> after;
    // Copied into a list of int, because QCOMPARE needs both sides to have the same type. The
    // order counts: new entries are expected at the end.
    for (const u16 d : f->object->startedDelays)
        after << d;
    QCOMPARE(after, startedAfter);
    if (answer == 0 && !text.isEmpty()) {
        QCOMPARE(f->prompts.shown[0].buttons, QStringList({ "Repair", "Cancel" }));
        QCOMPARE(f->prompts.shown[0].title, QStringLiteral("Delay already in use!"));
        // The cell must show the replacement delay, counted from one, and not the number the user
        // typed.
        QCOMPARE(pane->table->item(0, 1)->text(), QString::number(numberAfter + 1));
    }
}

// startedDelays holds one entry per Delay Start after every kind of edit.
void TestActionEditors::startedDelaysFollow_data()
{
    // The tests start with two entries for other delays, 7 and 12, which no edit of this action
    // may touch.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("operationAfter");
    QTest::addColumn<QList<int>>("startedAfter"); // before: { 7, 12 } and the action's own
    const QList<int> others { 7, 12 };
    // Stored 5 is delay 6. Typing 5 stores 4, so entry 5 goes and 4 is appended.
    QTest::newRow("delay 6 to 5") << 5 << 0 << 5 << 1 << QVariant(5) << 0 << QList<int>({ 7, 12, 4 });
    QTest::newRow("start to off") << 5 << 0 << 5 << 2 << QVariant(QStringLiteral("Off")) << 4 << others;
    QTest::newRow("off to start") << 5 << 4 << 9 << 2 << QVariant(QStringLiteral("Start")) << 0
                                  << QList<int>({ 7, 12, 9 });
    // All cannot be started, so the operation falls back from Start to Off and the action's own
    // entry is removed.
    QTest::newRow("start to all") << 5 << 0 << 5 << 1 << QVariant(0) << 4 << others;
    QTest::newRow("start to scene") << 5 << 0 << 5 << 0 << QVariant(QStringLiteral("Scene")) << 0 << others;
    QTest::newRow("start to sequence") << 5 << 0 << 5 << 0 << QVariant(QStringLiteral("Sequence")) << 0 << others;
    QTest::newRow("scene on to delay") << 0 << 0 << 9 << 0 << QVariant(QStringLiteral("Delay")) << 0
                                       << QList<int>({ 7, 12, 9 });
    QTest::newRow("scene on all to delay") << 0 << 0 << 0x8000 << 0 << QVariant(QStringLiteral("Delay")) << 4 << others;
    // An Off action has no entry in the list, so changing its number must neither add nor remove
    // one.
    QTest::newRow("delay off number") << 5 << 4 << 9 << 1 << QVariant(3) << 4 << others;
}

void TestActionEditors::startedDelaysFollow()
{
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(int, number);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, operationAfter);
    QFETCH(QList<int>, startedAfter);
    f->object->startedDelays = { 7, 12 };
    // Keeps the rule of one entry per Start true before the edit; the rows expect the old entry to
    // be found and taken out.
    if (type == 5 && operation == 0)
        f->object->startedDelays.append(u16(number));
    f->add(internal5, type, operation, number);
    show(pane_kind::internal, internal5);
    edit(0, column, value);
    QCOMPARE(f->actions().operation(internal5, 0), operationAfter);
    QList<int> after;
    for (const u16 d : f->object->startedDelays)
        after << d;
    QCOMPARE(after, startedAfter);
    QCOMPARE(f->prompts.shown.size(), 0);
}

// The operation after a type or number edit, on the internal events page
// unless said otherwise.
void TestActionEditors::operationFallback_data()
{
    // Shows which parts of an action survive a change. An operation that the new type or number
    // does not offer falls back to Off, 4; a number that is too large is cut to the last valid
    // one.
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<int>("operationAfter");
    QTest::addColumn<int>("numberAfter");
    const int ie = internal5;
    // On is not offered for All, so it becomes Off, while Freeze in the next row is offered and
    // stays.
    QTest::newRow("scene on to all") << 3 << ie << 0 << 0 << 4 << 1 << QVariant(0) << 0 << 4 << 0x8000;
    QTest::newRow("scene freeze to all") << 3 << ie << 0 << 3 << 4 << 1 << QVariant(0) << 0 << 3 << 0x8000;
    QTest::newRow("scene toggle to program")
        << 3 << ie << 0 << 2 << 4 << 0 << QVariant(QStringLiteral("Program")) << 1 << 4 << 4;
    QTest::newRow("scene on to program") << 3 << ie << 0 << 0 << 4 << 0 << QVariant(QStringLiteral("Program")) << 1 << 0
                                         << 4;
    // A plain number has no panel part, so the action starts at 256, which is 0x0100: panel 1,
    // message 0.
    QTest::newRow("scene to panel") << 3 << ie << 0 << 0 << 4 << 0 << QVariant(QStringLiteral("Msg for panel")) << 9
                                    << 4 << 256;
    QTest::newRow("status to panel") << 3 << ie << 3 << 2 << 0x8000 << 0 << QVariant(QStringLiteral("Msg for panel"))
                                     << 9 << 4 << 256;
    // Leaving the panel type keeps the high byte as the number, so 0x0305 becomes 3 and the
    // message is lost. All panels, 0x0F, becomes All, 0x8000.
    QTest::newRow("panel 3 to scene") << 3 << ie << 9 << 4 << 0x0305 << 0 << QVariant(QStringLiteral("Scene")) << 0 << 4
                                      << 3;
    QTest::newRow("all panels to mask") << 3 << ie << 9 << 4 << 0x0F05 << 0 << QVariant(QStringLiteral("Mask")) << 7
                                        << 4 << 0x8000;
    // The panel and the message are edited apart: this replaces the high byte and keeps message 5.
    // In the "message 200" row the low byte becomes 0xC8, which is 200, and panel 3 stays.
    QTest::newRow("panel 4") << 3 << ie << 9 << 4 << 0x0305 << 1 << QVariant(4) << 9 << 4 << 0x0405;
    QTest::newRow("all panels") << 3 << ie << 9 << 4 << 0x0305 << 1 << QVariant(0) << 9 << 4 << 0x0F05;
    QTest::newRow("message 200") << 3 << ie << 9 << 4 << 0x0305 << 2 << QVariant(200) << 9 << 4 << 0x03C8;
    // 2999 is cut to 127, the last of 128 sequences; the next row cuts 99 to 67, the last state.
    QTest::newRow("scene 3000 to sequence")
        << 3 << ie << 0 << 4 << 2999 << 0 << QVariant(QStringLiteral("Sequence")) << 6 << 4 << 127;
    QTest::newRow("scene 100 to status") << 3 << ie << 0 << 4 << 99 << 0 << QVariant(QStringLiteral("Set status")) << 3
                                         << 4 << 67;
    QTest::newRow("status to B1") << 3 << ie << 3 << 2 << 0x8000 << 1 << QVariant(QStringLiteral("B1")) << 3 << 2 << 4;
    QTest::newRow("status to all") << 3 << ie << 3 << 0 << 4 << 1 << QVariant(QStringLiteral("All")) << 3 << 0
                                   << 0x8000;
    QTest::newRow("enabling, no target") << 0 << input1On << 2 << 0 << 0 << 1 << QVariant(1) << 2 << 0 << 0;
    // Enabling chosen for a key takes Toggle, 2, whatever the operation was before; here it was
    // Off.
    QTest::newRow("key enabling toggles")
        << 5 << key2Pressed << 0 << 4 << 3 << 0 << QVariant(QStringLiteral("Enabling")) << 2 << 2 << 3;
    QTest::newRow("dmx transmission on") << 3 << ie << 0 << 0 << 4 << 0 << QVariant(QStringLiteral("DMX Transmission"))
                                         << 8 << 4 << 4;
    QTest::newRow("sequence editor") << 103 << evSequence + 9 << 0 << 2 << 4 << 0 << QVariant(QStringLiteral("Mask"))
                                     << 7 << 2 << 4;
}

void TestActionEditors::operationFallback()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(int, number);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(int, typeAfter);
    QFETCH(int, operationAfter);
    QFETCH(int, numberAfter);
    f->add(event, type, operation, number);
    show(kind, event);
    edit(0, column, value);
    QCOMPARE(f->actions().type(event, 0), typeAfter);
    QCOMPARE(f->actions().operation(event, 0), operationAfter);
    QCOMPARE(f->actions().number(event, 0), numberAfter);
    QCOMPARE(f->prompts.shown.size(), 0);
}

// Daytime modes and manual ranges, and state patterns, committed through the
// table and read back by a new editor.
void TestActionEditors::limitsRoundTrip_data()
{
    // start and end are used for mode 3 alone. In the state cell an upper-case letter means "when
    // set" and a lower-case one "when unset", with a space after each state.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("states"); // rows checked "when set" (s) or "when unset" (u)
    QTest::addColumn<QString>("stateCell");
    QTest::newRow("daytime, A1 set") << 1 << 0 << 0 << "Daytime only"
                                     << "0=s"
                                     << "A1 ";
    QTest::newRow("night, I8 unset") << 2 << 0 << 0 << "Night-time only"
                                     << "67=u"
                                     << "i8 ";
    QTest::newRow("manual, B3 D1") << 3 << 48 << 144 << "8:00 - 24:00"
                                   << "6=u 20=s"
                                   << "b3 D1 ";
    QTest::newRow("manual, early") << 3 << 0 << 1 << "0:00 - 0:10"
                                   << ""
                                   << "";
    QTest::newRow("not set") << 0 << 0 << 0 << "Not set"
                             << "3=s 4=s"
                             << "A4 B1 ";
}

void TestActionEditors::limitsRoundTrip()
{
    QFETCH(int, mode);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, cell);
    QFETCH(QString, states);
    QFETCH(QString, stateCell);
    f->add(internal5, 0, 4, 1);
    // A manual range from 2:00 to 5:00 (12 and 30), so the editor opens in mode 3 and every row
    // has to replace an existing limit.
    f->actions().setDayLimits(internal5, 0, 12, 30);
    show(pane_kind::internal, internal5);
    page->show();

    auto* dtl = qobject_cast<DTL_widget*>(open(0, table_t::colDaytime));
    QVERIFY(dtl);
    QCOMPARE(dtl->cbMode->currentIndex(), 3);
    QCOMPARE(int(dtl->teStart->value), 12);
    if (mode == 3) {
        dtl->teStart->setValue(u8(start));
        dtl->teEnd->setValue(u8(end));
        commit(dtl);
    } else {
        // The mode list is hidden in the manual view; clearing the check box brings it back before
        // a mode is picked.
        dtl->cbManual->setChecked(false);
        // A mode chosen from the list is taken at once.
        dtl->cbMode->setCurrentIndex(mode);
        // setCurrentIndex() does not emit activated, which a user's choice does, so the signal is
        // sent by hand to trigger the commit.
        emit dtl->cbMode->activated(mode);
    }
    QCOMPARE(pane->table->item(0, table_t::colDaytime)->text(), cell);
    dtl = qobject_cast<DTL_widget*>(open(0, table_t::colDaytime));
    QCOMPARE(dtl->cbMode->currentIndex(), mode);
    // daytimeLimitText() ends a manual range with a space that the table cell does not have.
    if (mode == 3)
        QCOMPARE(daytimeLimitText(dtl), cell + ' ');
    // Closes the daytime editor with its values unchanged before the state window is opened.
    commit(dtl);

    auto* stl = qobject_cast<StL_widget*>(open(0, table_t::colStates));
    for (const QString& s : states.split(' ', Qt::SkipEmptyParts)) {
        setStateClass* c = stl->choice(s.section('=', 0, 0).toInt());
        (s.endsWith('s') ? c->rbWhenSet : c->rbWhenUnset)->setChecked(true);
    }
    // The choices are noted before "Set", because that closes the editor and the pointer must not
    // be used afterwards.
    const QString chosen = choices(*stl);
    QTest::mouseClick(stl->pbSet, Qt::LeftButton);
    QCOMPARE(pane->table->item(0, table_t::colStates)->text(), stateCell);
    stl = qobject_cast<StL_widget*>(open(0, table_t::colStates));
    QCOMPARE(choices(*stl), chosen);
}

void TestActionEditors::everyEditEndsWithARefresh()
{
    // Scene number 4 would become delay 4, which a sequence owns, so the first edit below raises
    // the question that Cancel answers.
    f->setDelayOwner(4, 2);
    f->add(internal5, 0, 0, 4);
    show(pane_kind::internal, internal5);
    QSignalSpy refreshes(pane->table->delegate, &aevents_tableview_delegate::forceRefresh);
    QSignalSpy types(pane->table->delegate, &aevents_tableview_delegate::actionTypeChgd);
    f->prompts.answers.enqueue(1); // Cancel: the edit is dropped
    edit(0, table_t::colType, QStringLiteral("Delay"));
    // A dropped edit refreshes as well, so the table goes back to what the model holds, but it
    // does not announce a new type.
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(types.count(), 0);
    edit(0, table_t::colType, QStringLiteral("Mask"));
    QCOMPARE(refreshes.count(), 2);
    QCOMPARE(types.count(), 1);
    QCOMPARE(pane->table->item(0, 0)->text(), QStringLiteral("Mask"));
    edit(0, table_t::colNumber, 9);
    edit(0, table_t::colAction, QStringLiteral("Set intensity"));
    // One for the cancelled edit and one each for the type, the number and the operation.
    QCOMPARE(refreshes.count(), 4);
    // The delayed-events page hears of each through the main window.
    QCOMPARE(f->hooks.edits, 4);
    QCOMPARE(QStringList({ pane->table->item(0, 1)->text(), pane->table->item(0, 2)->text() }),
        QStringList({ "9", "Set intensity" }));
}

// Supplies main() with the application object that the widgets need. The test class is declared in
// this source file, so its moc output has to be included after it.
QTEST_MAIN(TestActionEditors)
#include "tst_action_editors.moc"
