// The words of the action editors (which operation passes where, the names
// and texts of types, operations, targets and limits) and the action table
// that decodes an event's action records into its rows.

#include "editors/events/action_vocabulary.h"
#include "editors/events/aevents_tableview_delegate.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/event_row_colours.h"
#include "events_fixture.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Sequence numbers count from zero here, so this is the event of the sequence that shownSequence()
// reports as 3.
constexpr int evSeq3 = evSequence + 3;

QStringList rowTexts(const aevents_tableview_widget& t, int row)
{
    QStringList out;
    for (int c = 0; c < t.columnCount(); ++c)
        out << (t.item(row, c) ? t.item(row, c)->text() : QStringLiteral("<none>"));
    return out;
}

// Joins text and data as "On=0", so that one string list checks the wording, the stored value and
// the order of the entries together.
QStringList texts(const QList<vocabulary_item>& items)
{
    QStringList out;
    for (const vocabulary_item& i : items)
        out << QStringLiteral("%1=%2").arg(i.text).arg(i.data);
    return out;
}
} // namespace

// The first half calls the vocabulary functions directly; the second builds table widgets over the
// fixture's model. The tables are local to each test, so init() has just the fixture to prepare.
class TestActionTableView : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test and each data row, which lets a test set the shown page, owners or
    // sequence chains without restoring them.
    void init() { f = new EventsFixture; }
    void cleanup()
    {
        delete f;
        f = nullptr;
    }

    void operationAllowed_data();
    void operationAllowed();
    void operationAllowedFollowsTheShownPage();
    void operationNames_data();
    void operationNames();
    void targetTexts_data();
    void targetTexts();
    void typeNamesReadBack();
    void offeredTypes_data();
    void offeredTypes();
    void offeredOperations();
    void nextNumber_data();
    void nextNumber();

    void columns();
    void decodesRecords_data();
    void decodesRecords();
    void noEventShowsNoRows_data();
    void noEventShowsNoRows();
    void sequenceLinksHiddenInTheSequencesEditor();
    void delayEndShowsTheSequenceOfItsChain();
    void clockPageHasNoDaytimeLimits();
    void selectedTargetReported_data();
    void selectedTargetReported();
    void deleteAndInsertKeysGoToThePane();

private:
    EventsFixture* f = nullptr;
};

// Pages 0..6 are the events pages, 7 the sequences editor; number 0 is All.
void TestActionTableView::operationAllowed_data()
{
    // The number is the one the editor shows, counting from 1, because 0 stands for All;
    // editorNumber() makes it from the stored number.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("pages"); // one character per page 0..7

    // Turning a single scene on passes on each page, but with All as the target it is refused,
    // while Off is fine for both.
    QTest::newRow("scene on, target") << 0 << 12 << 0 << "11111111";
    QTest::newRow("scene on, all") << 0 << 0 << 0 << "00000000";
    QTest::newRow("scene off, all") << 0 << 0 << 4 << "11111111";
    QTest::newRow("scene exclusive, all") << 0 << 0 << 6 << "00000000";
    QTest::newRow("program restart") << 1 << 3 << 7 << "11111111";
    QTest::newRow("scene restart") << 0 << 3 << 7 << "00000000";
    QTest::newRow("status activate, all") << 3 << 0 << 0 << "11111111";
    QTest::newRow("status toggle, all") << 3 << 0 << 2 << "11111111";
    QTest::newRow("status deactivate") << 3 << 5 << 4 << "11111111";
    QTest::newRow("status freeze") << 3 << 5 << 3 << "00000000";
    QTest::newRow("status next step") << 3 << 5 << 1 << "00000000";
    // Enable and Disable pass on page 0 alone and Toggle on page 5 alone: the sixth character of
    // the string is page 5.
    QTest::newRow("enabling enable") << 2 << 1 << 0 << "10000000";
    QTest::newRow("enabling disable") << 2 << 1 << 4 << "10000000";
    QTest::newRow("enabling toggle") << 2 << 1 << 2 << "00000100";
    QTest::newRow("enabling enable, all") << 2 << 0 << 0 << "00000000";
    QTest::newRow("save show save, all") << 4 << 0 << 0 << "10000100";
    QTest::newRow("save show restore") << 4 << 1 << 4 << "10000100";
    QTest::newRow("delay start") << 5 << 8 << 0 << "11111111";
    QTest::newRow("delay start, all") << 5 << 0 << 0 << "00000000";
    QTest::newRow("sequence off, all") << 6 << 0 << 4 << "11111111";
    // Off with a target passes, On does not, and Off with All is refused as well, unlike the Off
    // of a scene or a sequence.
    QTest::newRow("dmx transmission on") << 8 << 1 << 0 << "00000000";
    QTest::newRow("dmx transmission off") << 8 << 1 << 4 << "11111111";
    QTest::newRow("dmx transmission off, all") << 8 << 0 << 4 << "00000000";
    // A panel message has no operation to choose; what is sent is part of the number, so both
    // operations tried are refused.
    QTest::newRow("panel message 0") << 9 << 0x0305 << 0 << "00000000";
    QTest::newRow("panel message 4") << 9 << 0x0305 << 4 << "00000000";
    QTest::newRow("mask set intensity, all") << 7 << 0 << 10 << "11111111";
    // Operations above 10 and types outside the known ones must be refused, not looked up past the
    // end of the rules.
    QTest::newRow("operation 11") << 0 << 1 << 11 << "00000000";
    QTest::newRow("type 11") << 11 << 1 << 0 << "00000000";
}

