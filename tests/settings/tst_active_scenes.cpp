// The active-scenes settings page and what it generates: the three numbers
// and the sector spans as the image holds them, the bound edits, Apply's
// scenes, descriptions and actions field by field, its refusals, Compose
// back into the level sets, the groups of the visual project, and the
// reload after configuration files were read.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "editors/settings/active_scene_generator.h"
#include "editors/settings/as_conf_delegate.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/as_edit_widget.h"
#include "model/clear_flags.h"
#include "tests/app/main_window_test.h"
#include "tests/support/box_keys.h"
#include "tests/support/file_bytes.h"
#include "tests/support/group_box_click.h"
#include "visual/project/light_effect.h"
#include "widgets/my_time_edit.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <cstring>
#include <memory>

using namespace active_scenes;

namespace {
// A sector's span is two 16-bit words, the first channel and, two bytes on, the last. Both are
// 0-based and inclusive, and 0xFFFF means not set.
u16 from(const zr733_controller_class& c, int s) { return get16(c.confData, img::asSector(s)); }
u16 to(const zr733_controller_class& c, int s) { return get16(c.confData, img::asSector(s) + 2); }
// Writes the bounds straight into the image with no check, so that a test can also store what the
// page would not, such as a last channel of 600.
void setSpan(zr733_controller_class& c, int s, int a, int b)
{
    put16(c.confData, img::asSector(s), u16(a));
    put16(c.confData, img::asSector(s) + 2, u16(b));
}

// The settings of a configuration whose active scenes may be applied:
// first scene `first` (0-based), first event 5, control channel 3.
void setNumbers(zr733_controller_class& c, int first)
{
    // The three numbers are stored 0-based while the page shows them from 1: a stored event 5 is
    // internal event 6 to the user, and a stored channel 3 is channel 4.
    put16(c.confData, img::asFirstScene, u16(first));
    put16(c.confData, img::asFirstEvent, 5);
    put16(c.confData, img::asControlChannel, 3);
}

// A distinct level for every (range, set, channel).
u8 levelOf(int r, int k, int ch) { return u8(1 + (r * 37 + k * 101 + ch * 3) % 250); }
// levelOf() gives 1 to 250 and never 0, so a channel that was cleared can be told from one that
// was copied. For example, range 0, set 0, channel 3 gives 1 + 9 = 10.
void fillLevelSets(zr733_controller_class& c)
{
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 2; ++k)
            for (int ch = 0; ch < 512; ++ch)
                c.activeSceneLevels[r][k][ch] = levelOf(r, k, ch);
}

// One action as read back from the action table, with its four words of state limits. The
// comparison takes in all the fields, so a list matches only in the same order and with the same
// limits.
struct Action
{
    int type, number, operation;
    std::array<u32, 4> limit;
    bool operator==(const Action& o) const
    {
        return type == o.type && number == o.number && operation == o.operation && limit == o.limit;
    }
};

// QtTest finds this by the argument's type and prints the two actions with it when a comparison
// fails. The limits are shown as eight hex digits, so that a wrong two-bit field can be spotted.
char* toString(const Action& a)
{
    return QTest::toString(QStringLiteral("{type %1 number %2 op %3 limit %4 %5 %6 %7}")
                               .arg(a.type)
                               .arg(a.number)
                               .arg(a.operation)
                               .arg(a.limit[0], 8, 16, QLatin1Char('0'))
                               .arg(a.limit[1], 8, 16, QLatin1Char('0'))
                               .arg(a.limit[2], 8, 16, QLatin1Char('0'))
                               .arg(a.limit[3], 8, 16, QLatin1Char('0')));
}

// Each word holds sixteen two-bit fields, and 3 in a field ignores that state; all bits set
// therefore limits nothing.
const std::array<u32, 4> none { 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu };

// Reads an event's whole action list in order. count() is -1 for an event that has no list, which
// qMax turns into an empty result.
QList<Action> actionsOf(const zr733_controller_class& c, int event)
{
    QList<Action> out;
    for (int i = 0; i < qMax(0, c.actionTable.count(event)); ++i) {
        Action a { c.actionTable.type(event, i), c.actionTable.number(event, i), c.actionTable.operation(event, i),
            {} };
        // The call fills the four limit words of `a` and returns the limits of the first four
        // states as a byte of their own. A byte other than 0xFF gives the action an impossible
        // type, so that the comparison with the expected list fails.
        const u8 statesA = c.actionTable.stateLimits(event, i, a.limit.data());
        if (statesA != 0xFF)
            a.type = -100; // the generator never limits states A1..A4
        out << a;
    }
    return out;
}

// A word with every state ignored except one two-bit code.
std::array<u32, 4> limitAt(int word, int bit, u32 code)
{
    // The field is cleared before the code is put in, since or-ing into 3 would leave 3. For
    // example, word 1, bit 16, code 2 gives 0xFFFEFFFF in that word and leaves the other three
    // ignoring everything.
    std::array<u32, 4> w = none;
    w[size_t(word)] &= ~(3u << bit);
    w[size_t(word)] |= code << bit;
    return w;
}
} // namespace

// Most tests work on a lone page and level-set editor made by init() over the bench's controller.
// Those that need the main window drop the lone page first, call build() and use the window's own
// page instead. Expected values are read from the image and the action table, not only from the
// widgets.
class TestActiveScenes : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // The page.
    void clearedPage();
    void boundEdits_data();
    void boundEdits();
    void changeRangePullsTheOtherBound();
    void numbersAsStored_data();
    void numbersAsStored();
    void controlChannelLimit();
    void storedBoundBeyondTheChannels();
    void switchedOffIsOff();

    // Apply.
    void overlaps_data();
    void overlaps();
    void stateLimitBits_data();
    void stateLimitBits();
    void oneSectorScenes();
    void inputEventActions();
    void rangeEventActions();
    void secondApplyIsTheSame();
    void noSectorSet();
    void refusals_data();
    void refusals();
    void reportAssociationError();
    void applyAsksBeforeOverwriting_data();
    void applyAsksBeforeOverwriting();
    void fadeTimesNeverGiven();

    // Compose, groups, reload.
    void composeRestoresLevelSets();
    void composeGuards();
    void groupsForTheVisualProject();
    void groupCountOnTheVisualProjectPage();
    void twoFileReads();
    void fadesAfterClear();
    void mainWindowTab();

private:
    zr733_controller_class* obj() { return link->object(); }
    // `column` is 1 for the first bound and 2 for the last; `value` is the channel as the user
    // sees it, from 1, with 0 for "not set".
    void editBound(int row, int column, int value);
    std::unique_ptr<as_conf_widget> page;
    std::unique_ptr<as_edit_widget> edit;
};

