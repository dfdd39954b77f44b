/*
 * Sets up a two-column, non-selectable table and finds the string behind a row for its delegate.
 */
#include "showdesc_class.h"

#include "showdesc_delegate.h"

#include <QHeaderView>

showDesc_class::showDesc_class(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Item")));
    setHorizontalHeaderItem(1, new QTableWidgetItem(tr("Description")));
    delegate = new showDesc_delegate(this);
    setItemDelegate(delegate);
    setSelectionMode(QAbstractItemView::NoSelection);
}

QString* showDesc_class::descAt(int row) const
{
    // Row descCount is already past the end: with 3 descriptions, rows 0 to 2 qualify.
    if (!descArray || row < 0 || row >= descCount)
        return nullptr;
    return descArray + row;
}