void TestActionTableView::operationAllowed()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, operation);
    QFETCH(QString, pages);
    // Collects the answers of the eight pages in one string, so a failure shows at a glance which
    // page differs.
    QString got;
    for (int page = 0; page < 8; ++page)
        got += isOperationAllowedOn(page, type, number, operation) ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, pages);
}

// The shown page decides, not the editor that asks; any page other than the
// Events page counts as the sequences editor's.
void TestActionTableView::operationAllowedFollowsTheShownPage()
{
    // isOperationAllowed() has no page parameter and takes the page from the hook. The arguments
    // are type, number and operation, so 2, 1, 0 is Enabling with Enable.
    f->hooks.shownPage = 0;
    QVERIFY(isOperationAllowed(2, 1, 0));
    QVERIFY(!isOperationAllowed(2, 1, 2));
    f->hooks.shownPage = 5;
    QVERIFY(!isOperationAllowed(2, 1, 0));
    QVERIFY(isOperationAllowed(2, 1, 2));
    // -1 stands for a page that is not an events page. Enabling is refused as in the sequences
    // editor, while turning a scene on still passes.
    f->hooks.shownPage = -1;
    QVERIFY(!isOperationAllowed(2, 1, 2));
    QVERIFY(isOperationAllowed(0, 1, 0));
    // Stored numbers count from zero and the editor's from one, which frees 0 for All: 3071
    // becomes 3072, and the stored All value becomes 0.
    QCOMPARE(editorNumber(allTargets), 0);
    QCOMPARE(editorNumber(0), 1);
    QCOMPARE(editorNumber(3071), 3072);
}

void TestActionTableView::operationNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("name");
    // "Oops!" is the name for a type and operation that don't go together: operation 8 changes
    // brightness for a scene but means nothing for a program.
    QTest::newRow("program 8") << 1 << 8 << "Oops!";
    QTest::newRow("scene 1") << 0 << 1 << "On";
    QTest::newRow("mask 1") << 7 << 1 << "On";
    QTest::newRow("delay 2") << 5 << 2 << "On";
    QTest::newRow("delay 1") << 5 << 1 << "Oops!";
    QTest::newRow("delay 6") << 5 << 6 << "Oops!";
    // The same operation number reads differently by type: 1 is "Next step" for a program but "On"
    // for a scene or a mask.
    QTest::newRow("program 1") << 1 << 1 << "Next step";
    QTest::newRow("scene 2") << 0 << 2 << "Toggle";
    QTest::newRow("enabling 0") << 2 << 0 << "Enable";
    QTest::newRow("enabling 2") << 2 << 2 << "Toggle";
    QTest::newRow("enabling 4") << 2 << 4 << "Disable";
    QTest::newRow("status 0") << 3 << 0 << "Activate";
    QTest::newRow("status 4") << 3 << 4 << "Deactivate";
    QTest::newRow("save 0") << 4 << 0 << "Save";
    QTest::newRow("save 4") << 4 << 4 << "Restore";
    QTest::newRow("sequence 0") << 6 << 0 << "Start";
    QTest::newRow("dmx 4") << 8 << 4 << "Off";
    QTest::newRow("dmx 5") << 8 << 5 << "Unfreeze";
    QTest::newRow("scene 6") << 0 << 6 << "Exclusive on";
    QTest::newRow("scene 8") << 0 << 8 << "Increase brightness";
    QTest::newRow("scene 9") << 0 << 9 << "Decrease brightness";
    QTest::newRow("mask 10") << 7 << 10 << "Set intensity";
    QTest::newRow("active 0") << 10 << 0 << "On";
    // The operation takes four bits of the stored record, so values up to 15 can turn up in data
    // and need an answer too.
    QTest::newRow("operation 11") << 0 << 11 << "Oops!";
    QTest::newRow("operation 15") << 1 << 15 << "Oops!";
    QTest::newRow("type 12") << 12 << 0 << "Oops!";
}

