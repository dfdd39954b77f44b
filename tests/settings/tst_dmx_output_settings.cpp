// The DMX output settings page: the channel list with its summaries, the
// form that shows a channel's record without clamping it and repairs a
// damaged one, the characteristic and hysteresis levels, the events
// generation and transmission ranges, the mark between frames, and the
// channel count that reaches the scene and mask editors and the main window.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "widgets/guarded_spin_box.h"
#include "editors/events/aevents_dmxout_widget.h"
#include "editors/scenes/amask_settings_widget.h"
#include "editors/scenes/ascene_settings_widget.h"
#include "editors/settings/asettings_dmx_set_widget.h"
#include "editors/settings/asettings_dmx_widget.h"
#include "model/clear_flags.h"
#include "tests/app/main_window_test.h"

#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <memory>

using Record = QList<int>; // min, max, hystDown, hystUp

namespace {
// Reads the four bytes straight from the configuration image, so a check does not depend on what
// the page believes it stored. The channel is zero-based and not range-checked: callers must stay
// within the image's records.
Record recordOf(const zr733_controller_class* c, int ch)
{
    const u8* r = c->confData + img::dmxOutRec(ch);
    return { r[0], r[1], r[2], r[3] };
}
// Writes behind the page's back and emits nothing, so a list or form that already exists shows the
// record only once it reads the image again. The cast keeps the low eight bits, so values must be
// 0 to 255: 256 would be stored as 0.
void putRecord(zr733_controller_class* c, int ch, const Record& r)
{
    for (int i = 0; i < 4; ++i)
        c->confData[img::dmxOutRec(ch) + u32(i)] = u8(r[i]);
}
// QSpinBox shows its special text in place of the number only while it stands at its minimum, so
// both conditions are needed. The text alone would also hold for a box that shows a real level
// above the minimum.
bool blank(const QSpinBox* s) { return s->specialValueText() == " " && s->value() == s->minimum(); }
} // namespace

// QtTest calls init() before and cleanup() after each test function and each of its data rows, so
// no row sees the image another one changed. Functions that need the page call makePage()
// themselves; mainWindow() builds the whole window and leaves page and form null.
class TestDmxOutputSettings : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void summary_data();
    void summary();
    void formShowsRecord_data();
    void formShowsRecord();
    void showingDoesNotClamp();
    void valueRange();
    void triggeredByHand();
    void eventGeneration();
    void transmission();
    void typedRangeWaitsForTheEnd_data();
    void typedRangeWaitsForTheEnd();
    void mbft_data();
    void mbft();
    void channelCount();
    void shrinkBelowCurrentChannel();
    void mainWindow();

private:
    zr733_controller_class* obj() { return link->object(); }
    // The page on a widget of its own, with the form beside it.
    void makePage()
    {
        // The holder has to exist first because the page is built on it. Tests may write records
        // before or after this call: the list and form read the image on their own occasions, and
        // several tests rely on one order or the other.
        holder = std::make_unique<QWidget>();
        holder->resize(850, 650);
        page = new asettings_dmx_widget(holder.get());
        form = page->setWidget;
    }
    // Reads the model's display text rather than the view. A row or column outside the model gives
    // an invalid index and so an empty string, which fails a comparison instead of crashing.
    QString cell(int row, int column) const { return page->model->index(row, column).data().toString(); }

    // The owning pointer of the three. page and form are plain pointers that makePage() sets and
    // cleanup() must null once the holder is gone.
    std::unique_ptr<QWidget> holder;
    asettings_dmx_widget* page = nullptr;
    asettings_dmx_set_widget* form = nullptr;
};

void TestDmxOutputSettings::init()
{
    // The order matters: obj() goes through the link, so the bench must be open before the
    // configuration is cleared. The prompts are emptied last, so that nothing recorded during this
    // setup counts for the test.
    openBench();
    obj()->ClearConfig(clrAll);
    link->prompts.clear();
}

void TestDmxOutputSettings::cleanup()
{
    // The widgets go before the bench whose object they work on. In a test that made no page the
    // holder is null and the reset does nothing.
    holder.reset();
    page = nullptr;
    form = nullptr;
    closeBench();
}

