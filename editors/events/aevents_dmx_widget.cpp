/*
 * Lists two rows per DMX input channel, even for On and odd for Off, and works out from the
 * configuration image which of them cannot fire. The frame asks for texts and blocked rows while
 * it refreshes; a finished read reselects the current row.
 */
#include "aevents_dmx_widget.h"

#include "action_vocabulary.h"
#include "model/zr733_controller_class.h"

#include <QItemSelectionModel>
#include <QTableWidget>

aevents_dmx_widget::aevents_dmx_widget(QWidget* parent)
    : aevents_page_frame(parent)
{
    build({ evDmxIn, 2 * img::channelCount, tr("DMX Channel", "table column"), pane_kind::dmxIn, 520, 250, QString() });
    connect(zr733_controller, &zr733_controller_class::readFileFinished, this, &aevents_dmx_widget::afterReload);
    connect(zr733_controller, &zr733_controller_class::readZr733Finished, this, &aevents_dmx_widget::afterReload);
}

void aevents_dmx_widget::connectSelection()
{
    connect(eventList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &aevents_dmx_widget::dmxEventChange);
}

void aevents_dmx_widget::dmxEventChange(const QModelIndex& current, const QModelIndex& previous)
{
    inputChange(current, previous);
}

bool aevents_dmx_widget::rowBlocked(int row) const
{
    const u8* d = zr733_controller->confData;
    const u32 channel = u32(row / 2);
    // Read unsigned: an unset 0xFFFF matches no channel.
    if (get16(d, img::asControlChannel) == channel)
        return true;
    // A clear mask bit means the channel sets phases. Row 71 is channel 35, so word 1, bit 3: if
    // clear, row 71 is blocked while row 70 stays usable.
    const bool setsPhases = !((get32(d, img::dmxInMask + 4u * (channel / 32)) >> (channel % 32)) & 1u);
    return row % 2 == 1 && setsPhases;
}

QString aevents_dmx_widget::rowText(int row) const
{
    const QString prefix = (row % 2 ? tr("Dmx Ch. %1 (Off) - ") : tr("Dmx Ch. %1 (On) - ")).arg(row / 2 + 1);
    const QString d = eventDescription(row);
    // Joined on after arg, so that a "%1" typed in a description stays as written.
    return prefix + (d.isEmpty() ? tr("no description") : d);
}

// The title names the event the pane edits.
QString aevents_dmx_widget::titleText(int) const
{
    return tr("Dmx Ch. %1 (%2)").arg(currentEvent / 2 + 1).arg(currentEvent % 2 ? tr("Off") : tr("On"));
}