// Gives each test a cleared configuration, known fade times, a ticked page joined to an editor,
// and an empty list of prompts.
void TestActiveScenes::init()
{
    openBench();
    obj()->ClearConfig(clrAll);
    // Fade times given by an earlier Apply: a cleared configuration has none.
    put16(obj()->confData, img::asFadeUp, 0);
    // Both times go in before the page is made, so that it takes them as given, at 0 s. With
    // 0xFFFF left there, Apply would ask for the fade times and the tests below would never reach
    // the generator.
    put16(obj()->confData, img::asFadeDown, 0);
    edit = std::make_unique<as_edit_widget>(nullptr);
    page = std::make_unique<as_conf_widget>(nullptr);
    // The page reports set sectors to this editor, which changeRangePullsTheOtherBound() reads
    // back. The link also means that the editor has to outlive the page.
    page->editPage = edit.get();
    // Unchecked, the page's controls are all disabled.
    page->setChecked(true);
    // Drops whatever was prompted while setting up, so that a test can count its own prompts from
    // zero.
    link->prompts.clear();
}

void TestActiveScenes::cleanup()
{
    // The page goes before the editor it points to, and both go before the bench whose controller
    // they show.
    page.reset();
    edit.reset();
    closeBench();
}

// What the delegate does when the user types `value` into a bound cell.
void TestActiveScenes::editBound(int row, int column, int value)
{
    // Runs the delegate's steps by hand in the order a view would: make the editor, load the cell,
    // change the value, store it. No view owns this editor, so the unique_ptr deletes it.
    const QModelIndex index = page->sectorTable->model()->index(row, column);
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(page->delegate->createEditor(page->sectorTable->viewport(), option, index));
    auto* box = qobject_cast<QSpinBox*>(editor.get());
    // A failure here leaves only this helper. The calling test runs on and then fails at its own
    // comparisons.
    QVERIFY(box);
    page->delegate->setEditorData(box, index);
    box->setValue(value);
    page->delegate->setModelData(box, page->sectorTable->model(), index);
}

void TestActiveScenes::clearedPage()
{
    // The spy is set before refresh(), because the signal that turns the level-set tab off is
    // expected from that very call, once.
    QSignalSpy tab(page.get(), &as_conf_widget::compoundEditEnabled);
    page->refresh();
    QCOMPARE(page->sceneSpin->text(), QStringLiteral("not set"));
    QCOMPARE(page->eventSpin->text(), QStringLiteral("not set"));
    QCOMPARE(page->controlSpin->text(), QStringLiteral("not set"));
    for (int s = 0; s < 24; ++s) {
        QCOMPARE(page->sectorTable->item(s, 0)->text(), QString::number(s + 1));
        // Grey marks a row without a usable span. A row with one turns green, as boundEdits()
        // checks.
        QCOMPARE(page->sectorTable->item(s, 0)->background().color(), QColor(0xF0F0F0));
        QCOMPARE(page->sectorTable->item(s, 1)->text(), QStringLiteral("Not set"));
        QCOMPARE(page->sectorTable->item(s, 2)->text(), QStringLiteral("Not set"));
    }
    QVERIFY(!page->composeButton->isEnabled());
    QVERIFY(!page->applyButton->isEnabled());
    QVERIFY(!page->groupsButton->isEnabled());
    QCOMPARE(tab.count(), 1);
    QCOMPARE(tab.at(0).at(0).toBool(), false);
    QCOMPARE(page->delegate->owner, page.get());
}

// The old and new bounds are as stored, 0-based; `value` is as typed, from 1. So typing 10 stores
// 9.
void TestActiveScenes::boundEdits_data()
{
    QTest::addColumn<int>("oldFrom");
    QTest::addColumn<int>("oldTo");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("newFrom");
    QTest::addColumn<int>("newTo");
    const int u = 0xFFFF;
    // One bound typed into an empty row sets both, giving a span of a single channel.
    QTest::newRow("from 10 on an empty row") << u << u << 1 << 10 << 9 << 9;
    QTest::newRow("to 10 on an empty row") << u << u << 2 << 10 << 9 << 9;
    // The new last channel, stored as 4, lies before the first one at 9, so the first is pulled
    // down to 4. The next row is the mirror case: 24 is past 19, so the last moves up.
    QTest::newRow("to 5 on 10..20") << 9 << 19 << 2 << 5 << 4 << 4;
    QTest::newRow("from 25 on 10..20") << 9 << 19 << 1 << 25 << 24 << 24;
    // A bound that keeps the span in order leaves the other bound alone.
    QTest::newRow("from 15 on 10..20") << 9 << 19 << 1 << 15 << 14 << 19;
    QTest::newRow("to 30 on 10..20") << 9 << 19 << 2 << 30 << 9 << 29;
    // There is no half-set span: clearing either bound clears both.
    QTest::newRow("from not set") << 9 << 19 << 1 << 0 << u << u;
    QTest::newRow("to not set") << 9 << 19 << 2 << 0 << u << u;
}

void TestActiveScenes::boundEdits()
{
    QFETCH(int, oldFrom);
    QFETCH(int, oldTo);
    QFETCH(int, column);
    QFETCH(int, value);
    QFETCH(int, newFrom);
    QFETCH(int, newTo);
    setSpan(*obj(), 6, oldFrom, oldTo);
    // The next row has a span of its own, to show that an edit writes to its own sector's two
    // words and no further.
    setSpan(*obj(), 7, 100, 110);
    page->refresh();
    // The edit goes through the delegate, so the image, the cells and the row's colour all have to
    // follow without another refresh() here.
    editBound(6, column, value);
    QCOMPARE(int(from(*obj(), 6)), newFrom);
    QCOMPARE(int(to(*obj(), 6)), newTo);
    // The table shows it at once; the neighbour is untouched.
    QCOMPARE(page->shownBound(6, 1), newFrom == 0xFFFF ? 0 : newFrom + 1);
    QCOMPARE(page->shownBound(6, 2), newTo == 0xFFFF ? 0 : newTo + 1);
    QCOMPARE(
        page->sectorTable->item(6, 0)->background().color(), newFrom == 0xFFFF ? QColor(0xF0F0F0) : QColor(0xBEFF99));
    QCOMPARE(int(from(*obj(), 7)), 100);
    QCOMPARE(int(to(*obj(), 7)), 110);
    // The sector numbers get no editor.
    QStyleOptionViewItem option;
    QVERIFY(
        !page->delegate->createEditor(page->sectorTable->viewport(), option, page->sectorTable->model()->index(6, 0)));
}

void TestActiveScenes::changeRangePullsTheOtherBound()
{
    // Shown as 10..20. Each step below moves one bound across the other.
    setSpan(*obj(), 2, 9, 19);
    page->refresh();
    // The view shows a new first bound past the last one before it is stored.
    page->sectorTable->setCurrentCell(2, 1);
    // changeRange() works on the current cell and reads the text in the table. 30 is past the last
    // channel, 20, so the last is pulled up to 30, stored as 29.
    page->sectorTable->item(2, 1)->setText(QStringLiteral("30"));
    page->changeRange();
    QCOMPARE(page->shownBound(2, 2), 30);
    QCOMPARE(to(*obj(), 2), u16(29));
    // The level-set editor is told in the same call that this sector can be edited.
    QVERIFY(edit->sectorSet[2]);
    page->sectorTable->setCurrentCell(2, 2);
    // Now the last bound goes below the first: 4 is less than 30, so the first is pulled down to
    // 4, stored as 3.
    page->sectorTable->item(2, 2)->setText(QStringLiteral("4"));
    page->changeRange();
    QCOMPARE(page->shownBound(2, 1), 4);
    QCOMPARE(from(*obj(), 2), u16(3));
    // Taking away one bound is enough for the editor to count the sector as not set.
    page->sectorTable->item(2, 2)->setText(QStringLiteral("Not set"));
    page->changeRange();
    QVERIFY(!edit->sectorSet[2]);
}