// The rows fix how the kind letter follows from the two level bytes. With hystDown at 255 there
// are no levels to show, and hystUp decides: 0 gives N, while 255 and 7 both give L. With another
// hystDown the levels are printed and the letter is H.
void TestDmxOutputSettings::summary_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<QString>("text");
    QTest::newRow("cleared") << Record { 0, 255, 255, 255 } << "(0,255) [--,--] L";
    QTest::newRow("non-linear") << Record { 10, 200, 255, 0 } << "(10,200) [--,--] N";
    QTest::newRow("linear, other mark") << Record { 10, 200, 255, 7 } << "(10,200) [--,--] L";
    QTest::newRow("triggered") << Record { 10, 200, 20, 100 } << "(10,200) [20,100] H";
    // Level 50 above 30 is out of order, yet the summary prints it as it stands. It only reports;
    // the repair happens when the form shows the channel.
    QTest::newRow("damaged, as stored") << Record { 10, 200, 50, 30 } << "(10,200) [50,30] H";
}

void TestDmxOutputSettings::summary()
{
    QFETCH(Record, record);
    QFETCH(QString, text);
    putRecord(obj(), 300, record);
    QCOMPARE(asettings_dmx_widget::channelSummary(300), text);
    // Valid channels are 0 to 511, so 512 and -1 are the nearest values outside at either end.
    // They must give the placeholder text instead of reading bytes that belong to something else.
    QCOMPARE(asettings_dmx_widget::channelSummary(512), QStringLiteral("???"));
    QCOMPARE(asettings_dmx_widget::channelSummary(-1), QStringLiteral("???"));
    // The list shows it, untouched until the form shows the channel.
    makePage();
    QCOMPARE(cell(300, 0), QStringLiteral("DMX Ch. 301"));
    QCOMPARE(cell(300, 1), text);
    QCOMPARE(recordOf(obj(), 300), record);
}

// The value range and the levels are repaired separately. A minimum that is not below the maximum
// resets just that pair to 0 and 255: 90,20,255,0 becomes 0,255,255,0 and stays non-linear. Levels
// that are equal or crossed become 255,255, which makes the channel linear, while its range 5 to
// 100 is kept.
void TestDmxOutputSettings::formShowsRecord_data()
{
    QTest::addColumn<Record>("record");
    QTest::addColumn<QString>("kind"); // the radio button checked
    QTest::addColumn<int>("down"); // shown; -1 blank
    QTest::addColumn<int>("up");
    QTest::addColumn<Record>("stored");
    QTest::newRow("cleared") << Record { 0, 255, 255, 255 } << "Linear" << -1 << -1 << Record { 0, 255, 255, 255 };
    QTest::newRow("min not below max") << Record { 10, 10, 255, 255 } << "Linear" << -1 << -1
                                       << Record { 0, 255, 255, 255 };
    QTest::newRow("min above max") << Record { 90, 20, 255, 0 } << "Non-linear" << -1 << -1
                                   << Record { 0, 255, 255, 0 };
    QTest::newRow("levels equal") << Record { 5, 100, 100, 100 } << "Linear" << -1 << -1 << Record { 5, 100, 255, 255 };
    QTest::newRow("levels crossed") << Record { 5, 100, 100, 90 } << "Linear" << -1 << -1
                                    << Record { 5, 100, 255, 255 };
    // A 7 beside hystDown 255 reads as Linear just as 255 does. Showing the channel must leave the
    // 7 in place and not rewrite it as 255.
    QTest::newRow("linear keeps its mark")
        << Record { 5, 100, 255, 7 } << "Linear" << -1 << -1 << Record { 5, 100, 255, 7 };
    QTest::newRow("non-linear") << Record { 5, 100, 255, 0 } << "Non-linear" << -1 << -1 << Record { 5, 100, 255, 0 };
    QTest::newRow("triggered") << Record { 5, 100, 220, 240 } << "Triggered" << 220 << 240
                               << Record { 5, 100, 220, 240 };
    // Here box and byte differ: the box ends at 254 and shows that, while the stored 255 stays as
    // it is. Showing a channel must not write the box's limited value back.
    QTest::newRow("triggered, up unset") << Record { 5, 100, 50, 255 } << "Triggered" << 50 << 254
                                         << Record { 5, 100, 50, 255 };
    // The extremes at once: minimum and maximum only one apart at the top of the byte, and the
    // levels as far apart as the boxes allow.
    QTest::newRow("triggered, widest") << Record { 254, 255, 1, 254 } << "Triggered" << 1 << 254
                                       << Record { 254, 255, 1, 254 };
}

