// The slider bank over the real model: scrolling, item changes, writing
// levels by kind, and the scene bank's live output reaching a simulated
// controller while the mask and level-set banks send nothing.

#include "editors/scenes/admx512_sliders_widget.h"
#include "editors/scenes/admx_slider_widget.h"
#include "link/protocol/controller_protocol.h"
#include "tests/link/link_fixture.h"

#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>

namespace {
// A bank of one kind on a page of its own, over a fresh model.
struct Bank
{
    // Members are destroyed in reverse order, so the bank goes first, then the page and the model
    // it was given pointers to.
    zr733_controller_class model;
    QWidget page;
    std::unique_ptr<admx512_sliders_widget> bank;

    explicit Bank(int kind = 0)
    {
        // Set before the bank is built, and cleared by the destructor while the model still
        // exists.
        zr733_controller = &model;
        bank = std::make_unique<admx512_sliders_widget>(&model, 512, &page, kind);
    }
    ~Bank() { zr733_controller = nullptr; }
    // A reference to the level byte of a zero-based scene and channel. Writing through it goes
    // past the bank, so the sliders do not follow until something loads them again.
    u8& scene(int s, int c) { return model.confData[img::sceneLevel(s, c)]; }
    // This QByteArray constructor copies the bytes, so an image taken earlier does not change with
    // later writes to the model.
    QByteArray image() const { return QByteArray(reinterpret_cast<const char*>(model.confData), img::imageSize); }
    // Strip i's label, slider and spin box, as one string "label:slider:spin".
    QString strip(int i) const
    {
        // Reading label, slider and spin box together shows at once if the two controls disagree.
        const admx_slider_widget* s = bank->strips[i];
        return QStringLiteral("%1:%2:%3").arg(s->channelLabel->text()).arg(s->slider->value()).arg(s->spinBox->value());
    }
};
} // namespace

class TestSliderBank : public QObject
{
    Q_OBJECT
private slots:
    void strip();
    void scrollingShowsChannelsAndWritesNothing_data();
    void scrollingShowsChannelsAndWritesNothing();
    void setSlidersOutOfRangeChangesNothing();
    void setSceneNumberLoadsThenAnnounces();
    void sCh_data();
    void sCh();
    void movingAStripWritesItsChannel();
    void kinds_data();
    void kinds();
    void badArgumentsWriteNothing();
    void liveOutputOnlyFromTheSceneBank();
};

