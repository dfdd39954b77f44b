/*
 * Caches a row's text and brush, each with the stamp it was worked out under. data() asks rows
 * again only when that stamp differs; setData() stores a value under the current stamp and tells
 * the views.
 */
#include "lazy_row_item.h"

#include "lazy_rows.h"

#include <QTableWidget>

lazy_row_item::lazy_row_item(const lazy_rows* rowsArg)
    : rows(rowsArg)
{
}

// The copy shares rows but starts with nothing cached.
QTableWidgetItem* lazy_row_item::clone() const { return new lazy_row_item(rows); }

QVariant lazy_row_item::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Both stamps start at 0, so until the first showTexts the text stays null and rows is not
        // asked.
        if (textStamp != rows->textStamp()) {
            textStamp = rows->textStamp();
            text = row() >= 0 ? rows->text(row()) : QString();
        }
        return text;
    case Qt::BackgroundRole:
        if (brushStamp != rows->brushStamp()) {
            brushStamp = rows->brushStamp();
            brush = row() >= 0 ? rows->background(row()) : QBrush();
        }
        // A row never given a background shows the view's own, as an item
        // without one does.
        return brushStamp == 0 && !brushSet ? QVariant() : QVariant(brush);
    case Qt::ToolTipRole: {
        const QVariant own = QTableWidgetItem::data(role);
        // A tooltip set on the item itself wins; row() is -1 outside a table.
        if (own.isValid() || row() < 0)
            return own;
        return rows->wholeText(row());
    }
    default:
        return QTableWidgetItem::data(role);
    }
}

void lazy_row_item::setData(int role, const QVariant& value)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        text = value.toString();
        textStamp = rows->textStamp();
        announce(Qt::DisplayRole);
        break;
    case Qt::BackgroundRole:
        brush = value.value<QBrush>();
        brushStamp = rows->brushStamp();
        // Before the first showBackgrounds the stamp is 0, and without this flag data() would
        // withhold the brush.
        brushSet = true;
        announce(Qt::BackgroundRole);
        break;
    default:
        QTableWidgetItem::setData(role, value);
        break;
    }
}

void lazy_row_item::announce(int role) const
{
    if (QTableWidget* list = tableWidget())
        lazy_rows::announce(list, row(), row(), role);
}