// `stored` is what a file may hold and `storedAfter` what refresh() leaves. The page shows the
// number plus one.
void TestActiveScenes::numbersAsStored_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedAfter");
    QTest::newRow("first scene 0") << int(img::asFirstScene) << 0 << "1" << 0;
    QTest::newRow("first scene 2303") << int(img::asFirstScene) << 2303 << "2304" << 2303;
    // A number too large is brought down to the largest allowed, in the image too: 3000 is shown
    // as 2304 and stored as 2303. The event and channel rows do the same with 1008 and 512.
    QTest::newRow("first scene beyond") << int(img::asFirstScene) << 3000 << "2304" << 2303;
    // Event 0 cannot be the first event of the ranges, so refresh() shows it as not set and stores
    // 0xFFFF in its place.
    QTest::newRow("first event 0 is power-on") << int(img::asFirstEvent) << 0 << "not set" << 0xFFFF;
    QTest::newRow("first event 1") << int(img::asFirstEvent) << 1 << "2" << 1;
    QTest::newRow("first event beyond") << int(img::asFirstEvent) << 1500 << "1008" << 1007;
    QTest::newRow("control channel 511") << int(img::asControlChannel) << 511 << "512" << 511;
    QTest::newRow("control channel beyond") << int(img::asControlChannel) << 700 << "512" << 511;
}

void TestActiveScenes::numbersAsStored()
{
    QFETCH(int, offset);
    QFETCH(int, stored);
    QFETCH(QString, shown);
    QFETCH(int, storedAfter);
    // The value is stored before the new page is made, because the page picks up its state from
    // the image as it is built.
    put16(obj()->confData, u32(offset), u16(stored));
    // Building a page only shows the image; showing it again stores what it shows.
    page = std::make_unique<as_conf_widget>(nullptr);
    QCOMPARE(int(get16(obj()->confData, u32(offset))), stored);
    // A number set (or the power-on event, which counts as set) enables the page.
    QCOMPARE(page->isChecked(), storedAfter != 0xFFFF);
    page->refresh();
    // The offset under test tells which of the three boxes shows it.
    QSpinBox* spin = offset == int(img::asFirstScene) ? page->sceneSpin
        : offset == int(img::asFirstEvent)            ? page->eventSpin
                                                      : page->controlSpin;
    QCOMPARE(spin->text(), shown);
    QCOMPARE(int(get16(obj()->confData, u32(offset))), storedAfter);
    // Typing the smallest value means "not set" again.
    spin->setValue(spin->minimum());
    // The smallest value is the "not set" step of the box. It is stored as 0xFFFF and not as a
    // number one below the first.
    QCOMPARE(get16(obj()->confData, u32(offset)), u16(0xFFFF));
}

void TestActiveScenes::controlChannelLimit()
{
    page->controlSpin->setValue(200);
    QCOMPARE(get16(obj()->confData, img::asControlChannel), u16(199));
    // Lowering the limit below the value in use moves the value down with it, and the image
    // follows: 100 is stored as 99.
    page->setControlChannelMax(100);
    QCOMPARE(page->controlSpin->maximum(), 100);
    QCOMPARE(page->controlSpin->value(), 100);
    QCOMPARE(get16(obj()->confData, img::asControlChannel), u16(99));
    // 600 is cut to the 512 channels there are. Raising the limit does not bring back the earlier
    // 200.
    page->setControlChannelMax(600);
    QCOMPARE(page->controlSpin->maximum(), 512);
    QCOMPARE(get16(obj()->confData, img::asControlChannel), u16(99));
}

void TestActiveScenes::storedBoundBeyondTheChannels()
{
    // 512 is one past the last channel, 511. Such a bound is shown as stored, as 513, but the row
    // stays grey because the span cannot be used.
    setSpan(*obj(), 0, 500, 512);
    // Bounds further out are not shown as numbers at all: 600 reads "Not set".
    setSpan(*obj(), 1, 600, 700);
    page->refresh();
    QCOMPARE(page->sectorTable->item(0, 1)->text(), QStringLiteral("501"));
    QCOMPARE(page->sectorTable->item(0, 2)->text(), QStringLiteral("513"));
    QCOMPARE(page->sectorTable->item(0, 0)->background().color(), QColor(0xF0F0F0));
    QCOMPARE(page->sectorTable->item(1, 1)->text(), QStringLiteral("Not set"));
}

