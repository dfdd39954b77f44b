// The clock events page and its timer pattern editor: the texts of patterns
// and sun delays, every pattern field written as its BCD byte, the day
// limited by month and year, clearing, the sun delays enabled and disabled,
// the widgets shown per row, and loading that never writes a byte.

#include "editors/events/aevents_clock_set_widget.h"
#include "editors/events/aevents_clock_widget.h"
#include "editors/events/aevents_conf_widget.h"
#include "editors/events/aevents_tableview_widget.h"
#include "editors/events/event_row_colours.h"
#include "events_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include <array>

namespace {
using pattern = std::array<u8, 6>; // year, month, day, day of week, hour, minute

// Writes the six bytes straight into record k, with no BCD or range check, so a test can plant
// values the editor would not produce. The record's event field is left alone. k counts from zero
// and equals the table row: k = 2 is the row labelled "Timer 3" and event 2050.
void setPattern(int k, const pattern& p)
{
    timer_rec& t = zr733_controller->timers[size_t(k)];
    t.year = p[0];
    t.month = p[1];
    t.day = p[2];
    t.dayOfWeek = p[3];
    t.hour = p[4];
    t.minute = p[5];
}
// Returns the bytes in the order setPattern takes them, so index 0 is the year and index 5 the
// minute; the tests rely on these indexes when they check a single byte.
pattern patternOf(int k)
{
    const timer_rec& t = zr733_controller->timers[size_t(k)];
    return { t.year, t.month, t.day, t.dayOfWeek, t.hour, t.minute };
}
// Serialises the records one after another, record k at offset 8 * k (record 4 starts at byte 32),
// so one comparison of two snapshots covers the event fields and patterns of the whole timer
// table.
QByteArray timerBytes()
{
    QByteArray out(8 * img::timerCount, 0);
    for (int k = 0; k < img::timerCount; ++k)
        zr733_controller->timers[size_t(k)].toImage(reinterpret_cast<u8*>(out.data()), u32(8 * k));
    return out;
}
// The bytes are signed counts of five minutes in two's complement, sunrise first and sunset right
// after it. For example 3 means +15 minutes, and 0xFE is -2, so -10 minutes.
void setSunDelays(u8 sunrise, u8 sunset)
{
    zr733_controller->confData[img::sunDelays] = sunrise;
    zr733_controller->confData[img::sunDelays + 1] = sunset;
}
// item() returns a null pointer for a cell that was never filled, so this may only be called for
// rows and columns the page has populated.
QString cell(const aevents_clock_widget& page, int row, int column) { return page.eventList->item(row, column)->text(); }
// Asks for the widget's own hidden flag. The tests never show the page, so isVisible() would be
// false even for widgets the page means to display.
bool shown(const QWidget* w) { return !w->isHidden(); }
const QString six = QStringLiteral("      ");
} // namespace

// Lets the data tables carry a pattern through addColumn and QFETCH. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(pattern)

class TestClockEventsPage : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so records
    // changed by one row do not reach the next.
    void init() { f = new EventsFixture; }
    void cleanup()
    {
        // Runs after the test function has returned, when its local page is already destroyed; the
        // page therefore never outlives the fixture it reads from.
        delete f;
        f = nullptr;
    }

    void layout();
    void patternText_data();
    void patternText();
    void sunDelayText_data();
    void sunDelayText();
    void fieldsStoredAsBcd_data();
    void fieldsStoredAsBcd();
    void dayFollowsMonthAndYear();
    void clearAll();
    void loadingWritesNothing();
    void sunDelaysStored_data();
    void sunDelaysStored();
    void bothSunDelaysAtMinusFiveRefused();
    void sunEventsDisabled();
    void widgetsShownPerRow();
    void descriptionTrimmed();
    void timerColoursAtTheNextFill();

private:
    // Valid only between init and cleanup, which own it. Tests write through both f->object and
    // zr733_controller and expect the two to be the same controller.
    EventsFixture* f = nullptr;
};