void TestDmxOutputSettings::formShowsRecord()
{
    QFETCH(Record, record);
    QFETCH(QString, kind);
    QFETCH(int, down);
    QFETCH(int, up);
    QFETCH(Record, stored);
    makePage();
    // Shown after channels of every kind, whose bounds must not matter.
    putRecord(obj(), 1, { 0, 100, 255, 0 });
    // Ranges that do not overlap with the record under test bring leftover bounds to light. After
    // 200-250 the maximum box has a minimum of 201, so setting 100 for a 5-100 record would give
    // 201 unless the form widens the bounds first.
    putRecord(obj(), 2, { 200, 250, 10, 20 });
    putRecord(obj(), 7, record);
    // The first pass may repair the record; the second shows the repaired one again and expects
    // the same bytes, so a repair must be stable as well as right.
    for (int before : { 1, 2 }) {
        page->channelList->setCurrentIndex(page->model->index(before, 0));
        page->channelList->setCurrentIndex(page->model->index(7, 0));
        QCOMPARE(page->channelLabel->text(), QStringLiteral("DMX Channel: 8"));
        QCOMPARE(form->channel, 7);
        QCOMPARE(recordOf(obj(), 7), stored);
        QCOMPARE(form->spinBoxMin->value(), stored[0]);
        QCOMPARE(form->spinBoxMax->value(), stored[1]);
        // Each box limits the other by one, which keeps the minimum strictly below the maximum.
        // For 0 and 255 the maximum box starts at 1 and the minimum box ends at 254.
        QCOMPARE(form->spinBoxMax->minimum(), stored[0] + 1);
        QCOMPARE(form->spinBoxMin->maximum(), stored[1] - 1);
        // Triggered is the fallback when neither of the others is checked, so the next check is
        // what catches a form with no button checked at all.
        QRadioButton* checked = form->radioButtonLinear->isChecked() ? form->radioButtonLinear
            : form->radioButtonNonLinear->isChecked()                ? form->radioButtonNonLinear
                                                                     : form->radioButtonTriggered;
        QVERIFY(checked->isChecked());
        QCOMPARE(checked->text(), kind);
        QCOMPARE(form->groupBoxTriggered->isEnabled(), kind == "Triggered");
        if (down < 0) {
            QVERIFY(blank(form->spinBoxHDown));
            QVERIFY(blank(form->spinBoxHUp));
        } else {
            QCOMPARE(form->spinBoxHDown->value(), down);
            QCOMPARE(form->spinBoxHUp->value(), up);
        }
        // The row shows the record as the form left it.
        QCOMPARE(cell(7, 1), asettings_dmx_widget::channelSummary(7));
    }
    // The channels shown before are as they were.
    QCOMPARE(recordOf(obj(), 1), (Record { 0, 100, 255, 0 }));
    // The parentheses around the braced record are required: without them the preprocessor would
    // take its commas as separators between macro arguments.
    QCOMPARE(recordOf(obj(), 2), (Record { 200, 250, 10, 20 }));
}

void TestDmxOutputSettings::showingDoesNotClamp()
{
    putRecord(obj(), 0, { 0, 100, 255, 255 });
    putRecord(obj(), 1, { 200, 250, 220, 240 });
    putRecord(obj(), 2, { 3, 9, 10, 20 });
    makePage();
    // The order jumps between ranges that lie apart, downwards and upwards, so a bound kept from
    // the previous channel would change a value and perhaps store it. It ends on channel 0, which
    // the out-of-range checks below expect to stay.
    for (int ch : { 1, 0, 2, 1, 2, 0 }) {
        form->selectChannel(ch);
        const Record r = recordOf(obj(), ch);
        QCOMPARE(form->spinBoxMin->value(), r[0]);
        QCOMPARE(form->spinBoxMax->value(), r[1]);
        // A hystDown of 255 means that the level boxes are blank, so their values say nothing
        // about the record and are not compared.
        if (r[2] != 255) {
            QCOMPARE(form->spinBoxHDown->value(), r[2]);
            QCOMPARE(form->spinBoxHUp->value(), r[3]);
        }
    }
    QCOMPARE(recordOf(obj(), 0), (Record { 0, 100, 255, 255 }));
    QCOMPARE(recordOf(obj(), 1), (Record { 200, 250, 220, 240 }));
    QCOMPARE(recordOf(obj(), 2), (Record { 3, 9, 10, 20 }));
    // A channel out of range keeps the one shown.
    form->selectChannel(600);
    QCOMPARE(form->channel, 0);
    form->selectChannel(-1);
    QCOMPARE(form->channel, 0);
}