// Tests a single strip without a bank, first as a value strip and then as a channel strip. The
// strip number decides which it is: 0 is labelled "Value", and others show a channel number.
void TestSliderBank::strip()
{
    QWidget page;
    admx_slider_widget value(0, 480, 330, &page);
    QCOMPARE(value.channelLabel->text(), QStringLiteral("Value"));
    // Wider than a channel strip, about the same centre: the word fits translated.
    QCOMPARE(value.frame->geometry(), QRect(470, 330, 87, 200));
    QCOMPARE(value.frame->parentWidget(), &page);
    QCOMPARE(value.slider->orientation(), Qt::Vertical);
    QCOMPARE(value.slider->maximum(), 255);
    QCOMPARE(value.slider->tickInterval(), 10);
    QCOMPARE(value.slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(value.slider->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(value.spinBox->maximum(), 255);

    // Either control moves the other, and every change is reported once, a
    // value strip reporting channel -1.
    QSignalSpy spy(&value, &admx_slider_widget::chValCh);
    value.spinBox->setValue(77);
    QCOMPARE(value.slider->value(), 77);
    value.slider->setValue(12);
    QCOMPARE(value.spinBox->value(), 12);
    // Two changes give two reports. Each also moved the partner control, so that movement must not
    // be reported a second time.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0), (QVariantList { -1, 77 }));
    QCOMPARE(spy.at(1), (QVariantList { -1, 12 }));

    admx_slider_widget third(3, 0, 0, &page);
    // With 37 as the first channel shown, the third strip is 37 + 3 = 40 on its label and reports
    // the zero-based channel 39.
    third.setChannel(37);
    QCOMPARE(third.channelLabel->text(), QStringLiteral("40"));
    QSignalSpy spy3(&third, &admx_slider_widget::chValCh);
    third.slider->setValue(9);
    QCOMPARE(spy3.at(0), (QVariantList { 39, 9 }));
}

void TestSliderBank::scrollingShowsChannelsAndWritesNothing_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("37") << 37;
    QTest::newRow("last, 502") << 502;
    QTest::newRow("back to 0") << 0;
}

// Scrolling moves the sliders by code, and that must not count as an edit: the model image stays
// the same and no live value is announced.
void TestSliderBank::scrollingShowsChannelsAndWritesNothing()
{
    QFETCH(int, position);
    Bank b;
    // The levels run from 1 to 251 and never reach 0, so a strip that was not loaded stands out.
    // Since 251 is not 256, channels that are 256 apart differ too: channel 0 holds 1, channel 256
    // holds 6.
    for (int c = 0; c < 512; ++c)
        b.scene(0, c) = u8(c % 251 + 1);
    b.bank->scrollBar->setValue(10); // start somewhere else, so that 0 moves too
    const QByteArray before = b.image();
    QSignalSpy live(b.bank.get(), &admx512_sliders_widget::liveNewValue);

    b.bank->scrollBar->setValue(position);
    QCOMPARE(b.bank->firstChannel, position);
    for (int i = 0; i < 10; ++i) {
        const int c = position + i;
        // At position 502 the last strip is channel 511, and 511 % 251 + 1 = 10, so it must read
        // "512:10:10".
        QCOMPARE(b.strip(i), QStringLiteral("%1:%2:%2").arg(c + 1).arg(c % 251 + 1));
    }
    QVERIFY(b.image() == before);
    QCOMPARE(live.size(), 0);
}

// A position outside 0 to 502 is ignored rather than moved to the nearest valid one: after -1, 503
// or 10000 the bank still shows channels 20 to 29.
void TestSliderBank::setSlidersOutOfRangeChangesNothing()
{
    Bank b;
    QCOMPARE(b.bank->scrollBar->maximum(), 502);
    QCOMPARE(b.bank->scrollBar->minimum(), 0);
    for (int c = 0; c < 512; ++c)
        b.scene(0, c) = u8(c);
    b.bank->setSliders(20);
    for (int bad : { -1, 503, 10000 }) {
        b.bank->setSliders(bad);
        QCOMPARE(b.bank->firstChannel, 20);
        QCOMPARE(b.bank->strips[0]->slider->value(), 20);
        QCOMPARE(b.bank->strips[9]->slider->value(), 29);
    }
    // A smaller channel count gives the last strip the last channel.
    QWidget page;
    admx512_sliders_widget small(&b.model, 100, &page, 0);
    QCOMPARE(small.scrollBar->maximum(), 90);
}

// The order matters to a listener of livePrepareScene: by the time it is told of the new scene,
// the strips must already show that scene's levels.
void TestSliderBank::setSceneNumberLoadsThenAnnounces()
{
    Bank b;
    for (int c = 0; c < 512; ++c)
        b.scene(5, c) = u8(200 - c % 100);
    // The scroll position has to survive the change of item, so strip 0 then shows channel 38 with
    // 200 - 37 = 163.
    b.bank->scrollBar->setValue(37);
    const QByteArray before = b.image();
    QSignalSpy live(b.bank.get(), &admx512_sliders_widget::liveNewValue);
    // What the sliders show when the announcement arrives.
    QStringList shownAtAnnouncement;
    int announcements = 0;
    // A direct connection runs inside setSceneNumber, so the strips are read at the very moment of
    // the signal and not after the call has returned.
    connect(b.bank.get(), &admx512_sliders_widget::livePrepareScene, this, [&](int sc) {
        ++announcements;
        QCOMPARE(sc, 5);
        for (int i = 0; i < 10; ++i)
            shownAtAnnouncement << b.strip(i);
    });

    b.bank->setSceneNumber(5);
    QCOMPARE(announcements, 1);
    QCOMPARE(b.bank->numberLabel->text(), QStringLiteral("6"));
    QCOMPARE(b.bank->currentItem, 5);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(shownAtAnnouncement.at(i), QStringLiteral("%1:%2:%2").arg(38 + i).arg(200 - (37 + i) % 100));
    // Loading the new scene moved the sliders, but the announcement of the scene is the only one
    // made; no single values follow it.
    QCOMPARE(live.size(), 0);
    QVERIFY(b.image() == before);
}

// The cases sit on both sides of each decision: a level that is already stored, the first and last
// channel on view, and the channel just after them.
void TestSliderBank::sCh_data()
{
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("movedStrip"); // -1: no strip moves
    // Levels are channel % 200 in scene 3; strips show channels 100..109.
    QTest::newRow("equal value") << 105 << 105 << false << -1;
    QTest::newRow("new value, channel not shown") << 300 << 7 << true << -1;
    QTest::newRow("new value, first shown") << 100 << 250 << true << 0;
    QTest::newRow("new value, last shown") << 109 << 0 << true << 9;
    QTest::newRow("new value, just past the shown") << 110 << 1 << true << -1;
}

// Changes one channel through sCh and checks three results: the model byte, the liveNewValue
// signal and the strip that shows the channel. An equal value leaves all three alone.
void TestSliderBank::sCh()
{
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(bool, written);
    QFETCH(int, movedStrip);
    Bank b;
    for (int c = 0; c < 512; ++c)
        b.scene(3, c) = u8(c % 200);
    b.bank->scrollBar->setValue(100);
    b.bank->setSceneNumber(3);
    QStringList strips;
    for (int i = 0; i < 10; ++i)
        strips << b.strip(i);
    // The expected image is the present one with at most one byte replaced, so comparing the whole
    // image also shows that no other byte was touched.
    QByteArray expected = b.image();
    if (written)
        expected[int(img::sceneLevel(3, channel))] = char(value);
    QSignalSpy live(b.bank.get(), &admx512_sliders_widget::liveNewValue);

    b.bank->sCh(channel, value);
    QVERIFY(b.image() == expected);
    QCOMPARE(live.size(), written ? 1 : 0);
    if (written)
        QCOMPARE(live.first(), (QVariantList { 3, channel }));
    // A channel out of view is written but moves no strip. For channel 109 it is strip 9 that must
    // follow, reading "110:0:0".
    for (int i = 0; i < 10; ++i) {
        if (i == movedStrip)
            QCOMPARE(b.strip(i), QStringLiteral("%1:%2:%2").arg(101 + i).arg(value));
        else
            QCOMPARE(b.strip(i), strips.at(i));
    }
}

void TestSliderBank::movingAStripWritesItsChannel()
{
    Bank b;
    b.bank->scrollBar->setValue(250);
    b.bank->setSceneNumber(7);
    QSignalSpy live(b.bank.get(), &admx512_sliders_widget::liveNewValue);
    // Strip 4 with 250 as the first channel writes channel 254. The next change goes through a
    // spin box instead, to show that both controls reach the model.
    b.bank->strips[4]->slider->setValue(99);
    QCOMPARE(int(b.scene(7, 254)), 99);
    b.bank->strips[0]->spinBox->setValue(1);
    QCOMPARE(int(b.scene(7, 250)), 1);
    QCOMPARE(live.size(), 2);
    QCOMPARE(live.at(0), (QVariantList { 7, 254 }));
    QCOMPARE(live.at(1), (QVariantList { 7, 250 }));
    // Nothing else of the image moved.
    QCOMPARE(int(b.scene(7, 253)), 0);
    QCOMPARE(int(b.scene(6, 254)), 0);
}

// The bank kinds differ in title, horizontal offset and number of items; the item count also gives
// the last valid item used in the test.
void TestSliderBank::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("items");
    QTest::newRow("scenes") << 0 << QStringLiteral("Scene: ") << 0 << 3072;
    QTest::newRow("masks") << 1 << QStringLiteral("Mask") << 0 << 256;
    QTest::newRow("level sets") << 2 << QStringLiteral("Compound scene: ") << 200 << 32;
}

