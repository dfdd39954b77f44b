/*
 * Gives the frame the On and Off rows of each input, with the input's own description standing in
 * where an event has none. The input's type in the configuration image decides whether its rows
 * are usable, and each page refresh applies that to the pane as well.
 */
#include "aevents_inputs_widget.h"

#include "action_vocabulary.h"
#include "aevents_conf_widget.h"
#include "model/zr733_controller_class.h"

aevents_inputs_widget::aevents_inputs_widget(QWidget* parent)
    : aevents_page_frame(parent)
{
    build({ evInput, 2 * img::inputCount, tr("Input"), pane_kind::inputs, 530, 250, tr("Input 1 (On)") });
    connect(zr733_controller, &zr733_controller_class::readFileFinished, this, &aevents_inputs_widget::afterReload);
    connect(zr733_controller, &zr733_controller_class::readZr733Finished, this, &aevents_inputs_widget::afterReload);
}

void aevents_inputs_widget::refreshPage()
{
    aevents_page_frame::refreshPage();
    // A clear may have given the selected input a type (or taken it)
    // without another row being chosen.
    actionPane->setEnabled(!rowUnusable(currentEvent - firstEvent));
}

QString aevents_inputs_widget::rowText(int row) const
{
    const int input = row / 2;
    const QString prefix = (row % 2 ? tr("Input %1 (Off) - ") : tr("Input %1 (On) - ")).arg(input + 1);
    QString d = eventDescription(row);
    if (d.isEmpty())
        d = zr733_controller->inputDesc[size_t(input)];
    return prefix + (d.isEmpty() ? tr("no description") : d);
}

QString aevents_inputs_widget::titleText(int row) const
{
    return (row % 2 ? tr("Input %1 (Off)") : tr("Input %1 (On)")).arg(row / 2 + 1);
}

bool aevents_inputs_widget::rowUnusable(int row) const
{
    // Both rows of an input share one four-byte type: rows 4 and 5 read offset 8. Read signed, so
    // all bits set compares equal to -1.
    return geti32(zr733_controller->confData, img::inputTypes + 4u * u32(row / 2)) == -1;
}

QString aevents_inputs_widget::descFallback(int row) const
{
    const QString input = zr733_controller->inputDesc[size_t(row / 2)];
    // Returned empty, so that the edit doesn't show a bare ": On" or ": Off".
    if (input.isEmpty())
        return input;
    return input + (row % 2 ? tr(": Off") : tr(": On"));
}
