/*
 * Shows the clock events as a list, two sun events first and then the timers, and beside it the
 * editor that fits the current row. Selecting a row runs timerChange(), which hands the event to
 * the pattern editor and the action pane and then has refreshPage() load the fields. Edits come
 * back by two ways: the pattern editor writes the timer's record itself and its changed() runs
 * updateStr(), while the delay box runs sunService(), which writes the configuration. The two sun
 * delays are signed bytes counting steps of 5 minutes, and both at -1 mean that sun events are
 * off.
 */
#include "aevents_clock_widget.h"
#include "widgets/page_teardown.h"
#include "widgets/text_room.h"

#include "action_vocabulary.h"
#include "aevents_clock_set_widget.h"
#include "aevents_conf_widget.h"
#include "aevents_tableview_widget.h"
#include "event_row_colours.h"
#include "model/zr733_controller_class.h"
#include "seams/prompt.h"
#include "seams/run_hooks.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace {
constexpr int sunRows = 2;
// Both delay bytes read as one 16-bit value: 0xFF and 0xFF, that is -1 and -1, so the byte order
// does not matter.
constexpr u16 sunDisabled = 0xFFFF;

// The table holds the untranslated texts; timerPatternText() translates them at each use. The
// order matches dayOfWeek 1 (Mo) to 7 (Su).
constexpr const char* dayNames[7] = {
    QT_TRANSLATE_NOOP("aevents_clock_widget", "Mo"),
    QT_TRANSLATE_NOOP("aevents_clock_widget", "Tu"),
    QT_TRANSLATE_NOOP("aevents_clock_widget", "We"),
    QT_TRANSLATE_NOOP("aevents_clock_widget", "Th"),
    QT_TRANSLATE_NOOP("aevents_clock_widget", "Fr"),
    QT_TRANSLATE_NOOP("aevents_clock_widget", "Sa"),
    QT_TRANSLATE_NOOP("aevents_clock_widget", "Su"),
};

// Two digits of a BCD byte, or dashes for "any".
QString twoDigits(u8 b, const QString& any, const QString& suffix)
{
    // Tested before decoding, as 0xFF is not a BCD number.
    if (b == 0xFF)
        return any + suffix;
    const int v = zr733_controller_class::fromBcd(b);
    return (v < 10 ? QStringLiteral("0%1") : QStringLiteral("%1")).arg(v) + suffix;
}

// The cast to i8 keeps the sign: byte 0xF6 is -10, a delay of -50 minutes. The row must be 0
// (sunrise) or 1 (sunset).
i8 storedSunDelay(int row) { return i8(zr733_controller->confData[img::sunDelays + u32(row)]); }
} // namespace

aevents_clock_widget::aevents_clock_widget(QWidget* parent)
    : aevents_page_frame(parent)
{
    const QFont shell(QStringLiteral("MS Shell Dlg"), 10, QFont::Normal, false);

    // The page's own widgets first: the frame's closing refresh shows them.
    // The label holds either sun event's text; a longer translation widens
    // it and moves the box along, into the room the pattern editor has for
    // timers.
    sunDelayLabel = new QLabel(tr("Sunrise Event Delay"), this);
    sunDelayLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sunDelayLabel->setGeometry(240, 30, 150, 22);
    sunDelayLabel->hide();
    for (const QString& text : { tr("Sunrise Event Delay"), tr("Sunset Event Delay") }) {
        sunDelayLabel->setText(text);
        widenToText(sunDelayLabel);
    }
    sunDelayBox = new QSpinBox(this);
    sunDelayBox->setRange(-240, 240);
    sunDelayBox->setSingleStep(5);
    sunDelayBox->setSuffix(tr(" min."));
    // A delay is taken when the number is finished (Enter, leaving the box)
    // or stepped: "-50" typed would otherwise pass through -5, which may be
    // refused, and never arrive.
    sunDelayBox->setKeyboardTracking(false);
    // QRect::right() is the last pixel inside, so 11 leaves a gap of 10: a label at 240 and 150
    // wide ends at 389, and the box starts at 400. The label's width must be settled before this.
    sunDelayBox->setGeometry(sunDelayLabel->geometry().right() + 11, 30, 100, 22);
    sunDelayBox->hide();
    clearButton = new QPushButton(tr("Clear"), this);
    clearButton->setFont(shell);
    clearButton->setGeometry(780, 30, 60, 30);
    patternEditor = new aevents_clock_set_widget(this);
    patternEditor->setGeometry(240, 5, 532, 81);
    // Holding the first event from the start, as a reselection of the first
    // row leaves it: a page made before a reload and one made after it show
    // the same.
    patternEditor->setEvent(evTimer);
    // Connected after the setEvent() above, so that call cannot reach updateStr() before build()
    // has run.
    connect(patternEditor, &aevents_clock_set_widget::changed, this, &aevents_clock_widget::updateStr);

    build({ evTimer, img::timerCount, tr("Timer", "column name"), pane_kind::clock, 480, 90, tr("Sunrise"),
        tr("Timer Settings", "column name"), 80, 120 });

    // The page's own arrangement. The settings column widens where even the
    // list's narrow font does not hold the longest pattern whole.
    const int longest = eventList->fontMetrics().horizontalAdvance(QStringLiteral("00:00 We 00.00.2000")) + 12;
    eventList->setColumnWidth(1, qMax(120, longest));
    eventList->setGeometry(10, 10, 222, 590);
    actionPane->setGeometry(240, 95, 600, 480);
    targetDescLine->setGeometry(240, 95 + 475 + 5, 600, 22);
    descLabel->setGeometry(10, 607, 222, 22);
    descEdit->setGeometry(240, 607, 600, 22);
    titleLabel->setGeometry(750, 95, 90, 40);
    titleLabel->setAlignment(Qt::AlignCenter);

    connect(clearButton, &QPushButton::clicked, patternEditor, &aevents_clock_set_widget::clearAll);
    // The header's using-declaration adds the frame's descChange to this class's own, so the form
    // with two indexes has to be picked explicitly.
    connect(actionPane->table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        qOverload<const QModelIndex&, const QModelIndex&>(&aevents_clock_widget::descChange));
    // Puts the box back on a whole step once typing ends: 7 typed is stored as 7 / 5 = 1 and shown
    // again as 5.
    connect(sunDelayBox, &QSpinBox::editingFinished, this, &aevents_clock_widget::showStoredSunDelay);
}

