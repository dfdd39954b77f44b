// The Other page as built and as reloaded: its controls, their first
// values, a construction that leaves the image alone, the hidden time-scale
// group, and what a refresh of the page shows and writes back.

#include "app/gui_class.h"
#include "app/shown_page.h"
#include "widgets/my_time_edit.h"
#include "editors/settings/asettings_clock_widget.h"
#include "tests/app/main_window_test.h"
#include "visual/project/v_project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {
// The label of `parent` showing `text`, or null.
QLabel* labelIn(QWidget* parent, const QString& text)
{
    // Only direct children count, so a label nested deeper in another widget cannot answer for
    // this parent. The empty object name matches any name, and of two labels with the same text
    // the first found is returned.
    for (QLabel* l : parent->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->text() == text)
            return l;
    return nullptr;
}

// Check boxes are covered by the QAbstractButton branch. Spin boxes, combo boxes and time edits
// fall through to the empty string, which is why their rows in controls_data() carry an empty
// caption.
QString captionOf(QWidget* widget)
{
    if (auto* b = qobject_cast<QAbstractButton*>(widget))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(widget))
        return l->text();
    return QString();
}
} // namespace

// QtTest runs init() and cleanup() around each data row, and a slot ending in _data feeds the slot
// of the same name. The window is not made by init(): each test calls build() itself, which lets a
// test prepare the image or add a simulated controller first.
class TestOtherPage : public MainWindowTest
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void controls_data();
    void controls();
    void firstValues();
    void typeItems();
    void buildingWritesNothing();
    void hiddenTimeScale();
    void locationOnRefresh_data();
    void locationOnRefresh();
    void defaultWrittenBackAfterOtherValue();
    void switchesOnRefresh_data();
    void switchesOnRefresh();
    void clockPage();

private:
    void showOtherPage();
};

// After this, link->object() and its image can be used, as buildingWritesNothing() does before
// build(); w is touched in these tests only after build().
void TestOtherPage::init() { openBench(); }

void TestOtherPage::cleanup() { closeBench(); }

// This is how the tests make the page load the image: words put into confData after build() reach
// the controls through this switch. A tab widget signals a change only when its index differs, so
// a repeated call is no second load; defaultWrittenBackAfterOtherValue() calls w->refresh() for
// that.
void TestOtherPage::showOtherPage()
{
    w->tabWidget_main->setCurrentIndex(mtSettings);
    w->tabWidget_settings->setCurrentIndex(stOther);
}

// The rows hold names, not pointers, because QtTest collects them before init() runs, when no
// window has been built. controls() turns the names into widgets.
void TestOtherPage::controls_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("pageFont");
    const struct
    {
        const char *member, *group, *caption;
        QRect geometry;
        bool pageFont;
    } rows[] = {
        { "startupLabel", "delayTimesGroup", "Start-up Time", { 25, 40, 150, 22 }, false },
        { "shutdownLabel", "delayTimesGroup", "Shut-down Time", { 25, 70, 150, 22 }, false },
        { "startupTimeEdit", "delayTimesGroup", "", { 190, 40, 110, 22 }, false },
        { "shutdownTimeEdit", "delayTimesGroup", "", { 190, 70, 110, 22 }, false },
        { "latitudeLabel", "sunEventsGroup", "Location latitude:", { 30, 30, 180, 20 }, false },
        { "latitudeSpin", "sunEventsGroup", "", { 220, 28, 70, 24 }, false },
        { "longitudeLabel", "sunEventsGroup", "Location longitude:", { 30, 60, 180, 20 }, false },
        { "longitudeSpin", "sunEventsGroup", "", { 220, 58, 70, 24 }, false },
        { "timeZoneLabel", "sunEventsGroup", "Time zone:", { 30, 90, 180, 20 }, false },
        { "timeZoneSpin", "sunEventsGroup", "", { 200, 88, 90, 24 }, false },
        { "calculateButton", "sunEventsGroup", "Calculate", { 330, 26, 120, 26 }, true },
        { "readSunButton", "sunEventsGroup", "Read from file", { 330, 56, 120, 26 }, true },
        { "saveSunButton", "sunEventsGroup", "Save to file", { 330, 86, 120, 26 }, true },
        { "pbRescale", "timeScaleGroup", "Recalculate\nproject\ntimes", { 20, 30, 80, 61 }, false },
        { "chooseEventLabel", "eventsGeneratorGroup", "Choose event:", { 60, 30, 150, 22 }, false },
        { "evTypeCombo", "eventsGeneratorGroup", "", { 30, 60, 120, 22 }, false },
        { "evModeCombo", "eventsGeneratorGroup", "", { 170, 60, 81, 22 }, false },
        { "evNumberSpin", "eventsGeneratorGroup", "", { 270, 60, 71, 22 }, false },
        { "generateButton", "eventsGeneratorGroup", "Generate", { 360, 60, 91, 22 }, true },
        { "extPanelsCheck", "miscGroup", "Enable communication\nwith external panels", { 30, 40, 220, 44 }, false },
    };
    // The member name also serves as the row name, so a failure names its control. QtTest stores a
    // streamed C string as a QString, which fits the three text columns; the QRect and bool values
    // must match their column types exactly.
    for (const auto& r : rows)
        QTest::newRow(r.member) << r.member << r.group << r.caption << r.geometry << r.pageFont;
}

