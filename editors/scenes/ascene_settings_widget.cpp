#include "ascene_settings_widget.h"

#include "ascene_groups_widget.h"
#include "link/protocol/controller_protocol.h"
#include "model/zr733_controller_class.h"
#include "page_builders.h"
#include "widgets/text_room.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace page_build;

ascene_settings_widget::ascene_settings_widget(zr733_controller_class* controller, QWidget* parent)
    : ascene_mask_editor(scene_mask_kind::sceneKind(), controller)
{
    build(parent);
    // A lost link ends the transparency even where no output window opened
    // whose closing would end it: the group goes off and the person is told.
    // Queued, so that the panel shows the loss before the word about it.
    if (controller)
        connect(
            controller, &zr733_controller_class::setConnectionStatus, this,
            [this](bool connected) {
                if (!connected)
                    setTransparency(false);
            },
            Qt::QueuedConnection);
}

void ascene_settings_widget::addExtraTabs(QWidget* page)
{
    groupsWidget = new ascene_groups_widget(sceneList, page);
    sceneTabs->addTab(groupsWidget, tr("Coupled Scenes"));
}

void ascene_settings_widget::buildDmxInputGroup()
{
    const QFont shell = shellFont();
    dmxInputBox = place(new QGroupBox(tr("Transparently from DMX input"), copyPage), 10, 300, 631, 161);
    dmxInputBox->setCheckable(true);
    dmxInputBox->setChecked(false);
    hideMonitorBox = place(new QCheckBox(tr("Hide monitor window"), dmxInputBox), 440, 15, 181, 20);
    // The box stands right of its text.
    hideMonitorBox->setLayoutDirection(Qt::RightToLeft);
    saveAsLabel = label(tr("Save as"), dmxInputBox, QRect(30, 40, 81, 20), &shell, rightCentred);
    saveSceneRadio = place(new QRadioButton(tr("Scene"), dmxInputBox), 140, 40, 81, 20);
    saveSceneRadio->setChecked(true);
    saveMaskRadio = place(new QRadioButton(tr("Mask"), dmxInputBox), 230, 40, 81, 20);
    widenToText(saveMaskRadio);
    combineLabel = label(tr("Use of existing values"), dmxInputBox, QRect(30, 80, 211, 20), &shell, rightCentred);
    combineCombo = place(new QComboBox(dmxInputBox), 260, 80, 221, 20);
    combineCombo->addItem(tr("Overwrite"), 1);
    saveAsItemLabel = label(tr("Save as item"), dmxInputBox, QRect(50, 120, 191, 20), &shell, rightCentred);
    saveAsItem = spin(dmxInputBox, QRect(260, 119, 71, 22), 1, img::sceneCount, 1);
    saveDmxButton = button(tr("Save"), dmxInputBox, QRect(505, 119, 101, 22), shell);
    sceneOrMask();
}

void ascene_settings_widget::connectDmxInputGroup()
{
    connect(saveDmxButton, &QPushButton::clicked, this, &ascene_settings_widget::saveFromDmx);
    connect(saveSceneRadio, &QRadioButton::clicked, this, &ascene_settings_widget::sceneOrMask);
    connect(saveMaskRadio, &QRadioButton::clicked, this, &ascene_settings_widget::sceneOrMask);
    connect(dmxInputBox, &QGroupBox::toggled, this, &ascene_settings_widget::setTransparency);
}

void ascene_settings_widget::sceneOrMask()
{
    while (combineCombo->count() > 1)
        combineCombo->removeItem(1);
    combineCombo->setCurrentIndex(0);
    if (saveSceneRadio->isChecked()) {
        combineCombo->addItem(tr("Mixed (bigger win)"), 2);
        combineCombo->addItem(tr("Mixed linear"), 3);
        combineCombo->addItem(tr("Multiplication"), 4);
        saveAsItem->setMaximum(img::sceneCount);
    } else {
        combineCombo->addItem(tr("Multiplication"), 4);
        combineCombo->addItem(tr("Invert + overwrite"), 5);
        saveAsItem->setMaximum(img::maskCount);
    }
}

void ascene_settings_widget::refreshExtra()
{
    groupsWidget->refresh();
    // A page out of sight (a window still being built, after a language
    // change say) does not change what a live controller plays.
    if (zr733_controller->userMode == umLive && !building && sceneList->isVisible())
        zr733_controller->send_sc_prep(currentScene);
}

void ascene_settings_widget::showExtraTab(int index)
{
    // Made now if it was not (a tab switched to while out of sight shows no
    // event); a made one shows the configuration as it is now.
    if (index == 3 && !groupsWidget->controls.make())
        groupsWidget->refresh();
}

void ascene_settings_widget::sceneLiveOn()
{
    if (!sceneList->isVisible())
        return;
    emit sceneChanged(currentScene);
    refresh();
}