aevents_clock_widget::~aevents_clock_widget() { silenceForTeardown(this); }

void aevents_clock_widget::connectSelection()
{
    connect(
        eventList->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &aevents_clock_widget::timerChange);
}

// Rows count from 0, and the sun events take the numbers 1 and 2, so the first timer, row 2, is
// "Timer 3".
QString aevents_clock_widget::rowText(int row) const
{
    if (row < sunRows)
        return row == 0 ? tr("Sunrise") : tr("Sunset");
    return tr("Timer %1", "timer with number").arg(row + 1);
}

QString aevents_clock_widget::titleText(int row) const
{
    if (row < sunRows)
        return rowText(row);
    return tr("Timer\nno. %1").arg(row + 1);
}

// The event is not checked here and must lie between evTimer and evTimer + img::timerCount - 1.
// Hour 0x07, minute 0xFF, day of week 3, day 0xFF, month 0x12 and year 0xFF give "07:-- We
// --.12.----".
QString aevents_clock_widget::timerPatternText(int event)
{
    const timer_rec& t = zr733_controller->timers[size_t(event - evTimer)];
    // Any value outside 1 to 7, 0 and 0xFF included, shows as dashes and so cannot index past the
    // seven names.
    const QString dayOfWeek = t.dayOfWeek >= 1 && t.dayOfWeek <= 7
        ? QCoreApplication::translate("aevents_clock_widget", dayNames[t.dayOfWeek - 1])
        : QStringLiteral("--");
    const QString year = t.year == 0xFF ? QStringLiteral("----")
                                        : QStringLiteral("%1").arg(zr733_controller_class::fromBcd(t.year) + 2000);
    return twoDigits(t.hour, QStringLiteral("--"), QString()) + QLatin1Char(':')
        + twoDigits(t.minute, QStringLiteral("--"), QString()) + QLatin1Char(' ') + dayOfWeek + QLatin1Char(' ')
        + twoDigits(t.day, QStringLiteral("--"), QStringLiteral("."))
        + twoDigits(t.month, QStringLiteral("--"), QStringLiteral(".")) + year;
}

// Takes stored steps, not minutes; 12 steps make an hour. The sign is written apart from the hours
// because a delay under one hour has 0 of them: -10 gives "-0 h 50 min.", 27 gives "+2 h 15 min.".
QString aevents_clock_widget::sunDelayText(int delay)
{
    const QString sign = delay < 0 ? QStringLiteral("-") : delay > 0 ? QStringLiteral("+") : QStringLiteral(" ");
    const int magnitude = qAbs(delay);
    return tr("      %1%2 h %3 min.").arg(sign).arg(magnitude / 12).arg(magnitude % 12 * 5);
}

bool aevents_clock_widget::sunEventsOn() const
{
    return get16(zr733_controller->confData, img::sunDelays) != sunDisabled;
}