void TestClockEventsPage::layout()
{
    // Set before the page is built, because the constructor fills the table and the delay box from
    // these bytes: 3 gives +15 minutes and 0xFE gives -10.
    setSunDelays(3, 0xFE);
    aevents_clock_widget page(nullptr);
    QCOMPARE(page.eventList->rowCount(), 1024);
    QCOMPARE(page.eventList->columnCount(), 2);
    QCOMPARE(page.eventList->horizontalHeaderItem(0)->text(), QStringLiteral("Timer"));
    QCOMPARE(page.eventList->horizontalHeaderItem(1)->text(), QStringLiteral("Timer Settings"));
    QCOMPARE(page.eventList->columnWidth(0), 80);
    // At least its given width, and wide enough for the longest pattern.
    QVERIFY(page.eventList->columnWidth(1) >= 120);
    const QFontMetrics settingsFont(page.eventList->font());
    // The 8 pixels leave room for the cell's margins, so that the longest text is not cut off in
    // the column.
    QVERIFY(settingsFont.horizontalAdvance(QStringLiteral("23:59 We 28.08.2088")) < page.eventList->columnWidth(1) - 8);
    QCOMPARE(page.actionPane->paneKind, 2);
    // Event numbers on this page are 2048 plus the row. Row 0 is selected from the start, which
    // makes sunrise the first current event.
    QCOMPARE(page.currentEvent, 2048);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Sunrise"));
    QCOMPARE(cell(page, 0, 0), QStringLiteral("Sunrise"));
    QCOMPARE(cell(page, 1, 0), QStringLiteral("Sunset"));
    QCOMPARE(cell(page, 0, 1), six + QStringLiteral("+0 h 15 min."));
    QCOMPARE(cell(page, 1, 1), six + QStringLiteral("-0 h 10 min."));
    QCOMPARE(cell(page, 2, 0), QStringLiteral("Timer 3"));
    QCOMPARE(cell(page, 1023, 0), QStringLiteral("Timer 1024"));
    QCOMPARE(cell(page, 1023, 1), QStringLiteral("--:-- -- --.--.----"));
    QCOMPARE(page.sunDelayBox->minimum(), -240);
    QCOMPARE(page.sunDelayBox->maximum(), 240);
    QCOMPARE(page.sunDelayBox->singleStep(), 5);
    QCOMPARE(page.sunDelayBox->suffix(), QStringLiteral(" min."));
    QCOMPARE(page.sunDelayBox->value(), 15);
    QCOMPARE(page.clearButton->text(), QStringLiteral("Clear"));

    // Selecting a row must move the page and the pattern editor to the same event; if the editor
    // lagged behind, its edits would land in another timer's record.
    page.eventList->setCurrentCell(2, 0);
    QCOMPARE(page.currentEvent, 2050);
    QCOMPARE(page.patternEditor->currentEvent, 2050);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Timer\nno. 3"));

    aevents_clock_set_widget* e = page.patternEditor;
    QCOMPARE(e->size(), QSize(532, 81));
    QCOMPARE(e->comboBoxDw->count(), 7);
    QCOMPARE(e->comboBoxDw->itemText(6), QStringLiteral("Sunday"));
    QCOMPARE(e->spinBoxY->minimum(), 2000);
    QCOMPARE(e->spinBoxY->maximum(), 2099);
    for (QSpinBox* s : { e->spinBoxHour, e->spinBoxMin, e->spinBoxDm, e->spinBoxM, e->spinBoxY })
        QVERIFY(s->wrapping());
}