// Each kind keeps its levels in a different place: scenes and masks in the configuration image,
// level sets in activeSceneLevels. One write at the far end of each shows that the kind selects
// the right store.
void TestSliderBank::kinds()
{
    QFETCH(int, kind);
    QFETCH(QString, title);
    QFETCH(int, x);
    QFETCH(int, items);
    Bank b(kind);
    QCOMPARE(b.bank->titleLabel->text(), title);
    QCOMPARE(b.bank->numberLabel->text(), QStringLiteral("1"));
    QCOMPARE(b.bank->itemCount(), items);
    QCOMPARE(b.bank->scrollBar->geometry(), QRect(x + 30, 350, 587, 20));
    QCOMPARE(b.bank->header->geometry(), QRect(x + 280, 30, 188, 31));
    QCOMPARE(b.bank->strips[0]->frame->parentWidget()->geometry(), QRect(x + 20, 150, 1000, 200));
    // This position is relative to the container of the strips, so it does not include the offset
    // x and is the same for each kind.
    QCOMPARE(b.bank->strips[3]->frame->geometry(), QRect(180, 0, 67, 200));

    // The last item's last channel lands where the kind keeps it, and
    // nowhere else.
    const QByteArray imageBefore = b.image();
    QByteArray setsBefore(reinterpret_cast<const char*>(b.model.activeSceneLevels), sizeof b.model.activeSceneLevels);
    // The last item, scrolled to 502, puts channel 502 + 9 = 511 on strip 9, the highest index the
    // store has.
    b.bank->setSceneNumber(items - 1);
    b.bank->scrollBar->setValue(502);
    b.bank->strips[9]->slider->setValue(42);
    QByteArray image = imageBefore;
    QByteArray sets = setsBefore;
    // Only one of the two expected copies is changed, and both are compared afterwards, so a level
    // written to the wrong store fails the test.
    switch (kind) {
    case 0:
        image[int(img::sceneLevel(3071, 511))] = 42;
        break;
    case 1:
        image[int(img::maskLevel(255, 511))] = 42;
        break;
    default:
        // The last of 32 sets of 512 levels: 31 * 512 + 511 = 16383, the final byte of the array.
        sets[31 * 512 + 511] = 42;
        break;
    }
    QVERIFY(b.image() == image);
    QVERIFY(
        QByteArray(reinterpret_cast<const char*>(b.model.activeSceneLevels), sizeof b.model.activeSceneLevels) == sets);
    if (kind == 2) {
        // Item 2r + 1 is the in-motion set, right after range r's static one.
        b.bank->setSceneNumber(5);
        // Item 5 is 2 * 2 + 1, the second set of range 2. Scrolling back to 0 puts channel 0 on
        // the first strip, hence [2][1][0] below.
        b.bank->scrollBar->setValue(0);
        b.bank->strips[0]->slider->setValue(17);
        QCOMPARE(int(b.model.activeSceneLevels[2][1][0]), 17);
    }
}

