// A number typed digit by digit into a box whose change reaches beyond the
// box (a refusal, a limit on another box or page, a list rebuilt, levels
// set on other channels) acts only when it is whole: on Enter, not at the
// numbers it passes through on the way. Each row clicks into a box of the
// shown main window, selects what it shows, types key by key, checks after
// every key that nothing the box reaches has moved and that no box came up,
// then presses Enter and checks what the whole number did.

#include "app/shown_page.h"
#include "editors/events/aevents_clock_set_widget.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/programs/aprogram_conf_widget.h"
#include "editors/programs/aprogram_settings_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/as_conf_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "tests/app/main_window_test.h"
#include "widgets/my_time_edit.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

using Show = std::function<QAbstractSpinBox*(gui_class*, zr733_controller_class*)>;
using Look = std::function<QString(gui_class*, zr733_controller_class*)>;

// A box, how its page is reached over which configuration, the keys typed
// into it, and what it reaches: unchanged while typing, `whole` after Enter.
struct typed_box
{
    // Serves as the data row's tag, so a failing row is reported under this text.
    const char* name;
    // Prepares the configuration and the page, then hands back the box to type into. It runs once
    // per row, after the window is up, and the box must come back visible and enabled.
    Show show;
    // Sent one character at a time, so "250" passes through 2 and 25, and the earlier numbers are
    // what a row puts to the test.
    QString typed;
    // Sums up as one text what the box can move: stored bytes, limits of other boxes, list
    // entries. It is called before typing, after each key and after Enter, so it must not itself
    // change what it reports.
    Look look;
    // The exact text `look` must give after Enter. It has to differ from the text before typing,
    // or the row stops at once.
    QString whole;
};

// Narrows to one byte, so a negative number is stored in two's complement: -1 becomes 255.
void put8(zr733_controller_class* c, u32 at, int v) { c->confData[at] = u8(v); }

// Writes `count` stored bytes in decimal, unsigned and parted by spaces, so a signed byte of -10
// reads 246. The caller keeps `at + count` within the image, as nothing is checked here.
QString bytes(const zr733_controller_class* c, u32 at, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString::number(c->confData[at + u32(i)]);
    return out.join(QLatin1Char(' '));
}

void showTab(QTabWidget* tabs, int index)
{
    // Setting the index that is already current changes nothing, so `look` functions may come
    // through here again between keys without disturbing the page.
    tabs->setCurrentIndex(index);
    // Lets the events queued by the page change run now, before the caller touches the page's
    // widgets.
    QCoreApplication::processEvents();
}

// The DMX output form over channel 1's record.
asettings_dmx_set_widget* dmxOutForm(gui_class* w, zr733_controller_class* c, std::initializer_list<int> record)
{
    u32 at = img::dmxOutRec(0);
    // The bytes go in one after another from the start of the record: minimum, maximum, hysteresis
    // DOWN, hysteresis UP. They are written before the tabs are switched, so the page is opened
    // over them.
    for (int b : record)
        put8(c, at++, b);
    showTab(w->tabWidget_main, mtSettings);
    showTab(w->tabWidget_settings, stDmxOut);
    return w->dmxOutSettings->setWidget;
}

// All four bytes are read, not only the one being typed, so a neighbour that moved along with it
// shows up too.
QString dmxOutRecord(zr733_controller_class* c) { return bytes(c, img::dmxOutRec(0), 4); }

ascene_mask_editor* editor(gui_class* w, bool scenes)
{
    // The cast gives both arms of the conditional the same pointer type, the base that the scene
    // and mask editors are handled through.
    return scenes ? static_cast<ascene_mask_editor*>(w->sceneEditor) : w->maskEditor.get();
}

// Scene or mask 1 with its three times, in tenths; its page shown.
ascene_mask_editor* itemTimes(gui_class* w, zr733_controller_class* c, bool scenes, int rise, int last, int fall)
{
    const u32 rec = scenes ? img::sceneRec(0) : img::maskRec(0);
    // These writes go straight into the image, past the widgets, which is why the window is
    // refreshed before the editor is handed back.
    put16(c->confData, rec + img::recRise, u16(rise));
    put16(c->confData, rec + img::recLast, u16(last));
    put16(c->confData, rec + img::recFall, u16(fall));
    showTab(w->tabWidget_main, scenes ? mtScenes : mtMasks);
    w->refresh();
    return editor(w, scenes);
}

