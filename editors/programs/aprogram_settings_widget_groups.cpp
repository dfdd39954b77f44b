// The program editor page: "Groupped Steps", ticking steps by range and
// stride and giving every ticked step one scene, fade-up time or duration.

#include "aprogram_settings_widget.h"

#include "widgets/guarded_spin_box.h"
#include "widgets/my_time_edit.h"
#include "aprogram_conf_widget.h"
#include "model/zr733_controller_class.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>

void aprogram_settings_widget::selectSome()
{
    if (shownStepCount == 0)
        return;
    // Invert wins over the other two; with neither invert nor select chosen, the steps are
    // unticked.
    enum { tick, untick, flip } mode = invertRadio->isChecked() ? flip : selectRadio->isChecked() ? tick : untick;
    int first = 0;
    int end = shownStepCount;
    if (inRangeBox->isChecked()) {
        // The boxes give 1-based steps with both ends included, the loop a 0-based half-open
        // range. Steps 2 to 5 become first 1 and end 5; with a stride of 2 the loop visits 1 and
        // 3, which are steps 2 and 4.
        first = rangeFromBox->value() - 1;
        end = rangeToBox->value();
    }
    // The stride counts from the first step of the range, not from step 1.
    const int stride = everyBox->isChecked() ? everyStepBox->value() : 1;
    // Must come before stepBoxes is measured, because the end of the range is cut to the number of
    // boxes.
    stepBoxesPart.make();
    end = qMin(end, int(stepBoxes.size()));
    for (int i = qMax(0, first); i < end; i += stride) {
        QCheckBox* box = stepBoxes[size_t(i)];
        if (mode == flip)
            box->setCheckState(box->checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked);
        else
            box->setCheckState(mode == tick ? Qt::Checked : Qt::Unchecked);
    }
}

// Pushes the end of the range along so that it never lies before the start: a start of 8 with an
// end of 5 moves the end to 8.
void aprogram_settings_widget::validStart(int v)
{
    if (rangeToBox->value() < v)
        rangeToBox->setValue(v);
}

// The counterpart of validStart: an end set below the start pulls the start down to it. Equal
// values change nothing, so the two cannot chase each other.
void aprogram_settings_widget::validEnd(int v)
{
    if (v < rangeFromBox->value())
        rangeFromBox->setValue(v);
}

// Ticks beyond the shown steps (left from a longer program) are not applied.
void aprogram_settings_widget::setStepScene()
{
    // The box counts scenes from 1, the program list from 0.
    const u16 scene = u16(groupSceneBox->value() - 1);
    for (int i = 0; i < shownStepCount; ++i)
        if (stepBox(i)->checkState() == Qt::Checked)
            zr733_controller->programList.setScene(currentProgram, i, scene);
    stepTable->refresh();
}

void aprogram_settings_widget::setRiseTime()
{
    const QTime t = groupRiseEdit->time();
    for (int i = 0; i < shownStepCount; ++i)
        if (stepBox(i)->checkState() == Qt::Checked)
            zr733_controller->programList.setRiseTime(currentProgram, i, t);
    stepTable->refresh();
}

void aprogram_settings_widget::setLastTime()
{
    // Infinite takes precedence: when it is set, the time in the edit is ignored.
    const bool infinite = groupInfiniteBox->checkState() != Qt::Unchecked;
    const QTime t = groupLastEdit->time();
    program_list& programs = zr733_controller->programList;
    for (int i = 0; i < shownStepCount; ++i) {
        if (stepBox(i)->checkState() != Qt::Checked)
            continue;
        if (infinite)
            programs.setInfinite(currentProgram, i);
        else
            programs.setLastTime(currentProgram, i, t);
    }
    stepTable->refresh();
}
