#pragma once
// The sequences-of-delays page.
// Placeholder until the real sequences editor arrives: it keeps its final name,
// constructor and the members the main window uses, and shows nothing yet.
// GUI thread only.

#include <QWidget>

class aseq_settings_widget : public QWidget
{
    Q_OBJECT
public:
    explicit aseq_settings_widget(QWidget* parent);

public slots:
    // Reloads the page from the configuration.
    void refresh();
    // Makes the sequence of `row` current (the other arguments are the table's).
    void seqNumberChange(int row, int column, int previousRow, int previousColumn);
};
