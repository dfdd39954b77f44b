#pragma once
// The scene editor page: the shared scene and mask editor over the 3072
// scenes, with what only scenes have: the coupled-scene groups, the group
// for taking a scene from the DMX input and the live preview of the current
// scene. Like every editor object it is built without a parent and never
// shown. GUI thread only.

#include "ascene_mask_editor.h"

#include <QPointer>

class QComboBox;
class ascene_groups_widget;
class ctrl_monitor;
class pokaz;

class ascene_settings_widget : public ascene_mask_editor
{
    Q_OBJECT
public:
    ascene_settings_widget(zr733_controller_class* controller, QWidget* parent);

    ascene_groups_widget* groupsWidget = nullptr;
    // "Transparently from DMX input", on the "Copying" tab
    lazy_widget<QGroupBox> dmxInputBox { copyTab };
    lazy_widget<QCheckBox> hideMonitorBox { copyTab };
    lazy_widget<QLabel> saveAsLabel { copyTab };
    lazy_widget<QRadioButton> saveSceneRadio { copyTab };
    lazy_widget<QRadioButton> saveMaskRadio { copyTab };
    lazy_widget<QLabel> combineLabel { copyTab };
    lazy_widget<QComboBox> combineCombo { copyTab };
    lazy_widget<QLabel> saveAsItemLabel { copyTab };
    lazy_widget<QSpinBox> saveAsItem { copyTab };
    lazy_widget<QPushButton> saveDmxButton { copyTab };

    // The monitoring box whose output DMX values window shows the levels
    // "Save" takes; every output window it opens ends the transparency as
    // it closes. Without a box no window opens and nothing is saved.
    void setMonitorBox(ctrl_monitor* box);
    // True while the controller's temporary transparency is on for this page.
    bool transparencyActive() const { return transparencyOn; }

public slots:
    // Announces the current scene again, for a controller just made live.
    void sceneLiveOn();
    // Offers the ways of combining DMX input levels that the destination
    // (scene or mask) takes, and its item range.
    void sceneOrMask();

    // Taking scenes from the DMX input (ascene_settings_widget_dmx_input.cpp).
    // Stores the output window's levels into the chosen scene or mask.
    void saveFromDmx();
    // Hides (state 2) or shows the output window; with no window left it
    // ends the transparency.
    void hideMonitor(int state);
    // Switches the controller's temporary transparency and the output
    // window on or off.
    void setTransparency(bool on);

protected:
    void addExtraTabs(QWidget* page) override;
    void buildDmxInputGroup() override;
    void connectDmxInputGroup() override;
    void refreshExtra() override;
    void showExtraTab(int index) override;

private:
    void switchTransparency(bool on);
    void endTransparency();
    void followOutputWindow(pokaz* window);
    pokaz* outputWindow() const;
    QWidget* messageParent() const;

    QPointer<ctrl_monitor> monitorBox;
    bool transparencyOn = false;
    int transparencyDepth = 0; // nested setTransparency calls
};
