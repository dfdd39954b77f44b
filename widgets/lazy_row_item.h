#pragma once
// One row of a lazy_rows list: its text and background are worked out from
// the configuration when first asked for after the list showed anew. A text
// or background set on it directly stands until the list shows anew. GUI
// thread only.

#include <QBrush>
#include <QTableWidgetItem>

class lazy_rows;

class lazy_row_item : public QTableWidgetItem
{
public:
    explicit lazy_row_item(const lazy_rows* rows);

    QTableWidgetItem* clone() const override;
    QVariant data(int role) const override;
    void setData(int role, const QVariant& value) override;

private:
    void announce(int role) const;

    const lazy_rows* rows;
    mutable QString text;
    mutable QBrush brush;
    mutable unsigned textStamp = 0;
    mutable unsigned brushStamp = 0;
    bool brushSet = false; // given a background directly
};