void TestActionTableView::operationNames()
{
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(QString, name);
    QCOMPARE(operationName(type, operation), name);
}

void TestActionTableView::targetTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("numberText");
    QTest::addColumn<QString>("actionText");
    // Scenes and programs are stored from zero and shown from one, so 0 reads "1" and 511 reads
    // "512".
    QTest::newRow("scene 1") << 0 << 0 << 0 << "1"
                             << "On";
    QTest::newRow("scene all") << 0 << 4 << 0x8000 << "All"
                               << "Off";
    QTest::newRow("program 512") << 1 << 7 << 511 << "512"
                                 << "Restart";
    QTest::newRow("state A1") << 3 << 0 << 0 << "A1"
                              << "Activate";
    QTest::newRow("state A4") << 3 << 0 << 3 << "A4"
                              << "Activate";
    QTest::newRow("state B1") << 3 << 0 << 4 << "B1"
                              << "Activate";
    QTest::newRow("state B8") << 3 << 0 << 11 << "B8"
                              << "Activate";
    QTest::newRow("state C1") << 3 << 0 << 12 << "C1"
                              << "Activate";
    QTest::newRow("state I8") << 3 << 2 << 67 << "I8"
                              << "Toggle";
    // 68 is the first number past I8 and reads as All, the same as the general All value 0x8000.
    QTest::newRow("state 68") << 3 << 4 << 68 << "All"
                              << "Deactivate";
    QTest::newRow("state all") << 3 << 4 << 0x8000 << "All"
                               << "Deactivate";
    // The high byte is the panel, the low byte the message: 0x0305 is panel 3 with message 5, and
    // 0x0F in the high byte means All. The operation plays no part, as 0 and 7 give the same text.
    QTest::newRow("panel all, msg 5") << 9 << 0 << 0x0F05 << "All"
                                      << "Msg 5";
    QTest::newRow("panel 3, msg 5") << 9 << 7 << 0x0305 << "Panel 3"
                                    << "Msg 5";
    // Types without a choice of target show "- -" whatever number is stored, and an unknown type
    // does too.
    QTest::newRow("enabling") << 2 << 0 << 0 << "- -"
                              << "Enable";
    QTest::newRow("save show") << 4 << 4 << 1 << "- -"
                               << "Restore";
    QTest::newRow("dmx") << 8 << 0 << 0 << "- -"
                         << "On";
    QTest::newRow("active scenes") << 10 << 0 << 7 << "- -"
                                   << "On";
    QTest::newRow("type 13") << 13 << 0 << 7 << "- -"
                             << "Oops!";
}

void TestActionTableView::targetTexts()
{
    QFETCH(int, type);
    QFETCH(int, operation);
    QFETCH(int, number);
    QFETCH(QString, numberText);
    QFETCH(QString, actionText);
    // The :: picks the function, as the fetched variable of the same name hides it. The number is
    // fetched as int and narrowed to the 16 bits of a record.
    QCOMPARE(::numberText(type, u16(number)), numberText);
    QCOMPARE(::actionText(type, operation, u16(number)), actionText);
}

void TestActionTableView::typeNamesReadBack()
{
    // Types 0 to 9 must survive the way to a name and back, since a type picked by its name has to
    // give the stored number again.
    for (int type = 0; type < 10; ++type)
        QCOMPARE(typeOfName(actionTypeName(type)), type);
    QCOMPARE(actionTypeName(10), QStringLiteral("Active scenes"));
    // Type 10 has a name for display but is not accepted when read back.
    QCOMPARE(typeOfName(actionTypeName(10)), -1);
    QCOMPARE(actionTypeName(11), QStringLiteral("Oops!"));
    // The error word must not be taken for a type; it gives -1 just as an unknown name would.
    QCOMPARE(typeOfName(QStringLiteral("Oops!")), -1);
    // State numbers run from 0 to 67; either side of that range the name is empty. It is
    // numberText() that turns 68 into "All".
    QCOMPARE(stateName(68), QString());
    QCOMPARE(stateName(-1), QString());
}

void TestActionTableView::offeredTypes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("enabling");
    // A remote key has three events in a row, pressed, repeated and released. Key 5 starts at 3 *
    // 5 = 15, so 16 and 17 are its repeated and released events. Input events qualify for both On
    // and Off.
    QTest::newRow("input on") << pane_kind::inputs << evInput << true;
    QTest::newRow("input off") << pane_kind::inputs << evInput + 7 << true;
    QTest::newRow("key 0 pressed") << pane_kind::remote << evRcu << true;
    QTest::newRow("key 5 pressed") << pane_kind::remote << evRcu + 15 << true;
    QTest::newRow("key 5 repeated") << pane_kind::remote << evRcu + 16 << false;
    QTest::newRow("key 5 released") << pane_kind::remote << evRcu + 17 << false;
    QTest::newRow("internal") << pane_kind::internal << evVirtual + 2 << false;
    QTest::newRow("sequences") << pane_kind::sequences << evSequence << false;
}

