#include "aevents_dmxout_widget.h"

#include "action_vocabulary.h"
#include "event_row_item.h"
#include "model/zr733_controller_class.h"

#include <QItemSelectionModel>
#include <QTableWidget>

aevents_dmxout_widget::aevents_dmxout_widget(QWidget* parent)
    : aevents_page_frame(parent)
{
    takeStoredRange();
    build({ evDmxOut, 1, tr("DMX Channel", "table column"), pane_kind::dmxOut, 520, 250, QString() });
}

void aevents_dmxout_widget::connectSelection()
{
    connect(eventList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &aevents_dmxout_widget::dmxEventChange);
}

void aevents_dmxout_widget::dmxEventChange(const QModelIndex& current, const QModelIndex& previous)
{
    inputChange(current, previous);
}

void aevents_dmxout_widget::setChannels(int from, int to)
{
    fromChannel = from;
    toChannel = to;
}

// The words are unsigned: an unset 0xFFFF means off, never channel 0.
void aevents_dmxout_widget::takeStoredRange()
{
    if (!zr733_controller)
        return;
    const u16 from = get16(zr733_controller->confData, img::evGenFrom);
    const u16 to = get16(zr733_controller->confData, img::evGenTo);
    if (from > 511)
        setChannels(img::channelCount + 1, img::channelCount);
    else
        setChannels(from + 1, qBound(1, to + 1, img::channelCount));
}

void aevents_dmxout_widget::refreshPage()
{
    // Shrinking the list below its current row moves the current row, and
    // the selection slot asks for a refresh while the list is being resized.
    if (resizing)
        return;
    // A range read from an image may reach past the last channel, or be
    // empty (generation off): the page lists channels 1..512 only.
    const int from = qBound(1, fromChannel, img::channelCount);
    const int to = qMin(toChannel, img::channelCount);
    const int rows = qMax(1, 2 * (to - from + 1));
    firstEvent = evDmxOut + 2 * (from - 1);

    resizing = true;
    const int had = eventList->rowCount();
    eventList->setRowCount(rows);
    for (int r = had; r < rows; ++r)
        eventList->setItem(r, 0, new event_row_item);
    resizing = false;

    // The pane, the title and the description follow the current row: once
    // the range moved, the row shown may stand for another event.
    const int row = qMax(0, eventList->currentRow());
    if (currentEvent != firstEvent + row)
        reselect();
    else
        aevents_page_frame::refreshPage();
}

QString aevents_dmxout_widget::rowText(int row) const
{
    const int event = firstEvent + row;
    const int channel = (event - evDmxOut) / 2 + 1;
    const QString prefix = (event % 2 ? tr("Dmx Ch. %1 (Off) - ") : tr("Dmx Ch. %1 (On) - ")).arg(channel);
    const QString d = eventDescription(row);
    return prefix + (d.isEmpty() ? tr("no description") : d);
}

// The title names the event the pane edits.
QString aevents_dmxout_widget::titleText(int) const
{
    return tr("Dmx Ch. %1 (%2)").arg((currentEvent - evDmxOut) / 2 + 1).arg(currentEvent % 2 ? tr("Off") : tr("On"));
}