// Unticked, the feature is off: every control in the box is disabled and
// stays so through the page's refreshes, Apply writes nothing, and ticking
// the box gives the user the buttons back.
void TestActiveScenes::switchedOffIsOff()
{
    // The numbers and a span are all there, so the tick alone decides whether the buttons work.
    setNumbers(*obj(), 0);
    setSpan(*obj(), 0, 0, 9);
    page->refresh();
    page->resize(800, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QVERIFY(page->applyButton->isEnabled());
    QVERIFY(page->composeButton->isEnabled());

    // The tick is clicked as a user would, with the page on screen, instead of calling
    // setChecked().
    clickGroupBoxCheck(page.get());
    QVERIFY(!page->isChecked());
    QCOMPARE(enabledControls(page.get()), QStringList());
    page->refresh(); // as the main window refreshes the page it shows
    QCOMPARE(enabledControls(page.get()), QStringList());
    // Taken after the refresh, which may itself write to the image, so that a difference later can
    // only come from the clicks and the call below.
    const QByteArray before = imageOf(*obj());
    QSignalSpy composed(page.get(), &as_conf_widget::levelSetsComposed);
    QTest::mouseClick(page->applyButton, Qt::LeftButton);
    QTest::mouseClick(page->composeButton, Qt::LeftButton);
    page->applyActiveScenes(); // the slot alone, as a caller of the page could
    // A page that is off stays silent: not even a refusal is shown.
    QCOMPARE(link->prompts.titles(), QStringList());
    QVERIFY(imageOf(*obj()) == before);
    QCOMPARE(composed.count(), 0);

    clickGroupBoxCheck(page.get());
    QVERIFY(page->isChecked());
    QVERIFY(page->applyButton->isEnabled());
    QVERIFY(page->composeButton->isEnabled());
    QVERIFY(page->sceneSpin->isEnabled());
}

void TestActiveScenes::overlaps_data()
{
    QTest::addColumn<QList<int>>("spans"); // from, to pairs (1-based) of sectors 0, 1, 2...
    QTest::addColumn<bool>("accepted");
    // The bounds are inclusive, so 1..10 and 11..20 touch without sharing a channel, whereas 1..10
    // and 10..20 share channel 10.
    QTest::newRow("adjacent") << QList<int> { 1, 10, 11, 20, 21, 30 } << true;
    QTest::newRow("sharing channel 10") << QList<int> { 1, 10, 10, 20 } << false;
    QTest::newRow("sharing, the other way") << QList<int> { 10, 20, 1, 10 } << false;
    QTest::newRow("nested") << QList<int> { 1, 30, 11, 20 } << false;
    // A pair of zeros leaves that sector unset, and an unset sector between two others is no
    // overlap.
    QTest::newRow("gap between") << QList<int> { 1, 10, 0, 0, 12, 20 } << true;
}

void TestActiveScenes::overlaps()
{
    QFETCH(QList<int>, spans);
    QFETCH(bool, accepted);
    setNumbers(*obj(), 0);
    for (int i = 0; i + 1 < spans.size(); i += 2)
        if (spans[i] > 0)
            setSpan(*obj(), i / 2, spans[i] - 1, spans[i + 1] - 1);
    // refresh() comes before the copy of the image and before the click: it enables Apply once the
    // numbers and spans are stored.
    page->refresh();
    const QByteArray before = imageOf(*obj());
    page->applyButton->click();
    if (accepted) {
        QCOMPARE(link->prompts.titles(), QStringList { "Active scenes" });
        QCOMPARE(link->prompts.shown.at(0).kind, QStringLiteral("information"));
        // 33 actions: one for the sector's own state, then two scenes for each of the 16 ranges.
        QCOMPARE(obj()->actionTable.count(motionEvent(0)), 33);
    } else {
        // Refusal is all or nothing. The image stays byte for byte the same, and the motion event
        // has no action list, which count() tells by -1.
        QCOMPARE(link->prompts.titles(), QStringList { "Non separated ranges!" });
        QCOMPARE(link->prompts.texts(),
            QStringList { "Some ranges has shared channels.\nYou have to separate them!\nNothing is saved!" });
        QVERIFY(imageOf(*obj()) == before);
        QCOMPARE(obj()->actionTable.count(motionEvent(0)), -1);
    }
}

// Sixteen states share a word, two bits each, counted from state 4, which is B1. So state n is in
// word (n - 4) / 16, at bit 2 * ((n - 4) % 16). Sector 0 is state 28: 24 places on, word 1, bit
// 16. Range 15 is state 67: 63 places on, word 3, bit 30.
void TestActiveScenes::stateLimitBits_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<u32>("code");
    QTest::addColumn<int>("word");
    QTest::addColumn<int>("bit");
    QTest::newRow("B1 set") << 4 << whenSet << 0 << 0;
    QTest::newRow("sector 0 set (E1)") << sectorState(0) << whenSet << 1 << 16;
    QTest::newRow("sector 7 unset") << sectorState(7) << whenUnset << 1 << 30;
    QTest::newRow("sector 8 set") << sectorState(8) << whenSet << 2 << 0;
    QTest::newRow("sector 23 unset") << sectorState(23) << whenUnset << 2 << 30;
    QTest::newRow("range 0 set (H1)") << rangeState(0) << whenSet << 3 << 0;
    QTest::newRow("range 15 unset (I8)") << rangeState(15) << whenUnset << 3 << 30;
}

void TestActiveScenes::stateLimitBits()
{
    QFETCH(int, state);
    QFETCH(u32, code);
    QFETCH(int, word);
    QFETCH(int, bit);
    // `word` and `bit` come from the table and not from the function under test, and the
    // comparison of all four words shows that no other state is limited.
    QCOMPARE(stateLimit(state, code), limitAt(word, bit, code));
}

void TestActiveScenes::oneSectorScenes()
{
    setNumbers(*obj(), 0);
    setSpan(*obj(), 0, 0, 9);
    fillLevelSets(*obj());
    // Old material in the generated block, and beyond it.
    std::memset(obj()->confData + img::sceneLevel(0, 0), 0x55, 800 * 512);
    // Scene 2 is the static scene of sector 2 in the first range. That sector is not set, so its
    // levels are cleared but its description has to stay.
    obj()->sceneDesc[2] = QStringLiteral("kept");
    page->refresh();
    // Times are stored in tenths of a second: 2.5 s gives 25, and one minute gives 600.
    page->fadeUpEdit->setTime(QTime(0, 0, 2, 500));
    page->fadeDownEdit->setTime(QTime(0, 1, 0, 0));
    // Queued before the click, because Apply asks and gets its answer within it.
    link->prompts.answers << 1; // "Replace" the old levels
    page->applyButton->click();
    QCOMPARE(link->prompts.count("question"), 1);
    QCOMPARE(link->prompts.count("information"), 1);
    QCOMPARE(get16(obj()->confData, img::asFadeUp), u16(25));
    QCOMPARE(get16(obj()->confData, img::asFadeDown), u16(600));
    // The block is 16 ranges of 48 scenes, and 48 is 24 sectors with two scenes each: the even one
    // static, the odd one in motion. With only sector 0 set, the first two scenes of each range
    // are generated.
    for (int scene = 0; scene < 768; ++scene) {
        const int r = scene / 48;
        const bool generated = scene % 48 < 2;
        for (int ch = 0; ch < 512; ++ch) {
            // Scene 49 is range 1, in motion, so it takes its levels from set 1 of range 1.
            // Channels past the sector's ten, and scenes of unset sectors, have to be 0 and not
            // the old 0x55.
            const u8 want = generated && ch < 10 ? levelOf(r, scene % 2, ch) : u8(0);
            if (obj()->confData[img::sceneLevel(scene, ch)] != want)
                QFAIL(qPrintable(QStringLiteral("scene %1 channel %2").arg(scene).arg(ch)));
        }
        if (generated) {
            QCOMPARE(get16(obj()->confData, img::sceneRec(scene) + img::recRise), u16(25));
            QCOMPARE(get16(obj()->confData, img::sceneRec(scene) + img::recLast), u16(0xFFFF));
            QCOMPARE(get16(obj()->confData, img::sceneRec(scene) + img::recFall), u16(600));
            QCOMPARE(get16(obj()->confData, img::sceneRec(scene) + img::recReserved), u16(0));
        }
    }
    // Scene 768 is the first one past the block and keeps the old bytes; an Apply that ran one
    // scene too far would show here.
    QCOMPARE(obj()->confData[img::sceneLevel(768, 0)], u8(0x55));
    // Scene 720 opens the last range, 48 * 15. The descriptions count sectors and ranges from 1.
    QCOMPARE(obj()->sceneDesc[48 * 15], QStringLiteral("Active scene sector 1 of range 16 - static"));
    QCOMPARE(obj()->sceneDesc[48 * 15 + 1], QStringLiteral("Active scene sector 1 of range 16 - in motion"));
    QCOMPARE(obj()->sceneDesc[2], QStringLiteral("kept"));
}