// Each bad argument lies just outside its range: channels 0 to 511, levels 0 to 255, items 0 to
// 255 for a mask bank. The bank must ignore them without a write, a signal or a change of item.
void TestSliderBank::badArgumentsWriteNothing()
{
    Bank b(1);
    const QByteArray before = b.image();
    QSignalSpy live(b.bank.get(), &admx512_sliders_widget::liveNewValue);
    QSignalSpy prepare(b.bank.get(), &admx512_sliders_widget::livePrepareScene);
    b.bank->sCh(-1, 5);
    b.bank->sCh(512, 5);
    b.bank->sCh(3, 256);
    b.bank->sCh(3, -1);
    b.bank->setSceneNumber(256);
    b.bank->setSceneNumber(-1);
    QCOMPARE(b.bank->currentItem, 0);
    QCOMPARE(b.bank->numberLabel->text(), QStringLiteral("1"));
    QVERIFY(b.image() == before);
    QCOMPARE(live.size(), 0);
    QCOMPARE(prepare.size(), 0);
}

// Three banks of different kinds share one connected controller object, so the kind is what
// decides whether a change is sent. The simulator records the requests it receives, and these are
// counted by code.
void TestSliderBank::liveOutputOnlyFromTheSceneBank()
{
    LinkFixture f;
    SimController* sim = f.add(serials::a);
    zr733_controller_class* o = f.object();
    // The levels wrap at 256, for example channel 85 gives 85 * 3 + 1 = 256 and stores 0. Channel
    // 2 holds 7, so moving its strip to 211 later is a real change.
    for (int c = 0; c < 512; ++c)
        o->confData[img::sceneLevel(5, c)] = u8(c * 3 + 1);
    // The connection and the live mode come before the banks are used, so that selecting a scene
    // has a controller to reach.
    o->setConnection(true);
    o->ch_mode(umLive);
    const auto sent = [&](int code) {
        int n = 0;
        for (const SimRequest& r : sim->requests)
            n += r.code == code;
        return n;
    };
    QWidget page;
    admx512_sliders_widget scenes(o, 512, &page, 0);
    admx512_sliders_widget masks(o, 512, &page, 1);
    admx512_sliders_widget sets(o, 512, &page, 2);

    scenes.setSceneNumber(5);
    QCOMPARE(sent(reqLiveScene), 1);
    QCOMPARE(sim->live().output(), QByteArray(reinterpret_cast<const char*>(o->confData + img::sceneLevel(5, 0)), 512));
    scenes.strips[2]->slider->setValue(211);
    QCOMPARE(sent(reqLiveValue), 1);
    // QByteArray holds char, which can be signed, so both sides are cast to compare 211 as an
    // unsigned level.
    QCOMPARE(quint8(sim->live().output().at(2)), quint8(211));

    // The mask and level-set banks change the model and send nothing.
    const int requests = int(sim->requests.size());
    masks.setSceneNumber(3);
    masks.strips[2]->slider->setValue(5);
    sets.setSceneNumber(3);
    sets.strips[2]->slider->setValue(6);
    QCOMPARE(int(o->confData[img::maskLevel(3, 2)]), 5);
    // Item 3 is 2 * 1 + 1, so the level lands in the second set of range 1.
    QCOMPARE(int(o->activeSceneLevels[1][1][2]), 6);
    QCOMPARE(int(sim->requests.size()), requests);
    // The link must still be up, or the unchanged request count would say nothing about the two
    // banks.
    QVERIFY(o->isConnected());
}

QTEST_MAIN(TestSliderBank)
#include "tst_slider_bank.moc"