void TestDmxOutputSettings::valueRange()
{
    makePage();
    page->channelList->setCurrentIndex(page->model->index(4, 0));
    // Setting the value in code emits valueChanged just as an edit does, and that is how the
    // record gets written. The other three bytes must stay as they were cleared.
    form->spinBoxMin->setValue(100);
    QCOMPARE(recordOf(obj(), 4), (Record { 100, 255, 255, 255 }));
    QCOMPARE(form->spinBoxMax->minimum(), 101);
    form->spinBoxMax->setValue(50); // held above the minimum
    QCOMPARE(form->spinBoxMax->value(), 101);
    QCOMPARE(recordOf(obj(), 4), (Record { 100, 101, 255, 255 }));
    // The limits follow in both directions: the maximum held at 101 now caps the minimum box at
    // 100, so neither box can be moved across the other.
    QCOMPARE(form->spinBoxMin->maximum(), 100);
    QCOMPARE(cell(4, 1), QStringLiteral("(100,101) [--,--] L"));
    // Only the channel shown changed.
    QCOMPARE(recordOf(obj(), 3), (Record { 0, 255, 255, 255 }));
    QCOMPARE(recordOf(obj(), 5), (Record { 0, 255, 255, 255 }));
}

void TestDmxOutputSettings::triggeredByHand()
{
    makePage();
    page->channelList->setCurrentIndex(page->model->index(9, 0));
    QVERIFY(form->radioButtonLinear->isChecked());
    // click() acts as the user would. The channel has no levels yet, so choosing Triggered fills
    // in 50 and 200, and each level then bounds the other: down may go to 199, up may start from
    // 51.
    form->radioButtonTriggered->click();
    QCOMPARE(recordOf(obj(), 9), (Record { 0, 255, 50, 200 }));
    QVERIFY(form->groupBoxTriggered->isEnabled());
    QCOMPARE(form->spinBoxHDown->value(), 50);
    QCOMPARE(form->spinBoxHUp->value(), 200);
    QCOMPARE(form->spinBoxHDown->maximum(), 199);
    QCOMPARE(form->spinBoxHUp->minimum(), 51);
    // The top of 254 keeps 255 out of the user's reach, since that byte in hystDown marks a
    // channel without levels.
    QCOMPARE(form->spinBoxHUp->maximum(), 254);
    QCOMPARE(cell(9, 1), QStringLiteral("(0,255) [50,200] H"));

    // Each step moves one level and checks the other's new limit. The order is needed: up can
    // reach 2 only after down has gone to 1, because with down at 150 the up box would stop at
    // 151. The result, 1 and 2, is the lowest pair possible.
    form->spinBoxHDown->setValue(150);
    QCOMPARE(form->spinBoxHUp->minimum(), 151);
    form->spinBoxHUp->setValue(254);
    QCOMPARE(form->spinBoxHDown->maximum(), 253);
    form->spinBoxHDown->setValue(1);
    QCOMPARE(form->spinBoxHUp->minimum(), 2);
    form->spinBoxHUp->setValue(2);
    QCOMPARE(form->spinBoxHDown->maximum(), 1);
    QCOMPARE(recordOf(obj(), 9), (Record { 0, 255, 1, 2 }));

    // Leaving Triggered overwrites both level bytes, here with 255 and 0. Coming back therefore
    // gives the starting levels 50 and 200 again, not the 1 and 2 set before.
    form->radioButtonNonLinear->click();
    QCOMPARE(recordOf(obj(), 9), (Record { 0, 255, 255, 0 }));
    QVERIFY(blank(form->spinBoxHUp));
    QVERIFY(!form->groupBoxTriggered->isEnabled());
    form->radioButtonTriggered->click();
    QCOMPARE(recordOf(obj(), 9), (Record { 0, 255, 50, 200 }));
    form->radioButtonLinear->click();
    QCOMPARE(recordOf(obj(), 9), (Record { 0, 255, 255, 255 }));
    QCOMPARE(cell(9, 1), QStringLiteral("(0,255) [--,--] L"));
    // Blank boxes store nothing.
    form->spinBoxHUp->setValue(100);
    QCOMPARE(recordOf(obj(), 9), (Record { 0, 255, 255, 255 }));
}