void aevents_clock_widget::fillList()
{
    const bool sunOn = sunEventsOn();
    for (int r = 0; r < img::timerCount; ++r) {
        writeRow(r, rowText(r));
        QTableWidgetItem* settings = eventList->item(r, 1);
        if (r < sunRows) {
            settings->setText(sunOn ? sunDelayText(storedSunDelay(r)) : tr("disabled"));
            continue;
        }
        settings->setText(timerPatternText(evTimer + r));
        // The colour tells whether the timer has actions; sun rows have left the loop before this
        // and keep theirs.
        const QBrush brush = zr733_controller->actionTable.count(evTimer + r) > 0 ? inUseBrush() : plainBrush();
        eventList->item(r, 0)->setBackground(brush);
        settings->setBackground(brush);
    }
}

// With no current row the fields fall back to row 0, the sunrise. While the rows wait for the page
// to be shown, the list is left alone but the fields are loaded all the same.
void aevents_clock_widget::refreshPage()
{
    if (!rowsWaitForShow())
        fillList();
    const int row = qMax(0, eventList->currentRow());
    if (row < sunRows) {
        patternEditor->hide();
        clearButton->hide();
        if (!sunEventsOn()) {
            sunDelayBox->hide();
            sunDelayLabel->hide();
        } else {
            // Set before it is listened to: showing a delay never stores one.
            disconnect(sunDelayBox, &QSpinBox::valueChanged, nullptr, nullptr);
            sunDelayBox->setValue(storedSunDelay(row) * 5);
            sunDelayLabel->setText(row == 0 ? tr("Sunrise Event Delay") : tr("Sunset Event Delay"));
            sunDelayBox->show();
            sunDelayLabel->show();
            // The disconnect above dropped every slot from this signal, so exactly one call of
            // sunService() follows a change, however often the page is refreshed.
            connect(sunDelayBox, &QSpinBox::valueChanged, this, &aevents_clock_widget::sunService);
        }
    } else {
        sunDelayBox->hide();
        sunDelayLabel->hide();
        patternEditor->loadPattern();
        clearButton->show();
    }
    actionPane->refresh();
    titleLabel->setText(titleText(row));
    descEdit->setText(eventDescription(currentEvent - firstEvent));
}

void aevents_clock_widget::timerChange(const QModelIndex& index_current, const QModelIndex&)
{
    currentEvent = evTimer + qMax(0, index_current.row());
    // Both editors must hold the new event before refreshPage() makes them load, or they would
    // show the previous one.
    patternEditor->setEvent(currentEvent);
    actionPane->setEvent(currentEvent);
    // Dropping the current row can itself run descChange(), so the description line is cleared
    // after it.
    actionPane->table->setCurrentCell(-1, 0);
    targetDescLine->clear();
    refreshPage();
}

void aevents_clock_widget::descChange(const QModelIndex& cur, const QModelIndex& prev)
{
    actionPane->table->rowChgd(cur, prev);
}

// One cell is enough: a pattern edit changes neither the row's name nor the number of its actions,
// which sets the colour.
void aevents_clock_widget::updateStr()
{
    const int row = currentEvent - evTimer;
    if (row >= 0 && row < eventList->rowCount())
        eventList->item(row, 1)->setText(timerPatternText(currentEvent));
}

void aevents_clock_widget::sunService(int minutes)
{
    if (minutes < -240 || minutes > 240)
        return;
    const int row = eventList->currentRow() == 0 ? 0 : 1;
    // The division cuts toward zero, so 7 and 9 both store 1, and -9 stores -1. At the limits 240
    // / 5 = 48 fits an i8.
    const i8 delay = i8(minutes / 5);
    // Both delays at -5 minutes would read as the controller's "sun events
    // off" marker: the delay is refused rather than switching them off.
    if (delay == -1 && storedSunDelay(1 - row) == -1) {
        prompt().warning(runHooks().dialogParent(), tr("Warning!"),
            tr("Sunrise and sunset cannot both be delayed by -5 min.: the controller would take it for sun events "
               "switched off."));
        // Nothing has been written yet, so the box goes back to the old delay.
        showStoredSunDelay();
        return;
    }
    zr733_controller->confData[img::sunDelays + u32(row)] = u8(delay);
    fillList();
}

void aevents_clock_widget::showStoredSunDelay()
{
    const int row = eventList->currentRow();
    if (row < 0 || row >= sunRows || !sunEventsOn())
        return;
    // Without the blocker, setting the box would run sunService() and store the value just read.
    const QSignalBlocker quiet(sunDelayBox);
    sunDelayBox->setValue(storedSunDelay(row) * 5);
}