void TestOtherPage::controls()
{
    QFETCH(QString, member);
    QFETCH(QString, group);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(bool, pageFont);
    build();
    // A new row in controls_data() needs an entry here under the same spelling. The pointers can
    // be read only once build() has made the window.
    const QHash<QString, QWidget*> members = {
        { "startupLabel", w->startupLabel },
        { "shutdownLabel", w->shutdownLabel },
        { "startupTimeEdit", w->startupTimeEdit },
        { "shutdownTimeEdit", w->shutdownTimeEdit },
        { "latitudeLabel", w->latitudeLabel },
        { "latitudeSpin", w->latitudeSpin },
        { "longitudeLabel", w->longitudeLabel },
        { "longitudeSpin", w->longitudeSpin },
        { "timeZoneLabel", w->timeZoneLabel },
        { "timeZoneSpin", w->timeZoneSpin },
        { "calculateButton", w->calculateButton },
        { "readSunButton", w->readSunButton },
        { "saveSunButton", w->saveSunButton },
        { "pbRescale", w->pbRescale },
        { "chooseEventLabel", w->chooseEventLabel },
        { "evTypeCombo", w->evTypeCombo },
        { "evModeCombo", w->evModeCombo },
        { "evNumberSpin", w->evNumberSpin },
        { "generateButton", w->generateButton },
        { "extPanelsCheck", w->extPanelsCheck },
    };
    const QHash<QString, QGroupBox*> groups = {
        { "delayTimesGroup", w->delayTimesGroup },
        { "sunEventsGroup", w->sunEventsGroup },
        { "timeScaleGroup", w->timeScaleGroup },
        { "eventsGeneratorGroup", w->eventsGeneratorGroup },
        { "miscGroup", w->miscGroup },
    };
    // value() gives null for a name missing from the table, so a misspelt row stops at the next
    // check instead of being dereferenced.
    QWidget* control = members.value(member);
    QVERIFY(control);
    // Geometry is relative to the parent, so the parent has to be right for the rectangle to mean
    // anything. The cast gives both sides the one type QCOMPARE expects.
    QCOMPARE(control->parentWidget(), static_cast<QWidget*>(groups.value(group)));
    QCOMPARE(control->geometry(), geometry);
    QCOMPARE(captionOf(control), caption);
    // For labels the lookup also runs the other way, from caption to widget. It fails if an
    // earlier direct child of the group shows the same text.
    if (!caption.isEmpty() && qobject_cast<QLabel*>(control))
        QCOMPARE(labelIn(groups.value(group), caption), control);
    // Only the marked buttons carry a font of their own; the rest inherit the tab's.
    QCOMPARE(control->testAttribute(Qt::WA_SetFont), pageFont);
    if (pageFont) {
        QCOMPARE(control->font().family(), QStringLiteral("MS Shell Dlg"));
        QCOMPARE(control->font().pointSize(), 10);
        QCOMPARE(control->font().weight(), QFont::Normal);
        QVERIFY(!control->font().italic());
    }
}