void TestDmxOutputSettings::eventGeneration()
{
    makePage();
    // The spies must be in place before the first change, as the signal counts below include the
    // very first switch.
    QSignalSpy ranges(form, &asettings_dmx_set_widget::eventRangeChanged);
    QSignalSpy tab(form, &asettings_dmx_set_widget::eventsTabEnabled);
    QSignalSpy switched(form, &asettings_dmx_set_widget::eventGenSwitched);
    // Reads the image anew on each call. The image counts channels from 0 while the boxes and the
    // signals count from 1, so channel 512 is stored as 511.
    const auto stored = [&] {
        return QList<int> { get16(obj()->confData, img::evGenFrom), get16(obj()->confData, img::evGenTo) };
    };
    // Cleared: off, shown unchecked.
    QVERIFY(!form->gbEvGen->isChecked());
    form->gbEvGen->setChecked(true);
    QCOMPARE(stored(), (QList<int> { 511, 511 }));
    QCOMPARE(form->sbFromCh->value(), 512);
    QCOMPARE(form->sbToCh->value(), 512);
    QCOMPARE(ranges.last(), (QList<QVariant> { 512, 512 }));
    QCOMPARE(switched.size(), 1);
    QCOMPARE(switched.last().first().toBool(), true);

    form->sbFromCh->setValue(20); // below "to": only "from" moves
    QCOMPARE(stored(), (QList<int> { 19, 511 }));
    form->sbToCh->setValue(10); // below "from": pulls it down
    QCOMPARE(form->sbFromCh->value(), 10);
    QCOMPARE(stored(), (QList<int> { 9, 9 }));
    QCOMPARE(ranges.last(), (QList<QVariant> { 10, 10 }));
    form->sbFromCh->setValue(30); // above "to": pulls it up
    QCOMPARE(form->sbToCh->value(), 30);
    QCOMPARE(stored(), (QList<int> { 29, 29 }));
    QCOMPARE(ranges.last(), (QList<QVariant> { 30, 30 }));
    // Beyond the channels in use too.
    form->spinChnlMax->setValue(24);
    form->sbToCh->setValue(512);
    QCOMPARE(stored(), (QList<int> { 29, 511 }));

    // Switching off writes 0xFFFF to the "from" word and leaves the "to" word alone. Listeners get
    // 513 to 512, a range whose start lies past its end and so contains no channel.
    form->gbEvGen->setChecked(false);
    QCOMPARE(stored(), (QList<int> { 0xFFFF, 511 }));
    QCOMPARE(ranges.last(), (QList<QVariant> { 513, 512 }));
    QCOMPARE(switched.last().first().toBool(), false);
    // On again: the range is not remembered, channel 512 alone.
    form->gbEvGen->setChecked(true);
    QCOMPARE(stored(), (QList<int> { 511, 511 }));
    QCOMPARE(form->sbFromCh->value(), 512);
    QCOMPARE(switched.size(), 3);
    QCOMPARE(switched.last().first().toBool(), true);

    // A range in the image is shown as it is, and shown only.
    put16(obj()->confData, img::evGenFrom, 4);
    put16(obj()->confData, img::evGenTo, 99);
    // The count is kept to show that a refresh announces no range and no switch. Only the tab
    // signal is expected, and clearing that spy makes sure its last entry comes from the refresh
    // and not from an earlier change.
    const int signalsBefore = int(ranges.size());
    tab.clear();
    page->refreshPage();
    QCOMPARE(form->sbFromCh->value(), 5);
    QCOMPARE(form->sbToCh->value(), 100);
    QVERIFY(form->gbEvGen->isChecked() && form->sbFromCh->isEnabled());
    QCOMPARE(stored(), (QList<int> { 4, 99 }));
    QCOMPARE(int(ranges.size()), signalsBefore);
    QCOMPARE(switched.size(), 3);
    QCOMPARE(tab.last().first().toBool(), true);
    // Off is not tied to 0xFFFF alone: 600 lies past channel index 511 and is shown as off too.
    // The refresh must not tidy the word, so 600 is still there afterwards.
    put16(obj()->confData, img::evGenFrom, 600);
    page->refreshPage();
    QVERIFY(!form->gbEvGen->isChecked());
    QVERIFY(!form->sbFromCh->isEnabled());
    QCOMPARE(stored(), (QList<int> { 600, 99 }));
    QCOMPARE(tab.last().first().toBool(), false);
}

// Both ranges share the rule, so each runs with both ways of finishing an entry: leaving the box
// with Tab, or Enter. Key_Return is the key on the main block and Key_Enter the one on the keypad.
void TestDmxOutputSettings::typedRangeWaitsForTheEnd_data()
{
    QTest::addColumn<bool>("transmission");
    QTest::addColumn<int>("finish");
    QTest::newRow("events, Tab") << false << int(Qt::Key_Tab);
    QTest::newRow("events, Enter") << false << int(Qt::Key_Return);
    QTest::newRow("transmission, Tab") << true << int(Qt::Key_Tab);
    QTest::newRow("transmission, Enter") << true << int(Qt::Key_Enter);
}

