#pragma once
// What tells the scene editor and the mask editor apart: item count, where
// their levels, time records and descriptions live, the list colours, the
// page texts and the duration rule. One editor implementation reads it.

#include "model/image_layout.h"

#include <QColor>
#include <QString>

class zr733_controller_class;

struct scene_mask_kind
{
    bool scenes; // true for the scene editor, false for the mask editor
    int itemCount; // 3072 or 256
    u32 levelBase; // first item's 512 levels in the image
    u32 recordBase; // first item's time record (rise, last, fall, reserved)
    int bankKind; // the slider bank's kind
    // The rule's sum takes the duration too (scenes) or only fade up and
    // fade down (masks, where only the duration slot applies the rule).
    bool ruleCountsDuration;
    bool ruleOnFades; // rise and fall slots apply the rule when they store 0
    // Untranslated texts, translated in the context of the editor's class.
    const char* context; // "ascene_settings_widget" / "amask_settings_widget"
    const char* listHeader; // "Scene" / "Mask"
    const char* itemLabel; // "Scene %1" / "Mask %1"
    const char* firstItemLabel; // "Scene: %1" / "Mask: %1"
    const char* clearText; // the clear button
    const char* impExpTitle; // "Import / Export Scenes" / "... Masks"
    const char* relocateText; // "Relocate scenes:" / "Relocate masks:"

    // A text of this kind, translated.
    QString text(const char* source) const;

    static const scene_mask_kind& sceneKind();
    static const scene_mask_kind& maskKind();

    u32 level(int item, int channel) const { return levelBase + 512u * u32(item) + u32(channel); }
    u32 record(int item) const { return recordBase + 8u * u32(item); }
    // The description of an item, in the configuration given.
    QString& description(zr733_controller_class* c, int item) const;
    // True when the item holds anything but a cleared item's values, over
    // all 512 channels.
    bool itemSet(const u8* image, int item) const;
    // The list colour of an item that is not set; invalid for the palette's Base.
    QColor unsetColour(int item) const;
    // What a cleared item holds in every channel.
    u8 clearedLevel(int item) const;
};

// The background of list rows whose item holds data.
inline QColor itemSetColour() { return QColor(230, 255, 230); }
