// The "Groupped Channels" tools of both editors over the real model: bulk
// ticking, range ordering, one value for the ticked channels, the
// relocating copy, the exclusive "Enable" boxes and clearing a whole item.

#include "widgets/guarded_spin_box.h"
#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "link/protocol/controller_protocol.h"
#include "scene_page_fixture.h"
#include "tests/link/link_fixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

namespace {
// The 1-based channels ticked.
QList<int> tickedChannels(const ascene_mask_editor* e)
{
    // channelBox() counts from 0, the result from 1 and in ascending order, so it compares
    // directly with the lists in the data rows.
    QList<int> out;
    for (int c = 0; c < 512; ++c)
        if (e->channelBox(c)->isChecked())
            out << c + 1;
    return out;
}
// Both ends are included when the step lands on them: span(1, 511, 2) gives 1, 3, up to 511.
QList<int> span(int from, int to, int step = 1)
{
    QList<int> out;
    for (int c = from; c <= to; c += step)
        out << c;
    return out;
}
} // namespace

// Each test builds its own page, and the live one its own link too, so no ticks or levels pass
// from one test or data row to the next.
class TestChannelSelection : public QObject
{
    Q_OBJECT
private slots:
    void selectSome_data();
    void selectSome();
    void rangeOrdering();
    void groupValues_data();
    void groupValues();
    void copyGroup_data();
    void copyGroup();
    void liveGroupToolsSendOneScene_data();
    void liveGroupToolsSendOneScene();
    void enableBoxesExcludeEachOther();
    void clearing_data();
    void clearing();
};

void TestChannelSelection::selectSome_data()
{
    QTest::addColumn<QList<int>>("before"); // ticked before, 1-based
    QTest::addColumn<QString>("action"); // select, deselect, invert
    QTest::addColumn<int>("every"); // 0: no step
    QTest::addColumn<int>("from"); // 0: no range
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("channels"); // channel count in use
    QTest::addColumn<int>("runs");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("select all") << QList<int> {} << "select" << 0 << 0 << 0 << 512 << 1 << span(1, 512);
    QTest::newRow("deselect all") << QList<int> { 1, 77, 512 } << "deselect" << 0 << 0 << 0 << 512 << 1
                                  << QList<int> {};
    QTest::newRow("invert all") << QList<int> { 1, 512 } << "invert" << 0 << 0 << 0 << 512 << 1 << span(2, 511);
    // The step counts from channel 1, so the odd channels are ticked. The next row runs it twice,
    // which must undo the first run.
    QTest::newRow("invert every 2") << QList<int> {} << "invert" << 2 << 0 << 0 << 512 << 1 << span(1, 511, 2);
    QTest::newRow("invert every 2, twice") << QList<int> {} << "invert" << 2 << 0 << 0 << 512 << 2 << QList<int> {};
    // Within a range the step counts from the range's start, not from channel 1: 5, 8 and so on,
    // with the end 20 included because it falls on a step.
    QTest::newRow("range 5..20 every 3") << QList<int> {} << "select" << 3 << 5 << 20 << 512 << 1
                                         << QList<int> { 5, 8, 11, 14, 17, 20 };
    // A range of 20 to 10 covers no channel. Inverting shows it best: the tick on 30 must survive
    // and no other may appear.
    QTest::newRow("start above end") << QList<int> { 30 } << "invert" << 0 << 20 << 10 << 512 << 1 << QList<int> { 30 };
    QTest::newRow("range to the last channel")
        << QList<int> {} << "select" << 0 << 510 << 512 << 512 << 1 << QList<int> { 510, 511, 512 };
    QTest::newRow("24 channels in use") << QList<int> {} << "select" << 0 << 0 << 0 << 24 << 1 << span(1, 24);
}

void TestChannelSelection::selectSome()
{
    QFETCH(QList<int>, before);
    QFETCH(QString, action);
    QFETCH(int, every);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, channels);
    QFETCH(int, runs);
    QFETCH(QList<int>, after);
    for (bool scenes : { true, false }) {
        ScenePage p(scenes);
        ascene_mask_editor* e = p.editor.get();
        // Limited before the ticks are set, because lowering the count unticks the channels that
        // drop out, as groupValues() shows with channel 512.
        e->limitChnls(channels);
        for (int c : before)
            e->channelBox(c - 1)->setChecked(true);
        (action == "select"            ? e->selectRadio
                : action == "deselect" ? e->deselectRadio
                                       : e->invertRadio)
            ->setChecked(true);
        if (every) {
            e->everyBox->setChecked(true);
            e->everyStep->setValue(every);
        }
        // The range box stays off when `from` is 0, so the tool then works over all channels in
        // use.
        if (from) {
            e->inRangeBox->setChecked(true);
            e->rangeStart->setValue(from);
            e->rangeEnd->setValue(to);
        }
        // Ticks belong to the page alone: the whole image, not just the current item, must be the
        // same after the runs.
        const QByteArray image = p.image();
        for (int r = 0; r < runs; ++r)
            QTest::mouseClick(e->executeButton, Qt::LeftButton);
        QCOMPARE(tickedChannels(e), after);
        QVERIFY(p.image() == image);
    }
}

