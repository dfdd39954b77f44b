#pragma once
// The clock events page (events 2048 to 3071): Sunrise, Sunset and the
// timers 3 to 1024 with their actions; a timer's date-and-time pattern is
// edited beside its actions, a sun event's delay likewise. Loading a row
// never writes into the configuration. GUI thread only.

#include "aevents_page_frame.h"

class QPushButton;
class QSpinBox;
class aevents_clock_set_widget;

class aevents_clock_widget : public aevents_page_frame
{
    Q_OBJECT
public:
    explicit aevents_clock_widget(QWidget* parent);
    ~aevents_clock_widget() override;

    // Rebuilds the list and shows the current event: the pattern editor for
    // a timer, the delay box for a sun event while sun events are on.
    void refreshPage() override;

    // The texts of the list's second column.
    static QString timerPatternText(int event);
    static QString sunDelayText(int delay);

    aevents_clock_set_widget* patternEditor = nullptr;
    QPushButton* clearButton = nullptr;
    QSpinBox* sunDelayBox = nullptr;
    QLabel* sunDelayLabel = nullptr;

    using aevents_page_frame::descChange;

public slots:
    void timerChange(const QModelIndex& index_current, const QModelIndex& index_previous);
    // The action table's current row: its target described.
    void descChange(const QModelIndex& cur, const QModelIndex& prev);
    // The current timer's pattern text after an edit.
    void updateStr();
    // Stores the current sun event's delay (minutes, in steps of 5).
    void sunService(int minutes);

protected:
    void connectSelection() override;
    void select(const QModelIndex& current, const QModelIndex& previous) override { timerChange(current, previous); }
    QString rowText(int row) const override;
    QString titleText(int row) const override;

private:
    void fillList();
    bool sunEventsOn() const;
    // The box shows the stored delay (its typing done, or a delay refused).
    void showStoredSunDelay();
};