void TestClockEventsPage::patternText_data()
{
    QTest::addColumn<pattern>("bytes");
    QTest::addColumn<QString>("text");
    // 0xFF in a field means "any" and is shown as dashes of that field's width, while the other
    // bytes are read digit by digit as BCD: 0x15 becomes 2015.
    QTest::newRow("Mondays in June 2015") << pattern { 0x15, 0x06, 0xFF, 1, 0x07, 0x05 } << "07:05 Mo --.06.2015";
    QTest::newRow("all any") << pattern { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF } << "--:-- -- --.--.----";
    QTest::newRow("last minute") << pattern { 0x99, 0x12, 0x31, 7, 0x23, 0x59 } << "23:59 Su 31.12.2099";
    QTest::newRow("midnight, year 2000") << pattern { 0x00, 0x01, 0x01, 3, 0x00, 0x00 } << "00:00 We 01.01.2000";
    // Only 1 to 7 name a weekday. 0 and 8, the values just outside that range, must give dashes
    // like 0xFF does, and must not index past the day names.
    QTest::newRow("day of week 0") << pattern { 0xFF, 0xFF, 0xFF, 0, 0x10, 0xFF } << "10:-- -- --.--.----";
    QTest::newRow("day of week 8") << pattern { 0xFF, 0xFF, 0xFF, 8, 0xFF, 0x30 } << "--:30 -- --.--.----";
}

void TestClockEventsPage::patternText()
{
    QFETCH(pattern, bytes);
    QFETCH(QString, text);
    // Stored before both checks: the static text function reads the record of event 2055 directly,
    // and the page built afterwards must put the same text in row 7.
    setPattern(7, bytes);
    QCOMPARE(aevents_clock_widget::timerPatternText(2048 + 7), text);
    aevents_clock_widget page(nullptr);
    QCOMPARE(cell(page, 7, 1), text);
}

void TestClockEventsPage::sunDelayText_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("text");
    // The argument is in units of five minutes, not minutes: 18 * 5 = 90 minutes, which is 1 h 30
    // min.
    QTest::newRow("18") << 18 << six + "+1 h 30 min.";
    // -35 minutes has zero whole hours, and a zero cannot carry the minus, so the sign has to be
    // written separately from the hour figure.
    QTest::newRow("-7") << -7 << six + "-0 h 35 min.";
    // Zero has a blank where the sign would stand, which keeps the text aligned with the signed
    // ones.
    QTest::newRow("0") << 0 << six + " 0 h 0 min.";
    QTest::newRow("48") << 48 << six + "+4 h 0 min.";
    QTest::newRow("-48") << -48 << six + "-4 h 0 min.";
}

void TestClockEventsPage::sunDelayText()
{
    QFETCH(int, delay);
    QFETCH(QString, text);
    QCOMPARE(aevents_clock_widget::sunDelayText(delay), text);
}

void TestClockEventsPage::fieldsStoredAsBcd_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value"); // -1: the field's "Any" box checked
    QTest::addColumn<int>("byte"); // index in the pattern
    QTest::addColumn<int>("stored");
    QTest::newRow("hour 7") << "hour" << 7 << 4 << 0x07;
    QTest::newRow("hour 23") << "hour" << 23 << 4 << 0x23;
    QTest::newRow("minute 59") << "minute" << 59 << 5 << 0x59;
    QTest::newRow("minute 0") << "minute" << 0 << 5 << 0x00;
    // The list index counts from 0 and the stored weekday from 1, so Sunday at index 6 is stored
    // as 7 and Monday at index 0 as 1.
    QTest::newRow("Sunday") << "dow" << 6 << 3 << 7;
    QTest::newRow("Monday") << "dow" << 0 << 3 << 1;
    QTest::newRow("day 19") << "day" << 19 << 2 << 0x19;
    QTest::newRow("month 12") << "month" << 12 << 1 << 0x12;
    // Only the last two digits are stored; the century is fixed by the editor's range of 2000 to
    // 2099.
    QTest::newRow("year 2042") << "year" << 2042 << 0 << 0x42;
    QTest::newRow("hour any") << "hour" << -1 << 4 << 0xFF;
    QTest::newRow("year any") << "year" << -1 << 0 << 0xFF;
    QTest::newRow("day of week any") << "dow" << -1 << 3 << 0xFF;
}

