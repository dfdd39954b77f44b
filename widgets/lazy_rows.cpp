#include "lazy_rows.h"

#include "lazy_row_item.h"

#include <QSignalBlocker>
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
    keepShown();
    ++textStamps;
    elide = elided;
    placeholder = emptyText;
    metrics = list->fontMetrics();
    width = list->columnWidth(0);
    lastText.clear();
    lastElided.clear();
}

void lazy_rows::showBackgrounds()
{
    makeRows();
    keepShown();
    ++brushStamps;
}

std::pair<int, int> lazy_rows::rowsInView() const
{
    // A list not on screen paints every row when it is shown.
    if (!list->isVisible() || list->rowCount() == 0)
        return { 0, -1 };
    const int first = list->rowAt(0);
    if (first < 0)
        return { 0, -1 };
    const int last = list->rowAt(list->viewport()->height() - 1);
    return { first, last < 0 ? list->rowCount() - 1 : last };
}

void lazy_rows::keepShown()
{
    if (checkPosted)
        return;
    // What the rows in view show now, before the first of the changes that
    // come until the event loop runs again (a reload relabels and then
    // refreshes a list), to be compared once they have all been made.
    checkPosted = true;
    const auto [first, last] = rowsInView();
    shownFirst = first;
    shownTexts.clear();
    shownBrushes.clear();
    for (int r = first; r <= last; ++r) {
        shownTexts.append(list->item(r, 0)->data(Qt::DisplayRole));
        shownBrushes.append(list->item(r, 0)->data(Qt::BackgroundRole));
    }
    QMetaObject::invokeMethod(this, &lazy_rows::announceChanged, Qt::QueuedConnection);
}

void lazy_rows::announceChanged()
{
    checkPosted = false;
    // Only the rows in view can show a change at once: the others work
    // theirs out when they come into view. Of those, the rows that show
    // something else than before the changes are painted again, and no
    // other; a row that came into view since is painted in any case.
    // Plain names, not a structured binding: C++17 lets no lambda capture one.
    const std::pair<int, int> inView = rowsInView();
    const int first = inView.first;
    const int last = inView.second;
    const auto changedRuns = [&](const QList<QVariant>& before, int role) {
        int from = -1;
        for (int r = first; r <= last + 1; ++r) {
            const int k = r - shownFirst;
            const bool changed
                = r <= last && (k < 0 || k >= before.size() || list->item(r, 0)->data(role) != before[k]);
            if (changed && from < 0) {
                from = r;
            } else if (!changed && from >= 0) {
                announce(list, from, r - 1, role);
                from = -1;
            }
        }
    };
    changedRuns(shownTexts, Qt::DisplayRole);
    changedRuns(shownBrushes, Qt::BackgroundRole);
    shownTexts.clear();
    shownBrushes.clear();
}

QString lazy_rows::wholeText(int row) const
{
    const QString whole = textOf(row);
    return whole.isEmpty() ? placeholder : whole;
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
    // Each row set tells the list's views on its own; thousands of rows are
    // told of at once instead, as one run from the first row made to the last.
    QAbstractItemModel* model = list->model();
    int first = -1;
    int last = -1;
    {
        const QSignalBlocker quiet(model);
        for (int r = 0, count = list->rowCount(); r < count; ++r)
            if (!dynamic_cast<lazy_row_item*>(list->item(r, 0))) {
                list->setItem(r, 0, new lazy_row_item(this));
                if (first < 0)
                    first = r;
                last = r;
            }
    }
    made = true;
    if (first >= 0)
        emit model->dataChanged(model->index(first, 0), model->index(last, 0));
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
