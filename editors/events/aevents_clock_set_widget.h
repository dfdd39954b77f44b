#pragma once
// The date-and-time pattern of one timer: hour, minute, day of week, day,
// month and year, each a value or "any". Every change is written at once
// into the timer's record (BCD bytes 2 to 7; the event field is left
// alone) and announced by changed(). GUI thread only.

#include "ui_timereventset.h"

#include <QWidget>

struct timer_rec;

class aevents_clock_set_widget : public QWidget, public Ui::timerEventSet
{
    Q_OBJECT
public:
    explicit aevents_clock_set_widget(QWidget* parent);

    // Edits the record of this clock event (2048..3071) and shows it.
    void setEvent(int event);
    // Shows the record in the form, storing nothing, and shows the editor.
    void loadPattern();

    int currentEvent = 2048;

signals:
    void changed();

public slots:
    void hourAnyChange(bool checked);
    void hourChange(int hour);
    void minAnyChange(bool checked);
    void minChange(int minute);
    void dOWAnyChange(bool checked);
    void dOWChange(int dayofweek);
    void dOMAnyChange(bool checked);
    void dOMChange(int dayofmonth);
    void mAnyChange(bool checked);
    void mChange(int month);
    void yAnyChange(bool checked);
    void yChange(int year);
    // Every field to "any", as if the user clicked each unchecked box.
    void clearAll(bool);

private:
    timer_rec* record() const;
    // The day box's maximum follows the month and year shown ("any" year:
    // a leap year; "any" month: 31 days).
    int daysInShownMonth() const;
    void limitDayOfMonth();
    // One field shown from its byte: "any" checks its box and greys its widget.
    void showField(QCheckBox* any, QWidget* value, bool isAny);
};