// No page is shown here, so these are the values left by construction alone. The location tests
// build on them: 50, 20 and 1 are also what the boxes fall back to for words out of range.
void TestOtherPage::firstValues()
{
    build();
    QCOMPARE(w->latitudeSpin->minimum(), -60);
    QCOMPARE(w->latitudeSpin->maximum(), 60);
    QCOMPARE(w->latitudeSpin->value(), 50);
    QCOMPARE(w->latitudeSpin->suffix(), QStringLiteral(" °"));
    QCOMPARE(w->longitudeSpin->minimum(), -180);
    QCOMPARE(w->longitudeSpin->maximum(), 180);
    QCOMPARE(w->longitudeSpin->value(), 20);
    QCOMPARE(w->longitudeSpin->suffix(), QStringLiteral(" °"));
    QCOMPARE(w->timeZoneSpin->minimum(), -12);
    QCOMPARE(w->timeZoneSpin->maximum(), 12);
    QCOMPARE(w->timeZoneSpin->value(), 1);
    // The plus sign belongs to the prefix, not the number: value 1 reads "GMT +1". A negative
    // value brings its own minus, so the prefix must then lose the plus, as locationOnRefresh()
    // checks.
    QCOMPARE(w->timeZoneSpin->prefix(), QStringLiteral("GMT +"));
    QCOMPARE(w->timeZoneSpin->text(), QStringLiteral("GMT +1"));
    // The unchecked sun group disables everything in it.
    QVERIFY(!w->sunEventsGroup->isChecked());
    // Disabling a checkable group by unchecking it reaches its children even while the window is
    // hidden, so no show() is needed. The casts give the list a single element type.
    for (QWidget* c : { static_cast<QWidget*>(w->latitudeSpin), static_cast<QWidget*>(w->calculateButton),
             static_cast<QWidget*>(w->saveSunButton) })
        QVERIFY(!c->isEnabled());
    QVERIFY(!w->extPanelsCheck->isChecked());
    for (MyTimeEdit* e : { w->startupTimeEdit, w->shutdownTimeEdit }) {
        QCOMPARE(e->time(), QTime(0, 0));
        // 1:49:13.500 is 6553.5 seconds, or 65535 tenths of a second, the largest number 16 bits
        // can hold.
        QCOMPARE(e->maximumTime(), QTime(1, 49, 13, 500));
        QCOMPARE(e->displayFormat(), QStringLiteral("hh:mm:ss.zzz"));
    }
    QCOMPARE(w->evTypeCombo->currentText(), QStringLiteral("Input"));
    QCOMPARE(w->evModeCombo->count(), 2);
    QCOMPARE(w->evModeCombo->itemText(0), QStringLiteral("On"));
    QCOMPARE(w->evModeCombo->itemText(1), QStringLiteral("Off"));
    QCOMPARE(w->evModeCombo->currentIndex(), 0);
    QCOMPARE(w->evModeCombo->itemData(0).toInt(), 2);
    QVERIFY(w->evModeCombo->isEnabled());
    QCOMPARE(w->evNumberSpin->minimum(), 1);
    QCOMPARE(w->evNumberSpin->maximum(), 24);
    QCOMPARE(w->evNumberSpin->value(), 1);
    QVERIFY(link->prompts.shown.isEmpty());
}