void TestActiveScenes::inputEventActions()
{
    // A first scene other than 0, so that an action that forgot to add it would be caught.
    const int first = 100;
    setNumbers(*obj(), first);
    setSpan(*obj(), 4, 20, 29);
    page->refresh();
    page->applyButton->click();
    const int s = 4;
    // Each sector has a pair of input events, at 2 * s for motion and 2 * s + 1 for stillness:
    // sector 4 has 8 and 9.
    QCOMPARE(obj()->eventDesc[size_t(evInput + 8)], QStringLiteral("Motion detected in sector 5"));
    QCOMPARE(obj()->eventDesc[size_t(evInput + 9)], QStringLiteral("Immobility in sector 5"));
    // Both lists open with the action on the sector's own state, number 28 + s, here 32. Operation
    // 0 goes with motion, operation 4 with stillness.
    QList<Action> on { { 3, 28 + s, 0, none } };
    QList<Action> off { { 3, 28 + s, 4, none } };
    for (int r = 0; r < 16; ++r) {
        // The static scene of the sector in range r; the one in motion follows it. For r = 1 that
        // is 100 + 48 + 8 = 156, and 157 in motion.
        const int S = first + 48 * r + 2 * s;
        // Ties both scene actions to range r, whose two bits lie in word 3 at bit 2 * r, so that
        // of the sixteen pairs only that of the current range takes effect.
        const std::array<u32, 4> marked = limitAt(3, 2 * r, 2);
        // Motion has operation 0 on the moving scene and then 4 on the static one; stillness swaps
        // the two scenes. The order is part of the check.
        on << Action { 0, S + 1, 0, marked } << Action { 0, S, 4, marked };
        off << Action { 0, S, 0, marked } << Action { 0, S + 1, 4, marked };
    }
    QCOMPARE(actionsOf(*obj(), evInput + 8), on);
    QCOMPARE(actionsOf(*obj(), evInput + 9), off);
    // Sectors that are not set keep what they had.
    QCOMPARE(obj()->actionTable.count(evInput), -1);
    QVERIFY(obj()->eventDesc[size_t(evInput)].isEmpty());
}

void TestActiveScenes::rangeEventActions()
{
    const int first = 0;
    setNumbers(*obj(), first);
    setSpan(*obj(), 0, 0, 9);
    // The second sector lies past the eighth on purpose: its limit falls into another word than
    // that of sector 0.
    setSpan(*obj(), 9, 100, 109);
    page->refresh();
    obj()->actionTable.appendAction(evVirtual + 5 + 3); // an old action goes
    // The action added above counts as the user's own, so Apply asks before it replaces the list.
    link->prompts.answers << 1;
    page->applyButton->click();
    const int e = evVirtual + 5 + 3;
    QCOMPARE(obj()->eventDesc[size_t(e)], QStringLiteral("Active scenes control value changed to range 4"));
    // The expected list of range 4: the sixteen range states, then one action of type 10, then two
    // scenes for each set sector.
    QList<Action> want;
    for (int k = 0; k < 16; ++k)
        want << Action { 3, 52 + k, k == 3 ? 0 : 4, limitAt(3, 2 * k, k == 3 ? 0 : 2) };
    want << Action { 10, 0, 4, none };
    for (const int s : { 0, 9 }) {
        const int S = first + 48 * 3 + 2 * s;
        // Sectors 0 to 7 fill the upper half of word 1 and the others begin word 2: sector 0 is at
        // word 1, bit 16, and sector 9 at word 2, bit 2.
        const int word = s < 8 ? 1 : 2;
        const int bit = s < 8 ? 16 + 2 * s : 2 * s - 16;
        // The sector's own state picks between its two scenes when the range changes: code 2 goes
        // with the scene in motion, code 0 with the static one.
        want << Action { 0, S + 1, 0, limitAt(word, bit, 2) } << Action { 0, S, 0, limitAt(word, bit, 0) };
    }
    QCOMPARE(actionsOf(*obj(), e), want);
    // Guards the expected list itself: the fourth entry has to be this range's own state, 52 + 3.
    QCOMPARE(want.at(3).number, 55);
    for (int r = 0; r < 16; ++r)
        QCOMPARE(obj()->actionTable.count(evVirtual + 5 + r), 21);
    // The event after the sixteenth range event is left alone. Each of the sixteen has 16 + 1 + 2
    // * 2 = 21 actions, and the old one is gone.
    QCOMPARE(obj()->actionTable.count(evVirtual + 5 + 16), -1);
}

void TestActiveScenes::secondApplyIsTheSame()
{
    setNumbers(*obj(), 0);
    // All 24 sectors are set, ten channels each with gaps of ten; the last is 460..469, within the
    // 512 channels.
    for (int s = 0; s < 24; ++s)
        setSpan(*obj(), s, 20 * s, 20 * s + 9);
    page->refresh();
    page->applyButton->click();
    QMap<int, QList<Action>> firstLists;
    int total = 0;
    // Keeps the lists of the first Apply by event. Events without actions are left out and later
    // compare as empty.
    for (int e = 0; e < evCount; ++e)
        if (obj()->actionTable.count(e) > 0) {
            firstLists[e] = actionsOf(*obj(), e);
            total += obj()->actionTable.count(e);
        }
    // 24 sectors with two input events of 33 actions make 1584; 16 range events of 16 + 1 + 48 =
    // 65 make 1040; together 2624.
    QCOMPARE(total, 2624);
    const QByteArray image = imageOf(*obj());
    // A second Apply has to replace its lists. If it added to them, the counts would double and
    // the comparison below would fail.
    page->applyButton->click();
    for (int e = 0; e < evCount; ++e)
        QCOMPARE(actionsOf(*obj(), e), firstLists.value(e));
    QVERIFY(imageOf(*obj()) == image);
}

void TestActiveScenes::noSectorSet()
{
    setNumbers(*obj(), 0);
    // Old levels in the block, 768 scenes of 512 channels. They make Apply ask first, which is why
    // two prompts are expected: the question and the report.
    std::memset(obj()->confData + img::sceneLevel(0, 0), 0x77, 768 * 512);
    page->refresh();
    page->fadeUpEdit->setTime(QTime(0, 0, 1));
    link->prompts.answers << 1;
    page->applyButton->click();
    QCOMPARE(link->prompts.titles(), QStringList({ "Active scenes", "Active scenes" }));
    QCOMPARE(get16(obj()->confData, img::asFadeUp), u16(10));
    // Having no sector is no refusal: the block is still cleared. The last channel of each scene
    // is looked at, so that a clear that stops short is noticed.
    for (int scene = 0; scene < 768; ++scene)
        QCOMPARE(obj()->confData[img::sceneLevel(scene, 511)], u8(0));
    // Without sectors only the sixteen state actions and the one of type 10 remain, 17 in all.
    for (int r = 0; r < 16; ++r)
        QCOMPARE(obj()->actionTable.count(evVirtual + 5 + r), 17);
}

void TestActiveScenes::refusals_data()
{
    QTest::addColumn<int>("firstScene");
    QTest::addColumn<int>("firstEvent");
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("boundTo");
    QTest::addColumn<QString>("title");
    // 512 is the first value out of range, since the last channel is 511.
    QTest::newRow("bound 512") << 0 << 5 << 3 << 512 << "Invalid ranges!";
    QTest::newRow("bound 600") << 0 << 5 << 3 << 600 << "Invalid ranges!";
    QTest::newRow("first scene unset") << 0xFFFF << 5 << 3 << 9 << "Active scenes";
    // The page itself stores no first scene above 2303, but a file may hold one.
    QTest::newRow("first scene too late") << 2305 << 5 << 3 << 9 << "Active scenes";
    QTest::newRow("power-on event") << 0 << 0 << 3 << 9 << "Active scenes";
    QTest::newRow("control unset") << 0 << 5 << 0xFFFF << 9 << "Active scenes";
}