void TestActionTableView::offeredTypes()
{
    QFETCH(int, kind);
    QFETCH(int, event);
    QFETCH(bool, enabling);
    const QStringList base { "Scene=0", "Program=1", "Sequence=6", "Delay=5", "Mask=7", "Set status=3" };
    const QStringList tail { "DMX Transmission=8", "Msg for panel=9" };
    // Enabling and Save show come and go together, and they go in the middle of the list, before
    // the last two entries. The order is that of the menu and not of the type numbers.
    const QStringList expected = enabling ? base + QStringList { "Enabling=2", "Save show=4" } + tail : base + tail;
    QCOMPARE(texts(::offeredTypes(kind, event)), expected);
}

void TestActionTableView::offeredOperations()
{
    // The arguments are the type, whether the target is All, and the kind of pane.
    QCOMPARE(texts(::offeredOperations(0, false, 3)),
        QStringList({ "On=0", "Toggle=2", "Freeze=3", "Unfreeze=5", "Off=4", "Inc. brightness=8", "Dec. brightness=9",
            "Set brightness=10", "Exclusive on=6" }));
    // With All as the target, On, Toggle and Exclusive on are missing from the list; the others
    // keep their order.
    QCOMPARE(texts(::offeredOperations(0, true, 3)),
        QStringList(
            { "Freeze=3", "Unfreeze=5", "Off=4", "Inc. brightness=8", "Dec. brightness=9", "Set brightness=10" }));
    // With All as the target a program keeps Next step and Restart, which scenes don't offer.
    QCOMPARE(texts(::offeredOperations(1, true, 0)),
        QStringList({ "Next step=1", "Freeze=3", "Unfreeze=5", "Off=4", "Restart=7" }));
    // Skips the first five entries and checks where masks differ in wording: they speak of
    // intensity where scenes speak of brightness.
    QCOMPARE(texts(::offeredOperations(7, false, 0)).mid(5),
        QStringList({ "Increase intensity=8", "Decrease intensity=9", "Set intensity=10", "Exclusive on=6" }));
    // Enabling is the type whose operations depend on the pane: an input offers Enable and
    // Disable, a remote key just Toggle, and the DMX input pane nothing.
    QCOMPARE(texts(::offeredOperations(2, false, pane_kind::inputs)), QStringList({ "Enable=0", "Disable=4" }));
    QCOMPARE(texts(::offeredOperations(2, false, pane_kind::remote)), QStringList({ "Toggle=2" }));
    QVERIFY(::offeredOperations(2, false, pane_kind::dmxIn).isEmpty());
    // A delay can be stopped for All but not started for All, in line with the rule table above.
    QCOMPARE(texts(::offeredOperations(5, true, 4)), QStringList({ "Off=4" }));
    QCOMPARE(texts(::offeredOperations(6, false, 4)), QStringList({ "Start=0", "Off=4" }));
    QCOMPARE(texts(::offeredOperations(3, true, 4)), QStringList({ "Activate=0", "Deactivate=4", "Toggle=2" }));
    QCOMPARE(texts(::offeredOperations(4, true, 0)), QStringList({ "Save=0", "Restore=4" }));
    QCOMPARE(texts(::offeredOperations(8, false, 1)), QStringList({ "On=0", "Off=4" }));
    // Types 9 and 10 have no operation to choose, so the list is empty instead of holding a dummy
    // entry.
    QVERIFY(::offeredOperations(9, false, 0).isEmpty());
    QVERIFY(::offeredOperations(10, false, 0).isEmpty());
    // Every operation offered with a real target passes the rule table on
    // the page that offers it, but for DMX Transmission, whose "On" is
    // offered and refused.
    QVERIFY(!isOperationAllowedOn(0, 8, 1, 0));
    // Checks two lists against each other that could drift apart: what the editor offers and what
    // the rules accept. Kinds 0 and 5 are the pages where Enabling is allowed; number 1 is a real
    // target, and a failure prints the operation's name.
    for (int type = 0; type < 8; ++type)
        for (const int kind : { 0, 5 })
            for (const vocabulary_item& op : ::offeredOperations(type, false, kind))
                QVERIFY2(isOperationAllowedOn(kind, type, 1, op.data), qPrintable(op.text));
}

