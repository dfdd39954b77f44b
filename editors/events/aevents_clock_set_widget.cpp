/*
 * Edits the date and time pattern of one clock event directly in the controller's timer record.
 * setEvent selects the record and loadPattern shows it; from then on each accepted change of a
 * widget is stored at once by its slot, followed by changed(). Each field has an "any" box, which
 * stores 0xFF in place of a value and disables the field's widget. Month and year also limit the
 * day box, so a change to either can lower the stored day.
 */
#include "aevents_clock_set_widget.h"

#include "model/zr733_controller_class.h"
#include "widgets/text_room.h"

#include <QDate>
#include <QSignalBlocker>

namespace {
// The "any" value as the slots receive it; their range checks let it through beside the real
// values.
constexpr int anyValue = 255;
// The "any" value as it stands in the record; loadPattern compares each field with it before
// decoding.
constexpr u8 anyByte = 0xFF;
} // namespace

aevents_clock_set_widget::aevents_clock_set_widget(QWidget* parent)
    : QWidget(parent)
{
    setupUi(this);
    // Monday must stay first, as dOWChange turns row 0 into 1. The list is filled before the
    // connections are made, so its initial selection does not reach that slot.
    comboBoxDw->addItems(
        { tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"), tr("Saturday"), tr("Sunday") });
    // The form was laid out for the shortest words: each "any" box and the
    // days' list take what their texts need, within their groups.
    for (QWidget* w : std::initializer_list<QWidget*> {
             checkBoxHourAny, checkBoxMinAny, checkBoxDwAny, checkBoxDmAny, checkBoxMAny, checkBoxYAny, comboBoxDw })
        widenToText(w);

    // After the form's own connections: a click greys the value out first.
    connect(checkBoxHourAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::hourAnyChange);
    // The boxes use clicked, which setChecked does not emit, so loadPattern can set them without
    // storing anything.
    connect(checkBoxMinAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::minAnyChange);
    connect(checkBoxDwAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::dOWAnyChange);
    connect(checkBoxDmAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::dOMAnyChange);
    connect(checkBoxMAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::mAnyChange);
    connect(checkBoxYAny, &QCheckBox::clicked, this, &aevents_clock_set_widget::yAnyChange);
    // The month limits the day: it is taken when finished (Enter, leaving
    // the box) or stepped, not at the 1 that 12 passes through.
    spinBoxM->setKeyboardTracking(false);
    connect(spinBoxHour, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::hourChange);
    connect(spinBoxMin, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::minChange);
    connect(spinBoxDm, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::dOMChange);
    connect(spinBoxM, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::mChange);
    connect(spinBoxY, &QSpinBox::valueChanged, this, &aevents_clock_set_widget::yChange);
    connect(comboBoxDw, &QComboBox::currentIndexChanged, this, &aevents_clock_set_widget::dOWChange);
}

timer_rec* aevents_clock_set_widget::record() const
{
    const int k = currentEvent - evTimer;
    // The sign is checked before the cast to size_t below. For an event that is no timer the
    // result is null, and the slots then store nothing.
    if (k < 0 || k >= img::timerCount)
        return nullptr;
    return &zr733_controller->timers[size_t(k)];
}

void aevents_clock_set_widget::setEvent(int event)
{
    // Must come first, because loadPattern finds its record through currentEvent.
    currentEvent = event;
    loadPattern();
}

// ---- value slots: store when the value is accepted, then tell ----

void aevents_clock_set_widget::hourChange(int hour)
{
    if (timer_rec* t = record(); t && ((hour >= 0 && hour <= 23) || hour == anyValue))
        t->hour = zr733_controller_class::toBcd(hour);
    // Sent after the store, so a listener that reads the record sees the new value. It is also
    // sent when the value was refused or there is no record.
    emit changed();
}

void aevents_clock_set_widget::minChange(int minute)
{
    if (timer_rec* t = record(); t && ((minute >= 0 && minute <= 59) || minute == anyValue))
        t->minute = zr733_controller_class::toBcd(minute);
    emit changed();
}

// Not BCD: Monday is 1, Sunday 7.
void aevents_clock_set_widget::dOWChange(int dayofweek)
{
    // An empty selection, index -1, fails the range check and leaves the record alone.
    if (timer_rec* t = record(); t && ((dayofweek >= 0 && dayofweek <= 6) || dayofweek == anyValue))
        t->dayOfWeek = dayofweek == anyValue ? anyByte : u8(dayofweek + 1);
    emit changed();
}

void aevents_clock_set_widget::dOMChange(int dayofmonth)
{
    if (timer_rec* t = record(); t && ((dayofmonth >= 1 && dayofmonth <= 31) || dayofmonth == anyValue))
        t->day = zr733_controller_class::toBcd(dayofmonth);
    emit changed();
}

void aevents_clock_set_widget::mChange(int month)
{
    timer_rec* t = record();
    if (t && ((month >= 1 && month <= 12) || month == anyValue)) {
        t->month = zr733_controller_class::toBcd(month);
        // With day 31 shown, a change to month 4 lowers the day box to 30, and dOMChange stores
        // that and sends its own changed() before the one below.
        limitDayOfMonth();
    }
    emit changed();
}

void aevents_clock_set_widget::yChange(int year)
{
    timer_rec* t = record();
    if (t && year >= 0 && year <= 9999) {
        // Only the last two digits are kept: 2024 is stored as 24, and loadPattern adds 2000
        // again. "Any" needs its own case, since 255 % 100 would store 55.
        t->year = year == anyValue ? anyByte : zr733_controller_class::toBcd(year % 100);
        limitDayOfMonth();
    }
    emit changed();
}

// ---- "Any" boxes: unchecking stores what the greyed-out widget shows ----

void aevents_clock_set_widget::hourAnyChange(bool checked) { hourChange(checked ? anyValue : spinBoxHour->value()); }
void aevents_clock_set_widget::minAnyChange(bool checked) { minChange(checked ? anyValue : spinBoxMin->value()); }
void aevents_clock_set_widget::dOWAnyChange(bool checked)
{
    dOWChange(checked ? anyValue : comboBoxDw->currentIndex());
}
void aevents_clock_set_widget::dOMAnyChange(bool checked) { dOMChange(checked ? anyValue : spinBoxDm->value()); }
void aevents_clock_set_widget::mAnyChange(bool checked) { mChange(checked ? anyValue : spinBoxM->value()); }
void aevents_clock_set_widget::yAnyChange(bool checked) { yChange(checked ? anyValue : spinBoxY->value()); }

int aevents_clock_set_widget::daysInShownMonth() const
{
    // An open year or month must not forbid a day that could occur: 2000 is a leap year, so
    // February keeps its 29th, and month 8 has 31 days.
    const int year = checkBoxYAny->isChecked() ? 2000 : spinBoxY->value();
    const int month = checkBoxMAny->isChecked() ? 8 : spinBoxM->value();
    return QDate(year, month, 1).daysInMonth();
}

// A lowered day is stored through the day box's slot, unless the day is "any".
void aevents_clock_set_widget::limitDayOfMonth()
{
    const int days = daysInShownMonth();
    if (spinBoxDm->value() > days) {
        // With the day on "any" the box is lowered silently, or dOMChange would replace the stored
        // 0xFF by a number. A blocker given null does nothing, so otherwise the signal goes
        // through.
        const QSignalBlocker keepAny(checkBoxDmAny->isChecked() ? spinBoxDm : nullptr);
        spinBoxDm->setValue(days);
    }
    // Comes after the value was lowered, so it has nothing left to clamp and sends no change
    // outside the blocker's scope.
    spinBoxDm->setMaximum(days);
}

void aevents_clock_set_widget::showField(QCheckBox* any, QWidget* value, bool isAny)
{
    any->setChecked(isAny);
    value->setEnabled(!isAny);
}

// The widgets are set with their signals blocked: showing a record never
// writes into it (a day above a short month's length would otherwise be
// lowered in the record).
void aevents_clock_set_widget::loadPattern()
{
    const timer_rec* t = record();
    if (!t)
        return;
    // The blockers last until the function returns and so cover the setMaximum call too.
    const QSignalBlocker blocks[] = { QSignalBlocker(spinBoxY), QSignalBlocker(spinBoxM), QSignalBlocker(spinBoxDm),
        QSignalBlocker(comboBoxDw), QSignalBlocker(spinBoxHour), QSignalBlocker(spinBoxMin) };
    const auto bcd = [](u8 b) { return zr733_controller_class::fromBcd(b); };

    showField(checkBoxYAny, spinBoxY, t->year == anyByte);
    // For "any" the box keeps the number it showed before, and that number is what unchecking will
    // store.
    if (t->year != anyByte)
        spinBoxY->setValue(bcd(t->year) + 2000);
    showField(checkBoxMAny, spinBoxM, t->month == anyByte);
    if (t->month != anyByte)
        spinBoxM->setValue(bcd(t->month));
    // Needs year and month in place, and must precede the day: after a February with 28 days, a
    // stored 31 would otherwise be cut to 28.
    spinBoxDm->setMaximum(daysInShownMonth());
    showField(checkBoxDmAny, spinBoxDm, t->day == anyByte);
    if (t->day != anyByte)
        spinBoxDm->setValue(bcd(t->day));
    showField(checkBoxDwAny, comboBoxDw, t->dayOfWeek == anyByte);
    // A stored day outside 1..7 is shown as Monday; the record keeps its value.
    if (t->dayOfWeek != anyByte)
        comboBoxDw->setCurrentIndex(t->dayOfWeek >= 1 && t->dayOfWeek <= 7 ? t->dayOfWeek - 1 : 0);
    showField(checkBoxHourAny, spinBoxHour, t->hour == anyByte);
    if (t->hour != anyByte)
        spinBoxHour->setValue(bcd(t->hour));
    showField(checkBoxMinAny, spinBoxMin, t->minute == anyByte);
    if (t->minute != anyByte)
        spinBoxMin->setValue(bcd(t->minute));
    show();
}

void aevents_clock_set_widget::clearAll(bool)
{
    // click() emits clicked, so each field is stored as "any" through its slot. Boxes already
    // checked are skipped, because a click would uncheck them.
    for (QCheckBox* any : { checkBoxMAny, checkBoxDmAny, checkBoxMinAny, checkBoxHourAny, checkBoxDwAny, checkBoxYAny })
        if (!any->isChecked())
            any->click();
}
