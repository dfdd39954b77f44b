#include "lazy_rows.h"

#include "lazy_row_item.h"

#include <QTableWidget>

lazy_rows::lazy_rows(QTableWidget* listArg, TextOf textOfArg, BrushOf brushOfArg)
    : QObject(listArg)
    , list(listArg)
    , textOf(std::move(textOfArg))
    , brushOf(std::move(brushOfArg))
    , metrics(listArg->font())
{
    list->setItemPrototype(new lazy_row_item(this));
    // Rows that come or go are looked at again by the next makeRows.
    const auto changed = [this] { made = false; };
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, changed);
    connect(list->model(), &QAbstractItemModel::rowsRemoved, this, changed);
    connect(list->model(), &QAbstractItemModel::modelReset, this, changed);
}

void lazy_rows::showTexts(bool elided, const QString& emptyText)
{
    makeRows();
    ++textStamps;
    elide = elided;
    placeholder = emptyText;
    metrics = list->fontMetrics();
    width = list->columnWidth(0);
    lastText.clear();
    lastElided.clear();
    announce(list, 0, list->rowCount() - 1, Qt::DisplayRole);
}

void lazy_rows::showBackgrounds()
{
    makeRows();
    ++brushStamps;
    announce(list, 0, list->rowCount() - 1, Qt::BackgroundRole);
}

QString lazy_rows::text(int row) const
{
    QString whole = textOf(row);
    if (whole.isEmpty())
        whole = placeholder;
    if (!elide)
        return whole;
    if (whole != lastText || lastElided.isNull()) {
        lastText = whole;
        lastElided = metrics.elidedText(whole, Qt::ElideRight, width);
    }
    return lastElided;
}

void lazy_rows::makeRows()
{
    if (made)
        return;
    for (int r = 0, count = list->rowCount(); r < count; ++r)
        if (!dynamic_cast<lazy_row_item*>(list->item(r, 0)))
            list->setItem(r, 0, new lazy_row_item(this));
    made = true;
}

void lazy_rows::announce(QTableWidget* list, int first, int last, int role)
{
    if (first < 0 || last < first)
        return;
    QAbstractItemModel* model = list->model();
    // A text is what both the display and the edit role give.
    const QList<int> roles = role == Qt::BackgroundRole ? QList<int> { role } : QList<int> { role, Qt::EditRole };
    emit model->dataChanged(model->index(first, 0), model->index(last, 0), roles);
}