// Each edit writes its byte at once and announces it; the event field and
// the other fields stay.
void TestClockEventsPage::fieldsStoredAsBcd()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    QFETCH(int, byte);
    QFETCH(int, stored);
    f->object->timers[4].event = 2052;
    // These starting values differ from all values in the data table. A spin box emits no
    // valueChanged when set to the value it already holds, so an equal start would make the edit
    // do nothing.
    setPattern(4, { 0x20, 0x03, 0x04, 2, 0x05, 0x06 });
    aevents_clock_widget page(nullptr);
    page.eventList->setCurrentCell(4, 0);
    aevents_clock_set_widget* e = page.patternEditor;
    QSignalSpy changed(e, &aevents_clock_set_widget::changed);
    // Pairs the field names of the data table with the widget holding the value and the "Any" box
    // that overrides it.
    const QMap<QString, QPair<QWidget*, QCheckBox*>> widgets {
        { "hour", { e->spinBoxHour, e->checkBoxHourAny } },
        { "minute", { e->spinBoxMin, e->checkBoxMinAny } },
        { "dow", { e->comboBoxDw, e->checkBoxDwAny } },
        { "day", { e->spinBoxDm, e->checkBoxDmAny } },
        { "month", { e->spinBoxM, e->checkBoxMAny } },
        { "year", { e->spinBoxY, e->checkBoxYAny } },
    };
    const auto [widget, any] = widgets.value(field);
    // -1 stands for clicking "Any". Otherwise the cast picks out the spin boxes; it yields null
    // for the weekday, the one field edited through a combo box.
    if (value < 0)
        any->click();
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setValue(value);
    else
        e->comboBoxDw->setCurrentIndex(value);
    // Starts from the planted pattern and replaces one byte, so the comparison also fails if an
    // edit spills into a neighbouring field.
    pattern expected { 0x20, 0x03, 0x04, 2, 0x05, 0x06 };
    expected[size_t(byte)] = u8(stored);
    QCOMPARE(patternOf(4), expected);
    QCOMPARE(f->object->timers[4].event, u16(2052));
    QVERIFY(changed.count() >= 1);
    // The value widget is greyed out exactly when its "Any" box is checked.
    QCOMPARE(widget->isEnabled(), value >= 0);
    const QString text = aevents_clock_widget::timerPatternText(2052);
    QCOMPARE(cell(page, 4, 1), text);
    // The next row must keep its text. This relies on the fixture starting with timers whose
    // fields are all "any".
    QCOMPARE(cell(page, 5, 1), QStringLiteral("--:-- -- --.--.----"));
}

void TestClockEventsPage::dayFollowsMonthAndYear()
{
    // 30 January 2015 with weekday, hour and minute left as any: a day that is valid now but too
    // large once the month becomes February.
    setPattern(2, { 0x15, 0x01, 0x30, 0xFF, 0xFF, 0xFF });
    aevents_clock_widget page(nullptr);
    page.eventList->setCurrentCell(2, 0);
    aevents_clock_set_widget* e = page.patternEditor;
    QCOMPARE(e->spinBoxDm->value(), 30);

    // February 2015: 28 days, the 30th lowered and stored.
    e->spinBoxM->setValue(2);
    QCOMPARE(e->spinBoxDm->maximum(), 28);
    QCOMPARE(patternOf(2)[2], u8(0x28));
    QCOMPARE(patternOf(2)[1], u8(0x02));
    // Any year counts as a leap year.
    e->checkBoxYAny->click();
    QCOMPARE(e->spinBoxDm->maximum(), 29);
    QCOMPARE(patternOf(2)[0], u8(0xFF));
    // Any month counts as 31 days: the 31st stays.
    e->spinBoxM->setValue(8);
    e->spinBoxDm->setValue(31);
    e->checkBoxMAny->click();
    QCOMPARE(e->spinBoxDm->maximum(), 31);
    QCOMPARE(patternOf(2)[2], u8(0x31));
    QCOMPARE(patternOf(2)[1], u8(0xFF));
    // An "any" day stays any while its greyed-out box is lowered.
    e->checkBoxDmAny->click();
    // This click unchecks the year's "Any" again, which enables the box so that 2015 can be set;
    // the month is released the same way two lines below. February 2015 then lowers the greyed-out
    // day box from 31 to 28.
    e->checkBoxYAny->click();
    e->spinBoxY->setValue(2015);
    e->checkBoxMAny->click();
    e->spinBoxM->setValue(2);
    QCOMPARE(e->spinBoxDm->value(), 28);
    QCOMPARE(patternOf(2), (pattern { 0x15, 0x02, 0xFF, 0xFF, 0xFF, 0xFF }));

    // Unchecking an "Any" stores what the greyed-out box shows; the year wraps.
    e->spinBoxHour->setEnabled(true);
    e->checkBoxHourAny->setChecked(true);
    {
        // With the signals blocked, the editor does not hear of the 7 and cannot store it here.
        // The byte 0x07 checked afterwards can then only come from unchecking "Any".
        const QSignalBlocker quiet(e->spinBoxHour);
        e->spinBoxHour->setValue(7);
    }
    e->checkBoxHourAny->click();
    QCOMPARE(patternOf(2)[4], u8(0x07));
    e->spinBoxY->setValue(2099);
    // Stepping up from the maximum wraps to 2000, whose stored byte 0x00 is a real year and not
    // the same as "any".
    e->spinBoxY->stepUp();
    QCOMPARE(e->spinBoxY->value(), 2000);
    QCOMPARE(patternOf(2)[0], u8(0x00));
}

