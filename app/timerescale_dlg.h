#pragma once
// Makes the whole show up to 100 times faster or slower in one step: the
// slider picks a factor on a logarithmic scale (1x in the middle, 10x at a
// quarter, 100x at the ends) and OK rescales every time of the configuration.
// GUI thread only.

#include "ui_timerescale.h"

#include <QDialog>

class timeRescaleDlg : public QDialog, public Ui_dgTimeRescale
{
    Q_OBJECT
public:
    explicit timeRescaleDlg(QWidget* parent);

    // The factor for a slider value: 100^(|v|/50) in single precision.
    static float rate(int v);
    // What the times are multiplied by: the rate to slow down (v > 0), its
    // inverse to speed up (v < 0), 1 for no change.
    static float factor(int v);

public slots:
    // Shows the rate the slider chose.
    void change(int v);
    // OK: applies it (after the form's accept()).
    void doRescale();
};
