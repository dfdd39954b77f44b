/*
 * Fills the shared page frame with the delays, their times and their colours. Each refresh reads
 * times, sequence ownership and started flags from the controller again. Closing the time editor
 * or a forced refresh from the pane runs the frame's whole page refresh, which calls back into
 * refreshRows here.
 */
#include "aevents_dlyd_widget.h"

#include "action_vocabulary.h"
#include "aevents_conf_widget.h"
#include "aevents_dlyd_delegate.h"
#include "event_row_colours.h"
#include "model/delay_owner.h"
#include "model/zr733_controller_class.h"

#include <QLabel>
#include <QTableWidget>

aevents_dlyd_widget::aevents_dlyd_widget(QWidget* parent)
    : aevents_page_frame(parent)
    , delegate(nullptr)
{
    // The time column takes the list's spare width, so that the longest
    // time ("23h 59m 59.9s") shows whole.
    build({ evDelay, img::delayCount, tr("Delay No."), pane_kind::delayed, 520, 250, tr("Delay 1"), tr("Delay Time"),
        80, 100 });
    // Must follow build, which creates this label with its general text and the list with editing
    // switched off; both are overridden here.
    descLabel->setText(tr("Delay description:"));
    // The view's own triggers: the delegate decides which cells open an editor.
    eventList->setEditTriggers(
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    delegate = new aevents_dlyd_delegate(eventList);
    eventList->setItemDelegate(delegate);
    connect(delegate, &QAbstractItemDelegate::closeEditor, this, qOverload<QWidget*>(&aevents_dlyd_widget::refresh));
    connect(actionPane, &aevents_conf_widget::forceRefresh, this, qOverload<>(&aevents_dlyd_widget::refresh));
}

QString aevents_dlyd_widget::delayTimeText(u32 t)
{
    // Zero and an all-ones word both fall outside the range. The upper limit is 24 hours in tenths
    // and shows as "24h 0m 0.0s".
    if (t < 1 || t > 864000)
        return tr("not set");
    // 37234 tenths: 1h leaves 1234, 2m leaves 34, shown as 3.4s.
    return QStringLiteral("%1h ").arg(t / 36000) + QStringLiteral("%1m ").arg(t % 36000 / 600)
        + QStringLiteral("%1.%2s").arg(t % 600 / 10).arg(t % 10);
}

void aevents_dlyd_widget::refresh() { refreshPage(); }

void aevents_dlyd_widget::refresh(QWidget*) { refreshPage(); }

void aevents_dlyd_widget::delayChange(const QModelIndex& current, const QModelIndex& previous)
{
    inputChange(current, previous);
}

QString aevents_dlyd_widget::rowText(int row) const { return tr("Delay %1").arg(row + 1); }

QString aevents_dlyd_widget::titleText(int row) const { return tr("Delay %1").arg(row + 1); }

void aevents_dlyd_widget::refreshRows()
{
    if (eventList->columnCount() < 2)
        return;
    const auto started = startedDelayMask(zr733_controller->startedDelays);
    const u8* image = zr733_controller->confData;
    const QBrush base = plainBrush();
    for (int d = 0; d < img::delayCount && d < eventList->rowCount(); ++d) {
        const bool owned = delayLocked(image, d);
        QTableWidgetItem* number = eventList->item(d, 0);
        number->setText(rowText(d));
        number->setBackground(started[size_t(d)] ? inUseBrush() : base);
        QTableWidgetItem* time = eventList->item(d, 1);
        time->setText(delayTimeText(delayTime(image, d)));
        // Ownership wins over the started colour here, because the time cannot be edited; the
        // number cell still shows that the delay is started.
        time->setBackground(owned ? unusableBrush() : started[size_t(d)] ? inUseBrush() : base);
    }
}