void TestClockEventsPage::clearAll()
{
    // The event field and an action are planted so the test can show that clearing touches only
    // the six pattern bytes.
    f->object->timers[9].event = 2057;
    f->add(2057, 0, 0, 5);
    setPattern(9, { 0x21, 0x11, 0x05, 3, 0x12, 0x30 });
    setPattern(10, { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF });
    aevents_clock_widget page(nullptr);
    page.eventList->setCurrentCell(10, 0);
    QSignalSpy changed(page.patternEditor, &aevents_clock_set_widget::changed);
    page.clearButton->click();
    // Row 10 already has "any" in all fields, so clearing it changes nothing and must not announce
    // a change.
    QCOMPARE(changed.count(), 0);

    page.eventList->setCurrentCell(9, 0);
    page.clearButton->click();
    // All six fields of row 9 held a value, and each one that turns to "any" is announced once.
    QCOMPARE(changed.count(), 6);
    QCOMPARE(patternOf(9), (pattern { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF }));
    QCOMPARE(f->object->timers[9].event, u16(2057));
    QCOMPARE(f->actions().count(2057), 1);
    QCOMPARE(cell(page, 9, 1), QStringLiteral("--:-- -- --.--.----"));
    for (QCheckBox* any : { page.patternEditor->checkBoxYAny, page.patternEditor->checkBoxMAny,
             page.patternEditor->checkBoxDmAny, page.patternEditor->checkBoxDwAny,
             page.patternEditor->checkBoxHourAny, page.patternEditor->checkBoxMinAny })
        QVERIFY(any->isChecked());
    QVERIFY(!page.patternEditor->spinBoxY->isEnabled());
}

