/*
 * Holds the two constant descriptions, one for scenes and one for masks, that let a single editor
 * serve both. The remaining methods answer from those fields, branching on the scenes flag where
 * the rule itself differs. What counts as set depends on clearedLevel, so clearing and set
 * detection have to agree.
 */
#include "scene_mask_kind.h"

#include "model/zr733_controller_class.h"

#include <QCoreApplication>
#include <algorithm>

const scene_mask_kind& scene_mask_kind::sceneKind()
{
    // Filled by position: a field added or moved in the struct must be added or moved here and in
    // maskKind too.
    static const scene_mask_kind k { true, img::sceneCount, img::sceneLevels, img::sceneRecs, 0, true, true,
        "ascene_settings_widget", QT_TRANSLATE_NOOP("ascene_settings_widget", "Scene"),
        QT_TRANSLATE_NOOP("ascene_settings_widget", "Scene %1"),
        QT_TRANSLATE_NOOP("ascene_settings_widget", "Scene: %1"),
        QT_TRANSLATE_NOOP("ascene_settings_widget", "Clear channels"),
        QT_TRANSLATE_NOOP("ascene_settings_widget", "Import / Export Scenes"),
        QT_TRANSLATE_NOOP("ascene_settings_widget", "Relocate scenes:") };
    return k;
}

const scene_mask_kind& scene_mask_kind::maskKind()
{
    static const scene_mask_kind k { false, img::maskCount, img::maskLevels, img::maskRecs, 1, false, false,
        "amask_settings_widget", QT_TRANSLATE_NOOP("amask_settings_widget", "Mask"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Mask %1"), QT_TRANSLATE_NOOP("amask_settings_widget", "Mask: %1"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Clear whole mask"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Import / Export Masks"),
        QT_TRANSLATE_NOOP("amask_settings_widget", "Relocate masks:") };
    return k;
}

QString scene_mask_kind::text(const char* source) const { return QCoreApplication::translate(context, source); }

QString& scene_mask_kind::description(zr733_controller_class* c, int item) const
{
    return scenes ? c->sceneDesc[size_t(item)] : c->maskDesc[size_t(item)];
}

u8 scene_mask_kind::clearedLevel(int item) const
{
    if (scenes)
        return 0;
    return item < img::masksOpenFrom ? 0xFF : 0x00;
}

// A mask below masksOpenFrom that is all zeros counts as set, since its cleared level is 0xFF.
bool scene_mask_kind::itemSet(const u8* image, int item) const
{
    const u8* first = image + level(item, 0);
    const u8 cleared = clearedLevel(item);
    return std::any_of(first, first + img::channelCount, [cleared](u8 v) { return v != cleared; });
}

QColor scene_mask_kind::unsetColour(int item) const
{
    // Masks 0 to 127 get no colour of their own; the later ones are tinted by which cleared level
    // they have.
    if (scenes || item < 128)
        return QColor();
    return item < img::masksOpenFrom ? QColor(255, 255, 180) : QColor(200, 255, 255);
}