void TestActionTableView::nextNumber_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("next");
    // The number goes up by one and stops at the last target of its type, without wrapping round
    // to 0 or running on into numbers that don't exist.
    QTest::newRow("program 5") << 1 << 4 << 5;
    QTest::newRow("last scene") << 0 << 3071 << 3071;
    QTest::newRow("last delay") << 5 << 511 << 511;
    QTest::newRow("last sequence") << 6 << 127 << 127;
    QTest::newRow("last mask") << 7 << 255 << 255;
    QTest::newRow("last state") << 3 << 67 << 67;
    // All is not a position in the list, so it has no successor and is returned unchanged.
    QTest::newRow("all scenes") << 0 << 0x8000 << 0x8000;
    QTest::newRow("all states") << 3 << 0x8000 << 0x8000;
    // Just the message in the low byte counts up. After 0x03FF the number stays put instead of
    // carrying over to 0x0400, which would be another panel.
    QTest::newRow("panel message") << 9 << 0x0305 << 0x0306;
    QTest::newRow("last panel message") << 9 << 0x03FF << 0x03FF;
    // Enabling has no target to count through, so its number stays 0.
    QTest::newRow("enabling") << 2 << 0 << 0;
}

void TestActionTableView::nextNumber()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, next);
    // The :: reaches the function past the test method of the same name, and the cast to int makes
    // both sides of the comparison the same type.
    QCOMPARE(int(::nextNumber(type, u16(number))), next);
}