void TestOtherPage::typeItems()
{
    build();
    const QList<QPair<QString, int>> items = { { "Input", 4928 }, { "Seq. start", 4608 }, { "Delay", 4096 },
        { "Internal Event", 1024 }, { "DMX In", 0 }, { "DMX Out", 3072 }, { "Timer", 2048 }, { "R. C. Key", 4736 } };
    // Comparing the counts first rules out extra items and keeps the loop from asking for an index
    // the box does not have.
    QCOMPARE(w->evTypeCombo->count(), items.size());
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(w->evTypeCombo->itemText(i), items[i].first);
        QCOMPARE(w->evTypeCombo->itemData(i).toInt(), items[i].second);
    }
}

// Every word the page edits holds a value none of its controls would
// write; the rest of the image is a pattern. A window built on it, then
// shown on another page, leaves every byte as it was.
void TestOtherPage::buildingWritesNothing()
{
    zr733_controller_class* c = link->object();
    // The byte wraps modulo 256, and because 7 is odd, any 256 neighbouring bytes all differ: 3,
    // 10, 17 and so on. A stray write is therefore unlikely to match what was there. The words set
    // below must come after this loop, or it would overwrite them.
    for (u32 i = 0; i < img::imageSize; ++i)
        c->confData[i] = u8(i * 7 + 3);
    // The three location words lie outside their boxes' ranges: 75 is above 60, -200 below -180
    // and 13 above 12. No value a box can hold would reproduce them.
    puti32(c->confData, img::latitude, 75);
    puti32(c->confData, img::longitude, -200);
    puti32(c->confData, img::timeZone, 13);
    put16(c->confData, img::sunDelays, 0x1234);
    put16(c->confData, img::extPanels, 0x5678);
    put16(c->confData, img::startupDelay, 0x4321);
    put16(c->confData, img::shutdownDelay, 0x8765);
    // The program editor shows program 0 when it is built, and a chained
    // event it cannot show would be rewritten as none.
    put16(c->confData, img::programChain, 0xFFFF);
    // This constructor copies the bytes, so later writes to the image cannot alter the snapshot.
    // It has to be taken before build().
    const QByteArray before(reinterpret_cast<const char*>(c->confData), int(img::imageSize));
    build();
    // A page other than the Other page is chosen on purpose: showing that one would replace the
    // out-of-range location words with defaults and change the image.
    w->tabWidget_main->setCurrentIndex(mtPrograms);
    const QByteArray after(reinterpret_cast<const char*>(c->confData), int(img::imageSize));
    QVERIFY(before == after);
    QCOMPARE(w->latitudeSpin->value(), 50); // not loaded by construction
}

// The group and its button never show, whichever page is shown; the button
// still runs the rescale dialog and leaves the group unchecked.
void TestOtherPage::hiddenTimeScale()
{
    build();
    w->show();
    // isVisible() is true only when all ancestors are shown too. Without an exposed window and the
    // right page, the two negative checks below would pass for the wrong reason; the two visible
    // groups prove the page is really up.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    showOtherPage();
    QVERIFY(w->eventsGeneratorGroup->isVisible());
    QVERIFY(w->sunEventsGroup->isVisible());
    QVERIFY(!w->timeScaleGroup->isVisible());
    QVERIFY(!w->pbRescale->isVisible());
    QCOMPARE(w->pbRescale->objectName(), QStringLiteral("pbRescale"));
    // click() does nothing on a disabled button, and a checkable group disables its children while
    // unchecked. Checking it first lets the click through even though the button is hidden.
    w->timeScaleGroup->setChecked(true);
    w->pbRescale->click();
    // The dialog is recorded by the bench's prompts, so the test can count it and read its title.
    QCOMPARE(link->prompts.count("exec"), 1);
    QCOMPARE(link->prompts.shown.last().title, QStringLiteral("Time scaling"));
    QVERIFY(!w->timeScaleGroup->isChecked());
    w->refresh();
    QVERIFY(!w->timeScaleGroup->isVisible());
}