// The bound just left wins and the other one follows it. The first half emits valueAccepted by
// hand on a hidden page, since setValue() alone stands for a value not yet accepted; the second
// half gets the same effect from real focus changes.
void TestChannelSelection::rangeOrdering()
{
    ScenePage p(true);
    ascene_mask_editor* e = p.editor.get();
    e->inRangeBox->setChecked(true);
    e->rangeStart->setValue(10);
    e->rangeEnd->setValue(5);
    // Leaving "from " with 10 while "to" holds 5.
    emit e->rangeStart->valueAccepted(10);
    // The range was 10 to 5; leaving the start pulls the end up to 10 and keeps the start.
    QCOMPARE(e->rangeEnd->value(), 10);
    QCOMPARE(e->rangeStart->value(), 10);
    // Leaving "to" with 3 while "from " holds 10.
    e->rangeEnd->setValue(3);
    emit e->rangeEnd->valueAccepted(3);
    // Now the end was left last, so the start comes down from 10 to 3.
    QCOMPARE(e->rangeStart->value(), 3);
    QCOMPARE(e->rangeEnd->value(), 3);
    // Ordered ranges are left alone.
    e->rangeEnd->setValue(40);
    emit e->rangeStart->valueAccepted(3);
    emit e->rangeEnd->valueAccepted(40);
    QCOMPARE(e->rangeStart->value(), 3);
    QCOMPARE(e->rangeEnd->value(), 40);

    // Through the focus: typing into "from " and clicking "Execute!" orders
    // the range before it is used.
    p.page.show();
    // Focus moves only in an active window, and a spin box on a hidden tab could not take it,
    // hence the wait and the tab change below.
    QVERIFY(QTest::qWaitForWindowActive(&p.page));
    e->sceneTabs->setCurrentIndex(ascene_mask_editor::tabGroupChannels);
    e->selectRadio->setChecked(true);
    e->rangeStart->setFocus();
    e->rangeStart->setValue(45);
    // The range is 45 to 40 at this point. Losing the focus must raise the end to 45 before the
    // click; without that the range would be empty, as in the "start above end" row, and nothing
    // would be ticked.
    e->executeButton->setFocus();
    QCOMPARE(e->rangeEnd->value(), 45);
    QTest::mouseClick(e->executeButton, Qt::LeftButton);
    QCOMPARE(tickedChannels(e), QList<int> { 45 });
}

void TestChannelSelection::groupValues_data()
{
    QTest::addColumn<bool>("scenes");
    QTest::newRow("scene") << true;
    QTest::newRow("mask") << false;
}

void TestChannelSelection::groupValues()
{
    QFETCH(bool, scenes);
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();
    p.choose(3);
    // The mask strip starts at 255; with nothing ticked, moving it writes nothing.
    e->groupSlider->slider->setValue(0);
    // The slider was moved first, so that these direct writes are the last word on the item's
    // levels before the steps begin.
    for (int c = 0; c < 512; ++c)
        p.level(3, c) = 0;
    p.level(3, 1) = 1; // channel 2 already holds 1
    p.level(3, 2) = 9; // channel 3 is not ticked
    // The levels were written past the page, so it has to read them again before the tool is used.
    e->refresh();
    e->channelBox(0)->setChecked(true);
    e->channelBox(1)->setChecked(true);
    e->channelBox(511)->setChecked(true);
    e->limitChnls(500); // channel 512 leaves the channels in use, unticked
    e->sliderEnableBox->setChecked(true);
    QVERIFY(e->groupSlider->spinBox->isEnabled());

    QSignalSpy live(e->sliderBank, &admx512_sliders_widget::liveNewValue);
    QList<QList<int>> seen; // channels 1 and 2 after each step
    // The level is read inside the slot, so each pair also proves that the new level is in the
    // image by the time the signal arrives. `ch` counts from 0.
    connect(e->sliderBank, &admx512_sliders_widget::liveNewValue, this, [&](int, int ch) {
        seen << QList<int> { ch, p.level(3, ch) };
    });
    // Single steps from 0, to check that each value on the way is passed on and not just the final
    // 3.
    for (int v = 1; v <= 3; ++v)
        e->groupSlider->spinBox->stepUp();
    QCOMPARE(int(p.level(3, 0)), 3);
    QCOMPARE(int(p.level(3, 1)), 3);
    QCOMPARE(int(p.level(3, 2)), 9);
    // Channel 512 was ticked but left the channels in use, so it keeps its 0.
    QCOMPARE(int(p.level(3, 511)), 0);
    // 1, 2 and 3 reach channel 1 in order; channel 2 skips the 1 it
    // already holds.
    QCOMPARE(seen, (QList<QList<int>> { { 0, 1 }, { 0, 2 }, { 1, 2 }, { 0, 3 }, { 1, 3 } }));
    // The page shows what was written.
    QCOMPARE(e->sliderBank->strips[0]->slider->value(), 3);
    QVERIFY(e->sceneList->item(3, 0)->background().color() == QColor(230, 255, 230));
    // Another item keeps the ticks.
    p.choose(4);
    QCOMPARE(tickedChannels(e), (QList<int> { 1, 2 }));
}