// Apply checks what the image holds, whatever the page shows: nothing is
// written past a scene's channels or past the scene area, or for unset numbers.
void TestActiveScenes::refusals()
{
    QFETCH(int, firstScene);
    QFETCH(int, firstEvent);
    QFETCH(int, control);
    QFETCH(int, boundTo);
    QFETCH(QString, title);
    put16(obj()->confData, img::asFirstScene, u16(firstScene));
    put16(obj()->confData, img::asFirstEvent, u16(firstEvent));
    put16(obj()->confData, img::asControlChannel, u16(control));
    // The span starts at 0, so that only its last bound, or one of the three numbers, can be the
    // reason for the refusal.
    setSpan(*obj(), 3, 0, boundTo);
    fillLevelSets(*obj());
    const QByteArray before = imageOf(*obj());
    // Called directly and with no refresh() before it: refresh() would correct the stored numbers
    // first, and the button may be disabled for them.
    page->applyActiveScenes();
    QCOMPARE(link->prompts.titles(), QStringList { title });
    QCOMPARE(link->prompts.shown.at(0).kind, QStringLiteral("critical"));
    QVERIFY(link->prompts.texts().at(0).endsWith("Nothing is saved!"));
    QVERIFY(imageOf(*obj()) == before);
    // Sector 3 is the one with a span, so its motion event is the first place where a partly done
    // Apply would leave actions.
    QCOMPARE(obj()->actionTable.count(motionEvent(3)), -1);
}

void TestActiveScenes::reportAssociationError()
{
    // Only a negative result is an error. 0 has to pass without a prompt, and the return value
    // tells the caller whether to stop.
    QVERIFY(!as_conf_widget::reportAssociationError(page.get(), 0));
    QVERIFY(!as_conf_widget::reportAssociationError(page.get(), 12));
    QCOMPARE(link->prompts.shown.size(), 0);
    QVERIFY(as_conf_widget::reportAssociationError(page.get(), -1));
    QCOMPARE(link->prompts.titles(), QStringList { "No enough memory!" });
    QCOMPARE(link->prompts.texts(), QStringList { "Cannot create necessary associations!" });
}

void TestActiveScenes::applyAsksBeforeOverwriting_data()
{
    // Holds either a key to press or the text of a button to click.
    QTest::addColumn<QVariant>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("Escape") << QVariant(int(Qt::Key_Escape)) << false;
    // The default button is Cancel, so that a hasty Enter does not cost the user his scenes.
    QTest::newRow("Enter: the default") << QVariant(int(Qt::Key_Return)) << false;
    QTest::newRow("Replace clicked") << QVariant(QStringLiteral("Replace")) << true;
}

// The user's own scenes and events in the way of the generated ones: Apply
// names them and writes nothing unless told to replace them.
void TestActiveScenes::applyAsksBeforeOverwriting()
{
    QFETCH(QVariant, answer);
    QFETCH(bool, written);
    setNumbers(*obj(), 0);
    setSpan(*obj(), 0, 0, 9);
    fillLevelSets(*obj());
    // Scene 1 with levels, scene 50 (range 2, sector 1, in motion) with a
    // description, the motion input of sector 1 with an action, and the
    // third range event with a description.
    obj()->sceneDesc[0] = QStringLiteral("Powitanie");
    // A level and a description in the same scene: the question still names scene 1 once.
    obj()->confData[img::sceneLevel(0, 3)] = 200;
    // Index 49 is 48 * 1 + 1, the moving scene of sector 1 in the second range; the question calls
    // it scene 50.
    obj()->sceneDesc[49] = QStringLiteral("Koncert");
    obj()->actionTable.appendAction(motionEvent(0));
    // Event 5 + 2 = 7 counted from 0, which the question calls internal event 8.
    obj()->eventDesc[size_t(rangeEvent(5, 2))] = QStringLiteral("Kurtyna");
    // Material an earlier Apply made is not the user's: no question for it.
    obj()->sceneDesc[2] = QStringLiteral("Active scene sector 2 of range 1 - static");
    obj()->confData[img::sceneLevel(2, 0)] = 9;
    page->refresh();
    page->resize(800, 600);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const QByteArray before = imageOf(*obj());
    const int actionsBefore = obj()->actionTable.count(motionEvent(0));

    // Has to exist before the click, which does not return until the box has been answered.
    BoxKeys keys({ answer });
    QTest::mouseClick(page->applyButton, Qt::LeftButton);
    QVERIFY(!keys.seen.isEmpty());
    QCOMPARE(keys.seen.at(0).title, QStringLiteral("Active scenes"));
    QCOMPARE(keys.seen.at(0).text,
        QStringLiteral("Apply replaces what you put into:\nscenes 1, 50\nevents of inputs 1\ninternal events 8\n"
                       "Replace it?"));
    QCOMPARE(keys.seen.at(0).buttons, QStringList({ "Cancel", "Replace" }));
    QCOMPARE(keys.seen.at(0).defaultButton, QStringLiteral("Cancel"));
    if (!written) {
        // After a refusal no report follows, and the image, the descriptions and the actions are
        // checked separately.
        QCOMPARE(keys.seen.size(), 1);
        QVERIFY(imageOf(*obj()) == before);
        QCOMPARE(obj()->sceneDesc[0], QStringLiteral("Powitanie"));
        QCOMPARE(obj()->sceneDesc[49], QStringLiteral("Koncert"));
        QCOMPARE(obj()->actionTable.count(motionEvent(0)), actionsBefore);
        QCOMPARE(obj()->eventDesc[size_t(rangeEvent(5, 2))], QStringLiteral("Kurtyna"));
        return;
    }
    QCOMPARE(keys.seen.size(), 2);
    QCOMPARE(keys.seen.at(1).title, QStringLiteral("Active scenes"));
    // Numbers as the user counts them: stored scenes 0 to 767 and stored events 5 to 20.
    QCOMPARE(keys.seen.at(1).text, QStringLiteral("Active scenes applied:\nscenes 1-768, internal events 6-21."));
    QCOMPARE(obj()->sceneDesc[0], QStringLiteral("Active scene sector 1 of range 1 - static"));
    QCOMPARE(obj()->confData[img::sceneLevel(0, 3)], levelOf(0, 0, 3));
    // 33 and not 34: the action put there before was replaced and not kept in front of the
    // generated ones.
    QCOMPARE(obj()->actionTable.count(motionEvent(0)), 33);
    QCOMPARE(obj()->eventDesc[size_t(rangeEvent(5, 2))], QStringLiteral("Active scenes control value changed to range 3"));
    // A second Apply finds only its own material.
    keys.seen.clear();
    QTest::mouseClick(page->applyButton, Qt::LeftButton);
    // A single box, the report. The scenes and events now carry generated descriptions, so nothing
    // in them is taken for the user's.
    QCOMPARE(keys.seen.size(), 1);
    QCOMPARE(keys.seen.at(0).text, QStringLiteral("Active scenes applied:\nscenes 1-768, internal events 6-21."));
}