// "20" typed into "To channel" over From 10 gives 10-20: the number is
// taken when it is finished, not digit by digit (the "2" would pull From
// down to 2); a step of the arrows is taken at once.
void TestDmxOutputSettings::typedRangeWaitsForTheEnd()
{
    QFETCH(bool, transmission);
    QFETCH(int, finish);
    const u32 fromAt = transmission ? img::transFrom : img::evGenFrom;
    const u32 toAt = transmission ? img::transTo : img::evGenTo;
    // Index 9 is channel 10 in the boxes. Both words are set before the refresh, which loads the
    // boxes without the two ends pulling at each other.
    put16(obj()->confData, fromAt, 9);
    put16(obj()->confData, toAt, 9);
    makePage();
    page->refreshPage();
    holder->show();
    holder->activateWindow();
    // Keyboard focus moves only in an active window. Without this wait the Tab key might not take
    // the focus away from the box, and the entry would never be finished.
    QVERIFY(QTest::qWaitForWindowActive(holder.get()));
    QSpinBox* from = transmission ? form->sbFromChT : form->sbFromCh;
    QSpinBox* to = transmission ? form->sbToChT : form->sbToCh;
    const auto stored = [&] { return QList<int> { get16(obj()->confData, fromAt), get16(obj()->confData, toAt) }; };
    QCOMPARE(from->value(), 10);
    QCOMPARE(to->value(), 10);

    QTest::mouseClick(to, Qt::LeftButton);
    // Selecting everything makes the typed digits replace the old number. Otherwise "20" would be
    // inserted beside the 10 already there.
    QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(to, QStringLiteral("20"));
    QCOMPARE(from->value(), 10);
    QCOMPARE(stored(), (QList<int> { 9, 9 }));
    QTest::keyClick(to, Qt::Key(finish));
    QCOMPARE(from->value(), 10);
    QCOMPARE(to->value(), 20);
    QCOMPARE(stored(), (QList<int> { 9, 19 }));

    // An arrow step needs no finishing key: "from" goes from 10 to 11, and index 10 is in the
    // image straight away.
    QTest::keyClick(from, Qt::Key_Up);
    QCOMPARE(stored(), (QList<int> { 10, 19 }));
}

void TestDmxOutputSettings::transmission()
{
    makePage();
    const auto stored = [&] {
        return QList<int> { get16(obj()->confData, img::transFrom), get16(obj()->confData, img::transTo) };
    };
    QCOMPARE(stored(), (QList<int> { 0xFFFF, 0xFFFF }));
    QVERIFY(!form->gbTransparency->isChecked());
    // Switching on takes channel 1 alone, index 0 at both ends. From there the two ends pull each
    // other as for events: "from" at 40 lifts "to" from 1 to 40.
    form->gbTransparency->setChecked(true);
    QCOMPARE(stored(), (QList<int> { 0, 0 }));
    QCOMPARE(form->sbFromChT->value(), 1);
    QCOMPARE(form->sbToChT->value(), 1);
    form->sbFromChT->setValue(40);
    QCOMPARE(form->sbToChT->value(), 40);
    QCOMPARE(stored(), (QList<int> { 39, 39 }));
    // Raising "to" to 100 first leaves "from" at 40, so the step to 20 truly crosses it and has to
    // pull it down.
    form->sbToChT->setValue(100);
    form->sbToChT->setValue(20);
    QCOMPARE(form->sbFromChT->value(), 20);
    QCOMPARE(stored(), (QList<int> { 19, 19 }));
    form->sbToChT->setValue(70);
    form->gbTransparency->setChecked(false);
    QCOMPARE(stored(), (QList<int> { 0xFFFF, 69 }));
    // On again from the first channel, unlike events generation.
    form->gbTransparency->setChecked(true);
    QCOMPARE(stored(), (QList<int> { 0, 0 }));
    QCOMPARE(form->sbToChT->value(), 1);
    // Shown without storing.
    put16(obj()->confData, img::transFrom, 9);
    put16(obj()->confData, img::transTo, 5);
    page->refreshPage();
    QCOMPARE(form->sbFromChT->value(), 10);
    QCOMPARE(form->sbToChT->value(), 6);
    QCOMPARE(stored(), (QList<int> { 9, 5 }));
    // The connections are made once, however often the form refreshes.
    form->sbFromChT->setValue(12);
    QCOMPARE(stored(), (QList<int> { 11, 11 }));
}

