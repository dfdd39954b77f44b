#pragma once
// The scene editor page: the shared scene and mask editor over the 3072
// scenes, with what only scenes have: the coupled-scene groups, the group
// for taking a scene from the DMX input and the live preview of the current
// scene. Like every editor object it is built without a parent and never
// shown. GUI thread only.

#include "ascene_mask_editor.h"

class QComboBox;
class ascene_groups_widget;

class ascene_settings_widget : public ascene_mask_editor
{
    Q_OBJECT
public:
    ascene_settings_widget(zr733_controller_class* controller, QWidget* parent);

    ascene_groups_widget* groupsWidget = nullptr;
    // "Transparently from DMX input"
    QGroupBox* dmxInputBox = nullptr;
    QCheckBox* hideMonitorBox = nullptr;
    QLabel* saveAsLabel = nullptr;
    QRadioButton* saveSceneRadio = nullptr;
    QRadioButton* saveMaskRadio = nullptr;
    QLabel* combineLabel = nullptr;
    QComboBox* combineCombo = nullptr;
    QLabel* saveAsItemLabel = nullptr;
    QSpinBox* saveAsItem = nullptr;
    QPushButton* saveDmxButton = nullptr;

public slots:
    // Announces the current scene again, for a controller just made live.
    void sceneLiveOn();
    // Offers the ways of combining DMX input levels that the destination
    // (scene or mask) takes, and its item range.
    void sceneOrMask();

protected:
    void addExtraTabs(QWidget* page) override;
    void buildDmxInputGroup() override;
    void connectDmxInputGroup() override;
    void refreshExtra() override;
    void showExtraTab(int index) override;
};