// Odd records, shown one after another in every order, leave the timers and
// the image exactly as they were.
void TestClockEventsPage::loadingWritesNothing()
{
    const pattern odd[] = {
        { 0x15, 0x01, 0x31, 0, 0x07, 0x05 }, // day of week 0, 31st of January
        { 0x15, 0x02, 0x31, 2, 0x23, 0x59 }, // 31st of a short month
        { 0xFF, 0x04, 0x31, 0xFF, 0xFF, 0x00 }, // 31st of April, any year
        { 0xAB, 0x1A, 0x45, 9, 0x25, 0x61 }, // not BCD, out of range
        { 0x00, 0xFF, 0xFF, 7, 0xFF, 0xFF },
        { 0x16, 0x02, 0x29, 1, 0x00, 0x00 }, // 29th of February in a leap year
    };
    for (int i = 0; i < 6; ++i) {
        setPattern(2 + i, odd[i]);
        // Alternates the event fields: even i get 2050 + i, the number matching their row, and odd
        // i get 0xFFFF. Loading must leave both kinds as they are.
        f->object->timers[size_t(2 + i)].event = u16(i % 2 ? 0xFFFF : 2050 + i);
    }
    setSunDelays(0x02, 0xFD);
    // Both snapshots are taken before the page exists, so a write made by its constructor would be
    // caught as well as one made by changing rows.
    const QByteArray timers = timerBytes();
    const QByteArray image(reinterpret_cast<const char*>(f->object->confData), img::imageSize);

    aevents_clock_widget page(nullptr);
    // Rows are visited more than once and after different predecessors, because the editor keeps
    // widget state between rows. Going from row 2 to row 7, for instance, shrinks the day limit
    // from 31 to 29 while a new record loads. Rows 0 and 1 bring in the sun delay box.
    for (int row : { 2, 3, 4, 5, 6, 7, 2, 7, 3, 0, 4, 1, 6, 5, 3 }) {
        page.eventList->setCurrentCell(row, 0);
        page.refreshPage();
    }
    QCOMPARE(timerBytes(), timers);
    QVERIFY(QByteArray(reinterpret_cast<const char*>(f->object->confData), img::imageSize) == image);

    // A stored day of week 0 shows Monday, and the record keeps 0.
    page.eventList->setCurrentCell(2, 0);
    QCOMPARE(page.patternEditor->comboBoxDw->currentIndex(), 0);
    QCOMPARE(page.patternEditor->spinBoxDm->value(), 31);
    QCOMPARE(patternOf(2)[3], u8(0));
    // After a 31st, an "any" day stays any in a shorter month.
    page.eventList->setCurrentCell(6, 0);
    QVERIFY(page.patternEditor->checkBoxDmAny->isChecked());
    QVERIFY(!page.patternEditor->spinBoxDm->isEnabled());
    QCOMPARE(patternOf(6)[2], u8(0xFF));
}

void TestClockEventsPage::sunDelaysStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("text");
    // 7 / 5 truncates to 1, so the row reads 5 minutes.
    QTest::newRow("7") << 0 << 7 << 1 << six + "+0 h 5 min.";
    // Truncation goes toward zero: -7 / 5 is -1, stored as 0xFF. Rounding down would give -2 and a
    // delay of -10 minutes.
    QTest::newRow("-7") << 1 << -7 << 0xFF << six + "-0 h 5 min.";
    QTest::newRow("240") << 0 << 240 << 48 << six + "+4 h 0 min.";
    // -240 / 5 = -48, and 256 - 48 = 208 = 0xD0. The box's limits of 240 either way thus fit a
    // signed byte easily.
    QTest::newRow("-240") << 1 << -240 << 0xD0 << six + "-4 h 0 min.";
    QTest::newRow("4 rounds to 0") << 1 << 4 << 0 << six + " 0 h 0 min.";
}

// Stored in fifths truncated toward zero; the row shows it at once, and the
// box shows it once the typing is done.
void TestClockEventsPage::sunDelaysStored()
{
    QFETCH(int, row);
    QFETCH(int, minutes);
    QFETCH(int, stored);
    QFETCH(QString, text);
    // Both delays start at 6, so 30 minutes. That differs from all tested values, and it lets the
    // test see that the other event's byte stays at 6.
    setSunDelays(6, 6);
    aevents_clock_widget page(nullptr);
    page.eventList->setCurrentCell(row, 0);
    QCOMPARE(page.sunDelayBox->value(), 30);
    QCOMPARE(page.sunDelayLabel->text(), row == 0 ? QStringLiteral("Sunrise Event Delay") : QStringLiteral("Sunset Event Delay"));
    page.sunDelayBox->setValue(minutes);
    QCOMPARE(int(f->object->confData[img::sunDelays + u32(row)]), stored);
    QCOMPARE(int(f->object->confData[img::sunDelays + u32(1 - row)]), 6);
    QCOMPARE(cell(page, row, 1), text);
    // setValue does not emit editingFinished, so the test sends it by hand. Until then the box may
    // hold 7 although 1 is stored; afterwards it shows the stored 1 * 5 = 5.
    emit page.sunDelayBox->editingFinished();
    // The cast to a signed byte is needed for negative delays: 0xFF must count as -1 and give -5,
    // not 1275.
    QCOMPARE(page.sunDelayBox->value(), i8(stored) * 5);
    // One delay of -5 minutes is allowed as long as the other differs, so the -7 row must pass
    // without a prompt.
    QVERIFY(f->prompts.shown.isEmpty());
}