// From 12 up the rows hold the microseconds less ten, so 56 is code 46. The low end departs from
// that: 10 is code 1, because code 0 already stands for no delay, which the box holds as the value
// 8 and shows as text.
void TestDmxOutputSettings::mbft_data()
{
    QTest::addColumn<int>("shown"); // microseconds
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("no delay") << 8 << 0 << "no delay";
    QTest::newRow("10") << 10 << 1 << QStringLiteral("10 µs");
    QTest::newRow("12") << 12 << 2 << QStringLiteral("12 µs");
    QTest::newRow("56") << 56 << 46 << QStringLiteral("56 µs");
    QTest::newRow("100") << 100 << 90 << QStringLiteral("100 µs");
}

void TestDmxOutputSettings::mbft()
{
    QFETCH(int, shown);
    QFETCH(int, code);
    QFETCH(QString, text);
    makePage();
    QCOMPARE(get16(obj()->confData, img::mbftCode), 10); // cleared
    QCOMPARE(form->sbMbft->value(), 20);
    form->sbMbft->setValue(shown);
    QCOMPARE(int(get16(obj()->confData, img::mbftCode)), code);
    // Moves the box away from the value under test. Without this the box would still hold it from
    // the edit, and the next refresh would prove nothing. No row uses 20, so the difference is
    // real for each.
    put16(obj()->confData, img::mbftCode, 10);
    page->refreshPage();
    QCOMPARE(form->sbMbft->value(), 20);
    put16(obj()->confData, img::mbftCode, u16(code));
    page->refreshPage();
    QCOMPARE(form->sbMbft->value(), shown);
    QCOMPARE(form->sbMbft->text(), text);
    QCOMPARE(int(get16(obj()->confData, img::mbftCode)), code);
}

void TestDmxOutputSettings::channelCount()
{
    // Locals are destroyed in reverse order, so the two editors go before the widgets they are
    // built on. The other way round a parent would try to delete children that live on the stack.
    QWidget scenePage;
    QWidget maskPage;
    ascene_settings_widget scenes(obj(), &scenePage);
    amask_settings_widget masks(obj(), &maskPage);
    makePage();
    // As the main window connects them, after the page's own connection.
    connect(form->spinChnlMax, &QSpinBox::valueChanged, &scenes, &ascene_settings_widget::limitChnls);
    connect(form->spinChnlMax, &QSpinBox::valueChanged, &masks, &amask_settings_widget::limitChnls);
    // Index 30 lies outside the 24 channels set next. Its summary after the count grows back shows
    // that shrinking the list erases no record.
    putRecord(obj(), 30, { 1, 2, 255, 0 });

    form->spinChnlMax->setValue(24);
    QCOMPARE(page->model->rowCount(), 24);
    QCOMPARE(cell(23, 0), QStringLiteral("DMX Ch. 24"));
    QCOMPARE(get16(obj()->confData, img::dmxOutCount), 24);
    // The casts give the initializer list one element type, as the loop needs plain QSpinBox
    // pointers.
    for (QSpinBox* s : { static_cast<QSpinBox*>(scenes.rangeStart), static_cast<QSpinBox*>(scenes.rangeEnd),
             static_cast<QSpinBox*>(masks.rangeStart), static_cast<QSpinBox*>(masks.rangeEnd) }) {
        QCOMPARE(s->minimum(), 1);
        QCOMPARE(s->maximum(), 24);
    }
    QCOMPARE(scenes.shownChannels(), 24);
    QCOMPARE(masks.shownChannels(), 24);

    form->spinChnlMax->setValue(512);
    QCOMPARE(page->model->rowCount(), 512);
    QCOMPARE(cell(511, 0), QStringLiteral("DMX Ch. 512"));
    QCOMPARE(cell(30, 1), QStringLiteral("(1,2) [--,--] N"));
    QCOMPARE(get16(obj()->confData, img::dmxOutCount), 512);
    QCOMPARE(scenes.rangeEnd->maximum(), 512);
    QCOMPARE(masks.rangeStart->maximum(), 512);
    QCOMPARE(scenes.shownChannels(), 512);
    // The "to" boxes, left at the last channel, name the last channel again.
    QCOMPARE(scenes.rangeEnd->value(), 512);
    QCOMPARE(masks.rangeEnd->value(), 512);
}