void TestActionTableView::columns()
{
    // Kind 2 is in the list because its daytime column is 30 narrower than that of the other two.
    for (const int kind : { 0, 2, 103 }) {
        aevents_tableview_widget t(kind, nullptr);
        QCOMPARE(t.columnCount(), 5);
        QCOMPARE(t.rowCount(), 0);
        QCOMPARE(t.event, 0);
        QCOMPARE(t.delegate->paneKind, kind);
        QStringList headers;
        QList<int> widths;
        for (int c = 0; c < 5; ++c) {
            headers << t.horizontalHeaderItem(c)->text();
            widths << t.columnWidth(c);
        }
        QCOMPARE(headers, QStringList({ "Type", "No.", "Action", "Daytime Limits", "State Limits" }));
        QCOMPARE(widths, QList<int>({ 100, 70, 110, kind == 2 ? 100 : 130, 80 }));
        // Extended selection of whole rows is what lets the pane work on several actions at a
        // time.
        QCOMPARE(t.selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(t.selectionBehavior(), QAbstractItemView::SelectRows);
    }
}

void TestActionTableView::decodesRecords_data()
{
    // The low four bits of typeOp are the type and the high four the operation: 0x41 is type 1,
    // Program, with operation 4, Off.
    QTest::addColumn<int>("typeOp");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("dayStart");
    QTest::addColumn<int>("dayEnd");
    QTest::addColumn<int>("stateA");
    QTest::addColumn<QList<uint>>("words");
    QTest::addColumn<QStringList>("row");
    // Each state takes two bits, so a word of ones holds 16 states with the value 3, which puts no
    // condition on them and shows no text.
    const QList<uint> none { 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu };

    // Daytime limits count in steps of ten minutes: 48 * 10 = 480 minutes is 8:00, and 144 is
    // 24:00.
    QTest::newRow("scene 13 on, morning")
        << 0x00 << 12 << 48 << 144 << 0xFF << none << QStringList({ "Scene", "13", "On", "8:00 - 24:00", "" });
    // 200 steps would be 33:20; an end past midnight is shown as 24:00.
    QTest::newRow("program all off, end past midnight")
        << 0x41 << 0x8000 << 0 << 200 << 0xFF << none << QStringList({ "Program", "All", "Off", "0:00 - 24:00", "" });
    QTest::newRow("delay start, minutes")
        << 0x05 << 6 << 49 << 50 << 0xFF << none << QStringList({ "Delay", "7", "Start", "8:10 - 8:20", "" });
    QTest::newRow("status toggle, not set")
        << 0x23 << 4 << 0xFF << 0xFF << 0xFF << none << QStringList({ "Set status", "B1", "Toggle", "Not set", "" });
    // 0xFE and 0xFF are codes and not times. Start 0xFE with end 0xFF is daytime only, 0xFE twice
    // is night-time only, and the remaining two combinations, tested here as well, read "Not set".
    QTest::newRow("enabling, daytime only") << 0x02 << 0 << 0xFE << 0xFF << 0xFF << none
                                            << QStringList({ "Enabling", "- -", "Enable", "Daytime only", "" });
    QTest::newRow("save, night-time only") << 0x44 << 0 << 0xFE << 0xFE << 0xFF << none
                                           << QStringList({ "Save show", "- -", "Restore", "Night-time only", "" });
    QTest::newRow("mode codes otherwise")
        << 0x08 << 0 << 0xFF << 0xFE << 0xFF << none << QStringList({ "DMX Transmission", "- -", "On", "Not set", "" });
    // The high four bits hold 7 here, yet the text is the message number: a panel message ignores
    // the operation.
    QTest::newRow("panel message") << 0x79 << 0x0305 << 0xFF << 0xFF << 0xFF << none
                                   << QStringList({ "Msg for panel", "Panel 3", "Msg 5", "Not set", "" });
    QTest::newRow("program 8 oops") << 0x81 << 2 << 0xFF << 0xFF << 0xFF << none
                                    << QStringList({ "Program", "3", "Oops!", "Not set", "" });
    QTest::newRow("type 12") << 0x0C << 2 << 0xFF << 0xFF << 0xFF << none
                             << QStringList({ "Oops!", "- -", "Oops!", "Not set", "" });
    // A1 when set (2), A2 ignored (1), A3 when unset (0), A4 ignored (3).
    QTest::newRow("group A") << 0x07 << 0 << 0xFF << 0xFF << 0xC6 << none
                             << QStringList({ "Mask", "1", "On", "Not set", "A1 a3 " });
    // B3 unset (word 0, state 2), D1 set (word 1, state 0), I8 unset.
    QList<uint> mixed = none;
    // Clears bits 4 and 5, the pair of state 2 in word 0. The value 0 asks for an unset state,
    // written in lower case as b3; a value of 2 asks for a set one, written in upper case.
    mixed[0] &= ~(3u << 4);
    mixed[1] = (mixed[1] & ~3u) | 2u;
    // Bits 30 and 31 of word 3 are the last pair: 4 + 3 * 16 + 15 = 67, which is I8.
    mixed[3] &= ~(3u << 30);
    QTest::newRow("groups B to I") << 0x40 << 0 << 0xFF << 0xFF << 0xFE << mixed
                                   << QStringList({ "Scene", "1", "Off", "Not set", "A1 b3 D1 i8 " });
    QList<uint> onlyI8 = none;
    // Group A is all ones in this row, so the text starts with a state from the words and must not
    // carry leftovers from group A.
    onlyI8[3] &= ~(3u << 30);
    QTest::newRow("only I8 unset") << 0x40 << 0 << 0xFF << 0xFF << 0xFF << onlyI8
                                   << QStringList({ "Scene", "1", "Off", "Not set", "i8 " });
}

void TestActionTableView::decodesRecords()
{
    QFETCH(int, typeOp);
    QFETCH(int, number);
    QFETCH(int, dayStart);
    QFETCH(int, dayEnd);
    QFETCH(int, stateA);
    QFETCH(QList<uint>, words);
    QFETCH(QStringList, row);

    const int event = evVirtual + 9;
    f->add(event, 0, 0, 3); // a first row, so that the record is not alone
    // Appends an action and then overwrites its raw bytes, so that combinations can be tested that
    // the editors would not produce.
    const int i = f->actions().appendAction(event);
    action_rec* a = f->actions().action(event, i);
    a->typeOp = u8(typeOp);
    a->number = u16(number);
    a->dayStart = u8(dayStart);
    a->dayEnd = u8(dayEnd);
    a->stateLimitsA = u8(stateA);
    for (int w = 0; w < 4; ++w)
        a->stateLimits[w] = words[w];

    aevents_tableview_widget t(pane_kind::internal, nullptr);
    t.setEvent(event);
    QCOMPARE(t.rowCount(), 2);
    // The first row must read as plain defaults, which shows that the fields of one record don't
    // leak into the row of another.
    QCOMPARE(rowTexts(t, 0), QStringList({ "Scene", "4", "On", "Not set", "" }));
    QCOMPARE(rowTexts(t, 1), row);
    QCOMPARE(t.item(1, 0)->background(), plainBrush());
    QCOMPARE(t.actionOfRow(1), 1);
    // A row past the end gives -1, so a caller can tell that there is no action behind it.
    QCOMPARE(t.actionOfRow(2), -1);

    // A change in the model shows at the next refresh, and rows go with
    // the actions they showed.
    f->actions().removeAction(event, 0);
    t.refresh();
    QCOMPARE(t.rowCount(), 1);
    QCOMPARE(rowTexts(t, 0), row);
}

void TestActionTableView::noEventShowsNoRows_data()
{
    QTest::addColumn<int>("event");
    // Covers the agreed value for no event, numbers on both sides of the valid range, and a valid
    // event that has no actions.
    QTest::newRow("none") << 0xFFFF;
    QTest::newRow("past the last") << evCount;
    QTest::newRow("negative") << -1;
    QTest::newRow("without actions") << evVirtual + 1;
}

void TestActionTableView::noEventShowsNoRows()
{
    QFETCH(int, event);
    f->add(evVirtual, 0, 0, 1);
    aevents_tableview_widget t(pane_kind::internal, nullptr);
    // Shows a filled event first, so that the empty table afterwards comes from clearing the rows
    // and not from never having had some.
    t.setEvent(evVirtual);
    QCOMPARE(t.rowCount(), 1);
    t.setEvent(event);
    QCOMPARE(t.rowCount(), 0);
    QCOMPARE(t.event, event);
    // The delegate keeps the last real event.
    QCOMPARE(t.delegate->event, unsigned(event) < unsigned(evCount) ? event : evVirtual);
    QCOMPARE(t.currentRowType(), -1);
}

// Sequence 3 starts delay 10 (its own), delay 20 of sequence 4 and scene 1.
void TestActionTableView::sequenceLinksHiddenInTheSequencesEditor()
{
    f->setDelayOwner(10, 3);
    f->setDelayOwner(20, 4);
    f->add(evSeq3, 5, 0, 10);
    f->add(evSeq3, 5, 0, 20);
    f->add(evSeq3, 0, 0, 0);
    f->add(evSeq3, 5, 4, 10); // an Off of its own delay is no link

    aevents_tableview_widget seq(pane_kind::sequences, nullptr);
    seq.setEvent(evSeq3);
    // The sequence is worked out from the event number alone; no chain has been set up in this
    // test.
    QCOMPARE(seq.shownSequence(), 3);
    QCOMPARE(seq.rowCount(), 3);
    // The first action is hidden, so row 0 shows the start of index 20. It belongs to sequence 4,
    // so it is not hidden here, but it is coloured as a link.
    QCOMPARE(rowTexts(seq, 0).mid(0, 3), QStringList({ "Delay", "21", "Start" }));
    QCOMPARE(seq.item(0, 0)->background(), sequenceLinkColour());
    QCOMPARE(seq.item(1, 0)->background(), plainBrush());
    QCOMPARE(rowTexts(seq, 2).mid(0, 3), QStringList({ "Delay", "11", "Off" }));
    // The colour goes by the owner of the delay, so the Off has it too, although it is shown.
    // Column 4 is checked to see that the colour spans the row.
    QCOMPARE(seq.item(2, 4)->background(), sequenceLinkColour());
    QCOMPARE(seq.actionOfRow(0), 1);
    QCOMPARE(seq.actionOfRow(2), 3);
    // The first position in the model's list that has a row; here it is 1, as the hidden link is
    // in front.
    QCOMPARE(seq.firstShownPosition(), 1);

    aevents_tableview_widget inputs(pane_kind::inputs, nullptr);
    inputs.setEvent(evSeq3);
    // -1 outside the sequences editor, so nothing is hidden and rows match action indexes, while
    // the links still have their colour.
    QCOMPARE(inputs.shownSequence(), -1);
    QCOMPARE(inputs.rowCount(), 4);
    QCOMPARE(inputs.item(0, 0)->background(), sequenceLinkColour());
    QCOMPARE(inputs.item(1, 0)->background(), sequenceLinkColour());
    QCOMPARE(inputs.item(2, 0)->background(), plainBrush());
    QCOMPARE(inputs.actionOfRow(0), 0);
}

// A delay-end event shows the first sequence whose chain holds the delay;
// a link that is not first in the list is hidden and the rows still name
// the actions they show.
void TestActionTableView::delayEndShowsTheSequenceOfItsChain()
{
    const int end10 = evDelay + 10;
    f->setDelayOwner(11, 6);
    // Index 10 is in both chains, so the lower sequence number wins while chain 2 is filled.
    f->object->sequenceDelays[2] = { 4, 10 };
    f->object->sequenceDelays[6] = { 10, 11 };
    f->add(end10, 0, 0, 7);
    f->add(end10, 5, 0, 11);
    f->add(end10, 1, 0, 2);

    aevents_tableview_widget t(pane_kind::sequences, nullptr);
    t.setEvent(end10);
    QCOMPARE(t.shownSequence(), 2);
    QCOMPARE(t.rowCount(), 3); // delay 11 belongs to 6, not to the sequence shown

    f->object->sequenceDelays[2].clear();
    // The shown sequence depends on the chains in the model, so a change there takes effect at the
    // next refresh, without a new setEvent().
    t.refresh();
    QCOMPARE(t.shownSequence(), 6);
    QCOMPARE(t.rowCount(), 2);
    QCOMPARE(t.actionOfRow(0), 0);
    // The link at index 1 has no row, so row 1 stands for action 2. A constant offset would name
    // the link instead.
    QCOMPARE(t.actionOfRow(1), 2);
    QCOMPARE(t.item(1, 0)->text(), QStringLiteral("Program"));
    // The first action is visible this time, so the position is 0 even though a link is hidden
    // further down.
    QCOMPARE(t.firstShownPosition(), 0);
}

void TestActionTableView::clockPageHasNoDaytimeLimits()
{
    const int event = evTimer + 5;
    f->add(event, 0, 0, 0);
    f->actions().setDayLimits(event, 0, 48, 96);
    aevents_tableview_widget clock(pane_kind::clock, nullptr);
    clock.setEvent(event);
    // The limits are still stored, as the second table shows, but the clock pane does not display
    // them, and the cell has the background of a disabled field.
    QCOMPARE(clock.item(0, 3)->text(), QStringLiteral("Not set"));
    QCOMPARE(clock.item(0, 3)->background(), QApplication::palette().brush(QPalette::Disabled, QPalette::Base));
    aevents_tableview_widget other(pane_kind::internal, nullptr);
    other.setEvent(event);
    QCOMPARE(other.item(0, 3)->text(), QStringLiteral("8:00 - 16:00"));
}

void TestActionTableView::selectedTargetReported_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("reportedType");
    QTest::addColumn<int>("reportedNumber");
    // The number is reported as stored, from zero. All, states and panel messages report their
    // type with -1 as the number, and type 10 reports -1 for both.
    QTest::newRow("scene 12") << 0 << 11 << 0 << 11;
    QTest::newRow("all scenes") << 0 << 0x8000 << 0 << -1;
    QTest::newRow("state") << 3 << 5 << 3 << -1;
    QTest::newRow("panel") << 9 << 0x0305 << 9 << -1;
    QTest::newRow("active scenes") << 10 << 2 << -1 << -1;
}