// In live mode a group tool changing all 512 channels reaches the controller
// as one live scene, not as a request per channel, and the controller then
// plays every new level.
void TestChannelSelection::liveGroupToolsSendOneScene_data()
{
    QTest::addColumn<bool>("copy"); // the relocating copy, else one value step
    QTest::newRow("value step") << false;
    QTest::newRow("copy with relocation") << true;
}

void TestChannelSelection::liveGroupToolsSendOneScene()
{
    QFETCH(bool, copy);
    // Declared before the page so that it is destroyed after it: the page borrows the link's model
    // instead of making one.
    LinkFixture link;
    SimController* sim = link.add(serials::a);
    ScenePage p(true, link.object());
    ascene_mask_editor* e = p.editor.get();
    // Neighbouring channels differ, so a copy that missed a channel would show. The sum wraps in a
    // byte: index 178 gives 255, index 179 gives 0, and index 0 gives the 77 expected below.
    for (int c = 0; c < 512; ++c)
        p.level(5, c) = u8(c % 200 + 77);
    p.page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.page));
    p.model->setConnection(true);
    p.model->ch_mode(umLive);
    p.choose(5);
    // Choosing the item in live mode has to send a scene already; this makes sure live sending
    // works before the counts are compared.
    QVERIFY(sim->live().scenesTaken > 0);
    QTest::mouseClick(e->selectRadio, Qt::LeftButton);
    QTest::mouseClick(e->executeButton, Qt::LeftButton);
    QCOMPARE(tickedChannels(e).size(), 512);

    // Counted after the ticking, so that only the tool's own traffic is measured.
    const int valuesBefore = sim->count(reqLiveValue);
    const int scenesBefore = sim->live().scenesTaken;
    if (copy) {
        QTest::mouseClick(e->copyEnableBox, Qt::LeftButton);
        // With every channel ticked and a shift of 1, each channel is the source for the next one,
        // the longest chain possible.
        e->groupShift->setValue(1);
        QTest::mouseClick(e->groupCopyButton, Qt::LeftButton);
    } else {
        QTest::mouseClick(e->sliderEnableBox, Qt::LeftButton);
        e->groupSlider->spinBox->setFocus();
        QTest::keyClick(e->groupSlider->spinBox, Qt::Key_Up);
    }
    // The copy carries channel 1's level along the whole chain; the value
    // strip steps from 0 to 1.
    const QByteArray expected(512, copy ? char(77) : char(1));
    QCOMPARE(p.image().mid(int(img::sceneLevel(5, 0)), 512), expected);
    QVERIFY(p.model->isConnected());
    // Not one single-value request may be added, and just one scene; the last check compares what
    // the simulated controller plays with all 512 levels.
    QCOMPARE(sim->count(reqLiveValue), valuesBefore);
    QCOMPARE(sim->live().scenesTaken, scenesBefore + 1);
    QCOMPARE(sim->live().output(), expected);
}

void TestChannelSelection::copyGroup_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<QList<int>>("ticked"); // 1-based
    QTest::addColumn<QList<int>>("levels"); // channel, level pairs before
    QTest::addColumn<QList<int>>("expected"); // channel, level pairs after
    // Copies run in ascending order and read levels already replaced: 1 gives its 100 to 11, then
    // 11 passes on that 100, not its old 50, to 21.
    QTest::newRow("chain of 10") << 10 << QList<int> { 1, 11 } << QList<int> { 1, 100, 11, 50, 21, 0 }
                                 << QList<int> { 1, 100, 11, 100, 21, 100 };
    // Targets past 512 are dropped without wrapping: 1 + 511 is 512, while 2 and 300 would land on
    // 513 and 811.
    QTest::newRow("511: channel 1 to 512") << 511 << QList<int> { 1, 2, 300 } << QList<int> { 1, 7, 2, 8, 300, 9 }
                                           << QList<int> { 1, 7, 2, 8, 300, 9, 512, 7 };
    // Channel 1 is not ticked, so 4 keeps its 70. Channel 7 receives 70 but is not ticked either,
    // so the chain stops there and 10 stays 0.
    QTest::newRow("unticked is never a source")
        << 3 << QList<int> { 4 } << QList<int> { 1, 60, 4, 70 } << QList<int> { 1, 60, 4, 70, 7, 70 };
}