void TestOtherPage::locationOnRefresh_data()
{
    QTest::addColumn<int>("latitude");
    QTest::addColumn<int>("longitude");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("shownLatitude");
    QTest::addColumn<int>("shownLongitude");
    QTest::addColumn<int>("shownZone");
    // The bounds themselves are accepted: -60, -180 and -12 are shown as they are, as are the
    // upper ones in the next row.
    QTest::newRow("lower bounds") << -60 << -180 << -12 << -60 << -180 << -12;
    QTest::newRow("upper bounds") << 60 << 180 << 12 << 60 << 180 << 12;
    QTest::newRow("inside") << 10 << -33 << 0 << 10 << -33 << 0;
    // The boxes already show the defaults: nothing would be emitted.
    QTest::newRow("above the ranges") << 75 << 181 << 13 << 50 << 20 << 1;
    // A value out of range yields the default, not the nearest bound: latitude -61 shows 50, not
    // -60.
    QTest::newRow("below the ranges") << -61 << -181 << -13 << 50 << 20 << 1;
    // The int extremes must take the same path as a value one step outside: the smallest int as
    // longitude shows 20 and the largest as zone shows 1.
    QTest::newRow("far out") << 100 << std::numeric_limits<int>::min() << std::numeric_limits<int>::max() << 50 << 20
                             << 1;
    QTest::newRow("equal to the defaults") << 50 << 20 << 1 << 50 << 20 << 1;
}

// The image ends up holding what the page shows.
void TestOtherPage::locationOnRefresh()
{
    QFETCH(int, latitude);
    QFETCH(int, longitude);
    QFETCH(int, zone);
    QFETCH(int, shownLatitude);
    QFETCH(int, shownLongitude);
    QFETCH(int, shownZone);
    zr733_controller_class* c = link->object();
    // The words go in after build(), so it is the page being shown that reads them.
    build();
    puti32(c->confData, img::latitude, latitude);
    puti32(c->confData, img::longitude, longitude);
    puti32(c->confData, img::timeZone, zone);
    showOtherPage();
    QCOMPARE(w->latitudeSpin->value(), shownLatitude);
    QCOMPARE(w->longitudeSpin->value(), shownLongitude);
    QCOMPARE(w->timeZoneSpin->value(), shownZone);
    // For latitude 75 the box already holds 50, and setting it to 50 again emits no valueChanged.
    // The image can reach 50 only if the refresh writes the word itself.
    QCOMPARE(geti32(c->confData, img::latitude), shownLatitude);
    QCOMPARE(geti32(c->confData, img::longitude), shownLongitude);
    QCOMPARE(geti32(c->confData, img::timeZone), shownZone);
    // Zero counts as positive and reads "GMT +0", while -12 reads "GMT -12".
    QCOMPARE(w->timeZoneSpin->prefix(), shownZone < 0 ? QStringLiteral("GMT ") : QStringLiteral("GMT +"));
}

// A page that showed another value changes to the default; the write is
// the box's own then, and the result is the same.
void TestOtherPage::defaultWrittenBackAfterOtherValue()
{
    zr733_controller_class* c = link->object();
    build();
    puti32(c->confData, img::latitude, -30);
    puti32(c->confData, img::timeZone, -5);
    showOtherPage();
    // This confirms that the box has left its default, so the later return to 50 is a real change
    // of value.
    QCOMPARE(w->latitudeSpin->value(), -30);
    QCOMPARE(w->timeZoneSpin->text(), QStringLiteral("GMT -5"));
    puti32(c->confData, img::latitude, 70);
    puti32(c->confData, img::timeZone, -40);
    // The page is already showing, so the reload is asked for directly. Latitude 70 is above 60
    // and zone -40 is below -12, so both fall back, to 50 and 1.
    w->refresh();
    QCOMPARE(w->latitudeSpin->value(), 50);
    QCOMPARE(geti32(c->confData, img::latitude), 50);
    QCOMPARE(w->timeZoneSpin->text(), QStringLiteral("GMT +1"));
    QCOMPARE(geti32(c->confData, img::timeZone), 1);
}

