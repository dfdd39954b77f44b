/*
 * Keeps the whole text under Qt::UserRole and answers display requests with a shortened copy, made
 * on the first request and reused until setFullText runs again.
 */
#include "event_row_item.h"

#include <QTableWidget>

void event_row_item::setFullText(const QString& text, int w)
{
    // The fields are set before the text is stored, because storing notifies the views, which may
    // ask for the text again.
    width = w;
    cut = true;
    stale = true;
    // Stores the text and tells the views.
    QTableWidgetItem::setData(Qt::UserRole, text);
}

QVariant event_row_item::data(int role) const
{
    // The list is narrower than most rows: the whole text on hovering.
    if (role == Qt::ToolTipRole && !QTableWidgetItem::data(role).isValid())
        return cut ? fullText() : QTableWidgetItem::data(Qt::DisplayRole);
    if (!cut || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QTableWidgetItem::data(role);
    if (stale) {
        const QString full = fullText();
        const QTableWidget* list = tableWidget();
        shown = list ? list->fontMetrics().elidedText(full, Qt::ElideRight, width) : full;
        stale = false;
    }
    return shown;
}

void event_row_item::setData(int role, const QVariant& value)
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        cut = false;
    QTableWidgetItem::setData(role, value);
}
