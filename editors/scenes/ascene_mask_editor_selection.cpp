// The "Groupped Channels" tools of the scene and mask editors: ticking
// channels in bulk, one value for every ticked channel, the relocating copy,
// and clearing the whole item.

#include "admx512_sliders_widget.h"
#include "widgets/guarded_spin_box.h"
#include "ascene_mask_editor.h"
#include "model/zr733_controller_class.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

namespace {
bool ticked(const QCheckBox* box) { return box && box->checkState() == Qt::Checked; }
} // namespace

void ascene_mask_editor::validStart(int value)
{
    if (rangeEnd->value() < value)
        rangeEnd->setValue(value);
}

void ascene_mask_editor::validEnd(int value)
{
    if (rangeStart->value() > value)
        rangeStart->setValue(value);
}

void ascene_mask_editor::selectSome()
{
    enum class Action { select, deselect, invert };
    const Action action = invertRadio->isChecked() ? Action::invert
        : selectRadio->isChecked()                 ? Action::select
                                                   : Action::deselect;
    int first = 0;
    int end = dmxChannelCount;
    if (inRangeBox->isChecked()) {
        first = rangeStart->value() - 1;
        end = rangeEnd->value();
    }
    const int step = everyBox->isChecked() ? everyStep->value() : 1;
    for (int i = qMax(0, first); i < end; i += step) {
        QCheckBox* box = channelBox(i);
        if (!box)
            break;
        if (action == Action::invert)
            box->setChecked(box->checkState() == Qt::Unchecked);
        else
            box->setChecked(action == Action::select);
    }
}

// A live controller gets the new levels of the ticked channels as one
// scene, from the refresh, not channel by channel.
void ascene_mask_editor::groupSetValue(int, int value)
{
    {
        const live_values_held held(sliderBank);
        for (int k = 0; k < dmxChannelCount; ++k)
            if (ticked(channelBox(k)))
                sliderBank->sCh(k, value);
    }
    refresh();
}

void ascene_mask_editor::sliderEnabled(bool state)
{
    if (state)
        copyEnableBox->setChecked(false);
}

void ascene_mask_editor::copyEnabled(bool state)
{
    if (state)
        sliderEnableBox->setChecked(false);
}

// Sources are read as the copy goes, so a level can travel along ticked
// channels d apart: channel k's level reaches k + 2d when k + d is ticked too.
void ascene_mask_editor::copyGroup()
{
    const int item = sceneList->currentRow();
    if (item < 0 || item >= kind.itemCount)
        return;
    const int d = groupShift->value();
    const u8* data = zr733_controller->confData;
    {
        const live_values_held held(sliderBank);
        for (int k = 0; k + d < dmxChannelCount; ++k)
            if (ticked(channelBox(k)))
                sliderBank->sCh(k + d, data[kind.level(item, k)]);
    }
    refresh();
}

void ascene_mask_editor::clearAllChnls()
{
    // Written straight into the image: a live controller gets the cleared
    // scene once, from the refresh, not channel by channel.
    const u8 value = kind.scenes ? 0 : 255;
    std::fill_n(zr733_controller->confData + kind.level(currentScene, 0), img::channelCount, value);
    refresh();
}