// The two words are read by different rules. The panels box is on only for 0 among these rows, so
// 1 shows as off just like 0xFFFF; the sun group is off for 0xFFFF and on for both 0 and 0x02FE.
void TestOtherPage::switchesOnRefresh_data()
{
    // The columns are int because the literals streamed into them are int; switchesOnRefresh()
    // narrows them to u16.
    QTest::addColumn<int>("extPanels");
    QTest::addColumn<int>("sunDelays");
    QTest::addColumn<bool>("panelsShown");
    QTest::addColumn<bool>("sunShown");
    QTest::newRow("both off") << 0xFFFF << 0xFFFF << false << false;
    QTest::newRow("both on") << 0 << 0 << true << true;
    QTest::newRow("sun delays set") << 0xFFFF << 0x02FE << false << true;
    QTest::newRow("panels word other than 0") << 1 << 0xFFFF << false << false;
}

// Sun delays survive being shown: switching the group on keeps them.
void TestOtherPage::switchesOnRefresh()
{
    QFETCH(int, extPanels);
    QFETCH(int, sunDelays);
    QFETCH(bool, panelsShown);
    QFETCH(bool, sunShown);
    zr733_controller_class* c = link->object();
    build();
    put16(c->confData, img::extPanels, u16(extPanels));
    put16(c->confData, img::sunDelays, u16(sunDelays));
    showOtherPage();
    QCOMPARE(w->extPanelsCheck->isChecked(), panelsShown);
    QCOMPARE(w->sunEventsGroup->isChecked(), sunShown);
    QCOMPARE(w->latitudeSpin->isEnabled(), sunShown);
    // Both boxes start unchecked, so a row that shows them on makes the refresh toggle them. The
    // words must still come through untouched: 0x02FE stays 0x02FE, and a panels word of 1 stays 1
    // though its box is off.
    QCOMPARE(get16(c->confData, img::sunDelays), u16(sunDelays));
    QCOMPARE(get16(c->confData, img::extPanels), u16(extPanels));
}

// The "Date and Time" box holds the clock page: a reading of the
// controller's clock sets its DST box and calibration, and showing the page
// refreshes it from the configuration.
void TestOtherPage::clockPage()
{
    // The simulated controller is added before the window is built, and the connection is switched
    // on before the first tick by hand.
    SimController* sim = link->add(serials::a);
    build();
    w->clockTimer->stop(); // the ticks are driven by hand
    QCOMPARE(w->clockSettings->parentWidget(), static_cast<QWidget*>(w->dateTimeGroup));
    link->object()->setConnection(true);
    // June with the summer-time bits, calibration -9.
    sim->clock().pinRecord(QByteArray::fromHex("0000120115E62609"));
    w->timerTimeUpdate();
    QVERIFY(w->clockSettings->dstBox->isChecked());
    QCOMPARE(w->clockSettings->calibrationSpin->value(), -9);
    // Two bytes differ from the first record: E6 becomes 06, which clears its top three bits, and
    // 09 becomes 21. The box must go off and the calibration change from -9 to 1, so values left
    // from the first reading would fail.
    sim->clock().pinRecord(QByteArray::fromHex("0000120115062621"));
    // The bench's own clock moves on, so the second tick comes more than a minute after the first
    // without any real waiting.
    link->clock.advance(61 * 1000);
    w->timerTimeUpdate();
    QVERIFY(!w->clockSettings->dstBox->isChecked());
    QCOMPARE(w->clockSettings->calibrationSpin->value(), 1);

    // Set after the ticks and before the page is shown, so the enable box gets its state from the
    // configuration; a word of 0 means checked.
    put16(link->object()->confData, img::dstEnable, 0);
    showOtherPage();
    QVERIFY(w->clockSettings->dstEnableBox->isChecked());
    QVERIFY(w->clockSettings->dstBox->isEnabled());
    // The expected date comes from the bench's clock, not the system's, so the result does not
    // depend on the day the test runs.
    QCOMPARE(w->clockSettings->dateTimeEdit->date(), link->clock.currentDateTime().date());
}

// QTEST_MAIN supplies the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestOtherPage)
#include "tst_other_page.moc"