// A cleared configuration has no fade times: the page says so, and Apply
// asks for them instead of giving every scene 1 h 49 m.
void TestActiveScenes::fadeTimesNeverGiven()
{
    // Cleared once more, because init() stored 0 for both times. The page is then made anew so
    // that it loads 0xFFFF; taken as a time, that would be 65535 tenths, or 6553.5 s.
    obj()->ClearConfig(clrAll);
    setNumbers(*obj(), 0);
    setSpan(*obj(), 0, 0, 9);
    page = std::make_unique<as_conf_widget>(nullptr);
    page->setChecked(true);
    page->resize(800, 600);
    page->show();
    page->activateWindow();
    // The focus checks and key presses below need the window to be active.
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    QCOMPARE(page->fadeUpEdit->text(), QStringLiteral("not set"));
    QCOMPARE(page->fadeDownEdit->text(), QStringLiteral("not set"));
    const QByteArray before = imageOf(*obj());
    link->prompts.clear();
    QTest::mouseClick(page->applyButton, Qt::LeftButton);
    QCOMPARE(link->prompts.titles(), QStringList { "Fade times not set!" });
    QVERIFY(imageOf(*obj()) == before);
    // The refusal also takes the user to the first time that is missing, so that he can type at
    // once.
    QCOMPARE(page->focusWidget(), page->fadeUpEdit);

    // The user steps the fade up time: it is given now; the fade down not yet.
    QTest::keyClick(page->fadeUpEdit, Qt::Key_Up);
    QVERIFY(page->fadeUpSet());
    QVERIFY(page->fadeUpEdit->text() != QStringLiteral("not set"));
    const QTime up = page->fadeUpEdit->time();
    QVERIFY(up > QTime(0, 0));
    link->prompts.clear();
    QTest::mouseClick(page->applyButton, Qt::LeftButton);
    QCOMPARE(link->prompts.titles(), QStringList { "Fade times not set!" });
    // One time given is not enough: still nothing is written, not even the fade up time.
    QVERIFY(imageOf(*obj()) == before);
    QCOMPARE(page->focusWidget(), page->fadeDownEdit);

    // Up and then Down ends at zero again, but the time has now been given. A fade of 0 s chosen
    // by the user has to be told from one never set.
    QTest::keyClick(page->fadeDownEdit, Qt::Key_Up);
    QTest::keyClick(page->fadeDownEdit, Qt::Key_Down);
    QCOMPARE(page->fadeDownEdit->time(), QTime(0, 0));
    link->prompts.clear();
    QTest::mouseClick(page->applyButton, Qt::LeftButton);
    QCOMPARE(link->prompts.count("information"), 1);
    QCOMPARE(get16(obj()->confData, img::asFadeUp), u16(timeToTenths(up)));
    QCOMPARE(get16(obj()->confData, img::asFadeDown), u16(0));
    QCOMPARE(get16(obj()->confData, img::sceneRec(0) + img::recFall), u16(0));
}

void TestActiveScenes::composeRestoresLevelSets()
{
    setNumbers(*obj(), 10);
    setSpan(*obj(), 0, 0, 9);
    // The last sector at the very end of the channels, so that both edges of a level set are
    // covered.
    setSpan(*obj(), 23, 500, 511);
    fillLevelSets(*obj());
    page->refresh();
    page->applyButton->click();
    // Apply has copied the sets into scenes. Spoiling the sets now means that right levels
    // afterwards can only have been read back from those scenes.
    std::memset(obj()->activeSceneLevels, 0xEE, sizeof(obj()->activeSceneLevels));
    QSignalSpy composed(page.get(), &as_conf_widget::levelSetsComposed);
    page->composeButton->click();
    QCOMPARE(composed.count(), 1);
    for (int r = 0; r < 16; ++r)
        for (int k = 0; k < 2; ++k)
            for (int ch = 0; ch < 512; ++ch) {
                // Channels outside the two sectors have to come back as 0: Compose overwrites the
                // whole set and leaves no 0xEE behind.
                const bool inSector = ch < 10 || ch >= 500;
                if (obj()->activeSceneLevels[r][k][ch] != (inSector ? levelOf(r, k, ch) : 0))
                    QFAIL(qPrintable(QStringLiteral("range %1 set %2 channel %3").arg(r).arg(k).arg(ch)));
            }
}

void TestActiveScenes::composeGuards()
{
    // The first scene is still unset here, so there are no scenes to read from. Compose is called
    // directly and has to give zeros, not levels fetched from far outside the scene area.
    setSpan(*obj(), 0, 0, 511);
    std::memset(obj()->activeSceneLevels, 0xEE, sizeof(obj()->activeSceneLevels));
    page->refresh();
    page->composeCompoundScens();
    for (int r = 0; r < 16; ++r)
        QCOMPARE(obj()->activeSceneLevels[r][1][511], u8(0));
    // A bound of 512 as a file may hold reads no channel past the scene's last.
    setNumbers(*obj(), 2303);
    setSpan(*obj(), 23, 505, 512);
    // Static scene of the last sector in the last range, at its last real channel: this level has
    // to be found.
    obj()->confData[img::sceneLevel(2303 + 48 * 15 + 46, 511)] = 9;
    // What lies after that scene's last channel: the next scene's first.
    obj()->confData[img::sceneLevel(2303 + 48 * 15 + 47, 0)] = 77;
    page->refresh();
    page->composeCompoundScens();
    QCOMPARE(obj()->activeSceneLevels[15][0][511], u8(9));
    // Channel 512 of set 0 would be channel 0 of set 1 in memory. Had the bound of 512 been
    // followed, the 77 put above would turn up here.
    QCOMPARE(obj()->activeSceneLevels[15][1][0], u8(0));
}

void TestActiveScenes::groupsForTheVisualProject()
{
    // A fixture of four channels from 12, inside the span 10..19 given to sector 1. The other one,
    // from 100, lies in no span and has to stay out of the groups.
    auto* inside = new lightEffect(1, 0, 0);
    inside->firstChannel = 12;
    inside->channelCount = 4;
    inside->complete = true;
    vis_project->fixtures.append(inside);
    auto* other = new lightEffect(2, 0, 0);
    other->firstChannel = 100;
    other->channelCount = 3;
    other->complete = true;
    vis_project->fixtures.append(other);
    setNumbers(*obj(), 0);
    setSpan(*obj(), 1, 10, 19);
    setSpan(*obj(), 5, 200, 210); // no fixture there: no group
    page->refresh();
    QVERIFY(page->groupsButton->isEnabled());
    page->groupsButton->click();
    QCOMPARE(vis_project->groups.size(), 1);
    // The group is named after the sector as the user counts it: sector 1 gives "Range_2".
    QCOMPARE(vis_project->groups.at(0)->name, QStringLiteral("Range_2"));
    QCOMPARE(vis_project->groups.at(0)->members, QList<lightEffect*> { inside });
    // Again: the groups made before are replaced, not doubled.
    page->groupsButton->click();
    QCOMPARE(vis_project->groups.size(), 1);
    // The only prompt comes from the second click, when there is an earlier group to remove.
    QCOMPARE(link->prompts.titles(), QStringList { "Removing groups by ranges" });
}

