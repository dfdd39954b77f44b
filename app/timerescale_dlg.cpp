/*
 * Turns a slider position into a multiplier for the configuration's times. Moving the slider only
 * rewrites the label; the times change when the button box is accepted, from the slider's value at
 * that moment.
 */
#include "timerescale_dlg.h"

#include "seams/prompt.h"
#include "model/zr733_controller_class.h"

#include <cmath>

timeRescaleDlg::timeRescaleDlg(QWidget* parent)
    : QDialog(parent)
{
    setupUi(this);
    connect(hsScale, &QSlider::valueChanged, this, &timeRescaleDlg::change);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &timeRescaleDlg::doRescale);
}

// log10(100) is 2, so 25 and -25 both give 10^(2 * 25 / 50) = 10.
float timeRescaleDlg::rate(int v) { return std::pow(10.0f, std::log10(100.0f) * float(std::abs(v)) / 50.0f); }

float timeRescaleDlg::factor(int v)
{
    const float c = rate(v);
    return v < 0 ? 1.0f / c : c;
}

void timeRescaleDlg::change(int v)
{
    if (v > 0)
        lbRate->setText(tr("%1x slower").arg(rate(v), 4, 'f', 2));
    else if (v < 0)
        lbRate->setText(tr("%1x faster").arg(rate(v), 4, 'f', 2));
    else
        lbRate->setText(tr("No change"));
}

void timeRescaleDlg::doRescale()
{
    const int v = hsScale->value();
    // Zero would mean a factor of 1, so the controller is not called at all.
    if (v == 0 || !zr733_controller)
        return;
    if (!zr733_controller->rescaleTimes(factor(v)))
        prompt().warning(this, tr("Time scaling"), tr("Some limits were reached!"));
}