// -5 minutes on both would read as "sun events off": refused with a word.
void TestClockEventsPage::bothSunDelaysAtMinusFiveRefused()
{
    // Sunrise already holds 0xFF. Storing 0xFF for sunset too would complete the pair that marks
    // sun events as disabled.
    setSunDelays(0xFF, 0x02);
    aevents_clock_widget page(nullptr);
    QCOMPARE(page.sunDelayBox->value(), -5);
    page.eventList->setCurrentCell(1, 0);
    QCOMPARE(page.sunDelayBox->value(), 10);
    // The refusal leaves the stored byte alone, puts the box back to 10 minutes and warns exactly
    // once; resetting the box must not raise a second warning.
    page.sunDelayBox->setValue(-5);
    QCOMPARE(f->object->confData[img::sunDelays + 1], u8(0x02));
    QCOMPARE(page.sunDelayBox->value(), 10);
    QCOMPARE(f->prompts.count(QStringLiteral("warning")), 1);
    QCOMPARE(cell(page, 0, 1), six + "-0 h 5 min.");
    QCOMPARE(cell(page, 1, 1), six + "+0 h 10 min.");
    page.sunDelayBox->setValue(-9); // also -1 in fifths
    QCOMPARE(f->object->confData[img::sunDelays + 1], u8(0x02));
    // -10 / 5 = -2 is stored as 0xFE, which no longer collides with the marker. The warning count
    // of 2 comes from the attempts with -5 and -9.
    page.sunDelayBox->setValue(-10);
    QCOMPARE(f->object->confData[img::sunDelays + 1], u8(0xFE));
    QCOMPARE(f->prompts.count(QStringLiteral("warning")), 2);
}

void TestClockEventsPage::sunEventsDisabled()
{
    // Both bytes at 0xFF are the marker for disabled sun events, not two delays of -5 minutes.
    setSunDelays(0xFF, 0xFF);
    f->add(2049, 0, 0, 4);
    aevents_clock_widget page(nullptr);
    QCOMPARE(cell(page, 0, 1), QStringLiteral("disabled"));
    QCOMPARE(cell(page, 1, 1), QStringLiteral("disabled"));
    QVERIFY(!shown(page.sunDelayBox));
    QVERIFY(!shown(page.sunDelayLabel));
    page.eventList->setCurrentCell(1, 0);
    QVERIFY(!shown(page.sunDelayBox));
    // Disabling hides only the delay widgets. The sunset event's actions stay listed and can still
    // be added to, which raises their count from 1 to 2.
    QVERIFY(page.actionPane->isEnabled());
    QCOMPARE(page.actionPane->table->rowCount(), 1);
    page.actionPane->pushButton_addClicked(false);
    QCOMPARE(f->actions().count(2049), 2);
    // The Other page switches them on again: the next refresh shows the box
    // without storing anything.
    setSunDelays(0, 0);
    // The change was made behind the page's back, so the refresh has to bring the box back and
    // load 0 into it without that load being stored as an edit.
    page.refreshPage();
    QVERIFY(shown(page.sunDelayBox));
    QCOMPARE(page.sunDelayBox->value(), 0);
    QCOMPARE(cell(page, 1, 1), six + " 0 h 0 min.");
    // Reads the two delay bytes together, so a stray write to either of them would show.
    QCOMPARE(get16(f->object->confData, img::sunDelays), u16(0));
}