// Gives fade up, duration and fade down as stored, in tenths of a second: "0 5 0" is a duration of
// half a second with no fades.
QString itemTimesText(zr733_controller_class* c, bool scenes)
{
    const u32 rec = scenes ? img::sceneRec(0) : img::maskRec(0);
    return QStringLiteral("%1 %2 %3")
        .arg(get16(c->confData, rec + img::recRise))
        .arg(get16(c->confData, rec + img::recLast))
        .arg(get16(c->confData, rec + img::recFall));
}

// The "Copying" tab of the scenes or masks.
ascene_mask_editor* copyingTab(gui_class* w, bool scenes)
{
    // Both the `show` and the `look` functions of the copying rows come through here, so this runs
    // again after each key. The tabs are current by then and stay as they are, and the box keeps
    // the keyboard.
    showTab(w->tabWidget_main, scenes ? mtScenes : mtMasks);
    ascene_mask_editor* e = editor(w, scenes);
    showTab(e->sceneTabs, ascene_mask_editor::tabCopying);
    return e;
}

// The lower limit stands beside the value because the "from" number moves both: 250 typed there
// gives "from 250 value 250" here.
QString bounds(const QSpinBox* box) { return QStringLiteral("from %1 value %2").arg(box->minimum()).arg(box->value()); }

// The group value of the scenes or masks, channels 1 to 3 ticked.
QAbstractSpinBox* groupValue(gui_class* w, bool scenes)
{
    showTab(w->tabWidget_main, scenes ? mtScenes : mtMasks);
    ascene_mask_editor* e = editor(w, scenes);
    showTab(e->sceneTabs, ascene_mask_editor::tabGroupChannels);
    e->sliderEnableBox->setChecked(true);
    // Channel numbers count from 0 here, so this ticks channels 1 to 3 and leaves channel 4 to
    // show that an unticked one is not touched.
    for (int ch = 0; ch < 3; ++ch)
        e->channelBox(ch)->setChecked(true);
    return e->groupSlider->spinBox;
}

// Reads four levels though three channels are ticked: the fourth must still be 0 at the end, as in
// "200 200 200 0".
QString groupLevels(zr733_controller_class* c, bool scenes)
{
    return bytes(c, scenes ? img::sceneLevel(0, 0) : img::maskLevel(0, 0), 4);
}

// Program 1 with three steps of a second; the program editor on `tab`.
aprogram_settings_widget* programPage(gui_class* w, zr733_controller_class* c, int tab)
{
    program_list& programs = c->programList;
    // The steps must exist before their scenes and times are set, so the count comes first.
    programs.setStepCount(0, 3);
    for (int i = 0; i < 3; ++i) {
        programs.setScene(0, i, u16(i));
        programs.setLastTime(0, i, QTime(0, 0, 1));
    }
    showTab(w->tabWidget_main, mtPrograms);
    aprogram_settings_widget* page = w->programEditor;
    showTab(page->editorTabs, tab);
    // Endless: the last step shows no fade down.
    page->recurrencesBox->setValue(1);
    // A spin box signals only a changed value. Going by way of 1 makes the 0 a change even where
    // the box already stood at 0.
    page->recurrencesBox->setValue(0);
    return page;
}

// The active-scene settings over the first scene 50, event 300, channel 10.
as_conf_widget* activeScenes(gui_class* w, zr733_controller_class* c)
{
    // Stored numbers count from 0 and shown ones from 1, so 49 is scene 50, 299 is event 300 and 9
    // is channel 10.
    put16(c->confData, img::asFirstScene, 49);
    put16(c->confData, img::asFirstEvent, 299);
    put16(c->confData, img::asControlChannel, 9);
    // At 512, both the channel 10 set here and the 200 typed by the control channel row lie within
    // the limit.
    put16(c->confData, img::dmxInLimit, 512);
    showTab(w->tabWidget_main, mtActives);
    showTab(w->tabWidget_actives, atSettings);
    as_conf_widget* page = w->activeScenesConf;
    page->setChecked(true);
    return page;
}

// Prints the stored numbers, one less than those typed: 100 typed as the scene reads "scene 99".
// The other two numbers and the state of the compound tab are in the same text, so a side effect
// on them at a passing number fails the comparison as well.
QString activeScenesText(gui_class* w, zr733_controller_class* c)
{
    return QStringLiteral("scene %1 event %2 channel %3, compound %4")
        .arg(get16(c->confData, img::asFirstScene))
        .arg(get16(c->confData, img::asFirstEvent))
        .arg(get16(c->confData, img::asControlChannel))
        .arg(w->tabWidget_actives->isTabEnabled(atCompound) ? "on" : "off");
}