void TestChannelSelection::copyGroup()
{
    QFETCH(int, shift);
    QFETCH(QList<int>, ticked);
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, expected);
    for (bool scenes : { true, false }) {
        ScenePage p(scenes);
        ascene_mask_editor* e = p.editor.get();
        p.choose(2);
        // Written after the item was chosen and with no refresh, so the expected levels hold only
        // if the copy reads the model and not the strips.
        for (int c = 0; c < 512; ++c)
            p.level(2, c) = 0;
        for (int i = 0; i < levels.size(); i += 2)
            p.level(2, levels[i] - 1) = u8(levels[i + 1]);
        // The expected image is the whole current one with the listed channels replaced, so a
        // write to another channel or item fails the test too.
        QByteArray want = p.image();
        for (int i = 0; i < expected.size(); i += 2)
            want[int(p.kind().level(2, expected[i] - 1))] = char(expected[i + 1]);
        for (int c : ticked)
            e->channelBox(c - 1)->setChecked(true);
        e->copyEnableBox->setChecked(true);
        e->groupShift->setValue(shift);
        QTest::mouseClick(e->groupCopyButton, Qt::LeftButton);
        QVERIFY(p.image() == want);
    }
}

void TestChannelSelection::enableBoxesExcludeEachOther()
{
    // A mask page, because its strip rests at 255: if ticking a box applied the strip's value, the
    // image would change.
    ScenePage p(false);
    ascene_mask_editor* e = p.editor.get();
    e->copyEnableBox->setChecked(true);
    e->sliderEnableBox->setChecked(true);
    QVERIFY(!e->copyEnableBox->isChecked());
    QVERIFY(!e->groupCopyButton->isEnabled() && !e->groupShift->isEnabled());
    QVERIFY(e->groupSlider->slider->isEnabled());
    e->copyEnableBox->setChecked(true);
    QVERIFY(!e->sliderEnableBox->isChecked());
    QVERIFY(!e->groupSlider->slider->isEnabled() && !e->groupSlider->spinBox->isEnabled());
    QVERIFY(e->groupCopyButton->isEnabled());
    // Unticking one box must not tick the other; both may be off at once, unlike radio buttons.
    e->copyEnableBox->setChecked(false);
    QVERIFY(!e->sliderEnableBox->isChecked() && !e->copyEnableBox->isChecked());
    // The mask strip sat at 255 all along and wrote nothing.
    const zr733_controller_class fresh;
    // The page set its output channel count to 512, so this comparison also relies on a new model
    // starting with that count.
    QVERIFY(p.image() == QByteArray(reinterpret_cast<const char*>(fresh.confData), img::imageSize));
}

void TestChannelSelection::clearing_data()
{
    // Indexes count from 0 while the row names count masks from 1. A cleared scene holds 0 and a
    // cleared mask 255.
    QTest::addColumn<bool>("scenes");
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("value");
    QTest::newRow("scene") << true << 100 << 0;
    QTest::newRow("mask 1") << false << 0 << 255;
    QTest::newRow("mask 200") << false << 199 << 255;
    QTest::newRow("mask 256") << false << 255 << 255;
}

void TestChannelSelection::clearing()
{
    QFETCH(bool, scenes);
    QFETCH(int, item);
    QFETCH(int, value);
    ScenePage p(scenes);
    ascene_mask_editor* e = p.editor.get();
    // Only 24 channels are in use, yet clearing must reach all 512, as the expected image below
    // demands.
    e->limitChnls(24);
    for (int c = 0; c < 512; ++c) {
        // Levels of 1 to 7 are neither 0 nor 255, so every channel has to change whichever value
        // clearing writes.
        p.level(item, c) = u8(c % 7 + 1);
        // The neighbour before, or item 1 when the first item is tested, since index -1 does not
        // exist. Its 33s must survive.
        p.level(item + (item ? -1 : 1), c) = 33;
    }
    p.choose(item);
    QByteArray want = p.image();
    for (int c = 0; c < 512; ++c)
        want[int(p.kind().level(item, c))] = char(value);
    // Set up after the item was chosen, so it counts only what the click sends out.
    QSignalSpy live(e->sliderBank, &admx512_sliders_widget::liveNewValue);
    QTest::mouseClick(e->clearButton, Qt::LeftButton);
    QVERIFY(p.image() == want);
    QCOMPARE(live.size(), 0);
    // The page has to follow the cleared image without choosing the item again.
    QCOMPARE(e->sliderBank->strips[0]->slider->value(), value);
}

// Supplies the main() with the QApplication that the pages need before any widget is made.
QTEST_MAIN(TestChannelSelection)
#include "tst_channel_selection.moc"