void TestDmxOutputSettings::shrinkBelowCurrentChannel()
{
    makePage();
    putRecord(obj(), 200, { 7, 8, 255, 0 });
    page->channelList->setCurrentIndex(page->model->index(200, 0));
    QCOMPARE(form->channel, 200);
    form->spinChnlMax->setValue(100);
    // Which row the view makes current once row 200 is gone is left open, even -1 for none. What
    // must hold is that page, label and, with a row present, form all name the same channel.
    const int row = page->channelList->currentIndex().row();
    QCOMPARE(page->currentChannel, row);
    QCOMPARE(page->channelLabel->text(), QStringLiteral("DMX Channel: %1").arg(row + 1));
    if (row >= 0)
        QCOMPARE(form->channel, row);
    // The record of the channel left behind is untouched.
    QCOMPARE(recordOf(obj(), 200), (Record { 7, 8, 255, 0 }));
    // The list is not edited in place.
    QCOMPARE(page->channelList->editTriggers(), QAbstractItemView::NoEditTriggers);
}

void TestDmxOutputSettings::mainWindow()
{
    gui_class* window = build();
    asettings_dmx_set_widget* f = window->dmxOutSettings->setWidget;
    QTabWidget* events = window->tabWidget_events;
    QVERIFY(!events->isTabEnabled(etDmxOut));

    // A read with events generation on: the events tab and page follow.
    put16(obj()->confData, img::dmxOutCount, 48);
    put16(obj()->confData, img::evGenFrom, 3);
    put16(obj()->confData, img::evGenTo, 9);
    // Emitting the signal plays the end of a read from a file. The checks can follow at once
    // because the window has reacted by the time emit returns. Indexes 3 and 9 arrive as channels
    // 4 and 10.
    emit obj()->readFileFinished();
    QVERIFY(events->isTabEnabled(etDmxOut));
    QCOMPARE(window->dmxOutEventsPage->fromChannel, 4);
    QCOMPARE(window->dmxOutEventsPage->toChannel, 10);
    QCOMPARE(f->spinChnlMax->value(), 48);
    QCOMPARE(window->dmxOutSettings->model->rowCount(), 48);
    QCOMPARE(window->sceneEditor->rangeEnd->maximum(), 48);
    QCOMPARE(window->maskEditor->rangeStart->maximum(), 48);

    // Editing the range reaches the events page at once.
    f->gbEvGen->setChecked(true);
    f->sbToCh->setValue(20);
    QCOMPARE(window->dmxOutEventsPage->toChannel, 20);
    QCOMPARE(get16(obj()->confData, img::evGenTo), 19);

    // A read with it off: tab disabled, empty range; the form shows it at
    // its page's refresh, and checking it makes channel 512 the range.
    put16(obj()->confData, img::evGenFrom, 0xFFFF);
    emit obj()->readFileFinished();
    QVERIFY(!events->isTabEnabled(etDmxOut));
    QCOMPARE(window->dmxOutEventsPage->fromChannel, 513);
    QCOMPARE(window->dmxOutEventsPage->toChannel, 512);
    window->tabWidget_main->setCurrentWidget(window->tab_settings);
    window->tabWidget_settings->setCurrentIndex(stDmxOut);
    QVERIFY(!f->gbEvGen->isChecked());
    f->gbEvGen->setChecked(true);
    QVERIFY(events->isTabEnabled(etDmxOut));
    QCOMPARE(window->dmxOutEventsPage->fromChannel, 512);
    QCOMPARE(get16(obj()->confData, img::evGenFrom), 511);

    // The page shows a record as stored when it comes into sight.
    putRecord(obj(), 0, { 200, 250, 220, 240 });
    // Setting a tab that is already current does nothing, so the test leaves for the inputs page
    // and returns to bring the page into sight anew.
    window->tabWidget_settings->setCurrentIndex(stInputs);
    window->tabWidget_settings->setCurrentIndex(stDmxOut);
    QCOMPARE(f->spinBoxMin->value(), 200);
    QCOMPARE(f->spinBoxHDown->value(), 220);
    QCOMPARE(recordOf(obj(), 0), (Record { 200, 250, 220, 240 }));

    // A window built anew follows the configuration's channel count.
    delete w;
    // window, events and f all pointed into the window just deleted. window is assigned again, and
    // the events tabs are fetched through it below instead of through the old pointer.
    w = nullptr;
    window = build();
    QCOMPARE(window->dmxOutSettings->model->rowCount(), 48);
    QCOMPARE(window->sceneEditor->shownChannels(), 48);
    // No read has been signalled to this window, so it must have taken the enabled state from the
    // image itself, where "from" is still 511.
    QVERIFY(window->tabWidget_events->isTabEnabled(etDmxOut));
}

QTEST_MAIN(TestDmxOutputSettings)
#include "tst_dmx_output_settings.moc"
