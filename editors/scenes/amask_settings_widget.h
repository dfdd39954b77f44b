#pragma once
// The mask editor page: the shared scene and mask editor over the 256 masks,
// with the masks' list colours and duration rule. Like every editor object
// it is built without a parent and never shown. GUI thread only.

#include "ascene_mask_editor.h"

class amask_settings_widget : public ascene_mask_editor
{
    Q_OBJECT
public:
    amask_settings_widget(zr733_controller_class* controller, QWidget* parent);
};
