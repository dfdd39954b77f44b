#pragma once
// A row of an event list: it holds the row's full text (also under
// Qt::UserRole) and shows it cut at the right to a width in the list's
// font, worked out when a view or a caller first asks for it, so that
// filling a list of a thousand rows cuts only the rows painted. A text set
// on it directly stands instead. GUI thread only.

#include <QTableWidgetItem>

class event_row_item : public QTableWidgetItem
{
public:
    event_row_item() = default;

    void setFullText(const QString& text, int width);
    QString fullText() const { return QTableWidgetItem::data(Qt::UserRole).toString(); }

    QTableWidgetItem* clone() const override { return new event_row_item(*this); }
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

private:
    int width = 0;
    bool cut = false; // shows the full text cut to `width`
    mutable bool stale = false;
    mutable QString shown;
};
