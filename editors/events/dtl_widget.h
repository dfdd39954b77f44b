#pragma once
// The in-cell editor of an action's daytime limits: a mode list (not set,
// daytime only, night-time only, set manually) that gives way, for a manual
// range, to a check box and two time boxes. Leaving it with the mouse while
// a manual range is shown asks the table to commit it. GUI thread only.

#include "model/image_layout.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class DTL_Box;

class DTL_widget : public QWidget
{
    Q_OBJECT
public:
    explicit DTL_widget(QWidget* parent);

    // Shows an action's dayStart and dayEnd: a start of 144 or less is a
    // manual range (an end past 144 read as 144), else the two bytes name
    // the mode as stored (0xFE/0xFE night-time, 0xFE/0xFF daytime, any
    // other pair not set).
    void loadLimits(u8 dayStart, u8 dayEnd);
    // The pair the editor stands for; a manual range with its check box
    // cleared has no start (0xFF).
    void limits(u8* dayStart, u8* dayEnd) const;

    QComboBox* cbMode;
    QCheckBox* cbManual;
    DTL_Box* teStart;
    DTL_Box* teEnd;

signals:
    void leaved(QWidget* editor);

public slots:
    // "Set manually" switches to the manual view.
    void chgMode(int index);
    // The check box cleared goes back to the mode list at "Not set".
    void ability(int state);
    void leaveEvent(QEvent* event) override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

// The text of the editor's value: the mode's name, or the manual range as
// "start - end " (the end of the day written 24:00).
QString daytimeLimitText(DTL_widget* editor);