void TestActionTableView::selectedTargetReported()
{
    QFETCH(int, type);
    QFETCH(int, number);
    QFETCH(int, reportedType);
    QFETCH(int, reportedNumber);
    const int event = evVirtual + 4;
    // An action of another type in row 0, so that a report about the wrong row would not match.
    f->add(event, 1, 0, 0);
    f->add(event, type, 4, number);
    aevents_tableview_widget t(pane_kind::internal, nullptr);
    t.setEvent(event);
    QSignalSpy spy(&t, &aevents_tableview_widget::actionChgd);
    // Column 2 is used to show that the report is about the row and does not need the type or
    // number cell to be the current one.
    t.setCurrentCell(1, 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.last(), QVariantList({ reportedType, reportedNumber }));
    QCOMPARE(t.currentRowType(), reportedType);

    // A committed type edit reports the stored target, not for the types
    // without one; the number editor reports its value as 0-based.
    t.slotTypeChgd(7);
    QCOMPARE(spy.last(), QVariantList({ 7, number }));
    spy.clear();
    t.slotTypeChgd(3);
    QCOMPARE(spy.count(), 0);
    // The editor's 4 is reported as 3. The type is again that of the row, since the type slots
    // called above only report and leave the record as it was.
    t.slotNoChgd(4);
    QCOMPARE(spy.last(), QVariantList({ reportedType, 3 }));
    // Losing the current row is reported too, as -1 and -1, so a listener can drop the target it
    // was showing.
    t.setCurrentCell(-1, 0);
    QCOMPARE(spy.last(), QVariantList({ -1, -1 }));
}

