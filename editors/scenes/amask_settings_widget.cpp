/*
 * Sets the shared editor to masks and builds the page on `parent`.
 */
#include "amask_settings_widget.h"

amask_settings_widget::amask_settings_widget(zr733_controller_class* controller, QWidget* parent)
    : ascene_mask_editor(scene_mask_kind::maskKind(), controller)
{
    build(parent);
}