// The Visual Project page counts the groups just made, without waiting
// for another page to be shown.
void TestActiveScenes::groupCountOnTheVisualProjectPage()
{
    // The window made by build() brings its own settings page, and that one is tested here.
    page.reset();
    for (int n = 1; n <= 2; ++n) {
        auto* fx = new lightEffect(n, 0, 0);
        // Channels from 10 and from 20, one fixture for each of the two spans below, so two groups
        // are expected.
        fx->firstChannel = 10 * n;
        fx->channelCount = 3;
        fx->complete = true;
        vis_project->fixtures.append(fx);
    }
    setNumbers(*obj(), 0);
    setSpan(*obj(), 0, 10, 19);
    setSpan(*obj(), 1, 20, 29);
    build();
    as_conf_widget* p = w->activeScenesConf;
    p->setChecked(true);
    p->refresh();
    QCOMPARE(w->groupsCountLabel->text(), QStringLiteral("0"));
    // The label is read right after the click, with no refresh or change of page between.
    p->groupsButton->click();
    QCOMPARE(vis_project->groups.size(), 2);
    QCOMPARE(w->groupsCountLabel->text(), QStringLiteral("2"));
}

void TestActiveScenes::twoFileReads()
{
    QTemporaryDir dir;
    QStringList files;
    for (int n = 0; n < 2; ++n) {
        zr733_controller_class source;
        // The two files differ in first scene, sector, span and levels, so that anything left over
        // from the first shows after the second is read.
        setNumbers(source, 48 * n);
        setSpan(source, n, 10 * n, 10 * n + 9);
        for (int r = 0; r < 16; ++r)
            for (int k = 0; k < 2; ++k)
                for (int ch = 0; ch < 512; ++ch)
                    source.activeSceneLevels[r][k][ch] = u8(n + 1 + k);
        // Fade times of 3 and 4 tenths, which the page has to show as 300 and 400 ms at the end.
        QVERIFY(active_scenes::apply(source, 3, 4) == active_scenes::apply_result::done);
        files << dir.filePath(QStringLiteral("show%1.cfg733").arg(n));
        QVERIFY(source.write_confDataToFile(files.last(), false));
    }
    build();
    as_conf_widget* p = w->activeScenesConf;
    for (const QString& f : files) {
        // Both files go into the same controller while the window is open. The page is not
        // refreshed from here: the reading itself has to bring it up to date.
        obj()->read_confDataFromFile(f);
        QVERIFY(p->isChecked());
    }
    // The second file's sector 1 (channels 11..20) at level 2 and 3, nothing of the first.
    QCOMPARE(obj()->activeSceneLevels[0][0][10], u8(2));
    QCOMPARE(obj()->activeSceneLevels[7][1][19], u8(3));
    // Channel 1 belonged to the first file's sector only, so a level here would be a remnant.
    QCOMPARE(obj()->activeSceneLevels[0][0][0], u8(0));
    QCOMPARE(p->fadeUpEdit->time(), QTime(0, 0, 0, 300));
    QCOMPARE(p->fadeDownEdit->time(), QTime(0, 0, 0, 400));
    // The second file's first scene is stored as 48 and shown as 49.
    QCOMPARE(p->sceneSpin->value(), 49);
}

// A clear of everything takes the fade times away: the page, shown while
// the window clears, says "not set" instead of the times it loaded, and
// Apply asks for them. A clear that keeps them keeps a time typed but not
// applied yet too.
void TestActiveScenes::fadesAfterClear()
{
    page.reset();
    // Stored before build(), so that the window's page loads them as 2.5 s and 4 s.
    put16(obj()->confData, img::asFadeUp, 25);
    put16(obj()->confData, img::asFadeDown, 40);
    build();
    w->resize(1000, 760);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The page has to be the visible one when the window clears.
    w->tabWidget_main->setCurrentIndex(mtActives);
    w->tabWidget_actives->setCurrentIndex(atSettings);
    as_conf_widget* p = w->activeScenesConf;
    p->setChecked(true);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(p->fadeUpEdit->time(), QTime(0, 0, 2, 500));
    p->fadeDownEdit->setFocus();
    // Changes the time in the box only. It is not applied, so the image still holds 4 s.
    QTest::keyClick(p->fadeDownEdit, Qt::Key_Up);
    const QTime typed = p->fadeDownEdit->time();
    QVERIFY(typed != QTime(0, 0, 4));

    // Clears the active scenes but not the fade times, so the page has no reason to load the times
    // again and lose the typed one.
    w->ClearExec(clrAScenes);
    QCOMPARE(get16(obj()->confData, img::asFadeUp), u16(25));
    QCOMPARE(p->fadeUpEdit->time(), QTime(0, 0, 2, 500));
    QCOMPARE(p->fadeDownEdit->time(), typed);
    QVERIFY(p->fadeUpSet() && p->fadeDownSet());

    // Now the stored times become 0xFFFF, and neither the loaded time nor the typed one may
    // survive in the boxes.
    w->ClearExec(clrAll);
    QCOMPARE(get16(obj()->confData, img::asFadeUp), u16(0xFFFF));
    QCOMPARE(p->fadeUpEdit->text(), QStringLiteral("not set"));
    QCOMPARE(p->fadeDownEdit->text(), QStringLiteral("not set"));
    QVERIFY(!p->fadeUpSet() && !p->fadeDownSet());
    // The clear took the numbers and the span too. With them back, the missing fade times are the
    // only thing left for Apply to refuse.
    setNumbers(*obj(), 0);
    setSpan(*obj(), 0, 0, 9);
    p->refresh();
    const QByteArray before = imageOf(*obj());
    link->prompts.clear();
    QTest::mouseClick(p->applyButton, Qt::LeftButton);
    QCOMPARE(link->prompts.titles(), QStringList { "Fade times not set!" });
    QVERIFY(imageOf(*obj()) == before);
}

void TestActiveScenes::mainWindowTab()
{
    page.reset();
    build();
    as_conf_widget* p = w->activeScenesConf;
    QVERIFY(!w->tabWidget_actives->isTabEnabled(atCompound));
    p->setChecked(true);
    p->sceneSpin->setValue(1);
    p->eventSpin->setValue(2);
    // Two of the three numbers are not enough; the level-set tab opens with the third.
    QVERIFY(!w->tabWidget_actives->isTabEnabled(atCompound));
    p->controlSpin->setValue(1);
    QVERIFY(w->tabWidget_actives->isTabEnabled(atCompound));
    // Unticking the page closes the tab again even though all three numbers are set.
    p->setChecked(false);
    QVERIFY(!w->tabWidget_actives->isTabEnabled(atCompound));
    // The level-set editor, whichever of the two pages was built first.
    as_edit_widget* edit = w->activeScenesEdit;
    QCOMPARE(p->editPage, edit);
}

QTEST_MAIN(TestActiveScenes)
#include "tst_active_scenes.moc"