void TestClockEventsPage::widgetsShownPerRow()
{
    setSunDelays(1, 2);
    // The page opens on the sunrise row, so the delay widgets are shown and the pattern editor and
    // "Clear" are hidden.
    aevents_clock_widget page(nullptr);
    QVERIFY(!shown(page.patternEditor));
    QVERIFY(!shown(page.clearButton));
    QVERIFY(shown(page.sunDelayBox));
    QVERIFY(shown(page.sunDelayLabel));
    // Added before row 3 is selected, so that the action pane has a line which can be made current
    // below.
    f->add(2051, 0, 0, 1);
    page.eventList->setCurrentCell(3, 0);
    QVERIFY(shown(page.patternEditor));
    QVERIFY(shown(page.clearButton));
    QVERIFY(!shown(page.sunDelayBox));
    QVERIFY(!shown(page.sunDelayLabel));
    QCOMPARE(page.actionPane->currentEvent, 2051);
    // The pane's selection is dropped with the row, and the target line emptied.
    page.actionPane->table->setCurrentCell(0, 1);
    QVERIFY(!page.targetDescLine->text().isNull());
    page.eventList->setCurrentCell(1, 0);
    // -1 is the table's way of saying that no row is current.
    QCOMPARE(page.actionPane->table->currentRow(), -1);
    QVERIFY(page.targetDescLine->text().isEmpty());
    QVERIFY(shown(page.sunDelayBox));
    QCOMPARE(page.sunDelayBox->value(), 10);
    QCOMPARE(page.titleLabel->text(), QStringLiteral("Sunset"));
}

void TestClockEventsPage::descriptionTrimmed()
{
    aevents_clock_widget page(nullptr);
    page.eventList->setCurrentCell(5, 0);
    // Selecting the old text first makes the typed keys replace it; Return then finishes the edit,
    // which is when the text is trimmed and stored.
    page.descEdit->selectAll();
    QTest::keyClicks(page.descEdit, QStringLiteral("  Night watch  "));
    QTest::keyClick(page.descEdit, Qt::Key_Return);
    // Descriptions are indexed by event number, not by row: row 5 is 2048 + 5 = 2053.
    QCOMPARE(f->object->eventDesc[2053], QStringLiteral("Night watch"));
    QCOMPARE(page.descEdit->text(), QStringLiteral("Night watch"));
    // The description does not replace the row's name in the list.
    QCOMPARE(cell(page, 5, 0), QStringLiteral("Timer 6"));
    // Moving to a timer without a description must empty the line, and coming back must fetch the
    // stored text rather than what the line last showed.
    page.eventList->setCurrentCell(6, 0);
    QVERIFY(page.descEdit->text().isEmpty());
    page.eventList->setCurrentCell(5, 0);
    QCOMPARE(page.descEdit->text(), QStringLiteral("Night watch"));
}

// A new action recolours its timer row at the next fill; sun rows never.
void TestClockEventsPage::timerColoursAtTheNextFill()
{
    // Sunrise gets an action as well, to show that its row keeps the default background although
    // the event is in use. 2060 is row 12, the timer to compare with.
    f->add(2048, 0, 0, 1);
    f->add(2060, 0, 0, 1);
    aevents_clock_widget page(nullptr);
    QCOMPARE(page.eventList->item(0, 0)->background(), QBrush());
    QCOMPARE(page.eventList->item(12, 0)->background(), inUseBrush());
    QCOMPARE(page.eventList->item(12, 1)->background(), inUseBrush());
    QCOMPARE(page.eventList->item(13, 1)->background(), plainBrush());
    page.eventList->setCurrentCell(13, 0);
    page.actionPane->pushButton_addClicked(false);
    // Adding the action does not repaint the list by itself; row 13 keeps the plain colour until
    // refreshPage fills the table again.
    QCOMPARE(page.eventList->item(13, 0)->background(), plainBrush());
    page.refreshPage();
    QCOMPARE(page.eventList->item(13, 0)->background(), inUseBrush());
    QCOMPARE(page.eventList->item(13, 1)->background(), inUseBrush());
}

// Supplies main() with an application object and runs the slots. The moc include after it is
// needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestClockEventsPage)
#include "tst_clock_events_page.moc"