// The vector is built once, on the first call. The data function hands out indexes into it and the
// test looks them up again, so both must see the same rows in the same order.
const std::vector<typed_box>& typedBoxes()
{
    static const std::vector<typed_box> boxes {
        { "clock events: sunset delay while sunrise is -5 min.",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                // Delays are stored as signed steps of five minutes: -1 is sunrise at -5 minutes,
                // and the 4 in the next byte is sunset at 20. The typed "-50" passes through -5,
                // the very delay sunrise has, and ends as -10, which reads 246.
                put8(c, img::sunDelays, -1);
                put8(c, img::sunDelays + 1, 4);
                showTab(w->tabWidget_main, mtEvents);
                showTab(w->tabWidget_events, etClock);
                // Row 1 of the list is the sunset, whose text the `look` below reads back from the
                // same row.
                w->clockEventsPage->eventList->setCurrentCell(1, 0);
                return w->clockEventsPage->sunDelayBox;
            },
            "-50",
            [](gui_class* w, zr733_controller_class* c) {
                return QStringLiteral("%1 / %2").arg(
                    bytes(c, img::sunDelays, 2), w->clockEventsPage->eventList->item(1, 1)->text().trimmed());
            },
            "255 246 / -0 h 50 min." },
        { "clock events: a timer's month",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                timer_rec& t = c->timers[2];
                // Date parts are held with one decimal digit per half byte, so 0x28 is day 28. The
                // timer starts on 28 February, and the typed "12" passes through month 1.
                t.year = 0x01;
                t.month = 0x02;
                t.day = 0x28;
                showTab(w->tabWidget_main, mtEvents);
                showTab(w->tabWidget_events, etClock);
                w->clockEventsPage->eventList->setCurrentCell(2, 0);
                return w->clockEventsPage->patternEditor->spinBoxM;
            },
            "12",
            [](gui_class* w, zr733_controller_class* c) {
                // Printing in base 16 turns the two half bytes back into decimal digits: December
                // is stored as 0x12 and reads "12".
                return QStringLiteral("month %1, days up to %2")
                    .arg(c->timers[2].month, 0, 16)
                    .arg(w->clockEventsPage->patternEditor->spinBoxDm->maximum());
            },
            "month 12, days up to 31" },
        { "DMX output: channel count",
            [](gui_class* w, zr733_controller_class*) -> QAbstractSpinBox* {
                showTab(w->tabWidget_main, mtSettings);
                showTab(w->tabWidget_settings, stDmxOut);
                asettings_dmx_widget* page = w->dmxOutSettings;
                // Index 99 is channel 100, and the tick on the next line is channel 101. The typed
                // "250" passes through 2 and 25, counts that would leave out both, so a lost
                // selection or tick shows that a passing number was acted on.
                page->channelList->setCurrentIndex(page->model->index(99, 0));
                w->sceneEditor->channelBox(100)->setChecked(true);
                return page->setWidget->spinChnlMax;
            },
            "250",
            [](gui_class* w, zr733_controller_class* c) {
                asettings_dmx_widget* page = w->dmxOutSettings;
                return QStringLiteral("rows %1, channel %2, count %3, scenes' channel 101 %4")
                    .arg(page->model->rowCount())
                    .arg(page->currentChannel + 1)
                    .arg(get16(c->confData, img::dmxOutCount))
                    .arg(w->sceneEditor->channelBox(100)->isChecked() ? "ticked" : "unticked");
            },
            "rows 250, channel 100, count 250, scenes' channel 101 ticked" },
        { "DMX output: minimal value",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                // The typed "25" passes through 2. Once it is whole, the maximum may start one
                // above it, at 26.
                return dmxOutForm(w, c, { 10, 200, 0xFF, 0xFF })->spinBoxMin;
            },
            "25",
            [](gui_class* w, zr733_controller_class* c) {
                return QStringLiteral("%1, maximal from %2")
                    .arg(dmxOutRecord(c))
                    .arg(w->dmxOutSettings->setWidget->spinBoxMax->minimum());
            },
            "25 200 255 255, maximal from 26" },
        { "DMX output: maximal value",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                // The typed "250" passes through 2, which is below the minimum of 10, and through
                // 25, which is above it. Neither may reach the record or the minimum's upper
                // limit.
                return dmxOutForm(w, c, { 10, 100, 0xFF, 0xFF })->spinBoxMax;
            },
            "250",
            [](gui_class* w, zr733_controller_class* c) {
                return QStringLiteral("%1, minimal up to %2")
                    .arg(dmxOutRecord(c))
                    .arg(w->dmxOutSettings->setWidget->spinBoxMin->maximum());
            },
            "10 250 255 255, minimal up to 249" },
        { "DMX output: hysteresis level UP",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                // DOWN is 1, so the passing 2 and 24 are both above it and would be valid levels.
                // They still must not move DOWN's upper limit, which ends one below the whole
                // number, at 239.
                return dmxOutForm(w, c, { 0, 255, 1, 200 })->spinBoxHUp;
            },
            "240",
            [](gui_class* w, zr733_controller_class* c) {
                return QStringLiteral("%1, DOWN up to %2")
                    .arg(dmxOutRecord(c))
                    .arg(w->dmxOutSettings->setWidget->spinBoxHDown->maximum());
            },
            "0 255 1 240, DOWN up to 239" },
        { "DMX output: hysteresis level DOWN",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                // UP is 200, so 1, 15 and 150 all lie below it. Only 150 may count, and it moves
                // UP's lower limit to 151.
                return dmxOutForm(w, c, { 0, 255, 50, 200 })->spinBoxHDown;
            },
            "150",
            [](gui_class* w, zr733_controller_class* c) {
                return QStringLiteral("%1, UP from %2")
                    .arg(dmxOutRecord(c))
                    .arg(w->dmxOutSettings->setWidget->spinBoxHUp->minimum());
            },
            "0 255 150 200, UP from 151" },
        { "active scenes: first scene",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* { return activeScenes(w, c)->sceneSpin; },
            "100", activeScenesText, "scene 99 event 299 channel 9, compound on" },
        { "active scenes: first internal event",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* { return activeScenes(w, c)->eventSpin; },
            "15", activeScenesText, "scene 49 event 14 channel 9, compound on" },
        { "active scenes: control channel",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                return activeScenes(w, c)->controlSpin;
            },
            "200", activeScenesText, "scene 49 event 299 channel 199, compound on" },
        { "scenes: duration",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                // The nine digits fill hours, minutes and seconds with 00 and the fraction with
                // 500, giving 5 tenths. The duration is the only time that is not zero, so on the
                // way, with the seconds already 00, the box passes through a scene of no length at
                // all.
                return itemTimes(w, c, true, 0, 10, 0)->lastTimeEdit;
            },
            "000000500", [](gui_class*, zr733_controller_class* c) { return itemTimesText(c, true); }, "0 5 0" },
        { "scenes: fade up time",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                return itemTimes(w, c, true, 10, 0, 0)->riseTimeEdit;
            },
            "000000500", [](gui_class*, zr733_controller_class* c) { return itemTimesText(c, true); }, "5 0 0" },
        { "scenes: fade down time",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                return itemTimes(w, c, true, 0, 0, 10)->fallTimeEdit;
            },
            "000000500", [](gui_class*, zr733_controller_class* c) { return itemTimesText(c, true); }, "0 0 5" },
        { "masks: duration",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                return itemTimes(w, c, false, 0, 10, 0)->lastTimeEdit;
            },
            "000000500", [](gui_class*, zr733_controller_class* c) { return itemTimesText(c, false); }, "0 5 0" },
        { "scenes: group value", [](gui_class* w, zr733_controller_class*) { return groupValue(w, true); }, "200",
            [](gui_class*, zr733_controller_class* c) { return groupLevels(c, true); }, "200 200 200 0" },
        { "masks: group value",
            [](gui_class* w, zr733_controller_class* c) {
                // The levels of mask 1 are cleared first, so that the text before typing differs
                // from the result and the unticked fourth channel has a known 0 to keep.
                std::fill_n(c->confData + img::maskLevel(0, 0), 4, u8(0));
                return groupValue(w, false);
            },
            "200", [](gui_class*, zr733_controller_class* c) { return groupLevels(c, false); }, "200 200 200 0" },
        { "scenes: copy from",
            [](gui_class* w, zr733_controller_class*) -> QAbstractSpinBox* { return copyingTab(w, true)->copyFrom; },
            "250", [](gui_class* w, zr733_controller_class*) { return bounds(copyingTab(w, true)->copyTo); },
            "from 250 value 250" },
        { "scenes: copy from another configuration",
            [](gui_class* w, zr733_controller_class*) -> QAbstractSpinBox* { return copyingTab(w, true)->altCopyFrom; },
            "250", [](gui_class* w, zr733_controller_class*) { return bounds(copyingTab(w, true)->altCopyTo); },
            "from 250 value 250" },
        { "masks: copy from",
            [](gui_class* w, zr733_controller_class*) -> QAbstractSpinBox* { return copyingTab(w, false)->copyFrom; },
            "25", [](gui_class* w, zr733_controller_class*) { return bounds(copyingTab(w, false)->copyTo); },
            "from 25 value 25" },
        { "masks: copy from another configuration",
            [](gui_class* w, zr733_controller_class*) -> QAbstractSpinBox* {
                return copyingTab(w, false)->altCopyFrom;
            },
            "25", [](gui_class* w, zr733_controller_class*) { return bounds(copyingTab(w, false)->altCopyTo); },
            "from 25 value 25" },
        { "programs: recurrences",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                // The program starts endless, and the typed "12" passes through 1, which would
                // already end the endless run and give the last step a fade down.
                return programPage(w, c, aprogram_settings_widget::tabSingleSteps)->recurrencesBox;
            },
            "12",
            [](gui_class* w, zr733_controller_class* c) {
                const QStandardItemModel* steps = w->programEditor->stepTable->stepModel;
                // Index 2 is the third and last step, the one whose fade down depends on whether
                // the program ends.
                return QStringLiteral("%1 runs, last fade down \"%2\"")
                    .arg(c->programList.recurrences(0))
                    .arg(steps->index(2, aprogram_conf_widget::colFall).data().toString());
            },
            "12 runs, last fade down \"00:00:00.0\"" },
        { "programs: copy from",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                return programPage(w, c, aprogram_settings_widget::tabCopying)->copyFromBox;
            },
            "250", [](gui_class* w, zr733_controller_class*) { return bounds(w->programEditor->copyToBox); },
            "from 250 value 250" },
        { "programs: copy from another configuration",
            [](gui_class* w, zr733_controller_class* c) -> QAbstractSpinBox* {
                return programPage(w, c, aprogram_settings_widget::tabCopying)->altFromBox;
            },
            "250", [](gui_class* w, zr733_controller_class*) { return bounds(w->programEditor->altToBox); },
            "from 250 value 250" },
    };
    return boxes;
}

} // namespace

