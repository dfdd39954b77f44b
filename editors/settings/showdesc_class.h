#pragma once
// The descriptions browser's table: one category's items with their label
// and description; its delegate edits the description array in place.
// GUI thread only.

#include <QTableWidget>

class QString;
class showDesc_delegate;

class showDesc_class : public QTableWidget
{
    Q_OBJECT
public:
    showDesc_class(int rows, int columns, QWidget* parent);

    showDesc_delegate* delegate = nullptr;
    int category = 0;
    // The description of row 0 of the category; row r edits the string r
    // places further on, for `descCount` rows.
    QString* descArray = nullptr;
    int descCount = 0;

    // The description of a row, or null when the row has none.
    QString* descAt(int row) const;
};