void TestActionTableView::deleteAndInsertKeysGoToThePane()
{
    const int event = evVirtual + 4;
    f->add(event, 0, 0, 0);
    f->add(event, 0, 0, 1);
    aevents_tableview_widget t(pane_kind::internal, nullptr);
    t.setEvent(event);
    t.setCurrentCell(1, 0);
    // The table only sends signals; the pane decides what a key does, so the spies stand in for
    // the pane.
    QSignalSpy del(&t, &aevents_tableview_widget::deletePressed);
    QSignalSpy ins(&t, &aevents_tableview_widget::insertPressed);
    QTest::keyClick(&t, Qt::Key_Delete);
    QTest::keyClick(&t, Qt::Key_Insert);
    QTest::keyClick(&t, Qt::Key_Insert);
    QCOMPARE(del.count(), 1);
    QCOMPARE(ins.count(), 2);
    QCOMPARE(f->actions().count(event), 2); // the table itself removes nothing
    // Other keys keep the view's own handling.
    QTest::keyClick(&t, Qt::Key_Up);
    // Up moves from row 1 to row 0, so the table passes on keys it does not use itself.
    QCOMPARE(t.currentRow(), 0);
    QCOMPARE(del.count(), 1);
}

// Provides main() and the application object; columns, palettes and key events can't be tested
// without it.
QTEST_MAIN(TestActionTableView)
#include "tst_action_table_view.moc"
