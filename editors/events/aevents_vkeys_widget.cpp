/*
 * Gives the shared page frame its event range, row texts and titles for internal events. Row 0 is
 * "Power On"; the others are numbered from 1, so row 4 reads "Int. ev. 5 - " followed by its
 * description.
 */
#include "aevents_vkeys_widget.h"

#include "action_vocabulary.h"

#include <QTableWidget>

aevents_vkeys_widget::aevents_vkeys_widget(QWidget* parent)
    : aevents_page_frame(parent)
{
    build({ evVirtual, 1024, tr("Internal Events"), pane_kind::internal, 520, 250, tr("Power On") });
}

QString aevents_vkeys_widget::rowText(int row) const
{
    const QString d = eventDescription(row);
    if (row == 0)
        return d.isEmpty() ? tr("Power On") : d;
    // The number goes in before the description, which is shown as written.
    if (d.isEmpty())
        return tr("Internal Event %1 - ").arg(row + 1) + tr("no description");
    return tr("Int. ev. %1 - ").arg(row + 1) + d;
}

QString aevents_vkeys_widget::titleText(int row) const
{
    return row == 0 ? tr("Power On") : tr("Internal Event %1").arg(row + 1);
}