// Runs the rows of `typedBoxes` through a single test body. What is particular to a box lives in
// its row, so a new box needs a new row and no new code here.
class TestWholeNumbers : public MainWindowTest
{
    Q_OBJECT
private slots:
    // Qt Test calls this and `cleanup` around each data row, so a row starts on a bench of its own
    // and not on what the row before it typed.
    void init() { openBench(); }
    void cleanup() { closeBench(); }
    void actsWhenWhole_data();
    void actsWhenWhole();
};

void TestWholeNumbers::actsWhenWhole_data()
{
    // The column carries an index and not the struct, so `typed_box` needs no metatype
    // declaration.
    QTest::addColumn<int>("row");
    const std::vector<typed_box>& boxes = typedBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        QTest::newRow(boxes[i].name) << int(i);
}

void TestWholeNumbers::actsWhenWhole()
{
    QFETCH(int, row);
    const typed_box& t = typedBoxes()[size_t(row)];
    zr733_controller_class* c = link->object();
    build();
    w->show();
    w->activateWindow();
    // Keyboard focus needs an active window; without this wait the focus check after the click
    // could fail.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QAbstractSpinBox* box = t.show(w, c);
    QVERIFY(box->isVisible() && box->isEnabled());
    const QString before = t.look(w, c);
    // If the setup already showed the final text, the check after Enter would prove nothing, so
    // such a row fails here.
    QVERIFY2(before != t.whole, qPrintable(before));
    FakePrompt& prompts = link->prompts;
    // Drops whatever came up while the page was being prepared, so that the checks below count
    // only what the typing causes.
    prompts.clear();

    // Into the box, before its first digit; then what it shows selected: a
    // spin box's whole text, a time edit's hours (the digits typed then run
    // on through its sections).
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    // The selection keys below must go to a box that has the keyboard, so focus is waited for
    // first.
    QTRY_VERIFY(box->hasFocus());
    if (qobject_cast<QDateTimeEdit*>(box)) {
        // Two steps to the right with Shift select the two digits of the hours, starting from the
        // cursor position the click left before them.
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    } else {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    }
    for (const QChar key : t.typed) {
        QTest::keyClicks(box, QString(key));
        // Checked after each key, the last one included: even the complete number must have no
        // effect until Enter is pressed.
        QCOMPARE(t.look(w, c), before);
        QCOMPARE(prompts.titles(), QStringList());
    }
    // Leaving a spin box also finishes its editing. With the keyboard still in the box, what
    // happens next can be put down to Enter alone.
    QVERIFY(box->hasFocus());

    QTest::keyClick(box, Qt::Key_Return);
    // Compared at once, without waiting, so the effect of Enter has to be complete when the key
    // press returns.
    QCOMPARE(t.look(w, c), t.whole);
    QCOMPARE(prompts.titles(), QStringList());
}

QTEST_MAIN(TestWholeNumbers)
#include "tst_whole_numbers.moc"
